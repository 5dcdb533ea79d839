// Replaying the committed proofs: how many seconds of play the headless game runs through per second
// of wall clock (sim_s_per_s) on one core, in the process (the frames alone, as the replay loop steps them)
// and as the proof-replay test runs it (the whole program, start-up included).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "Replay.h"
#include "Session.h"
#include "app/Game.h"
#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/headless/Timeline.h"

namespace {

namespace fs = std::filesystem;

struct Proof {
    fs::path file;
    int location = 0, level = 0;
    std::string ride;
    std::string text;
    long frames = 0;
};

struct FreshFolder {
    fs::path path;
    FreshFolder() {
        path =
            fs::temp_directory_path() / ("ridgeline-bench-replay-" + std::to_string(std::random_device{}()));
        fs::create_directories(path);
    }
    ~FreshFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

std::vector<std::string> PlayArgs(const Proof& p, const fs::path& data) {
    std::vector<std::string> args = autopilot::PlayArguments(p.location, p.level, p.ride);
    args.insert(args.begin(), "--headless");
    args.insert(args.end(), {"--data-dir", data.string()});
    return args;
}

// The frames of a replay, stepped as the headless run loop steps them: each frame takes the
// timeline's events up to its end, then runs.
void BM_ReplayFrames(benchmark::State& state, const Proof& proof) {
    engine::SetLogSink([](std::string_view) {});
    std::string error;
    const auto parsed = engine::headless::Timeline::Parse(proof.text, error);
    if (!parsed) {
        state.SkipWithError(error.c_str());
        return;
    }
    double dt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshFolder data;
        const app::ParseResult options = app::ParseCommandLine(PlayArgs(proof, data.path));
        dt = options.options.dt;
        auto game = std::make_unique<app::Game>(options.options);
        if (!game->Boot(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine::headless::Timeline timeline = *parsed;
        state.ResumeTiming();
        for (long i = 0; i < proof.frames; ++i) {
            timeline.Apply((game->frameNumber() + 1) * dt + 1e-9, game->context().input,
                           [&](bool paused) { game->ApplicationPause(paused); });
            game->Frame(dt, 0.0);
        }
        state.PauseTiming();
        if (autopilot::ParseStateLine(game->StateJson()).state != autopilot::kStateFinished) {
            state.SkipWithError("the proof did not finish");
            return;
        }
        game.reset();
        state.ResumeTiming();
    }
    state.counters["sim_s_per_s"] = benchmark::Counter(static_cast<double>(proof.frames) * dt,
                                                       benchmark::Counter::kIsIterationInvariantRate);
}

// The whole program, as the proof-replay test starts it (without the per-frame state lines).
void BM_ReplayProgram(benchmark::State& state, const Proof& proof) {
    for (auto _ : state) {
        FreshFolder data;
        std::string cmd = RIDGELINE_BINARY;
        for (const std::string& a : PlayArgs(proof, data.path))
            cmd += " '" + a + "'";
        cmd += " --input '" + proof.file.string() + "' --frames " + std::to_string(proof.frames) +
               " > /dev/null 2>&1";
        if (std::system(cmd.c_str()) != 0) {
            state.SkipWithError("the program failed");
            return;
        }
    }
    state.counters["sim_s_per_s"] = benchmark::Counter(static_cast<double>(proof.frames) / 60.0,
                                                       benchmark::Counter::kIsIterationInvariantRate);
}

// One pair of benchmarks for each committed snowboard proof.
const bool kRegistered = [] {
    std::vector<Proof> proofs;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(RIDGELINE_SOURCE_ASSETS) / "Proofs", ec)) {
        Proof p;
        p.file = e.path();
        if (!autopilot::ParseProofFileName(p.file.filename().string(), p.location, p.level, p.ride) ||
            p.ride != "snowboard")
            continue;
        std::ifstream in(p.file, std::ios::binary);
        p.text.assign(std::istreambuf_iterator<char>(in), {});
        p.frames = autopilot::ProofFrames(p.text, 0);
        if (p.frames > 0) proofs.push_back(std::move(p));
    }
    std::sort(proofs.begin(), proofs.end(), [](const Proof& a, const Proof& b) { return a.file < b.file; });
    for (const Proof& p : proofs) {
        const std::string name = p.file.stem().string();
        benchmark::RegisterBenchmark(("BM_ReplayFrames/" + name).c_str(), BM_ReplayFrames, p)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("BM_ReplayProgram/" + name).c_str(), BM_ReplayProgram, p)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(5);
    }
    return true;
}();

}  // namespace
