// Writing pictures as PNG files with libpng, rows stored as they are (no row filter).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>

namespace engine::sdl {

// Writes `height` rows of `width` pixels, `channels` bytes each (3 = RGB, 4 = RGBA), the rows
// `pitch` bytes apart from `rows`, deflated at zlib's `level` (1 quickest, 9 smallest). False when
// the file cannot be written.
bool WritePngRows(const std::filesystem::path& file, int width, int height, int channels,
                  const std::uint8_t* rows, std::size_t pitch, int level);
// The same, each row asked of `row` (y from the top) as it is written, so the picture never has to
// be whole in memory in the file's layout.
bool WritePngRows(const std::filesystem::path& file, int width, int height, int channels,
                  const std::function<const std::uint8_t*(int y)>& row, int level);

}  // namespace engine::sdl
