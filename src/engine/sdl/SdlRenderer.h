// Draws a frame's draw list on an SDL renderer: the window's (opengl) or the headless software
// renderer. Meshes go through SDL_RenderGeometry, text labels through SDL2_ttf into cached textures.
// A texture's picture is read from its file the first time a frame draws it; a sheet of cells with
// pages beside its PNG (a terrain atlas, a rider's frames) is read a page at a time, only the cells
// drawn. When a frame draws several new pictures (the first frame of a level), their files are
// decoded side by side on worker threads. SDL types stay out of this header so the application can include it
// without SDL's headers.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

class SdlRenderer : public Renderer {
public:
    // Draws on `renderer`, which the caller owns and keeps alive longer than this object.
    // `keepsFrameAfterPresent`: the target still holds the frame after Present (a surface); a
    // window's back buffer does not, so a screenshot then draws the last frame again.
    // `target`: the picture a software renderer draws on, when the caller made it (headless).
    SdlRenderer(SDL_Renderer* renderer, bool keepsFrameAfterPresent, SDL_Surface* target = nullptr);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Draw(const DrawList& list) override;
    // Draws `list` and keeps it for a screenshot after Present without copying it: the renderer
    // swaps it with the frame it kept before, which `list` then holds, its storage ready for the
    // next frame to be built in. (Draw copies the list, where the target loses it on Present.)
    void DrawKeeping(DrawList& list);
    void Present() override;
    bool SaveScreenshot(const std::string& pngPath) override;

    // Waits until everything queued so far has reached the target (for timing the GPU).
    void Finish();
    // On a display that never shows what is presented (SDL's offscreen one), presenting does not
    // complete a frame, and the GPU driver keeps every frame queued since: memory grows by
    // megabytes a second. With this on, Present waits for the frame to be done instead.
    void SetFinishOnPresent(bool on);

    // Puts mesh corners on whole pixels. SDL's software renderer draws a rectangle-shaped pair of
    // triangles as a rectangle copy that drops fractional edges, which leaves hairline gaps between
    // neighbouring quads; on whole pixels they meet exactly.
    void SetSnapMeshesToPixels(bool on);

    // On a software renderer's own picture, a textured rectangle scaled past the picture's edge is
    // drawn a few rows at a time, only where it is on screen, with the very pixels the renderer
    // gives (which first scales the whole rectangle into a picture of its own: for the midground
    // layer, several screens of memory). On by default; off leaves it to the renderer.
    void SetDrawScaledCopiesInStrips(bool on);

    SDL_Renderer* sdlRenderer() const;
    // Entries in the text cache (text unused for a while is dropped), and pictures read into
    // textures: whole pictures, and the pages of sheets read a cell at a time.
    std::size_t cachedTextCount() const;
    std::size_t cachedTextureCount() const;

    // Frames a rendered text stays cached without being drawn.
    static constexpr int kTextKeepFrames = 120;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
