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
#include "game/level/TileRegistry.h"

namespace {

courses::CourseResult Build(const std::string& source) {
    return courses::BuildCourse(source, "t.course");
}

const std::string kHeader = "location 1\nsize 40 x 12\nstart row 1\n";  // lines 1-3
// Five tokens over the next five columns (five lines).
const std::string kArctic = "location 3\nsize 40 x 12\nstart row 1\n";  // lines 1-3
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

TEST(CourseLanguage, AHandrailHangsOverAPitAndAClimbingRailClimbsAStaircase) {
    // Location 4's handrail of one row: its top (13) on the ground line over its post, the falling
    // rail's lower half (72) with the cell that keeps the rider on it (73) under it, and its foot
    // (14) one row lower, where the course goes on. Under the rail a pit: rock two rows under the
    // foot's row and down both walls.
    const courses::CourseResult handrail = courses::BuildCourse(
        "location 4\nsize 12 x 8\nstart row 1\nflat 4\nhandrail 1\n", "t.course", {.wholeLevel = false});
    ASSERT_TRUE(handrail.ok) << handrail.errors.front();
    EXPECT_EQ(handrail.levelText,
              "0,0,0,0,0,0,0,0,0,0,0,0\n"
              "1,1,1,1,13,72,0,0,0,0,0,0\n"
              "22,22,22,22,16,73,14,1,1,1,1,1\n"
              "22,22,22,22,16,0,16,22,22,22,22,22\n"
              "22,22,22,22,16,16,16,22,22,22,22,22\n"
              "22,22,22,22,22,22,22,22,22,22,22,22\n"
              "22,22,22,22,22,22,22,22,22,22,22,22\n"
              "22,22,22,22,22,22,22,22,22,22,22,22\n");
    // Location 3's climbing rail of two rows: each row's lower (13) and upper (38) half, the grind
    // (37) under the second row's lower half where the rider's point passes from row to row, and
    // rock under the rest down to the ground, which is flat only under the rail's foot.
    const courses::CourseResult climb = courses::BuildCourse(
        "location 3\nsize 12 x 6\nstart row 3\nflat 4\nrail up 2\n", "t.course", {.wholeLevel = false});
    ASSERT_TRUE(climb.ok) << climb.errors.front();
    EXPECT_EQ(climb.levelText,
              "0,0,0,0,0,0,0,0,0,0,0,0\n"
              "0,0,0,0,0,0,13,38,0,0,0,0\n"
              "0,0,0,0,13,38,37,16,0,0,0,0\n"
              "1,1,1,1,1,16,16,16,1,1,1,1\n"
              "22,22,22,22,22,22,22,22,22,22,22,22\n"
              "22,22,22,22,22,22,22,22,22,22,22,22\n");
}

TEST(CourseLanguage, AWhaleSpoutLiesInTheHillUnderFlatGroundOutOfTheRidersReach) {
    // Its cell is location 3's crest rail, which crashes a rider who meets it: it goes in the body
    // right under the ground cell of its column (a checkpoint may stand on that cell), never in the
    // air where the rider passes.
    const courses::CourseResult r = courses::BuildCourse(
        "location 3\nsize 12 x 6\nstart row 1\nwhale-spout ahead 1\nflat 6\n"
        "checkpoint\nwhale-spout\nflat 1\n",
        "t.course", {.wholeLevel = false});
    ASSERT_TRUE(r.ok) << r.errors.front();
    EXPECT_EQ(r.levelText,
              "0,0,0,0,0,0,0,0,0,0,0,0\n"
              "1,1,1,1,1,1,94,1,1,1,1,1\n"
              "22,56,22,22,22,22,56,22,22,22,22,22\n"
              "22,22,22,22,22,22,22,22,22,22,22,22\n"
              "22,22,22,22,22,22,22,22,22,22,22,22\n"
              "22,22,22,22,22,22,22,22,22,22,22,22\n");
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
         "t.course:5: write it as 'down 45 N', 'down 26 N' or 'down 26 N slow'"},
        {"a slow 45-degree slope", "location 2\nsize 40 x 12\nstart row 1\nflat 4\ndown 45 2 slow\n",
         "t.course:5: write it as 'down 45 N', 'down 26 N' or 'down 26 N slow'"},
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
        // A piece a location does not have is refused, naming the pieces it has.
        {"a 26-degree slope in the arctic", "location 3\nsize 40 x 12\nstart row 1\nflat 4\ndown 26 2\n",
         "t.course:5: 'down 26' is not a piece of location 3; its pieces are flat, down 45, up 45, ramp up, "
         "ramp down, kicker, gap, drop, rise, rail up, handrail, ledge, rock, wall"},
        {"a bump in the lumber yard", "location 2\nsize 40 x 12\nstart row 1\nflat 4\nbump\n",
         "t.course:5: 'bump' is not a piece of location 2; its pieces are flat, down 45, up 45, down 26, "
         "up 26, down 26 slow, up 26 slow, dip, deck, kicker, gap, drop, rise, rail, rail down, ledge, "
         "rocks, "
         "rock, wall"},
        {"a slow slope outside the lumber yard", kHeader + "flat 4\nup 26 1 slow\n",
         "t.course:5: 'up 26 slow' is not a piece of location 1; its pieces are flat, down 45, up 45, down "
         "26, "
         "up 26, bump, dip, kicker, gap, drop, rise, rail, rail down, ledge, rocks, rock, wall"},
        {"a flat rail in the arctic", "location 3\nsize 40 x 12\nstart row 1\nflat 4\nrail 3 ramp\n",
         "t.course:5: 'rail' is not a piece of location 3"},
        {"a kicker curve outside the city", "location 2\nsize 40 x 12\nstart row 1\nflat 4\ncurve-kicker\n",
         "t.course:5: 'curve-kicker' is not a piece of location 2; its pieces are"},
        {"a ramp up with no pit after its lip", "location 3\nsize 40 x 12\nstart row 1\nflat 4\nramp up\n",
         "t.course:5: write it as 'ramp up N' (N columns of pit after its lip, from 1) or 'ramp down'"},
        {"a handrail after a gap", "location 4\nsize 40 x 12\nstart row 1\nflat 4\ngap 2\nhandrail 1\n",
         "t.course:6: a handrail starts from the ground, not after a gap"},
        {"the dip's rail after a gap", "location 2\nsize 40 x 12\nstart row 1\nflat 4\ngap 2\ndip\n",
         "t.course:6: the dip starts from the ground, not after a gap"},
        {"a handrail below the bottom", "location 4\nsize 40 x 6\nstart row 1\nflat 4\nhandrail 4\n",
         "t.course:5: the course runs below the bottom of the level"},
        {"a climbing rail above the top", "location 3\nsize 40 x 8\nstart row 2\nflat 4\nrail up 3\n",
         "t.course:5: the course climbs above the top of the level"},
        {"a checkpoint on the deck",
         "location 2\nsize 40 x 12\nstart row 1\nflat 4\ncheckpoint ahead 2\ndeck 2\n",
         "t.course:5: the checkpoint must stand on flat ground; column 6 is a deck"},
        {"a finish under a climbing rail",
         "location 3\nsize 40 x 12\nstart row 4\nflat 4\nfinish\nrail up 1\n",
         "t.course:5: the finish must stand on flat ground; column 4 is a rail"},
        {"a ground hazard off the ground", kHeader + "flat 4\nboulder\nrocks 1\n",
         "t.course:5: the boulder must stand on flat ground; column 4 is rock"},
        {"an air marker given a ground word", kHeader + "flat 4\nfinish up 1\n",
         "t.course:5: write it as 'finish [ahead K]'"},
        // The whale spout goes under flat ground, with the hill's body under it.
        {"a whale spout lifted into the air", kArctic + "flat 4\nwhale-spout up 1\n",
         "t.course:5: write it as 'whale-spout [ahead K]'"},
        {"a whale spout over a gap", kArctic + "flat 4\nwhale-spout\ngap 2\n",
         "t.course:5: the whale-spout lies in the hill under flat ground; column 4 is a gap"},
        {"a whale spout under a slope", kArctic + "flat 4\nwhale-spout\ndown 45 2\n",
         "t.course:5: the whale-spout lies in the hill under flat ground; column 4 is a slope"},
        {"a whale spout under a pit's rim", kArctic + "flat 4\nwhale-spout ahead 1\nflat 2\ngap 2\n",
         "t.course:5: the whale-spout lies in the hill under flat ground; under column 5 there is rock"},
        {"two whale spouts in one cell", kArctic + "flat 4\nwhale-spout\nwhale-spout\n",
         "t.course:6: the whale-spout lies in the hill under flat ground; under column 4 there is another "
         "marker"},
        {"a whale spout under the bottom row",
         "location 3\nsize 40 x 12\nstart row 11\nflat 4\nwhale-spout\n",
         "t.course:5: the whale-spout lies in the hill under flat ground; under column 4 there is the bottom "
         "of the level"},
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
// the ground, of the tiles the game uses in the course's location: the cell under the point, its
// tile's forced contact, again until the point stays in one cell. Nothing where the point finds no
// ground (the rider would fall).
class GroundLine {
public:
    GroundLine(const LevelGrid& grid, int location) : grid_(grid) {
        Tile::ResetStatics();
        // The ordinary grind depth of the snowboard, in force from the first landing on.
        Tile::grindDepth = Tile::normalGrindDepth = -0.2f;
        previousSink_ = engine::SetLogSink([](std::string_view) {});
        registry_.FillBaseMappings(mappings_);
        registry_.ApplyLocationVariants(location, mappings_);
        rider_ = scene_.CreateObject("rider");
        point_ = scene_.CreateObject("point", rider_);
    }
    ~GroundLine() {
        Tile::ResetStatics();
        engine::SetLogSink(previousSink_);
    }

