// One 1280 x 720 frame: a full-screen gradient background and 2000 alpha-blended quads cut from a
// texture atlas (24 to 40 pixels, slightly turned: about twice the screen's area in all), drawn by
// the window's opengl renderer (in a hidden offscreen window) and by the software renderer of
// headless runs. With meshes:0 every quad is its own draw item (sprites); with meshes:8 they are
// merged into eight meshes, the way the level's tiles are drawn.
//
// Then frames of the play scene: building the draw list of what the camera sees, and whole drawn
// frames in the window (update, draw list, drawing, presenting).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "app/Game.h"
#include "engine/core/Scene.h"
#include "engine/headless/OffscreenRenderer.h"
#include "engine/sdl/Window.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720, kQuads = 2000, kCells = 8;

// An 8 x 8 atlas of coloured cells, drawn and saved by the software renderer itself.
const engine::Texture& Atlas() {
    static engine::Texture atlas = [] {
        engine::Texture t;
        t.name = "bench_atlas";
        t.path =
            (std::filesystem::temp_directory_path() / ("rl_bench_atlas_" + std::to_string(getpid()) + ".png"))
                .string();
        std::string error;
        auto r = engine::headless::OffscreenRenderer::Create(256, 256, error);
        engine::DrawList list;
        list.width = list.height = 256;
        list.passes.emplace_back();
        for (int cy = 0; cy < kCells; ++cy)
            for (int cx = 0; cx < kCells; ++cx) {
                const float x0 = cx * 32.0f + 2, y0 = cy * 32.0f + 2, x1 = x0 + 28, y1 = y0 + 28;
                const engine::Color c{cx / 7.0f, cy / 7.0f, 1 - cx / 7.0f, 1};
                engine::DrawItem item;
                item.vertices = {{x0, y0, 0, 0, c}, {x1, y0, 0, 0, c}, {x1, y1, 0, 0, c}, {x0, y1, 0, 0, c}};
                item.indices = {0, 1, 2, 2, 3, 0};
                list.passes[0].items.push_back(std::move(item));
            }
        if (r) {
            r->Draw(list);
            r->SaveScreenshot(t.path);
        }
        return t;
    }();
    return atlas;
}

void AddQuad(engine::DrawItem& item, float cx, float cy, float size, double angle, int cell) {
    const float u0 = (cell % kCells + 0.1f) / kCells, u1 = (cell % kCells + 0.9f) / kCells;
    const float v0 = (cell / kCells + 0.1f) / kCells, v1 = (cell / kCells + 0.9f) / kCells;
    const float c = static_cast<float>(std::cos(angle)) * size / 2,
                s = static_cast<float>(std::sin(angle)) * size / 2;
    const engine::Color tint{1, 1, 1, 0.8f};
    const int base = static_cast<int>(item.vertices.size());
    item.vertices.push_back({cx - c + s, cy - s - c, u0, v1, tint});
    item.vertices.push_back({cx + c + s, cy + s - c, u1, v1, tint});
    item.vertices.push_back({cx + c - s, cy + s + c, u1, v0, tint});
    item.vertices.push_back({cx - c - s, cy - s + c, u0, v0, tint});
    for (int i : {0, 1, 2, 2, 3, 0})
        item.indices.push_back(base + i);
}

engine::DrawList BenchFrame(int meshes) {
    engine::DrawList list;
    list.width = kWidth;
    list.height = kHeight;
    list.passes.emplace_back();
    auto& items = list.passes[0].items;
    engine::DrawItem sky;
    const engine::Color top{0.2f, 0.4f, 0.9f, 1}, bottom{0.9f, 0.95f, 1, 1};
    sky.vertices = {{0, 0, 0, 0, top},
                    {kWidth, 0, 0, 0, top},
                    {kWidth, kHeight, 0, 0, bottom},
                    {0, kHeight, 0, 0, bottom}};
    sky.indices = {0, 1, 2, 2, 3, 0};
    items.push_back(std::move(sky));

    std::uint32_t seed = 12345;  // the same frame every run
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / float(1 << 24);
    };
    const std::size_t first = items.size();
    for (int i = 0; i < kQuads; ++i) {
        if (meshes == 0 || i < meshes) {
            items.emplace_back();
            items.back().texture = &Atlas();
        }
        engine::DrawItem& item = meshes == 0 ? items.back() : items[first + i % meshes];
        AddQuad(item, next() * kWidth, next() * kHeight, 24 + next() * 16, next() * 0.6 - 0.3,
                i % (kCells * kCells));
    }
    return list;
}

