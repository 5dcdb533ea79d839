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

SDL_Surface* LoadPictureRuns(const std::string& pngPath, Uint32 rgbaAs) {
    const std::filesystem::path runsPath = Beside(pngPath, ".runs");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(runsPath, ec)) return nullptr;
    std::string runs, why;
    PictureRunsHeader header;
    if (!ReadRegularFile(runsPath, kLargestPictureFile, runs, why) || !ReadPictureRunsHeader(runs, header))
        return nullptr;
    if (!IsThePng(pngPath, header.pngSize, header.pngHash)) return nullptr;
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

SDL_Surface* LoadAtlasPage(const std::string& pngPath, const AtlasPagesIndex& index, int cell,
                           std::string& error, Uint32 rgbaAs) {
    if (cell < 0 || cell >= index.cellCount() || static_cast<std::size_t>(cell) >= index.cells.size()) {
        error = "no such cell";
        return nullptr;
    }
    const AtlasPagesIndex::Span& span = index.cells[static_cast<std::size_t>(cell)];
    std::ifstream in(Beside(pngPath, ".pages"), std::ios::binary);
    std::string runs(static_cast<std::size_t>(span.length), '\0');
    if (!in || !in.seekg(static_cast<std::streamoff>(span.offset)) ||
        !in.read(runs.data(), static_cast<std::streamsize>(runs.size()))) {
        error = "its page cannot be read";
        return nullptr;
    }
    const bool swap = rgbaAs == SDL_PIXELFORMAT_ARGB8888;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, index.pageSide, index.pageSide, 32,
                                                    swap ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return nullptr;
    }
    // A new surface is cleared: what the cell does not fill stays transparent.
    if (!DecodeAtlasPage(runs, index, static_cast<std::uint8_t*>(s->pixels),
                         static_cast<std::size_t>(s->pitch), swap)) {
        SDL_FreeSurface(s);
        error = "its page is damaged";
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
