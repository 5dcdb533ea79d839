// Reading the desktop settings file: the time grows with the number of lines, not with its square
// (a file of 110 000 keys once took 30 s, each line searching the ones before it).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "game/persistence/DesktopSettings.h"

namespace {

namespace fs = std::filesystem;

void BM_LoadSettingsFile(benchmark::State& state) {
    const auto keys = static_cast<int>(state.range(0));
    const fs::path dir =
        fs::temp_directory_path() / ("ridgeline-bench-settings-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    const fs::path file = DesktopSettings::FileIn(dir);
    {
        // Every key different, plus every tenth one given twice.
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < keys; ++i) {
            out << "player.key" << i << " = " << i << "\n";
            if (i % 10 == 0) out << "player.key" << i / 2 << " = again\n";
        }
    }
    const engine::LogSink previous = engine::SetLogSink([](std::string_view) {});
    for (auto _ : state) {
        DesktopSettings settings(file);
        benchmark::DoNotOptimize(settings.Load());
    }
    engine::SetLogSink(previous);
    state.SetComplexityN(keys);
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_LoadSettingsFile)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 17)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