void Report(benchmark::State& state, const engine::DrawList& list) {
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
    state.counters["items"] = static_cast<double>(list.passes[0].items.size());
}

void BM_OpenGlFrame(benchmark::State& state) {
    std::string error;
    auto window = bench::OpenHiddenWindow(error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto list = BenchFrame(static_cast<int>(state.range(0)));
    auto& r = window->renderer();
    r.Draw(list);  // load the atlas before timing
    r.Finish();
    for (auto _ : state) {
        r.Draw(list);
        r.Present();
        r.Finish();  // wait for the GPU, so the time is the frame's and not just the queueing
    }
    Report(state, list);
}
BENCHMARK(BM_OpenGlFrame)->ArgName("meshes")->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_SoftwareFrame(benchmark::State& state) {
    std::string error;
    auto r = engine::headless::OffscreenRenderer::Create(kWidth, kHeight, error);
    if (!r) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto list = BenchFrame(static_cast<int>(state.range(0)));
    r->Draw(list);
    for (auto _ : state) {
        r->Draw(list);
        benchmark::DoNotOptimize(r.get());
    }
    Report(state, list);
}
BENCHMARK(BM_SoftwareFrame)->ArgName("meshes")->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);

constexpr double kLapEnd = 1650;

// The game in play on the busy level `columns` wide, or on the committed level 1-3 for 0.
std::unique_ptr<app::Game> PlayScene(const bench::TempDir& dir, int columns) {
    return columns > 0 ? bench::StartPlay(dir, bench::BusyLevel(columns)) : bench::StartPlay(dir, "", 1, 3);
}

void ReportDrawList(benchmark::State& state, const engine::DrawList& list, long allocations) {
    std::size_t items = 0;
    for (const auto& pass : list.passes)
        items += pass.items.size();
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
    state.counters["items"] = static_cast<double>(items);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// The draw list of one play frame (1280 x 720) with the rider a little way into the level.
void BM_PlayDrawList(benchmark::State& state) {
    bench::TempDir dir;
    auto game = PlayScene(dir, static_cast<int>(state.range(0)));
    bench::PlayLoop loop(*game, kLapEnd);
    for (int i = 0; i < 300 && loop.Frame(); ++i) {
    }
    engine::DrawList list;
    long allocations = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        engine::BuildDrawList(*game->scene(), kWidth, kHeight, list);
        allocations += bench::AllocationCount() - before;
        benchmark::DoNotOptimize(list);
    }
    ReportDrawList(state, list, allocations);
}
BENCHMARK(BM_PlayDrawList)->ArgName("columns")->Arg(0)->Arg(180)->Arg(2880)->Unit(benchmark::kMicrosecond);

// Whole drawn play frames in a hidden window: update, draw list, drawing, presenting, and waiting
// for the GPU. CPU time is the game's share; real time includes the GPU's.
void BM_DrawnPlayFrame(benchmark::State& state) {
    std::string error;
    auto window = bench::OpenHiddenWindow(error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    bench::TempDir dir;
    auto game = PlayScene(dir, static_cast<int>(state.range(0)));
    bench::PlayLoop loop(*game, kLapEnd);
    auto& r = window->renderer();
    engine::DrawList list;
    long allocations = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        const bool playing = loop.Frame();
        engine::BuildDrawList(*game->scene(), kWidth, kHeight, list);
        r.DrawKeeping(list);
        r.Present();
        allocations += bench::AllocationCount() - before;
        r.Finish();
        if (!playing) {
            state.PauseTiming();
            loop.Recover();
            state.ResumeTiming();
        }
    }
    ReportDrawList(state, list, allocations);
}
BENCHMARK(BM_DrawnPlayFrame)->ArgName("columns")->Arg(0)->Arg(2880)->Unit(benchmark::kMillisecond);

// The atlas file is made once per run; remove it when the program ends.
const struct AtlasCleanup {
    ~AtlasCleanup() {
        std::error_code ec;
        std::filesystem::remove(
            std::filesystem::temp_directory_path() / ("rl_bench_atlas_" + std::to_string(getpid()) + ".png"),
            ec);
    }
} kAtlasCleanup;

}  // namespace
