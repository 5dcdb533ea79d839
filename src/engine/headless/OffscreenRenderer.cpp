/*
 * Renders draw lists into a surface in memory through SDL's software renderer and hands the result
 * back as a screenshot file or as raw bytes. Create builds the surface, the SDL renderer and the
 * drawing object in that order, each on top of the one before, and the other methods rely on all
 * three being there.
 */
#include "engine/headless/OffscreenRenderer.h"

#include <SDL.h>

#include <cstring>

namespace engine::headless {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height, std::string& error) {
    // Far beyond any screen; keeps width * height * 4 well inside an int.
    constexpr int kMaxSide = 16384;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        error = "cannot draw a " + std::to_string(width) + "x" + std::to_string(height) +
                " picture (each side must be 1 to " + std::to_string(kMaxSide) + " pixels)";
        return nullptr;
    }
    // From here on a failed step just returns: the destructor frees whatever was already made.
    std::unique_ptr<OffscreenRenderer> r(new OffscreenRenderer());
    r->width_ = width;
    r->height_ = height;
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!r->surface_) {
        error = std::string("cannot make a picture to draw on: ") + SDL_GetError();
        return nullptr;
    }
    r->sdlRenderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    if (!r->sdlRenderer_) {
        error = std::string("cannot start the software renderer: ") + SDL_GetError();
        return nullptr;
    }
    r->drawing_ = std::make_unique<sdl::SdlRenderer>(r->sdlRenderer_, true, r->surface_);
    r->drawing_->SetSnapMeshesToPixels(true);
    return r;
}

OffscreenRenderer::~OffscreenRenderer() {
    // Reverse order of creation: the drawing object uses the SDL renderer, which in turn draws on
    // the surface.
    drawing_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Draw(const DrawList& list) {
    drawing_->Draw(list);
}

bool OffscreenRenderer::SaveScreenshot(const std::string& pngPath) {
    return drawing_->SaveScreenshot(pngPath);
}

std::vector<std::uint8_t> OffscreenRenderer::Pixels() const {
    SDL_RenderFlush(sdlRenderer_);  // drawing may still be queued
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width_) * height_ * 4);
    // Copied row by row because a surface row (pitch) may be longer than width * 4 bytes, while
    // the result has no gaps.
    for (int y = 0; y < height_; ++y)
        std::memcpy(out.data() + static_cast<std::size_t>(y) * width_ * 4,
                    static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch,
                    static_cast<std::size_t>(width_) * 4);
    return out;
}

}  // namespace engine::headless
