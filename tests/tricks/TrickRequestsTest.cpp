// Trick requests: which requests DoTrick takes and what taking one does, the random choices of the
// automatic controls, and the trick predicates.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Context.h"
#include "tricks/TrickTestSupport.h"

namespace {

using tricktest::Rider;
using tricktest::StandInTile;

// A refused grind must leave no trace. At most one of the two grinds asked for can be the ride's
// default, so at least one would have set customGrind had DoTrick taken it; the flag staying false
// shows that refusal comes before that bookkeeping.
TEST(DoTrick, AGrindWithNoRailInReachIsIgnored) {
    Rider r;
    SkaterControl& sc = r.sc;
    r.Rolling();  // flat ground, no rail anywhere in the level
    EXPECT_FALSE(sc.IsInRangeOfGrindableTile());
    for (int grind : {sc.TRICK_SNOWBOARD_5050_GRIND, sc.TRICK_SNOWBOARD_NOSE_GRIND}) {
        EXPECT_FALSE(sc.DoTrick(grind));
        EXPECT_EQ(sc.currentTrick, sc.TRICK_NONE);
    }
    EXPECT_FALSE(GlobalSettings::customGrind);
}

// Each case stands on both sides of the combo frame. For the ollie that is 5: at frame 4 the grind
// is refused and trick and frame stay as they were, at frame 5 it is taken and the frame goes back
// to 0. The running trick and its frame are written directly, so no animation has to be played to
// reach the boundary.
TEST(DoTrick, AGrindCutsInOnceTheRunningTrickHasReachedItsComboFrame) {
    struct Case {
        int running;
        int comboFrame;
    };
    const Case cases[] = {
        {SkaterControl::TRICK_SNOWBOARD_OLLIE, 5},
        {SkaterControl::TRICK_SNOWBOARD_METHOD, 6},
        {SkaterControl::TRICK_SNOWBOARD_720_FLIP, 6},
        {SkaterControl::TRICK_PUSH_OFF, 2},
        // The finish pose is outside the tables: it reads as combo frame 0.
        {SkaterControl::TRICK_VICTORY, 0},
    };
    for (const Case& c : cases) {
        Rider r;
        SkaterControl& sc = r.sc;
        const int running = c.running;
        SCOPED_TRACE(running);
        r.Rolling();
        r.RailInReach();
        sc.currentTrick = running;
        sc.motion.trickBufferAllowed = true;
        // Combo frame 0 has no frame before it, so the refusal half is skipped and a grind is
        // expected to get in from the start.
        if (c.comboFrame > 0) {
            sc.currentFrame = c.comboFrame - 1;
            EXPECT_FALSE(sc.DoTrick(sc.rideTricks.defaultGrindTrick));
            EXPECT_EQ(sc.currentTrick, running);
            EXPECT_EQ(sc.currentFrame, c.comboFrame - 1);
        }
        sc.currentFrame = c.comboFrame;
        // Past the combo frame, still nothing but a grind gets in.
        EXPECT_FALSE(sc.DoTrick(sc.TRICK_SNOWBOARD_TAIL_GRAB));
        EXPECT_FALSE(sc.DoTrick(sc.TRICK_LAND_SOFT));
        EXPECT_TRUE(sc.DoTrick(sc.TRICK_SNOWBOARD_NOSE_GRIND));
        EXPECT_EQ(sc.currentTrick, sc.TRICK_SNOWBOARD_NOSE_GRIND);
        EXPECT_EQ(sc.currentFrame, 0);
        // Cutting in does not use up the trick buffer; only a trick taken while not tricking does.
        EXPECT_TRUE(sc.motion.trickBufferAllowed);
        // A grind never replaces a grind.
        EXPECT_FALSE(sc.DoTrick(sc.TRICK_SNOWBOARD_TAIL_GRIND));
        EXPECT_EQ(sc.currentTrick, sc.TRICK_SNOWBOARD_NOSE_GRIND);
    }
}

// Frames 0 to 9 cover the whole ten-step list of the method, including those from combo frame 6 on
// where a grind could cut in. The requests include the running trick itself, which must not
// restart, and a push and a landing, which are taken freely when no trick is playing.
TEST(DoTrick, NothingElseGetsInWhileAnAirTrickPlays) {
    Rider r;
    SkaterControl& sc = r.sc;
    r.Rolling();
    sc.currentMoveType = sc.MOVE_JUMPING;
    sc.currentTrick = sc.TRICK_SNOWBOARD_METHOD;
    for (int frame = 0; frame < 10; ++frame) {
        sc.currentFrame = frame;
        for (int request : {sc.TRICK_SNOWBOARD_TAIL_GRAB, sc.TRICK_SNOWBOARD_METHOD, sc.TRICK_SNOWBOARD_OLLIE,
                            sc.TRICK_PUSH, sc.TRICK_LAND_SOFT}) {
            EXPECT_FALSE(sc.DoTrick(request)) << request << " at frame " << frame;
            EXPECT_EQ(sc.currentTrick, sc.TRICK_SNOWBOARD_METHOD);
            EXPECT_EQ(sc.currentFrame, frame);
        }
    }
}

// Pushes, landings and no trick at all do not count as tricking, so a different request replaces
// them at once, whatever the frame. Asking for the same move again returns false and leaves it
// playing from where it was.
TEST(DoTrick, TheMoveAlreadyShowingIsNotRestartedWhileNotTricking) {
    Rider r;
    SkaterControl& sc = r.sc;
    struct Case {
        int current, request;
        bool taken;
    };
    const Case cases[] = {
        {sc.TRICK_PUSH, sc.TRICK_PUSH, false},
        {sc.TRICK_LAND_SOFT, sc.TRICK_LAND_SOFT, false},
        {sc.TRICK_LAND_HARD, sc.TRICK_LAND_HARD, false},
        {sc.TRICK_NONE, sc.TRICK_NONE, false},
        {sc.TRICK_LAND_SOFT, sc.TRICK_PUSH, true},
        {sc.TRICK_PUSH, sc.TRICK_SNOWBOARD_OLLIE, true},
        {sc.TRICK_LAND_HARD, sc.TRICK_SNOWBOARD_METHOD, true},
    };
    for (const Case& c : cases) {
        // One rider serves all the cases, so the state left by the previous request has to be put
        // back before the next one.
        r.Rolling();
        sc.currentTrick = c.current;
        // Any frame but 0 would do: it makes a restart visible, since a taken request sets the
        // frame to 0 and a refused one must leave the 3.
        sc.currentFrame = 3;
        EXPECT_EQ(sc.DoTrick(c.request), c.taken) << c.current << " then " << c.request;
        EXPECT_EQ(sc.currentTrick, c.taken ? c.request : c.current);
        EXPECT_EQ(sc.currentFrame, c.taken ? 0 : 3);
    }
}

// Two conditions must hold together: the move type is rolling and there is a tile under the board.
// The table breaks each one alone and then both. Expecting no trick after a refusal also relies on
// Rolling() clearing the push that the first case started.
TEST(DoTrick, APushNeedsTheBoardOnTheGround) {
    Rider r;
    SkaterControl& sc = r.sc;
    struct Case {
        int moveType;
        bool onATile, taken;
    };
    const Case cases[] = {
        {sc.MOVE_ROLLING, true, true},  {sc.MOVE_ROLLING, false, false}, {sc.MOVE_JUMPING, true, false},
        {sc.MOVE_FALLING, true, false}, {sc.MOVE_GRINDING, true, false}, {sc.MOVE_FALLING, false, false},
    };
    for (const Case& c : cases) {
        r.Rolling();
        sc.currentMoveType = c.moveType;
        if (!c.onATile) sc.ground.currTile = nullptr;
        EXPECT_EQ(sc.DoTrick(sc.TRICK_PUSH), c.taken) << "move " << c.moveType << " tile " << c.onATile;
        EXPECT_EQ(sc.currentTrick, c.taken ? sc.TRICK_PUSH : sc.TRICK_NONE);
    }
}

// DoTrick sets up the rotation before it decides whether to take the request, so a caller cannot
// read a false result as "nothing changed". The set-up goes by the trick id and not by the ride:
// the flips of the sled, skis, BMX and snowskate start the turning on this rider too.
TEST(DoTrick, FlipsStartTurningEvenWhenTheTrickIsRefused) {
    struct Case {
        int trick;
        bool flips, forward;
        int turns;
        float speed;
    };
    using S = SkaterControl;
    const Case cases[] = {
        {S::TRICK_SNOWBOARD_BACK_FLIP, true, false, 1, 600},
        {S::TRICK_SNOWSKATE_BACKFLIP, true, false, 1, 600},
        {S::TRICK_SNOWBOARD_MISTY_FLIP, true, false, 1, 600},
        {S::TRICK_SLED_BACK_FLIP, true, false, 1, 600},
        {S::TRICK_SKI_BACK_FLIP, true, false, 1, 600},
        {S::TRICK_BMX_BACKFLIP, true, false, 1, 600},
        {S::TRICK_BMX_NOHANDS_FLIP, true, false, 1, 600},
        {S::TRICK_SNOWBOARD_FRONT_FLIP, true, true, 1, 600},
        {S::TRICK_SLED_FRONT_FLIP, true, true, 1, 600},
        {S::TRICK_SKI_FRONT_FLIP, true, true, 1, 600},
        {S::TRICK_BMX_FRONTFLIP, true, true, 1, 600},
        {S::TRICK_SKI_DOUBLE_BACK_FLIP, true, false, 2, 1200},
        // Named like a flip, but it spins rather than turns over.
        {S::TRICK_SNOWBOARD_720_FLIP, false, false, 1, 600},
        {S::TRICK_SNOWBOARD_METHOD, false, false, 1, 600},
    };
    for (const Case& c : cases) {
        Rider r;
        SkaterControl& sc = r.sc;
        SCOPED_TRACE(c.trick);
        r.Rolling();
        sc.currentMoveType = sc.MOVE_JUMPING;
        sc.currentTrick = sc.TRICK_SNOWBOARD_TAIL_GRAB;  // an air trick is playing: every request is refused
        sc.air.isFlipping = false;
        // DoTrick may change this tuning value in place, so each case starts from a known 600. The
        // double back flip makes two turns and leaves 1200; the single flips make one turn and
        // leave 600.
        sc.tuning.backflipSpeed = 600;
        EXPECT_FALSE(sc.DoTrick(c.trick));
        EXPECT_EQ(sc.currentTrick, sc.TRICK_SNOWBOARD_TAIL_GRAB);
        EXPECT_EQ(sc.air.isFlipping, c.flips);
        // Without a flip the direction, turn count and speed are not compared, so those columns of
        // the last two rows are mere fillers.
        if (!c.flips) continue;
        EXPECT_EQ(sc.air.forwardFlipping, c.forward);
        EXPECT_EQ(sc.air.numberOfBackflipRotations, c.turns);
        EXPECT_FLOAT_EQ(sc.tuning.backflipSpeed, c.speed);
        EXPECT_FLOAT_EQ(sc.air.rotationAmount, 0);
    }
}

// The plain grind is whatever the ride has as its defaultGrindTrick, so the check runs on two
// rides. It relies on entry 2 of both random grind pools being some other grind.
TEST(DoTrick, OnlyAGrindOtherThanThePlainOneMarksTheGrindTipAsDone) {
    for (VehicleType ride : {VehicleType::SNOWBOARD, VehicleType::BMX}) {
        Rider r(ride);
        SkaterControl& sc = r.sc;
        engine::PreferencesStore& store = r.h.context().preferences();
        r.Rolling();
        r.RailInReach();
        // The flag is global and the first ride leaves it true, so the second pass gets beyond
        // this line only because setting up a new Rider starts with the flag cleared.
        ASSERT_FALSE(GlobalSettings::customGrind);
        EXPECT_TRUE(sc.DoTrick(sc.rideTricks.defaultGrindTrick));
        EXPECT_FALSE(GlobalSettings::customGrind);
        EXPECT_NE(store.GetInt("CUSTOM_GRIND"), 1);

        // The default grind is still the current trick, and a grind does not replace a grind;
        // without this reset the next request would be refused.
        sc.currentTrick = sc.TRICK_NONE;
        EXPECT_TRUE(sc.DoTrick(sc.rideTricks.randomGrindTricks[2]));
        EXPECT_TRUE(GlobalSettings::customGrind);
        EXPECT_EQ(store.GetInt("CUSTOM_GRIND"), 1) << "the flag is saved at once";
    }
}

// The two halves show how far DoTrick goes for each kind of request. The ollie releases the
// waiting push, spends the buffer and restores the grind depth; landings and pushes are taken as
// well but leave the buffer and the depth alone.
TEST(DoTrick, TakingATrickReleasesAWaitingPushAndUsesUpTheTrickBuffer) {
    Rider r;
    SkaterControl& sc = r.sc;
    r.Rolling();
    sc.currentTrick = sc.TRICK_PUSH;
    sc.controls.pushButtonCached = true;
    sc.motion.trickBufferAllowed = true;
    // The depth is a static of Tile, shared by every tile. Starting from the smith depth makes the
    // return to the normal one visible.
    Tile::grindDepth = Tile::smithGrindDepth;
    EXPECT_TRUE(sc.DoTrick(sc.TRICK_SNOWBOARD_OLLIE));
    EXPECT_TRUE(sc.controls.justFinishedPushing);
    EXPECT_FALSE(sc.motion.trickBufferAllowed);
    EXPECT_FLOAT_EQ(Tile::grindDepth, Tile::normalGrindDepth);

    // Landings and pushes stop before the buffer and the grind depth.
    r.Rolling();
    sc.controls.pushButtonCached = false;
    sc.controls.justFinishedPushing = false;
    sc.motion.trickBufferAllowed = true;
    Tile::grindDepth = Tile::smithGrindDepth;
    // Each move differs from the one before it, because a repeat of the move already showing would
    // be refused.
    for (int move : {sc.TRICK_LAND_SOFT, sc.TRICK_PUSH, sc.TRICK_LAND_HARD}) {
        EXPECT_TRUE(sc.DoTrick(move));
        EXPECT_TRUE(sc.motion.trickBufferAllowed);
        EXPECT_FLOAT_EQ(Tile::grindDepth, Tile::smithGrindDepth);
    }
    EXPECT_FALSE(sc.controls.justFinishedPushing) << "no push was waiting";
}

TEST(DoTrick, TheBmxPedalsAtTheCadenceOfItsSpeed) {
    struct Case {
        VehicleType ride;
        double speed;
        std::size_t cycleLength;
    };
    // Top speed 62: below a third the slow cadence (15 steps), below four fifths the medium (12),
    // else the fast one (6). Other rides always push at their medium cycle.
    const Case cases[] = {
        {VehicleType::BMX, 12, 15},       {VehicleType::BMX, 20.6, 15},     {VehicleType::BMX, 20.7, 12},
        {VehicleType::BMX, 49.5, 12},     {VehicleType::BMX, 49.7, 6},      {VehicleType::BMX, 62, 6},
        {VehicleType::SNOWBOARD, 12, 15}, {VehicleType::SNOWBOARD, 62, 15}, {VehicleType::SKI, 62, 18},
        {VehicleType::SNOWSKATE, 12, 16}, {VehicleType::DISH, 49.7, 16},
    };
    for (const Case& c : cases) {
        Rider r(c.ride);
        SkaterControl& sc = r.sc;
        // The limits are fractions of the top speed, so the speeds in the table mean nothing if
        // the tuning changes; stop here rather than report wrong lengths.
        ASSERT_FLOAT_EQ(sc.tuning.maximumSpeed, 62);
        r.Rolling();
        sc.moveVector.x = c.speed;
        EXPECT_TRUE(sc.DoTrick(sc.TRICK_PUSH));
        EXPECT_EQ(sc.animation.pushFrames.size(), c.cycleLength)
            << static_cast<int>(c.ride) << " at " << c.speed;
    }
}

TEST(DoTrick, TheStandingStartRefusesPushesAndJumpsUntilAGrind) {
    Rider r;
    SkaterControl& sc = r.sc;
    ASSERT_EQ(sc.currentTrick, sc.TRICK_PUSH_OFF);
    // Rolling on a tile is what a push needs, so with both in place the refusals below can come
    // only from the push-off still being the current trick.
    sc.currentMoveType = sc.MOVE_ROLLING;
    sc.ground.currTile = &r.flat;
    // Frame 2 is the push-off's combo frame. From there on a grind could cut in, but pushes, jumps
    // and air tricks stay refused however far the frame index runs.
    for (int frame : {0, 1, 2, 6, 40}) {
        sc.currentFrame = frame;
        EXPECT_FALSE(sc.DoTrick(sc.TRICK_PUSH));
        EXPECT_FALSE(sc.DoTrick(sc.rideTricks.defaultJumpTrick));
        EXPECT_FALSE(sc.DoTrick(sc.TRICK_SNOWBOARD_METHOD));
        EXPECT_EQ(sc.currentTrick, sc.TRICK_PUSH_OFF);
    }
}

// --- Random choices of the automatic controls

std::set<int> Pool(const std::array<int, 4>& pool) {
    // A set drops order and duplicates, so comparing it with the tricks seen asks whether each
    // distinct entry of the pool turned up and nothing else did.
    return {pool.begin(), pool.end()};
}

// No animation frame runs between the calls, so the first pick keeps playing and later requests
// are refused. lastRandomTrick still changes on each call: it records what was drawn, not what was
// started, and the rule against repeats works on the draws.
TEST(DoRandomTrick, OnGentleGroundNeverRepeatsTheLastFlatTrick) {
    for (std::uint64_t seed : {1u, 7u, 2024u}) {
        Rider r;
        SkaterControl& sc = r.sc;
        r.h.context().random.Seed(seed);
        r.Rolling();
        const std::set<int> flat = Pool(sc.rideTricks.randomFlatTricks);
        std::set<int> seen;
        int previous = -1;
        for (int i = 0; i < 400; ++i) {
            sc.DoRandomTrick();
            const int pick = sc.rideTricks.lastRandomTrick;
            ASSERT_TRUE(flat.count(pick)) << pick;
            ASSERT_NE(pick, previous) << "call " << i << ", seed " << seed;
            seen.insert(pick);
            previous = pick;
        }
        // Staying inside the pool is not enough: 400 draws must also reach each of its entries, so
        // that skipping the last pick does not shut out another trick for good.
        EXPECT_EQ(seen, flat);
        EXPECT_EQ(sc.rideTricks.lastRandomGrind, -1);
    }
}

TEST(DoRandomTrick, TheFirstPickIsTakenAndStarted) {
    Rider r;
    SkaterControl& sc = r.sc;
    r.h.context().random.Seed(5);
    r.Rolling();
    sc.DoRandomTrick();
    // lastRandomTrick alone would not prove a start, as it is written even when the request is
    // refused. Here the rider is rolling with no trick playing, so both must agree.
    EXPECT_EQ(sc.currentTrick, sc.rideTricks.lastRandomTrick);
    EXPECT_TRUE(Pool(sc.rideTricks.randomFlatTricks).count(sc.currentTrick));
}

// The limit itself belongs to the flat pool: -27 draws a flat trick and -27.01 a jump. Forty draws
// per slope make it unlikely that a wrong pool goes unnoticed.
TEST(DoRandomTrick, TheSlopeUnderTheRearBelowMinus27ChoosesFromTheJumpPool) {
    struct Case {
        float slope;
        bool jumpPool;
    };
    // The test is "below -27" whatever the ground does there: rising ground by the slope sign, while
    // a real steep downhill (+30) keeps to the flat pool.
    const Case cases[] = {{-27.01f, true}, {-45, true}, {-27, false}, {-10, false}, {30, false}, {0, false}};
    for (const Case& c : cases) {
        Rider r;
        SkaterControl& sc = r.sc;
        r.h.context().random.Seed(11);
        r.Rolling();
        StandInTile slope(c.slope, false);
        // This has to follow Rolling(), which puts the rider on flat ground and would replace the
        // slope.
        sc.ground.currTile = &slope;
        const std::set<int> expected =
            Pool(c.jumpPool ? sc.rideTricks.randomJumpTricks : sc.rideTricks.randomFlatTricks);
        for (int i = 0; i < 40; ++i) {
            sc.DoRandomTrick();
            EXPECT_TRUE(expected.count(sc.rideTricks.lastRandomTrick))
                << "slope " << c.slope << ": " << sc.rideTricks.lastRandomTrick;
        }
    }
}

TEST(DoRandomTrick, JumpPicksMayRepeatAndUseAFreshDraw) {
    Rider r;
    SkaterControl& sc = r.sc;
    engine::Random& random = r.h.context().random;
    random.Seed(3);
    r.Rolling();
    StandInTile steep(-40, false);
    sc.ground.currTile = &steep;
    int repeats = 0, previous = -1;
    for (int i = 0; i < 200; ++i) {
        // The flat draw is made first and thrown away; the jump trick is the next draw.
        engine::Random replay = random;
        // The replay is a copy made before the call, so drawing from it does not advance the
        // generator the game is about to use. One draw more or less inside DoRandomTrick would
        // shift the sequence and break the match.
        replay.Range(0, 4);
        const int expected = sc.rideTricks.randomJumpTricks[static_cast<std::size_t>(replay.Range(0, 4))];
        sc.DoRandomTrick();
        ASSERT_EQ(sc.rideTricks.lastRandomTrick, expected) << "call " << i;
        if (sc.rideTricks.lastRandomTrick == previous) ++repeats;
        previous = sc.rideTricks.lastRandomTrick;
    }
    // The flat pool's rule against repeats must not reach the jump pool. The seed is fixed, so
    // whether a repeat occurs does not vary from run to run.
    EXPECT_GT(repeats, 0);
}

TEST(DoRandomGrind, PicksFromTheGrindPoolAndForgetsTheLastTrick) {
    Rider r;
    SkaterControl& sc = r.sc;
    r.h.context().random.Seed(9);
    const std::set<int> grinds = Pool(sc.rideTricks.randomGrindTricks);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        // Both calls are needed on each pass: the grind taken last time would block the next one,
        // and without a rail in reach the request would be ignored.
        r.Rolling();
        r.RailInReach();
        // A real trick id is put in first, so the -1 read afterwards must come from DoRandomGrind.
        // With -1 stored, no flat trick is barred as a repeat at the next random pick.
        sc.rideTricks.lastRandomTrick = sc.TRICK_SNOWBOARD_METHOD;
        sc.DoRandomGrind();
        EXPECT_EQ(sc.rideTricks.lastRandomTrick, -1);
        ASSERT_TRUE(grinds.count(sc.currentTrick)) << sc.currentTrick;
        seen.insert(sc.currentTrick);
    }
    EXPECT_EQ(seen, grinds);
}

