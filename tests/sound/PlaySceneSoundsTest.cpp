// The sounds of play through the real play scene: every source built with its clip and named by its
// field, the ride's own three, the loops around a menu, the slam cry, the trick tip's chime and
// click, the sound switch, and the events a scripted run is heard with.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Context.h"
#include "engine/storage/SqlitePreferencesStore.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"
#include "game/play/SoundClips.h"
#include "play/FinishTestSupport.h"
#include "play/MenuTestSupport.h"
#include "support/LevelBuilder.h"
#include "support/PlayHarness.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

using Names = std::set<std::string>;
using finishtest::RunUntil;
using menutest::MenuTest;

// Returns the names as a set, so two sources sharing a name count once, count() gives only 0 or 1,
// and an empty set means silence.
Names Playing(engine::Context& ctx) {
    Names out;
    for (const engine::PlayingSound& s : ctx.audio().PlayingSounds())
        out.insert(s.name);
    return out;
}

// The loops among the sounds playing: the one-shots of an event come and go.
Names LoopsPlaying(engine::Context& ctx) {
    Names out;
    // The names compared here are those of the sources, not of their clips, so the same three
    // strings work whatever ride or location picked the rolling clip.
    for (const std::string& n : Playing(ctx))
        if (n == "soundRolling" || n == "soundLedgeGrind" || n == "soundRailGrind") out.insert(n);
    return out;
}

// Builds a fresh scene for each ride and location and checks it in two passes: first the sources
// listed in kSoundClips, which must be the same for every ride, then the three whose clips depend
// on the case. A BMX in location 1, for instance, must roll on rolling_gravel, and a ski in
// location 4 on rolling_tarmac.
TEST(PlaySceneSounds, EverySourceHasItsClipAndTheRideItsOwnThree) {
    const struct {
        VehicleType ride;
        int location;
        const char *ollie, *land, *rolling;
    } cases[] = {
        {VehicleType::SNOWBOARD, 1, "ollie_snow", "land_snow", "rolling_snow"},
        {VehicleType::DAZEZEDI, 3, "ollie_snow", "land_snow", "rolling_snow"},
        {VehicleType::DISH, 2, "ollie_sled", "land_sled", "rolling_sled"},
        {VehicleType::BMX, 1, "ollie_bmx", "land_bmx", "rolling_gravel"},
        {VehicleType::SKI, 4, "ollie_ski", "land_ski", "rolling_tarmac"},
    };
    for (const auto& c : cases) {
        PlaySetup setup{menutest::FlatLevel()};
        setup.ride = c.ride;
        setup.location = c.location;
        PlayHarness h(setup);
        h.Frames(1);  // the scene's start
        SkaterControl& sc = h.play();
        const std::string where =
            std::to_string(static_cast<int>(c.ride)) + " in " + std::to_string(c.location);
        for (const SoundClipEntry& e : kSoundClips) {
            // Field looks the source up by its name and gives the place its pointer is held, hence
            // the dereference. The null checks below are ASSERTs because the later lines read
            // through s and s->clip.
            const engine::SoundSource* s = *sc.sounds.Field(e.field);
            ASSERT_NE(s, nullptr) << e.field;
            ASSERT_NE(s->clip, nullptr) << e.field;
            EXPECT_EQ(s->clip->name, e.clip);
            EXPECT_EQ(s->name, e.field);
            EXPECT_EQ(s->loop, e.loop) << e.field;
            // The saw starts silent: its distance sets its volume.
            const float volume = s == sc.sounds.soundSaw ? 0 : e.volume * 0.95f;
            // A table volume of 1 must come out as 0.95, and one of 0.5 as 0.475.
            EXPECT_FLOAT_EQ(s->volume(), volume) << e.field << " at the player's volume of 95";
        }
        const struct {
            const engine::SoundSource* source;
            const char *field, *clip;
            bool loop;
        } ride[] = {{sc.sounds.soundOllieHit, "soundOllieHit", c.ollie, false},
                    {sc.sounds.soundLand, "soundLand", c.land, false},
                    {sc.sounds.soundRolling, "soundRolling", c.rolling, true}};
        for (const auto& r : ride) {
            // Stops the test at a missing source or clip, since the checks after it read through
            // both.
            ASSERT_TRUE(r.source && r.source->clip) << r.field << ", " << where;
            EXPECT_EQ(r.source->clip->name, r.clip) << where;
            EXPECT_EQ(r.source->name, r.field);
            EXPECT_EQ(r.source->loop, r.loop) << r.field;
        }
    }
}

