// The rider on small levels, through the real play scene run headless. Expected values are worked
// out from the riding rules by hand (the arithmetic is in the comments).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/level/LevelSetup.h"
#include "game/level/Tile.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"
#include "support/LevelBuilder.h"
#include "support/PlayHarness.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Starts play on the level and waits for the board to drop (the rider rolling).
bool StartRolling(PlayHarness& h, int maxFrames = 400) {
    SkaterControl& sc = h.play();
    for (int i = 0; i < maxFrames; ++i) {
        h.Frames(1);
        if (sc.currentMoveType == sc.MOVE_ROLLING) return true;
    }
    return false;
}

// Puts the rider at an angle (upright by default) so that its mid point is at (x, y).
void PlaceMidPoint(SkaterControl& sc, double x, double y, double angle = 0) {
    sc.theSkater->SetRotation(engine::AngleAxisZ(angle));
    const engine::Vector3 offset = sc.motion.collisionPoint->position() - sc.theSkater->position();
    sc.theSkater->SetPosition({x - offset.x, y - offset.y, sc.theSkater->position().z});
    sc.cameraRig.prevSkaterPos = sc.theSkater->position();
    sc.cameraRig.prevSkaterPosSet = true;
}

double Angle(const SkaterControl& sc) {
    double a = sc.theSkater->eulerAngles().z;
    return a > 180 ? a - 360 : a;
}

TEST(Riding, FlatGroundSlowsTheRiderToTwelveAndNeverStops) {
    PlayHarness h({LevelBuilder(120, 3).Row(1, 0, 119, 1).Text()});
    ASSERT_TRUE(StartRolling(h));
    SkaterControl& sc = h.play();
    sc.moveVector.x = 30;
    h.Frames(60);
    // Rolling friction is 6 units/s^2: one second later the speed is 24.
    EXPECT_NEAR(sc.moveVector.x, 24, 0.15);
    h.Frames(300);
    EXPECT_NEAR(sc.moveVector.x, 12, 1e-9);
    EXPECT_EQ(sc.moveVector.y, 0);
    EXPECT_EQ(sc.currentMoveType, sc.MOVE_ROLLING);
    const double x = sc.theSkater->position().x;
    h.Frames(60);
    EXPECT_NEAR(sc.theSkater->position().x - x, 12, 0.05);
}

TEST(Riding, A45DegreeSlopeGains34PerSecondUpTo62) {
    // Flat start, then a long 45-degree descent: tile 29 takes the ground from the middle of row 1 to
    // its bottom edge, then tile-9 cells step down one row per column.
    LevelBuilder level(80, 60);
    level.Row(1, 0, 9, 1).Put(10, 1, 29);
    for (int i = 0; i < 55; ++i)
        level.Put(11 + i, 2 + i, 9);
    PlayHarness h({level.Text()});
    ASSERT_TRUE(StartRolling(h));
    SkaterControl& sc = h.play();
    // Ride until well onto the descent.
    for (int i = 0; i < 2000 && sc.theSkater->position().x < 118; ++i)
        h.Frames(1);
    ASSERT_EQ(sc.currentMoveType, sc.MOVE_ROLLING);
    const double v0 = sc.moveVector.x;
    ASSERT_LT(v0, 50);
    h.Frames(15);
    // 40 (slope gain at 45 degrees) - 6 (rolling friction) = 34 units/s^2.
    EXPECT_NEAR((sc.moveVector.x - v0) / 0.25, 34, 0.5);
    // The vertical speed follows the ground: -x * 45 / 45.
    EXPECT_NEAR(sc.moveVector.y, -sc.moveVector.x, 1e-6);
    EXPECT_NEAR(Angle(sc), -45, 1.0);
    h.Frames(60);
    // From then on rolling holds the top speed. (Where the mid point crosses a cell corner it drops
    // into the empty cell under the slope for a frame; the landing there adds speed, and the next
    // rolling frame clamps it back.)
    int rollingFrames = 0;
    bool wasRolling = false;
    for (int i = 0; i < 60; ++i) {
        h.Frames(1);
        const bool rolling = sc.currentMoveType == sc.MOVE_ROLLING;
        if (rolling && wasRolling && sc.moveVector.y != 0) {
            EXPECT_EQ(sc.moveVector.x, 62) << "frame " << i;
            ++rollingFrames;
        }
        wasRolling = rolling;
    }
    EXPECT_GT(rollingFrames, 40);
}

