// Combo arithmetic: what a landed combo adds to the run score, worked out by hand from the scoring
// rules (first trick adds nothing when it opens the combo, the last one counts twice, the repeat
// penalty, the length multiplier, the vehicle and sketchy factors, the hang-time bonus, extra lives).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tricks/ComboTestSupport.h"

namespace {

using combotest::ComboRider;
using S = SkaterControl;
using TrickField = int;  // a trick id

float LandCombo(ComboRider& r, const std::vector<int>& tricks, int frame = 1) {
    r.InAir();
    for (int t : tricks)
        r.sc.AddTrickToCombo(t);
    return r.Land(frame);
}

TEST(ComboScore, ALandedComboScoresItsLaterTricksAndTheLastOneTwice) {
    struct Case {
        std::vector<TrickField> tricks;
        float score;
    };
    const Case cases[] = {
        // The ollie is worth nothing in the manual controls; alone, a trick counts once.
        {{S::TRICK_SNOWBOARD_OLLIE}, 0},
        {{S::TRICK_SNOWBOARD_TAIL_GRAB}, 100},
        {{S::TRICK_SNOWBOARD_OLLIE, S::TRICK_SNOWBOARD_TAIL_GRAB}, 200},
        {{S::TRICK_SNOWBOARD_TAIL_GRAB, S::TRICK_SNOWBOARD_SLOB_GRAB}, 200},
        // The opening trick never counts once another follows: here only the ollie counts, twice.
        {{S::TRICK_SNOWBOARD_TAIL_GRAB, S::TRICK_SNOWBOARD_OLLIE}, 0},
        // Three tricks and more: times half their number.
        {{S::TRICK_SNOWBOARD_OLLIE, S::TRICK_SNOWBOARD_TAIL_GRAB, S::TRICK_SNOWBOARD_SLOB_GRAB}, 450},
        {{S::TRICK_SNOWBOARD_OLLIE, S::TRICK_SNOWBOARD_TAIL_GRAB, S::TRICK_SNOWBOARD_SLOB_GRAB,
          S::TRICK_SNOWBOARD_METHOD},
         800},
        {{S::TRICK_SNOWBOARD_OLLIE, S::TRICK_SNOWBOARD_TAIL_GRAB, S::TRICK_SNOWBOARD_SLOB_GRAB,
          S::TRICK_SNOWBOARD_METHOD, S::TRICK_SNOWBOARD_360_INDY},
         1250},
    };
    for (const Case& c : cases) {
        ComboRider r;
        const std::vector<int> tricks = c.tricks;
        SCOPED_TRACE(S::ArrayListToString(tricks));
        EXPECT_FLOAT_EQ(LandCombo(r, tricks), c.score);
        EXPECT_FLOAT_EQ(GlobalSettings::levelSelectCurrentScore, c.score);
        EXPECT_EQ(r.sc.hud.scoreTextMesh->text, std::to_string(static_cast<int>(c.score)));
        EXPECT_FALSE(r.sc.combo.inTrickCombo);
        EXPECT_TRUE(r.sc.combo.currentComboList.empty());
    }
}

TEST(ComboScore, TheLengthMultiplierIsHalfTheTrickCountTruncatedForTheRecord) {
    struct Case {
        int tricks;
        float score;  // of a combo whose running score is 100 per trick
        bool bonus;
        int multiplier;
    };
    const Case cases[] = {{1, 100, false, 0}, {2, 200, false, 0}, {3, 450, true, 1},
                          {4, 800, true, 2},  {5, 1250, true, 2}, {6, 1800, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tricks);
        ComboRider r;
        S& sc = r.sc;
        sc.combo.currentComboList.assign(static_cast<std::size_t>(c.tricks), sc.TRICK_SNOWBOARD_TAIL_GRAB);
        sc.combo.currentComboScore = 100.0f * static_cast<float>(c.tricks);
        sc.AddCurrentComboScore();
        EXPECT_FLOAT_EQ(sc.combo.currentComboScore, c.score);
        EXPECT_EQ(sc.combo.comboBonus, c.bonus);
        EXPECT_EQ(sc.combo.comboMultiplier, c.multiplier);
    }
}

TEST(ComboScore, LandingTheSameComboAgainInAnAttemptEarnsLess) {
    ComboRider r;
    S& sc = r.sc;
    const std::vector<int> ollieTail{sc.TRICK_SNOWBOARD_OLLIE, sc.TRICK_SNOWBOARD_TAIL_GRAB};
    const std::vector<int> ollieSlob{sc.TRICK_SNOWBOARD_OLLIE, sc.TRICK_SNOWBOARD_SLOB_GRAB};
    const std::vector<int> tailOllie{sc.TRICK_SNOWBOARD_TAIL_GRAB, sc.TRICK_SNOWBOARD_OLLIE};

    EXPECT_FLOAT_EQ(LandCombo(r, ollieTail), 200);
    EXPECT_FLOAT_EQ(LandCombo(r, ollieTail), 100);  // half
    EXPECT_FLOAT_EQ(LandCombo(r, ollieTail), 66);   // a third, truncated
    // Another combo is new, and the same tricks in another order are another combo.
    EXPECT_FLOAT_EQ(LandCombo(r, ollieSlob), 200);
    EXPECT_FLOAT_EQ(
        LandCombo(r, {sc.TRICK_SNOWBOARD_OLLIE, sc.TRICK_SNOWBOARD_TAIL_GRAB, sc.TRICK_SNOWBOARD_SLOB_GRAB}),
        450);
    EXPECT_FLOAT_EQ(LandCombo(r, ollieTail), 50);  // the fourth time
    LandCombo(r, tailOllie);
    EXPECT_EQ(sc.combo.comboList,
              (std::vector<std::string>{"6_14_", "6_14_", "6_14_", "6_13_", "6_14_13_", "6_14_", "14_6_"}));
    EXPECT_FLOAT_EQ(GlobalSettings::levelSelectCurrentScore, 200 + 100 + 66 + 200 + 450 + 50 + 0);

    // A new attempt forgets the combos of the last one.
    sc.ResetGame();
    EXPECT_TRUE(sc.combo.comboList.empty());
    EXPECT_FLOAT_EQ(LandCombo(r, ollieTail), 200);
}

TEST(ComboScore, ALongTimeInTheAirMakesOneTrickWorthHalfAgain) {
    // A step is a trick done now, or seconds spent in the air or on a rail.
    struct Step {
        TrickField trick;
        float air, rail;
    };
    const TrickField ollie = S::TRICK_SNOWBOARD_OLLIE, tail = S::TRICK_SNOWBOARD_TAIL_GRAB,
                     slob = S::TRICK_SNOWBOARD_SLOB_GRAB;
    auto trick = [](TrickField t) { return Step{t, 0, 0}; };
    auto air = [](float s) { return Step{S::TRICK_NONE, s, 0}; };
    auto rail = [](float s) { return Step{S::TRICK_NONE, 0, s}; };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        float score;
    };
    const Case cases[] = {
        // 150 for the tail grab; the clock starts over, so the slob grab earns 100 twice: 350 x 1.5.
        {"the bonus is taken once", {trick(ollie), air(1), trick(tail), trick(slob)}, 525},
        // The last trick counted again at the landing can take the bonus too: 100 + 150.
        {"the landing takes the bonus", {trick(ollie), trick(tail), air(1)}, 250},
        {"just short of the hang time", {trick(ollie), air(0.5f), trick(tail), air(0.25f), air(0.125f)}, 200},
        // A trick without the bonus does not restart the clock.
        {"the clock runs on past plain tricks", {trick(ollie), air(0.5f), trick(tail), air(0.5f)}, 250},
        {"a rail stops the clock", {trick(ollie), air(0.75f), rail(0.5f), air(0.5f), trick(tail)}, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComboRider r;
        S& sc = r.sc;
        for (const Step& s : c.steps) {
            if (s.trick) {
                sc.currentMoveType = sc.MOVE_JUMPING;
                sc.AddTrickToCombo(s.trick);
            } else {
                sc.currentMoveType = s.rail > 0 ? sc.MOVE_GRINDING : sc.MOVE_JUMPING;
                r.Display(s.rail > 0 ? s.rail : s.air);
            }
        }
        EXPECT_FLOAT_EQ(r.Land(), c.score);
    }
}

TEST(ComboScore, VehicleGrindsAndSketchyLandingsScaleTheCombo) {
    struct Case {
        std::vector<TrickField> tricks;
        bool vehicle;
        int landingFrame;  // of the tail grab's ten entries: 1 is clean, 4 is sketchy
        float score;
    };
    const TrickField ollie = S::TRICK_SNOWBOARD_OLLIE, slob = S::TRICK_SNOWBOARD_SLOB_GRAB,
                     tail = S::TRICK_SNOWBOARD_TAIL_GRAB;
    const Case cases[] = {
        {{ollie, tail}, true, 1, 300},
        {{ollie, tail}, false, 4, 100},
        {{ollie, tail}, true, 4, 150},
        {{tail}, false, 4, 50},
        {{ollie, slob, tail}, true, 4, 337},  // 450 x 1.5 x 0.5, truncated
        {{ollie, slob, slob, tail}, true, 1, 1200},
    };
    for (const Case& c : cases) {
        ComboRider r;
        S& sc = r.sc;
        const std::vector<int> tricks = c.tricks;
        SCOPED_TRACE(S::ArrayListToString(tricks) + (c.vehicle ? " on a vehicle" : "") + " frame " +
                     std::to_string(c.landingFrame));
        r.InAir();
        for (int t : tricks) {
            sc.AddTrickToCombo(t);
            // The grind start marks it while the combo runs.
            if (c.vehicle) sc.combo.vehicleBonus = true;
        }
        EXPECT_FLOAT_EQ(r.Land(c.landingFrame), c.score);
    }
}

TEST(ComboScore, ALandingInTheMiddleOfTheLastTrickIsSketchy) {
    struct Case {
        TrickField trick;
        int frame;
        bool sketchy;
    };
    // Tail grab: 10 entries; 720: 26. The first two entries and the last three are clean.
    const Case cases[] = {
        {S::TRICK_SNOWBOARD_TAIL_GRAB, 0, false},
        {S::TRICK_SNOWBOARD_TAIL_GRAB, 1, false},
        {S::TRICK_SNOWBOARD_TAIL_GRAB, 2, true},
        {S::TRICK_SNOWBOARD_TAIL_GRAB, 6, true},
        {S::TRICK_SNOWBOARD_TAIL_GRAB, 7, false},
        {S::TRICK_SNOWBOARD_TAIL_GRAB, 9, false},
        {S::TRICK_SNOWBOARD_720_FLIP, 22, true},
        {S::TRICK_SNOWBOARD_720_FLIP, 23, false},
        // A trick with no frame list is never sketchy.
        {S::TRICK_BMX_PEDAL, 2, false},
    };
    for (const Case& c : cases) {
        ComboRider r;
        S& sc = r.sc;
        SCOPED_TRACE(std::to_string(c.trick) + " frame " + std::to_string(c.frame));
        r.InAir();
        sc.AddTrickToCombo(sc.TRICK_SNOWBOARD_OLLIE);
        sc.AddTrickToCombo(c.trick);
        const float full = 2.0f * static_cast<float>(sc.TrickScoreOf(c.trick));
        EXPECT_FLOAT_EQ(r.Land(c.frame), c.sketchy ? full / 2 : full);
        EXPECT_EQ(r.Label().find("  SKETCHY!!!") != std::string::npos, c.sketchy) << r.Label();
        // The next combo starts clean.
        EXPECT_FALSE(sc.combo.dudLanding);
    }
}

TEST(ComboScore, OneExtraLifeWhenTheRunScorePassesAMultipleOf30000) {
    struct Case {
        float before, combo;
        int livesGained;
    };
    const Case cases[] = {
        {29800, 200, 1},  // lands exactly on 30000
        {29700, 200, 0}, {30000, 200, 0},
        {59990, 10, 1},  {29900, 30200, 1},  // 30000 and 60000 in one combo: still one life
        {0, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.combo));
        ComboRider r;
        S& sc = r.sc;
        GlobalSettings::levelSelectCurrentScore = c.before;
        GlobalSettings::levelSelectNumberOfLives = 3;
        sc.RefreshLives();
        sc.combo.currentComboList = {sc.TRICK_SNOWBOARD_TAIL_GRAB};
        sc.combo.currentComboScore = c.combo;
        sc.AddCurrentComboScore();
        EXPECT_FLOAT_EQ(GlobalSettings::levelSelectCurrentScore, c.before + c.combo);
        EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 3 + c.livesGained);
        EXPECT_EQ(sc.hud.livesTextMesh->text, std::to_string(3 + c.livesGained));
    }
}

