// Every road between scenes that exists now: what it loads, whether at once or in the background,
// and what it prepares first; and the stand-in menus taking those roads on a tap or a key.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"
#include "engine/storage/PreferencesStore.h"
#include "frontend/FrontendHarness.h"
#include "game/frontend/PlaceholderMenuScript.h"
#include "game/frontend/SceneFlow.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

namespace {

// Marks the run values so that a fresh run (ResetLevelSelectGame) shows.
void MarkRun() {
    GlobalSettings::levelSelectCurrentScore = 1234;
    GlobalSettings::levelSelectCurrentCheckpointXPos = 55;
    GlobalSettings::levelSelectNumberOfLives = 2;
}
bool RunWasReset() {
    return GlobalSettings::levelSelectCurrentScore == 0 &&
           GlobalSettings::levelSelectCurrentCheckpointXPos == 0 &&
           GlobalSettings::levelSelectNumberOfLives == 5;
}

TEST(SceneRoads, EachRoadLoadsItsSceneTheWayTheTableSays) {
    struct Road {
        const char* name;
        int from, to;
        bool async;
        bool freshRun;
        std::function<void()> take;
    } roads[] = {
        {"start -> main menu", GlobalSettings::SCENE_START, GlobalSettings::SCENE_MENU_A, true, false,
         [] { SceneFlow::StartToMainMenu(); }},
        {"main menu -> level select", GlobalSettings::SCENE_MENU_A, GlobalSettings::SCENE_MENU_B, true, false,
         [] { SceneFlow::MainMenuToLevelSelect(); }},
        {"main menu -> redirect", GlobalSettings::SCENE_MENU_A, GlobalSettings::SCENE_REDIRECT, false, true,
         [] { SceneFlow::MainMenuToRedirect(); }},
        {"main menu -> credits", GlobalSettings::SCENE_MENU_A, GlobalSettings::SCENE_ENDGAME, false, false,
         [] { SceneFlow::MainMenuToCredits(); }},
        {"level select -> play", GlobalSettings::SCENE_MENU_B, GlobalSettings::SCENE_INGAME, true, true,
         [] { SceneFlow::LevelSelectToPlay(); }},
        {"level select -> main menu", GlobalSettings::SCENE_MENU_B, GlobalSettings::SCENE_MENU_A, true, true,
         [] { SceneFlow::LevelSelectToMainMenu(); }},
        {"redirect -> play", GlobalSettings::SCENE_REDIRECT, GlobalSettings::SCENE_INGAME, true, false,
         [] { SceneFlow::RedirectToPlay(); }},
        {"play -> play", GlobalSettings::SCENE_INGAME, GlobalSettings::SCENE_INGAME, false, false,
         [] { SceneFlow::PlayToPlay(); }},
        {"play -> level select", GlobalSettings::SCENE_INGAME, GlobalSettings::SCENE_MENU_B, false, false,
         [] { SceneFlow::PlayToLevelSelect(); }},
        {"play -> credits", GlobalSettings::SCENE_INGAME, GlobalSettings::SCENE_ENDGAME, false, false,
         [] { SceneFlow::PlayToCredits(); }},
        {"credits -> main menu", GlobalSettings::SCENE_ENDGAME, GlobalSettings::SCENE_MENU_A, false, false,
         [] { SceneFlow::CreditsToMainMenu(); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        FrontendHarness h;
        h.context().scenes.LoadNow(road.from);
        h.Frames(1);
        const engine::Scene* before = h.game().scene();
        MarkRun();
        road.take();
        EXPECT_EQ(RunWasReset(), road.freshRun);
        h.Frames(1);
        if (road.async) {
            // The old scene is still the one running.
            EXPECT_EQ(h.game().scene(), before);
            EXPECT_EQ(h.loadingScene(), road.to);
            h.Frames(1);
        }
        EXPECT_NE(h.game().scene(), before);
        EXPECT_EQ(h.scene(), road.to);
        EXPECT_EQ(h.loadingScene(), -1);
    }
}

TEST(SceneRoads, LevelSelectToMainMenuOpensTheMenuOnItsLocationStrip) {
    FrontendHarness h;
    h.context().scenes.LoadNow(GlobalSettings::SCENE_MENU_B);
    h.Frames(1);
    SceneFlow::LevelSelectToMainMenu();
    EXPECT_TRUE(GlobalSettings::loadingMenuAFromB);
    ASSERT_TRUE(h.RunUntilScene(GlobalSettings::SCENE_MENU_A));
    EXPECT_TRUE(GlobalSettings::loadingMenuAFromB);
    h.Frames(1);  // the main menu has used it
    EXPECT_FALSE(GlobalSettings::loadingMenuAFromB);
}

TEST(SceneRoads, PlayToLevelSelectOpensThePageOfTheCurrentLevel) {
    struct Case {
        int level, page;
    } cases[] = {{1, 1}, {15, 1}, {16, 2}, {20, 2}, {30, 2}};
    for (const Case& c : cases) {
        FrontendHarness h;
        GlobalSettings::currentPageNumber = 3 - c.page;
        GlobalSettings::levelSelectCurrentLevelNumber = c.level;
        SceneFlow::PlayToLevelSelect();
        EXPECT_EQ(GlobalSettings::currentPageNumber, c.page) << "level " << c.level;
    }
}

// --- The stand-in menus.

TEST(StandInMenus, OnAFreshProgressionATapOnTheMainMenuStartsLevelOneOneThroughTheRedirect) {
    FrontendHarness h;
    ASSERT_TRUE(h.RunUntilScene(GlobalSettings::SCENE_MENU_A, 400));
    h.Frames(1);
    // Whatever was selected before, the first location's strip panel starts its first level.
    GlobalSettings::levelSelectCurrentLocationNumber = 4;
    GlobalSettings::levelSelectCurrentLevelNumber = 8;
    MarkRun();
    h.Tap();
    h.Frames(1);
    EXPECT_EQ(h.scene(), GlobalSettings::SCENE_REDIRECT);
    EXPECT_TRUE(RunWasReset());
    EXPECT_EQ(h.context().preferences().GetInt("MENU_PANEL_NUMBER"), 1);
    ASSERT_TRUE(h.RunUntilScene(GlobalSettings::SCENE_INGAME, 4));
    h.Frames(1);
    SkaterControl* play = h.controller<SkaterControl>();
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->flow.levelLoadFailed) << play->flow.levelLoadError;
    EXPECT_EQ(play->levelValues.locationNumberAtStart, 1);
    EXPECT_EQ(play->levelValues.levelNumberAtStart, 1);
}

TEST(StandInMenus, PastTheFirstLevelTheMainMenuOpensTheLevelSelectWhichStartsTheNextLevelToPlay) {
    struct Case {
        const char* name;
        int panel;
        std::array<int, 4> unlocked, completed;
        int location, level;
    } cases[] = {
        {"first location, two levels done", 1, {3, 0, 0, 0}, {2, 0, 0, 0}, 1, 3},
        {"second location, just opened", 2, {6, 1, 0, 0}, {5, 0, 0, 0}, 2, 1},
        {"a locked panel presses the first location", 3, {2, 1, 0, 0}, {1, 0, 0, 0}, 1, 2},
        {"a panel that is no location presses the first", 6, {4, 0, 0, 0}, {3, 0, 0, 0}, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontendHarness h;
        engine::PreferencesStore& store = h.context().preferences();
        store.SetInt("MENU_PANEL_NUMBER", c.panel);
        for (int n = 1; n <= 4; ++n) {
            store.SetInt("LEVELS_UNLOCKED_" + std::to_string(n), c.unlocked[n - 1]);
            store.SetInt("LEVELS_COMPLETED_" + std::to_string(n), c.completed[n - 1]);
        }
        ASSERT_TRUE(h.RunUntilScene(GlobalSettings::SCENE_MENU_A, 400));
        h.Frames(1);
        h.Key("return");
        h.Frames(1);
        EXPECT_EQ(h.loadingScene(), GlobalSettings::SCENE_MENU_B);
        ASSERT_TRUE(h.RunUntilScene(GlobalSettings::SCENE_MENU_B, 2));
        h.Frames(1);
        EXPECT_EQ(GlobalSettings::levelSelectCurrentLocationNumber, c.location);
        MarkRun();
        h.Key("return");
        h.Frames(1);
        EXPECT_TRUE(RunWasReset());
        EXPECT_EQ(GlobalSettings::levelSelectCurrentLocationNumber, c.location);
        EXPECT_EQ(GlobalSettings::levelSelectCurrentLevelNumber, c.level);
        EXPECT_EQ(h.loadingScene(), GlobalSettings::SCENE_INGAME);
    }
}

TEST(StandInMenus, TheNextLevelToPlayIsTheOneAfterTheLevelsCompletedWhileItIsOpen) {
    struct Case {
        int unlocked, completed, level;
    } cases[] = {{1, 0, 1},
                 {3, 2, 3},
                 {17, 16, 17},
                 {30, 29, 30},
                 // every level done: the last open one; a store whose counts disagree: the last open one
                 {30, 30, 30},
                 {5, 7, 5},
                 // nothing open: nothing to start
                 {0, 0, 0}};
    for (const Case& c : cases) {
        GlobalSettings::ResetToDefaults();
        GlobalSettings::numberOfLevelsUnlocked[1] = c.unlocked;
        GlobalSettings::numberOfLevelsCompleted[1] = c.completed;
        EXPECT_EQ(PlaceholderMenuScript::NextLevelToPlay(2), c.level)
            << c.unlocked << " open, " << c.completed << " done";
    }
    EXPECT_EQ(PlaceholderMenuScript::NextLevelToPlay(5), 0) << "the ride panel is no location";
    GlobalSettings::ResetToDefaults();
}

TEST(StandInMenus, TheLevelSelectStartsPlayInTheBackgroundOnReturnOrSpaceAndOnlyOnce) {
    for (const char* key : {"return", "space"}) {
        SCOPED_TRACE(key);
        FrontendHarness h;
        h.context().scenes.LoadNow(GlobalSettings::SCENE_MENU_B);
        h.Frames(1);
        MarkRun();
        h.Key(key);
        h.Frames(1);
        EXPECT_TRUE(RunWasReset());
        EXPECT_EQ(h.scene(), GlobalSettings::SCENE_MENU_B);
        EXPECT_EQ(h.loadingScene(), GlobalSettings::SCENE_INGAME);
        // A second press while play loads is not a second start.
        MarkRun();
        h.Key(key);
        h.Tap();
        h.Frames(1);
        EXPECT_FALSE(RunWasReset());
        EXPECT_EQ(h.scene(), GlobalSettings::SCENE_INGAME);
    }
}

TEST(StandInMenus, BackOnTheLevelSelectReturnsToTheMainMenu) {
    FrontendHarness h;
    h.context().scenes.LoadNow(GlobalSettings::SCENE_MENU_B);
    h.Frames(1);
    h.Key("escape");
    h.Frames(1);
    EXPECT_EQ(h.loadingScene(), GlobalSettings::SCENE_MENU_A);
    EXPECT_TRUE(GlobalSettings::loadingMenuAFromB);
    EXPECT_TRUE(h.RunUntilScene(GlobalSettings::SCENE_MENU_A, 2));
}

TEST(StandInMenus, ATapOnTheCreditsGoesByTheMainMenuIntoPlay) {
    FrontendHarness h;
    h.context().scenes.LoadNow(GlobalSettings::SCENE_ENDGAME);
    h.Frames(1);
    h.Key("space");
    h.Frames(1);
    EXPECT_EQ(h.scene(), GlobalSettings::SCENE_MENU_A);
    h.Frames(1);  // the main menu passes straight on
    EXPECT_EQ(h.scene(), GlobalSettings::SCENE_REDIRECT);
    EXPECT_FALSE(PlaceholderMenuScript::passThroughToPlay);
    EXPECT_TRUE(h.RunUntilScene(GlobalSettings::SCENE_INGAME, 4));

    // Reached by itself, the main menu waits for a tap.
    FrontendHarness again;
    again.context().scenes.LoadNow(GlobalSettings::SCENE_MENU_A);
    again.Frames(10);
    EXPECT_EQ(again.scene(), GlobalSettings::SCENE_MENU_A);
}

TEST(StandInMenus, ScreensNameThemselves) {
    struct Case {
        int scene;
        const char* title;
    } cases[] = {{GlobalSettings::SCENE_MENU_A, "MAIN MENU"},
                 {GlobalSettings::SCENE_MENU_B, "LEVEL SELECT"},
                 {GlobalSettings::SCENE_ENDGAME, "CREDITS"}};
    for (const Case& c : cases) {
        FrontendHarness h;
        h.context().scenes.LoadNow(c.scene);
        h.Frames(1);
        engine::SceneObject* title = h.game().scene()->FindObject("Title");
        ASSERT_NE(title, nullptr) << c.title;
        ASSERT_NE(title->textLabel(), nullptr);
        EXPECT_EQ(title->textLabel()->text, c.title);
    }
}

TEST(StandInMenus, TheSplashIgnoresTaps) {
    FrontendHarness h;
    for (int i = 0; i < 60; ++i) {
        h.Tap();
        h.Key("return");
        h.Frames(1);
    }
    EXPECT_EQ(h.scene(), GlobalSettings::SCENE_START);
    EXPECT_EQ(h.loadingScene(), -1);
}

}  // namespace
