// The game in a window: real time, real input, drawn every frame.
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>
#include <tuple>

#include "app/Game.h"
#include "app/Run.h"
#include "app/ScreenshotKey.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/SdlServices.h"
#include "engine/sdl/Window.h"
#include "game/persistence/DesktopSettings.h"

namespace app {

int RunWindowed(const Options& options) {
#ifdef M_MMAP_THRESHOLD
    // Large blocks (a decoded picture, freed once its texture is made) are mapped on their own and
    // go back to the system when freed. By default glibc raises that threshold after the first such
    // block is freed, and the pictures of every menu opened once would then stay resident.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // A level file that is not a level is refused before any window opens.
    if (!options.levelFile.empty()) {
        std::string text, error;
        if (!ReadLevelFile(options.levelFile, text, error)) {
            std::fprintf(stderr, "ridgeline: %s\n", error.c_str());
            return 2;
        }
    }
    // The window opens as it was left (the settings file), unless the command line says otherwise.
    const std::filesystem::path dataFolder =
        options.dataDir.empty() ? Game::DefaultDataFolder() : std::filesystem::path(options.dataDir);
    DesktopSettings settings(DesktopSettings::FileIn(dataFolder));
    settings.Load();
    engine::sdl::WindowOptions wo;
    wo.width = options.windowWidth;
    wo.height = options.windowHeight;
    if (!options.windowSizeGiven)
        if (auto size = settings.windowSize()) std::tie(wo.width, wo.height) = *size;
    wo.fullscreen = options.fullscreen || settings.windowFullscreen();
    std::string error;
    auto window = engine::sdl::Window::Open(wo, error);
    if (!window) {
        // The window says why (and, when there is no display, that --headless runs without one).
        std::fprintf(stderr, "ridgeline: %s\n", error.c_str());
        return 1;
    }

    Game game(options);
    // Addresses open in the desktop's browser and alerts are message boxes over the window.
    game.context().SetServices(std::make_unique<engine::sdl::SdlServices>(window->sdlWindow()));
    game.SetScreenSize(window->drawableWidth(), window->drawableHeight());
    if (!game.Boot(error)) {
        std::fprintf(stderr, "ridgeline: %s\n", error.c_str());
        return 2;
    }
    game.SetScreenSize(window->drawableWidth(), window->drawableHeight());
    game.context().screen.fullscreen = window->fullscreen();

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    bool minimized = false;
    ScreenshotKey screenshots(PicturesFolder(ProcessEnvironment()));
    // Built into again every frame: its storage is kept from frame to frame.
    engine::DrawList list;
    // No faster than the display shows: by vsync where it holds, else by waiting out each frame.
    engine::sdl::FramePacer pacer(window->refreshRate(), window->vsync());
    engine::Log("window: " + window->renderDriver() + " renderer, " +
                (pacer.limiting() ? "frames paced" : "vsync") + " at " + std::to_string(pacer.rate()) +
                " a second");
    while (!game.context().quitRequested) {
        const engine::sdl::WindowEvents ev = window->Pump(game.context().input);
        if (ev.quit) break;
        // The game lays itself out for the size the window really draws at, whatever was asked
        // for: a window manager may refuse or change a size, and none may be there to answer.
        game.SetScreenSize(ev.width, ev.height);
        // Losing the focus or being minimised is the application pause of the game.
        if (ev.focusLost || ev.minimized) {
            engine::Log(ev.minimized ? "window minimised: the game pauses"
                                     : "window lost the focus: the game pauses");
            game.ApplicationPause(true);
        }
        if (ev.focusGained || ev.restored) game.ApplicationPause(false);
        if (ev.minimized) minimized = true;
        if (ev.restored || ev.focusGained) minimized = false;

        const auto now = Clock::now();
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        const double secondsSinceStart = std::chrono::duration<double>(now - start).count();
        game.Frame(dt, secondsSinceStart);
        // F11 (or Alt+Enter) switches between the window and fullscreen.
        const engine::Input& input = game.context().input;
        if (input.GetKeyDown("f11") ||
            (input.GetKeyDown("return") && (input.GetKey("left alt") || input.GetKey("right alt"))))
            window->ToggleFullscreen();
        // The game's own switch (the desktop settings screen).
        engine::Screen& screen = game.context().screen;
        if (screen.fullscreenRequest) {
            if (*screen.fullscreenRequest != window->fullscreen()) window->ToggleFullscreen();
            screen.fullscreenRequest.reset();
        }
        screen.fullscreen = window->fullscreen();
        if (options.trace) {
            std::printf("%s\n", game.StateJson().c_str());
            std::fflush(stdout);
        }
        if (minimized) {
            // Nothing to draw: do not spin.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        if (engine::Scene* scene = game.scene()) {
            engine::BuildDrawList(*scene, window->drawableWidth(), window->drawableHeight(), list);
            // F12 saves the frame as the game drew it, before our own message goes over it.
            if (input.GetKeyDown("f12")) {
                window->renderer().Draw(list);
                screenshots.Save(window->renderer(), LocalTimeNow(), secondsSinceStart);
            }
            screenshots.AddMessage(list, secondsSinceStart);
            window->renderer().DrawKeeping(list);
        }
        window->renderer().Present();
        pacer.Pace();
    }
    if (options.state) std::printf("%s\n", game.StateJson().c_str());
    // Remembered for the next start: the windowed size (also when the game ends in fullscreen). The
    // file is read again first, so what the game wrote to it meanwhile (its settings screens, the
    // ghost switch) is kept.
    settings.Load();
    if (!options.windowSizeGiven) settings.SetWindowSize(window->windowedWidth(), window->windowedHeight());
    if (!options.fullscreen) settings.SetWindowFullscreen(window->fullscreen());
    return 0;
}

}  // namespace app
