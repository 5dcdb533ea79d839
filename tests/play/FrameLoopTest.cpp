// Scene start, the first frame and the frame loop of the play scene, run headless.
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"
#include "game/level/LevelSetup.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"
#include "support/PlayHarness.h"

namespace {

// Flat ground along row 1 (its ground line at y = -10), wide enough for the standing start at x = 32.
const char* kFlat =
    "0,0,0,0,0,0,0,0,0,0,0,0\n"
    "1,1,1,1,1,1,1,1,1,1,1,1\n";

TEST(PlayStart, EveryEntryStartsWithScoreZeroAndFiveLives) {
    PlayHarness h({kFlat});
    GlobalSettings::levelSelectCurrentScore = 1234;
    GlobalSettings::levelSelectNumberOfLives = 2;
    GlobalSettings::SaveLevelSelectScore();
    GlobalSettings::SaveLevelSelectUserLives();
    GlobalSettings::SaveLevelSelectUserData();
    PlayHarness again({kFlat});
    again.Frames(1);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentScore, 0);
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 5);
}

TEST(PlayStart, TheRiderStandsOnTheGroundUnderItsMidPointInTheReadyState) {
    PlayHarness h({kFlat});
    h.Frames(1);
    SkaterControl& sc = h.play();
    EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_READY);
    EXPECT_EQ(sc.currentMoveType, sc.MOVE_NONE);
    EXPECT_EQ(sc.currentTrick, sc.TRICK_PUSH_OFF);
    EXPECT_TRUE(sc.flow.standingStill);
    // The mid point is held collisionBuffer below the ground line.
    EXPECT_NEAR(sc.motion.collisionPoint->position().y, -10 - 0.7, 1e-5);
    EXPECT_NEAR(sc.theSkater->position().x, 32, 1e-9);
    // Flat ground reports a tiny slope, so the rider stands at minus that angle.
    EXPECT_NEAR(sc.theSkater->eulerAngles().z, 360 - 0.0001, 1e-6);
    // The camera follows the rider: (x + 10, y - 5).
    EXPECT_NEAR(sc.mainCamera->position().x, sc.theSkater->position().x + 10, 1e-9);
    EXPECT_NEAR(sc.mainCamera->position().y, sc.theSkater->position().y - 5, 1e-9);
    EXPECT_EQ(sc.hud.levelInfoText->text, "SLOPE STYLIN'");
    EXPECT_EQ(sc.hud.levelInfoSmallerText->text, "LEVEL: 1-1");
}

TEST(PlayStart, TheFirstFrameLoadsTheLevelAndCountsTheReadyDelay) {
    PlayHarness h({kFlat});
    h.Frames(1, 0.025);
    EXPECT_FLOAT_EQ(h.play().flow.readyTimer, 0.025f);
    EXPECT_FALSE(h.play().flow.firstRun);
}

TEST(PlayLoop, LongFramesAreClampedAndTheReadyDelayTakesAtLeast25) {
    PlayHarness h({kFlat});
    SkaterControl& sc = h.play();
    h.Frames(24, 0.2);
    EXPECT_FLOAT_EQ(sc.currentDelta, 0.04f);
    EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_READY);
    // The car-horn clock counts the frame time before the clamp.
    EXPECT_NEAR(sc.flow.timeSinceCarHorn, 24 * 0.2, 1e-3);
    h.Frames(3, 0.2);
    EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_PLAYING);
}

TEST(PlayLoop, TheLevelNameHidesWhenPlayStarts) {
    PlayHarness h({kFlat});
    SkaterControl& sc = h.play();
    h.Frames(1);
    EXPECT_GT(sc.hud.GUI_levelInfo->position().z, -999999);
    ASSERT_TRUE(h.RunUntilPlaying());
    EXPECT_LT(sc.hud.GUI_levelInfo->position().z, -999999);
    EXPECT_FALSE(sc.flow.gameStarted);
    h.Frames(1);  // the first playing frame starts the push-off
    EXPECT_TRUE(sc.flow.gameStarted);
}

TEST(PlayLoop, AMenuTakesTheWholeFrameEvenBeforeTheLevelLoads) {
    PlayHarness h({kFlat});
    SkaterControl& sc = h.play();
    h.context().input.KeyDown("escape");
    h.Frames(1);
    h.context().input.KeyUp("escape");
    EXPECT_TRUE(sc.menu.showEndgameMenu);
    EXPECT_EQ(sc.menu.currentMenuMode, sc.MENU_PAUSE);
    EXPECT_TRUE(sc.flow.firstRun) << "the back key comes first and the open menu stops the frame";
    h.Frames(30);
    EXPECT_TRUE(sc.flow.firstRun);
    h.context().input.KeyDown("escape");
    h.Frames(1);
    EXPECT_FALSE(sc.menu.showEndgameMenu);
    EXPECT_FALSE(sc.flow.firstRun);
}

TEST(PlayLoop, ApplicationPauseOpensThePauseMenuOnlyWhilePlaying) {
    PlayHarness h({kFlat});
    SkaterControl& sc = h.play();
    h.Frames(1);
    h.game().ApplicationPause(true);  // ready state: nothing happens
    EXPECT_FALSE(sc.menu.showEndgameMenu);
    ASSERT_TRUE(h.RunUntilPlaying());
    h.game().ApplicationPause(true);
    EXPECT_TRUE(sc.menu.showEndgameMenu);
    EXPECT_EQ(sc.menu.currentMenuMode, sc.MENU_PAUSE);
    EXPECT_TRUE(sc.menu.wakingGameFromExit);
    // Under the menu the run stands still.
    const engine::Vector3 before = sc.theSkater->position();
    const float timer = sc.flow.readyTimer;
    h.Frames(60);
    EXPECT_EQ(sc.theSkater->position(), before);
    EXPECT_EQ(sc.flow.readyTimer, timer);
    // The menu waits 1.5 s after waking before it takes input.
    EXPECT_TRUE(sc.menu.wakingGameFromExit);
    h.Frames(35);
    EXPECT_FALSE(sc.menu.wakingGameFromExit);
}

TEST(PlayLoop, HiddenElementsComeBackExactlyWhereTheyWere) {
    PlayHarness h({kFlat});
    SkaterControl& sc = h.play();
    for (double z : {-1.0, -1.1, -3.6, 0.3, -0.92, 0.01, 0.0}) {
        engine::SceneObject* o = sc.hud.GUI_lives3DText;
        o->SetPosition({12.345678, -7.25, z});
        const engine::Vector3 start = o->position();
        EXPECT_NEAR(start.z, z, 1e-8);
        sc.HideGUIPart(o);
        EXPECT_LT(o->position().z, -999999);
        sc.HideGUIPart(o);  // twice has no further effect
        sc.ShowGUIPart(o);
        sc.ShowGUIPart(o);
        EXPECT_EQ(o->position(), start) << z;
    }
}

TEST(PlayLoop, ThePreviousPositionIsTakenAfterTheCollisionStep) {
    PlayHarness h({kFlat});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(h.RunUntilPlaying());
    h.Frames(1);
    EXPECT_TRUE(sc.cameraRig.prevSkaterPosSet);
    EXPECT_EQ(sc.cameraRig.prevSkaterPos, sc.theSkater->position());
}

}  // namespace
