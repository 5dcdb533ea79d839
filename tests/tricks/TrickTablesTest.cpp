// The trick table and the tables of all six rides against the catalogue: ids, names, scores, combo frames,
// pools, joystick directions, frame lists and the ride's sheet and base frames.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "game/tricks/TrickTable.h"
#include "tricks/TrickTestSupport.h"

namespace {

using tricktest::Rider;

// Copies the cells into a vector so that EXPECT_EQ compares length and contents together and
// prints both sides on failure. Tests that care about which list was handed out, not only what it
// holds, compare data() pointers instead.
std::vector<int> Cells(FrameList list) {
    // The braces pick the vector's range constructor, because the iterators don't convert to int
    // and so can't be taken as a two-element initializer list.
    return {list.begin(), list.end()};
}

// One row of the catalogue. role: "jump" / "grind" for the ride's defaults, a compass direction for
// the swipe tables ("gNE" ... for the grind table), "" for ids no control asks for. pool: F, J, G or
// blank. frameCount: the length of the trick's frame list (0: none).
struct CatalogueRow {
    // The id as the code's own constant gives it. The next field holds the same number as a
    // literal, so renumbering a constant shows up as a mismatch between the two.
    int id;
    int value;
    const char* text;
    // Read by RideTables to build the direction tables it expects. "gNE" is split into the 'g'
    // prefix and the direction "NE", which kDirections turns into slot 2.
    const char* role;
    char pool;
    // What the trick is worth on the ride that owns it. On the other rides the same id is expected
    // to score 0.
    int score;
    int comboFrames;
    // Compared only as a length here; sample cells of the lists themselves are checked in the
    // FrameLists tests.
    int frameCount;
};

// Rows run through ids 6 to 78 without a gap, grouped by ride, and the ranges in kRides depend on
// that grouping. A blank pool goes with a score of 0. Two snowskate rows and one BMX row (54, 63
// and 64) have no role at all, so they take part in the name, combo and frame checks but fill no
// direction slot. Each ride's block holds twelve rows worth 100, the basis of the 1200 total
// checked below.
const CatalogueRow kCatalogue[] = {
    {SkaterControl::TRICK_SNOWBOARD_OLLIE, 6, "Ollie", "jump", ' ', 0, 5, 10},
    {SkaterControl::TRICK_SNOWBOARD_5050_GRIND, 7, "50-50", "grind", ' ', 0, 6, 3},
    {SkaterControl::TRICK_SNOWBOARD_TAIL_GRIND, 8, "Tail Press", "gSE", 'G', 100, 6, 3},
    {SkaterControl::TRICK_SNOWBOARD_BOARDSLIDE, 9, "Boardslide", "gNW", 'G', 100, 6, 3},
    {SkaterControl::TRICK_SNOWBOARD_NOSE_GRIND, 10, "Nose Press", "gNE", 'G', 100, 6, 3},
    {SkaterControl::TRICK_SNOWBOARD_BACKLIP, 11, "Back Lip", "gSW", 'G', 100, 6, 3},
    {SkaterControl::TRICK_SNOWBOARD_METHOD, 12, "Method", "SE", 'F', 100, 6, 10},
    {SkaterControl::TRICK_SNOWBOARD_SLOB_GRAB, 13, "Slob Grab", "E", 'F', 100, 6, 12},
    {SkaterControl::TRICK_SNOWBOARD_TAIL_GRAB, 14, "Tail Grab", "NE", 'F', 100, 6, 10},
    {SkaterControl::TRICK_SNOWBOARD_360_INDY, 15, "360 Indy", "N", 'F', 100, 6, 14},
    {SkaterControl::TRICK_SNOWBOARD_BACK_FLIP, 16, "Backflip", "S", 'J', 100, 6, 12},
    {SkaterControl::TRICK_SNOWBOARD_FRONT_FLIP, 17, "Front Flip", "SW", 'J', 100, 6, 12},
    {SkaterControl::TRICK_SNOWBOARD_MISTY_FLIP, 18, "Misty Flip", "W", 'J', 100, 6, 15},
    {SkaterControl::TRICK_SNOWBOARD_720_FLIP, 19, "720", "NW", 'J', 100, 6, 26},
    {SkaterControl::TRICK_SLED_OLLIE, 20, "Ollie", "jump", ' ', 0, 5, 1},
    {SkaterControl::TRICK_SLED_5050_GRIND, 21, "50-50", "grind", ' ', 0, 6, 4},
    {SkaterControl::TRICK_SLED_HANDSTAND_GRIND, 22, "Handstand Grind", "gNE", 'G', 100, 6, 6},
    {SkaterControl::TRICK_SLED_NOSE_GRIND, 23, "Nose Grind", "gSE", 'G', 100, 6, 5},
    {SkaterControl::TRICK_SLED_RELAX_GRIND, 24, "Relax Grind", "gSW", 'G', 100, 6, 6},
    {SkaterControl::TRICK_SLED_TAIL_GRIND, 25, "Tail Grind", "gNW", 'G', 100, 6, 6},
    {SkaterControl::TRICK_SLED_INDY_GRAB, 26, "Indy Grab", "N", 'F', 100, 6, 13},
    {SkaterControl::TRICK_SLED_MULE_KICK, 27, "Mule Kick", "NE", 'F', 100, 6, 15},
    {SkaterControl::TRICK_SLED_NO_HANDS, 28, "No Hands", "E", 'F', 100, 6, 13},
    {SkaterControl::TRICK_SLED_SHOW_OFF, 29, "Show off", "SE", 'F', 100, 6, 13},
    {SkaterControl::TRICK_SLED_GYMNASTY, 30, "Gymnasty", "S", 'J', 100, 6, 13},
    {SkaterControl::TRICK_SLED_BACK_FLIP, 31, "Back Flip", "SW", 'J', 100, 6, 11},
    {SkaterControl::TRICK_SLED_FRONT_FLIP, 32, "Front Flip", "W", 'J', 100, 6, 11},
    {SkaterControl::TRICK_SLED_BULLET_AIR, 33, "Bullet Air", "NW", 'J', 100, 6, 15},
    {SkaterControl::TRICK_SKI_OLLIE, 34, "Ollie", "jump", ' ', 0, 6, 8},
    {SkaterControl::TRICK_SKI_5050_GRIND, 35, "50-50", "grind", ' ', 0, 6, 3},
    {SkaterControl::TRICK_SKI_KNEE_GRIND, 36, "Knee Grind", "gNE", 'G', 100, 6, 5},
    {SkaterControl::TRICK_SKI_RAIL_SLIDE, 37, "Rail Slide", "gSE", 'G', 100, 6, 5},
    {SkaterControl::TRICK_SKI_ONE_FOOT, 38, "One Foot", "gSW", 'G', 100, 6, 3},
    {SkaterControl::TRICK_SKI_CHINKO, 39, "Chinko", "gNW", 'G', 100, 6, 5},
    {SkaterControl::TRICK_SKI_TAIL_GRAB, 40, "Tail Grab", "N", 'F', 100, 6, 15},
    {SkaterControl::TRICK_SKI_IRON_CROSS, 41, "Indy Cross", "NE", 'F', 100, 6, 15},
    {SkaterControl::TRICK_SKI_DAFFY, 42, "Daffy", "E", 'F', 100, 6, 17},
    {SkaterControl::TRICK_SKI_360_TAIL_GRAB, 43, "360 Tail Grab", "SE", 'F', 100, 6, 20},
    {SkaterControl::TRICK_SKI_BACK_FLIP, 44, "Back Flip", "S", 'J', 100, 6, 10},
    {SkaterControl::TRICK_SKI_DOUBLE_BACK_FLIP, 45, "Dbl Back Flip", "SW", 'J', 100, 6, 21},
    {SkaterControl::TRICK_SKI_FRONT_FLIP, 46, "Front Flip", "W", 'J', 100, 6, 9},
    {SkaterControl::TRICK_SKI_BACK_SCRATCHER, 47, "Back Scratcher", "NW", 'J', 100, 6, 16},
    {SkaterControl::TRICK_SNOWSKATE_OLLIE, 48, "Ollie", "jump", ' ', 0, 6, 9},
    {SkaterControl::TRICK_SNOWSKATE_5050_GRIND, 49, "50-50 Grind", "grind", ' ', 0, 6, 1},
    {SkaterControl::TRICK_SNOWSKATE_KROOKS, 50, "Krooks", "gNE", 'G', 100, 6, 3},
    {SkaterControl::TRICK_SNOWSKATE_BOARDSLIDE, 51, "Boardslide", "gSW", 'G', 100, 6, 2},
    {SkaterControl::TRICK_SNOWSKATE_DARKSLIDE, 52, "Darkslide", "gNW", 'G', 100, 6, 2},
    {SkaterControl::TRICK_SNOWSKATE_FIVE_O, 53, "Five-O Grind", "gSE", 'G', 100, 6, 3},
    {SkaterControl::TRICK_SNOWSKATE_NOLLIE, 54, "", "", ' ', 0, 0, 6},
    {SkaterControl::TRICK_SNOWSKATE_KICKFLIP, 55, "Kickflip", "NE", 'F', 100, 6, 12},
    {SkaterControl::TRICK_SNOWSKATE_NOLLIEFLIP, 56, "Nollieflip", "SE", 'F', 100, 6, 11},
    {SkaterControl::TRICK_SNOWSKATE_POPSHUV, 57, "Popshuv", "N", 'F', 100, 6, 12},
    {SkaterControl::TRICK_SNOWSKATE_NOLLIE_POPSHUV, 58, "Nollie Popshuv", "S", 'J', 100, 6, 12},
    {SkaterControl::TRICK_SNOWSKATE_360_KICKFLIP, 59, "Tre Flip", "W", 'F', 100, 6, 14},
    {SkaterControl::TRICK_SNOWSKATE_NOLLIE_360_KICKFLIP, 60, "Nollie Tre", "NW", 'J', 100, 6, 12},
    {SkaterControl::TRICK_SNOWSKATE_BACKFLIP, 61, "Backflip", "SW", 'J', 100, 6, 14},
    {SkaterControl::TRICK_SNOWSKATE_BENIHANA, 62, "Benihana", "E", 'J', 100, 6, 14},
    {SkaterControl::TRICK_SNOWSKATE_NOLLIEHANA, 63, "Nolliehana", "", ' ', 0, 0, 10},
    {SkaterControl::TRICK_BMX_PEDAL, 64, "", "", ' ', 0, 0, 0},
    {SkaterControl::TRICK_BMX_BUNNY_HOP, 65, "Bunny Hop", "jump", ' ', 0, 5, 10},
    {SkaterControl::TRICK_BMX_BACKFLIP, 66, "Backflip", "S", 'J', 100, 6, 7},
    {SkaterControl::TRICK_BMX_FRONTFLIP, 67, "Frontflip", "SW", 'J', 100, 6, 7},
    {SkaterControl::TRICK_BMX_SUPERMAN, 68, "Superman", "W", 'J', 100, 6, 14},
    {SkaterControl::TRICK_BMX_NOHANDS_FLIP, 69, "No-Hands Flip", "NW", 'J', 100, 6, 18},
    {SkaterControl::TRICK_BMX_360_JUMP, 70, "360", "N", 'F', 100, 6, 11},
    {SkaterControl::TRICK_BMX_BARSPIN, 71, "Barspin", "NE", 'F', 100, 6, 13},
    {SkaterControl::TRICK_BMX_TAILWHIP, 72, "Tailwhip", "E", 'F', 100, 6, 11},
    {SkaterControl::TRICK_BMX_NOHANDS, 73, "No-hands", "SE", 'F', 100, 6, 14},
    {SkaterControl::TRICK_BMX_PEG_GRIND, 74, "Peg Grind", "grind", ' ', 0, 6, 1},
    {SkaterControl::TRICK_BMX_ICEPICK, 75, "Icepick", "gNE", 'G', 100, 6, 3},
    {SkaterControl::TRICK_BMX_TOOTHPICK, 76, "Toothpick", "gSE", 'G', 100, 6, 3},
    {SkaterControl::TRICK_BMX_FEEBLE, 77, "Feeble Grind", "gSW", 'G', 100, 6, 3},
    {SkaterControl::TRICK_BMX_SMITH, 78, "Smith Grind", "gNW", 'G', 100, 6, 3},
};

// What a single ride should own, held apart from the catalogue so the two can be checked against
// each other: the catalogue gives a trick's pool letter, this row gives the pool's exact contents.
struct RideRow {
    VehicleType ride;
    // Both ends are inclusive. Snowboard and Dazezedi share the range 6 to 19, so the same
    // catalogue rows count as their own for both.
    int firstId, lastId;                 // the ride's own ids
    // Order matters, since the pools are compared element by element. It can't be derived from the
    // compass directions: the snowskate has its W trick, 59, in the flat pool and its E trick, 62,
    // in the jump pool, while the other rides keep N to SE flat and S to NW jump.
    std::vector<int> flat, jump, grind;  // the pools, in index order
};

// The snowboard's second rider uses the snowboard's tricks unchanged.
const RideRow kRides[] = {
    {VehicleType::SNOWBOARD, 6, 19, {15, 14, 13, 12}, {16, 17, 18, 19}, {10, 8, 11, 9}},
    {VehicleType::DISH, 20, 33, {26, 27, 28, 29}, {30, 31, 32, 33}, {22, 23, 24, 25}},
    {VehicleType::SKI, 34, 47, {40, 41, 42, 43}, {44, 45, 46, 47}, {36, 37, 38, 39}},
    {VehicleType::SNOWSKATE, 48, 63, {57, 55, 59, 56}, {60, 62, 58, 61}, {50, 53, 51, 52}},
    {VehicleType::DAZEZEDI, 6, 19, {15, 14, 13, 12}, {16, 17, 18, 19}, {10, 8, 11, 9}},
    {VehicleType::BMX, 64, 78, {70, 71, 72, 73}, {66, 67, 68, 69}, {75, 76, 77, 78}},
};

// Numbers run clockwise from north, leaving 0 for the centred stick. They have to agree with the
// JOY_ constants, which TrickIds pins to the same sequence, because both serve as indices into the
// nine-slot direction tables.
const std::map<std::string, int> kDirections = {{"N", 1}, {"NE", 2}, {"E", 3}, {"SE", 4},
                                                {"S", 5}, {"SW", 6}, {"W", 7}, {"NW", 8}};

// Indexes the array with the enum's number, so the names must stay in the order of VehicleType and
// a new ride needs an entry here. The names also become test name suffixes, which GoogleTest
// limits to letters, digits and underscores and requires to be unique within a suite.
std::string RideName(VehicleType ride) {
    const char* names[] = {"Snowboard", "Sled", "Ski", "SnowSkate", "Dazezedi", "Bmx"};
    return names[static_cast<int>(ride)];
}

// GoogleTest finds this overload by argument-dependent lookup, so it has to live in the namespace
// of RideRow. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const RideRow& row, std::ostream* os) {
    *os << RideName(row.ride);
}

