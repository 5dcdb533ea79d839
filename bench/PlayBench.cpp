// Loading a level, one frame of the play scene, and the whole start-up of the game.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/Game.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/level/LevelGrid.h"
#include "game/level/LevelSetup.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

namespace {

namespace fs = std::filesystem;

// A full-size level (180 x 90): rolling ground with slopes, rails and pickups on every screen.
std::string BusyLevel(int columns = 180, int rows = 90) {
    std::vector<std::vector<int>> g(rows, std::vector<int>(columns, 0));
    int r = 10;
    for (int c = 0; c < columns; ++c) {
        const int phase = c % 24;
        if (phase < 10) {
            g[r][c] = 1;
            if (c % 6 == 3) g[r - 1][c] = 99;
            for (int below = r + 1; below < rows; ++below)
                g[below][c] = 22;
        } else if (phase == 10) {
            g[r][c] = 29;
            for (int below = r + 1; below < rows; ++below)
                g[below][c] = 22;
        } else if (phase < 14 && r + 1 < rows - 2) {
            ++r;
            g[r][c] = 9;
            for (int below = r + 1; below < rows; ++below)
                g[below][c] = 22;
        } else if (phase == 14) {
            ++r;
            g[r][c] = 31;
            for (int below = r + 1; below < rows; ++below)
                g[below][c] = 22;
        } else {
            g[r][c] = 1;
            if (phase > 17 && phase < 22) g[r - 1][c] = 76;
            for (int below = r + 1; below < rows; ++below)
                g[below][c] = 22;
        }
        if (r > rows - 12) r = 10;
    }
    std::string s;
    for (const auto& row : g) {
        for (int i = 0; i < columns; ++i)
            s += (i ? "," : "") + std::to_string(row[i]);
        s += "\n";
    }
    return s;
}

struct BenchDir {
    fs::path path;
    BenchDir() {
        path = fs::temp_directory_path() / ("ridgeline-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(path);
    }
    ~BenchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

std::unique_ptr<app::Game> StartGame(const BenchDir& dir, const std::string& level) {
    const fs::path file = dir.path / "busy.txt";
    std::ofstream(file) << level;
    app::Options o;
    o.headless = true;
    o.dataDir = (dir.path / "data").string();
    o.levelFile = file.string();
    auto game = std::make_unique<app::Game>(o);
    std::string error;
    if (!game->Boot(error)) std::fprintf(stderr, "boot failed: %s\n", error.c_str());
    // Play as a player who has seen the first-time tips (they pause play until a tap).
    GlobalSettings::pushTrickTip = GlobalSettings::multiTrickTip = GlobalSettings::customGrind = true;
    GlobalSettings::SavePushTrickTip();
    GlobalSettings::SaveMultiTrickTip();
    GlobalSettings::SaveCustomGrind();
    return game;
}

void BM_ParseLevelText(benchmark::State& state) {
    const std::string text = BusyLevel();
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseLevelText(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseLevelText)->Unit(benchmark::kMillisecond);

// Reading, drawing into eight meshes and placing the objects of a 180 x 90 level.
void BM_LoadMap(benchmark::State& state) {
    BenchDir dir;
    auto game = StartGame(dir, BusyLevel());
    LevelSetup* level = game->play()->levelSetupScript;
    for (auto _ : state) {
        level->Initialise();
        benchmark::DoNotOptimize(level->LoadMap());
        state.PauseTiming();
        game->scene()->FlushDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadMap)->Unit(benchmark::kMillisecond);

// Frames of play with the rider moving, back to the start whenever it leaves the level, crashes
// or stops playing. Every playing frame also takes the recording step (the rider's position,
// rotation, time and frame into the buffers) and, with a ghost loaded, the playback step.
void RunPlayFrames(benchmark::State& state, app::Game& game) {
    SkaterControl* sc = game.play();
    for (auto _ : state) {
        game.Frame(1.0 / 60, 0);
        const bool offTheEnd = sc->theSkater->position().x > 1650;
        if (offTheEnd || sc->currentMoveType == sc->MOVE_SLAMMING ||
            sc->currentGameState != sc->GAME_STATE_PLAYING) {
            state.PauseTiming();
            if (offTheEnd) {
                // Back to the start for another run down the level.
                sc->theSkater->SetPosition({32, -90, sc->theSkater->position().z});
                sc->ResetGame();
            }
            for (int i = 0; i < 200 && sc->currentGameState != sc->GAME_STATE_PLAYING; ++i)
                game.Frame(1.0 / 60, 0);
            // A long session fills the buffers: start them again, as a new play would.
            if (GlobalSettings::ghostFrameCount >= GlobalSettings::maxGhostFrames) {
                GlobalSettings::FlushRecordedGhost();
                GlobalSettings::ghostFrameCount = 0;
            }
            state.ResumeTiming();
        }
    }
    state.counters["x"] = sc->theSkater->position().x;
    state.counters["recorded"] = GlobalSettings::ghostFrameCount;
}

// One frame of play with the rider moving.
void BM_PlayFrame(benchmark::State& state) {
    BenchDir dir;
    auto game = StartGame(dir, BusyLevel());
    for (int i = 0; i < 120; ++i)
        game->Frame(1.0 / 60, 0);
    RunPlayFrames(state, *game);
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

// The same with a ghost of 20000 frames riding along the level (drawn from its buffers every frame).
void BM_PlayFrameWithGhost(benchmark::State& state) {
    BenchDir dir;
    auto game = StartGame(dir, BusyLevel());
    for (int i = 0; i < 120; ++i)
        game->Frame(1.0 / 60, 0);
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
    RunPlayFrames(state, *game);
    state.counters["ghostX"] = game->play()->theGhostSkater->position().x;
}
BENCHMARK(BM_PlayFrameWithGhost)->Unit(benchmark::kMicrosecond);

// From starting the process to the first frame drawn (headless, software renderer).
void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    BenchDir dir;
    const std::string cmd = std::string(RIDGELINE_BINARY) + " --headless --frames 1 --data-dir " +
                            (dir.path / "data").string() + " --screenshot " +
                            (dir.path / "first.png").string() + " > /dev/null 2>&1";
    for (auto _ : state)
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("the game failed");
}
BENCHMARK(BM_ProcessStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
