// The generated sounds: every clip the game's sound table names is there, in the format the game
// plays, at its planned level; loops join without a seam; the music is long enough; a busy moment
// of play does not clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "game/play/SoundClips.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<SoundClipEntry> AllEntries() {
    std::vector<SoundClipEntry> all(kSoundClips.begin(), kSoundClips.end());
    all.insert(all.end(), kRideSoundClips.begin(), kRideSoundClips.end());
    all.insert(all.end(), kMenuSoundClips.begin(), kMenuSoundClips.end());
    all.push_back({"", kCityRollingClip, 1.0f, true});
    return all;
}

bool IsMusic(std::string_view clip) {
    return clip.starts_with("menu_music");
}

const engine::WavData& Load(std::string_view clip) {
    static std::map<std::string, engine::WavData, std::less<>> cache;
    if (auto it = cache.find(clip); it != cache.end()) return it->second;
    std::string why;
    const auto path = std::string(RIDGELINE_GENERATED_ASSETS) + "/Sounds/" + std::string(clip) + ".wav";
    auto wav = engine::ReadWav(path, why);
    EXPECT_TRUE(wav) << path << ": " << why;
    return cache.emplace(std::string(clip), wav ? *wav : engine::WavData{}).first->second;
}

// One channel as floats (full scale = 1).
std::vector<double> Channel(const engine::WavData& wav, int channel) {
    std::vector<double> x(wav.frames());
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = wav.samples[i * wav.channels + channel] / 32768.0;
    return x;
}

double PeakDb(const engine::WavData& wav) {
    int peak = 0;
    for (std::int16_t s : wav.samples)
        peak = std::max(peak, std::abs(int(s)));
    return 20 * std::log10(std::max(peak, 1) / 32768.0);
}

double RmsDb(const std::vector<double>& x, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += x[i] * x[i];
    return 10 * std::log10(std::max(sum / double(to - from), 1e-12));
}

// How a loop's join compares with the rest of it: the step from the last sample to the first, and
// the change of slope there, each as a multiple of the 99.9th percentile of the same measure
// inside the loop. A seamless join scores about 1 or less (a note that starts right on the loop's
// first sample moves as sharply as the loop's other note starts); a cut that lands mid-wave scores
// far higher.
struct Join {
    double step, bend;
};

double Percentile(std::vector<double> v, double p) {
    const auto at =
        v.begin() + static_cast<std::ptrdiff_t>(std::min(v.size() - 1, std::size_t(p * double(v.size()))));
    std::nth_element(v.begin(), at, v.end());
    return *at;
}

Join MeasureJoin(const std::vector<double>& x) {
    const std::size_t n = x.size();
    std::vector<double> steps, bends;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        steps.push_back(std::fabs(x[i + 1] - x[i]));
        bends.push_back(std::fabs(x[i + 1] - 2 * x[i] + x[i - 1]));
    }
    const double step = std::fabs(x[0] - x[n - 1]);
    const double bend =
        std::max(std::fabs(x[0] - 2 * x[n - 1] + x[n - 2]), std::fabs(x[1] - 2 * x[0] + x[n - 1]));
    return {step / std::max(Percentile(steps, 0.999), 1e-9), bend / std::max(Percentile(bends, 0.999), 1e-9)};
}

TEST(LoopJoin, TheMeasureTellsASeamlessLoopFromACutOne) {
    // 441 Hz over 0.5 s: whole cycles join; 441.5 cycles leave the wave cut mid-swing.
    auto tone = [](double cycles) {
        std::vector<double> x(22050);
        for (std::size_t i = 0; i < x.size(); ++i)
            x[i] = 0.3 * std::sin(2 * kPi * cycles * double(i) / double(x.size()));
        return x;
    };
    const Join whole = MeasureJoin(tone(220)), cut = MeasureJoin(tone(220.25));
    EXPECT_LE(whole.step, 1.01);
    EXPECT_LE(whole.bend, 1.01);
    EXPECT_GT(cut.step, 5);
}

