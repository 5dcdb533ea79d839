// Courses built from descriptions, ridden in the real play scene headless: a hillside is one line
// under the rider, a pit ends a fall on its rock, and every piece of every location is ridden (or
// jumped) without a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Course.h"
#include "engine/core/SceneObject.h"
#include "game/level/Tile.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"
#include "support/PlayHarness.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

const std::string kTokens = "token\ntoken ahead 1\ntoken ahead 2\ntoken ahead 3\ntoken ahead 4\n";

std::string Level(const std::string& pieces) {
    const courses::CourseResult r =
        courses::BuildCourse("location 1\nsize 80 x 30\nstart row 1\n" + pieces, "ride.course");
    EXPECT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors.front());
    return r.levelText;
}

struct Sample {
    double x, y, angle;
    int move;
    int tile;  // the class number of the tile under the rider's mid point, 0 for none
};

// Rides a level in a location, pressing the jump key for one frame as the rider's mid point passes
// each x of `jumpsAt`.
std::vector<Sample> Ride(const std::string& level, int frames, int location = 1,
                         std::vector<double> jumpsAt = {}, VehicleType ride = VehicleType::SNOWBOARD) {
    PlaySetup setup{level};
    setup.location = location;
    setup.ride = ride;
    PlayHarness h(setup);
    SkaterControl& sc = h.play();
    std::vector<Sample> out;
    std::size_t nextJump = 0;
    for (int i = 0; i < frames; ++i) {
        const bool jump = nextJump < jumpsAt.size() && sc.motion.collisionPoint &&
                          sc.motion.collisionPoint->position().x >= jumpsAt[nextJump];
        if (jump) {
            h.context().input.KeyDown("space");
            ++nextJump;
        }
        h.Frames(1);
        if (jump) h.context().input.KeyUp("space");
        const engine::Vector3 p =
            sc.motion.collisionPoint ? sc.motion.collisionPoint->position() : sc.theSkater->position();
        out.push_back({p.x, p.y, sc.theSkater->eulerAngles().z, sc.currentMoveType,
                       sc.ground.currTile ? sc.ground.currTile->GetTileID() : 0});
    }
    return out;
}

TEST(CourseRide, TheRiderFollowsAHillsideAsOneLine) {
    // Two hillsides: six rows at 45 degrees, then four rows at 26 (one row down over two cells).
    const std::vector<Sample> ride =
        Ride(Level("flat 6\ndown 45 6\nflat 4\ndown 26 4\nflat 6\n" + kTokens + "finish\n"), 600);
    struct Hill {
        const char* what;
        double angle;  // the rider's angle on it (the tile's slope, turned)
        double fall;   // rows fallen per column
    };
    for (const Hill hill : {Hill{"45 degrees", 315, 1.0}, Hill{"26 degrees", 334, 0.5}}) {
        SCOPED_TRACE(hill.what);
        // Rolling at the slope's angle, the rider's height plus its run times the fall stays the
        // same: a step at any row would show here.
        std::vector<const Sample*> on;
        for (const Sample& s : ride)
            if (s.move == 5 && std::abs(s.angle - hill.angle) < 0.05) on.push_back(&s);
        ASSERT_GE(on.size(), 10u);
        EXPECT_GT(on.back()->x - on.front()->x, 30) << "less than three rows of the hill ridden";
        double low = 1e9, high = -1e9;
        for (const Sample* s : on) {
            low = std::min(low, s->y + s->x * hill.fall);
            high = std::max(high, s->y + s->x * hill.fall);
        }
        EXPECT_LT(high - low, 0.01);
    }
}

