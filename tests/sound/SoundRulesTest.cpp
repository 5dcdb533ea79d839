// The play controller's sound rules on sources of its own (a silent backend that keeps each clip's
// length): what starts and what stops with sound on and off, the loudness of a moving object by its
// distance, the pitch of the loops by the rider's speed, and which loop comes back when.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/level/Tile.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"
#include "game/play/SoundClips.h"

namespace {

using Names = std::set<std::string>;

// Drives a bare SkaterControl through its sound calls and reads the outcome back from the silent
// backend. The fixture fills the controller's sound fields with sources named after those fields,
// so a test can compare the set of names that are playing with the set it expects. Sources keep
// their volume, pitch and playing state from one table case to the next, so the table loops reset
// them. The sound settings are static, so the fixture sets them before and after each test. Time
// passes only where a test calls Tick.
constexpr double kOneShotLength = 0.5, kLoopLength = 10;

class SoundRules : public ::testing::Test {
protected:
    SoundRules() {
        GlobalSettings::soundEnabled = true;
        GlobalSettings::soundVolume = 95;
        GlobalSettings::screamEnabled = true;
        // Field gives the address of the controller's pointer for a field name, so the source is
        // stored straight into that field; the name is also what Playing reports.
        for (const SoundClipEntry& e : kSoundClips)
            *sc.sounds.Field(e.field) = Make(e.field, e.loop);
        sc.sounds.soundOllieHit = Make("soundOllieHit", false);
        sc.sounds.soundLand = Make("soundLand", false);
        sc.sounds.soundRolling = Make("soundRolling", true);
    }
    // Tests switch these settings off or change the volume, and static values would carry over
    // into whatever test runs next in the same program.
    ~SoundRules() override {
        GlobalSettings::soundEnabled = true;
        GlobalSettings::soundVolume = 95;
        GlobalSettings::screamEnabled = true;
    }

    // The vector owns the source and the caller gets a bare pointer. That pointer stays good while
    // the vector grows, because only the unique_ptrs move, not the sources they own.
    engine::SoundSource* Make(std::string_view name, bool loop) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = std::string(name);
        clip->length = loop ? kLoopLength : kOneShotLength;
        auto s = std::make_unique<engine::SoundSource>(*backend);
        s->name = std::string(name);
        s->clip = clip;
        s->loop = loop;
        sources.push_back(std::move(s));
        return sources.back().get();
    }

    engine::SoundSource* Source(const std::string& name) const {
        for (const auto& s : sources)
            if (s->name == name) return s.get();
        // Marks the test as failed but does not end it, so the caller still goes on with a null
        // pointer.
        ADD_FAILURE() << "no source " << name;
        return nullptr;
    }
    void StopEverything() {
        for (auto& s : sources)
            s->Stop();
    }

    // A set drops order and duplicates: two playing sources of one name count once.
    Names Playing() const {
        Names out;
        for (const engine::PlayingSound& s : backend->PlayingSounds())
            out.insert(s.name);
        return out;
    }

    // Every way the controller starts a sound.
    void CallEveryStarter() {
        for (const SoundClipEntry& e : kSoundClips)
            sc.PlaySound(*sc.sounds.Field(e.field));
        sc.PlayCarHorn();
        sc.PlayLandSound();
        sc.PlayRollSound();
        sc.PlayJumpSound();
        sc.PlayLedgeGrindSound();
        sc.PlaySlamSound();
        sc.PlayStarSound();
        sc.PlayMenuClick();
        sc.PlayAchievementSound();
        sc.PlayCheckPointSound();
        sc.PlayTokenSound();
        sc.PlayBoostSound();
        sc.PlayExtraLifeSound();
        // Distance 10 is well inside the range of 130, so with sound on these calls are expected
        // to be audible.
        for (engine::SoundSource* s : {sc.sounds.soundSaw, sc.sounds.soundBoulder, sc.sounds.soundEngine})
            sc.PlayDynamicSFX(s, 130, 10);
        // Rolling comes last on purpose: the final dropout check then leaves the rolling loop
        // playing, which the sound-on half of the first test looks for.
        for (int move : {sc.MOVE_NONE, sc.MOVE_FALLING, sc.MOVE_JUMPING, sc.MOVE_GRINDING, sc.MOVE_SLAMMING,
                         sc.MOVE_ROLLING}) {
            sc.currentMoveType = move;
            sc.ResumeSounds();
            sc.CheckForSoundDropouts();
        }
    }

    // Members are destroyed in reverse order, so the controller with its bare pointers goes first,
    // then the sources, and last the backend they were built on.
    std::unique_ptr<engine::AudioBackend> backend = engine::MakeSilentAudioBackend();
    std::vector<std::unique_ptr<engine::SoundSource>> sources;
    SkaterControl sc;
};