TEST(GeneratedSounds, EveryClipTheGamePlaysIsThereInItsFormat) {
    for (const SoundClipEntry& e : AllEntries()) {
        const engine::WavData& wav = Load(e.clip);
        EXPECT_EQ(wav.rate, 44100) << e.clip;
        EXPECT_EQ(wav.channels, IsMusic(e.clip) ? 2 : 1) << e.clip;
        EXPECT_GT(wav.frames(), 2000u) << e.clip;
    }
    // Every ride and location finds its take-off, landing and rolling clips in the table.
    for (int ride = 0; ride <= 5; ++ride)
        for (int location = 1; location <= 4; ++location) {
            const RideSoundClips c = RideSoundClipsFor(static_cast<VehicleType>(ride), location);
            for (std::string_view clip : {c.ollie, c.land, c.rolling})
                EXPECT_GT(Load(clip).frames(), 0u)
                    << clip << " for ride " << ride << " in location " << location;
        }
    EXPECT_EQ(RideSoundClipsFor(VehicleType::BMX, 1).rolling, "rolling_gravel");
    EXPECT_EQ(RideSoundClipsFor(VehicleType::SKI, 4).rolling, "rolling_tarmac");
    EXPECT_EQ(RideSoundClipsFor(VehicleType::DAZEZEDI, 2).ollie, "ollie_snow");
}

TEST(GeneratedSounds, LevelsStayUnderTheirPlannedPeaks) {
    // Loops play for long stretches under everything else: well below full scale. One-shots at most
    // -6 dBFS, the music too. Nothing is near silent.
    std::printf("%-18s %8s %9s %8s\n", "clip", "seconds", "peak dB", "rms dB");
    for (const SoundClipEntry& e : AllEntries()) {
        const engine::WavData& wav = Load(e.clip);
        if (wav.frames() == 0) continue;
        const double ceiling = IsMusic(e.clip) ? -6 : e.loop ? -12 : -6;
        const double peak = PeakDb(wav);
        const double rms = RmsDb(Channel(wav, 0), 0, wav.frames());
        std::printf("%-18s %8.3f %9.1f %8.1f\n", std::string(e.clip).c_str(), double(wav.frames()) / wav.rate,
                    peak, rms);
        EXPECT_LE(peak, ceiling + 0.05) << e.clip;
        EXPECT_GT(rms, -40) << e.clip;
    }
}

TEST(GeneratedSounds, LoopsJoinWithoutASeam) {
    for (const SoundClipEntry& e : AllEntries()) {
        if (!e.loop) continue;
        const engine::WavData& wav = Load(e.clip);
        if (wav.frames() == 0) continue;
        for (int ch = 0; ch < wav.channels; ++ch) {
            const std::vector<double> x = Channel(wav, ch);
            const Join j = MeasureJoin(x);
            std::printf("%-14s channel %d  join step %.2f  bend %.2f\n", std::string(e.clip).c_str(), ch,
                        j.step, j.bend);
            EXPECT_LE(j.step, 1.5) << e.clip;
            EXPECT_LE(j.bend, 1.5) << e.clip;
        }
    }
}

TEST(GeneratedSounds, TheMenuTracksRunAMinuteOrMore) {
    for (std::string_view clip : {"menu_music", "menu_music_b"}) {
        const engine::WavData& wav = Load(clip);
        EXPECT_GE(double(wav.frames()) / wav.rate, 60.0) << clip;
    }
}

TEST(GeneratedSounds, ABusyMomentOfPlayDoesNotClip) {
    // Rolling past every kind of hazard at full volume, the rider lands on a token and a star at a
    // checkpoint and earns a life: all of it starting at the same instant.
    const char* clips[] = {"rolling_snow", "engine_loop", "boulder_roll", "saw_whine",  "whale_spout",
                           "land_snow",    "token_chime", "star_chime",   "checkpoint", "extra_life"};
    std::vector<double> mix(44100 * 3, 0.0);
    for (const char* clip : clips) {
        const std::vector<double> x = Channel(Load(clip), 0);
        if (x.empty()) continue;
        const auto entries = AllEntries();
        const bool loop = std::any_of(entries.begin(), entries.end(),
                                      [&](const SoundClipEntry& e) { return e.clip == clip && e.loop; });
        for (std::size_t i = 0; i < mix.size() && (loop || i < x.size()); ++i)
            mix[i] += x[i % x.size()];
    }
    double peak = 0;
    for (double v : mix)
        peak = std::max(peak, std::fabs(v));
    std::printf("busy moment: peak %.1f dBFS\n", 20 * std::log10(peak));
    EXPECT_LT(peak, 1.0);
}

}  // namespace
