// Courses built from descriptions, ridden in the real play scene headless: a hillside is one line
// under the rider, and a pit ends a fall on its rock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Course.h"
#include "engine/core/SceneObject.h"
#include "game/play/SkaterControl.h"
#include "support/PlayHarness.h"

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
};

std::vector<Sample> Ride(const std::string& level, int frames) {
    PlayHarness h({level});
    SkaterControl& sc = h.play();
    std::vector<Sample> out;
    for (int i = 0; i < frames; ++i) {
        h.Frames(1);
        const engine::Vector3 p = sc.theSkater->position();
        out.push_back({p.x, p.y, sc.theSkater->eulerAngles().z, sc.currentMoveType});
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

}  // namespace
