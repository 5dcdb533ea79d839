// The course language: what a description builds, the errors it refuses with, and that every piece
// lays one unbroken line for the rider, asked of the game's own tiles.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Course.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/level/Tile.h"
#include "game/level/TileCatalogue.h"

namespace {

courses::CourseResult Build(const std::string& source) {
    return courses::BuildCourse(source, "t.course");
}

const std::string kHeader = "location 1\nsize 40 x 12\nstart row 1\n";  // lines 1-3
// Five tokens over the next five columns (five lines).
const std::string kTokens = "token\ntoken ahead 1\ntoken ahead 2\ntoken ahead 3\ntoken ahead 4\n";

TEST(CourseLanguage, ASmallCourseBuildsTheGridItDescribes) {
    // Flat to the start column, a 45-degree drop of two rows (curve in, one straight cell, curve
    // out, each falling cell with the cell that holds the rider under it), five tokens one cell
    // above the ground (the third two cells up), the finish, and flat ground on to the right edge;
    // the hill's body fills every cell under the ground.
    const courses::CourseResult r = Build(
        "# a comment line\n"
        "location 1\n"
        "size 12 x 8\n"
        "start row 1\n"
        "\n"
        "flat 4            # to the start column\n"
        "down 45 2\n" +
        std::string("token\ntoken ahead 1\ntoken ahead 2 up 2\ntoken ahead 3\ntoken ahead 4\n") +
        "flat 1\n"
        "finish\n");
    ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors.front());
    EXPECT_EQ(r.levelText,
              "0,0,0,0,0,0,0,0,0,0,0,0\n"
              "1,1,1,1,5,0,0,0,0,99,0,0\n"
              "22,22,22,22,6,9,0,99,99,0,99,99\n"
              "22,22,22,22,22,6,7,1,96,1,1,1\n"
              "22,22,22,22,22,22,22,22,22,22,22,22\n"
              "22,22,22,22,22,22,22,22,22,22,22,22\n"
              "22,22,22,22,22,22,22,22,22,22,22,22\n"
              "22,22,22,22,22,22,22,22,22,22,22,22\n");
}

TEST(CourseLanguage, AGapIsAPitLinedWithRockAndARailHasGroundUnderIt) {
    const courses::CourseResult r = Build(kHeader + "flat 6\ngap 3\nflat 4\nrail 3\n" + kTokens + "finish\n");
    ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors.front());
    const LevelGrid& g = r.grid;
    // The pit: columns 6-8 are air down to its rock floor two rows under the ground (row 3); rock
    // runs down both walls under the rims (columns 5 and 9, rows 2-3).
    for (int c = 6; c <= 8; ++c) {
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(g.At(row, c), 0) << c << "," << row;
        EXPECT_EQ(g.At(3, c), 16) << c;
        EXPECT_EQ(g.At(4, c), 22) << c;
    }
    for (int c : {5, 9}) {
        EXPECT_EQ(g.At(1, c), 1) << c;
        EXPECT_EQ(g.At(2, c), 16) << c;
        EXPECT_EQ(g.At(3, c), 16) << c;
    }
    // The rail (columns 13-15) runs on the top edge of row 2, half a row below the ground line it
    // leaves, with ground two rows under it; the course goes on along that ground.
    for (int c = 13; c <= 15; ++c) {
        EXPECT_EQ(g.At(1, c), 0) << c;
        EXPECT_EQ(g.At(2, c), 76) << c;
        EXPECT_EQ(g.At(3, c), 1) << c;
        EXPECT_EQ(g.At(4, c), 22) << c;
    }
    // Markers go on the next column laid: the tokens above the ground after the rail, the finish on it.
    EXPECT_EQ(g.At(3, 16), 96);
    EXPECT_EQ(g.At(2, 16), 99);
}

struct ErrorCase {
    const char* what;
    std::string source;
    std::string expected;  // the start of the first error
};

