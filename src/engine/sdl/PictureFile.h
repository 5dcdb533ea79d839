// Reading the game's pictures into SDL surfaces.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/AtlasPages.h"

namespace engine::sdl {

// The picture from the runs file beside `pngPath`, when there is one made from that very PNG;
// nullptr when there is none, it was made from another PNG, or it does not read whole. A picture
// with alpha comes in `rgbaAs` when that is SDL_PIXELFORMAT_ARGB8888 (the layout a texture takes it
// in), else in SDL_PIXELFORMAT_RGBA32.
SDL_Surface* LoadPictureRuns(const std::string& pngPath, Uint32 rgbaAs = SDL_PIXELFORMAT_RGBA32);

// The size and bytes a pixel (3 or 4) of the picture in the runs file beside `pngPath`, from its
// header alone; false when there is none.
bool PictureRunsShape(const std::string& pngPath, int& width, int& height, int& channels);

// Reads the runs beside `pngPath` (when made from that very PNG, as LoadPictureRuns) straight into
// rows of 4-byte pixels `pitch` bytes apart from `out`, in `format`: SDL_PIXELFORMAT_RGBA32 or
// ARGB8888 for a picture with alpha, RGB888 for one without. False when there are none, they do
// not read whole, or the picture is not `width` x `height` or not of that kind.
bool LoadPictureRunsInto(const std::string& pngPath, Uint32 format, int width, int height, std::uint8_t* out,
                         std::size_t pitch);

// The picture of the file `pngPath`, in the layout the PNG loader gives it (or a picture with alpha
// read from runs in `rgbaAs`, as above): read from its runs when it has them, else decoded; nullptr,
// with `error` saying why, when it cannot be read.
SDL_Surface* LoadPicture(const std::string& pngPath, std::string& error,
                         Uint32 rgbaAs = SDL_PIXELFORMAT_RGBA32);

// The cell pages beside the sheet `pngPath` (its .pages file), when there are some made from that
// very PNG; false when there are none, they were made from another PNG, or their table is damaged.
bool ReadAtlasPages(const std::string& pngPath, AtlasPagesIndex& index);

// Page `cell` of the sheet whose pages `index` was read from beside `pngPath`: a picture of
// index.pageSide pixels a side with the cell at its top-left, transparent beyond, in `rgbaAs` when
// that is SDL_PIXELFORMAT_ARGB8888, else in SDL_PIXELFORMAT_RGBA32. nullptr, with `error` saying
// why, when it does not read whole.
SDL_Surface* LoadAtlasPage(const std::string& pngPath, const AtlasPagesIndex& index, int cell,
                           std::string& error, Uint32 rgbaAs = SDL_PIXELFORMAT_RGBA32);
// The same page straight into rows `pitch` bytes apart from `out` (cleared by the caller), in
// SDL_PIXELFORMAT_RGBA32 or ARGB8888; false, with `error` saying why, when it does not read whole.
bool LoadAtlasPageInto(const std::string& pngPath, const AtlasPagesIndex& index, int cell, Uint32 format,
                       std::uint8_t* out, std::size_t pitch, std::string& error);

// Writes a frame (pixels in RGBA32 order) as a PNG; false, with `error` saying why, when it cannot.
bool SaveScreenPng(const SDL_Surface& rgba, const std::string& pngPath, std::string& error);

}  // namespace engine::sdl
