/*
 * Opens an SDL window with a renderer on it, feeds its events to the input code and switches it in
 * and out of fullscreen. Open builds the object in stages, and a stage that fails returns null
 * with `error` set, leaving the destructor to undo what had started. The fullscreen style is
 * settled once in Open, and SetFullscreen follows it on each switch. UpdateScreen hands the
 * current window and drawable sizes to events_, and runs after whatever may have changed them.
 */
#include "engine/sdl/Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>
#include <string_view>

#include "engine/core/Log.h"

#if defined(RIDGELINE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#define RIDGELINE_ASK_X11 1
#endif

namespace engine::sdl {

namespace {

#ifdef RIDGELINE_ASK_X11
// Xlib's default handler ends the process on an error; one that returns lets the program go on.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

// The window that a running window manager names on the root window and on itself (a manager
// that has gone leaves its name on the root window, but its own window has gone with it).
::Window RunningWindowManager(Display* display, ::Window root, Atom check) {
    // Reads one window id from the property, or None if it is missing or has another type, format
    // or count. Xlib hands format 32 data over as an array of unsigned long, whatever the width of
    // a long, hence the cast.
    auto named = [&](::Window on) -> ::Window {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        ::Window w = None;
        if (XGetWindowProperty(display, on, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                               &data) == Success &&
            type == XA_WINDOW && format == 32 && count == 1 && data)
            w = static_cast<::Window>(*reinterpret_cast<unsigned long*>(data));
        // Xlib may allocate data even when the checks above fail, so it is freed outside them.
        if (data) XFree(data);
        return w;
    };
    const ::Window manager = named(root);
    if (manager == None) return None;
    // Asking a window that no longer exists is an X error: caught here, not fatal.
    XSync(display, False);
    // The handler is shared by the whole process. The sync before this line delivers errors of
    // earlier requests to the previous handler, and the sync after the query brings in its own
    // error while IgnoreXError is still installed.
    auto* previous = XSetErrorHandler(IgnoreXError);
    const ::Window self = named(manager);
    XSync(display, False);
    XSetErrorHandler(previous);
    // If the root names window 5 and window 5 names itself, the manager is running; if window 5
    // has gone, `self` is None and so is the result.
    return self == manager ? manager : None;
}

// True when a window manager runs that says it does fullscreen; without one, nothing answers a
// window's request to be fullscreen, so the window stays as it was while SDL believes otherwise.
bool X11ManagerDoesFullscreen(Display* display) {
    const ::Window root = DefaultRootWindow(display);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    // Comes first because the list read below is also a property of the root window, and could
    // outlast the manager that wrote it.
    if (RunningWindowManager(display, root, check) == None) return false;
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
    const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    // The length counts 32-bit items, so this reads up to 4096 atoms.
    if (XGetWindowProperty(display, root, supported, 0, 4096, False, XA_ATOM, &type, &format, &count, &after,
                           &data) == Success &&
        type == XA_ATOM && format == 32 && data) {
        const auto* atoms = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count && !found; ++i)
            found = atoms[i] == fullscreen;
    }
    if (data) XFree(data);
    return found;
}
#endif

// Whether the system's fullscreen really resizes this window.
bool SystemFullscreenWorks(SDL_Window* window) {
#ifdef RIDGELINE_ASK_X11
    SDL_SysWMinfo info;
    // SDL reads the version to learn which layout of the struct the caller was built with, so it
    // must be set before the call.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        return X11ManagerDoesFullscreen(info.info.x11.display);
#else
    (void)window;
#endif
    // Reached on video systems other than X11 as well, where SDL's own fullscreen is relied on.
    return true;
}

// Gives the index SDL_CreateRenderer takes, or -1 when SDL has no such driver. SDL reads -1 as
// "pick one", so Open tests for it before use.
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
        // "x11,dummy" gives "x11" and then "dummy"; with no comma left, substr takes all that
        // remains.
        const std::string_view name = rest.substr(0, comma);
        // The sizes are compared first because the call looks only at the driver's length:
        // "dummy2" would otherwise match "dummy". It also keeps the read inside `name`, which has
        // no terminator of its own.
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
    // Recorded as soon as video starts, so that every early return below shuts it down through the
    // destructor.
    w->subsystems_ = SDL_INIT_VIDEO;
    // Without a display SDL quietly falls back to a driver that shows nothing: the game would run
    // where nobody can see it. Those drivers are for when SDL_VIDEODRIVER asks for them.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && IsInvisibleDriver(driver) && !DriverWasAskedFor(driver)) {
        error = std::string("no display to open a window on (only SDL's ") + driver +
                " video driver started); run with --headless, or set SDL_VIDEODRIVER";
        return nullptr;
    }
    // Controllers are optional: a failure is only logged, and the flag stays unset so the
    // destructor does not quit a subsystem that never started.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        w->subsystems_ |= SDL_INIT_GAMECONTROLLER;
    else
        Log(std::string("input: game controllers are not available: ") + SDL_GetError());

    const char* video = SDL_GetCurrentVideoDriver();
    w->showsOnADisplay_ =
        !(video && (std::strcmp(video, "offscreen") == 0 || std::strcmp(video, "dummy") == 0));
    const int glDriver = FindRenderDriver("opengl");
    // The window opens at its windowed size and then goes fullscreen if asked, by the same road as
    // a switch while playing.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Asked for up front, since SDL would otherwise recreate the window when the opengl renderer
    // is made.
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
        // Also the way in when there is no opengl driver at all. The accelerated flag is left out,
        // so a software renderer will do.
        w->sdlRenderer_ =
            SDL_CreateRenderer(w->window_, -1, options.vsync ? Uint32(SDL_RENDERER_PRESENTVSYNC) : 0u);
    }
    if (!w->sdlRenderer_) {
        error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->sdlRenderer_, &info) == 0) {
        w->driver_ = info.name;
        // True only if vsync was asked for, the renderer reports it and the frames reach a
        // display.
        w->vsync_ = options.vsync && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && w->showsOnADisplay_;
    }
    w->renderer_ = std::make_unique<SdlRenderer>(w->sdlRenderer_, false);
    w->renderer_->SetFinishOnPresent(!w->showsOnADisplay_);
    w->style_ = options.fullscreenStyle;
    // Automatic is resolved here once, so SetFullscreen only has to tell CoveringWindow from the
    // rest. A style the caller chose is kept untested.
    if (w->style_ == FullscreenStyle::Automatic) {
        w->style_ =
            SystemFullscreenWorks(w->window_) ? FullscreenStyle::System : FullscreenStyle::CoveringWindow;
        if (w->style_ == FullscreenStyle::CoveringWindow)
            Log("window: no window manager does fullscreen here; fullscreen covers the display with the "
                "window itself");
    }
    // Needs style_ settled. A failed switch does not fail Open: the window stays windowed, and the
    // UpdateScreen that follows covers that case too.
    if (options.fullscreen) w->SetFullscreen(true);
    w->UpdateScreen();
    return w;
}