TEST_F(SoundRules, WithSoundOffNothingStartsButStopsStillStop) {
    // Loops that were playing when sound went off.
    sc.PlayRollSound();
    sc.PlayLedgeGrindSound();
    for (engine::SoundSource* s :
         {sc.sounds.soundSaw, sc.sounds.soundBoulder, sc.sounds.soundEngine, sc.sounds.soundWhaleSpout})
        sc.PlaySound(s);
    const Names before = Playing();
    // Two rider loops and four object sounds. The count guards the comparison below, which would
    // prove little if some of them had never started.
    ASSERT_EQ(before.size(), 6u);

    GlobalSettings::soundEnabled = false;
    CallEveryStarter();
    // Comparing whole sets also catches the opposite error: with sound off, these calls may not
    // stop one of the six either.
    EXPECT_EQ(Playing(), before) << "a call started a sound with sound off";

    sc.StopAllSounds();
    EXPECT_TRUE(Playing().empty());

    // With sound on the same calls are heard.
    GlobalSettings::soundEnabled = true;
    CallEveryStarter();
    // No Tick has run since the calls, so the one-shots cannot have run out yet.
    EXPECT_TRUE(Playing().count("soundToken") && Playing().count("soundSlam") &&
                Playing().count("soundRolling"));
    GlobalSettings::soundEnabled = false;
    sc.StopSound(sc.sounds.soundToken);
    EXPECT_FALSE(Playing().count("soundToken"));
}

TEST_F(SoundRules, APlayingSoundIsNeverRestarted) {
    sc.PlayTokenSound();
    backend->Tick(0.3);
    sc.PlayTokenSound();  // a second token right after the first
    // 0.3 + 0.3 = 0.6 s is past the chime's 0.5 s. Had the second call restarted it, only 0.3 s
    // would have been played and it would still be listed.
    backend->Tick(0.3);
    EXPECT_FALSE(Playing().count("soundToken")) << "the chime started again and played past its length";
}

TEST_F(SoundRules, TheStopFamiliesStopTheirOwnSounds) {
    // Each row lists what must survive its stop call. The token chime belongs to no family, so it
    // is left playing in all three, even by StopAllSounds.
    const struct {
        const char* family;
        void (SkaterControl::*stop)();
        Names leftPlaying;
    } cases[] = {
        {"looping",
         &SkaterControl::StopAllLoopingSounds,
         {"soundSaw", "soundBoulder", "soundEngine", "soundWhaleSpout", "soundToken"}},
        {"moving objects",
         &SkaterControl::StopAllMovingObjectSounds,
         {"soundRolling", "soundLedgeGrind", "soundRailGrind", "soundToken"}},
        {"all", &SkaterControl::StopAllSounds, {"soundToken"}},
    };
    for (const auto& c : cases) {
        for (engine::SoundSource* s :
             {sc.sounds.soundRolling, sc.sounds.soundLedgeGrind, sc.sounds.soundRailGrind, sc.sounds.soundSaw,
              sc.sounds.soundBoulder, sc.sounds.soundEngine, sc.sounds.soundWhaleSpout, sc.sounds.soundToken})
            sc.PlaySound(s);
        (sc.*c.stop)();
        EXPECT_EQ(Playing(), c.leftPlaying) << c.family;
        StopEverything();
    }
}

TEST_F(SoundRules, AMovingObjectIsLouderTheCloserItIsAndSilentFromTheRangeOn) {
    engine::SoundSource* saw = sc.sounds.soundSaw;
    // The gain falls in a straight line to zero at the range, times the volume setting as a
    // percentage: at 65 of 130 with volume 95 it is (1 - 65/130) x 0.95 = 0.475, and at 117 with
    // volume 100 it is 0.1 x 1.
    const struct {
        float distance, soundVolume;
        bool playing;
        float gain;
    } cases[] = {
        {0, 95, true, 0.95f},   {65, 95, true, 0.475f}, {65, 50, true, 0.25f},
        {117, 100, true, 0.1f}, {130, 95, false, 0},    {9999999, 95, false, 0},
    };
    for (const auto& c : cases) {
        GlobalSettings::soundVolume = c.soundVolume;
        saw->Stop();
        // Full volume is none of the expected gains, so a case cannot pass on a gain left by the
        // one before.
        saw->SetVolume(1);
        sc.PlayDynamicSFX(saw, 130, c.distance);  // starts it
        sc.PlayDynamicSFX(saw, 130, c.distance);  // tunes it
        EXPECT_EQ(saw->isPlaying(), c.playing) << "at " << c.distance;
        if (c.playing) {
            EXPECT_NEAR(saw->volume(), c.gain, 1e-6) << "at " << c.distance;
        }
    }

    // A saw that was close and is now out of range is never heard, frame after frame.
    GlobalSettings::soundVolume = 95;
    sc.PlayDynamicSFX(saw, 130, 65);
    ASSERT_TRUE(saw->isPlaying());
    for (int frame = 0; frame < 10; ++frame) {
        sc.PlayDynamicSFX(saw, 130, 130);
        // Either way of being silent will do: stopped, or still running at volume zero.
        EXPECT_TRUE(!saw->isPlaying() || saw->volume() == 0) << "frame " << frame;
    }
}

