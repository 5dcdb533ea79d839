// The trick label (its text, colours, scroll and the second it stays up), the score label and the
// star gauge, and combos scored by real landings in the play scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tricks/ComboTestSupport.h"

namespace {

using combotest::ComboRider;
using combotest::IsShown;
using S = SkaterControl;
using TrickField = int;  // a trick id

constexpr TrickField kOllie = S::TRICK_SNOWBOARD_OLLIE, kTail = S::TRICK_SNOWBOARD_TAIL_GRAB,
                     kSlob = S::TRICK_SNOWBOARD_SLOB_GRAB, kMethod = S::TRICK_SNOWBOARD_METHOD,
                     kIndy = S::TRICK_SNOWBOARD_360_INDY;

void DoCombo(ComboRider& r, const std::vector<TrickField>& tricks) {
    r.InAir();
    for (TrickField t : tricks)
        r.sc.AddTrickToCombo(t);
}

TEST(TrickLabel, ListsTheTricksAndOnceLandedThePoints) {
    struct Case {
        std::vector<TrickField> tricks;
        int landingFrame;  // 0: still in the air
        const char* text;
    };
    const Case cases[] = {
        {{kOllie}, 0, " + Ollie\n"},
        {{kOllie, kTail}, 0, " + Ollie\n + Tail Grab\n"},
        {{kOllie}, 1, " + Ollie\n   0 pts"},
        {{kOllie, kTail}, 1, " + Ollie\n + Tail Grab\n   200 pts"},
        // A bonus combo of odd length loses the blank that opens its first line.
        {{kOllie, kTail, kSlob}, 1, "+ Ollie\n + Tail Grab\n + Slob Grab\n   450 pts"},
        {{kOllie, kTail, kSlob, kMethod}, 1, " + Ollie\n + Tail Grab\n + Slob Grab\n + Method\n   800 pts"},
        {{kOllie, kTail, kSlob, kMethod, kIndy},
         1,
         "+ Ollie\n + Tail Grab\n + Slob Grab\n + Method\n + 360 Indy\n   1250 pts"},
        {{kOllie, kTail}, 4, " + Ollie\n + Tail Grab\n  SKETCHY!!!\n   100 pts"},
        {{kOllie, kTail, kSlob}, 4, " + Ollie\n + Tail Grab\n + Slob Grab\n  SKETCHY!!!\n   225 pts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ComboRider r;
        DoCombo(r, c.tricks);
        if (c.landingFrame > 0) r.Land(c.landingFrame);
        EXPECT_EQ(r.Label(), c.text);
        EXPECT_EQ(r.sc.combo.tricksDisplayText, c.text);
    }
}

TEST(TrickLabel, AComboOpenedByABoostShowsItsJumpAsABoost) {
    struct Case {
        bool boosting, boostingCombo;
        const char* text;
    };
    // The boost flag of the combo outlives the flush at the start of a combo only while boosting.
    const Case cases[] = {{true, true, " + BOOST\n + Tail Grab\n"},
                          {false, true, " + Ollie\n + Tail Grab\n"},
                          {true, false, " + Ollie\n + Tail Grab\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ComboRider r;
        r.sc.air.boosting = c.boosting;
        r.sc.combo.boostingCombo = c.boostingCombo;
        DoCombo(r, {kOllie, kTail});
        EXPECT_EQ(r.Label(), c.text);
    }
}

TEST(TrickLabel, ColoursFollowTheComboAndTheLocation) {
    struct Case {
        int location;
        engine::Color readOuts;  // lives, score and tokens
    };
    // The trick label is bright in a dark outline on every sky: white, gold once landed, red once
    // failed.
    const engine::Color running{1, 1, 1, 1}, landed{1, 0.82f, 0.2f, 1}, failed{1, 0.3f, 0.3f, 1};
    const Case cases[] = {{1, {0.2f, 0.2f, 0.2f, 1}}, {3, {0.2f, 0.2f, 0.2f, 1}}, {4, {0.8f, 0.9f, 0.9f, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        PlayHarness h(PlaySetup{tricktest::kFlat, c.location, 1});
        h.Frames(1);
        S& sc = h.play();
        // The scene start colours the read-outs.
        EXPECT_EQ(sc.hud.tricksTextMesh->color, running);
        EXPECT_GT(sc.hud.tricksTextMesh->effect.outlineWidth, 0);
        EXPECT_EQ(sc.hud.livesTextMesh->color, c.readOuts);
        EXPECT_EQ(sc.hud.scoreTextMesh->color, c.readOuts);
        EXPECT_EQ(sc.hud.tokensTextMesh->color, c.readOuts);

        sc.currentMoveType = sc.MOVE_JUMPING;
        sc.AddTrickToCombo(sc.TRICK_SNOWBOARD_TAIL_GRAB);
        sc.EndTrickCombo();
        EXPECT_EQ(sc.hud.tricksTextMesh->color, landed);
        sc.AddTrickToCombo(sc.TRICK_SNOWBOARD_TAIL_GRAB);
        EXPECT_EQ(sc.hud.tricksTextMesh->color, running);
        sc.CancelCombo();
        EXPECT_EQ(sc.hud.tricksTextMesh->color, failed);
    }
}

TEST(TrickLabel, ScrollsUpALinePerTrickBeyondTheSecond) {
    ComboRider r;
    S& sc = r.sc;
    engine::SceneObject* label = sc.hud.GUI_tricks3DText;
    const engine::Vector3 start = sc.hud.trickTextStartPosition;
    ASSERT_EQ(label->localPosition(), start);

    const float offsets[] = {0, 0, 3.07f, 2 * 3.07f, 3 * 3.07f};
    const TrickField tricks[] = {kOllie, kTail, kSlob, kMethod, kIndy};
    r.InAir();
    for (int i = 0; i < 5; ++i) {
        sc.AddTrickToCombo(tricks[i]);
        EXPECT_FLOAT_EQ(sc.combo.trickDisplayOffsetY, offsets[i]) << i + 1 << " tricks";
    }
    EXPECT_EQ(label->localPosition(), start) << "the label moves only with the frame loop";

    // The scene is still in its ready pause, where the frame loop only scrolls the label. It closes
    // five times the engine's frame time of the remaining way each frame: the game's own clamp of
    // the frame time does not apply.
    const double target = start.y + 3 * 3.07f;
    r.h.Frames(1, 0.1);
    EXPECT_NEAR(label->localPosition().y, start.y + (target - start.y) * 0.5, 1e-6);
    r.h.Frames(1, 0.1);
    EXPECT_NEAR(label->localPosition().y, start.y + (target - start.y) * 0.75, 1e-6);
    r.h.Frames(1, 0.25);  // factor 1.25, held at 1
    EXPECT_NEAR(label->localPosition().y, target, 1e-6);
    EXPECT_EQ(label->localPosition().x, start.x);
    EXPECT_EQ(label->localPosition().z, start.z);

    // Clearing the label puts it straight back.
    sc.FlushDisplayTricks();
    EXPECT_EQ(label->localPosition(), start);
    EXPECT_FLOAT_EQ(sc.combo.trickDisplayOffsetY, 0);
}

TEST(TrickLabel, AFinishedComboStaysUpForOneSecond) {
    ComboRider r;
    S& sc = r.sc;
    DoCombo(r, {kOllie, kTail, kSlob});
    r.Land();
    for (int i = 0; i < 3; ++i)
        r.Display(0.25f);
    EXPECT_EQ(r.Label(), "+ Ollie\n + Tail Grab\n + Slob Grab\n   450 pts");
    r.Display(0.25f);
    EXPECT_EQ(r.Label(), "");
    EXPECT_EQ(sc.hud.GUI_tricks3DText->localPosition(), sc.hud.trickTextStartPosition);

    // A new combo clears the last one at once.
    DoCombo(r, {kOllie, kTail});
    r.Land();
    r.Display(0.25f);
    r.sc.AddTrickToCombo(sc.TRICK_SNOWBOARD_METHOD);
    EXPECT_EQ(r.Label(), " + Method\n");
    EXPECT_EQ(r.LabelColour(), sc.combo.guiTextColor);
}

TEST(TrickLabel, ASlamLeavesTheListInRedForOneSecondAndScoresNothing) {
    ComboRider r;
    S& sc = r.sc;
    ASSERT_TRUE(r.h.RunUntilPlaying());
    sc.flow.gameStarted = true;
    DoCombo(r, {kOllie, kTail});
    ASSERT_FALSE(IsShown(sc.sprites.GUI_bailedTransform));

    sc.OnSlamStart();
    EXPECT_EQ(r.Label(), " + Ollie\n + Tail Grab\n");
    EXPECT_EQ(r.LabelColour(), sc.combo.guiComboFailedColor);
    EXPECT_TRUE(IsShown(sc.sprites.GUI_bailedTransform));
    EXPECT_FALSE(sc.combo.inTrickCombo);
    EXPECT_TRUE(sc.combo.currentComboList.empty());
    EXPECT_TRUE(sc.combo.comboList.empty()) << "a failed combo is not a landed one";

    r.h.Frames(57);  // 0.95 s of the real frame loop while the rider slams
    EXPECT_EQ(r.Label(), " + Ollie\n + Tail Grab\n");
    r.h.Frames(6);
    EXPECT_EQ(r.Label(), "");
    EXPECT_FLOAT_EQ(GlobalSettings::levelSelectCurrentScore, 0);
    EXPECT_EQ(sc.hud.scoreTextMesh->text, "0");
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 4);
}

TEST(StarGauge, ShowsOneStarPerEighthOfTheScoreToBeat) {
    // Level 1-1 is to be beaten with 4300 points.
    struct Case {
        float score;
        int star;
    };
    const Case cases[] = {{0, 1},    {537, 1},  {538, 2},  {1074, 2}, {1075, 3}, {2149, 4},
                          {2150, 5}, {3762, 7}, {3763, 8}, {4299, 8}, {4300, 9}, {100000, 9}};
    ComboRider r;
    S& sc = r.sc;
    ASSERT_EQ(GlobalSettings::GetLevelScoreToBeat(1, 1), 4300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        GlobalSettings::levelSelectCurrentScore = c.score;
        sc.UpdateCurrentScore();
        EXPECT_EQ(sc.hud.scoreTextMesh->text, std::to_string(static_cast<int>(c.score)));
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(IsShown(sc.sprites.GUI_stars[i]), i + 1 == c.star) << "star " << i + 1;
    }
}

TEST(StarGauge, ALevelWithoutAPositiveTargetIsBeatenAtOnce) {
    struct Case {
        float score;
        int target, star;
    };
    const Case cases[] = {{0, 0, 9},    {250, 0, 9},    {0, -100, 9},    {-10, 0, 9},
                          {0, 8000, 1}, {999, 8000, 1}, {1000, 8000, 2}, {8000, 8000, 9}};
    for (const Case& c : cases)
        EXPECT_EQ(S::StarStepForScore(c.score, c.target), c.star) << c.score << " of " << c.target;

    // A level outside the table has no target any score reaches.
    ComboRider r;
    GlobalSettings::levelSelectCurrentLevelNumber = 31;
    GlobalSettings::levelSelectCurrentScore = 50000;
    r.sc.UpdateCurrentScore();
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(IsShown(r.sc.sprites.GUI_stars[i]), i == 0) << "star " << i + 1;
}

// The real frame loop: the rider rolls along the flat, jumps, and lands.
struct Landing : ComboRider {
    Landing() {
        EXPECT_TRUE(h.RunUntilPlaying());
        sc.flow.gameStarted = true;
        Rolling();
        sc.moveVector = {30, 0, 0};
    }
    // Frames until the rider is back on the ground (false if it never lands).
    bool UntilLanded(int maxFrames = 120) {
        for (int i = 0; i < maxFrames; ++i) {
            h.Frames(1);
            if (sc.currentMoveType == sc.MOVE_ROLLING) return true;
        }
        return false;
    }
    // Frames until the running trick has played to its end.
    bool UntilTrickEnds(int maxFrames = 120) {
        for (int i = 0; i < maxFrames; ++i) {
            h.Frames(1);
            if (sc.currentTrick == sc.TRICK_NONE) return true;
        }
        return false;
    }
};

TEST(ComboLanding, AnOllieLandedCleanlyScoresNothingAndShowsItsPoints) {
    Landing r;
    S& sc = r.sc;
    ASSERT_TRUE(sc.DoTrick(sc.TRICK_SNOWBOARD_OLLIE));
    r.h.Frames(2);
    ASSERT_EQ(sc.currentMoveType, sc.MOVE_JUMPING);
    ASSERT_TRUE(r.UntilLanded());
    EXPECT_EQ(r.Label(), " + Ollie\n   0 pts");
    EXPECT_EQ(r.LabelColour(), sc.combo.trickLandedColor);
    EXPECT_EQ(sc.combo.comboList, std::vector<std::string>{"6_"});
    EXPECT_FLOAT_EQ(GlobalSettings::levelSelectCurrentScore, 0);
}

TEST(ComboLanding, ALongTrickStillTurningAtTheLandingIsSketchy) {
    Landing r;
    S& sc = r.sc;
    ASSERT_TRUE(sc.DoTrick(sc.TRICK_SNOWBOARD_OLLIE));
    ASSERT_TRUE(r.UntilTrickEnds());
    ASSERT_NE(sc.currentMoveType, sc.MOVE_ROLLING) << "the ollie ends in the air";
    // The 720's 26 entries take far longer than what is left of the jump.
    ASSERT_TRUE(sc.DoTrick(sc.TRICK_SNOWBOARD_720_FLIP));
    ASSERT_TRUE(r.UntilLanded());
    EXPECT_EQ(r.Label(), " + Ollie\n + 720\n  SKETCHY!!!\n   100 pts");
    EXPECT_FLOAT_EQ(GlobalSettings::levelSelectCurrentScore, 100);  // (100 + 100) x 0.5
    EXPECT_EQ(sc.hud.scoreTextMesh->text, "100");
}

}  // namespace
