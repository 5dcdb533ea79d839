// The game's window: an SDL window with the opengl renderer, its events and its draw-list renderer.
#pragma once

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/sdl/EventTranslator.h"
#include "engine/sdl/SdlRenderer.h"

struct SDL_Window;

namespace engine::sdl {

// How the window becomes fullscreen.
enum class FullscreenStyle {
    // The system's fullscreen where something honours it (on X11: a window manager that says it
    // does fullscreen), else a covering window.
    Automatic,
    // The system's fullscreen at the desktop's resolution: the window manager resizes the window.
    System,
    // The window itself, without borders, moved and resized over the whole display: for an X server
    // with no window manager, where a request for the system's fullscreen is never answered.
    CoveringWindow,
};

struct WindowOptions {
    std::string title = "Ridgeline";
    int width = 1280, height = 720;  // the windowed size
    bool fullscreen = false;         // open fullscreen, over the whole display
    FullscreenStyle fullscreenStyle = FullscreenStyle::Automatic;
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

    // The size the window really draws at, in pixels: the renderer's output, which follows the
    // window's size events (never the size asked for).
    int drawableWidth() const;
    int drawableHeight() const;
    SdlRenderer& renderer() { return *renderer_; }
    // The SDL render driver in use ("opengl" unless it could not start).
    const std::string& renderDriver() const { return driver_; }
    // Whether presenting waits for the display: vsync was asked for, the renderer took it, and
    // there is a display to wait for (SDL's offscreen and dummy displays have none).
    bool vsync() const { return vsync_; }
    // The refresh rate of the display the window is on, in frames a second (0 when not known).
    double refreshRate() const;
    void SetTitle(const std::string& title);
    // Switches between fullscreen and the window; leaving fullscreen gives the window back the
    // windowed size it had.
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    bool fullscreen() const { return fullscreen_; }
    // The style chosen for this window (never Automatic once it is open).
    FullscreenStyle fullscreenStyle() const { return style_; }
    // The size the window has, or gets back, when it is not fullscreen (window coordinates).
    int windowedWidth() const;
    int windowedHeight() const;
    SDL_Window* sdlWindow() const { return window_; }

private:
    Window() = default;
    void UpdateScreen();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    EventTranslator events_;
    std::string driver_;
    bool vsync_ = false;
    bool showsOnADisplay_ = true;  // false on SDL's offscreen and dummy displays
    unsigned subsystems_ = 0;
    FullscreenStyle style_ = FullscreenStyle::System;
    bool fullscreen_ = false;
    // Where the window was and how large, before it went fullscreen.
    int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;
};

}  // namespace engine::sdl