TEST(ComboScore, TheAutomaticControlsPayTheSameForEveryTrickButThePlainGrind) {
    struct Case {
        VehicleType ride;
        bool automatic;
        TrickField trick;
        float score;
    };
    const Case cases[] = {
        {VehicleType::SNOWBOARD, true, S::TRICK_SNOWBOARD_OLLIE, 100},
        {VehicleType::SNOWBOARD, true, S::TRICK_SNOWBOARD_TAIL_GRAB, 100},
        {VehicleType::SNOWBOARD, true, S::TRICK_SNOWBOARD_NOSE_GRIND, 100},
        {VehicleType::SNOWBOARD, true, S::TRICK_SNOWBOARD_5050_GRIND, 25},
        {VehicleType::SNOWBOARD, false, S::TRICK_SNOWBOARD_5050_GRIND, 0},
        {VehicleType::SNOWBOARD, false, S::TRICK_SNOWBOARD_NOSE_GRIND, 100},
        {VehicleType::BMX, true, S::TRICK_BMX_PEG_GRIND, 25},
        {VehicleType::BMX, true, S::TRICK_BMX_BUNNY_HOP, 100},
        {VehicleType::BMX, false, S::TRICK_BMX_BUNNY_HOP, 0},
        // Another ride's trick is worth nothing in the manual controls.
        {VehicleType::BMX, false, S::TRICK_SNOWBOARD_TAIL_GRAB, 0},
    };
    for (const Case& c : cases) {
        ComboRider r(c.ride);
        S& sc = r.sc;
        SCOPED_TRACE(std::to_string(c.trick) + (c.automatic ? " automatic" : " manual"));
        GlobalSettings::levelSelectAutoMode = c.automatic;
        EXPECT_FLOAT_EQ(sc.CalculateTrickScore(c.trick), c.score);
    }

    // A single ollie, worth nothing in the manual controls, is worth 100 in the automatic ones.
    ComboRider r;
    GlobalSettings::levelSelectAutoMode = true;
    EXPECT_FLOAT_EQ(LandCombo(r, {r.sc.TRICK_SNOWBOARD_OLLIE}), 100);
}

