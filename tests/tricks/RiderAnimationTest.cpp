// The rider's frame player: the sheet cell shown, the step timing, how each kind of trick ends and
// the push-off that lets the rider go.
#include <gtest/gtest.h>

#include <vector>

#include "tricks/TrickTestSupport.h"

namespace {

using tricktest::Rider;

TEST(SetSkaterFrame, SelectsTheCellOfTheSheet) {
    Rider r;
    struct Case {
        int frame;
        double u, v;
    };
    // Cells are 0.08984375 of the sheet, 11 to a row; row 0 is the top of the texture.
    const Case cases[] = {
        {0, 0, 0.91015625},
        {10, 0.8984375, 0.91015625},
        {11, 0, 0.8203125},
        {120, 0.8984375, 0.01171875},
    };
    for (const Case& c : cases) {
        r.sc.SetSkaterFrame(c.frame);
        EXPECT_DOUBLE_EQ(r.sc.animation.skaterFrames->textureOffset.x, c.u) << c.frame;
        EXPECT_DOUBLE_EQ(r.sc.animation.skaterFrames->textureOffset.y, c.v) << c.frame;
        EXPECT_DOUBLE_EQ(r.sc.animation.skaterFrames->textureScale.x, 0.08984375);
        EXPECT_DOUBLE_EQ(r.sc.animation.skaterFrames->textureScale.y, 0.08984375);
    }
}

// The push-off never ends by itself, so its frame index counts the steps made.
TEST(FramePlayer, StepsOncePer30msAndNeverTwiceInAFrame) {
    struct Case {
        float dt;
        int frames, steps;
    };
    const Case cases[] = {
        {1.0f / 60, 12, 6},   // every other frame
        {1.0f / 30, 12, 12},  // every frame
        {0.025f, 12, 6},      // the timer restarts at 0: no overshoot is carried into the next step
        {0.04f, 12, 12},     {0.2f, 5, 5},  // a long frame still makes one step
        {0.012f, 12, 4},
    };
    for (const Case& c : cases) {
        Rider r;
        SkaterControl& sc = r.sc;
        sc.flow.standingStill = false;  // keep the board from dropping
        sc.currentTrick = sc.TRICK_PUSH_OFF;
        sc.currentFrame = 0;
        sc.animation.frameTimer = 0;
        for (int i = 0; i < c.frames; ++i)
            r.AnimationFrame(c.dt);
        EXPECT_EQ(sc.currentFrame, c.steps) << "dt " << c.dt;
    }
}

TEST(FramePlayer, ASoftLandingAt60And30FramesPerSecond) {
    struct Case {
        float dt;
        std::vector<int> shown;  // the cell after each frame
    };
    // The snowboard's soft landing is 14, 15, 15, 15, 14; then it rolls (17).
    const Case cases[] = {
        {1.0f / 60, {99, 14, 14, 15, 15, 15, 15, 15, 15, 14, 14, 17}},
        {1.0f / 30, {14, 15, 15, 15, 14, 17}},
    };
    for (const Case& c : cases) {
        Rider r;
        SkaterControl& sc = r.sc;
        r.Rolling();
        ASSERT_TRUE(sc.DoTrick(sc.TRICK_LAND_SOFT));
        sc.animation.frameTimer = 0;
        sc.SetSkaterFrame(99);
        std::vector<int> shown;
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            r.AnimationFrame(c.dt);
            shown.push_back(r.Shown());
        }
        EXPECT_EQ(shown, c.shown) << "dt " << c.dt;
        EXPECT_EQ(sc.currentTrick, sc.TRICK_NONE);
        EXPECT_EQ(sc.currentFrame, 1);
    }
}

TEST(FramePlayer, PushLandAndJumpTricksEndAfterTheirListAndTheRiderRolls) {
    struct Case {
        int trick;
        int length;
    };
    const Case cases[] = {
        {SkaterControl::TRICK_PUSH, 15},  // the snowboard's medium push
        {SkaterControl::TRICK_LAND_SOFT, 5},
        {SkaterControl::TRICK_LAND_HARD, 8},
        {SkaterControl::TRICK_SNOWBOARD_OLLIE, 10},
        {SkaterControl::TRICK_SNOWBOARD_720_FLIP, 26},
        {SkaterControl::TRICK_SNOWBOARD_METHOD, 10},
        {SkaterControl::TRICK_VICTORY, 13},
        {SkaterControl::TRICK_RACE_LOST, 1},
    };
    for (const Case& c : cases) {
        Rider r;
        SkaterControl& sc = r.sc;
        const int trick = c.trick;
        SCOPED_TRACE(trick);
        r.Rolling();
        ASSERT_TRUE(sc.DoTrick(trick));
        sc.animation.frameTimer = 0;
        for (int i = 0; i < c.length; ++i)
            r.AnimationFrame(1.0f / 30);
        EXPECT_EQ(sc.currentTrick, trick);
        EXPECT_EQ(sc.currentFrame, c.length);
        r.AnimationFrame(1.0f / 30);
        EXPECT_EQ(sc.currentTrick, sc.TRICK_NONE);
        EXPECT_EQ(sc.currentFrame, 1);
        EXPECT_EQ(r.Shown(), sc.animation.rollingFrame);
    }
}

