/*
 * Gets an MD5 digest from OpenSSL and spells it in hexadecimal; on failure it logs a line and
 * returns an empty string, so callers cannot count on 32 digits.
 */
#include "engine/core/Md5.h"

#include <openssl/evp.h>

#include "engine/core/Log.h"

namespace engine {

std::string Md5Hex(std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr) != 1 || length != 16) {
        Log("Md5Hex: the crypto library could not compute an MD5 digest");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(2 * length, '0');
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0x3f becomes "3f".
        text[2 * i] = kHex[digest[i] >> 4];
        text[2 * i + 1] = kHex[digest[i] & 0x0f];
    }
    return text;
}

}  // namespace engine