// Carries no state of its own; it only gives TEST_P its parameter type, and each ride in kRides
// becomes a separate test with a fresh Rider.
class RideTables : public ::testing::TestWithParam<RideRow> {};

// Walks the whole catalogue for one ride. Facts common to all rides are checked on every row; for
// the ride's own rows the loop also collects the expected direction tables and score total, which
// are compared with the ride's tables once the loop has finished.
TEST_P(RideTables, MatchTheCatalogue) {
    const RideRow& ride = GetParam();
    Rider r(ride.ride);
    // Refers into r, so r has to stay alive for the whole test. The const keeps the checks to
    // reading.
    const SkaterControl& sc = r.sc;
    // One more than the highest id, 78. This is an ASSERT because the loop below uses ids as array
    // indices, which only makes sense if the table size is as expected.
    ASSERT_EQ(SkaterControl::numberOfTricks, 79);

    // The empty braces zero all nine slots. That matters for the final comparison, since slots
    // that no catalogue row fills are expected to be 0 in the ride's tables as well.
    std::array<int, 9> directions{}, grindDirections{};
    int scoreTotal = 0;
    for (const CatalogueRow& row : kCatalogue) {
        // Adds the id to any failure message from this iteration; the expectations are the same
        // lines for all 73 rows, so the line alone wouldn't tell which trick failed.
        SCOPED_TRACE(row.value);
        EXPECT_EQ(row.id, row.value);
        const auto i = static_cast<std::size_t>(row.value);
        // Names, combo frames and frame lists are in the trick table for every ride, and the
        // look-ups read them from there.
        const TrickRow& t = TrickTable::rows[i];
        // Pins the rule that a row's position equals its id, which is what allows rows to be
        // reached by index without a search.
        EXPECT_EQ(t.id, row.value);
        EXPECT_EQ(t.name, row.text);
        EXPECT_EQ(t.comboFrame, row.comboFrames);
        EXPECT_EQ(t.frames.size(), static_cast<std::size_t>(row.frameCount));
        EXPECT_EQ(sc.TrickDescriptionOf(row.value), row.text);
        EXPECT_EQ(sc.TrickComboFramesOf(row.value), row.comboFrames);
        // Compares addresses, not cells: the look-up must hand out the table's own storage. A copy
        // with equal cells would fail here.
        EXPECT_EQ(sc.TrickFramesOf(row.value).data(), t.frames.data());
        // Scores only for the ride's own scoring tricks.
        const bool own = row.value >= ride.firstId && row.value <= ride.lastId;
        // A Ski rider, for example, must have 0 at index 26 although the catalogue gives Indy Grab
        // 100, because 26 lies outside 34 to 47.
        EXPECT_EQ(sc.rideTricks.trickScores[i], own ? row.score : 0);
        // Directions repeat from ride to ride, so rows of other rides must not reach the code
        // below. Otherwise the "N" of a later block would overwrite the slot already filled by
        // this ride's own "N" trick.
        if (!own) continue;
        scoreTotal += row.score;

        const std::string role = row.role;
        // Default tricks have no pool and no score, so this comparison and the one for "grind" are
        // what ties their ids to the ride.
        if (role == "jump") {
            EXPECT_EQ(sc.rideTricks.defaultJumpTrick, row.value);
        }
        if (role == "grind") {
            EXPECT_EQ(sc.rideTricks.defaultGrindTrick, row.value);
        }
        // The count() test comes first because at() throws for a missing key, and roles such as
        // "jump", "gNE" and the empty string aren't keys. For "SE" the id goes to slot 4.
        if (kDirections.count(role)) directions[static_cast<std::size_t>(kDirections.at(role))] = row.value;
        // "grind" starts with 'g' too, but what is left after the prefix, "rind", is no direction,
        // so it falls through. "gSW" leaves "SW" and fills slot 6.
        if (!role.empty() && role[0] == 'g' && kDirections.count(role.substr(1)))
            grindDirections[static_cast<std::size_t>(kDirections.at(role.substr(1)))] = row.value;

        // The last branch also catches a blank pool letter, so the choice means nothing until the
        // check below has ruled blanks out.
        const std::vector<int>& pool = row.pool == 'F' ? ride.flat : row.pool == 'J' ? ride.jump : ride.grind;
        if (row.pool != ' ') {
            // Tests membership only, tying the catalogue's pool letter to the list in kRides.
            // Order and length are covered by the vector comparisons after the loop.
            EXPECT_NE(std::find(pool.begin(), pool.end(), row.value), pool.end());
        }
    }
    // Checks the catalogue itself, not the ride: a row with a wrong score or placed outside its
    // ride's range changes this sum.
    EXPECT_EQ(scoreTotal, 1200) << "four grinds and eight air and flat tricks at 100";
    // Sums the ride's full score array, so points stored at ids the catalogue doesn't list, such
    // as 0 to 5, would show up here even though the loop never looks at them.
    EXPECT_EQ(std::accumulate(sc.rideTricks.trickScores.begin(), sc.rideTricks.trickScores.end(), 0), 1200);

    // Unset directions stay 0: the centre, and the straight directions of the grind table.
    EXPECT_EQ(sc.rideTricks.directionalJumpAndFlatTricks, directions);
    // For the snowboard the expected array is {0, 0, 10, 0, 8, 0, 11, 0, 9}: the diagonals NE, SE,
    // SW and NW are slots 2, 4, 6 and 8, and the rest keep their initial 0.
    EXPECT_EQ(sc.rideTricks.directionalGrindTricks, grindDirections);
    // Copying into a vector lets the pool be compared with the expected list whatever container
    // the ride uses, and makes a missing, extra or reordered trick fail.
    EXPECT_EQ(std::vector<int>(sc.rideTricks.randomFlatTricks.begin(), sc.rideTricks.randomFlatTricks.end()),
              ride.flat);
    EXPECT_EQ(std::vector<int>(sc.rideTricks.randomJumpTricks.begin(), sc.rideTricks.randomJumpTricks.end()),
              ride.jump);
    EXPECT_EQ(
        std::vector<int>(sc.rideTricks.randomGrindTricks.begin(), sc.rideTricks.randomGrindTricks.end()),
        ride.grind);
    // A newly built rider has no earlier pick. -1 is neither a trick id nor an index, so it can't
    // be confused with a real one; 0 could be, being the first index of a pool.
    EXPECT_EQ(sc.rideTricks.lastRandomTrick, -1);
    EXPECT_EQ(sc.rideTricks.lastRandomGrind, -1);

    // The moves every ride has.
    EXPECT_EQ(sc.TRICK_NONE, 0);
    // Ids 1 to 4 lie below the first catalogue row, 6, so the loop above doesn't cover them and
    // they are checked by hand here.
    EXPECT_EQ(sc.TRICK_PUSH_OFF, 1);
    EXPECT_EQ(sc.TRICK_PUSH, 2);
    EXPECT_EQ(sc.TRICK_LAND_SOFT, 3);
    EXPECT_EQ(sc.TRICK_LAND_HARD, 4);
    // The two outcome ids are negative and therefore can't index the tables. TrickLookups checks
    // that looking them up gives empty results.
    EXPECT_EQ(sc.TRICK_VICTORY, -999);
    EXPECT_EQ(sc.TRICK_RACE_LOST, -998);
    // Unlike TRICK_NONE and the outcome ids, these four have combo frames of their own, the same
    // on each ride.
    EXPECT_EQ(sc.TrickComboFramesOf(1), 2);
    EXPECT_EQ(sc.TrickComboFramesOf(2), 6);
    EXPECT_EQ(sc.TrickComboFramesOf(3), 1);
    EXPECT_EQ(sc.TrickComboFramesOf(4), 1);
    for (int id = 1; id <= 4; ++id)
        EXPECT_EQ(sc.TrickDescriptionOf(id), "XXXXXXX");
}

