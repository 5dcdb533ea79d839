// The OpenAL backend on OpenAL Soft's null device (ALSOFT_DRIVERS=null): sources really play, in
// real time, so these tests wait on the clock with generous margins.
#include "engine/audio/OpenAlBackend.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/PlatformSupport.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace platformtest;

// The low byte goes out first, so the file is little-endian, as WAV needs, on whatever machine
// runs the test: 22050 is 0x5622 and is written as 22 then 56.
void Put16(std::ofstream& out, unsigned v) {
    out.put(char(v & 0xff)).put(char((v >> 8) & 0xff));
}
void Put32(std::ofstream& out, unsigned v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

// A sine tone as a PCM WAV file.
void WriteWav(const std::filesystem::path& file, double seconds, int channels, int bits, int rate = 22050) {
    // The cast drops a part frame: 0.15 s gives 3307 frames, not 3307.5. Half a second gives
    // exactly 11025, which in 16-bit stereo is 11025 * 2 * 2 = 44100 bytes.
    const unsigned frames = static_cast<unsigned>(seconds * rate);
    const unsigned bytes = frames * channels * (bits / 8);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // This size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
    // data chunk's head make 36, then the samples.
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * (bits / 8));
    Put16(out, channels * (bits / 8));
    Put16(out, bits);
    out.write("data", 4);
    Put32(out, bytes);
    for (unsigned i = 0; i < frames; ++i) {
        const double s = 0.5 * std::sin(i * 440.0 * 2 * 3.14159265 / rate);
        for (int c = 0; c < channels; ++c) {
            // WAV keeps 8-bit samples unsigned around 128 and 16-bit ones signed around 0. At half
            // volume the 8-bit tone swings from about 64 to 191.
            if (bits == 8)
                out.put(char(static_cast<std::uint8_t>(128 + s * 127)));
            else
                Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 32767)));
        }
    }
}

// Seconds until the voice stops playing (gives up after `limit`).
double SecondsUntilSilent(const engine::AudioVoice& voice, double limit = 5.0) {
    const auto start = Clock::now();
    while (voice.IsPlaying()) {
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        // Giving up returns a time above the limit, so a voice that never stops fails the caller's
        // upper bound instead of hanging the run.
        if (elapsed > limit) return elapsed;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class OpenAlTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend = engine::OpenAudioBackend();
        // A fatal failure in SetUp keeps the test body from running, so no timing is measured on
        // some other backend.
        ASSERT_STREQ(backend->name(), "openal") << "OpenAL Soft's null device did not open";
        dir = TestFolder();
    }
    engine::AudioClip Clip(const char* name, double seconds, int channels = 1, int bits = 16) {
        engine::AudioClip clip;
        clip.name = name;
        clip.path = (dir / (std::string(name) + ".wav")).string();
        // The file has to be complete before LoadClip reads it. A name used twice in one test
        // overwrites the earlier file.
        WriteWav(clip.path, seconds, channels, bits);
        EXPECT_TRUE(backend->LoadClip(clip)) << name;
        return clip;
    }
    // Voices made in a test body are locals, so they are destroyed before this member unless the
    // test resets it itself.
    std::unique_ptr<engine::AudioBackend> backend;
    std::filesystem::path dir;
};

TEST_F(OpenAlTest, LoadsEightAndSixteenBitMonoAndStereoWithTheirLengths) {
    struct Case {
        int channels, bits;
    };
    for (Case c : {Case{1, 8}, Case{2, 8}, Case{1, 16}, Case{2, 16}}) {
        const auto clip = Clip("tone", 0.5, c.channels, c.bits);
        // The tolerance is about two frames at 22050 Hz, so a length worked out with the wrong
        // sample size or channel count fails.
        EXPECT_NEAR(clip.length, 0.5, 1e-4) << c.channels << " channels, " << c.bits << " bits";
        EXPECT_TRUE(clip.data);
    }
}