// --- Predicates

TEST(TrickPredicates, WhatCountsAsPerformingATrick) {
    Rider r;
    SkaterControl& sc = r.sc;
    struct Case {
        int trick;
        bool tricking;
    };
    // The answer decides how DoTrick treats the next request: false lets a different move in at
    // once, true leaves only a grind past the combo frame. That is why the push-off, though it
    // scores nothing, holds back pushes and jumps.
    const Case cases[] = {
        {sc.TRICK_NONE, false},
        {sc.TRICK_PUSH, false},
        {sc.TRICK_LAND_SOFT, false},
        {sc.TRICK_LAND_HARD, false},
        {sc.TRICK_SNOWBOARD_5050_GRIND, false},
        {sc.TRICK_SNOWBOARD_BOARDSLIDE, false},
        {sc.TRICK_PUSH_OFF, true},
        {sc.TRICK_VICTORY, true},
        {sc.TRICK_SNOWBOARD_OLLIE, true},
        {sc.TRICK_SNOWBOARD_METHOD, true},
        {sc.TRICK_SNOWBOARD_BACK_FLIP, true},
        {sc.TRICK_SLED_TAIL_GRIND, true},  // a grind of another ride is no grind on this one
    };
    for (const Case& c : cases) {
        sc.currentTrick = c.trick;
        EXPECT_EQ(sc.IsTricking(), c.tricking) << c.trick;
    }
}