TEST(Riding, AFastFallLandsOnTheThinPartOfASlopeThroughTheSweep) {
    // A lone 45-degree cell in the air. Near its right edge the ground line is 1.3 units above the
    // cell's bottom (depth u + 0.7 at u = 8), thinner than one frame of fall at 100 units/s.
    PlayHarness h({LevelBuilder(40, 8).Row(1, 0, 10, 1).Put(20, 5, 9).Text()});
    ASSERT_TRUE(StartRolling(h));
    SkaterControl& sc = h.play();
    // Cell (20, 5): left edge 195, top edge -45. Mid point at u = 8, depth 7.5 (1.2 above the line).
    PlaceMidPoint(sc, 203, -52.5);
    sc.currentMoveType = sc.MOVE_FALLING;
    sc.motion.collisionLock = false;
    sc.moveVector = {0, -100, 0};
    h.Frames(1, 0.04);  // 4 units down: depth 11.5, past the cell without the sweep
    EXPECT_EQ(sc.currentMoveType, sc.MOVE_ROLLING);
    // It landed on the slope (in the cell, not below it); the landing frame's turn to the slope
    // moves the mid point a little off the line.
    EXPECT_NEAR(sc.motion.collisionPoint->position().y, -45 - 8.7, 0.6);
}

TEST(Riding, WithoutALastPositionTheSameFallPassesThrough) {
    PlayHarness h({LevelBuilder(40, 8).Row(1, 0, 10, 1).Put(20, 5, 9).Text()});
    ASSERT_TRUE(StartRolling(h));
    SkaterControl& sc = h.play();
    PlaceMidPoint(sc, 203, -52.5);
    sc.cameraRig.prevSkaterPosSet = false;  // the contact test then looks at this frame's position only
    sc.currentMoveType = sc.MOVE_FALLING;
    sc.motion.collisionLock = false;
    sc.moveVector = {0, -100, 0};
    h.Frames(1, 0.04);
    EXPECT_EQ(sc.currentMoveType, sc.MOVE_FALLING);
    EXPECT_NEAR(sc.motion.collisionPoint->position().y, -56.5, 1e-6);
}

struct LandingCase {
    double fallSpeed;         // just before the landing frame's gravity
    int expectedTrickOffset;  // 0: soft, 1: hard
};

TEST(Riding, LandingsAreSoftAboveMinus69Point9AndHardBelow) {
    // Rising ground at 26 degrees (tile 30: depth (w - u)/2 + B). The landing frame's gravity adds
    // 190 / 60 = 3.17 to the fall: starting at -66 lands at -69.17 (soft), at -67 lands at -70.17.
    for (const LandingCase& c : {LandingCase{-66, 0}, LandingCase{-67, 1}}) {
        PlayHarness h({LevelBuilder(40, 8).Row(1, 0, 10, 1).Row(5, 18, 25, 30).Text()});
        ASSERT_TRUE(StartRolling(h));
        SkaterControl& sc = h.play();
        // Cell (20, 5): left edge 195, top -45; at u = 5 the line is at depth 2.5 + 0.7 = 3.2.
        PlaceMidPoint(sc, 200, -45 - 3.2 + 0.5);
        sc.currentMoveType = sc.MOVE_FALLING;
        sc.motion.collisionLock = false;
        sc.moveVector = {20, c.fallSpeed, 0};
        h.Frames(1);
        ASSERT_EQ(sc.currentMoveType, sc.MOVE_ROLLING) << c.fallSpeed;
        EXPECT_EQ(sc.currentTrick, c.expectedTrickOffset ? sc.TRICK_LAND_HARD : sc.TRICK_LAND_SOFT)
            << c.fallSpeed;
        // In the air the rider first speeds up by half its sink rate (-0.5 x vy x dt), then rising
        // ground steeper than 20 degrees costs a tenth of the forward speed.
        const double vy = c.fallSpeed - 190.0 / 60.0;
        EXPECT_NEAR(sc.moveVector.x, (20 + vy * 0.5 / 60.0) * 0.9, 1e-3) << c.fallSpeed;
    }
}