TEST(FramePlayer, APushSpeedsUpOnItsSecondStepUnlessSlamming) {
    for (bool slamming : {false, true}) {
        Rider r;
        SkaterControl& sc = r.sc;
        r.Rolling();
        sc.moveVector.x = 30;
        ASSERT_TRUE(sc.DoTrick(sc.TRICK_PUSH));
        if (slamming) sc.currentMoveType = sc.MOVE_SLAMMING;
        sc.animation.frameTimer = 0;
        sc.motion.forwardBoost = false;
        r.AnimationFrame(1.0f / 30);
        EXPECT_FALSE(sc.motion.forwardBoost);
        r.AnimationFrame(1.0f / 30);
        EXPECT_EQ(sc.motion.forwardBoost, !slamming);
        if (!slamming) {
            EXPECT_FLOAT_EQ(sc.motion.forwardBoostAmount, 30 + 19);
        }
    }
}

TEST(FramePlayer, APushEndingWithAnotherWaitingKeepsItsLastCell) {
    Rider r;
    SkaterControl& sc = r.sc;
    r.Rolling();
    ASSERT_TRUE(sc.DoTrick(sc.TRICK_PUSH));
    sc.controls.pushButtonCached = true;
    sc.animation.frameTimer = 0;
    for (int i = 0; i < 15; ++i)
        r.AnimationFrame(1.0f / 30);
    EXPECT_EQ(r.Shown(), 13);
    EXPECT_FALSE(sc.controls.justFinishedPushing);
    r.AnimationFrame(1.0f / 30);
    EXPECT_EQ(sc.currentTrick, sc.TRICK_NONE);
    EXPECT_TRUE(sc.controls.justFinishedPushing);
    EXPECT_EQ(r.Shown(), 13) << "no rolling pose between two pushes";
}

TEST(FramePlayer, AirAndFlatTricksTakeOffOnTheirFirstStep) {
    for (int trick : {SkaterControl::TRICK_SNOWBOARD_OLLIE, SkaterControl::TRICK_SNOWBOARD_METHOD,
                      SkaterControl::TRICK_SNOWBOARD_BACK_FLIP}) {
        Rider r;
        SkaterControl& sc = r.sc;
        r.Rolling();
        ASSERT_TRUE(sc.DoTrick(trick));
        sc.animation.frameTimer = 0;
        r.AnimationFrame(1.0f / 60);
        EXPECT_EQ(sc.currentMoveType, sc.MOVE_ROLLING) << "no step yet";
        r.AnimationFrame(1.0f / 60);
        EXPECT_EQ(sc.currentMoveType, sc.MOVE_JUMPING);
        EXPECT_DOUBLE_EQ(sc.moveVector.y, 66);
        EXPECT_EQ(r.Shown(), 33);
    }
}

TEST(FramePlayer, AGrindHoldsItsLastCell) {
    struct Case {
        VehicleType ride;
        int trick;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {VehicleType::SNOWBOARD, SkaterControl::TRICK_SNOWBOARD_NOSE_GRIND, {34, 97, 98, 98, 98, 98, 98, 98}},
        {VehicleType::SNOWBOARD, SkaterControl::TRICK_SNOWBOARD_5050_GRIND, {30, 31, 32, 32, 32, 32, 32, 32}},
        {VehicleType::BMX, SkaterControl::TRICK_BMX_PEG_GRIND, {0, 0, 0, 0, 0, 0, 0, 0}},
        {VehicleType::SNOWSKATE, SkaterControl::TRICK_SNOWSKATE_DARKSLIDE, {19, 20, 20, 20, 20, 20, 20, 20}},
    };
    for (const Case& c : cases) {
        Rider r(c.ride);
        SkaterControl& sc = r.sc;
        const int trick = c.trick;
        r.Rolling();
        r.RailInReach();
        ASSERT_TRUE(sc.DoTrick(trick));
        sc.currentMoveType = sc.MOVE_GRINDING;
        sc.animation.frameTimer = 0;
        sc.SetSkaterFrame(99);
        std::vector<int> shown;
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            r.AnimationFrame(1.0f / 30);
            shown.push_back(r.Shown());
        }
        EXPECT_EQ(shown, c.shown) << trick;
        EXPECT_EQ(sc.currentTrick, trick);
        EXPECT_EQ(sc.currentFrame, static_cast<int>(sc.TrickFramesOf(trick).size()) - 1);
        EXPECT_EQ(sc.currentMoveType, sc.MOVE_GRINDING) << "a grind does not take off";
    }
}

