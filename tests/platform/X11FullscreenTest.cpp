// The window's fullscreen on a real X server (a private Xvfb), with a window manager and without
// one: the X server's own idea of the window's size must match what the game draws at, and a
// switch back must give the window its windowed size. Skipped where Xvfb or openbox is missing.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sdl/Window.h"

// Xlib's macros (None, Bool, ...) come last, after every header that could meet them.
// clang-format off
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
// clang-format on

namespace {

using engine::sdl::Window;
constexpr int kW = 640, kH = 360;
constexpr int kDisplayW = 1600, kDisplayH = 900;

bool OnPath(const char* program) {
    const std::string cmd = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// Starts a program with its arguments; its process id, or -1.
pid_t Spawn(std::vector<std::string> args, int keepFd = -1) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 1);
    dup2(null, 2);
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keepFd) close(fd);
    execvp(argv[0], argv.data());
    _exit(127);
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// A private X server (it picks a free display itself), with or without openbox on it.
class XServer {
public:
    explicit XServer(bool windowManager) {
        // -noreset: without a window manager the test's window is the server's only client, and an
        // X server that resets when its last client leaves refuses the next window for a moment.
        int fds[2];
        if (pipe(fds) != 0) return;
        server_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                         std::to_string(kDisplayW) + "x" + std::to_string(kDisplayH) + "x24", "-nolisten",
                         "tcp", "-noreset"},
                        fds[1]);
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty()) return;
        display_ = ":" + number;
        if (windowManager) {
            setenv("DISPLAY", display_.c_str(), 1);
            manager_ = Spawn({"openbox"});
            if (!WaitForManager()) display_.clear();
        }
    }
    ~XServer() {
        Stop(manager_);
        Stop(server_);
    }
    const std::string& display() const { return display_; }

private:
    // Until openbox has named itself on the root window.
    bool WaitForManager() {
        Display* d = XOpenDisplay(display_.c_str());
        if (!d) return false;
        const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
        bool up = false;
        for (int i = 0; i < 500 && !up; ++i) {
            Atom type = None;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            up = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, AnyPropertyType, &type,
                                    &format, &count, &after, &data) == Success &&
                 count == 1;
            if (data) XFree(data);
            if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        XCloseDisplay(d);
        return up;
    }

    pid_t server_ = -1, manager_ = -1;
    std::string display_;
};

// The window's size as the X server has it.
std::pair<int, int> RealSize(const Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window.sdlWindow(), &info) || info.subsystem != SDL_SYSWM_X11) return {0, 0};
    XWindowAttributes a{};
    XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a);
    return {a.width, a.height};
}

// Pumps the window's events until the X server and the drawing agree on `size` (a window manager
// answers in its own time), at most two seconds.
bool Settles(Window& window, std::pair<int, int> size) {
    engine::Input input;
    for (int i = 0; i < 200; ++i) {
        const auto events = window.Pump(input);
        if (RealSize(window) == size && std::make_pair(events.width, events.height) == size) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

class X11Fullscreen : public testing::TestWithParam<bool> {};

TEST_P(X11Fullscreen, FillsTheDisplayAndComesBackToTheWindowedSize) {
    const bool withManager = GetParam();
    if (!OnPath("Xvfb") || (withManager && !OnPath("openbox"))) GTEST_SKIP() << "needs Xvfb and openbox";
    const ScopedEnv keepDisplay("DISPLAY", "");
    XServer server(withManager);
    ASSERT_FALSE(server.display().empty()) << "the X server did not start";
    const ScopedEnv display("DISPLAY", server.display());
    const ScopedEnv driver("SDL_VIDEODRIVER", "x11");

    for (bool openFullscreen : {false, true}) {
        SCOPED_TRACE(openFullscreen ? "opened fullscreen" : "opened in a window");
        engine::sdl::WindowOptions options;
        options.width = kW;
        options.height = kH;
        options.vsync = false;
        options.fullscreen = openFullscreen;
        std::string error;
        auto window = Window::Open(options, error);
        ASSERT_TRUE(window) << error;
        EXPECT_EQ(window->fullscreenStyle(), withManager ? engine::sdl::FullscreenStyle::System
                                                         : engine::sdl::FullscreenStyle::CoveringWindow);
        if (!openFullscreen) {
            EXPECT_TRUE(Settles(*window, {kW, kH}));
            window->ToggleFullscreen();
        }
        EXPECT_TRUE(window->fullscreen());
        EXPECT_TRUE(Settles(*window, {kDisplayW, kDisplayH}))
            << "X server " << RealSize(*window).first << "x" << RealSize(*window).second << ", drawing "
            << window->drawableWidth() << "x" << window->drawableHeight();
        window->ToggleFullscreen();
        EXPECT_FALSE(window->fullscreen());
        EXPECT_TRUE(Settles(*window, {kW, kH}))
            << "X server " << RealSize(*window).first << "x" << RealSize(*window).second << ", drawing "
            << window->drawableWidth() << "x" << window->drawableHeight();
        EXPECT_EQ(window->windowedWidth(), kW);
        EXPECT_EQ(window->windowedHeight(), kH);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowManager, X11Fullscreen, testing::Values(false, true), [](const auto& info) {
    return info.param ? "WithOpenbox" : "WithoutWindowManager";
});

}  // namespace