// Follows the rolling loop through two pauses, one on the ground and one in the air. Closing the
// menu may bring the loop back only if the rider is rolling at that moment; otherwise it has to
// wait for the landing.
TEST_F(MenuTest, TheRollingLoopComesBackWhenAMenuClosesButNotInTheAir) {
    StartPlaying();
    Frames(20);
    ASSERT_EQ(sc().currentMoveType, sc().MOVE_ROLLING);
    // Comparing the whole set, rather than looking for one name, also proves that neither grind
    // loop is running.
    EXPECT_EQ(LoopsPlaying(h->context()), Names{"soundRolling"});
    Key("escape");
    EXPECT_TRUE(LoopsPlaying(h->context()).empty()) << "the pause menu silences the loops";
    Key("escape");
    EXPECT_EQ(LoopsPlaying(h->context()), Names{"soundRolling"});

    // The jump is started by a direct call instead of input, and the move type has already changed
    // when the call returns, so no frame is needed before the checks.
    sc().OnJumpStart(false);
    ASSERT_EQ(sc().currentMoveType, sc().MOVE_JUMPING);
    EXPECT_TRUE(Playing(h->context()).count("soundOllieHit"));
    EXPECT_FLOAT_EQ(sc().sounds.soundOllieHit->volume(), 0.7f);
    // Opens and closes the pause menu with the rider still off the ground.
    Key("escape");
    Key("escape");
    EXPECT_TRUE(LoopsPlaying(h->context()).empty()) << "the menu closed in the air";
    // The silence is checked before each step, so the frame that brings the rider back to rolling
    // ends the loop without being tested as an airborne one. The limit of 300 keeps a rider who
    // never lands from hanging the test; the ASSERT after it then fails.
    for (int frame = 0; frame < 300 && sc().currentMoveType != sc().MOVE_ROLLING; ++frame) {
        EXPECT_TRUE(LoopsPlaying(h->context()).empty()) << "in the air, frame " << frame;
        Frames(1);
    }
    ASSERT_EQ(sc().currentMoveType, sc().MOVE_ROLLING);
    EXPECT_EQ(LoopsPlaying(h->context()), Names{"soundRolling"});
    EXPECT_TRUE(Playing(h->context()).count("soundLand"));
}

TEST_F(MenuTest, WithTheSoundSwitchedOffNothingPlaysUntilItIsOnAgain) {
    StartPlaying();
    Frames(20);
    Key("escape");
    const SkaterControl& s = sc();
    // The buttons go by the state they are shown in: tapping popupButtonSoundOn turns the sound
    // off, and popupButtonSoundOff turns it back on, as the soundEnabled check after each tap
    // confirms.
    Tap(s.menuPanel.popupButtonSoundOn);
    RunFor(0.3);
    ASSERT_FALSE(GlobalSettings::soundEnabled);
    Key("escape");  // play on, silent
    RunFor(1);
    // Looks at every source, not just the loops, so a one-shot during this second of play would
    // fail it too.
    EXPECT_TRUE(Playing(h->context()).empty());

    // Switching it on again is heard: the click at once, the loop when the menu closes.
    Key("escape");
    Tap(s.menuPanel.popupButtonSoundOff);
    EXPECT_TRUE(GlobalSettings::soundEnabled);
    // Checked before any more time is run, because the click is a one-shot and would be gone
    // later.
    EXPECT_TRUE(Playing(h->context()).count("soundMenuButtonHit"));
    RunFor(0.3);
    // The sound is on again here but the menu is still open, and that alone must keep the loops
    // quiet.
    EXPECT_TRUE(LoopsPlaying(h->context()).empty());
    Key("escape");
    EXPECT_EQ(LoopsPlaying(h->context()), Names{"soundRolling"});
}

TEST(PlaySceneSounds, ASlamCriesOnlyWhileTheScreamIsOn) {
    for (const bool scream : {true, false}) {
        // A solid block in the way on flat ground.
        PlayHarness h({LevelBuilder(40, 3).Row(1, 0, 39, 1).Put(8, 1, 15).Text()});
        SkaterControl& sc = h.play();
        // The setting is a global that outlives each harness, and the second pass leaves it false,
        // so it is put back to true after the loop for whatever test runs next in this process.
        GlobalSettings::screamEnabled = scream;
        ASSERT_TRUE(RunUntil(h, [&] { return sc.currentMoveType == sc.MOVE_ROLLING; }));
        ASSERT_TRUE(RunUntil(h, [&] { return sc.currentMoveType == sc.MOVE_SLAMMING; }));
        // The cry is looked for as soon as the slam state is seen, with no further frames in
        // between. The loops must stop in both passes, with or without the cry.
        EXPECT_EQ(Playing(h.context()).count("soundSlam"), scream ? 1u : 0u) << "scream " << scream;
        EXPECT_TRUE(LoopsPlaying(h.context()).empty());
    }
    GlobalSettings::screamEnabled = true;
}

