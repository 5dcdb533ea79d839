#include "engine/sdl/PictureFile.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/render/PictureRuns.h"
#include "engine/sdl/PngRows.h"
#include "engine/storage/Files.h"

namespace engine::sdl {

namespace {

constexpr std::uintmax_t kLargestPictureFile = std::uintmax_t(1) << 30;

// Whether the PNG at `pngPath` is the one of this size and hash (the one a file beside it was made
// from).
bool IsThePng(const std::string& pngPath, std::uint64_t size, std::uint64_t hash) {
    std::error_code ec;
    const std::uintmax_t pngSize = std::filesystem::file_size(pngPath, ec);
    std::string png, why;
    return !ec && pngSize == size && ReadRegularFile(pngPath, pngSize, png, why) &&
           PictureSourceHash(png) == hash;
}

// The file beside `pngPath` with another extension.
std::filesystem::path Beside(const std::string& pngPath, const char* extension) {
    std::filesystem::path p(pngPath);
    p.replace_extension(extension);
    return p;
}

}  // namespace

namespace {

// The runs beside `pngPath` and their header, when they were made from that very PNG.
bool ReadRuns(const std::string& pngPath, std::string& runs, PictureRunsHeader& header) {
    const std::filesystem::path runsPath = Beside(pngPath, ".runs");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(runsPath, ec)) return false;
    std::string why;
    return ReadRegularFile(runsPath, kLargestPictureFile, runs, why) && ReadPictureRunsHeader(runs, header) &&
           IsThePng(pngPath, header.pngSize, header.pngHash);
}

// Widens rows of R, G, B bytes, decoded at the start of rows of 4-byte pixels, into
// SDL_PIXELFORMAT_RGB888 pixels in place (from the right, so no byte is overwritten before it is read).
void WidenToRgb888(std::uint8_t* out, std::size_t pitch, int width, int height) {
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = out + static_cast<std::size_t>(y) * pitch;
        for (int x = width - 1; x >= 0; --x) {
            const std::uint8_t r = row[3 * x], g = row[3 * x + 1], b = row[3 * x + 2];
            row[4 * x] = b;
            row[4 * x + 1] = g;
            row[4 * x + 2] = r;
            row[4 * x + 3] = 0;
        }
    }
}

}  // namespace

SDL_Surface* LoadPictureRuns(const std::string& pngPath, Uint32 rgbaAs) {
    std::string runs;
    PictureRunsHeader header;
    if (!ReadRuns(pngPath, runs, header)) return nullptr;
    // The layout the PNG loader gives the same picture, bytes in R, G, B(, A) order; or, asked for,
    // a picture with alpha with red and blue swapped (exactly what converting it would give).
    const bool swap = header.channels == 4 && rgbaAs == SDL_PIXELFORMAT_ARGB8888;
    const Uint32 format = header.channels == 3 ? SDL_PIXELFORMAT_RGB24
                          : swap               ? SDL_PIXELFORMAT_ARGB8888
                                               : SDL_PIXELFORMAT_RGBA32;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, header.width, header.height, header.channels * 8, format);
    if (!s) return nullptr;
    if (!DecodePictureRuns(runs, header, static_cast<std::uint8_t*>(s->pixels),
                           static_cast<std::size_t>(s->pitch), swap)) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool PictureRunsShape(const std::string& pngPath, int& width, int& height, int& channels) {
    std::ifstream in(Beside(pngPath, ".runs"), std::ios::binary);
    std::string head(kPictureRunsHeaderBytes, '\0');
    PictureRunsHeader header;
    if (!in || !in.read(head.data(), static_cast<std::streamsize>(head.size())) ||
        !ReadPictureRunsHeader(head, header))
        return false;
    width = header.width;
    height = header.height;
    channels = header.channels;
    return true;
}

bool LoadPictureRunsInto(const std::string& pngPath, Uint32 format, int width, int height, std::uint8_t* out,
                         std::size_t pitch) {
    std::string runs;
    PictureRunsHeader header;
    if (!ReadRuns(pngPath, runs, header) || header.width != width || header.height != height ||
        pitch < static_cast<std::size_t>(width) * 4)
        return false;
    if (header.channels == 4 && (format == SDL_PIXELFORMAT_RGBA32 || format == SDL_PIXELFORMAT_ARGB8888))
        return DecodePictureRuns(runs, header, out, pitch, format == SDL_PIXELFORMAT_ARGB8888);
    if (header.channels == 3 && format == SDL_PIXELFORMAT_RGB888) {
        if (!DecodePictureRuns(runs, header, out, pitch)) return false;
        WidenToRgb888(out, pitch, width, height);
        return true;
    }
    return false;
}

