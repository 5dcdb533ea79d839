// MD5 digests as text, for the save data's tamper hashes.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The MD5 digest of the bytes of `data` as 32 lower-case hexadecimal digits. Returns an empty string
// (and logs) in the unlikely case that the crypto library refuses the digest.
std::string Md5Hex(std::string_view data);

}  // namespace engine
