// The recorded mix of a headless run: OpenAL Soft's loopback device rendered in step with the frame
// step, at the levels the game set.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/OpenAlBackend.h"
#include "engine/audio/WavFile.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A sine clip with the given amplitude (a fraction of full scale) on each of its channels.
std::filesystem::path WriteTone(const TempDir& dir, const std::string& name, std::vector<double> amplitudes,
                                double hz, double seconds) {
    engine::WavData wav;
    wav.channels = static_cast<int>(amplitudes.size());
    wav.rate = 44100;
    const auto frames = static_cast<std::size_t>(seconds * wav.rate);
    for (std::size_t i = 0; i < frames; ++i)
        for (double amplitude : amplitudes)
            wav.samples.push_back(static_cast<std::int16_t>(
                std::lround(amplitude * 32767 * std::sin(2 * kPi * hz * double(i) / wav.rate))));
    const auto file = dir.path() / (name + ".wav");
    EXPECT_TRUE(engine::WriteWav(file, wav));
    return file;
}

// The RMS level of one channel of interleaved stereo over [from, to) frames, as a fraction of full
// scale.
double Rms(const std::vector<std::int16_t>& stereo, int channel, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) {
        const double v = stereo[2 * i + channel] / 32768.0;
        sum += v * v;
    }
    return std::sqrt(sum / double(to - from));
}

TEST(AudioFrames, EachFrameRendersItsShareWithTheFractionsCarried) {
    struct Case {
        long frames;
        double dt;
        std::size_t total;
    };
    const Case cases[] = {
        {0, 1.0 / 60, 0},          {1, 1.0 / 60, 735},
        {60, 1.0 / 60, 44100},      // one second, to the frame, after sixty steps of a sixtieth
        {3600, 1.0 / 60, 2646000},  // and after a minute
        {1, 0.013, 573},            // 573.3: the 0.3 waits for later frames
        {10, 0.013, 5733},         {3, 1.0 / 30, 4410},
        {7, 0.1, 30870},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::AudioFramesThrough(c.frames, c.dt), c.total) << c.frames << " frames of " << c.dt;

    // Frame by frame, a 0.013 s step renders 573 or 574 frames, never losing the remainder.
    std::size_t sum = 0;
    for (long n = 1; n <= 1000; ++n) {
        const std::size_t share =
            engine::AudioFramesThrough(n, 0.013) - engine::AudioFramesThrough(n - 1, 0.013);
        EXPECT_TRUE(share == 573 || share == 574) << "frame " << n << ": " << share;
        sum += share;
    }
    EXPECT_EQ(sum, 573300u);
}

class Loopback : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        audio = engine::OpenLoopbackAudio(why);
        ASSERT_TRUE(audio) << why;
    }
    engine::AudioClipPtr Clip(const std::string& name, std::vector<double> amplitudes, double hz,
                              double seconds) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = name;
        clip->path = WriteTone(dir, name, std::move(amplitudes), hz, seconds).string();
        EXPECT_TRUE(audio->LoadClip(*clip));
        return clip;
    }
    std::vector<std::int16_t> Render(std::size_t frames) {
        std::vector<std::int16_t> out(frames * 2);
        audio->Render(out.data(), frames);
        return out;
    }
    TempDir dir;
    std::unique_ptr<engine::LoopbackAudio> audio;
};

// OpenAL Soft's stereo mix of a mono source in front of the listener: each side gets 0.596 of it
// (about -4.5 dB).
constexpr double kCentre = 0.596;

TEST_F(Loopback, AClipPlaysAtTheLevelTheGameSet) {
    // A sine of amplitude A has an RMS of A / sqrt(2); at source gain g and listener gain l a stereo
    // clip comes out side for side at A x g x l, a mono clip on both sides at A x g x l x kCentre.
    const auto mono = Clip("mono", {0.5}, 1000, 1.0);
    const auto stereo = Clip("stereo", {0.5, 0.2}, 1000, 1.0);
    struct Case {
        const engine::AudioClipPtr& clip;
        float gain, listener;
        double left, right;  // the expected amplitudes
    };
    const Case cases[] = {
        {mono, 1, 1, 0.5 * kCentre, 0.5 * kCentre},
        {mono, 0.5f, 1, 0.25 * kCentre, 0.25 * kCentre},
        {mono, 0.25f, 1, 0.125 * kCentre, 0.125 * kCentre},
        {mono, 1, 0.5f, 0.25 * kCentre, 0.25 * kCentre},
        {stereo, 1, 1, 0.5, 0.2},
        {stereo, 0.5f, 1, 0.25, 0.1},
        {stereo, 0.5f, 0.5f, 0.125, 0.05},
    };
    for (const Case& c : cases) {
        engine::SoundSource source(*audio);
        source.clip = c.clip;
        source.SetVolume(c.gain);
        audio->SetListenerVolume(c.listener);
        source.Play();
        const auto mix = Render(22050);
        source.Stop();
        Render(2048);  // let the stop land before the next case
        const double expected[2] = {c.left / std::sqrt(2.0), c.right / std::sqrt(2.0)};
        for (int side = 0; side < 2; ++side)
            EXPECT_NEAR(Rms(mix, side, 4410, 22050), expected[side], expected[side] * 0.02)
                << c.clip->name << " at gain " << c.gain << ", listener " << c.listener << ", side " << side;
    }
}

