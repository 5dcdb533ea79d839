// MD5 digests as text, for the save data's tamper hashes.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The MD5 digest of the bytes of `data` as 32 lower-case hexadecimal digits (computed here: the
// digest is small, and a crypto library costs megabytes of memory to load for it).
std::string Md5Hex(std::string_view data);

}  // namespace engine