TEST(FramePlayer, OtherTricksShowTheRollingCellAndNoTrickLeavesTheLastOne) {
    Rider r(VehicleType::SNOWSKATE);
    SkaterControl& sc = r.sc;
    r.Rolling();
    // The nollie has a list but no control asks for it; a sled trick is not the skateboard's.
    for (int trick : {sc.TRICK_SNOWSKATE_NOLLIE, sc.TRICK_SLED_INDY_GRAB}) {
        sc.currentTrick = trick;
        sc.currentFrame = 0;
        sc.SetSkaterFrame(99);
        r.AnimationFrame(1.0f / 60);
        EXPECT_EQ(r.Shown(), 11) << trick;
        EXPECT_EQ(sc.currentTrick, trick);
        EXPECT_EQ(sc.currentFrame, 0);
    }
    sc.currentTrick = sc.TRICK_NONE;
    sc.SetSkaterFrame(99);
    for (int i = 0; i < 4; ++i)
        r.AnimationFrame(1.0f / 30);
    EXPECT_EQ(r.Shown(), 99);
}

TEST(PushOff, ShowsTheRollingCellAfterItsListAndLetsGoAtItsStartFrame) {
    struct Case {
        VehicleType ride;
        std::vector<int> shown;  // the cell after each step
        int letGoStep;           // the step after which the board is down (1-based)
    };
    const Case cases[] = {
        // List 0-4, rolling 17, lets go at index 6: after the list is over.
        {VehicleType::SNOWBOARD, {0, 1, 2, 3, 4, 17, 17, 17, 17}, 6},
        // List 0-9, lets go at index 6 while the list still plays.
        {VehicleType::DISH, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}, 6},
        {VehicleType::SNOWSKATE, {112, 112, 113, 114, 115, 14, 17, 18, 11, 11}, 8},
        {VehicleType::BMX, {91, 91, 91, 91, 91, 91, 91, 91, 91, 92, 93, 94, 95, 96, 0, 0}, 14},
    };
    for (const Case& c : cases) {
        Rider r(c.ride);
        SkaterControl& sc = r.sc;
        SCOPED_TRACE(static_cast<int>(c.ride));
        ASSERT_EQ(sc.currentTrick, sc.TRICK_PUSH_OFF);
        ASSERT_TRUE(sc.flow.standingStill);
        sc.ground.currTile = &r.flat;
        sc.animation.frameTimer = 0;
        std::vector<int> shown;
        for (std::size_t step = 1; step <= c.shown.size(); ++step) {
            r.AnimationFrame(1.0f / 30);
            shown.push_back(r.Shown());
            const bool down = static_cast<int>(step) >= c.letGoStep;
            EXPECT_EQ(sc.flow.standingStill, !down) << "step " << step;
            EXPECT_EQ(sc.currentMoveType, down ? sc.MOVE_ROLLING : sc.MOVE_NONE) << "step " << step;
        }
        EXPECT_EQ(shown, c.shown);
        // The push the board drop asks for is refused: the push-off stays until a landing or grind.
        EXPECT_EQ(sc.currentTrick, sc.TRICK_PUSH_OFF);
    }
}

TEST(PushOff, TheRiderRollsOffTheStartWithoutAPush) {
    Rider r;
    SkaterControl& sc = r.sc;
    ASSERT_TRUE(r.h.RunUntilPlaying());
    // Six steps at 60 frames per second take at least ten frames.
    r.h.Frames(9);
    EXPECT_TRUE(sc.flow.standingStill);
    EXPECT_EQ(sc.currentTrick, sc.TRICK_PUSH_OFF);
    r.h.Frames(3);
    EXPECT_FALSE(sc.flow.standingStill);
    // The board meets the ground: the first landing replaces the push-off, and no push plays.
    r.h.Frames(20);
    EXPECT_EQ(sc.currentMoveType, sc.MOVE_ROLLING);
    EXPECT_EQ(sc.currentTrick, sc.TRICK_NONE);
    EXPECT_EQ(r.Shown(), sc.animation.rollingFrame);
    EXPECT_FALSE(sc.motion.forwardBoost);
    EXPECT_GT(sc.theSkater->position().x, 32);
    EXPECT_TRUE(sc.DoTrick(sc.TRICK_PUSH)) << "from now on the rider can push";
}

}  // namespace