// Also runs on a half-built window from Open, hence the tests. The order is the reverse of
// creation: renderer, window, then subsystems, with controllers closed while theirs still runs.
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

// In hertz; 0 means unknown, either because a query failed or because SDL itself reports 0.
double Window::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

// In pixels, which on a high-density display differ from window units: a window 800 wide may give
// 1600 here. Stays 0 if the query fails.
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

void Window::UpdateScreen() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    events_.SetScreen(ww, wh, drawableWidth(), drawableHeight());
}

// Empties SDL's queue. Quit and window events are turned into flags here, and the rest go to
// events_, which passes them on to `input`.
WindowEvents Window::Pump(Input& input) {
    WindowEvents out;
    // Done before the loop so the first events are already handled against the current size.
    UpdateScreen();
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
                    // Both are reset together; events queued after the focus loss are still
                    // handled in this same pass.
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
                // SDL may send both for one resize; running this twice does no harm. The update
                // happens at once so that later events in the queue meet the new size.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    out.resized = true;
                    UpdateScreen();
                    break;
                default:
                    break;
            }
            continue;
        }
        events_.Handle(e, input);
    }
    // Read after the loop, so several resizes in one pass report the final size, and the size is
    // filled in even when nothing changed.
    out.width = drawableWidth();
    out.height = drawableHeight();
    return out;
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

// While fullscreen the live size is the display's, so the size saved by SetFullscreen is returned
// instead.
int Window::windowedWidth() const {
    if (fullscreen_) return windowedW_;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int Window::windowedHeight() const {
    if (fullscreen_) return windowedH_;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h;
}

// Does nothing if the state already matches. On failure it logs and returns with fullscreen_
// unchanged, so callers should read the state back rather than assume the switch happened.
void Window::SetFullscreen(bool on) {
    if (on == fullscreen_) return;
    if (on) {
        // Saved before anything moves, because these are the values the way back restores.
        SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
        SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
    }
    if (style_ == FullscreenStyle::CoveringWindow) {
        if (on) {
            SDL_Rect display{0, 0, 0, 0};
            const int index = SDL_GetWindowDisplayIndex(window_);
            // Checked before the window is touched, so a failed lookup leaves it as it was.
            if (index < 0 || SDL_GetDisplayBounds(index, &display) != 0 || display.w <= 0 || display.h <= 0) {
                Log(std::string("window: cannot find the display to cover: ") + SDL_GetError());
                return;
            }
            SDL_SetWindowBordered(window_, SDL_FALSE);
            // Uses the display's own origin: a second display to the right of one 1920 wide
            // typically starts at x = 1920, not 0.
            SDL_SetWindowPosition(window_, display.x, display.y);
            SDL_SetWindowSize(window_, display.w, display.h);
            SDL_RaiseWindow(window_);
        } else {
            SDL_SetWindowBordered(window_, SDL_TRUE);
            SDL_SetWindowSize(window_, windowedW_, windowedH_);
            SDL_SetWindowPosition(window_, windowedX_, windowedY_);
        }
    } else {
        if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            Log(std::string("window: cannot switch fullscreen: ") + SDL_GetError());
            return;
        }
        // Back in the window, at the size it had before.
        if (!on) SDL_SetWindowSize(window_, windowedW_, windowedH_);
    }
    // Set only once the switch went through, as windowedWidth and windowedHeight choose between
    // saved and live sizes by it.
    fullscreen_ = on;
    UpdateScreen();
}

}  // namespace engine::sdl
