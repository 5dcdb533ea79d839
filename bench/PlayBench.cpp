// Reading and loading a level, and frames of play: their cost per frame on levels of every size,
// how much faster than real time the headless game plays, and the heap allocations of a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "app/Game.h"
#include "engine/core/Scene.h"
#include "game/level/LevelGrid.h"
#include "game/level/LevelSetup.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

namespace {

// The rider rides this far (a little over 160 columns) and starts again, on every level size, so
// every size does the same riding.
constexpr double kLapEnd = 1650;

void BM_ParseLevelText(benchmark::State& state) {
    const std::string text = bench::BusyLevel();
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseLevelText(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseLevelText)->Unit(benchmark::kMillisecond);

// Reading, drawing into eight meshes and placing the objects of a level (180 x 90 by default).
void BM_LoadMap(benchmark::State& state) {
    bench::TempDir dir;
    const int columns = static_cast<int>(state.range(0)), rows = static_cast<int>(state.range(1));
    auto game = bench::StartPlay(dir, bench::BusyLevel(columns, rows));
    LevelSetup* level = game->play()->levelSetupScript;
    for (auto _ : state) {
        level->Initialise();
        benchmark::DoNotOptimize(level->LoadMap());
        state.PauseTiming();
        game->scene()->FlushDestroyed();
        state.ResumeTiming();
    }
    state.counters["cells"] = columns * rows;
}
BENCHMARK(BM_LoadMap)->ArgNames({"columns", "rows"})->Args({180, 90})->Unit(benchmark::kMillisecond);

// Frames of play, timed one by one; the recoveries between runs down the level are left out.
// Counters: heap allocations per frame, and simulated seconds per second of real time.
void TimePlay(benchmark::State& state, app::Game& game) {
    bench::PlayLoop loop(game, kLapEnd);
    long allocations = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        const bool playing = loop.Frame();
        allocations += bench::AllocationCount() - before;
        if (!playing) {
            state.PauseTiming();
            loop.Recover();
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["x_realtime"] =
        benchmark::Counter(state.iterations() * bench::PlayLoop::kDt, benchmark::Counter::kIsRate);
}

// The busy level at several widths: a frame should cost the same on all of them.
void BM_PlayFrame(benchmark::State& state) {
    bench::TempDir dir;
    auto game = bench::StartPlay(dir, bench::BusyLevel(static_cast<int>(state.range(0))));
    TimePlay(state, *game);
}
BENCHMARK(BM_PlayFrame)->ArgName("columns")->Arg(180)->Arg(720)->Arg(2880)->Unit(benchmark::kMicrosecond);

// The busy level with a boulder every 48 columns (60 of them at 2880 columns): a frame visits only
// the boulders near the rider, so it should cost the same on both widths.
void BM_PlayFrameBoulders(benchmark::State& state) {
    bench::TempDir dir;
    auto game = bench::StartPlay(dir, bench::BusyLevel(static_cast<int>(state.range(0)), 90, true));
    TimePlay(state, *game);
}
BENCHMARK(BM_PlayFrameBoulders)->ArgName("columns")->Arg(180)->Arg(2880)->Unit(benchmark::kMicrosecond);

// The busy level with a ghost of the longest run a ghost file holds riding along (placed from its
// buffers every frame), besides the recording of the rider's own run that every frame of play makes.
void BM_PlayFrameWithGhost(benchmark::State& state) {
    bench::TempDir dir;
    auto game = bench::StartPlay(dir, bench::BusyLevel());
    std::string ghost;
    auto put = [&ghost](float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, 4);
        for (int b = 0; b < 4; ++b)
            ghost.push_back(static_cast<char>(bits >> (8 * b)));
    };
    put(static_cast<float>(GlobalSettings::maxGhostFrames));
    for (int i = 0; i < GlobalSettings::maxGhostFrames; ++i) {
        const float t = static_cast<float>(i + 1) / 60;
        for (float v : {32 + 25 * t, -90.0f, 0.0f, t, static_cast<float>(i % 121)})
            put(v);
    }
    GlobalSettings::LoadGhostResource(reinterpret_cast<const unsigned char*>(ghost.data()), ghost.size());
    GlobalSettings::playbackGhost = true;
    game->play()->RestartGhostPlayback();
    TimePlay(state, *game);
    state.counters["ghostX"] = game->play()->theGhostSkater->position().x;
}
BENCHMARK(BM_PlayFrameWithGhost)->Unit(benchmark::kMicrosecond);

// Frames of play on the busy level, which has a token every six columns of its flat stretches, its
// tokens put back for every run down it: the heap allocations per token taken (its burst of sparks
// among them), over every frame played.
void BM_TokenTaken(benchmark::State& state) {
    bench::TempDir dir;
    auto game = bench::StartPlay(dir, bench::BusyLevel());
    bench::PlayLoop loop(*game, kLapEnd);
    const std::vector<engine::SceneObject*>& taken = loop.control().pickups.hiddenTokens;
    long allocations = 0, tokens = 0;
    for (auto _ : state) {
        const std::size_t before = taken.size();
        const long allocated = bench::AllocationCount();
        const bool playing = loop.Frame();
        allocations += bench::AllocationCount() - allocated;
        tokens += static_cast<long>(taken.size() - before);
        if (!playing) {
            state.PauseTiming();
            loop.Recover();
            loop.control().ResetTokens();
            state.ResumeTiming();
        }
    }
    state.counters["tokens"] = static_cast<double>(tokens);
    state.counters["allocs_per_token"] =
        static_cast<double>(allocations) / static_cast<double>(std::max(tokens, 1L));
}
BENCHMARK(BM_TokenTaken)->Unit(benchmark::kMicrosecond);

// The committed level 1-3.
void BM_PlayFrameLevel1_3(benchmark::State& state) {
    bench::TempDir dir;
    auto game = bench::StartPlay(dir, "", 1, 3);
    TimePlay(state, *game);
}
BENCHMARK(BM_PlayFrameLevel1_3)->Unit(benchmark::kMicrosecond);

// The cost of a frame on the 2880-column busy level divided by its cost on the 180-column one
// (with boulders:1, both with a boulder every 48 columns): each iteration plays the same stretch
// of both (a game at a time), so the ratio is measured under the same conditions.
void BM_PlayFrameWideOverNarrow(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kFrames = 20000;
    double seconds[2] = {0, 0};
    for (auto _ : state) {
        double total = 0;
        for (int k = 0; k < 2; ++k) {
            bench::TempDir dir;
            auto game = bench::StartPlay(dir, bench::BusyLevel(k == 0 ? 180 : 2880, 90, state.range(0) != 0));
            bench::PlayLoop loop(*game, kLapEnd);
            for (int done = 0; done < kFrames;) {
                const auto start = Clock::now();
                int n = 0;
                bool playing = true;
                while (playing && done + n < kFrames) {
                    playing = loop.Frame();
                    ++n;
                }
                const double s = std::chrono::duration<double>(Clock::now() - start).count();
                seconds[k] += s;
                total += s;
                done += n;
                if (!playing) loop.Recover();
            }
        }
        state.SetIterationTime(total);
    }
    state.counters["ratio"] = seconds[1] / seconds[0];
    state.counters["us_180"] = 1e6 * seconds[0] / (double(kFrames) * state.iterations());
    state.counters["us_2880"] = 1e6 * seconds[1] / (double(kFrames) * state.iterations());
}
BENCHMARK(BM_PlayFrameWideOverNarrow)
    ->ArgName("boulders")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
