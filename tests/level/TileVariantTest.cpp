// The tiles of locations 2, 3 and 4: the pieces with behaviour of their own probed at points of their
// cells, as the base catalogue is; every entry that behaves as another class compared with it over
// the whole cell; the flags of every variant; and the pieces worth a closer look (location 3's grind
// that holds the rider anywhere, the sine dip's rail, location 4's kicker curve at its right edge).
// Expected values come from the tile rules with w = h = 10, B = 0.7, G = 0.45 (BMX values at scene
// start), S = 2.7, F = 0.0001.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/level/TileCatalogue.h"
#include "game/level/TileRegistry.h"
#include "level/TileProbe.h"

namespace {

constexpr bool T = true, F = false;

// Location 2.
//  The sine dip's rail: a = (pi/5)·u/w + phase, line s = 5.2 - 3 sin(a), t = s + B + G, slope
//  -(cos(a)/4.85)·57.29578. Phases 2117 pi, 2118 1.2 pi, 2119 1.4 pi, 2120 1.6 pi, 254 1.8 pi:
//  2117 u=0: s 5.2, t 6.35, slope 11.81356; u=5: s 6.12705, t 7.27705, slope 11.23537.
//  2118 u=0: s 6.96336, t 8.11336, slope 9.55737; u=5: t 8.77705, slope 6.94384.
//  2119 u=0: s 8.05317, t 9.20317, slope 3.65059; u=5: s 8.2, t 9.35, slope 0.
//  2120 and 254 mirror 2119 and 2118 (slopes negated).
const Probe kLocation2[] = {
    // 213: the lip of tile 3 over the first quarter, the ledge's top edge beyond it.
    {213, 1.5, 5, T, T, -1, -45, F, F},   // u > B + 0.3: one unit above the top edge
    {213, 0.5, 3, T, T, 0.5, -45, F, F},  // (B + 0.3) - 0.5
    {213, 5, 1, T, T, kB, kF, F, F},
    {213, 5, kB, F, F, kStay, kF, F, F},   // on the line exactly: strict
    {213, 5, 0.5, F, F, kStay, kF, F, F},  // above it: a held rider is not pulled down
    // 214: the top edge up to the first quarter, then t = u/4 + h/3 + B, held only past the middle.
    {214, 2, 1, T, T, kB, kF, F, F},
    {214, 2.5, 1, T, T, kB, kF, F, F},
    {214, 2, 0.5, F, F, kStay, kF, F, F},
    {214, 4, 5.1, T, T, 5.03333, 10, F, F},  // 1 + 3.33333 + 0.7
    {214, 4, 4.9, F, F, kStay, 10, F, F},    // before the middle a held rider is not pulled down
    {214, 8, 6.1, T, T, 6.03333, 10, F, F},
    {214, 8, 5.9, F, T, 6.03333, 10, F, F},
    // 229: flat ground only past a ninth; a pit's face past a fifth below 5 + B + S = 8.4.
    {229, 1, 6, F, F, kStay, kF, F, F},
    {229, 1.5, 6, T, T, 5 + kB, kF, F, F},
    {229, 1.5, 9, T, T, 5 + kB, kF, F, F},
    {229, 3, 9, T, T, 5 + kB, kF, T, F},
    {229, 3, 8, T, T, 5 + kB, kF, F, F},
    // 231: flat ground up to two fifths only; 247: flat ground with a wall past two fifths.
    {231, 3.9, 6, T, T, 5 + kB, kF, F, F},
    {231, 4.1, 6, F, F, kStay, kF, F, F},
    {247, 4.5, 6, T, T, 5 + kB, kF, T, F},
    {247, 3.5, 6, T, T, 5 + kB, kF, F, F},
    // 274: tile 31 (t = u/2 + B, slope 26) up to four fifths only.
    {274, 7, 4.3, T, T, 3.5 + kB, 26, F, F},
    {274, 8.5, 5, F, F, kStay, 26, F, F},
    // 275: tile 31 with an obstacle past the middle below a quarter.
    {275, 6, 3.8, T, T, 3 + kB, 26, T, F},
    {275, 6, 2, F, T, 3 + kB, 26, F, F},
    {275, 4, 3, T, T, 2 + kB, 26, F, F},
    // 276: no ground; an obstacle past 5/6 below two thirds.
    {276, 9, 7, F, F, kStay, 0, T, F},
    {276, 9, 6, F, F, kStay, 0, F, F},
    {276, 8, 7, F, F, kStay, 0, F, F},
    // 277: ground on the top edge (tile 43) with a wall past 5/6; 288: with an obstacle in the
    // middle third.
    {277, 9, 1, T, T, kB, kF, T, F},
    {277, 8, 0.5, F, T, kB, kF, F, F},
    {288, 5, 1, T, T, kB, kF, T, F},
    {288, 7, 1, T, T, kB, kF, F, F},
    // 289: no ground; an obstacle in the middle third below half.
    {289, 5, 6, F, F, kStay, 0, T, F},
    {289, 5, 4, F, F, kStay, 0, F, F},
    {289, 2, 6, F, F, kStay, 0, F, F},
    // 2111: the foot of a 26-degree wall (tile 39) with an obstacle in the last third below a third.
    {2111, 7, 4, T, T, -1, -26, T, F},
    {2111, 7, 3, T, T, -1, -26, F, F},
    {2111, 5, 4, T, T, -1, -26, F, F},
    // The sine dip's rail.
    {2117, 0, 6.4, T, T, 6.35, 11.81356f, F, T},
    {2117, 0, 6.3, F, T, 6.35, 11.81356f, F, T},
    {2117, 5, 7.3, T, T, 7.27705, 11.23537f, F, T},
    {2118, 0, 8.2, T, T, 8.11336, 9.55737f, F, T},
    {2118, 5, 8.7, F, T, 8.77705, 6.94384f, F, T},
    {2119, 0, 9.3, T, T, 9.20317, 3.65059f, F, T},
    {2119, 5, 2, F, T, 9.35, 0, F, T},
    {2120, 0, 9.1, F, T, 9.20317, -3.65059f, F, T},
    {2120, 5, 9, T, T, 8.77705, -6.94384f, F, T},
    {254, 0, 8.2, T, T, 8.11336, -9.55737f, F, T},
    {254, 5, 7.2, F, T, 7.27705, -11.23537f, F, T},
};

// Location 3.
//  355 at u=6: tile 55's line 3.5 - 3.5 sin(0.6) = 1.52375, t = 2.67375, slope 17·0.6 - 27 = -16.8.
const Probe kLocation3[] = {
    // 313: the lower climbing 26-degree rail, t = (w - u)/2 + h/2 + B + G.
    {313, 4, 9.2, T, T, 9.15, -26, F, T},
    {313, 4, 9.1, F, T, 9.15, -26, F, T},
    // 338, 342, 343: the upper one, t = (w - u)/2 + B + G, over an obstacle in the last third below
    // a third.
    {338, 4, 4.2, T, T, 4.15, -26, F, T},
    {342, 4, 4.1, F, T, 4.15, -26, F, T},
    {343, 8, 4, T, T, 2.15, -26, T, T},
    {338, 8, 3, T, T, 2.15, -26, F, T},
    {342, 6, 5, T, T, 3.15, -26, F, T},
    // 333 and 346: flat ground with a wall over the last third, over the first third.
    {333, 7, 6, T, T, 5 + kB, kF, T, F},
    {333, 6, 6, T, T, 5 + kB, kF, F, F},
    {346, 3, 6, T, T, 5 + kB, kF, T, F},
    {346, 4, 6, T, T, 5 + kB, kF, F, F},
    // 337: contact everywhere and nothing moves, a grind; a crash below B + S = 3.4.
    {337, 5, 5, T, T, kStay, -26, T, T},
    {337, 5, 3, T, T, kStay, -26, F, T},
    {337, 2, -3, T, T, kStay, -26, F, T},
    // 341: as 337, its crash zone the band 2 < d < 4 past a third.
    {341, 5, 3, T, T, kStay, -26, T, T},
    {341, 5, 4.5, T, T, kStay, -26, F, T},
    {341, 2, 3, T, T, kStay, -26, F, T},
    {341, 5, 1.5, T, T, kStay, -26, F, T},
    // 347: no ground, a wall over the first third.
    {347, 3, 9, F, F, kStay, 0, T, F},
    {347, 4, 0, F, F, kStay, 0, F, F},
    // 352: tile 71 (t = u/2 + B + G) with an obstacle in the first fifth below a third.
    {352, 1, 4, T, T, 1.65, 26, T, T},
    {352, 1, 3, T, T, 1.65, 26, F, T},
    {352, 3, 4, T, T, 2.65, 26, F, T},
    // 355: tile 55's rail from two fifths on, over an obstacle past a third below a third.
    {355, 6, 3, T, T, 2.67375, -16.8f, F, T},
    {355, 6, 4, T, T, 2.67375, -16.8f, T, T},
    {355, 3, 7, F, F, kStay, -21.9f, F, T},  // tile 55 itself would crash here
    {355, 3.5, 7, F, F, kStay, -21.05f, T, T},
    // 370: flat ground, slope 0, with an obstacle over the middle half.
    {370, 5, 6, T, T, 5 + kB, 0, T, F},
    {370, 8, 6, T, T, 5 + kB, 0, F, F},
    {370, 2, 5, F, T, 5 + kB, 0, F, F},
    // 371, 381: no ground; a wall over the middle half, in full or below two thirds.
    {371, 5, 9, F, F, kStay, 0, T, F},
    {371, 2, 9, F, F, kStay, 0, F, F},
    {381, 5, 7, F, F, kStay, 0, T, F},
    {381, 5, 6, F, F, kStay, 0, F, F},
    {381, 8, 7, F, F, kStay, 0, F, F},
    // Shallow ramps: t = u/8 + k + B, slope 6.5 (3110-3113: k = 1, 2.3, 3.6, 4.9), and
    // t = (w - u)/8 + k + B, slope -9 (3114-3116: k = 5, 3.7, 2.4).
    {3110, 4, 2.3, T, T, 2.2, 6.5, F, F},
    {3110, 4, 2.1, F, T, 2.2, 6.5, F, F},
    {3110, 2, 3, T, T, 1.95, 6.5, T, F},  // the obstacle: u < w/3, d > h/4
    {3110, 2, 2, T, T, 1.95, 6.5, F, F},
    {3111, 4, 3.6, T, T, 3.5, 6.5, F, F},
    {3111, 4, 3.4, F, T, 3.5, 6.5, F, F},
    {3112, 8, 5.4, T, T, 5.3, 6.5, F, F},
    {3113, 0, 5.5, F, T, 5.6, 6.5, F, F},
    {3113, 10, 6.9, T, T, 6.85, 6.5, F, F},
    {3114, 2, 6.8, T, T, 6.7, -9, F, F},
    {3115, 6, 4.8, F, T, 4.9, -9, F, F},
    {3116, 9, 3.3, T, T, 3.225, -9, F, F},
    // 3117: t = w/2 + B + G up to w/2.8 = 3.57143, then u/2 + B (strict); a grind past the middle; a
    // crash zone from w/2.8 to 3w/4 below h/2.6 = 3.84615.
    {3117, 2, 6.2, T, T, 6.15, kF, F, F},
    {3117, 2, 6.1, F, T, 6.15, kF, F, F},
    {3117, 6, 3 + kB, F, T, 3 + kB, kF, F, T},
    {3117, 6, 3.8, T, T, 3 + kB, kF, F, T},
    {3117, 6, 4, T, T, 3 + kB, kF, T, T},
    {3117, 8, 5, T, T, 4 + kB, kF, F, T},
    {3117, 4, 4, T, T, 2 + kB, kF, T, F},
    // 3118: t = u/2 + B + G over the left half, a grind there; then w/2 + B (strict).
    {3118, 2, 2.2, T, T, 2.15, kF, F, T},
    {3118, 2, 2.1, F, T, 2.15, kF, F, T},
    {3118, 7, 5 + kB, F, T, 5 + kB, kF, F, F},
    {3118, 7, 6, T, T, 5 + kB, kF, F, F},
};

// Location 4.
//  491: t = h - (u + B)/3.2 + B: u=0 10.48125, u=5 8.91875, u=9.3 7.575; slope -38·u/w - 5.
//  492: v = u + w/1.75, R = w(1.41 - 0.05 v/w), t = sqrt(R^2 - v^2) - w + 4.1 + B:
//  u=0: R 13.81429, v 5.71429, t 7.37702; u=3: R 13.66429, v 8.71429, t 5.32492;
//  u=6: R 13.51429, v 11.71429, t 1.53880; u=7.7: R 13.42929, v 13.41429, t -4.56545.
//  R = v at u = 14.1/1.05 - w/1.75 = 7.71429: beyond it the root has no value, and there is no ground.
const Probe kLocation4[] = {
    // 458: no ground; a crash past a quarter once d >= u/2 + B + S.
    {458, 4, 5.5, F, F, kStay, kF, T, F},  // 5.5 >= 2 + 3.4
    {458, 4, 5.3, F, F, kStay, kF, F, F},
    {458, 2, 9, F, F, kStay, kF, F, F},  // within the first quarter
    {491, 5, 9, T, T, 8.91875, -24, F, F},
    {491, 5, 8.8, F, T, 8.91875, -24, F, F},
    {491, 0, 10.5, T, T, 10.48125, -5, F, F},
    {491, 9.3, 7.6, T, T, 7.575, -40.34f, F, F},
    {492, 0, 7.4, T, T, 7.37702, -24, F, F},
    {492, 3, 5.3, F, T, 5.32492, -43.2f, F, F},
    {492, 6, 2, T, T, 1.53880, -62.4f, F, F},
    {492, 7.7, -4, T, T, -4.56545, -73.28f, F, F},
    {492, 7.72, 0, F, F, kStay, -73.408f, F, F},  // past the arc's end: no ground
    {492, 9, 5, F, F, kStay, 0, F, F},
    {492, 10, -8, F, F, kStay, 0, F, F},
};

// Entries that behave exactly as another class: a base tile, or a variant of the same or another
// location (the slow turn of 267 and 268 is checked with the flags).
struct SameAs {
    int location;
    std::vector<int> entries;
    int as;
};
const SameAs kSameAs[] = {
    {2, {30, 38}, 1},
    {2, {34, 42}, 68},
    {2, {37}, 14},
    {2, {39, 93}, 22},
    {2, {40, 61, 80, 113}, 40},
    {2, {41, 78}, 39},
    {2, {43, 48, 49, 50, 52, 72, 112, 114, 115, 116}, 16},
    {2, {46, 51, 66}, 28},
    {2, {53}, 2},
    {2, {55, 87}, 76},
    {2, {56, 104}, 78},
    {2, {57, 109}, 79},
    {2, {58}, 70},
    {2, {59}, 71},
    {2, {60}, 72},
    {2, {62, 69, 73}, 29},
    {2, {63}, 31},
    {2, {67}, 30},
    {2, {68}, 31},
    {2, {70}, 73},
    {2, {71}, 74},
    {2, {79, 90}, 112},
    {2, {81, 82, 91, 103}, 43},
    {2, {83}, 23},
    {2, {84}, 30},
    {2, {85}, 63},
    {2, {92}, 277},
    {2, {97, 98}, 9},
    {3, {14, 40, 74, 75, 76, 80, 84, 89, 103}, 15},
    {3, {19, 69}, 7},
    {3, {20, 72}, 2},
    {3, {21}, 3},
    {3, {28, 77}, 25},
    {3, {29, 92, 120}, 1},
    {3, {30, 62, 63, 85, 93}, 13},
    {3, {31, 78}, 24},
    {3, {32}, 68},
    {3, {39, 54, 91}, 14},
    {3, {42, 43}, 338},
    {3, {48, 67, 104}, 22},
    {3, {49, 51}, 73},
    {3, {50, 119}, 71},
    {3, {53}, 347},
    {3, {66}, 114},
    {3, {68, 73}, 43},
    {3, {79, 102}, 38},
    {3, {82, 88}, 42},
    {3, {83, 90}, 41},
    {3, {86}, 36},
    {3, {87}, 6},
    {3, {109}, 72},
    {4, {13}, 3117},
    {4, {14}, 3118},
    {4, {32}, 2},
    {4, {34}, 72},
    {4, {37}, 73},
    {4, {38}, 352},
    {4, {41}, 27},
    {4, {42, 47, 48, 67, 68, 69, 75, 77, 80, 81, 82, 83, 85, 86, 103}, 16},
    {4, {43}, 26},
    {4, {46}, 23},
    {4, {49, 50, 63}, 22},
    {4, {51, 93, 111}, 1},
    {4, {52}, 44},
    {4, {53, 104, 110}, 32},
    {4, {54}, 3},
    {4, {55}, 30},
    {4, {56, 102}, 39},
    {4, {57}, 28},
    {4, {59}, 86},
    {4, {60}, 31},
    {4, {61}, 29},
    {4, {62}, 40},
    {4, {66}, 68},
    {4, {84}, 38},
    {4, {87}, 14},
    {4, {88, 89, 90, 120}, 43},
    {4, {109}, 24},
    {4, {112}, 33},
    {4, {113}, 35},
    {4, {114, 116}, 36},
    {4, {115}, 10},
    {4, {117}, 78},
    {4, {118}, 79},
};

std::unique_ptr<Tile> MakeClass(int number) {
    return number <= 120 ? MakeBaseTile(number) : MakeLocationTile(number);
}

class TileVariants : public TileProbe {};

TEST_F(TileVariants, EveryProbeAnswersAsItsRulesSay) {
    auto run = [&](const auto& probes) {
        for (const Probe& p : probes) {
            auto tile = MakeLocationTile(p.id);
            ASSERT_NE(tile, nullptr) << p.id;
            ExpectAnswers(*tile, p);
        }
    };
    run(kLocation2);
    run(kLocation3);
    run(kLocation4);
}

TEST_F(TileVariants, EntriesThatBehaveAsAnotherClassAnswerAsItDoesEverywhere) {
    for (const SameAs& row : kSameAs) {
        for (int entry : row.entries) {
            const int number = VariantClassNumber(row.location, entry);
            SCOPED_TRACE("class " + std::to_string(number) + " as " + std::to_string(row.as));
            auto variant = MakeLocationTile(number);
            auto model = MakeClass(row.as);
            ASSERT_NE(variant, nullptr);
            ASSERT_NE(model, nullptr);
            EXPECT_EQ(variant->IsJumpTile(), model->IsJumpTile());
            EXPECT_EQ(variant->IsCurvedTile(), model->IsCurvedTile());
            for (double u = -0.5; u <= 10.5; u += 0.5) {
                for (double d = -3; d <= 12; d += 0.5) {
                    for (bool forceSnapTo : {false, true}) {
                        Place(*model, u, d);
                        const bool contact = model->CheckCollision(rider, point, forceSnapTo);
                        const double depth = Depth();
                        Place(*variant, u, d);
                        ASSERT_EQ(variant->CheckCollision(rider, point, forceSnapTo), contact)
                            << "u=" << u << " d=" << d << " forceSnapTo=" << forceSnapTo;
                        ASSERT_DOUBLE_EQ(Depth(), depth) << "u=" << u << " d=" << d;
                    }
                    Place(*model, u, d);
                    Place(*variant, u, d);
                    ASSERT_EQ(variant->CheckSlam(point), model->CheckSlam(point)) << "u=" << u << " d=" << d;
                    ASSERT_EQ(variant->IsGrind(point), model->IsGrind(point)) << "u=" << u << " d=" << d;
                    ASSERT_EQ(variant->GetSlopeAtCollisionPoint(point),
                              model->GetSlopeAtCollisionPoint(point))
                        << "u=" << u << " d=" << d;
                }
            }
        }
    }
}

// Every entry a location replaces is covered above: probed, or compared with the class it behaves as.
TEST_F(TileVariants, EveryReplacedEntryIsProbedOrCompared) {
    std::set<int> covered;
    for (const Probe& p : kLocation2)
        covered.insert(p.id);
    for (const Probe& p : kLocation3)
        covered.insert(p.id);
    for (const Probe& p : kLocation4)
        covered.insert(p.id);
    for (const SameAs& row : kSameAs)
        for (int entry : row.entries)
            covered.insert(VariantClassNumber(row.location, entry));
    for (int location = 2; location <= 4; ++location)
        for (int entry : TileRegistry::ReplacedEntries(location))
            EXPECT_TRUE(covered.count(VariantClassNumber(location, entry)))
                << "nothing checks class " << VariantClassNumber(location, entry);
}

TEST_F(TileVariants, FlagsAndNumbersOfEveryVariant) {
    const std::set<int> jumpTiles{234, 242, 332, 466, 492}, slowRotation{267, 268, 275};
    for (int location = 2; location <= 4; ++location) {
        for (int entry : TileRegistry::ReplacedEntries(location)) {
            const int number = VariantClassNumber(location, entry);
            SCOPED_TRACE("class " + std::to_string(number));
            auto tile = MakeLocationTile(number);
            ASSERT_NE(tile, nullptr);
            Place(*tile, 5, 5);
            EXPECT_EQ(tile->GetTileID(), number);
            EXPECT_EQ(tile->IsJumpTile(), jumpTiles.count(number) == 1);
            EXPECT_EQ(tile->IsSlowRotation(rider), slowRotation.count(number) == 1);
            EXPECT_FALSE(tile->IsCurvedTile());
            EXPECT_FALSE(tile->CheckBoost(rider));
            EXPECT_TRUE(tile->ApplyRotation(rider));
            EXPECT_FALSE(tile->IsLedge(rider));
            EXPECT_FALSE(tile->IsVehicle(rider));
        }
    }
}

TEST_F(TileVariants, NumbersThatAreNoVariantHaveNoClass) {
    // 219: location 2 keeps tile 19; 4119: location 4 maps 119 to the tile-1 object rather than a
    // class of its own; 113: location 1 has no variants; 2013: no entry starts with 0; 5013: no
    // location 5.
    for (int n : {219, 4119, 113, 2013, 5013, 13, 0, -213, 2, 21, 3121, 31200})
        EXPECT_EQ(MakeLocationTile(n), nullptr) << n;
}

// Location 3's id 37 answers contact at every point, above the cell, in it and below it, and never
// moves the rider: a grind wherever the rider meets it. It crashes only a point deeper than B + S.
TEST_F(TileVariants, Location3Id37HoldsTheRiderWhereverItIs) {
    auto tile = MakeLocationTile(337);
    for (double u = -2; u <= 12; u += 0.5) {
        for (double d = -6; d <= 16; d += 0.5) {
            for (bool forceSnapTo : {false, true}) {
                Place(*tile, u, d);
                ASSERT_TRUE(tile->CheckCollision(rider, point, forceSnapTo)) << "u=" << u << " d=" << d;
                ASSERT_EQ(Depth(), d) << "u=" << u;
                ASSERT_EQ(Offset(), u);
            }
            ASSERT_TRUE(tile->IsGrind(point));
            ASSERT_EQ(tile->CheckSlam(point), d > kB + kS) << "u=" << u << " d=" << d;
        }
    }
}

// Location 4's kicker curve ends where its circle's radius meets the offset (u = 7.71429): from
// there to the right edge, and past it, there is no ground whatever the depth, nothing moves, and
// no answer is ever undefined; just before it the curve still holds the rider, far above the cell.
TEST_F(TileVariants, Location4KickerCurveHasNoGroundPastItsEnd) {
    auto tile = MakeLocationTile(492);
    for (double u = 7.72; u <= 11; u += 0.02) {
        for (double d = -12; d <= 12; d += 1.5) {
            for (bool forceSnapTo : {false, true}) {
                Place(*tile, u, d);
                ASSERT_FALSE(tile->CheckCollision(rider, point, forceSnapTo)) << "u=" << u << " d=" << d;
                ASSERT_EQ(Depth(), d) << "u=" << u;
            }
            ASSERT_TRUE(std::isfinite(tile->GetSlopeAtCollisionPoint(point)));
            ASSERT_FALSE(tile->CheckSlam(point));
        }
    }
    for (double u = 0; u <= 7.71; u += 0.01) {
        Place(*tile, u, 0);
        ASSERT_TRUE(tile->CheckCollision(rider, point, true)) << "u=" << u;
        ASSERT_TRUE(std::isfinite(Depth())) << "u=" << u;
    }
    EXPECT_LT(Depth(), -4.8);  // at u = 7.71: sqrt(0.12084) - 5.2 = -4.85238
}

// The dip's five rail cells, 2117 ... 2120 then 254, meet without a step and enter and leave 0.2
// below the middle line, where the snowboard's point (G = -0.2) rides as on flat ground.
TEST_F(TileVariants, TheSineDipRailJoinsAcrossItsFiveCells) {
    const int cells[] = {2117, 2118, 2119, 2120, 254};
    auto HeldAt = [&](int number, double u) {
        auto tile = MakeLocationTile(number);
        Place(*tile, u, 5);
        EXPECT_TRUE(tile->CheckCollision(rider, point, true));
        return Depth();
    };
    Tile::grindDepth = -0.2f;
    EXPECT_NEAR(HeldAt(2117, 0), 5 + kB, 1e-5);
    EXPECT_NEAR(HeldAt(254, 10), 5 + kB, 1e-5);
    for (int i = 0; i + 1 < 5; ++i)
        EXPECT_NEAR(HeldAt(cells[i], 10), HeldAt(cells[i + 1], 0), 1e-5) << cells[i];
    // The deepest point, 3 below the entry, is the middle of 2119.
    EXPECT_NEAR(HeldAt(2119, 5), 8 + kB, 1e-5);

    // The table the play controller fills holds it for cell id 119 in location 2.
    TileRegistry registry;
    TileRegistry::Mappings mappings{};
    registry.FillBaseMappings(mappings);
    registry.ApplyLocationVariants(2, mappings);
    EXPECT_EQ(mappings[119]->GetTileID(), 2119);
    Place(*mappings[119], 5, 5);
    EXPECT_TRUE(mappings[119]->IsGrind(point));
}

TEST_F(TileVariants, Location4Id58WritesItsCrashToTheLog) {
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    auto tile = MakeLocationTile(458);
    Place(*tile, 4, 5.3);
    EXPECT_FALSE(tile->CheckSlam(point));
    EXPECT_TRUE(lines.empty());
    Place(*tile, 4, 5.5);
    EXPECT_TRUE(tile->CheckSlam(point));
    EXPECT_EQ(lines, std::vector<std::string>{"SLAMMING HERE 1 in Tile86:"});
}

}  // namespace
