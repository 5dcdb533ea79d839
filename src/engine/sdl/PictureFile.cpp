#include "engine/sdl/PictureFile.h"

#include <SDL_image.h>

#include <filesystem>

#include "engine/render/PictureRuns.h"
#include "engine/sdl/PngRows.h"
#include "engine/storage/Files.h"

namespace engine::sdl {

SDL_Surface* LoadPictureRuns(const std::string& pngPath, Uint32 rgbaAs) {
    std::filesystem::path runsPath(pngPath);
    runsPath.replace_extension(".runs");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(runsPath, ec)) return nullptr;
    constexpr std::uintmax_t kLargestRuns = std::uintmax_t(1) << 30;
    std::string runs, png, why;
    PictureRunsHeader header;
    if (!ReadRegularFile(runsPath, kLargestRuns, runs, why) || !ReadPictureRunsHeader(runs, header))
        return nullptr;
    const std::uintmax_t pngSize = std::filesystem::file_size(pngPath, ec);
    if (ec || pngSize != header.pngSize || !ReadRegularFile(pngPath, pngSize, png, why) ||
        PictureSourceHash(png) != header.pngHash)
        return nullptr;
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