TEST(Riding, AnInputJumpOffA30DegreeKickerGetsTheKickerBoost) {
    PlayHarness h({LevelBuilder(40, 3).Row(1, 0, 39, 1).Text()});
    ASSERT_TRUE(StartRolling(h));
    SkaterControl& sc = h.play();
    struct Case {
        double speed, expected;
    } cases[] = {
        {62, 66 + 34 * 30.0 / 45.0},        // 88.67 at top speed
        {20, 66 + 34 * 30.0 / 45.0 * 0.8},  // 84.13: below 80 % of top speed the factor stays 0.8
    };
    for (const Case& c : cases) {
        sc.currentMoveType = sc.MOVE_ROLLING;
        sc.air.jumpTrickComboCount = 0;
        sc.air.lastJumpWasInertia = false;
        sc.air.boosting = sc.air.preventJumpBoost = false;
        sc.motion.lastCollisionSlope = -30;  // the rising ground just ridden
        sc.moveVector = {c.speed, 0, 0};
        sc.OnJumpStart(false);
        EXPECT_NEAR(sc.moveVector.y, c.expected, 1e-3) << c.speed;
        EXPECT_EQ(sc.currentMoveType, sc.MOVE_JUMPING);
    }
    // A second input jump before landing is refused.
    sc.currentMoveType = sc.MOVE_FALLING;
    sc.moveVector.y = -10;
    sc.OnJumpStart(false);
    EXPECT_EQ(sc.moveVector.y, -10);
}

TEST(Riding, AGrindStartsAtNoLessThan44AndEndsInAFallWhereTheRailEnds) {
    // Flat ground, tile 29 down to the top edge of row 2, a rail along the top edge of row 2.
    PlayHarness h(
        {LevelBuilder(60, 8).Row(1, 0, 9, 1).Put(10, 1, 29).Row(2, 11, 20, 76).Row(6, 0, 59, 1).Text()});
    ASSERT_TRUE(StartRolling(h));
    SkaterControl& sc = h.play();
    int frames = 0;
    while (sc.currentMoveType != sc.MOVE_GRINDING && frames++ < 600)
        h.Frames(1);
    ASSERT_EQ(sc.currentMoveType, sc.MOVE_GRINDING);
    EXPECT_GE(sc.moveVector.x, 44);
    EXPECT_EQ(sc.moveVector.y, 0);
    const double speed = sc.moveVector.x;
    h.Frames(10);
    // Once level on the rail the mid point rides collisionBuffer + grindDepth below the rail's line
    // (y = -15); grindDepth is the normal one (-0.2) since the first landing.
    EXPECT_FLOAT_EQ(Tile::grindDepth, -0.2f);
    EXPECT_NEAR(sc.motion.collisionPoint->position().y, -15 - 0.5, 0.02);
    EXPECT_NEAR(sc.moveVector.x, speed, 1e-9) << "no friction on a level rail";
    while (sc.currentMoveType == sc.MOVE_GRINDING && frames++ < 600)
        h.Frames(1);
    EXPECT_EQ(sc.currentMoveType, sc.MOVE_FALLING);
    // The rail ends at x = 205 (cell 20's right edge).
    EXPECT_NEAR(sc.motion.collisionPoint->position().x, 205, 1.0);
}

TEST(Riding, ACrashZoneSlamsAndTwoSecondsLaterTheRiderStandsReadyAtTheRestartPoint) {
    // A solid block (slams everywhere) in the way on flat ground.
    PlayHarness h({LevelBuilder(40, 3).Row(1, 0, 39, 1).Put(8, 1, 15).Text()});
    ASSERT_TRUE(StartRolling(h));
    SkaterControl& sc = h.play();
    const float restartX = GlobalSettings::levelSelectCurrentCheckpointXPos;
    const float restartY = GlobalSettings::levelSelectCurrentCheckpointYPos;
    int frames = 0;
    while (sc.currentMoveType != sc.MOVE_SLAMMING && frames++ < 600)
        h.Frames(1);
    ASSERT_EQ(sc.currentMoveType, sc.MOVE_SLAMMING);
    const double angle = sc.theSkater->eulerAngles().z;
    h.Frames(6);
    // Carried at (30, -25) and tumbling at 1000 degrees a second: 6 frames turn it by 100 degrees.
    EXPECT_EQ(sc.moveVector, engine::Vector3(30, -25, 0));
    EXPECT_NEAR(engine::Wrap360(sc.theSkater->eulerAngles().z - angle), 100, 0.5);
    // The camera stands still while the rider slams.
    const engine::Vector3 camera = sc.mainCamera->position();
    h.Frames(100);
    EXPECT_EQ(sc.mainCamera->position(), camera);
    h.Frames(30);  // past 2 s of slamming
    EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_READY);
    EXPECT_EQ(sc.currentMoveType, sc.MOVE_NONE);
    EXPECT_TRUE(sc.flow.standingStill);
    EXPECT_NEAR(sc.theSkater->position().x, restartX, 1e-3);
    // Standing on the ground under its mid point again.
    EXPECT_NEAR(sc.motion.collisionPoint->position().y, -10.7, 1e-4);
    (void)restartY;
}