    // The rider moves along the slope it rides (its vertical speed is its speed times -slope / 45)
    // before the ground holds it again; a surface that holds the point wherever it is, without
    // moving it, lets it go on along that slope. A point exactly on a surface that holds only
    // points below it loses contact for one frame and sinks about 0.05 (a frame of gravity) before
    // it is held again; so does this probe.
    std::optional<double> RestAt(double x, double fromY, double dx = 0) {
        const double moved = fromY - slope_ / 45.0 * dx;
        if (const std::optional<double> y = HeldAt(x, moved)) return y;
        return HeldAt(x, moved - 0.05);
    }

    std::optional<double> HeldAt(double x, double fromY) {
        rider_->SetPosition(engine::Vector3(x, fromY, 0));
        for (int i = 0; i < 4; ++i) {
            const engine::Vector3 p = point_->position();
            Tile* tile = Bind(p);
            if (!tile || !tile->CheckCollision(rider_, point_, true)) return std::nullopt;
            const engine::Vector3 q = point_->position();
            if (Cell(q) == Cell(p)) {
                slope_ = tile->GetSlopeAtCollisionPoint(point_);
                return q.y;
            }
        }
        return point_->position().y;
    }

    // Where a point falling straight down at x from fromY first meets a surface (its landing test),
    // and comes to rest there.
    std::optional<double> LandAt(double x, double fromY) {
        for (double y = fromY; y > fromY - 200; y -= 0.05) {
            rider_->SetPosition(engine::Vector3(x, y, 0));
            Tile* tile = Bind(point_->position());
            if (tile && tile->CheckCollision(rider_, point_, false)) {
                slope_ = 0;
                return RestAt(x, point_->position().y);
            }
        }
        return std::nullopt;
    }

private:
    static std::pair<int, int> Cell(const engine::Vector3& p) {
        return {static_cast<int>((5 + p.x) / 10), -static_cast<int>((p.y - 5) / 10)};
    }
    Tile* Bind(const engine::Vector3& p) {
        const auto [column, row] = Cell(p);
        const int id = grid_.At(row, column);
        Tile* tile = id > 0 ? mappings_[static_cast<std::size_t>(id)] : nullptr;
        if (tile) tile->tilePos = engine::Vector3(10.0 * column, -10.0 * row, 0);
        return tile;
    }