TEST_F(OpenAlTest, FilesThatAreNotSoundsFailWithALogLine) {
    LogCapture log;
    engine::AudioClip missing{"missing", (dir / "none.wav").string()};
    EXPECT_FALSE(backend->LoadClip(missing));
    engine::AudioClip garbage{"garbage", (dir / "garbage.wav").string()};
    // The temporary stream closes at the end of the statement, which puts the text on disk before
    // LoadClip opens the file.
    std::ofstream(garbage.path) << "this is not a wave file";
    EXPECT_FALSE(backend->LoadClip(garbage));
    EXPECT_EQ(garbage.length, 0);
    EXPECT_FALSE(garbage.data);
    EXPECT_TRUE(log.Contains("missing"));
    EXPECT_TRUE(log.Contains("garbage"));
}

TEST_F(OpenAlTest, ClipPlaysForItsLengthAndStops) {
    const auto clip = Clip("short", 0.4);
    auto voice = backend->CreateVoice();
    voice->Play(clip, false, 1.0f, 1.0f);
    EXPECT_TRUE(voice->IsPlaying());
    const double played = SecondsUntilSilent(*voice);
    EXPECT_GT(played, 0.3);
    EXPECT_LT(played, 1.5);
    EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(OpenAlTest, StopSilencesAtOnceAndALoopKeepsPlaying) {
    const auto clip = Clip("loop", 0.15);
    auto voice = backend->CreateVoice();
    voice->Play(clip, true, 0.5f, 1.0f);
    // 400 ms is more than two passes of the 0.15 s clip, so a voice still playing here must have
    // looped.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_TRUE(voice->IsPlaying());
    voice->Stop();
    EXPECT_FALSE(voice->IsPlaying());
    // Turning looping off lets the current pass finish.
    voice->Play(clip, true, 0.5f, 1.0f);
    // At most one pass of 0.15 s is left, and a voice that went on looping would reach the 5 s
    // limit.
    voice->SetLoop(false);
    EXPECT_LT(SecondsUntilSilent(*voice), 1.0);
}

TEST_F(OpenAlTest, HigherPitchPlaysTheClipFaster) {
    const auto clip = Clip("pitched", 0.8);
    auto voice = backend->CreateVoice();
    voice->Play(clip, false, 1.0f, 4.0f);
    EXPECT_LT(SecondsUntilSilent(*voice), 0.6);  // a quarter of 0.8 s, with room for a busy machine
    // A pitch OpenAL would refuse still changes the sound (as slow as it goes), it is not ignored.
    voice->Play(clip, false, 1.0f, 1.0f);
    voice->SetPitch(-1.0f);
    // At normal pitch the 0.8 s clip would have ended by 900 ms, so still playing shows that the
    // pitch did drop.
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    EXPECT_TRUE(voice->IsPlaying());
    voice->Stop();
}

TEST_F(OpenAlTest, ClipNotDecodedHereDoesNotPlay) {
    // This clip never went through LoadClip and its file does not exist, so Play has no sound to
    // start.
    engine::AudioClip never{"never", (dir / "never.wav").string()};
    auto voice = backend->CreateVoice();
    voice->Play(never, false, 1.0f, 1.0f);
    EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(OpenAlTest, SoundSourcesAndClipsMayOutliveTheBackend) {
    auto clip = std::make_shared<engine::AudioClip>(Clip("outlive", 0.2));
    auto source = std::make_unique<engine::SoundSource>(*backend);
    // The source and the test share the clip. After the backend goes, the source lets go first and
    // clip.reset() drops the last reference the test holds, so both releases run with no backend
    // left.
    source->clip = clip;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    backend->SetListenerVolume(0.25f);
    EXPECT_FLOAT_EQ(backend->listenerVolume(), 0.25f);
    backend.reset();  // the game's resources release their clips after the audio goes
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    source.reset();
    clip.reset();
}

}  // namespace