TEST(ComboScore, AGrindAskedForOnTheWayDownJoinsOnlyOnceTheRiderGrinds) {
    ComboRider r;
    S& sc = r.sc;
    sc.AddTrickToCombo(sc.TRICK_SNOWBOARD_OLLIE);
    sc.currentMoveType = sc.MOVE_FALLING;
    sc.AddTrickToCombo(sc.TRICK_SNOWBOARD_NOSE_GRIND);
    EXPECT_EQ(sc.combo.fillerTrickInWaiting, sc.TRICK_SNOWBOARD_NOSE_GRIND);
    r.Display(0.1f);
    EXPECT_EQ(sc.combo.currentComboList, std::vector<int>{sc.TRICK_SNOWBOARD_OLLIE});
    EXPECT_EQ(r.Label(), " + Ollie\n");

    sc.currentMoveType = sc.MOVE_GRINDING;
    r.Display(0.1f);
    EXPECT_EQ(sc.combo.fillerTrickInWaiting, sc.TRICK_NONE);
    EXPECT_EQ(r.Label(), " + Ollie\n + Nose Press\n");
    EXPECT_FLOAT_EQ(sc.combo.currentComboScore, 100);
    EXPECT_EQ(sc.combo.currentScoringTrick, sc.TRICK_SNOWBOARD_NOSE_GRIND);
    r.Display(0.1f);
    EXPECT_EQ(sc.combo.currentComboList.size(), 2u) << "the grind joins once";

    // A grind that never touched a rail before the landing is not part of the combo.
    ComboRider missed;
    missed.sc.AddTrickToCombo(missed.sc.TRICK_SNOWBOARD_OLLIE);
    missed.sc.currentMoveType = missed.sc.MOVE_FALLING;
    missed.sc.AddTrickToCombo(missed.sc.TRICK_SNOWBOARD_NOSE_GRIND);
    EXPECT_FLOAT_EQ(missed.Land(), 0);
    EXPECT_EQ(missed.Label(), " + Ollie\n   0 pts");
}

TEST(ComboScore, TheStartAndTheFinishPosesNeverOpenACombo) {
    ComboRider r;
    S& sc = r.sc;
    for (int t : {sc.TRICK_PUSH_OFF, sc.TRICK_VICTORY, sc.TRICK_RACE_LOST}) {
        sc.AddTrickToCombo(t);
        EXPECT_FALSE(sc.combo.inTrickCombo) << t;
        EXPECT_TRUE(sc.combo.currentComboList.empty()) << t;
        EXPECT_EQ(r.Label(), "") << t;
    }
    sc.EndTrickCombo();  // a landing with no combo scores nothing
    EXPECT_FLOAT_EQ(GlobalSettings::levelSelectCurrentScore, 0);
    EXPECT_TRUE(sc.combo.comboList.empty());
}

}  // namespace
