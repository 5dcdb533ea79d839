#include "engine/sdl/Window.h"

#include <SDL.h>

#include <cstring>
#include <string_view>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

int FindRenderDriver(const char* name) {
    const int n = SDL_GetNumRenderDrivers();
    for (int i = 0; i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

// The video drivers that open no visible window.
bool IsInvisibleDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// Whether SDL_VIDEODRIVER (one driver or a comma-separated list) names `driver`.
bool DriverWasAskedFor(std::string_view driver) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (!asked) return false;
    std::string_view rest = asked;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string_view name = rest.substr(0, comma);
        if (name.size() == driver.size() && SDL_strncasecmp(name.data(), driver.data(), driver.size()) == 0)
            return true;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return false;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (options.width <= 0 || options.height <= 0) {
        error = "cannot open a window of " + std::to_string(options.width) + "x" +
                std::to_string(options.height) + " pixels";
        return nullptr;
    }
    // Touches are read from the finger events; SDL must not turn the mouse into a touch as well.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() +
                "); run with --headless, or set SDL_VIDEODRIVER";
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    w->subsystems_ = SDL_INIT_VIDEO;
    // Without a display SDL quietly falls back to a driver that shows nothing: the game would run
    // where nobody can see it. Those drivers are for when SDL_VIDEODRIVER asks for them.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && IsInvisibleDriver(driver) && !DriverWasAskedFor(driver)) {
        error = std::string("no display to open a window on (only SDL's ") + driver +
                " video driver started); run with --headless, or set SDL_VIDEODRIVER";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        w->subsystems_ |= SDL_INIT_GAMECONTROLLER;
    else
        Log(std::string("input: game controllers are not available: ") + SDL_GetError());

    const int glDriver = FindRenderDriver("opengl");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (glDriver >= 0) flags |= SDL_WINDOW_OPENGL;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    const Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? Uint32(SDL_RENDERER_PRESENTVSYNC) : 0u);
    if (glDriver >= 0) w->sdlRenderer_ = SDL_CreateRenderer(w->window_, glDriver, rflags);
    if (!w->sdlRenderer_) {
        Log(std::string("render: the opengl renderer did not start (") +
            (glDriver < 0 ? "not built into SDL" : SDL_GetError()) + "); using SDL's default renderer");
        w->sdlRenderer_ =
            SDL_CreateRenderer(w->window_, -1, options.vsync ? Uint32(SDL_RENDERER_PRESENTVSYNC) : 0u);
    }
    if (!w->sdlRenderer_) {
        error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->sdlRenderer_, &info) == 0) w->driver_ = info.name;
    w->renderer_ = std::make_unique<SdlRenderer>(w->sdlRenderer_, false);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w->window_, &ww, &wh);
    w->events_.SetScreen(ww, wh, w->drawableWidth(), w->drawableHeight());
    return w;
}

Window::~Window() {
    renderer_.reset();  // its textures belong to the SDL renderer
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (subsystems_ & SDL_INIT_GAMECONTROLLER) {
        events_.CloseControllers();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    if (subsystems_ & SDL_INIT_VIDEO) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    return h;
}

WindowEvents Window::Pump(Input& input) {
    WindowEvents out;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    events_.SetScreen(ww, wh, drawableWidth(), drawableHeight());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            out.quit = true;
            continue;
        }
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    out.quit = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.focusLost = true;
                    events_.Reset();
                    input.Reset();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.focusGained = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    out.minimized = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    out.restored = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    out.resized = true;
                    SDL_GetWindowSize(window_, &ww, &wh);
                    events_.SetScreen(ww, wh, drawableWidth(), drawableHeight());
                    break;
                default:
                    break;
            }
            continue;
        }
        events_.Handle(e, input);
    }
    out.width = drawableWidth();
    out.height = drawableHeight();
    return out;
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

bool Window::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::ToggleFullscreen() {
    if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log(std::string("window: cannot switch fullscreen: ") + SDL_GetError());
}

}  // namespace engine::sdl
