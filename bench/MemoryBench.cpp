// Resident memory of the game, in a window and headless, and the window's frame rate (how it paces
// itself). Each runs the game program itself on level 1-3.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "BenchSupport.h"

namespace {

using Clock = std::chrono::steady_clock;

// A hidden (offscreen) window for six seconds: resident memory at the end, how fast it grew over
// the last four seconds, and frames per second.
void BM_WindowResidentMemory(benchmark::State& state) {
    bench::UseOffscreenDisplay();
    double endMb = 0, growthMbPerMinute = 0, fps = 0, peakMb = 0;
    for (auto _ : state) {
        bench::TempDir dir;
        bench::Child child = bench::Spawn({"--level", "1-3", "--window", "1280x720", "--trace", "--data-dir",
                                           (dir.path / "data").string()});
        const auto start = Clock::now();
        long frames = 0, rssAt2 = 0, rssEnd = 0;
        double at2 = 0, elapsed = 0;
        while (elapsed < 6 && bench::ReadLines(child, 1)) {
            ++frames;
            elapsed = std::chrono::duration<double>(Clock::now() - start).count();
            if (rssAt2 == 0 && elapsed >= 2) {
                rssAt2 = bench::ResidentKb(child.pid);
                at2 = elapsed;
            }
        }
        rssEnd = bench::ResidentKb(child.pid);
        const long peak = bench::StopAndReap(child);
        state.SetIterationTime(elapsed);
        endMb = rssEnd / 1024.0;
        peakMb = peak / 1024.0;
        growthMbPerMinute = elapsed > at2 ? (rssEnd - rssAt2) / 1024.0 / (elapsed - at2) * 60 : 0;
        fps = frames / elapsed;
    }
    state.counters["rss_MB"] = endMb;
    state.counters["peak_MB"] = peakMb;
    state.counters["growth_MB_per_min"] = growthMbPerMinute;
    state.counters["fps"] = fps;
}
BENCHMARK(BM_WindowResidentMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// Headless: a minute of play (3600 frames), and the same with a screenshot at the end.
void BM_HeadlessResidentMemory(benchmark::State& state) {
    const bool screenshot = state.range(0) != 0;
    double peakMb = 0;
    for (auto _ : state) {
        bench::TempDir dir;
        std::vector<std::string> args{
            "--headless", "--level", "1-3", "--frames", "3600", "--data-dir", (dir.path / "data").string()};
        if (screenshot) {
            args.push_back("--screenshot");
            args.push_back((dir.path / "last.png").string());
        }
        const auto start = Clock::now();
        bench::Child child = bench::Spawn(args);
        peakMb = bench::Reap(child) / 1024.0;
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["peak_MB"] = peakMb;
}
BENCHMARK(BM_HeadlessResidentMemory)
    ->ArgName("screenshot")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
