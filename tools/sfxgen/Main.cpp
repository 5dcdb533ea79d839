// Synthesises every sound the game plays into <out>/Sounds/<name>.wav (16-bit PCM, 44.1 kHz; mono
// effects, stereo music).
//
//   sfxgen --out DIR [--only NAME]
//
// --only writes just the clips whose name contains NAME (for working on one sound). Without it the
// generator also checks that it makes exactly the clips the game's sound table names.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "Clips.h"
#include "engine/audio/WavFile.h"
#include "game/play/SoundClips.h"

namespace {

namespace fs = std::filesystem;

std::int16_t ToPcm(float v) {
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

bool Write(const sfx::Clip& clip, const fs::path& file) {
    engine::WavData wav;
    wav.rate = sfx::kRate;
    wav.channels = clip.stereo ? 2 : 1;
    const sfx::Stereo& s = clip.samples;
    wav.samples.reserve(s.l.size() * wav.channels);
    for (std::size_t i = 0; i < s.l.size(); ++i) {
        wav.samples.push_back(ToPcm(s.l[i]));
        if (clip.stereo) wav.samples.push_back(ToPcm(s.r[i]));
    }
    return engine::WriteWav(file, wav);
}

// The clip names of the game's sound table.
std::set<std::string> TableClips() {
    std::set<std::string> names{std::string(kCityRollingClip)};
    for (const SoundClipEntry& e : kSoundClips)
        names.emplace(e.clip);
    for (const SoundClipEntry& e : kRideSoundClips)
        names.emplace(e.clip);
    for (const SoundClipEntry& e : kMenuSoundClips)
        names.emplace(e.clip);
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    const char* out = nullptr;
    const char* only = nullptr;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
            out = argv[++i];
        } else if (std::strcmp(argv[i], "--only") == 0 && hasValue) {
            only = argv[++i];
        } else {
            std::fprintf(stderr, "sfxgen: unknown or incomplete argument '%s'\n", argv[i]);
            return 2;
        }
    }
    if (!out) {
        std::fprintf(stderr, "usage: sfxgen --out DIR [--only NAME]\n");
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    std::vector<sfx::ClipJob> jobs = sfx::EffectJobs();
    for (auto& job : sfx::MusicJobs())
        jobs.push_back(std::move(job));

    if (!only) {
        std::set<std::string> made;
        for (const auto& job : jobs)
            made.insert(job.name);
        const std::set<std::string> wanted = TableClips();
        bool match = true;
        for (const auto& name : wanted)
            if (!made.count(name)) {
                std::fprintf(stderr, "sfxgen: the game plays '%s' but nothing makes it\n", name.c_str());
                match = false;
            }
        for (const auto& name : made)
            if (!wanted.count(name)) {
                std::fprintf(stderr, "sfxgen: '%s' is made but the game's sound table does not name it\n",
                             name.c_str());
                match = false;
            }
        if (!match) return 1;
    } else {
        std::erase_if(jobs, [&](const sfx::ClipJob& j) { return j.name.find(only) == std::string::npos; });
    }

    const fs::path folder = fs::path(out) / "Sounds";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "sfxgen: cannot create %s: %s\n", folder.string().c_str(), ec.message().c_str());
        return 1;
    }
    // Each clip is a pure function of its code, so the clips are made on a few threads in any order.
    // The longest (the music) go first.
    std::stable_partition(jobs.begin(), jobs.end(),
                          [](const sfx::ClipJob& j) { return j.name.find("music") != std::string::npos; });
    std::atomic<std::size_t> next{0};
    std::atomic<bool> ok{true};
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const sfx::Clip clip = jobs[i].render();
            if (!Write(clip, folder / (jobs[i].name + ".wav"))) {
                std::fprintf(stderr, "sfxgen: cannot write %s\n", jobs[i].name.c_str());
                ok = false;
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    for (auto& t : pool)
        t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("sfxgen: %zu sounds in %.2f s\n", jobs.size(), seconds);
    return ok ? 0 : 1;
}