TEST(CourseRide, ARiderWhoFallsIntoAPitCrashesOnItsRock) {
    // Rolling off the start at walking pace, the rider drops into the pit: it crashes on the rock
    // (row 3, two rows under the ground) instead of falling on below the level.
    const std::vector<Sample> ride = Ride(Level("flat 8\ngap 3\nflat 6\n" + kTokens + "finish\n"), 600);
    const auto crash = std::find_if(ride.begin(), ride.end(), [](const Sample& s) { return s.move == 4; });
    ASSERT_NE(crash, ride.end()) << "no crash";
    EXPECT_GT(crash->x, 75);  // over the pit (columns 8-10 start at x = 75)
    const auto below = std::find_if(ride.begin(), crash, [](const Sample& s) { return s.y < -35; });
    EXPECT_EQ(below, crash) << "below the pit's floor before the crash, at x = " << below->x;
}

// Each piece after a hillside that brings the rider to about 43 units/s, with a long flat after it;
// the ride takes it with at most one jump (the jump key pressed as its mid point passes jumpAt). The
// piece's first cell starts at x = 135. Every piece is passed without a crash; a ground piece keeps
// the rider rolling from its start to its end; a rail piece is ground. The snowboard and the BMX
// hold the rider at different depths on a rail (the grind depth), so both ride every piece.
void RideEveryPiece(VehicleType ride) {
    struct RideCase {
        int location;
        const char* piece;
        double length;        // world units from the piece's first cell's left edge to its end
        double jumpAt = 0;    // 0: no jump
        bool rolls = false;   // rolling all along the piece
        bool grinds = false;  // a grind on the piece
    };
    const RideCase cases[] = {
        {1, "up 45 2", 30, 0, true},
        {1, "down 26 3", 60, 0, true},
        {1, "up 26 2", 40, 0, true},
        {1, "bump", 50, 0, true},
        {1, "dip", 30, 0, true},
        {1, "kicker 2", 40},
        {1, "rail 4", 40, 0, false, true},
        {1, "rail 4 ramp", 50, 0, false, true},
        {1, "rail down 2", 40, 0, false, true},
        {1, "ledge 3", 30, 115, false, true},
        {1, "rocks 1", 10, 126},
        {1, "rock", 10, 122},
        {1, "wall", 10, 120},
        {2, "up 45 2", 30, 0, true},
        {2, "down 26 3", 60, 0, true},
        {2, "up 26 2", 40, 0, true},
        {2, "down 26 3 slow", 60, 0, true},
        {2, "up 26 2 slow", 40, 0, true},
        {2, "dip", 50, 0, false, true},
        {2, "deck 3", 60},
        {2, "kicker 2", 40},
        {2, "rail 4", 40, 0, false, true},
        {2, "rail 4 ramp", 50, 0, false, true},
        {2, "rail down 2", 40, 0, false, true},
        {2, "ledge 3", 30, 115, false, true},
        {2, "rocks 1", 10, 126},
        {2, "rock", 10, 122},
        {2, "wall", 10, 120},
        {3, "up 45 2", 30, 0, true},
        {3, "ramp up 2", 60},
        {3, "ramp down", 40},
        {3, "kicker 2", 40},
        {3, "rail up 2", 40, 120, false, true},
        {3, "handrail 2", 50, 128, false, true},
        {3, "ledge 3", 30, 115, false, true},
        {3, "rock", 10, 122},
        {3, "wall", 10, 120},
        {4, "up 45 2", 30, 0, true},
        {4, "down 26 3", 60, 0, true},
        {4, "up 26 2", 40, 0, true},
        {4, "kicker 2", 40},
        {4, "curve-kicker 2", 50},
        {4, "rail 4", 40, 0, false, true},
        {4, "rail 4 ramp", 50, 0, false, true},
        {4, "rail down 2", 40, 0, false, true},
        {4, "handrail 2", 50, 128, false, true},
        {4, "ledge 3", 30, 115, false, true},
        {4, "rocks 1", 10, 126},
        {4, "rock", 10, 122},
        {4, "wall", 10, 120},
    };
    constexpr double kLeft = 135;
    for (const RideCase& c : cases) {
        SCOPED_TRACE("location " + std::to_string(c.location) + ": " + c.piece);
        const courses::CourseResult built =
            courses::BuildCourse("location " + std::to_string(c.location) +
                                     "\nsize 80 x 30\nstart row 4\nflat 6\ndown 45 3\nflat 4\n" + c.piece +
                                     "\nflat 12\n" + kTokens + "finish\n",
                                 "ride.course");
        ASSERT_TRUE(built.ok) << built.errors.front();
        const std::vector<Sample> samples =
            Ride(built.levelText, 700, c.location,
                 c.jumpAt > 0 ? std::vector<double>{c.jumpAt} : std::vector<double>{}, ride);
        const auto crash =
            std::find_if(samples.begin(), samples.end(), [](const Sample& s) { return s.move == 4; });
        if (crash != samples.end()) {
            ADD_FAILURE() << "crashed at x = " << crash->x << ", y = " << crash->y << " on tile "
                          << crash->tile;
            continue;
        }
        EXPECT_GT(samples.back().x, kLeft + c.length + 30) << "did not get past the piece";
        bool grinds = false;
        const Sample* offTheGround = nullptr;
        for (const Sample& s : samples) {
            if (s.x < kLeft || s.x > kLeft + c.length) continue;
            grinds = grinds || s.move == 3;
            if (s.move != 5 && !offTheGround) offTheGround = &s;
        }
        if (c.rolls && offTheGround)
            ADD_FAILURE() << "left the ground at x = " << offTheGround->x << " on tile "
                          << offTheGround->tile;
        EXPECT_EQ(grinds, c.grinds);
    }
}

