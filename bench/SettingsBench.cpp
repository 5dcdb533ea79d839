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
        // Short lines, so that even 110 000 keys stay under the 1 MiB a settings file may have: every
        // key different, and every tenth one given again.
        auto name = [](int i) {
            std::string text = "k";
            for (; i > 0; i /= 36)
                text += "0123456789abcdefghijklmnopqrstuvwxyz"[i % 36];
            return text;
        };
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < keys; ++i) {
            out << name(i) << "=1\n";
            if (i % 10 == 0) out << name(i / 2) << "=2\n";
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
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(110000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
