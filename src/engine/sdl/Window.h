// The game's window: an SDL window with the opengl renderer, its events and its draw-list renderer.
#pragma once

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/sdl/EventTranslator.h"
#include "engine/sdl/SdlRenderer.h"

struct SDL_Window;

namespace engine::sdl {

struct WindowOptions {
    std::string title = "Ridgeline";
    int width = 1280, height = 720;
    bool fullscreen = false;  // fullscreen at the desktop's resolution
    bool vsync = true;
};

// What happened to the window since the last Pump.
struct WindowEvents {
    bool quit = false;  // the window was closed (or the system asked the program to quit)
    bool focusLost = false, focusGained = false;
    bool minimized = false, restored = false;
    bool resized = false;
    int width = 0, height = 0;  // the drawable size after the events, in pixels
};

class Window {
public:
    // Opens the window; nullptr when it cannot, with one line in `error` saying why (for example
    // when there is no display to open a window on).
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Polls SDL's events, feeds the input ones to `input` and reports the window's own. Losing the
    // focus drops every touch and held key.
    WindowEvents Pump(Input& input);

    int drawableWidth() const;
    int drawableHeight() const;
    SdlRenderer& renderer() { return *renderer_; }
    // The SDL render driver in use ("opengl" unless it could not start).
    const std::string& renderDriver() const { return driver_; }
    void SetTitle(const std::string& title);
    void ToggleFullscreen();
    bool fullscreen() const;
    SDL_Window* sdlWindow() const { return window_; }

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    EventTranslator events_;
    std::string driver_;
    unsigned subsystems_ = 0;
};

}  // namespace engine::sdl
