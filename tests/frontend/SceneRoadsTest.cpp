// Every road between scenes: what it loads, whether at once or in the background, and what it
// prepares first.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"
#include "engine/storage/PreferencesStore.h"
#include "frontend/FrontendHarness.h"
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
// All three values must be back at their fresh settings (0, 0 and 5), which differ from the marked
// 1234, 55 and 2. A reset that missed one of them reads as no reset.
bool RunWasReset() {
    return GlobalSettings::levelSelectCurrentScore == 0 &&
           GlobalSettings::levelSelectCurrentCheckpointXPos == 0 &&
           GlobalSettings::levelSelectNumberOfLives == 5;
}

// Each road starts in a harness of its own, with its departure scene loaded and the run values
// marked. The run values are read straight after the call, then the frames are stepped one at a
// time to see when the scene changes.
TEST(SceneRoads, EachRoadLoadsItsSceneTheWayTheTableSays) {
    struct Road {
        const char* name;
        int from, to;
        // True when the swap takes a second frame, with the old scene running through the first.
        // False when the next frame already shows the new scene.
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
        // Taken after the frame that puts the departure scene in place. The pointer tells a reload
        // from no load at all on "play -> play", where the scene number is the same before and
        // after. It is only compared, never followed, since the swap replaces that scene.
        const engine::Scene* before = h.game().scene();
        // Marked after the departure scene has had its frame, so that only the road itself can
        // change the values before the check.
        MarkRun();
        road.take();
        // Checked before another frame runs: the reset has to come from the road's own call, not
        // from the scene it leads to.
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
        // -1 means no load is pending, so the road left nothing queued behind the new scene.
        EXPECT_EQ(h.loadingScene(), -1);
    }
}

// Follows the flag through its life: the road sets it, it survives the background load, and the
// menu's first frame clears it. Cleared any earlier, it would be lost before the menu could read
// it.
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
        // Levels 15 and 16 sit on either side of the page boundary; 1 and 30 are the outer ends.
        int level, page;
    } cases[] = {{1, 1}, {15, 1}, {16, 2}, {20, 2}, {30, 2}};
    for (const Case& c : cases) {
        FrontendHarness h;
        // Starts on the other page (2 when 1 is expected, 1 when 2 is), so a road that left the
        // page alone would fail.
        GlobalSettings::currentPageNumber = 3 - c.page;
        GlobalSettings::levelSelectCurrentLevelNumber = c.level;
        SceneFlow::PlayToLevelSelect();
        EXPECT_EQ(GlobalSettings::currentPageNumber, c.page) << "level " << c.level;
    }
}

}  // namespace
