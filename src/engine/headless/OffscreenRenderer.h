// Draws frames without a window: SDL's software renderer on an RGBA picture in memory, with the same
// drawing code as the window. The same frame always gives the same pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/sdl/SdlRenderer.h"

struct SDL_Surface;

namespace engine::headless {

class OffscreenRenderer : public Renderer {
public:
    // A picture of width x height pixels; nullptr with one line in `error` when it cannot be made.
    static std::unique_ptr<OffscreenRenderer> Create(int width, int height, std::string& error);
    ~OffscreenRenderer() override;
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    void Draw(const DrawList& list) override;
    void Present() override {}
    bool SaveScreenshot(const std::string& pngPath) override;

    int width() const { return width_; }
    int height() const { return height_; }
    // The last frame's pixels, 4 bytes (r, g, b, a) each, rows from the top.
    std::vector<std::uint8_t> Pixels() const;
    sdl::SdlRenderer& drawing() { return *drawing_; }

private:
    OffscreenRenderer() = default;

    int width_ = 0, height_ = 0;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<sdl::SdlRenderer> drawing_;
};

}  // namespace engine::headless
