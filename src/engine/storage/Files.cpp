/*
 * Reads and writes whole files, reporting failure as false plus a message fragment that reads on
 * from the file's name, such as "is larger than 64 MiB". Reading checks the kind and size of the
 * file first, then copies it in chunks while holding it to the limit again. Writing fills a
 * sibling file and renames it into place.
 */
#include "engine/storage/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

// Picks the largest unit that divides the size exactly, so nothing is rounded: 67108864 gives "64
// MiB", 1049600 gives "1025 KiB" and 1536 gives "1536 bytes".
std::string SizeText(std::uintmax_t bytes) {
    constexpr std::uintmax_t kKiB = 1024, kMiB = 1024 * 1024;
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

bool ReadRegularFile(const fs::path& file, std::uintmax_t maxBytes, std::string& bytes, std::string& error) {
    bytes.clear();
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (ec || !fs::exists(status)) {
        // A missing file may also set ec, so that code is singled out; other errors, such as a
        // refused permission, keep the system's message.
        error = ec && ec != std::errc::no_such_file_or_directory ? "cannot be read (" + ec.message() + ")"
                                                                 : "does not exist";
        return false;
    }
    if (fs::is_directory(status)) {
        error = "is a folder, not a file";
        return false;
    }
    if (!fs::is_regular_file(status)) {
        error = "is not a regular file";
        return false;
    }
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        error = "cannot be read (" + ec.message() + ")";
        return false;
    }
    if (size > maxBytes) {
        error = "is larger than " + SizeText(maxBytes);
        return false;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) {
        error = std::string("cannot be read (") + std::strerror(errno) + ")";
        return false;
    }
    // A file that grew since it was measured is still held to the limit.
    bytes.resize(static_cast<std::size_t>(size));
    std::size_t got = 0;
    char chunk[1 << 16];
    while (true) {
        const std::size_t n = std::fread(chunk, 1, sizeof chunk, in.get());
        if (n == 0) break;
        if (got + n > maxBytes) {
            bytes.clear();
            error = "is larger than " + SizeText(maxBytes);
            return false;
        }
        // Grows only when the file turned out longer than measured.
        if (got + n > bytes.size()) bytes.resize(got + n);
        std::memcpy(bytes.data() + got, chunk, n);
        got += n;
    }
    // fread returns 0 both at the end of the file and on an error, and only ferror tells them
    // apart.
    if (std::ferror(in.get())) {
        bytes.clear();
        error = "cannot be read";
        return false;
    }
    // Drops the unused tail when the file shrank after it was measured.
    bytes.resize(got);
    return true;
}

bool WriteFileReplacing(const fs::path& file, std::string_view bytes, std::string& error) {
    std::error_code ec;
    if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
    fs::path temp = file;
    // Appending to the full name keeps the temporary file in the same folder, so the rename stays
    // on one file system.
    temp += ".tmp";
    bool written = false;
    {
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(temp.c_str(), "wb"), &std::fclose);
        if (!out) {
            error = std::string("cannot be written (") + std::strerror(errno) + ")";
            return false;
        }
        written = std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size() &&
                  std::fflush(out.get()) == 0;
        // release() hands over the handle so that it is closed once, and the result of closing
        // counts as part of the write.
        if (written) written = std::fclose(out.release()) == 0;
    }
    if (!written) {
        error = std::string("cannot be written (") + std::strerror(errno) + ")";
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, file, ec);
    if (ec) {
        error = "cannot be replaced (" + ec.message() + ")";
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine
