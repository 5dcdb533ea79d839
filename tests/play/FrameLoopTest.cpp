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
    EXPECT_TRUE(sc.standingStill);
    // The mid point is held collisionBuffer below the ground line.
    EXPECT_NEAR(sc.collisionPoint->position().y, -10 - 0.7, 1e-5);
    EXPECT_NEAR(sc.theSkater->position().x, 32, 1e-9);
    // Flat ground reports a tiny slope, so the rider stands at minus that angle.
    EXPECT_NEAR(sc.theSkater->eulerAngles().z, 360 - 0.0001, 1e-6);
    // The camera follows the rider: (x + 10, y - 5).
    EXPECT_NEAR(sc.mainCamera->position().x, sc.theSkater->position().x + 10, 1e-9);
    EXPECT_NEAR(sc.mainCamera->position().y, sc.theSkater->position().y - 5, 1e-9);
    EXPECT_EQ(sc.levelInfoText->text, "SLOPE STYLIN'");
    EXPECT_EQ(sc.levelInfoSmallerText->text, "LEVEL: 1-1");
}

TEST(PlayStart, TheFirstFrameLoadsTheLevelAndCountsTheReadyDelay) {
    PlayHarness h({kFlat});
    h.Frames(1, 0.025);
    EXPECT_FLOAT_EQ(h.play().readyTimer, 0.025f);
    EXPECT_FALSE(h.play().firstRun);
}

TEST(PlayLoop, LongFramesAreClampedAndTheReadyDelayTakesAtLeast25) {
    PlayHarness h({kFlat});
    SkaterControl& sc = h.play();
    h.Frames(24, 0.2);
    EXPECT_FLOAT_EQ(sc.currentDelta, 0.04f);
    EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_READY);
    // The car-horn clock counts the frame time before the clamp.
    EXPECT_NEAR(sc.timeSinceCarHorn, 24 * 0.2, 1e-3);
    h.Frames(3, 0.2);
    EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_PLAYING);
}

TEST(PlayLoop, TheLevelNameHidesWhenPlayStarts) {
    PlayHarness h({kFlat});
    SkaterControl& sc = h.play();
    h.Frames(1);
    EXPECT_GT(sc.GUI_levelInfo->position().z, -999999);
    ASSERT_TRUE(h.RunUntilPlaying());
    EXPECT_LT(sc.GUI_levelInfo->position().z, -999999);
    EXPECT_FALSE(sc.gameStarted);
    h.Frames(1);  // the first playing frame starts the push-off
    EXPECT_TRUE(sc.gameStarted);
}

TEST(PlayLoop, AMenuTakesTheWholeFrameEvenBeforeTheLevelLoads) {
    PlayHarness h({kFlat});
    SkaterControl& sc = h.play();
    h.context().input.KeyDown("escape");
    h.Frames(1);
    h.context().input.KeyUp("escape");
    EXPECT_TRUE(sc.showEndgameMenu);
    EXPECT_EQ(sc.currentMenuMode, sc.MENU_PAUSE);
    EXPECT_TRUE(sc.firstRun) << "the back key comes first and the open menu stops the frame";
    h.Frames(30);
    EXPECT_TRUE(sc.firstRun);
    h.context().input.KeyDown("escape");
    h.Frames(1);
    EXPECT_FALSE(sc.showEndgameMenu);
    EXPECT_FALSE(sc.firstRun);
}

TEST(PlayLoop, ApplicationPauseOpensThePauseMenuOnlyWhilePlaying) {
    PlayHarness h({kFlat});
    SkaterControl& sc = h.play();
    h.Frames(1);
    h.game().ApplicationPause(true);  // ready state: nothing happens
    EXPECT_FALSE(sc.showEndgameMenu);
    ASSERT_TRUE(h.RunUntilPlaying());
    h.game().ApplicationPause(true);
    EXPECT_TRUE(sc.showEndgameMenu);
    EXPECT_EQ(sc.currentMenuMode, sc.MENU_PAUSE);
    EXPECT_TRUE(sc.wakingGameFromExit);
    // Under the menu the run stands still.
    const engine::Vector3 before = sc.theSkater->position();
    const float timer = sc.readyTimer;
    h.Frames(60);
    EXPECT_EQ(sc.theSkater->position(), before);
    EXPECT_EQ(sc.readyTimer, timer);
    // The menu waits 1.5 s after waking before it takes input.
    EXPECT_TRUE(sc.wakingGameFromExit);
    h.Frames(35);
    EXPECT_FALSE(sc.wakingGameFromExit);
}

TEST(PlayLoop, HiddenElementsComeBackExactlyWhereTheyWere) {
    PlayHarness h({kFlat});
    SkaterControl& sc = h.play();
    for (double z : {-1.0, -1.1, -3.6, 0.3, -0.92, 0.01, 0.0}) {
        engine::SceneObject* o = sc.GUI_lives3DText;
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
    EXPECT_TRUE(sc.prevSkaterPosSet);
    EXPECT_EQ(sc.prevSkaterPos, sc.theSkater->position());
}

}  // namespace
