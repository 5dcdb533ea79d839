// Every base tile, probed at a few points of its cell: the landing test (forceSnapTo false), the
// hold (forceSnapTo true), where the board point ends up, the slope, the crash zone and the grind
// answer. Expected values come from the tile rules with w = h = 10, B = 0.7, G = 0.45 (BMX values
// at scene start), S = 2.7, Sm = 10, Lg = 27, F = 0.0001.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/level/TileCatalogue.h"
#include "level/TileProbe.h"

namespace {

// Curve values (R is the easing radius of the piece):
//  2 at u=6: R = 15 - 0.3 = 14.7, sqrt(216.09 - 36) = 13.41976, t = 3.41976 + B = 4.11976.
//  5 at u=5: R = 15 - 0.4 = 14.6, sqrt(213.16 - 25) = 13.71714, t = 20 - 13.71714 + B = 6.98286.
//  4 at u=5: R = 13.9 + 0.55 = 14.45, sqrt(208.8025 - 25) = 13.55738, t = 20 - 13.55738 + B = 7.14262.
//  7 at u=5: R = 14.1 + 0.45 = 14.55, sqrt(211.7025 - 25) = 13.66391, t = 3.66391 + B = 4.36391.
//  24 at u=6: surface 20 - 13.41976 = 6.58024: lands from 5.88024 on, held at 7.28024.
//  Beyond their reach: 2 and 24 at u=16 (R = 14.2 < 16), 5 at u=15 (R = 13.8 < 15), 4 at u=-6
//  (w - u = 16, R = 13.24), 7 at u=-6 (w - u = 16, R = 13.56): no ground, slope still the line's.
//  61: v = u + 10/1.75; u=0: R = 14.71429, sqrt(R^2 - v^2) = sqrt(9 * 20.42857) = 13.55939,
//  t = 3.55939 + B + G = 4.70939; u=6: v = 11.71429, R = 14.41429, sqrt(2.7 * 26.12857) = 8.39923,
//  t = -1.60077 + 1.15 = -0.45077; u=9: v = 14.71429 > R = 14.26429, no rail.
// Sine swells, s = 3.5 - 3.5 sin(u/10 + phase):
//  47 u=5: 1.82201 (t 2.52201); 48 u=5: 0.00097 (t 0.70097); 49 u=5: 1.67896 (t 2.37896);
//  50 u=5: 5.17799 (t 5.87799); 51 u=5: 6.99903 (t 7.69903); 52 u=5: 5.32104 (t 6.02104);
//  47 u=2: 2.80466, 48 u=2: 0.18166, 49 u=2: 0.87700; 47 u=6: 1.52375, 48 u=6: 0.01021, 49 u=6:
//  1.98646 (add B + G = 1.15 on the rails).
//  61 at u=5: v = 10.71429, R = 14.46429, sqrt(94.41964) = 9.71698, t = -0.28302 + 1.15 = 0.86698.
// Kinked flats: 46 at u=8: 5 - 0.3*3 = 4.1; 62 at u=2: 5 - 0.35*3 = 3.95; 66 at u=8: 5 + 0.9 = 5.9;
//  53 at u=2: 5 + 0.25*(20/3 - 2) = 6.16667, at u=6: 5.16667.
// Rail tops 73/74: p = 10 - 2(B + G) = 7.7; at u=9 the depth is (9 - 7.7)/2 = 0.65; at u=4 the rail
//  of the cell above gives 4/2 + 5 + 1.15 there, that is 8.15 - 10 = -1.85 here.
const Probe kProbes[] = {
    // --- Flat ground: lands strictly below w/2 + B, held there.
    {1, 3, 5 + kB, false, true, 5 + kB, kF, false, false},  // on the line exactly: not yet landed
    {1, 3, 6.5, true, true, 5 + kB, kF, false, false},
    {1, 3, 2, false, true, 5 + kB, kF, false, false},
    {26, 3, 6.5, true, true, 5 + kB, kF, false, false},
    {26, 3, 5 + kB, false, true, 5 + kB, kF, false, false},
    {27, 7, 6, true, true, 5 + kB, kF, true, false},
    {27, 5, 6, true, true, 5 + kB, kF, false, false},
    {32, 5, 3, false, true, 5 + kB, 0, true, false},
    {32, 5, 2, false, true, 5 + kB, 0, false, false},
    {32, 8, 6, true, true, 5 + kB, 0, false, false},
    {33, 1, 0, false, true, 5 + kB, kF, true, false},
    {41, 2, 9, true, true, 5 + kB, 0, true, false},  // 9 > 5 + B + S = 8.4
    {41, 2, 8, true, true, 5 + kB, 0, false, false},
    {41, 7, 9, true, true, 5 + kB, 0, false, false},
    {42, 4.5, 1, false, true, 5 + kB, 0, true, false},
    {42, 3.5, 1, false, true, 5 + kB, 0, false, false},
    {54, 2.5, 6, true, true, 5 + kB, kF, true, false},
    {54, 1.5, 6, true, true, 5 + kB, kF, false, false},
    {92, 5, 6, true, true, 5 + kB, kF, false, false},
    {94, 5, 6, true, true, 5 + kB, kF, false, false},
    {95, 5, 6, true, true, 5 + kB, kF, false, false},
    {96, 5, 6, true, true, 5 + kB, kF, false, false},
    {102, 5, 6, true, true, 5 + kB, kF, false, false},
    {93, 5, 6, true, true, 5 + kB, kF, true, false},
    {93, 3, 6, true, true, 5 + kB, kF, false, false},
    {93, 7, 6, true, true, 5 + kB, kF, false, false},
    {110, 7, 6, true, true, 5 + kB, kF, false, false},  // tile 27's zone is replaced
    {110, 8, 6, true, true, 5 + kB, kF, true, false},
    {13, 4, 6, true, true, 5 + kB, kF, false, false},
    {13, 5, 6, false, false, kStay, kF, false, false},  // ground ends half-way
    {13, 6, 6, false, false, kStay, kF, false, false},
    {14, 4, 6, false, false, kStay, kF, false, false},
    {14, 6, 6, true, true, 5 + kB, kF, false, false},
    {14, 6, 9, true, true, 5 + kB, kF, true, false},  // 9 > 8.4: the gap's face
    {44, 2, 6, true, true, 5 + kB, kF, false, false},
    {44, 3, 6, false, false, kStay, kF, false, false},
    {43, 5, kB, false, true, kB, kF, false, false},
    {43, 5, 1, true, true, kB, kF, false, false},
    {43, 5, 5 + kB, true, true, kB, kF, false, false},

    // --- Straight slopes: land at or below the line.
    {9, 2.5, 2.5 + 0.7, true, true, 2.5 + 0.7, 45, false, false},  // on the line exactly: landed
    {9, 2.5, 3.1, false, true, 2.5 + 0.7, 45, false, false},
    {10, 5, 1, false, true, 5.7, 45, true, false},
    {10, 8, 9, true, true, 8.7, 45, false, false},
    {67, 5, 1, false, true, 5.7, 45, false, false},  // tile 10's zone is replaced
    {67, 8, 9, true, true, 8.7, 45, true, false},
    {97, 4, 5, true, true, 4.7, 45, false, false},
    {98, 4, 5, true, true, 4.7, 45, false, false},
    {8, 4, 10 - 4 + kB + 0.3, true, true, 10 - 4 + kB + 0.3, -45, false, false},
    {8, 4, 6.9, false, true, 7, -45, false, false},
    {28, 4, 9, true, true, 8 + kB, -26, false, false},
    {28, 4, 8.6, false, true, 8 + kB, -26, false, false},
    {29, 4, 7.8, true, true, 7 + kB, 26, false, false},
    {29, 4, 7.6, false, true, 7 + kB, 26, false, false},
    {30, 4, 3.8, true, true, 3 + kB, -26, false, false},
    {30, 4, 3.6, false, true, 3 + kB, -26, false, false},
    {31, 4, 2.8, true, true, 2 + kB, 26, false, false},
    {31, 4, 2.6, false, true, 2 + kB, 26, false, false},
    {111, 8, 4.8, true, true, 4 + kB, 26, true, false},
    {111, 7, 4.3, true, true, 3.5 + kB, 26, false, false},

    // --- Quarter curves.
    {2, 0, 5.8, true, true, 5 + kB, 0, false, false},
    {2, 0, 5.6, false, true, 5 + kB, 0, false, false},
    {2, 6, 4.2, true, true, 4.11976, -27, false, false},
    {2, 6, 4.0, false, true, 4.11976, -27, false, false},
    {2, 16, 9, false, false, kStay, -72, false, false},
    {88, 6, 4.2, true, true, 4.11976, -27, false, false},
    {64, 6, 4.0, false, true, 4.11976, -27, false, false},
    {5, 5, 7.0, true, true, 6.98286, 22.5, false, false},
    {5, 5, 6.9, false, true, 6.98286, 22.5, false, false},
    {5, 15, 9, false, false, kStay, 67.5, false, false},
    {4, 10, 5.8, true, true, 5 + kB, 0, false, false},
    {4, 5, 7.1, false, true, 7.14262, -22.5, false, false},
    {4, 5, 7.2, true, true, 7.14262, -22.5, false, false},
    {4, -6, 9, false, false, kStay, -72, false, false},
    {7, 10, 5.8, true, true, 5 + kB, 0, false, false},
    {7, 5, 4.4, true, true, 4.36391, 22.5, false, false},
    {7, 5, 4.3, false, true, 4.36391, 22.5, false, false},
    {7, -6, 9, false, false, kStay, 72, false, false},
    {24, 0, 4.5, true, true, 5 + kB, 0, false, false},   // caught above the surface (5) and pulled down
    {24, 0, 4.2, false, true, 5 + kB, 0, false, false},  // more than B above it
    {24, 6, 6.0, true, true, 7.28024, 27, false, false},
    {24, 6, 5.8, false, true, 7.28024, 27, false, false},
    {24, 16, 9, false, false, kStay, 72, false, false},

    // --- Gentle sine swells (at or below) and kinked flats (strictly below).
    {47, 0, 4.3, true, true, 3.5 + kB, -27, false, false},
    {47, 0, 4.1, false, true, 3.5 + kB, -27, false, false},
    {47, 5, 2.6, true, true, 2.52201, -18.5, false, false},
    {48, 5, 0.8, true, true, 0.70097, 0, false, false},
    {48, 0, 0.3, false, true, 0.46891 + kB, -10, false, false},  // 3.5 - 3.5 sin(pi/3) = 0.46891
    {49, 5, 2.3, false, true, 2.37896, 18.5, false, false},
    {49, 0, 3, true, true, 0.46891 + kB, 10, false, false},
    {50, 5, 5.9, true, true, 5.87799, 18.5, false, false},
    {50, 0, 4.1, false, true, 3.5 + kB, 27, false, false},
    {51, 5, 7.8, true, true, 7.69903, 0, false, false},
    {51, 0, 7.2, false, true, 6.53109 + kB, 10, false, false},  // 3.5 - 3.5 sin(4pi/3) = 6.53109
    {52, 5, 6.1, true, true, 6.02104, -18.5, false, false},
    {52, 0, 7.3, true, true, 6.53109 + kB, -10, false, false},
    {46, 2, 5.8, true, true, 5 + kB, -5.4, false, false},
    {46, 8, 5, true, true, 4.1 + kB, -21.6, false, false},
    {46, 8, 4.7, false, true, 4.1 + kB, -21.6, false, false},
    {62, 2, 4.7, true, true, 3.95 + kB, 21.6, false, false},
    {62, 2, 4.6, false, true, 3.95 + kB, 21.6, false, false},
    {62, 8, 5.8, true, true, 5 + kB, 5.4, false, false},
    {66, 2, 5.8, true, true, 5 + kB, kF, false, false},
    {66, 8, 6.7, true, true, 5.9 + kB, 13.4, false, false},
    {66, 8, 6.5, false, true, 5.9 + kB, 13.4, false, false},
    {53, 2, 6.9, true, true, 6.16667 + kB, -10, false, false},
    {53, 2, 6.8, false, true, 6.16667 + kB, -10, false, false},
    {53, 6, 5.9, true, true, 5.16667 + kB, kF, false, false},
    {53, 8, 5.8, true, true, 5 + kB, kF, false, false},

    // --- Rails: G deeper than the matching ground, and a grind.
    {55, 0, 4.7, true, true, 3.5 + kB + kG, -27, false, true},
    {55, 0, 4.6, false, true, 3.5 + kB + kG, -27, false, true},
    {55, 2, 7, true, true, 2.80466 + kB + kG, -23.6, true, true},   // 7 > 2h/3 on the left half
    {55, 6, 7, true, true, 1.52375 + kB + kG, -16.8, false, true},  // s(6) = 3.5 - 3.5 sin(0.6)
    {56, 2, 6, true, true, 0.18166 + kB + kG, -6, true, true},
    {56, 6, 6, true, true, 0.01021 + kB + kG, 2, false, true},  // s(6) = 3.5 - 3.5 sin(1.6471976)
    {56, 2, 1.2, false, true, 0.18166 + kB + kG, -6, false, true},
    {57, 2, 6, true, true, 0.87700 + kB + kG, 13.4, true, true},
    {57, 2, 2.0, false, true, 0.87700 + kB + kG, 13.4, false, true},
    {57, 6, 3, false, true, 1.98646 + kB + kG, 20.2, false, true},  // s(6) = 3.5 - 3.5 sin(2.6943952)
    {58, 5, 6.4, true, true, 5.17799 + kB + kG, 18.5, false, true},
    {58, 5, 6.2, false, true, 5.17799 + kB + kG, 18.5, false, true},
    {59, 5, 8.2, true, true, 6.99903 + kB + kG, 0, false, true},
    {59, 5, 8.1, false, true, 6.99903 + kB + kG, 0, false, true},
    {60, 5, 6.5, true, true, 5.32104 + kB + kG, -18.5, false, true},
    {60, 5, 6.4, false, true, 5.32104 + kB + kG, -18.5, false, true},
    {61, 0, 4.8, true, true, 4.70939, -45, false, true},
    {61, 0, 4.6, false, true, 4.70939, -45, false, true},
    {61, 5, 3, true, true, 0.86698, -65, false, true},  // last grinding offset
    {61, 6, 0, true, true, -0.45077, -69, false, false},
    {61, 9, 5, false, false, kStay, 0, false, false},  // past the top of the curve
    {70, 2, 2.2, true, true, 1 + kB + kG, 26, false, true},
    {70, 2, 2.1, false, true, 1 + kB + kG, 26, false, true},
    {70, 2, 5, true, true, 1 + kB + kG, 26, true, true},  // 5 >= 1 + B + G + S = 4.85
    {70, 4, 6, true, true, 2 + kB + kG, 26, false, true},
    {71, 4, 3.2, true, true, 2 + kB + kG, 26, false, true},
    {71, 4, 3.1, false, true, 2 + kB + kG, 26, false, true},
    {115, 4, 3.2, true, true, 2 + kB + kG, 26, false, true},
    {72, 4, 8.2, true, true, 7 + kB + kG, 26, false, true},
    {72, 4, 8.1, false, true, 7 + kB + kG, 26, false, true},
    {116, 4, 8.1, false, true, 7 + kB + kG, 26, false, true},
    {76, 5, kB + kG, false, true, kB + kG, kF, false, true},  // on the rail exactly: not yet landed
    {76, 5, 1.2, true, true, kB + kG, kF, false, true},
    {79, 5, kB + kG, false, true, kB + kG, kF, false, true},
    {79, 5, 1.2, true, true, kB + kG, kF, false, true},
    {69, 5, 1.2, true, true, kB + kG, kF, false, true},
    {81, 5, 1.2, true, true, kB + kG, kF, false, true},
    {82, 5, 1.0, false, true, kB + kG, kF, false, true},
    {78, 5, 3.5, true, true, kB + kG, kF, true, true},  // 3.5 > S + B = 3.4
    {78, 5, 3.3, true, true, kB + kG, kF, false, true},
    {78, 5, 1.0, false, true, kB + kG, kF, false, true},
    {80, 5, 3.5, true, true, kB + kG, kF, true, true},
    {114, 5, 3.9, true, true, kB + kG, kF, true, true},  // 3.9 > h/3 + G = 3.78333
    {114, 5, 3.7, true, true, kB + kG, kF, false, true},
    {114, 5, 1.0, false, true, kB + kG, kF, false, true},
    {103, 5, 3.9, true, true, kB + kG, kF, true, true},
    {109, 5, 3.7, true, true, kB + kG, kF, false, true},
    {118, 5, 3.9, true, true, kB + kG, kF, true, true},
    {73, 9, 5, true, true, 0.65, 26, false, true},
    {73, 9, -3, true, true, 0.65, 26, false, true},
    {73, 4, 5, true, true, -1.85, 26, false, true},
    {73, 4, -3, true, true, -1.85, 26, false, true},
    {74, 9, 5, true, true, 0.65, 26, false, true},
    {74, 4, 5, true, true, -1.85, 26, false, true},
    {117, 4, 5, true, true, -1.85, 26, false, true},
    {119, 9, 5, true, true, 0.65, 26, false, true},
    {75, 5, 3, true, true, 0, 26, false, true},
    {75, 9, -2, true, true, 0.2, 26, false, true},  // (9 - (10 - 2B))/2

    // --- Lips and steps: always hold the rider where their shape says.
    {3, 5, 7, true, true, -1, -45, false, false},
    {3, 5, -4, true, true, -1, -45, false, false},
    {3, 0.5, 7, true, true, 0.5, -45, false, false},  // (B + 0.3) - 0.5
    {89, 5, 7, true, true, -1, -45, false, false},
    {65, 0.5, -2, true, true, 0.5, -45, false, false},
    {39, 5, 3, true, true, -1, -26, false, false},
    {39, 1, 3, true, true, 0.2, -26, false, false},  // B - 1/2
    {6, 5, 3, true, true, 0, 45, false, false},
    {6, 9.5, 3, true, true, 0.2, 45, false, false},  // 9.5 - 9.3
    {40, 5, 3, true, true, 0, 26, false, false},
    {40, 9, 3, true, true, 0.2, 26, false, false},  // (9 - 8.6)/2
    {11, 2, 2, true, true, kStay, -45, false, false},
    {11, 2, 3, false, true, kStay, -45, false, false},
    {11, 3, 1, false, false, kStay, kF, false, false},
    {25, 2, 9.1, true, true, 8 + kB + 0.3, -36, false, false},
    {25, 2, 8.9, false, true, 8 + kB + 0.3, -36, false, false},
    {25, 6, 6, true, true, 5 + kB, -18, false, false},
    {25, 6, 5.5, false, false, kStay, -18, false, false},  // forceSnapTo does not pull it down
    {91, 2, 8.9, false, true, 8 + kB + 0.3, -36, false, false},
    {91, 6, 5.5, false, false, kStay, -18, false, false},
    {68, 3, 8.1, true, true, 7 + kB + 0.3, -45, false, false},
    {68, 3, 7.9, false, true, 7 + kB + 0.3, -45, false, false},
    {68, 6, 9, false, false, kStay, 0, false, false},  // past the lip: no ground
    {68, 7, 9, false, false, kStay, 0, false, false},

    // --- Blocks and obstacles: no ground, crash zones only.
    {15, 5, 5, false, false, kStay, 0, true, false},
    {15, 0.5, -0.5, false, false, kStay, 0, true, false},
    {16, 5, 5, false, false, kStay, 0, true, false},
    {17, 5, 5, false, false, kStay, 0, true, false},
    {18, 5, 5, false, false, kStay, 0, true, false},
    {19, 5, 5, false, false, kStay, 0, true, false},
    {20, 5, 5, false, false, kStay, 0, true, false},
    {21, 9, 9, false, false, kStay, 0, true, false},
    {34, 5, 5, false, false, kStay, 0, true, false},
    {35, 5, 5, false, false, kStay, 0, true, false},
    {90, 5, 5, false, false, kStay, 0, true, false},
    {87, 5, 5, false, false, kStay, kF, true, false},
    {12, 9, 6, false, false, kStay, 0, true, false},  // 6 > 10/6 + B + S = 5.06667
    {12, 9, 4, false, false, kStay, 0, false, false},
    {12, 8, 6, false, false, kStay, 0, false, false},
    {23, 9, 0, false, false, kStay, 0, true, false},
    {23, 8, 9, false, false, kStay, 0, false, false},
    {36, 5, 3, false, false, kStay, 0, true, false},  // 3 > 2 + B
    {36, 5, 2.5, false, false, kStay, 0, false, false},
    {36, 1, 5, false, false, kStay, 0, false, false},
    {38, 4.5, 0, false, false, kStay, 0, true, false},
    {38, 3.5, 9, false, false, kStay, 0, false, false},
    {63, 2.5, 0, false, false, kStay, 0, true, false},
    {63, 1.5, 9, false, false, kStay, 0, false, false},
    {112, 7, 0, false, false, kStay, 0, true, false},
    {112, 6, 9, false, false, kStay, 0, false, false},
    {113, 8.5, 0, false, false, kStay, 0, true, false},
    {113, 7.5, 9, false, false, kStay, 0, false, false},
    {85, 4, 7.8, false, false, kStay, kF, true, false},  // 7.8 >= 2 + 5 + B
    {85, 4, 7.6, false, false, kStay, kF, false, false},
    {85, 1, 7.4, false, false, kStay, kF, true, false},  // 7.4 >= B + 20/3 = 7.36667
    {85, 1, 7.3, false, false, kStay, kF, false, false},
    {83, 4, 7.8, false, false, kStay, kF, true, false},
    {86, 4, 2.8, false, false, kStay, kF, true, false},  // 2.8 >= 2 + B
    {86, 4, 2.6, false, false, kStay, kF, false, false},
    {86, 1, 4.1, false, false, kStay, kF, true, false},  // 4.1 >= B + 10/3 = 4.03333
    {86, 1, 4.0, false, false, kStay, kF, false, false},
    {77, 4, 2.8, false, false, kStay, kF, true, false},
    {84, 1, 4.0, false, false, kStay, kF, false, false},

    // --- Cells with nothing but their id (101 is the boost cell).
    {22, 5, 5, false, false, kStay, 0, false, false},
    {37, 5, 5, false, false, kStay, 0, false, false},
    {45, 5, 5, false, false, kStay, 0, false, false},
    {99, 5, 5, false, false, kStay, 0, false, false},
    {100, 5, 5, false, false, kStay, 0, false, false},
    {101, 5, 5, false, false, kStay, 0, false, false},
    {104, 5, 5, false, false, kStay, 0, false, false},
    {105, 5, 5, false, false, kStay, 0, false, false},
    {106, 5, 5, false, false, kStay, 0, false, false},
    {107, 5, 5, false, false, kStay, 0, false, false},
    {108, 5, 5, false, false, kStay, 0, false, false},
    {120, 5, 5, false, false, kStay, 0, false, false},
};

class TileCatalogue : public TileProbe {};

TEST_F(TileCatalogue, EveryProbeAnswersAsItsTileSays) {
    for (const Probe& p : kProbes) {
        auto tile = MakeBaseTile(p.id);
        ASSERT_NE(tile, nullptr) << p.id;
        ExpectAnswers(*tile, p);
    }
}

TEST_F(TileCatalogue, EveryIdIsProbed) {
    std::set<int> probed;
    for (const Probe& p : kProbes)
        probed.insert(p.id);
    for (int id = 1; id <= 120; ++id)
        EXPECT_TRUE(probed.count(id)) << "no probe for tile " << id;
}

TEST_F(TileCatalogue, FlagsAndIdsOfEveryTile) {
    const std::set<int> jumpTiles{68}, curvedTiles{5}, boostTiles{101};
    for (int id = 1; id <= 120; ++id) {
        SCOPED_TRACE("tile " + std::to_string(id));
        auto tile = MakeBaseTile(id);
        ASSERT_NE(tile, nullptr);
        Place(*tile, 5, 5);
        EXPECT_EQ(tile->GetTileID(), id);
        EXPECT_EQ(tile->IsJumpTile(), jumpTiles.count(id) == 1);
        EXPECT_EQ(tile->IsCurvedTile(), curvedTiles.count(id) == 1);
        EXPECT_EQ(tile->CheckBoost(rider), boostTiles.count(id) == 1);
        // Answers no base tile changes.
        EXPECT_FALSE(tile->IsSlowRotation(rider));
        EXPECT_TRUE(tile->ApplyRotation(rider));
        EXPECT_FALSE(tile->IsLedge(rider));
        EXPECT_FALSE(tile->IsVehicle(rider));
    }
}

TEST_F(TileCatalogue, NumbersOutsideTheCatalogueHaveNoTile) {
    for (int id : {-1, 0, 121, 213, 1000})
        EXPECT_EQ(MakeBaseTile(id), nullptr) << id;
}

}  // namespace