TEST(Riding, ABackFlipEndsSixtyDegreesShortAndARefusedFlipStillTurns) {
    PlayHarness h({LevelBuilder(60, 40).Row(1, 0, 10, 1).Row(38, 0, 59, 1).Text()});
    ASSERT_TRUE(StartRolling(h));
    SkaterControl& sc = h.play();
    auto launch = [&]() {
        PlaceMidPoint(sc, 200, -50);
        sc.currentMoveType = sc.MOVE_JUMPING;
        sc.motion.collisionLock = false;
        sc.moveVector = {20, 150, 0};
        sc.air.jumpTrickComboCount = 1;  // already jumped: the trick's own take-off is refused
        sc.air.lastJumpWasInertia = false;
    };

    launch();
    sc.currentTrick = sc.TRICK_NONE;
    EXPECT_TRUE(sc.DoTrick(sc.TRICK_SNOWBOARD_BACK_FLIP));
    ASSERT_TRUE(sc.air.isFlipping);
    const double start = Angle(sc);
    double turned = 0, last = start;
    int frames = 0;
    while (sc.air.isFlipping && frames++ < 100) {
        h.Frames(1);
        turned += engine::Wrap360(Angle(sc) - last);
        last = Angle(sc);
    }
    // 600 degrees a second is 10 a frame. The flip stops once it has turned more than 360 - 60 = 300;
    // the step runs once more in that frame: 32 steps, 320 degrees.
    EXPECT_EQ(frames, 32);
    EXPECT_NEAR(turned, 320, 1e-3);

    // A flip asked for while another air trick plays is refused as a trick but still turns the rider.
    launch();
    sc.currentTrick = sc.TRICK_SNOWBOARD_TAIL_GRAB;
    sc.currentFrame = 0;
    EXPECT_FALSE(sc.DoTrick(sc.TRICK_SNOWBOARD_BACK_FLIP));
    EXPECT_EQ(sc.currentTrick, sc.TRICK_SNOWBOARD_TAIL_GRAB);
    EXPECT_TRUE(sc.air.isFlipping);
    const double before = Angle(sc);
    h.Frames(3);
    EXPECT_NEAR(engine::Wrap360(Angle(sc) - before), 30, 1e-3);
}

TEST(Riding, ThePushOffReleasesTheRiderAtEachRidesFrame) {
    struct Case {
        VehicleType ride;
        int pushOffStartFrame;
    } cases[] = {{VehicleType::SNOWBOARD, 6}, {VehicleType::DISH, 6},     {VehicleType::SKI, 6},
                 {VehicleType::SNOWSKATE, 8}, {VehicleType::DAZEZEDI, 6}, {VehicleType::BMX, 14}};
    for (const Case& c : cases) {
        PlaySetup setup{LevelBuilder(60, 3).Row(1, 0, 59, 1).Text()};
        setup.ride = c.ride;
        PlayHarness h(setup);
        ASSERT_TRUE(h.RunUntilPlaying());
        SkaterControl& sc = h.play();
        int frames = 0;
        while (sc.flow.standingStill && frames++ < 200) {
            EXPECT_EQ(sc.theSkater->position().x, 32) << "the standing rider does not move";
            h.Frames(1);
        }
        ASSERT_FALSE(sc.flow.standingStill);
        // The push-off's player steps once every 0.03 s (every other frame at 60 frames a second)
        // and lets go when its index reaches the ride's push-off frame.
        EXPECT_NEAR(frames, 2 * c.pushOffStartFrame, 2) << static_cast<int>(c.ride);
    }
}