TEST(CourseLanguage, ABadDescriptionIsRefusedNamingItsLine) {
    const std::string lay = "flat 4\n" + kTokens + "flat 4\nfinish\n";  // a good course after the header
    const ErrorCase cases[] = {
        {"a width that is not a multiple of 4", "location 1\nsize 42 x 12\nstart row 1\n" + lay,
         "t.course:2: size 42 x 12: the game draws 4 x (W / 4) columns"},
        {"an odd number of rows", "location 1\nsize 40 x 11\nstart row 1\n" + lay,
         "t.course:2: size 40 x 11"},
        {"a size written wrongly", "location 1\nsize 40 by 12\nstart row 1\n" + lay,
         "t.course:2: write the size as 'size W x H'"},
        {"a location that does not exist", "location 5\nsize 40 x 12\nstart row 1\n" + lay,
         "t.course:1: write the location as 'location L'"},
        {"a piece before the header is complete", "location 1\nsize 40 x 12\n" + lay,
         "t.course:3: the header needs 'start row R'"},
        {"a header line after the pieces", kHeader + "flat 4\nlocation 2\n",
         "t.course:5: 'location' belongs to"},
        {"a start row below the level", "location 1\nsize 40 x 12\nstart row 12\n" + lay,
         "t.course:4: the start row 12 lies below"},
        {"an unknown word", kHeader + "flatt 4\n", "t.course:4: unknown word 'flatt'"},
        {"a count of 0", kHeader + "flat 0\n", "t.course:4: write it as 'flat N'"},
        {"a count that is not a number", kHeader + "gap two\n", "t.course:4: write it as 'gap N'"},
        {"a slope of a steepness the tiles lack", kHeader + "flat 4\ndown 30 2\n",
         "t.course:5: write it as 'down 45 N' or 'down 26 N'"},
        {"a course longer than the level", kHeader + "flat 41\n",
         "t.course:4: the course is longer than the level"},
        {"a course below the bottom", kHeader + "flat 4\ndown 45 12\n",
         "t.course:5: the course runs below the bottom"},
        {"a course above the top", kHeader + "flat 4\nup 45 3\n",
         "t.course:5: the course climbs above the top"},
        {"a rise that is not after a gap", kHeader + "flat 4\nrise 1\n",
         "t.course:5: 'rise' only follows a gap"},
        {"a course that ends in a gap", kHeader + "flat 4\n" + kTokens + "finish\nflat 4\ngap 32\n",
         "t.course:12: the course ends in a gap"},
        {"a token above the top of the level", kHeader + "flat 4\ntoken up 2\n",
         "t.course:5: the token lies above the top of the level (row -1)"},
        {"a marker beyond the right edge", kHeader + "flat 4\nstar ahead 36\n",
         "t.course:5: the star lies beyond the right edge of the level (column 40 of 40)"},
        {"a token on top of another", kHeader + "flat 4\ntoken\ntoken\n",
         "t.course:6: the token at column 4, row 0 would cover tile 99"},
        {"a checkpoint over a gap", kHeader + "flat 4\ncheckpoint\ngap 2\n",
         "t.course:5: the checkpoint must stand on flat ground; column 4 is a gap"},
        {"a checkpoint on a slope", kHeader + "flat 4\ncheckpoint\ndown 45 2\n",
         "t.course:5: the checkpoint must stand on flat ground; column 4 is a slope"},
        {"a checkpoint on a rail", kHeader + "flat 4\ncheckpoint ahead 1\nrail 3\n",
         "t.course:5: the checkpoint must stand on flat ground; column 5 is a rail"},
        {"a finish on the last column", kHeader + "flat 4\n" + kTokens + "flat 35\nfinish\n",
         "t.course:11: the finish needs ground to roll on right after it"},
        {"a finish before a gap", kHeader + "flat 4\n" + kTokens + "finish\nflat 1\ngap 2\n",
         "t.course:10: the finish needs ground to roll on right after it"},
        {"four tokens", kHeader + "flat 4\ntoken\ntoken ahead 1\ntoken ahead 2\ntoken ahead 3\nfinish\n",
         "t.course: the course has 4 tokens; every level has exactly 5"},
        {"six tokens", kHeader + "flat 4\n" + kTokens + "token ahead 5\nfinish\n",
         "t.course: the course has 6 tokens"},
        {"no finish", kHeader + "flat 4\n" + kTokens, "t.course: the course has no finish"},
        {"a start that is not flat", kHeader + "flat 2\ndown 45 2\n" + kTokens + "finish\n",
         "t.course: the rider starts on column 3 of row 1: columns 0 to 3 must be flat ground"},
        {"a hazard of another location", "location 2\nsize 40 x 12\nstart row 1\nflat 4\nboulder\n",
         "t.course:5: 'boulder' belongs to location 1 only"},
        {"a piece whose tiles another location redefines",
         "location 2\nsize 40 x 12\nstart row 1\nflat 4\nkicker\n",
         "t.course:5: 'kicker' is not available in location 2: that location gives tile 68"},
        {"a ground hazard off the ground", kHeader + "flat 4\nboulder\nrocks 1\n",
         "t.course:5: the boulder must stand on flat ground; column 4 is rock"},
        {"an air marker given a ground word", kHeader + "flat 4\nfinish up 1\n",
         "t.course:5: write it as 'finish [ahead K]'"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        const courses::CourseResult r = Build(c.source);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.levelText.empty());
        ASSERT_FALSE(r.errors.empty());
        EXPECT_EQ(r.errors.front().substr(0, c.expected.size()), c.expected) << r.errors.front();
    }
}