TEST(TrickPredicates, KindsOfTrick) {
    Rider r;
    const SkaterControl& sc = r.sc;
    EXPECT_TRUE(sc.IsJumpTrick(sc.TRICK_SNOWBOARD_OLLIE));
    EXPECT_FALSE(sc.IsFlatTrick(sc.TRICK_SNOWBOARD_OLLIE));
    EXPECT_TRUE(sc.IsJumpTrick(sc.TRICK_SNOWBOARD_720_FLIP));
    EXPECT_TRUE(sc.IsFlatTrick(sc.TRICK_SNOWBOARD_METHOD));
    EXPECT_FALSE(sc.IsJumpTrick(sc.TRICK_SNOWBOARD_METHOD));
    EXPECT_TRUE(sc.IsGrindTrick(sc.TRICK_SNOWBOARD_5050_GRIND));
    EXPECT_TRUE(sc.IsGrindTrick(sc.TRICK_SNOWBOARD_TAIL_GRIND));
    // IsGrindTrick knows only the grinds of the rider's own ride, so the skis' version of the same
    // grind is refused on a snowboard.
    EXPECT_FALSE(sc.IsGrindTrick(sc.TRICK_SKI_5050_GRIND));

    // These two are added by hand because the loop below covers just the ids from 0 to
    // numberOfTricks - 1.
    std::vector<int> ids = {sc.TRICK_VICTORY, sc.TRICK_RACE_LOST};
    for (int id = 0; id < SkaterControl::numberOfTricks; ++id)
        ids.push_back(id);
    for (int id : ids) {
        const bool nonScoring = id == sc.TRICK_PUSH_OFF || id == sc.TRICK_PUSH || id == sc.TRICK_LAND_SOFT ||
                                id == sc.TRICK_LAND_HARD;
        EXPECT_EQ(sc.IsNonScoringTrick(id), nonScoring) << id;
        // Unlike IsGrindTrick, this predicate ignores the ride: the snowskate's slides count as
        // deep even when a snowboard rider is asked.
        const bool deep = id == sc.TRICK_SNOWBOARD_BOARDSLIDE || id == sc.TRICK_SNOWBOARD_BACKLIP ||
                          id == sc.TRICK_SNOWSKATE_BOARDSLIDE || id == sc.TRICK_SNOWSKATE_DARKSLIDE;
        EXPECT_EQ(sc.IsDeepGrindTrick(id), deep) << id;
    }
}

}  // namespace