TEST_F(Loopback, TimePassesOnlyAsFramesAreRendered) {
    // A 0.25 s clip plays until exactly that much sound has been rendered, however long that takes.
    const auto clip = Clip("short", {0.5}, 500, 0.25);
    engine::SoundSource source(*audio);
    source.clip = clip;
    source.Play();
    Render(8000);
    EXPECT_TRUE(source.isPlaying());
    const auto rest = Render(8000);  // 16000 frames in all: past the clip's 11025
    EXPECT_FALSE(source.isPlaying());
    EXPECT_GT(Rms(rest, 0, 0, 3000), 0.1);  // the clip was still sounding at the start of the block
    EXPECT_LT(Rms(rest, 0, 4000, 8000), 0.001);

    // A looping clip runs on across its end without a gap.
    engine::SoundSource loop(*audio);
    loop.clip = clip;
    loop.loop = true;
    loop.Play();
    const auto looped = Render(44100);
    EXPECT_TRUE(loop.isPlaying());
    for (std::size_t from = 1000; from + 2205 <= 44100; from += 2205)
        EXPECT_NEAR(Rms(looped, 0, from, from + 2205), 0.5 * kCentre / std::sqrt(2.0), 0.005)
            << "at frame " << from;
}

TEST(AudioOut, ARunRecordsExactlyItsFramesWorthOfSound) {
    TempDir dir;
    struct Case {
        long frames;
        const char* dt;
        std::size_t soundFrames;
    };
    for (Case c : {Case{60, "0.016666666666666666", 44100}, Case{10, "0.013", 5733}, Case{7, "0.1", 30870}}) {
        const auto file = dir.path() / "run.wav";
        const ProgramRun run =
            RunGame("--headless --level 1-1 --frames " + std::to_string(c.frames) + " --dt " + c.dt +
                        " --audio-out " + file.string() + " --data-dir " + (dir.path() / "data").string(),
                    /*withLog=*/true);
        ASSERT_EQ(run.status, 0) << run.out;
        std::string why;
        const auto wav = engine::ReadWav(file, why);
        ASSERT_TRUE(wav) << why;
        EXPECT_EQ(wav->channels, 2);
        EXPECT_EQ(wav->rate, 44100);
        EXPECT_EQ(wav->frames(), c.soundFrames) << c.frames << " frames of " << c.dt << " s";
    }
}

TEST(AudioOut, TheMenuMusicIsRecordedTheSameEveryRun) {
    // From the splash screen into the main menu, whose music starts when the menu does.
    TempDir dir;
    std::vector<std::int16_t> first;
    for (int run = 0; run < 2; ++run) {
        const auto file = dir.path() / ("menu" + std::to_string(run) + ".wav");
        const ProgramRun r =
            RunGame("--headless --frames 400 --trace --audio-out " + file.string() + " --data-dir " +
                        (dir.path() / ("data" + std::to_string(run))).string(),
                    /*withLog=*/true);
        ASSERT_EQ(r.status, 0) << r.out;
        // The frame the menu's music shows up in the state lines (at its volume).
        const auto musicAt = r.out.find("\"sounds\":{\"soundMenuMusic\":[");
        ASSERT_NE(musicAt, std::string::npos) << "the menu music never played";
        const auto frameAt = r.out.rfind("{\"frame\":", musicAt);
        const long frame = std::stol(r.out.substr(frameAt + 9));
        std::string why;
        const auto wav = engine::ReadWav(file, why);
        ASSERT_TRUE(wav) << why;
        const std::size_t start = engine::AudioFramesThrough(frame - 1, 1.0 / 60);
        EXPECT_LT(Rms(wav->samples, 0, 0, start), 0.0001) << "sound before the menu";
        EXPECT_GT(Rms(wav->samples, 0, start, wav->frames()), 0.02) << "no music in the menu";
        if (run == 0)
            first = wav->samples;
        else
            EXPECT_TRUE(wav->samples == first) << "the two runs recorded different sound";
    }
}

TEST(AudioOut, AFileThatCannotBeWrittenIsRefused) {
    TempDir dir;
    const ProgramRun r =
        RunGame("--headless --frames 1 --audio-out " + (dir.path() / "no" / "such" / "x.wav").string() +
                    " --data-dir " + (dir.path() / "data").string(),
                /*withLog=*/true);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("cannot be written"), std::string::npos) << r.out;
    EXPECT_EQ(RunGame("--audio-out x.wav", /*withLog=*/true).status, 2);  // headless only
}

}  // namespace
