/*
 * Streams 8-bit RGB or RGBA rows through libpng into a file; the buffer overload wraps its memory
 * in a row callback, so opening, error handling and cleanup live in one function.
 */
#include "engine/sdl/PngRows.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace engine::sdl {

bool WritePngRows(const std::filesystem::path& file, int width, int height, int channels,
                  const std::uint8_t* rows, std::size_t pitch, int level) {
    return WritePngRows(
        file, width, height, channels, [&](int y) { return rows + static_cast<std::size_t>(y) * pitch; },
        level);
}

bool WritePngRows(const std::filesystem::path& file, int width, int height, int channels,
                  const std::function<const std::uint8_t*(int y)>& row, int level) {
    std::FILE* f = std::fopen(file.string().c_str(), "wb");
    png_structp png = f ? png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr) : nullptr;
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = info != nullptr;
    if (ok) {
        // A libpng error jumps back here with a nonzero result; png, info and f are not changed
        // after this point, so the cleanup below can still use them.
        if (setjmp(png_jmpbuf(png))) {
            ok = false;
        } else {
            png_init_io(png, f);
            png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                         channels == 3 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                         PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
            png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
            png_set_compression_level(png, level);
            png_write_info(png, info);
            // Each row is consumed before the next is requested, so the callback may return the
            // same buffer every time.
            for (int y = 0; y < height; ++y)
                png_write_row(png, row(y));
            png_write_end(png, info);
        }
    }
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    // Closing flushes buffered bytes, so a full disk may show only here.
    if (f && std::fclose(f) != 0) ok = false;
    return ok;
}

}  // namespace engine::sdl