TEST(PlaySceneSounds, ATrickTipChimesWhenItShowsAndClicksWhenItCloses) {
    PlaySetup setup{menutest::FlatLevel()};
    // Makes the harness treat the tips as unseen, without which the wait for GAME_STATE_TRICK_TIP
    // below would have nothing to wait for.
    setup.tipsAlreadySeen = false;
    PlayHarness h(setup);
    SkaterControl& sc = h.play();
    ASSERT_TRUE(RunUntil(h, [&] { return sc.currentGameState == sc.GAME_STATE_TRICK_TIP; }));
    EXPECT_TRUE(Playing(h.context()).count("soundStar"));
    EXPECT_TRUE(LoopsPlaying(h.context()).empty()) << "play stands still under the tip";
    h.Frames(90);
    // The press gets a frame of its own before the release. No frame follows the release, so the
    // tip must have closed and clicked by the time FingerUp returns.
    h.context().input.FingerDown(0, 640, 360);
    h.Frames(1);
    h.context().input.FingerUp(0, 640, 360);
    ASSERT_EQ(sc.currentGameState, sc.GAME_STATE_PLAYING);
    EXPECT_TRUE(Playing(h.context()).count("soundMenuButtonHit"));
    ASSERT_TRUE(RunUntil(
        h, [&] { return sc.currentMoveType == sc.MOVE_ROLLING; }, 60));
    EXPECT_EQ(LoopsPlaying(h.context()), Names{"soundRolling"}) << "the loop comes back with play";
}

// Every source heard at some frame of a scripted run, from its --trace lines. The player has seen
// the push tip and plays with sound on; `manual` is the manual control scheme.
Names HeardInRun(const std::string& level, const std::string& input, int frames, bool manual) {
    TempDir dir;
    {
        // The inner scope ends this process's use of the preferences before the game is started as
        // a separate program on the same data directory. The path written here has to match the
        // --data-dir passed below, or the run would start without these settings.
        engine::Context ctx;
        auto store = engine::OpenSqlitePreferences(dir.path() / "data" / "preferences.db");
        store->SetInt("TIMES_PLAYED2", 3);
        store->SetInt("PUSH_TRICK_TIP", 1);
        store->SetInt("SOUND_ENABLED", 1);
        // The stored flag means automatic mode, so it is the inverse of manual: a manual run
        // stores 0.
        store->SetInt("LEVEL_SELECT_AUTO_MODE", manual ? 0 : 1);
        store->Save();
    }
    const std::string fixtures = RIDGELINE_TEST_FIXTURES;
    const ProgramRun r = RunGame("--headless --no-ads --trace --frames " + std::to_string(frames) +
                                 " --level-file " + fixtures + "/levels/" + level + " --input " + fixtures +
                                 "/input/" + input + " --data-dir " + (dir.path() / "data").string());
    // An EXPECT, not an ASSERT: this function returns a value, which gtest's fatal checks do not
    // allow, so the output is still searched after a failed run.
    EXPECT_EQ(r.status, 0);
    Names heard;
    // Captures a quoted key whose value opens an array, so "soundLand":[ yields soundLand.
    const std::regex entry("\"([^\"]+)\":\\[");
    for (const std::string& line : r.Lines()) {
        const auto at = line.find("\"sounds\":{");
        if (at == std::string::npos) continue;
        // The 10 skips the marker "sounds":{ itself. The remainder is kept in a named string
        // because the regex iterators point into it and would dangle on a temporary.
        const std::string sounds = line.substr(at + 10);
        for (auto m = std::sregex_iterator(sounds.begin(), sounds.end(), entry); m != std::sregex_iterator();
             ++m)
            heard.insert((*m)[1]);
    }
    return heard;
}

// Runs the game once per case and requires each expected name to turn up in at least one frame.
// Neither the order nor the frame is checked, and other sounds may be heard as well.
TEST(PlaySceneSounds, AScriptedRunIsHeardAtItsEvents) {
    const struct {
        const char* run;  // the level and its input timeline
        int frames;
        bool manual;
        Names expected;
    } cases[] = {
        {"combo_rail.txt", 560, true, {"soundLand", "soundRolling", "soundOllieHit", "soundLedgeGrind"}},
        {"checkpoint_crash.txt",
         800,
         false,
         {"soundLand", "soundRolling", "soundCheckPoint", "soundToken", "soundSlam"}},
    };
    for (const auto& c : cases) {
        // The run name is passed twice because a level and its input timeline share a file name in
        // two folders, such as levels/combo_rail.txt and input/combo_rail.txt.
        const Names heard = HeardInRun(c.run, c.run, c.frames, c.manual);
        for (const std::string& name : c.expected)
            EXPECT_TRUE(heard.count(name)) << name << " never played in " << c.run;
    }
}

}  // namespace
