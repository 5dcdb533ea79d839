// Reading a whole file the player named (or the game's own), with a clear reason when it cannot:
// only a readable regular file is read, up to a size the caller gives; nothing here throws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Reads `file` into `bytes`. False, with `error` saying why ("is a folder, not a file", "does not
// exist", "is larger than 64 MiB" ...), when it is not a readable regular file or is bigger than
// `maxBytes`.
bool ReadRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& bytes,
                     std::string& error);

// Writes `bytes` as the whole of `file`, replacing it only once everything is written: the bytes go
// to a temporary file beside it ("<file>.tmp"), which is then renamed over it, so a write that
// cannot finish (a full disk, a folder that cannot be written) leaves the old file as it was. The
// folder is made when missing. False, with `error` saying why, when it cannot.
bool WriteFileReplacing(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// "64 MiB", "1 MiB", "512 KiB", "100 bytes": a size limit as the messages above give it.
std::string SizeText(std::uintmax_t bytes);

}  // namespace engine