TEST(CourseRide, EveryPieceOfEveryLocationRidesThroughThePlaySceneOnTheSnowboard) {
    RideEveryPiece(VehicleType::SNOWBOARD);
}

TEST(CourseRide, EveryPieceOfEveryLocationRidesThroughThePlaySceneOnTheBmx) {
    RideEveryPiece(VehicleType::BMX);
}

// The showcase courses of tools/levels/examples, one per location, each laying every piece of its
// location: built from their descriptions and ridden through the real program by the timelines
// beside them (jumps, pushes), as a new player on a fresh data folder. Each is finished with all
// five tokens and without a crash.
void RideTheShowcase(const std::string& name, int location) {
    const std::filesystem::path examples =
        std::filesystem::path(RIDGELINE_SOURCE_ASSETS).parent_path() / "tools" / "levels" / "examples";
    std::ifstream in(examples / (name + ".course"));
    std::ostringstream source;
    source << in.rdbuf();
    const courses::CourseResult built = courses::BuildCourse(source.str(), name + ".course");
    ASSERT_TRUE(built.ok) << (built.errors.empty() ? "cannot read " + name : built.errors.front());
    const TempDir dir;
    const std::filesystem::path level = dir.Write(name + ".txt", built.levelText);
    const ProgramRun run =
        RunGame("--headless --level-file " + level.string() + " --level " + std::to_string(location) +
                "-1 --data-dir " + (dir.path() / "data").string() + " --input " +
                (examples / (name + ".input")).string() + " --frames 3600 --trace");
    ASSERT_EQ(run.status, 0);
    double mostTokens = 0, finishedAt = -1;
    for (const std::string& line : run.Lines()) {
        if (line.rfind("{\"frame\":", 0) != 0) continue;
        EXPECT_NE(StateField(line, "move"), 4) << "a crash at x = " << StateField(line, "x");
        if (StateField(line, "move") == 4) return;
        mostTokens = std::max(mostTokens, StateField(line, "tokens"));
        if (finishedAt < 0 && StateField(line, "state") == 4) finishedAt = StateField(line, "x");
    }
    EXPECT_EQ(mostTokens, 5);
    EXPECT_GT(finishedAt, 0) << "not finished";
}

TEST(CourseRide, TheLumberYardShowcaseIsRiddenCleanWithEveryToken) {
    RideTheShowcase("lumber_yard", 2);
}

TEST(CourseRide, TheArcticShowcaseIsRiddenCleanWithEveryToken) {
    RideTheShowcase("arctic", 3);
}

TEST(CourseRide, TheNightCityShowcaseIsRiddenCleanWithEveryToken) {
    RideTheShowcase("night_city", 4);
}

}  // namespace
