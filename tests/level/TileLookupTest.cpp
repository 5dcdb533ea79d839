// World positions to cells, cells to the shared tile objects, and the per-location tables.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/level/LevelSetup.h"
#include "game/level/Tile.h"
#include "game/level/TileRegistry.h"
#include "game/play/SkaterControl.h"
#include "support/PlayHarness.h"

namespace {

// Every expected cell fits cells 10 wide centred on multiples of 10, so half a cell is added
// before dividing and the fraction is dropped: x = 14.99 gives 19.99 / 10 and column 1, while x =
// -14.9 gives -0.99 and column 0. Rows count downwards, so y is negated first: y = -15.01 gives
// 20.01 / 10 and row 2.
TEST(TileLookup, WorldToCellTruncatesTowardsZero) {
    PlayHarness h({"1,1,1,1\n1,1,1,1\n"});
    SkaterControl& sc = h.play();
    struct Case {
        double x, y;
        int column, row;
    } cases[] = {
        {0, 0, 0, 0},
        {4.99, 0, 0, 0},
        {5, 0, 1, 0},
        {14.99, -4.99, 1, 0},
        {15, -5, 2, 1},
        // Up to one cell beyond the left or top edge still maps to column or row 0.
        {-5, 0, 0, 0},
        {-14.9, 0, 0, 0},
        {-15, 0, -1, 0},
        {-16, 0, -1, 0},
        {0, 14.9, 0, 0},
        {0, 15, 0, -1},
        {0, -15.01, 0, 2},
    };
    for (const Case& c : cases) {
        const glm::dvec2 cell = sc.GetTileIndexByCoords(c.x, c.y);
        EXPECT_EQ(cell, glm::dvec2(c.column, c.row)) << c.x << ", " << c.y;
    }
}

TEST(TileLookup, CellsOutsideTheGridOrWithoutATileGiveNothing) {
    PlayHarness h({"1,0,99,1\n1,1,1,1\n"});
    h.Frames(1);
    SkaterControl& sc = h.play();
    EXPECT_NE(sc.GetTileAtIndex(0, 0, false), nullptr);
    EXPECT_EQ(sc.GetTileAtIndex(1, 0, false), nullptr);  // air
    EXPECT_EQ(sc.GetTileAtIndex(-1, 0, false), nullptr);
    EXPECT_EQ(sc.GetTileAtIndex(0, -1, false), nullptr);
    EXPECT_EQ(sc.GetTileAtIndex(4, 0, false), nullptr);
    // The grid has columns 0 to 3 and rows 0 to 1, so column 4 and row 2 are the first indices
    // past its end.
    EXPECT_EQ(sc.GetTileAtIndex(0, 2, false), nullptr);
    // A collected token is marked with a negative id.
    h.level().levelMap.Set(0, 2, -99);
    // The map is written as (row, column) but the lookup takes (column, row), so both calls mean
    // the same cell.
    EXPECT_EQ(sc.GetTileAtIndex(2, 0, false), nullptr);
}

// Both cells hold id 1 and get the same Tile, whose tilePos is overwritten by each lookup. A
// pointer kept from an earlier lookup therefore describes the latest cell, so read what you need
// before looking up another.
TEST(TileLookup, ALookupRebindsTheSharedObject) {
    PlayHarness h(
        {"0,0,0,0,0,0,0,0\n0,0,0,0,0,0,0,0\n0,0,0,0,0,0,0,0\n0,0,0,0,0,0,0,0\n0,0,0,0,0,0,0,0\n"
         "0,0,0,1,1,0,0,0\n"});
    h.Frames(1);
    SkaterControl& sc = h.play();
    Tile* a = sc.GetTileAtIndex(3, 5, false);
    Tile* b = sc.GetTileAtIndex(4, 5, false);
    ASSERT_EQ(a, b);
    // Column 4 and row 5 give the centre (4 * 10, -5 * 10), which puts the left edge at x = 35.
    EXPECT_EQ(a->tilePos, engine::Vector3(40, -50, 0));
    // A point in cell 3 is now measured from cell 4's edges: 5 units left of its left edge.
    EXPECT_DOUBLE_EQ(a->U({30, -50, 0}), -5);
}

TEST(TileLookup, RestartPositionOfACell) {
    PlayHarness h({"1,1\n"});
    // (w * x, skaterHeight / 2 - h * y - collisionBuffer)
    EXPECT_NEAR(h.play().GetTilePositionFromXY(3, 2).x, 30, 1e-9);
    // The tolerance is wider than for x because the buffer is held as a float, and 0.7f differs
    // from 0.7 by about 1e-8.
    EXPECT_NEAR(h.play().GetTilePositionFromXY(3, 2).y, 5 - 20 - 0.7, 1e-6);
}

TEST(TileTable, BaseMappingsAndTheBoulderCell) {
    TileRegistry registry;
    TileRegistry::Mappings m{};
    registry.FillBaseMappings(m);
    EXPECT_EQ(m[0], nullptr);
    for (int id = 1; id <= 120; ++id) {
        ASSERT_NE(m[id], nullptr) << id;
        if (id != 102) {
            EXPECT_EQ(m[id]->GetTileID(), id);
        }
    }
    // Entry 102 shares the object of entry 1, so it reports id 1 and the loop has to skip it.
    EXPECT_EQ(m[102], m[1]);
}

TEST(TileTable, EachLocationReplacesExactlyItsEntries) {
    TileRegistry registry;
    struct Case {
        int location;
        std::vector<int> replaced;
    } cases[] = {
        {1, {}},
        {2, {13, 14, 29, 30,  31,  34,  37,  38,  39,  40,  41,  42,  43,  46,  47,  48, 49, 50, 51,
             52, 53, 54, 55,  56,  57,  58,  59,  60,  61,  62,  63,  66,  67,  68,  69, 70, 71, 72,
             73, 74, 75, 76,  77,  78,  79,  80,  81,  82,  83,  84,  85,  87,  88,  89, 90, 91, 92,
             93, 97, 98, 103, 104, 109, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120}},
        {3, {13, 14,  19,  20,  21,  28,  29,  30,  31,  32,  33,  37,  38,  39,  40,  41, 42, 43, 46,
             47, 48,  49,  50,  51,  52,  53,  54,  55,  62,  63,  66,  67,  68,  69,  70, 71, 72, 73,
             74, 75,  76,  77,  78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89, 90, 91, 92,
             93, 102, 103, 104, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120}},
        {4, {13, 14, 32, 34, 37, 38,  41,  42,  43,  46,  47,  48,  49,  50,  51,  52,  53,  54,  55, 56, 57,
             58, 59, 60, 61, 62, 63,  66,  67,  68,  69,  75,  77,  80,  81,  82,  83,  84,  85,  86, 87, 88,
             89, 90, 91, 92, 93, 102, 103, 104, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 120}},
    };
    for (const Case& c : cases) {
        TileRegistry::Mappings m{};
        registry.FillBaseMappings(m);
        // The variants overwrite only some entries, so the base table must be filled first or the
        // others would stay null.
        registry.ApplyLocationVariants(c.location, m);
        for (int id = 1; id <= 120; ++id) {
            const bool replaced = std::find(c.replaced.begin(), c.replaced.end(), id) != c.replaced.end();
            // A variant's number is the location's digit written before the entry: location 2,
            // entry 103 gives 2103. Entries not listed must keep their base id, so a replacement
            // too many fails as well as one too few.
            const int expected = replaced ? std::stoi(std::to_string(c.location) + std::to_string(id))
                                          : (id == 102 || (c.location == 4 && id == 119) ? 1 : id);
            EXPECT_EQ(m[id]->GetTileID(), expected) << "location " << c.location << " entry " << id;
        }
    }
}

TEST(TileTable, TheFirstFrameSwapsInTheLocationsTiles) {
    for (int location : {1, 2}) {
        PlaySetup s{"1,13,1,1\n1,1,1,1\n"};
        s.location = location;
        PlayHarness h(s);
        // The table is read only after a frame has run, since that is when entry 13 becomes 213
        // for location 2.
        h.Frames(1);
        EXPECT_EQ(h.play().ground.tileMappings[13]->GetTileID(), location == 1 ? 13 : 213);
    }
}

}  // namespace