TEST_F(SoundRules, TheLoopsPitchFollowsTheRidersSpeed) {
    Tile rail;
    // Rolling pitch is 0.6 + 0.016 x speed, so 50 gives 0.6 + 0.8 = 1.4. The grind rows fit 0.8 +
    // 0.008 x speed, so 50 gives 1.2. Without a tile under the rider the rolling loop is tuned,
    // even when the move is grinding.
    const struct {
        int move;
        double speed;
        bool onTile;
        float rolling, grind;  // the expected pitches
    } cases[] = {
        {sc.MOVE_ROLLING, 62.5, true, 1.6f, 1}, {sc.MOVE_ROLLING, 25, true, 1, 1},
        {sc.MOVE_ROLLING, 50, true, 1.4f, 1},   {sc.MOVE_ROLLING, 0, true, 0.6f, 1},
        {sc.MOVE_GRINDING, 50, true, 1, 1.2f},  {sc.MOVE_GRINDING, 0, true, 1, 0.8f},
        {sc.MOVE_JUMPING, 50, false, 1.4f, 1},  {sc.MOVE_GRINDING, 50, false, 1.4f, 1},
    };
    for (const auto& c : cases) {
        // Both loops start from 1, so the one a case should leave alone must still read 1
        // afterwards.
        sc.sounds.soundRolling->SetPitch(1);
        sc.sounds.soundLedgeGrind->SetPitch(1);
        sc.currentMoveType = c.move;
        sc.moveVector.x = c.speed;
        sc.ground.currTile = c.onTile ? &rail : nullptr;
        sc.UpdateRollSoundPitch();
        EXPECT_NEAR(sc.sounds.soundRolling->pitch(), c.rolling, 1e-6) << c.move << " at " << c.speed;
        EXPECT_NEAR(sc.sounds.soundLedgeGrind->pitch(), c.grind, 1e-6) << c.move << " at " << c.speed;
    }
    // The controller belongs to the fixture and outlives this local tile, so the pointer is
    // cleared before the tile goes.
    sc.ground.currTile = nullptr;
}

TEST_F(SoundRules, TheRidersLoopComesBackByItsMove) {
    Tile rail;  // a plain rail: not a ledge
    sc.ground.currTile = &rail;
    // The two calls differ on a slam: the end of a frame does not bring the cry back, while a
    // closing menu does if the scream setting is on. The dropout check also stops the loop that no
    // longer fits, as when rolling off a rail.
    const struct {
        const char* what;
        int move;
        bool scream, ledgeOnRails;
        Names before, afterDropout;  // the end of a playing frame, with `before` playing
        Names resumed;               // a menu closing, with nothing playing
    } cases[] = {
        {"rolling", sc.MOVE_ROLLING, true, true, {}, {"soundRolling"}, {"soundRolling"}},
        {"rolling off a rail",
         sc.MOVE_ROLLING,
         true,
         true,
         {"soundLedgeGrind"},
         {"soundRolling"},
         {"soundRolling"}},
        {"grinding",
         sc.MOVE_GRINDING,
         true,
         true,
         {"soundRolling"},
         {"soundLedgeGrind"},
         {"soundLedgeGrind"}},
        {"grinding with rail sounds",
         sc.MOVE_GRINDING,
         true,
         false,
         {},
         {"soundRailGrind"},
         {"soundRailGrind"}},
        {"jumping", sc.MOVE_JUMPING, true, true, {}, {}, {}},
        {"falling", sc.MOVE_FALLING, true, true, {}, {}, {}},
        {"standing", sc.MOVE_NONE, true, true, {}, {}, {}},
        {"slamming", sc.MOVE_SLAMMING, true, true, {}, {}, {"soundSlam"}},
        {"slamming without the cry", sc.MOVE_SLAMMING, false, true, {}, {}, {}},
    };
    for (const auto& c : cases) {
        GlobalSettings::screamEnabled = c.scream;
        sc.sounds.useLedgeSoundOnRails = c.ledgeOnRails;
        sc.currentMoveType = c.move;
        StopEverything();
        for (const std::string& name : c.before)
            sc.PlaySound(Source(name));
        sc.CheckForSoundDropouts();
        EXPECT_EQ(Playing(), c.afterDropout) << c.what << ", the end of a frame";

        // Silence first, so that what plays next was started by ResumeSounds and not left over
        // from the dropout check.
        StopEverything();
        sc.ResumeSounds();
        EXPECT_EQ(Playing(), c.resumed) << c.what << ", a menu closing";
    }
    sc.ground.currTile = nullptr;
}

}  // namespace