bool ReadAtlasPages(const std::string& pngPath, AtlasPagesIndex& index) {
    const std::filesystem::path pagesPath = Beside(pngPath, ".pages");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pagesPath, ec)) return false;
    const std::uintmax_t size = std::filesystem::file_size(pagesPath, ec);
    std::ifstream in(pagesPath, std::ios::binary);
    if (ec || !in) return false;
    // The header first, which says how long the table after it is.
    std::string head(kAtlasPagesHeaderBytes, '\0');
    if (!in.read(head.data(), static_cast<std::streamsize>(head.size()))) return false;
    const std::size_t tableEnd = AtlasPagesIndexBytes(head);
    if (tableEnd == 0 || tableEnd > size) return false;
    head.resize(tableEnd);
    if (!in.read(head.data() + kAtlasPagesHeaderBytes,
                 static_cast<std::streamsize>(tableEnd - kAtlasPagesHeaderBytes)))
        return false;
    AtlasPagesIndex read;
    if (!ReadAtlasPagesIndex(head, size, read) || !IsThePng(pngPath, read.pngSize, read.pngHash))
        return false;
    index = std::move(read);
    return true;
}

bool LoadAtlasPageInto(const std::string& pngPath, const AtlasPagesIndex& index, int cell, Uint32 format,
                       std::uint8_t* out, std::size_t pitch, std::string& error) {
    if (cell < 0 || cell >= index.cellCount() || static_cast<std::size_t>(cell) >= index.cells.size()) {
        error = "no such cell";
        return false;
    }
    if (format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_ARGB8888) {
        error = "pages are RGBA";
        return false;
    }
    const AtlasPagesIndex::Span& span = index.cells[static_cast<std::size_t>(cell)];
    std::ifstream in(Beside(pngPath, ".pages"), std::ios::binary);
    std::string runs(static_cast<std::size_t>(span.length), '\0');
    if (!in || !in.seekg(static_cast<std::streamoff>(span.offset)) ||
        !in.read(runs.data(), static_cast<std::streamsize>(runs.size()))) {
        error = "its page cannot be read";
        return false;
    }
    if (!DecodeAtlasPage(runs, index, out, pitch, format == SDL_PIXELFORMAT_ARGB8888)) {
        error = "its page is damaged";
        return false;
    }
    return true;
}

SDL_Surface* LoadAtlasPage(const std::string& pngPath, const AtlasPagesIndex& index, int cell,
                           std::string& error, Uint32 rgbaAs) {
    const Uint32 format =
        rgbaAs == SDL_PIXELFORMAT_ARGB8888 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, index.pageSide, index.pageSide, 32, format);
    if (!s) {
        error = SDL_GetError();
        return nullptr;
    }
    // A new surface is cleared: what the cell does not fill stays transparent.
    if (!LoadAtlasPageInto(pngPath, index, cell, format, static_cast<std::uint8_t*>(s->pixels),
                           static_cast<std::size_t>(s->pitch), error)) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

SDL_Surface* LoadPicture(const std::string& pngPath, std::string& error, Uint32 rgbaAs) {
    if (SDL_Surface* s = LoadPictureRuns(pngPath, rgbaAs)) return s;
    SDL_Surface* s = IMG_Load(pngPath.c_str());
    if (!s) error = SDL_GetError();
    return s;
}

bool SaveScreenPng(const SDL_Surface& rgba, const std::string& pngPath, std::string& error) {
    if (rgba.format->format != SDL_PIXELFORMAT_RGBA32) {
        error = "the picture is not in RGBA order";
        return false;
    }
    // The quickest deflate: a frame of the game is written in a few milliseconds where the adaptive
    // row filters at zlib's default level take several times as long, for a file about a quarter
    // larger.
    if (!WritePngRows(pngPath, rgba.w, rgba.h, 4, static_cast<const std::uint8_t*>(rgba.pixels),
                      static_cast<std::size_t>(rgba.pitch), 1)) {
        error = "cannot write the file";
        return false;
    }
    return true;
}

}  // namespace engine::sdl
