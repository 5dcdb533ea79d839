// The first-time tips: shown once per installation, frozen play, a tap after the delay closes them.
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"
#include "support/LevelBuilder.h"
#include "support/PlayHarness.h"

namespace {

void Tap(PlayHarness& h) {
    h.context().input.FingerDown(0, 900, 300);
    h.Frames(1);
    h.context().input.FingerUp(0, 900, 300);
    h.Frames(1);
}

TEST(TrickTips, ThePushTipFreezesPlayAtTheFirstDropAndATapAfterTheDelayClosesIt) {
    PlaySetup setup{LevelBuilder(60, 3).Row(1, 0, 59, 1).Text()};
    setup.tipsAlreadySeen = false;
    PlayHarness h(setup);
    SkaterControl& sc = h.play();
    ASSERT_TRUE(h.RunUntilPlaying());
    int frames = 0;
    while (sc.currentGameState != sc.GAME_STATE_TRICK_TIP && frames++ < 100)
        h.Frames(1);
    ASSERT_EQ(sc.currentGameState, sc.GAME_STATE_TRICK_TIP);
    EXPECT_TRUE(GlobalSettings::pushTrickTip);
    EXPECT_EQ(h.context().preferences().GetInt("PUSH_TRICK_TIP"), 1) << "saved when raised";
    EXPECT_EQ(sc.trickTipBackground->meshRenderer()->sharedMaterial->mainTexture->name,
              "PUSH_BUTTON_TIP_PANEL");
    EXPECT_NEAR(sc.trickTipBackground->position().x, sc.mainCamera->position().x, 1e-9);

    // Frozen: the rider does not move; a tap within the first 1.4 s does nothing.
    const engine::Vector3 at = sc.theSkater->position();
    h.Frames(30);
    Tap(h);
    EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_TRICK_TIP);
    EXPECT_EQ(sc.theSkater->position(), at);
    h.Frames(60);
    Tap(h);
    EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_PLAYING);
    EXPECT_FALSE(sc.showingPushTrickTip);
    EXPECT_LT(sc.trickTipBackground->position().z, -999999);
    h.Frames(30);
    EXPECT_GT(sc.theSkater->position().x, at.x);

    // The next play (the scene loaded again on the same saves) does not show it again.
    h.context().scenes.LoadNow(GlobalSettings::SCENE_INGAME);
    ASSERT_TRUE(h.RunUntilPlaying());
    h.Frames(60);
    EXPECT_EQ(h.play().currentGameState, h.play().GAME_STATE_PLAYING);
    EXPECT_FALSE(h.play().standingStill);
}

TEST(TrickTips, TheGrindTipComesOnlyOnALevelTwoWhileFallingTowardsARail) {
    // Flat start, a gap with a rail below it: falling off the edge brings the rail into reach.
    const std::string level =
        LevelBuilder(60, 10).Row(1, 0, 12, 1).Row(4, 14, 30, 76).Row(8, 0, 59, 1).Text();
    for (int levelNumber : {1, 2}) {
        PlaySetup setup{level};
        setup.level = levelNumber;
        PlayHarness h(setup);
        GlobalSettings::customGrind = false;
        GlobalSettings::SaveCustomGrind();
        SkaterControl& sc = h.play();
        ASSERT_TRUE(h.RunUntilPlaying());
        int frames = 0;
        while (sc.currentGameState != sc.GAME_STATE_TRICK_TIP && frames++ < 900)
            h.Frames(1);
        EXPECT_EQ(sc.currentGameState == sc.GAME_STATE_TRICK_TIP, levelNumber == 2) << levelNumber;
        EXPECT_EQ(GlobalSettings::customGrind, levelNumber == 2);
        if (levelNumber == 2) {
            EXPECT_EQ(sc.trickTipBackground->meshRenderer()->sharedMaterial->mainTexture->name,
                      "GRIND_TIP_PANEL");
            // Level 1-2 on the snowboard: closing the tip starts a back lip for the player.
            h.Frames(90);
            Tap(h);
            EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_PLAYING);
            EXPECT_EQ(sc.currentTrick, sc.TRICK_SNOWBOARD_BACKLIP);
        }
    }
}

}  // namespace
