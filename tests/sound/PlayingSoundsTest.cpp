// Which sources are playing, by name, with their gain and pitch: what the state lines' "sounds"
// key reports.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Game.h"
#include "engine/audio/Audio.h"
#include "support/TempDir.h"

namespace {

engine::AudioClipPtr ClipOf(const std::string& name, double seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->length = seconds;  // the silent backend needs only the length
    return clip;
}

std::string Describe(const std::vector<engine::PlayingSound>& sounds) {
    std::string out;
    for (const auto& s : sounds)
        out += s.name + "(" + std::to_string(s.gain) + "," + std::to_string(s.pitch) + ") ";
    return out;
}

TEST(PlayingSounds, OnlySourcesThatPlayAreListedInTheOrderTheyWereMade) {
    auto backend = engine::MakeSilentAudioBackend();
    const auto longClip = ClipOf("rolling_snow", 10), shortClip = ClipOf("token_chime", 0.5);

    engine::SoundSource rolling(*backend), token(*backend), idle(*backend);
    rolling.name = "soundRolling";
    rolling.clip = longClip;
    rolling.loop = true;
    token.name = "soundToken";
    token.clip = shortClip;
    idle.name = "soundSlam";
    idle.clip = shortClip;
    EXPECT_TRUE(backend->PlayingSounds().empty());

    token.Play();
    rolling.SetVolume(0.5f);
    rolling.SetPitch(1.4f);
    rolling.Play();
    auto playing = backend->PlayingSounds();
    ASSERT_EQ(playing.size(), 2u) << Describe(playing);
    EXPECT_EQ(playing[0].name, "soundRolling");
    EXPECT_FLOAT_EQ(playing[0].gain, 0.5f);
    EXPECT_FLOAT_EQ(playing[0].pitch, 1.4f);
    EXPECT_EQ(playing[1].name, "soundToken");

    // The chime runs out; the loop goes on until it is stopped.
    backend->Tick(0.6);
    playing = backend->PlayingSounds();
    ASSERT_EQ(playing.size(), 1u) << Describe(playing);
    EXPECT_EQ(playing[0].name, "soundRolling");
    rolling.Stop();
    EXPECT_TRUE(backend->PlayingSounds().empty());

    // A source the game gave no name goes by its clip's; a source that is gone is not listed.
    {
        engine::SoundSource music(*backend);
        music.clip = longClip;
        music.Play();
        playing = backend->PlayingSounds();
        ASSERT_EQ(playing.size(), 1u);
        EXPECT_EQ(playing[0].name, "rolling_snow");
    }
    EXPECT_TRUE(backend->PlayingSounds().empty());

    // Sources may outlive their backend.
    auto late = std::make_unique<engine::SoundSource>(*backend);
    backend.reset();
    late.reset();
}

TEST(PlayingSounds, TheStateLineNamesEachPlayingSourceWithItsGainAndPitch) {
    TempDir dir;
    app::Options options;
    options.headless = true;
    options.startAtSplash = true;
    options.dataDir = (dir.path() / "data").string();
    app::Game game(options);
    game.UseAudio(engine::MakeSilentAudioBackend());
    std::string error;
    ASSERT_TRUE(game.Boot(error)) << error;
    game.Frame(1.0 / 60, 0);
    EXPECT_NE(game.StateJson().find(",\"sounds\":{"), std::string::npos) << game.StateJson();

    engine::AudioBackend& audio = game.context().audio();
    const auto clip = ClipOf("grind_ledge", 10);
    engine::SoundSource grind(audio), music(audio), twin(audio), quiet(audio);
    grind.name = "soundLedgeGrind";
    twin.name = "soundLedgeGrind";  // two sources of one name are told apart
    quiet.name = "soundCarHorn";
    for (engine::SoundSource* s : {&grind, &music, &twin, &quiet})
        s->clip = clip;
    grind.SetVolume(0.95f);
    grind.SetPitch(1.2f);
    twin.SetVolume(0.25f);
    twin.SetPitch(0.8f);
    grind.Play();
    music.Play();
    twin.Play();

    // The test's sources were made last, so they come last, in order.
    const std::string state = game.StateJson();
    EXPECT_NE(
        state.find("\"soundLedgeGrind\":[0.95,1.2],\"grind_ledge\":[1,1],\"soundLedgeGrind#2\":[0.25,0.8]}}"),
        std::string::npos)
        << state;
    EXPECT_EQ(state.find("soundCarHorn"), std::string::npos) << state;

    grind.Stop();
    music.Stop();
    twin.Stop();
    EXPECT_EQ(game.StateJson().find("soundLedgeGrind"), std::string::npos);
}

}  // namespace