// Kept as the game has it: landing during an unfinished ski double back flip is safe only when the
// rider's angle z lies within 20 degrees of 90 minus the slope; anything else crashes. An unfinished
// single flip always lands.
TEST(Riding, AnUnfinishedDoubleBackFlipLandsOnlyInItsWindow) {
    struct Case {
        int rotations;
        double angle;  // the rider's angle at touch-down, on flat ground (slope 0.0001)
        bool slams;
    } cases[] = {
        {2, 90, false}, {2, 70.5, false}, {2, 109.5, false}, {2, 69, true},
        {2, 111, true}, {2, 0, true},     {1, 0, false},     {1, 200, false},
    };
    for (const Case& c : cases) {
        PlaySetup setup{LevelBuilder(40, 8).Row(1, 0, 10, 1).Row(5, 0, 39, 1).Text()};
        setup.ride = VehicleType::SKI;
        PlayHarness h(setup);
        ASSERT_TRUE(StartRolling(h));
        SkaterControl& sc = h.play();
        // Just above the ground line of row 5 (y = -50), falling.
        PlaceMidPoint(sc, 200, -50.5, c.angle);
        sc.currentMoveType = sc.MOVE_FALLING;
        sc.motion.collisionLock = false;
        sc.moveVector = {20, -30, 0};
        sc.air.isFlipping = true;
        sc.air.forwardFlipping = false;
        sc.air.numberOfBackflipRotations = c.rotations;
        sc.air.rotationAmount = 10;
        sc.air.startRotation = 0;
        sc.tuning.backflipSpeed =
            c.rotations == 2 ? sc.tuning.doubleBackflipSpeed : sc.tuning.singleBackflipSpeed;
        h.Frames(1);
        EXPECT_EQ(sc.currentMoveType == sc.MOVE_SLAMMING, c.slams) << c.rotations << " turns at " << c.angle;
        EXPECT_FALSE(sc.air.isFlipping);
        EXPECT_EQ(sc.air.numberOfBackflipRotations, 1);
    }
}

// A tile that is a vehicle (no tile of the game is one yet): flat ground that answers IsVehicle.
class VehicleRail : public Tile {
public:
    bool IsGrind(engine::SceneObject*) override { return true; }
    bool IsVehicle(engine::SceneObject*) override { return true; }
    int GetTileID() override { return 76; }
    float GetSlopeAtCollisionPoint(engine::SceneObject*) override { return flatTileAngle; }
    bool CheckCollision(engine::SceneObject* s, engine::SceneObject* p, bool force) override {
        const double t = collisionBuffer + grindDepth;
        if (D(p->position()) > t || force) return SnapTo(s, p, t);
        return false;
    }
};

TEST(Riding, GrindingAVehicleMarksTheComboAndSoundsTheHornAtMostEveryFiveSeconds) {
    PlayHarness h({LevelBuilder(60, 8).Row(1, 0, 9, 1).Put(10, 1, 29).Row(2, 11, 40, 76).Text()});
    ASSERT_TRUE(StartRolling(h));
    SkaterControl& sc = h.play();
    VehicleRail vehicle;
    sc.ground.tileMappings[76] = &vehicle;
    sc.flow.timeSinceCarHorn = 10;
    int frames = 0;
    while (sc.currentMoveType != sc.MOVE_GRINDING && frames++ < 600)
        h.Frames(1);
    ASSERT_EQ(sc.currentMoveType, sc.MOVE_GRINDING);
    EXPECT_TRUE(sc.combo.vehicleBonus);
    // The horn sounded: it is heard and its clock restarted.
    EXPECT_TRUE(sc.sounds.soundCarHorn->isPlaying());
    EXPECT_LT(sc.flow.timeSinceCarHorn, 0.1);
    // Another contact a second later (the 0.6 s horn is over) does not sound it again; one after
    // five seconds does.
    h.Frames(60);
    sc.CheckVehicleContact(false);
    EXPECT_GT(sc.flow.timeSinceCarHorn, 0.9);
    EXPECT_FALSE(sc.sounds.soundCarHorn->isPlaying());
    sc.flow.timeSinceCarHorn = 5;
    sc.CheckVehicleContact(false);
    EXPECT_EQ(sc.flow.timeSinceCarHorn, 0);
    EXPECT_TRUE(sc.sounds.soundCarHorn->isPlaying());
    sc.ground.tileMappings[76] = sc.ground.tiles.Get(76);
}

}  // namespace