TEST(CourseLanguage, AGoodCourseInEveryLocationBuilds) {
    // Flat ground and 45-degree slopes keep the same tiles in every location; each location has its
    // own hazards.
    const char* hazards[] = {"boulder", "saw", "whale-jump", "police-car"};
    for (int location = 1; location <= 4; ++location) {
        SCOPED_TRACE(location);
        const std::string source =
            "location " + std::to_string(location) + "\nsize 40 x 12\nstart row 1\nflat 6\ndown 45 3\n" +
            hazards[location - 1] + "\nflat 2\n" + kTokens + "flat 6\ncheckpoint\nflat 2\nup 45 2\nfinish\n";
        const courses::CourseResult r = Build(source);
        EXPECT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors.front());
    }
}

// Where a rolling rider's board point comes to rest at x, asked the way the game keeps a rider on
// the ground: the cell under the point, its tile's forced contact, again until the point stays in
// one cell. Nothing where the point finds no ground (the rider would fall).
class GroundLine {
public:
    explicit GroundLine(const LevelGrid& grid) : grid_(grid) {
        Tile::ResetStatics();
        // The ordinary grind depth of the snowboard, in force from the first landing on.
        Tile::grindDepth = Tile::normalGrindDepth = -0.2f;
        previousSink_ = engine::SetLogSink([](std::string_view) {});
        rider_ = scene_.CreateObject("rider");
        point_ = scene_.CreateObject("point", rider_);
    }
    ~GroundLine() {
        Tile::ResetStatics();
        engine::SetLogSink(previousSink_);
    }

    std::optional<double> RestAt(double x, double fromY) {
        rider_->SetPosition(engine::Vector3(x, fromY, 0));
        for (int i = 0; i < 4; ++i) {
            const engine::Vector3 p = point_->position();
            const int column = static_cast<int>((5 + p.x) / 10);
            const int row = -static_cast<int>((p.y - 5) / 10);
            Tile* tile = TileFor(grid_.At(row, column));
            if (!tile) return std::nullopt;
            tile->tilePos = engine::Vector3(10.0 * column, -10.0 * row, 0);
            if (!tile->CheckCollision(rider_, point_, true)) return std::nullopt;
            const engine::Vector3 q = point_->position();
            if (static_cast<int>((5 + q.x) / 10) == column && -static_cast<int>((q.y - 5) / 10) == row)
                return q.y;
        }
        return point_->position().y;
    }

private:
    Tile* TileFor(int id) {
        if (id <= 0) return nullptr;
        auto it = tiles_.find(id);
        if (it == tiles_.end()) it = tiles_.emplace(id, MakeBaseTile(id == 102 ? 1 : id)).first;
        return it->second.get();
    }

    const LevelGrid& grid_;
    engine::LogSink previousSink_;
    engine::Context context_;
    engine::Scene scene_{context_};
    engine::SceneObject* rider_ = nullptr;
    engine::SceneObject* point_ = nullptr;
    std::map<int, std::unique_ptr<Tile>> tiles_;
};

TEST(CourseLanguage, EveryPieceLaysOneUnbrokenLineForTheRider) {
    // Each piece between flats: from the start to the end of the piece the point's rest height
    // changes by no more than the steepest slope allows between two nearby probes (45 degrees, plus
    // the grind depth where the line passes onto a rail and the few hundredths where curves meet).
    struct PieceCase {
        const char* piece;
        double length;  // world units of the piece to ride, from its first cell's left edge
    };
    const PieceCase pieces[] =
        {
            {"down 45 1", 30},     {"down 45 4", 60}, {"up 45 1", 30}, {"up 45 4", 60},
            {"down 26 3", 70},     {"up 26 3", 70},   {"bump", 60},    {"dip", 40},
            {"rail 4 ramp", 49.5},  // to the rail's end, where the rider drops to the ground under it
            {"rail down 3", 59.5}, {"kicker", 15},  // the curve up and the lip's face; past it the rider is
                                                    // launched
        };
    for (const PieceCase& p : pieces) {
        SCOPED_TRACE(p.piece);
        const courses::CourseResult r = Build("location 1\nsize 40 x 20\nstart row 5\nflat 6\n" +
                                              std::string(p.piece) + "\n" + kTokens + "flat 4\nfinish\n");
        ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors.front());
        GroundLine line(r.grid);
        constexpr double kStep = 0.05;
        // From the flat before the piece (its first cell's left edge is x = 55).
        std::optional<double> y = line.RestAt(40, -45);
        ASSERT_TRUE(y);
        for (double x = 40 + kStep; x < 55 + p.length; x += kStep) {
            const std::optional<double> next = line.RestAt(x, *y);
            ASSERT_TRUE(next) << "no ground under the rider at x = " << x;
            ASSERT_LT(std::abs(*next - *y), kStep + 0.25) << "a step in the line at x = " << x;
            y = next;
        }
    }
}

}  // namespace
