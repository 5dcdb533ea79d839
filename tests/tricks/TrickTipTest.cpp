// The first-time tips: shown once per installation, frozen play, a tap after the delay closes them,
// and the keyboard line each one shows with the player's own keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLabel.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"
#include "game/tricks/KeyBindings.h"
#include "game/tricks/TrickTipKeys.h"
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
    EXPECT_FALSE(sc.tips.showingPushTrickTip);
    EXPECT_LT(sc.trickTipBackground->position().z, -999999);
    h.Frames(30);
    EXPECT_GT(sc.theSkater->position().x, at.x);

    // The next play (the scene loaded again on the same saves) does not show it again.
    h.context().scenes.LoadNow(GlobalSettings::SCENE_INGAME);
    ASSERT_TRUE(h.RunUntilPlaying());
    h.Frames(60);
    EXPECT_EQ(h.play().currentGameState, h.play().GAME_STATE_PLAYING);
    EXPECT_FALSE(h.play().flow.standingStill);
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
            EXPECT_EQ(sc.tips.trickTipKeysText->text, "Hold an arrow key and press Space above the rail.");
            // Level 1-2 on the snowboard: closing the tip starts a back lip for the player.
            h.Frames(90);
            Tap(h);
            EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_PLAYING);
            EXPECT_EQ(sc.currentTrick, sc.TRICK_SNOWBOARD_BACKLIP);
        }
    }
}

TEST(TrickTips, TheKeyboardLineNamesTheKeysThePlayerBound) {
    struct Case {
        TrickTipKind tip;
        std::vector<std::string> bind;  // --bind options over the defaults
        const char* line;
    } cases[] = {
        {TrickTipKind::Push, {}, "Left Shift or X pushes, Space jumps."},
        {TrickTipKind::Push, {"jump=j"}, "Left Shift or X pushes, J jumps."},
        {TrickTipKind::Push, {"push=comma,right ctrl"}, "Comma or Right Ctrl pushes, Space jumps."},
        // Three keys at the most; a gamepad button only for an action without a key.
        {TrickTipKind::Push, {"push=q,w,e,r"}, "Q, W or E pushes, Space jumps."},
        {TrickTipKind::Push, {"jump=pad y"}, "Left Shift or X pushes, Pad Y jumps."},
        {TrickTipKind::Grind, {}, "Hold an arrow key and press Space above the rail."},
        {TrickTipKind::Grind, {"jump=j"}, "Hold an arrow key and press J above the rail."},
        // Without the arrows, the first key of each direction: up, left, down, right.
        {TrickTipKind::Grind,
         {"up=i", "left=j", "down=k", "right=l"},
         "Hold I, J, K or L and press Space above the rail."},
        {TrickTipKind::MultiTrick, {}, "Hold the arrow keys and press Space in the air."},
        {TrickTipKind::MultiTrick,
         {"up=w", "jump=return"},
         "Hold W, Left, Down or Right and press Return in the air."},
    };
    for (const Case& c : cases) {
        BindingOverrides overrides;
        for (const std::string& b : c.bind) {
            std::string error;
            ASSERT_TRUE(overrides.Add(b, error)) << error;
        }
        EXPECT_EQ(TrickTipKeysLine(c.tip, overrides.ApplyTo(KeyBindings::Defaults())), c.line);
    }
}

TEST(TrickTips, ThePushTipShowsTheBoundKeysInItsBarAndTheSelectKeyClosesIt) {
    PlaySetup setup{LevelBuilder(60, 3).Row(1, 0, 59, 1).Text()};
    setup.tipsAlreadySeen = false;
    PlayHarness h(setup);
    BindingOverrides jumpOnJ;
    std::string error;
    ASSERT_TRUE(jumpOnJ.Add("jump=j", error)) << error;
    h.game().desktopInput().SetBindings(jumpOnJ.ApplyTo(KeyBindings::Defaults()));
    SkaterControl& sc = h.play();
    ASSERT_TRUE(h.RunUntilPlaying());
    for (int frames = 0; sc.currentGameState != sc.GAME_STATE_TRICK_TIP && frames < 100; ++frames)
        h.Frames(1);
    ASSERT_EQ(sc.currentGameState, sc.GAME_STATE_TRICK_TIP);
    ASSERT_NE(sc.tips.trickTipKeysText, nullptr);
    EXPECT_EQ(sc.tips.trickTipKeysText->text, "Left Shift or X pushes, J jumps.");
    // The line is on the panel: in its bar, just in front of it, broken to the bar's width.
    const engine::SceneObject* line = nullptr;
    for (const engine::SceneObject* child : sc.trickTipBackground->children())
        if (child->textLabel() == sc.tips.trickTipKeysText) line = child;
    ASSERT_NE(line, nullptr);
    const engine::Vector3 panel = sc.trickTipBackground->position(), at = line->position();
    EXPECT_LT(at.x, panel.x) << "starts left of the middle";
    EXPECT_LT(at.y, panel.y - 8) << "in the bottom bar";
    EXPECT_LT(at.z, panel.z);
    EXPECT_GT(sc.tips.trickTipKeysText->wrapWidth, 0);

    h.Frames(90);  // past the first tip's delay
    h.context().input.KeyDown("return");
    h.Frames(1);
    h.context().input.KeyUp("return");
    h.Frames(1);
    EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_PLAYING);
}

}  // namespace