// ValuesIn copies the rows into the suite. The lambda replaces the default numeric suffix, so a
// test ends in /Ski instead of /2 and can be selected by ride.
INSTANTIATE_TEST_SUITE_P(AllRides, RideTables, ::testing::ValuesIn(kRides),
                         [](const auto& info) { return RideName(info.param.ride); });

// Guards the numbering that the direction tables are built on. If a constant moved, a stick
// direction would select another direction's trick while the tables themselves still matched.
TEST(TrickIds, JoystickDirectionsIndexTheTables) {
    Rider r;
    const SkaterControl& sc = r.sc;
    const int expected[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Listed clockwise from the centre, so the position in this array is the value each constant
    // must have.
    const int actual[] = {sc.JOY_CENTER,     sc.JOY_NORTH,      sc.JOY_NORTH_EAST,
                          sc.JOY_EAST,       sc.JOY_SOUTH_EAST, sc.JOY_SOUTH,
                          sc.JOY_SOUTH_WEST, sc.JOY_WEST,       sc.JOY_NORTH_WEST};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(actual[i], expected[i]);
}

// Each list: its length and a few entries (index, cell).
struct ListRow {
    // The list under test, taken from the named constants rather than through a ride or the trick
    // table, so these checks don't depend on any set-up.
    FrameList list;
    std::size_t length;
    // Needs at least one entry, because the trace message reads entries[0], and each index has to
    // be below length.
    std::vector<std::pair<std::size_t, int>> entries;
};

// Samples every list instead of repeating it in full. The entries are the first cell, the one at
// length / 2 rounded down, and the last, so a list of 15 is probed at 0, 7 and 14; very short
// lists have fewer entries. A change to a cell between the samples goes unnoticed as long as the
// length stays the same.
TEST(FrameLists, EveryListHasItsLengthAndEntries) {
    // When a frame list is lengthened or shortened, its row needs a new length and also new middle
    // and last indices.
    const ListRow rows[] = {
        {SNOW_pushOffFrames, 5, {{0, 0}, {2, 2}, {4, 4}}},
        {SNOW_pushSlowFrames, 16, {{0, 5}, {8, 9}, {15, 13}}},
        {SNOW_pushMediumFrames, 15, {{0, 5}, {7, 9}, {14, 13}}},
        {SNOW_pushFastFrames, 9, {{0, 5}, {4, 9}, {8, 13}}},
        {SNOW_landHardFrames, 8, {{0, 14}, {4, 16}, {7, 14}}},
        {SNOW_landSoftFrames, 5, {{0, 14}, {2, 15}, {4, 14}}},
        {SNOW_victoryFrames, 13, {{0, 17}, {6, 23}, {12, 29}}},
        {SNOW_ollieFrames, 10, {{0, 33}, {5, 36}, {9, 40}}},
        {SNOW_threeSixtyOllieFrames, 14, {{0, 33}, {7, 49}, {13, 40}}},
        {SNOW_backFlipFrames, 12, {{0, 33}, {6, 65}, {11, 40}}},
        {SNOW_frontFlipFrames, 12, {{0, 33}, {6, 62}, {11, 40}}},
        {SNOW_sevenTwentyFrames, 26, {{0, 33}, {13, 77}, {25, 40}}},
        {SNOW_tailGrabFrames, 10, {{0, 33}, {5, 89}, {9, 40}}},
        {SNOW_methodGrabFrames, 10, {{0, 33}, {5, 93}, {9, 40}}},
        {SNOW_mistyFlipFrames, 15, {{0, 33}, {7, 104}, {14, 40}}},
        {SNOW_slobGrabFrames, 12, {{0, 33}, {6, 114}, {11, 40}}},
        {SNOW_fiftyFiftyFrames, 3, {{0, 30}, {1, 31}, {2, 32}}},
        {SNOW_boardSlideFrames, 3, {{0, 34}, {1, 42}, {2, 43}}},
        {SNOW_lipSlideFrames, 3, {{0, 34}, {1, 94}, {2, 95}}},
        {SNOW_noseGrindFrames, 3, {{0, 34}, {1, 97}, {2, 98}}},
        {SNOW_tailGrindFrames, 3, {{0, 34}, {1, 119}, {2, 120}}},
        {SLED_startFrames, 10, {{0, 0}, {5, 5}, {9, 9}}},
        {SLED_pushSlowFrames, 19, {{0, 9}, {9, 13}, {18, 9}}},
        {SLED_pushMediumFrames, 16, {{0, 9}, {8, 14}, {15, 9}}},
        {SLED_pushFastFrames, 9, {{0, 9}, {4, 14}, {8, 9}}},
        {SLED_finishFrames, 11, {{0, 9}, {5, 103}, {10, 108}}},
        {SLED_ollieFrames, 1, {{0, 9}}},
        {SLED_landSoftFrames, 5, {{0, 9}, {2, 111}, {4, 9}}},
        {SLED_landHardFrames, 7, {{0, 9}, {3, 112}, {6, 9}}},
        {SLED_gymnastyFrames, 13, {{0, 9}, {6, 37}, {12, 9}}},
        {SLED_backFlipFrames, 11, {{0, 9}, {5, 26}, {10, 9}}},
        {SLED_frontFlipFrames, 11, {{0, 9}, {5, 30}, {10, 9}}},
        {SLED_indyGrabFrames, 13, {{0, 9}, {6, 42}, {12, 9}}},
        {SLED_muleKickFrames, 15, {{0, 9}, {7, 49}, {14, 9}}},
        {SLED_noHandsFrames, 13, {{0, 9}, {6, 54}, {12, 9}}},
        {SLED_showOffFrames, 13, {{0, 9}, {6, 60}, {12, 9}}},
        {SLED_bulletAirFrames, 15, {{0, 9}, {7, 71}, {14, 9}}},
        {SLED_fiftyFiftyFrames, 4, {{0, 9}, {2, 114}, {3, 115}}},
        {SLED_handstandGrindFrames, 6, {{0, 9}, {3, 79}, {5, 81}}},
        {SLED_noseGrindFrames, 5, {{0, 9}, {2, 83}, {4, 85}}},
        {SLED_relaxGrindFrames, 6, {{0, 9}, {3, 90}, {5, 92}}},
        {SLED_tailGrindFrames, 6, {{0, 9}, {3, 95}, {5, 97}}},
        {SKI_startFrames, 9, {{0, 77}, {4, 81}, {8, 0}}},
        {SKI_pushSlowFrames, 26, {{0, 1}, {13, 5}, {25, 0}}},
        {SKI_pushMediumFrames, 18, {{0, 1}, {9, 5}, {17, 0}}},
        {SKI_pushFastFrames, 10, {{0, 1}, {5, 6}, {9, 0}}},
        {SKI_finishFrames, 11, {{0, 88}, {5, 93}, {10, 98}}},
        {SKI_ollieFrames, 8, {{0, 11}, {4, 15}, {7, 0}}},
        {SKI_landSoftFrames, 5, {{0, 0}, {2, 19}, {4, 0}}},
        {SKI_landHardFrames, 7, {{0, 0}, {3, 20}, {6, 0}}},
        {SKI_backScratcherFrames, 16, {{0, 11}, {8, 25}, {15, 0}}},
        {SKI_backFlipFrames, 10, {{0, 33}, {5, 38}, {9, 42}}},
        {SKI_doublebackFlipFrames, 21, {{0, 33}, {10, 33}, {20, 0}}},
        {SKI_frontFlipFrames, 9, {{0, 44}, {4, 48}, {8, 0}}},
        {SKI_daffyFrames, 17, {{0, 11}, {8, 31}, {16, 0}}},
        {SKI_threesixtytailGrabFrames, 20, {{0, 11}, {10, 61}, {19, 0}}},
        {SKI_ironCrossFrames, 15, {{0, 11}, {7, 69}, {14, 0}}},
        {SKI_tailGrabFrames, 15, {{0, 11}, {7, 74}, {14, 0}}},
        {SKI_chinkoFrames, 5, {{0, 99}, {2, 101}, {4, 103}}},
        {SKI_kneeGrindFrames, 5, {{0, 105}, {2, 107}, {4, 109}}},
        {SKI_oneFooterFrames, 3, {{0, 110}, {1, 111}, {2, 112}}},
        {SKI_railSlideFrames, 5, {{0, 113}, {2, 115}, {4, 117}}},
        {SKI_fiftyfiftyGrindFrames, 3, {{0, 118}, {1, 119}, {2, 120}}},
        {SNOWSKATE_pushSlowFrames, 20, {{0, 0}, {10, 4}, {19, 8}}},
        {SNOWSKATE_pushMediumFrames, 16, {{0, 0}, {8, 4}, {15, 8}}},
        {SNOWSKATE_pushFastFrames, 11, {{0, 0}, {5, 5}, {10, 8}}},
        {SNOWSKATE_pushOffFrames, 8, {{0, 112}, {4, 115}, {7, 18}}},
        {SNOWSKATE_ollieFrames, 9, {{0, 11}, {4, 14}, {8, 17}}},
        {SNOWSKATE_kickflipFrames, 12, {{0, 11}, {6, 26}, {11, 17}}},
        {SNOWSKATE_nollieFrames, 6, {{0, 23}, {3, 15}, {5, 17}}},
        {SNOWSKATE_nollieFlipFrames, 11, {{0, 33}, {5, 38}, {10, 17}}},
        {SNOWSKATE_threeSixtyKickflipFrames, 14, {{0, 11}, {7, 48}, {13, 17}}},
        {SNOWSKATE_BenihanaFrames, 14, {{0, 11}, {7, 68}, {13, 17}}},
        {SNOWSKATE_nollieThreeSixtyFlipFrames, 12, {{0, 23}, {6, 97}, {11, 17}}},
        {SNOWSKATE_popshuvitFrames, 12, {{0, 11}, {6, 58}, {11, 17}}},
        {SNOWSKATE_nolliePopshuvitFrames, 12, {{0, 23}, {6, 62}, {11, 17}}},
        {SNOWSKATE_nollieBenihanaFrames, 10, {{0, 23}, {5, 69}, {9, 73}}},
        {SNOWSKATE_fiveOFrames, 3, {{0, 77}, {1, 78}, {2, 79}}},
        {SNOWSKATE_skateBackFlip, 14, {{0, 11}, {7, 76}, {13, 11}}},
        {SNOWSKATE_darkSlideFrames, 2, {{0, 19}, {1, 20}}},
        {SNOWSKATE_boardslideFrames, 2, {{0, 19}, {1, 20}}},
        {SNOWSKATE_krookedGrindFrames, 3, {{0, 80}, {1, 81}, {2, 82}}},
        {SNOWSKATE_fiftyFiftyFrames, 1, {{0, 91}}},
        {SNOWSKATE_landSoftFrames, 1, {{0, 18}}},
        {SNOWSKATE_landHardFrames, 2, {{0, 86}, {1, 87}}},
        {SNOWSKATE_victoryFrames, 16, {{0, 11}, {8, 104}, {15, 111}}},
        {BMX_pedalSlowFrames, 15, {{0, 1}, {7, 3}, {14, 6}}},
        {BMX_pedalMediumFrames, 12, {{0, 1}, {6, 4}, {11, 6}}},
        {BMX_pedalFastFrames, 6, {{0, 1}, {3, 4}, {5, 6}}},
        {BMX_pushOffFrames, 14, {{0, 91}, {7, 91}, {13, 96}}},
        {BMX_bunnyHopFrames, 10, {{0, 11}, {5, 15}, {9, 18}}},
        {BMX_tailwhipFrames, 11, {{0, 44}, {5, 49}, {10, 54}}},
        {BMX_barSpinFrames, 13, {{0, 11}, {6, 79}, {12, 18}}},
        {BMX_threeSixtyOllieFrames, 11, {{0, 55}, {5, 59}, {10, 63}}},
        {BMX_noHandsFrames, 14, {{0, 11}, {7, 115}, {13, 120}}},
        {BMX_fiftyFiftyFrames, 1, {{0, 0}}},
        {BMX_smithGrindFrames, 3, {{0, 65}, {1, 76}, {2, 75}}},
        {BMX_feebleGrindFrames, 3, {{0, 72}, {1, 73}, {2, 74}}},
        {BMX_fiveOGrindFrames, 3, {{0, 66}, {1, 67}, {2, 68}}},
        {BMX_noseGrindFrames, 3, {{0, 69}, {1, 70}, {2, 71}}},
        {BMX_backflipFrames, 7, {{0, 22}, {3, 24}, {6, 26}}},
        {BMX_frontflipFrames, 7, {{0, 27}, {3, 29}, {6, 31}}},
        {BMX_supermanFrames, 14, {{0, 11}, {7, 36}, {13, 11}}},
        {BMX_noHandsFlipFrames, 18, {{0, 11}, {9, 116}, {17, 120}}},
        {BMX_landHardFrames, 8, {{0, 18}, {4, 20}, {7, 18}}},
        {BMX_landSoftFrames, 4, {{0, 18}, {2, 19}, {3, 18}}},
        {BMX_victoryFrames, 13, {{0, 99}, {6, 105}, {12, 111}}},
    };
    // 21 lists each for snowboard, sled, ski and BMX and 23 for the snowskate. Adding or dropping
    // a row means changing this number, which keeps a list from disappearing from the test by
    // accident.
    EXPECT_EQ(std::size(rows), 107u);
    for (const ListRow& row : rows) {
        const FrameList list = row.list;
        // Rows carry no list name, so length and first cell serve to identify one in a failure
        // message. Some rows share both, in which case the failing index and cell have to settle
        // it.
        SCOPED_TRACE(testing::Message() << "list of " << row.length << " starting " << row.entries[0].second);
        // An ASSERT, since the entries are read by index straight afterwards and a shorter list
        // would be read past its end. It leaves the whole test, so lists after the failing one are
        // not checked in that run.
        ASSERT_EQ(list.size(), row.length);
        for (const auto& [index, cell] : row.entries)
            EXPECT_EQ(list[index], cell) << "index " << index;
    }
}

// Looks at a default-built RiderAnimation, before any ride has put its own lists in. The lists
// hold one cell and are not empty, so reading their first cell is valid from the start.
TEST(FrameLists, TheSharedListsStartAsOneCellZero) {
    const RiderAnimation t;
    // Iterates over pointers so that the members themselves are visited and one loop body serves
    // all eight.
    for (const FrameList* list : {&t.pushOffFrames, &t.landSoftFrames, &t.landHardFrames, &t.victoryFrames,
                                  &t.raceLostFrames, &t.pushSlowFrames, &t.pushMedFrames, &t.pushFastFrames})
        EXPECT_EQ(Cells(*list), std::vector<int>({0}));
}

// Compares these short lists in full. Boardslide and darkslide must hold equal cells, but nothing
// here requires them to share storage, as Cells copies both.
TEST(FrameLists, SingleCellAndSharedLists) {
    EXPECT_EQ(Cells(BMX_fiftyFiftyFrames), std::vector<int>({0}));
    EXPECT_EQ(Cells(SNOWSKATE_fiftyFiftyFrames), std::vector<int>({91}));
    EXPECT_EQ(Cells(SNOWSKATE_landSoftFrames), std::vector<int>({18}));
    EXPECT_EQ(Cells(SLED_ollieFrames), std::vector<int>({9}));
    EXPECT_EQ(Cells(SNOWSKATE_boardslideFrames), std::vector<int>({19, 20}));
    EXPECT_EQ(Cells(SNOWSKATE_darkSlideFrames), std::vector<int>({19, 20}));
}

// The ride's sheet, base frames and the lists its shared moves play.
struct RideSetUpRow {
    VehicleType ride;
    const char* sheet;
    // Frame numbers within the ride's sheet. They can coincide with cells of the lists: the BMX
    // stands on 91, which is also the first cell of its push-off.
    int rolling, pushOffStart, standing;
    // All seven have the same type, so initializers given in the wrong order would still compile.
    // The order is push-off, the three push speeds, then soft landing before hard landing, then
    // victory.
    FrameList pushOff, slow, medium, fast, soft, hard, victory;
};

// Separate overload for this row type, serving the same purpose as the one for RideRow.
void PrintTo(const RideSetUpRow& row, std::ostream* os) {
    *os << RideName(row.ride);
}

class RideSetUp : public ::testing::TestWithParam<RideSetUpRow> {};

// Builds a rider for the ride and checks what set-up left in its animation, before any update has
// run in this test.
TEST_P(RideSetUp, SheetBaseFramesAndSharedLists) {
    const RideSetUpRow& row = GetParam();
    Rider r(row.ride);
    const SkaterControl& sc = r.sc;
    // Stops the test if either pointer is null, since the next line reads through both. The &&
    // keeps mainTexture from being touched when there is no skaterFrames.
    ASSERT_TRUE(sc.animation.skaterFrames && sc.animation.skaterFrames->mainTexture);
    EXPECT_EQ(sc.animation.skaterFrames->mainTexture->name, row.sheet);
    EXPECT_EQ(sc.animation.rollingFrame, row.rolling);
    EXPECT_EQ(sc.animation.pushOffStartFrame, row.pushOffStart);
    EXPECT_EQ(sc.animation.standingStillFrame, row.standing);
    // For this list and the six after it, equal start address and equal size together mean the
    // rider refers to the very list named in the row, not to one with similar cells.
    EXPECT_EQ(sc.animation.pushOffFrames.data(), row.pushOff.data());
    EXPECT_EQ(sc.animation.pushOffFrames.size(), row.pushOff.size());
    EXPECT_EQ(sc.animation.pushSlowFrames.data(), row.slow.data());
    EXPECT_EQ(sc.animation.pushSlowFrames.size(), row.slow.size());
    EXPECT_EQ(sc.animation.pushMedFrames.data(), row.medium.data());
    EXPECT_EQ(sc.animation.pushMedFrames.size(), row.medium.size());
    EXPECT_EQ(sc.animation.pushFastFrames.data(), row.fast.data());
    EXPECT_EQ(sc.animation.pushFastFrames.size(), row.fast.size());
    EXPECT_EQ(sc.animation.landSoftFrames.data(), row.soft.data());
    EXPECT_EQ(sc.animation.landSoftFrames.size(), row.soft.size());
    EXPECT_EQ(sc.animation.landHardFrames.data(), row.hard.data());
    EXPECT_EQ(sc.animation.landHardFrames.size(), row.hard.size());
    EXPECT_EQ(sc.animation.victoryFrames.data(), row.victory.data());
    EXPECT_EQ(sc.animation.victoryFrames.size(), row.victory.size());
    // No ride supplies a list for a lost race, so the single cell 0 of a default RiderAnimation is
    // still there after set-up. That is why RideSetUpRow has no field for it.
    EXPECT_EQ(Cells(sc.animation.raceLostFrames), std::vector<int>({0}));
    // Standing at the start: the push-off is current and the standing frame shows.
    EXPECT_EQ(sc.currentTrick, sc.TRICK_PUSH_OFF);
    EXPECT_TRUE(sc.flow.standingStill);
    // The ski row is the telling one: its push-off list begins with cell 77 while its standing
    // frame is 0, so showing the first push-off cell too early would fail here. On the other rides
    // the two numbers are equal.
    EXPECT_EQ(r.Shown(), row.standing);
}

// Snowboard and Dazezedi rows differ only in ride and sheet name; base frames and lists are the
// same, so a change to the snowboard's set-up usually has to be made in both rows.
INSTANTIATE_TEST_SUITE_P(
    AllRides, RideSetUp,
    ::testing::Values(RideSetUpRow{VehicleType::SNOWBOARD, "SkaterFrames_HD", 17, 6, 0, SNOW_pushOffFrames,
                                   SNOW_pushSlowFrames, SNOW_pushMediumFrames, SNOW_pushFastFrames,
                                   SNOW_landSoftFrames, SNOW_landHardFrames, SNOW_victoryFrames},
                      RideSetUpRow{VehicleType::DISH, "SledFrames_HD", 9, 6, 0, SLED_startFrames,
                                   SLED_pushSlowFrames, SLED_pushMediumFrames, SLED_pushFastFrames,
                                   SLED_landSoftFrames, SLED_landHardFrames, SLED_finishFrames},
                      RideSetUpRow{VehicleType::SKI, "SkiFrames_HD", 0, 6, 0, SKI_startFrames,
                                   SKI_pushSlowFrames, SKI_pushMediumFrames, SKI_pushFastFrames,
                                   SKI_landSoftFrames, SKI_landHardFrames, SKI_finishFrames},
                      RideSetUpRow{
                          VehicleType::SNOWSKATE, "SnowSkateFrames_HD", 11, 8, 112, SNOWSKATE_pushOffFrames,
                          SNOWSKATE_pushSlowFrames, SNOWSKATE_pushMediumFrames, SNOWSKATE_pushFastFrames,
                          SNOWSKATE_landSoftFrames, SNOWSKATE_landHardFrames, SNOWSKATE_victoryFrames},
                      RideSetUpRow{VehicleType::DAZEZEDI, "DazezediFrames_HD", 17, 6, 0, SNOW_pushOffFrames,
                                   SNOW_pushSlowFrames, SNOW_pushMediumFrames, SNOW_pushFastFrames,
                                   SNOW_landSoftFrames, SNOW_landHardFrames, SNOW_victoryFrames},
                      RideSetUpRow{VehicleType::BMX, "BMXFrames_HD", 0, 14, 91, BMX_pushOffFrames,
                                   BMX_pedalSlowFrames, BMX_pedalMediumFrames, BMX_pedalFastFrames,
                                   BMX_landSoftFrames, BMX_landHardFrames, BMX_victoryFrames}));

// Look-ups must accept any int and answer with zero, an empty list or empty text, so callers can
// pass a current trick id without checking it first.
TEST(TrickLookups, IdsOutsideTheTablesOrWithoutAListReadAsEmpty) {
    Rider r;
    const SkaterControl& sc = r.sc;
    // Covers two kinds of id. -999, -998, -1 and 79 fall outside the table, whose last index is
    // 78. Ids 0, 5 and 64 are inside it but have no name, frames, combo or score, so a range check
    // alone wouldn't explain their result.
    for (int id : {sc.TRICK_VICTORY, sc.TRICK_RACE_LOST, -1, 79, 5, sc.TRICK_BMX_PEDAL, sc.TRICK_NONE}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(sc.TrickComboFramesOf(id), 0);
        EXPECT_EQ(sc.TrickFramesOf(id).size(), 0u);
        EXPECT_EQ(sc.TrickScoreOf(id), 0);
        EXPECT_EQ(sc.TrickDescriptionOf(id), "");
    }
    // The counterpart to the loop: valid ids must still return their data, so look-ups that
    // answered empty for everything would fail.
    EXPECT_EQ(sc.TrickComboFramesOf(sc.TRICK_SNOWBOARD_OLLIE), 5);
    EXPECT_EQ(sc.TrickFramesOf(sc.TRICK_SNOWBOARD_OLLIE).size(), 10u);
    // Relies on the default Rider being on a ride that owns ids 6 to 19, because scores are filled
    // in per ride and Method would read 0 on a sled.
    EXPECT_EQ(sc.TrickScoreOf(sc.TRICK_SNOWBOARD_METHOD), 100);
    EXPECT_EQ(sc.TrickDescriptionOf(sc.TRICK_SNOWBOARD_METHOD), "Method");
}

}  // namespace
