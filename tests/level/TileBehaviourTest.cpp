// Tile behaviour beyond the per-probe table: grind depths per ride, the tiles' own constants, log
// lines, points the shapes do not reach, rebinding a shared tile to another cell, the private tile
// of the rail tops, the parents of the classes, and the location table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/level/TileCatalogue.h"
#include "game/level/TileRegistry.h"
#include "game/level/tiles/AllTiles.h"
#include "level/TileProbe.h"

namespace {

class TileBehaviour : public TileProbe {
protected:
    // Held depth of the board point on `tile` at offset u, starting from depth d.
    double HeldDepth(Tile& tile, double u, double d) {
        Place(tile, u, d);
        EXPECT_TRUE(tile.CheckCollision(rider, point, true));
        return Depth();
    }
    std::vector<std::string> CaptureLog() {
        lines_.clear();
        engine::SetLogSink([this](std::string_view line) { lines_.emplace_back(line); });
        return {};
    }
    std::vector<std::string> lines_;
};

// With G = normalGrindDepth, every rail holds the BMX rider's point 0.65 deeper than the other rides'
// (0.45 against -0.2); at scene start the other rides ride at 0.25.
TEST_F(TileBehaviour, RailsHoldThePointAtTheRidesGrindDepth) {
    struct Case {
        int id;
        double u;
        double ground;  // surface line without buffer and grind depth
    };
    const Case rails[] = {{76, 5, 0}, {78, 5, 0},   {114, 5, 0}, {71, 4, 2},
                          {72, 4, 7}, {55, 0, 3.5}, {70, 2, 1}};
    for (const Case& c : rails) {
        SCOPED_TRACE("tile " + std::to_string(c.id));
        auto tile = MakeBaseTile(c.id);
        Tile::grindDepth = 0.45f;  // BMX normalGrindDepth
        const double bmx = HeldDepth(*tile, c.u, 3);
        Tile::grindDepth = -0.2f;  // normalGrindDepth of the other rides
        const double other = HeldDepth(*tile, c.u, 3);
        Tile::grindDepth = 0.25f;  // the other rides' grindDepth at scene start
        const double start = HeldDepth(*tile, c.u, 3);
        EXPECT_NEAR(bmx, c.ground + kB + 0.45, 1e-5);
        EXPECT_NEAR(other, c.ground + kB - 0.2, 1e-5);
        EXPECT_NEAR(bmx - other, 0.65, 1e-5);
        EXPECT_NEAR(start, c.ground + kB + 0.25, 1e-5);
    }
}

// The rail tops follow the grind depth too: p = 10 - 2(B + G). With G = -0.2, p = 9: at u = 9.5 the
// depth is 0.25, and at u = 4 the upper rail gives 2 + 5 + 0.5 - 10 = -2.5.
TEST_F(TileBehaviour, RailTopFollowsTheGrindDepth) {
    Tile::grindDepth = -0.2f;
    Tile73 tile;
    EXPECT_NEAR(HeldDepth(tile, 9.5, 0), 0.25, 1e-5);
    EXPECT_NEAR(HeldDepth(tile, 4, 0), -2.5, 1e-5);
}

// Constants written into a tile's shape stay put when the shared buffers change.
TEST_F(TileBehaviour, WrittenConstantsAreTheTilesOwn) {
    Tile::collisionBuffer = 2;
    Tile9 slope;
    EXPECT_NEAR(HeldDepth(slope, 2.5, 0), 3.2, 1e-9);  // u + 0.7, not u + collisionBuffer
    Tile6 edge;
    EXPECT_NEAR(HeldDepth(edge, 9.5, 0), 0.2, 1e-9);  // u - (w - 0.7)
    Tile1 flat;
    EXPECT_NEAR(HeldDepth(flat, 2.5, 0), 7, 1e-9);  // w/2 + collisionBuffer
    Tile3 lip;
    EXPECT_NEAR(HeldDepth(lip, 2, 0), 0.3, 1e-9);  // (B + 0.3) - u with B = 2
}

TEST_F(TileBehaviour, Tile114WritesItsSlamToTheLog) {
    CaptureLog();
    Tile114 tile;
    Place(tile, 5, 4);
    EXPECT_TRUE(tile.CheckSlam(point));
    ASSERT_EQ(lines_.size(), 1u);
    const std::string prefix = "Slam code in tile 114: skaterYInset:";
    EXPECT_EQ(lines_[0].rfind(prefix, 0), 0u) << lines_[0];
    EXPECT_EQ(lines_[0], prefix + "4 other:3.33333330.45");

    lines_.clear();
    Place(tile, 5, 3.5);  // above h/3 + G
    EXPECT_FALSE(tile.CheckSlam(point));
    EXPECT_TRUE(lines_.empty());
}

TEST_F(TileBehaviour, Tile86WritesWhichCaseFired) {
    CaptureLog();
    Tile86 tile;
    Place(tile, 4, 3);  // right of w/6, below u/2 + B = 2.7
    EXPECT_TRUE(tile.CheckSlam(point));
    Place(tile, 1, 4.5);  // near the left edge, below B + w/3
    EXPECT_TRUE(tile.CheckSlam(point));
    Place(tile, 4, 1);
    EXPECT_FALSE(tile.CheckSlam(point));
    Tile77 child;  // inherits the zone and the lines
    Place(child, 1, 4.5);
    EXPECT_TRUE(child.CheckSlam(point));
    EXPECT_EQ(lines_, (std::vector<std::string>{"SLAMMING HERE 1 in Tile86:", "SLAMMING HERE 2 in Tile86:",
                                                "SLAMMING HERE 2 in Tile86:"}));
}

// Tile 61's curve stops at about 0.86 of the cell: past it there is no rail, and nothing moves.
TEST_F(TileBehaviour, CurvedRailPastItsTopGivesNoRail) {
    Tile61 tile;
    for (double u : {8.6, 9.0, 9.9}) {
        for (bool forceSnapTo : {false, true}) {
            Place(tile, u, 5);
            EXPECT_FALSE(tile.CheckCollision(rider, point, forceSnapTo)) << u;
            EXPECT_NEAR(Depth(), 5, 1e-9);
            EXPECT_TRUE(std::isfinite(tile.GetSlopeAtCollisionPoint(point)));
        }
    }
    Place(tile, 8.5, 5);  // still on the curve: v = 14.21429, R = 14.28929, sqrt(0.075 * 28.50357) = 1.46211
    EXPECT_TRUE(tile.CheckCollision(rider, point, true));
    EXPECT_NEAR(Depth(), 1.46211 - 10 + kB + kG, 1e-5);
}

// A shared tile can be asked about a point well outside its cell. Whatever it answers, the rider
// never ends up at a height that is not a number, and slopes stay finite.
TEST_F(TileBehaviour, PointsOutsideTheCellNeverMoveTheRiderToNaN) {
    for (int id = 1; id <= 120; ++id) {
        auto tile = MakeBaseTile(id);
        for (double u = -25; u <= 35; u += 0.5) {
            for (bool forceSnapTo : {false, true}) {
                Place(*tile, u, 4);
                tile->CheckCollision(rider, point, forceSnapTo);
                ASSERT_TRUE(std::isfinite(rider->position().y)) << "tile " << id << " at u=" << u;
                ASSERT_TRUE(std::isfinite(tile->GetSlopeAtCollisionPoint(point)))
                    << "tile " << id << " at u=" << u;
            }
        }
    }
    // The round pieces answer "no ground" there rather than snapping.
    for (auto [id, u] :
         std::vector<std::pair<int, double>>{{2, 16}, {5, 15}, {4, -6}, {7, -6}, {24, 16}, {61, 20}}) {
        auto tile = MakeBaseTile(id);
        Place(*tile, u, 4);
        EXPECT_FALSE(tile->CheckCollision(rider, point, true)) << id;
        EXPECT_NEAR(Depth(), 4, 1e-9) << id;
    }
}

// Looking a tile up for one cell and then for the next (same id) leaves it answering with the
// second cell's edges, even about a point in the first.
TEST_F(TileBehaviour, ReboundTileAnswersWithTheLastCellsEdges) {
    // Cell (c, r) has its centre at (10c, -10r): cell (3, 5) spans x 25..35, cell (4, 5) x 35..45;
    // both have their top edge at y = -45.
    const engine::Vector3 cellA(30, -50, 0), cellB(40, -50, 0);
    Tile27 wall;  // crash zone u > w/2
    point->SetLocalPosition(engine::Vector3(0, 0, 0));
    rider->SetPosition(engine::Vector3(33, -51, 0));  // u = 8 in cell A, u = -2 in cell B
    wall.tilePos = cellA;
    EXPECT_TRUE(wall.CheckSlam(point));
    wall.tilePos = cellB;
    EXPECT_FALSE(wall.CheckSlam(point));

    Tile9 slope;  // t = u + 0.7
    slope.tilePos = cellA;
    slope.tilePos = cellB;
    rider->SetPosition(engine::Vector3(27, -50, 0));  // u = 2 in A, -8 in B
    EXPECT_TRUE(slope.CheckCollision(rider, point, true));
    EXPECT_NEAR(rider->position().y, -45 - (-8 + 0.7), 1e-9);  // depth -7.3 below B's top edge
    EXPECT_EQ(rider->position().x, 27);
}

// The rail tops work out the rail above with their own tile 72; the shared tile-72 object stays
// bound to whatever cell it was last looked up for.
TEST_F(TileBehaviour, RailTopLeavesTheSharedTile72Alone) {
    TileRegistry registry;
    Tile* shared72 = registry.Get(72);
    const engine::Vector3 elsewhere(70, -30, 0);
    shared72->tilePos = elsewhere;
    for (int id : {73, 74, 117, 119}) {
        Tile* top = registry.Get(id);
        top->tilePos = engine::Vector3(30, -50, 0);
        rider->SetPosition(engine::Vector3(29, -44, 0));  // point at u = 4, depth 1
        EXPECT_TRUE(top->CheckCollision(rider, point, false)) << id;
        // Depth -1.85 below this cell's top edge (y = -45).
        EXPECT_NEAR(point->position().y, -45 + 1.85, 1e-5) << id;
        EXPECT_EQ(shared72->tilePos, elsewhere) << id;
    }
}

template <class Parent>
bool DerivesFrom(Tile* tile) {
    return dynamic_cast<Parent*>(tile) != nullptr;
}

TEST_F(TileBehaviour, ClassesInheritFromTheirParents) {
    struct Case {
        int id;
        bool (*check)(Tile*);
        int parent;
    };
    const Case cases[] = {
        {33, DerivesFrom<Tile1>, 1},      {54, DerivesFrom<Tile1>, 1},      {92, DerivesFrom<Tile1>, 1},
        {93, DerivesFrom<Tile1>, 1},      {94, DerivesFrom<Tile1>, 1},      {95, DerivesFrom<Tile1>, 1},
        {96, DerivesFrom<Tile1>, 1},      {102, DerivesFrom<Tile1>, 1},     {110, DerivesFrom<Tile27>, 27},
        {10, DerivesFrom<Tile9>, 9},      {67, DerivesFrom<Tile10>, 10},    {97, DerivesFrom<Tile9>, 9},
        {98, DerivesFrom<Tile9>, 9},      {111, DerivesFrom<Tile31>, 31},   {88, DerivesFrom<Tile2>, 2},
        {64, DerivesFrom<Tile88>, 88},    {55, DerivesFrom<Tile47>, 47},    {56, DerivesFrom<Tile48>, 48},
        {57, DerivesFrom<Tile49>, 49},    {58, DerivesFrom<Tile50>, 50},    {59, DerivesFrom<Tile51>, 51},
        {60, DerivesFrom<Tile52>, 52},    {115, DerivesFrom<Tile71>, 71},   {116, DerivesFrom<Tile72>, 72},
        {69, DerivesFrom<Tile76>, 76},    {81, DerivesFrom<Tile76>, 76},    {82, DerivesFrom<Tile76>, 76},
        {80, DerivesFrom<Tile78>, 78},    {114, DerivesFrom<Tile76>, 76},   {103, DerivesFrom<Tile114>, 114},
        {109, DerivesFrom<Tile114>, 114}, {118, DerivesFrom<Tile114>, 114}, {117, DerivesFrom<Tile73>, 73},
        {119, DerivesFrom<Tile117>, 117}, {75, DerivesFrom<Tile40>, 40},    {89, DerivesFrom<Tile3>, 3},
        {65, DerivesFrom<Tile89>, 89},    {91, DerivesFrom<Tile25>, 25},    {90, DerivesFrom<Tile16>, 16},
        {83, DerivesFrom<Tile85>, 85},    {77, DerivesFrom<Tile86>, 86},    {84, DerivesFrom<Tile86>, 86},
    };
    for (const Case& c : cases) {
        auto tile = MakeBaseTile(c.id);
        EXPECT_TRUE(c.check(tile.get())) << "Tile" << c.id << " should derive from Tile" << c.parent;
    }
    // Pieces listed without a parent do not borrow one: tile 26 is not a tile 1.
    auto flat26 = MakeBaseTile(26);
    EXPECT_FALSE(DerivesFrom<Tile1>(flat26.get()));
    auto rail74 = MakeBaseTile(74);
    EXPECT_FALSE(DerivesFrom<Tile73>(rail74.get()));
}

// --- The location table.

// In location 2 the object the table holds for cell id 13 is the variant, and answers 213.
TEST_F(TileBehaviour, LocationTableHoldsTheVariantObjects) {
    TileRegistry registry;
    TileRegistry::Mappings mappings;
    registry.FillBaseMappings(mappings);
    EXPECT_EQ(mappings[13]->GetTileID(), 13);
    registry.ApplyLocationVariants(2, mappings);
    EXPECT_EQ(mappings[13]->GetTileID(), 213);
    EXPECT_EQ(mappings[19]->GetTileID(), 19);
}

}  // namespace
