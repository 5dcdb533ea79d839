// Writing pictures as PNG files with libpng, rows stored as they are (no row filter).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace engine::sdl {

// Writes `height` rows of `width` pixels, `channels` bytes each (3 = RGB, 4 = RGBA), the rows
// `pitch` bytes apart from `rows`, deflated at zlib's `level` (1 quickest, 9 smallest). False when
// the file cannot be written.
bool WritePngRows(const std::filesystem::path& file, int width, int height, int channels,
                  const std::uint8_t* rows, std::size_t pitch, int level);

}  // namespace engine::sdl
