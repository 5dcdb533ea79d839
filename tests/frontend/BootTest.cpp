// Where a launch starts: the splash without a level or ride on the command line, play with one; and
// the real program going from the splash to play with a tap on the main menu.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/core/Context.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/storage/SqlitePreferencesStore.h"
#include "frontend/FrontendHarness.h"
#include "game/persistence/GlobalSettings.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

TEST(Boot, OnlyALaunchWithoutLevelRideOrLevelFileStartsAtTheSplash) {
    struct Case {
        std::vector<std::string> args;
        bool splash;
    } cases[] = {
        {{}, true},
        {{"--headless", "--frames", "10", "--state"}, true},
        {{"--data-dir", "/tmp/x", "--assets", "/tmp/y"}, true},
        {{"--level", "2-5"}, false},
        {{"--ride", "ski"}, false},
        {{"--level-file", "my.txt"}, false},
        {{"--headless", "--ride", "bmx", "--frames", "3"}, false},
    };
    for (const Case& c : cases) {
        const app::ParseResult r = app::ParseCommandLine(c.args);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.options.startAtSplash, c.splash) << (c.args.empty() ? "(none)" : c.args[0]);
    }
    // Options made in code (tests, tools) go straight into play unless they ask for the splash.
    EXPECT_FALSE(app::Options{}.startAtSplash);
}

TEST(Boot, TheFirstLaunchStepRunsWhenTheMainMenuStartsOncePerLaunch) {
    FrontendHarness h;
    engine::PreferencesStore& store = h.context().preferences();
    // The splash writes nothing.
    EXPECT_EQ(h.scene(), GlobalSettings::SCENE_START);
    EXPECT_FALSE(store.HasKey("TIMES_PLAYED2"));
    ASSERT_TRUE(h.RunUntilScene(GlobalSettings::SCENE_MENU_A, 400));
    h.Frames(1);
    // A fresh install's first-run values, stored; the run score and the unlock counts are not.
    EXPECT_EQ(store.GetInt("TIMES_PLAYED2"), 1);
    EXPECT_EQ(store.GetInt("SOUND_ENABLED"), 1);
    EXPECT_FLOAT_EQ(store.GetFloat("SOUND_VOLUME"), 95);
    EXPECT_EQ(store.GetInt("SHOW_CONTROLS"), 1);
    EXPECT_EQ(store.GetInt("LEVEL_SELECT_AUTO_MODE"), 1);
    EXPECT_EQ(store.GetInt("LEVEL_SELECT_NUMBER_OF_LIVES"), 5);
    EXPECT_TRUE(GlobalSettings::HashMatches("5", store.GetString("LSNLVH")));
    EXPECT_EQ(store.GetInt("VEHICLE_TYPE"), 0);
    for (const char* key : {"LEVEL_SELECT_CURRENT_SCORE", "LSCSCH", "LEVELS_UNLOCKED_1", "LEVELS_UNLOCKED_2"})
        EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_EQ(GlobalSettings::numberOfLevelsUnlocked, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLocationNumber, 1);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLevelNumber, 1);

    // The main menu again in the same launch does not count it again.
    h.context().scenes.LoadNow(GlobalSettings::SCENE_MENU_A);
    h.Frames(1);
    EXPECT_EQ(store.GetInt("TIMES_PLAYED2"), 1);
}

TEST(Boot, TheProgramGoesFromTheSplashToPlayWithTwoTapsOnTheMainMenu) {
    TempDir dir;
    // The main menu arrives after about 4.2 s; a tap at 5 s on Play, in the middle of the screen, opens
    // the location strip, and a tap at 6 s on its middle presses the first location's panel.
    const auto input = dir.Write(
        "tap.txt", "5.0 down 0 640 360\n5.05 up 0 640 360\n6.0 down 0 640 360\n6.05 up 0 640 360\n");
    const ProgramRun r = RunGame("--headless --frames 420 --trace --input " + input.string() +
                                 " --data-dir " + (dir.path() / "data").string());
    ASSERT_EQ(r.status, 0) << r.out.substr(0, 400);
    EXPECT_EQ(ScenesOf(r.out),
              (std::vector<int>{GlobalSettings::SCENE_START, GlobalSettings::SCENE_MENU_A,
                                GlobalSettings::SCENE_REDIRECT, GlobalSettings::SCENE_INGAME}));
    // Play of the first-run selection, level 1 of location 1, is under way.
    const std::string lastLine = r.LastLine();
    EXPECT_NE(lastLine.find("\"location\":1,\"level\":1"), std::string::npos) << lastLine;
    EXPECT_EQ(lastLine.find("\"state\":null"), std::string::npos) << lastLine;
}

TEST(Boot, TheProgramWithALevelStillStartsInPlay) {
    TempDir dir;
    const ProgramRun r =
        RunGame("--headless --frames 1 --state --level 1-2 --data-dir " + (dir.path() / "data").string());
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"scene\":1,"), std::string::npos) << r.out;
}

TEST(Boot, ALevelOnTheCommandLineIsAFreshRunThatResumesNoCheckpointLeftFromAnEarlierRun) {
    TempDir dir;
    {
        // An earlier launch left a checkpoint far along its level and the tokens taken before it.
        engine::Context ctx;
        auto store = engine::OpenSqlitePreferences(dir.path() / "data" / "preferences.db");
        store->SetInt("TIMES_PLAYED2", 3);
        store->SetFloat("LEVEL_SELECT_CURRENT_CHECKPOINT_X", 610);
        store->SetFloat("LEVEL_SELECT_CURRENT_CHECKPOINT_Y", -96.4f);
        store->SetInt("LEVEL_SELECT_TOKENS_LEVEL", 3);
        store->Save();
    }
    const ProgramRun r =
        RunGame("--headless --frames 2 --state --level 1-2 --data-dir " + (dir.path() / "data").string());
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(StateField(r.LastLine(), "x"), 32) << r.LastLine();
    EXPECT_EQ(StateField(r.LastLine(), "tokens"), 0) << r.LastLine();
}

TEST(Boot, WithoutATapTheProgramWaitsOnTheMainMenu) {
    TempDir dir;
    const ProgramRun r =
        RunGame("--headless --frames 400 --state --data-dir " + (dir.path() / "data").string());
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"scene\":3,"), std::string::npos) << r.out;
}

}  // namespace
