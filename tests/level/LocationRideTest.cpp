// The locations' own pieces ridden through the real play scene, headless, on small levels: the
// sine dip's rail in location 2, the grind of location 3's id 37, and location 4's kicker curve.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/level/Tile.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"
#include "support/LevelBuilder.h"
#include "support/PlayHarness.h"

namespace {

PlaySetup InLocation(int location, const LevelBuilder& level) {
    PlaySetup s{level.Text()};
    s.location = location;
    return s;
}

// Runs frames until the rider's mid point is at or beyond x (or the frames run out), starting play
// first.
void RideTo(PlayHarness& h, double x, int maxFrames = 2000) {
    SkaterControl& sc = h.play();
    int i = 0;
    while (i++ < maxFrames && sc.currentMoveType != sc.MOVE_ROLLING)
        h.Frames(1);
    while (i++ < maxFrames && sc.motion.collisionPoint->position().x < x)
        h.Frames(1);
}

// Flat ground on row 1, then the dip's five rail cells (117, 118, 119, 120, 54) in columns 15-19,
// then flat ground again. The rail enters and leaves 0.2 below the ground's line and dips 3 units
// between; the rider rolls onto it, grinds it from end to end, and rolls on.
TEST(LocationRide, Location2RidesTheSineDipAsOneGrind) {
    LevelBuilder level(60, 4);
    level.Row(1, 0, 14, 1).Put(15, 1, 117).Put(16, 1, 118).Put(17, 1, 119).Put(18, 1, 120).Put(19, 1, 54);
    level.Row(1, 20, 59, 1).Row(2, 0, 14, 22).Row(2, 20, 59, 22);
    PlayHarness h(InLocation(2, level));
    SkaterControl& sc = h.play();
    RideTo(h, 146);
    ASSERT_EQ(sc.currentMoveType, sc.MOVE_GRINDING);
    EXPECT_EQ(sc.ground.currTile->GetTileID(), 2117);
    // Along the dip (cells' left edges at x = 145 ... 185; the row's top edge at y = -5) the board's
    // point rides the rail's line, B + G below it: line 5.2 - 3 sin(pi/5 u/w + phase).
    const double phases[] = {3.1415927, 3.7699113, 4.3982296, 5.0265484, 5.654867};
    double deepest = 0;
    while (sc.motion.collisionPoint->position().x < 193) {
        h.Frames(1);
        const engine::Vector3 p = sc.motion.collisionPoint->position();
        if (p.x >= 193) break;
        ASSERT_EQ(sc.currentMoveType, sc.MOVE_GRINDING) << "left the rail at x = " << p.x;
        const int cell = static_cast<int>((p.x - 145) / 10);
        const double u = p.x - (145 + 10 * cell);
        const double line = 5.2 - 3 * std::sin(0.62831855 * u / 10 + phases[cell]);
        const double depth = -5 - p.y;
        EXPECT_NEAR(depth, line + Tile::collisionBuffer + Tile::grindDepth, 0.5) << "x = " << p.x;
        deepest = std::max(deepest, depth);
    }
    EXPECT_GT(deepest, 8 + Tile::collisionBuffer + Tile::grindDepth - 0.5)
        << "the grind follows the dip down";
    // Past the dip the rider is back on the ground.
    RideTo(h, 240);
    EXPECT_EQ(sc.currentMoveType, sc.MOVE_ROLLING);
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 5);
}

// Ground on the top edge of row 2, then a row of location 3's id 37: the rider riding onto it
// grinds at once at the height it arrives, without being moved, and leaves it onto the ground below.
TEST(LocationRide, Location3Id37IsAGrindWhereverTheRiderMeetsIt) {
    LevelBuilder level(60, 6);
    level.Row(2, 0, 11, 68).Row(2, 12, 15, 37).Row(4, 16, 59, 1);
    for (int row = 3; row <= 5; ++row)
        level.Row(row, 0, 11, 22);
    level.Row(5, 16, 59, 22);
    PlayHarness h(InLocation(3, level));
    SkaterControl& sc = h.play();
    RideTo(h, 114.9);
    ASSERT_EQ(sc.currentMoveType, sc.MOVE_ROLLING);
    const double y = sc.motion.collisionPoint->position().y;
    int frames = 0;
    while (sc.currentMoveType == sc.MOVE_ROLLING && frames++ < 60)
        h.Frames(1);
    ASSERT_EQ(sc.currentMoveType, sc.MOVE_GRINDING);
    EXPECT_EQ(sc.ground.currTile->GetTileID(), 337);
    EXPECT_GE(sc.moveVector.x, 44);
    EXPECT_NEAR(sc.motion.collisionPoint->position().y, y, 0.5) << "the grind holds the rider where it came";
    RideTo(h, 230);
    EXPECT_EQ(sc.currentMoveType, sc.MOVE_ROLLING);
    EXPECT_NEAR(sc.motion.collisionPoint->position().y, -40 - Tile::collisionBuffer, 0.1);
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 5);
}

// A hillside brings the rider to speed on row 6; a 26-degree cell, the run-in (91) and the kicker
// curve (92) follow, with a lip (3) and a slope's foot (40) under them; the far ground lies three
// rows lower. The rider climbs the curve, leaves it flying upwards before the end of its arc, and
// lands on the far ground. Past the arc's end the curve gives no ground: the rider is never moved
// to an undefined height.
TEST(LocationRide, Location4KickerCurveThrowsTheRiderUpAndOn) {
    LevelBuilder level(80, 12);
    level.Row(1, 0, 5, 1).Put(6, 1, 5);
    for (int i = 0; i < 4; ++i)
        level.Put(7 + i, 2 + i, 9).Put(7 + i, 3 + i, 6);
    level.Put(11, 6, 7).Row(6, 12, 19, 1).Put(20, 6, 29).Put(21, 6, 91).Put(22, 6, 92);
    level.Put(20, 7, 40).Put(21, 7, 3).Row(9, 24, 79, 1);
    PlayHarness h(InLocation(4, level));
    SkaterControl& sc = h.play();
    RideTo(h, 215);  // the kicker curve's cell: x from 215 to 225
    ASSERT_EQ(sc.currentMoveType, sc.MOVE_ROLLING);
    ASSERT_EQ(sc.ground.currTile->GetTileID(), 492);
    bool launched = false;
    double highest = sc.motion.collisionPoint->position().y;
    for (int i = 0; i < 300 && !(launched && sc.currentMoveType == sc.MOVE_ROLLING); ++i) {
        h.Frames(1);
        const engine::Vector3 p = sc.motion.collisionPoint->position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "frame " << i;
        if (sc.currentMoveType == sc.MOVE_JUMPING || sc.currentMoveType == sc.MOVE_FALLING) {
            if (!launched) {
                EXPECT_GT(sc.moveVector.y, 0) << "leaves the curve rising";
                EXPECT_LT(p.x, 225 - 10 + 7.72) << "at the latest where the arc ends";
            }
            launched = true;
        }
        highest = std::max(highest, p.y);
    }
    EXPECT_TRUE(launched);
    EXPECT_GT(highest, -55) << "thrown above the top of the curve's row";
    EXPECT_EQ(sc.currentMoveType, sc.MOVE_ROLLING) << "landed on the far ground";
    EXPECT_GT(sc.motion.collisionPoint->position().x, 235);
    EXPECT_NEAR(sc.motion.collisionPoint->position().y, -90 - Tile::collisionBuffer, 0.1);
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 5);
}

}  // namespace
