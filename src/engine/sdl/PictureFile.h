// Reading the game's pictures into SDL surfaces.
#pragma once

#include <SDL.h>

#include <string>

namespace engine::sdl {

// The picture from the runs file beside `pngPath`, when there is one made from that very PNG;
// nullptr when there is none, it was made from another PNG, or it does not read whole. A picture
// with alpha comes in `rgbaAs` when that is SDL_PIXELFORMAT_ARGB8888 (the layout a texture takes it
// in), else in SDL_PIXELFORMAT_RGBA32.
SDL_Surface* LoadPictureRuns(const std::string& pngPath, Uint32 rgbaAs = SDL_PIXELFORMAT_RGBA32);

// The picture of the file `pngPath`, in the layout the PNG loader gives it (or a picture with alpha
// read from runs in `rgbaAs`, as above): read from its runs when it has them, else decoded; nullptr,
// with `error` saying why, when it cannot be read.
SDL_Surface* LoadPicture(const std::string& pngPath, std::string& error,
                         Uint32 rgbaAs = SDL_PIXELFORMAT_RGBA32);

// Writes a frame (pixels in RGBA32 order) as a PNG; false, with `error` saying why, when it cannot.
bool SaveScreenPng(const SDL_Surface& rgba, const std::string& pngPath, std::string& error);

}  // namespace engine::sdl
