// From starting the program to its first drawn frame of a level, and which textures that first
// frame decodes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "BenchSupport.h"
#include "app/Game.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

// In a (hidden, offscreen) window: the time until the first frame of level 1-3 has been drawn and
// presented. With --trace the game prints a line after each frame's update, before drawing it, so
// the second line comes once the first frame is on screen.
void BM_FirstDrawnFrameWindow(benchmark::State& state) {
    bench::UseOffscreenDisplay();
    for (auto _ : state) {
        bench::TempDir dir;
        const auto start = Clock::now();
        bench::Child child = bench::Spawn({"--level", "1-3", "--window", "1280x720", "--trace", "--data-dir",
                                           (dir.path / "data").string()});
        const bool ok = bench::ReadLines(child, 2);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        bench::StopAndReap(child);
        if (!ok) {
            state.SkipWithError("the game ended before its first frame");
            break;
        }
    }
}
BENCHMARK(BM_FirstDrawnFrameWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Headless: the first frame of level 1-3 drawn by the software renderer and written as a PNG.
void BM_FirstFrameScreenshotHeadless(benchmark::State& state) {
    bench::UseOffscreenDisplay();
    for (auto _ : state) {
        bench::TempDir dir;
        const auto start = Clock::now();
        bench::Child child =
            bench::Spawn({"--headless", "--level", "1-3", "--frames", "1", "--data-dir",
                          (dir.path / "data").string(), "--screenshot", (dir.path / "first.png").string()});
        bench::Reap(child);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_FirstFrameScreenshotHeadless)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Headless with everything at its defaults: from starting the program to the first frame of the
// first screen drawn by the software renderer and written as a PNG.
void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        bench::TempDir dir;
        bench::Child child =
            bench::Spawn({"--headless", "--frames", "1", "--data-dir", (dir.path / "data").string(),
                          "--screenshot", (dir.path / "first.png").string()});
        bench::Reap(child);
        if (!std::filesystem::exists(dir.path / "first.png")) {
            state.SkipWithError("the game failed");
            break;
        }
    }
}
BENCHMARK(BM_ProcessStartToFirstFrame)->UseRealTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The first drawn frame of level 1-3 in the window's renderer, from the frame's update to its
// pixels: counters say how many textures it decoded, how many it draws, and their pixels.
void BM_FirstFrameTextures(benchmark::State& state) {
    bench::UseOffscreenDisplay();
    double decoded = 0, drawn = 0, megapixels = 0;
    for (auto _ : state) {
        std::string error;
        auto window = bench::OpenHiddenWindow(error);
        if (!window) {
            state.SkipWithError(error.c_str());
            break;
        }
        bench::TempDir dir;
        auto game = bench::StartPlay(dir, "", 1, 3);
        const auto start = Clock::now();
        game->Frame(1.0 / 60, 0);
        const engine::DrawList list =
            engine::BuildDrawList(*game->scene(), window->drawableWidth(), window->drawableHeight());
        window->renderer().Draw(list);
        window->renderer().Finish();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        std::set<const engine::Texture*> textures;
        for (const auto& pass : list.passes)
            for (const auto& item : pass.items)
                if (item.texture && !item.texture->path.empty()) textures.insert(item.texture);
        decoded = static_cast<double>(window->renderer().cachedTextureCount());
        drawn = static_cast<double>(textures.size());
        megapixels = 0;
        for (const engine::Texture* t : textures)
            megapixels += t->width * double(t->height) / 1e6;
    }
    state.counters["decoded"] = decoded;
    state.counters["drawn"] = drawn;
    state.counters["drawn_Mpx"] = megapixels;
}
BENCHMARK(BM_FirstFrameTextures)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