    const LevelGrid& grid_;
    engine::LogSink previousSink_;
    TileRegistry registry_;
    TileRegistry::Mappings mappings_{};
    engine::Context context_;
    engine::Scene scene_{context_};
    engine::SceneObject* rider_ = nullptr;
    engine::SceneObject* point_ = nullptr;
    double slope_ = 0;  // of the surface the point last came to rest on
};

TEST(CourseLanguage, EveryPieceLaysOneUnbrokenLineWhereItIsRidden) {
    // Each piece between flats, in each location that has it, asked of that location's own tiles.
    // Along each stretch the rider rides, the point's rest height changes by no more than the
    // steepest slope allows between two nearby probes (45 degrees, plus the grind depth where the
    // line passes onto a rail and the few hundredths where curves meet). A stretch begins where
    // the rider lands (rolling off an edge, ollying onto a rail, after a kicker); between stretches
    // it flies. x is measured from the piece's first cell's left edge.
    struct Stretch {
        double from, to;
        double step = 0.3;  // the largest change between probes 0.05 apart
    };
    struct PieceCase {
        int location;
        const char* piece;
        std::vector<Stretch> ridden;
    };
    const Stretch kSlope2 = {-15, 45}, kSlope5 = {-15, 75}, kSlope26 = {-15, 75};
    const std::vector<Stretch> kRail4 = {{-15, 0}, {1, 39.5}, {41, 60}};  // off the edge onto the rail
    const std::vector<Stretch> kRailRamp = {{-15, 49.5}, {52, 65}};       // rolled straight onto it
    const std::vector<Stretch> kRailDown = {{-15, 59.5}, {61, 75}};
    const std::vector<Stretch> kLedge = {{-15, 0}, {0.5, 29.5}, {31, 45}};  // ollied onto its top
    const std::vector<Stretch> kKicker2 = {{-15, 15}, {41, 60}};            // the lip, the far ground
    // Ollied onto over its post; off the foot's rail onto the ground at the foot's middle.
    const std::vector<Stretch> kHandrail = {{-15, 3}, {4, 44.9}, {45.1, 65}};
    std::vector<PieceCase> pieces;
    for (int location = 1; location <= 4; ++location)
        for (const auto& [piece, ridden] :
             std::vector<std::pair<const char*, std::vector<Stretch>>>{{"down 45 1", {kSlope2}},
                                                                       {"down 45 4", {kSlope5}},
                                                                       {"up 45 1", {kSlope2}},
                                                                       {"up 45 4", {kSlope5}}})
            pieces.push_back({location, piece, ridden});
    const PieceCase more[] = {
        {1, "down 26 3", {kSlope26}},
        {1, "up 26 3", {kSlope26}},
        {1, "bump", {{-15, 65}}},
        {1, "dip", {{-15, 45}}},
        {1, "kicker", {{-15, 15}, {21, 40}}},
        {1, "kicker 2", kKicker2},
        {1, "rail 4", kRail4},
        {1, "rail 4 ramp", kRailRamp},
        {1, "rail down 3", kRailDown},
        {1, "ledge 3", kLedge},
        {2, "down 26 3", {kSlope26}},
        {2, "up 26 3", {kSlope26}},
        {2, "down 26 3 slow", {kSlope26}},
        {2, "up 26 3 slow", {kSlope26}},
        // The rail along the dip enters and leaves at the ground's height.
        {2, "dip", {{-15, 65}}},
        // The curve up to the deck's step, which pops the rider up; the deck to its end; the drop
        // off its end onto the slope down to the ground line, which the slope meets 0.83 low (the
        // rider is lifted onto the ground).
        {2, "deck 3", {{-15, 10.9}, {13, 50}, {53, 70, 0.9}}},
        {2, "kicker 2", kKicker2},
        {2, "rail 4", kRail4},
        {2, "rail 4 ramp", kRailRamp},
        {2, "rail down 3", kRailDown},
        {2, "ledge 3", kLedge},
        // The shallow ramp up to its lip, over the pit, and the far ground.
        {3, "ramp up 2", {{-15, 39.9}, {61, 75}}},
        // Off the edge, onto the shallow ramp a row lower, and on to that row's ground line.
        {3, "ramp down", {{-15, 0}, {1, 60}}},
        {3, "kicker 2", kKicker2},
        // Ollied onto its foot, one grind up the staircase to its top; the ground after it.
        {3, "rail up 2", {{-15, 9.9}, {1, 39.9}, {41, 60}}},
        {3, "handrail 2", kHandrail},
        {3, "ledge 3", kLedge},
        {4, "down 26 3", {kSlope26}},
        {4, "up 26 3", {kSlope26}},
        {4, "kicker 2", kKicker2},
        // The half-slope down into the run-in and up the curve until the rider leaves its row; the
        // far ground. Where the run-in rises out of the cell under it (1.4 to 1.54 into the
        // run-in, less than a frame at any speed) that cell lifts the point above the run-in's
        // line, which takes it back the next moment.
        {4, "curve-kicker 2", {{-15, 11.35}, {11.6, 26}, {51, 65}}},
        {4, "rail 4", kRail4},
        {4, "rail 4 ramp", kRailRamp},
        {4, "rail down 3", kRailDown},
        {4, "handrail 2", kHandrail},
        {4, "ledge 3", kLedge},
    };
    pieces.insert(pieces.end(), std::begin(more), std::end(more));
    for (const PieceCase& p : pieces) {
        SCOPED_TRACE("location " + std::to_string(p.location) + ": " + p.piece);
        const courses::CourseResult r =
            Build("location " + std::to_string(p.location) + "\nsize 60 x 20\nstart row 5\nflat 6\n" +
                  std::string(p.piece) + "\n" + kTokens + "flat 4\nfinish\n");
        ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors.front());
        GroundLine line(r.grid, p.location);
        constexpr double kStep = 0.05, kLeft = 55;  // the piece's first cell starts at x = 55
        for (const Stretch& s : p.ridden) {
            SCOPED_TRACE("the stretch from " + std::to_string(s.from));
            std::optional<double> y = line.LandAt(kLeft + s.from, 0);
            ASSERT_TRUE(y) << "nothing to land on";
            for (double x = kLeft + s.from + kStep; x < kLeft + s.to; x += kStep) {
                const std::optional<double> next = line.RestAt(x, *y, kStep);
                ASSERT_TRUE(next) << "no ground under the rider at x = " << x - kLeft;
                ASSERT_LT(std::abs(*next - *y), kStep + s.step) << "a step in the line at x = " << x - kLeft;
                y = next;
            }
        }
    }
}

}  // namespace
