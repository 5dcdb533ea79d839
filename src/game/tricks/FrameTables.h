// The rider's animations: every animation is a list of cell numbers into the ride's frame sheet
// (11 cells to a row, numbered left to right and top to bottom). One list entry is shown per
// animation step, so a list's length is also how long the move lasts.
//
// The lists are constant arrays; the trick table and the ride table (TrickTable.h) point at them.
#pragma once

#include <span>

using FrameList = std::span<const int>;

// A single cell 0: what the moves every ride has show before the ride is set up.
inline constexpr int kCellZeroFrames[] = {0};

// --- Snowboard (and the second snowboard rider, on its own sheet). Air and flat tricks take off
// on 33, 34 and land on 39, 40.
inline constexpr int SNOW_pushOffFrames[] = {0, 1, 2, 3, 4};
// The three push lists walk the same cells, 5 to 13, and differ only in how often a cell is
// repeated: 16 entries here, 15 for medium, 9 for fast. The length of a push is changed through
// the repeats, not the cells.
inline constexpr int SNOW_pushSlowFrames[] = {5, 6, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 13};
inline constexpr int SNOW_pushMediumFrames[] = {5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 13};
inline constexpr int SNOW_pushFastFrames[] = {5, 6, 7, 8, 9, 10, 11, 12, 13};
// A hard landing lasts 8 steps and goes on to cell 16; the soft one lasts 5 and turns back at 15.
// Both begin and end on 14.
inline constexpr int SNOW_landHardFrames[] = {14, 15, 16, 16, 16, 15, 15, 14};
inline constexpr int SNOW_landSoftFrames[] = {14, 15, 15, 15, 14};
inline constexpr int SNOW_victoryFrames[] = {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
// Holding 36 for three steps makes the jump 10 steps long: 2 to take off, 6 in the air, 2 to land.
inline constexpr int SNOW_ollieFrames[] = {33, 34, 35, 36, 36, 36, 37, 38, 39, 40};
inline constexpr int SNOW_threeSixtyOllieFrames[] = {33, 34, 44, 45, 46, 47, 48, 49, 51, 52, 53, 54, 39, 40};
// The flip goes in through 63 and 64, holds 65 for four steps and comes out through 64 and 63. The
// front flip does the same with 60 to 62, so both last 12 steps.
inline constexpr int SNOW_backFlipFrames[] = {33, 34, 63, 64, 65, 65, 65, 65, 64, 63, 39, 40};
inline constexpr int SNOW_frontFlipFrames[] = {33, 34, 60, 61, 62, 62, 62, 62, 61, 60, 39, 40};
// Cells 66 to 87 are shown once each, so 22 cells plus take-off and landing give 26 steps, the
// longest of the snowboard lists.
inline constexpr int SNOW_sevenTwentyFrames[] = {33, 34, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76,
                                                 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 39, 40};
// Four steps on 89 bring this grab to 10 steps, as long as the plain jump. The method grab reaches
// 10 by holding 93 for three steps and passing 92 twice.
inline constexpr int SNOW_tailGrabFrames[] = {33, 34, 88, 89, 89, 89, 89, 90, 39, 40};
inline constexpr int SNOW_methodGrabFrames[] = {33, 34, 91, 92, 93, 93, 93, 92, 39, 40};
inline constexpr int SNOW_mistyFlipFrames[] = {33,  34,  99,  100, 101, 102, 103, 104,
                                               105, 106, 107, 108, 109, 39,  40};
inline constexpr int SNOW_slobGrabFrames[] = {33, 34, 110, 111, 112, 113, 114, 115, 116, 117, 39, 40};
// This grind starts straight on its own cells, while the other four enter through 34, the second
// take-off cell. None of the five contains the landing pair 39, 40.
inline constexpr int SNOW_fiftyFiftyFrames[] = {30, 31, 32};
inline constexpr int SNOW_boardSlideFrames[] = {34, 42, 43};
inline constexpr int SNOW_lipSlideFrames[] = {34, 94, 95};
inline constexpr int SNOW_noseGrindFrames[] = {34, 97, 98};
inline constexpr int SNOW_tailGrindFrames[] = {34, 119, 120};

// --- Sled. Its lists start and end on the sled's rolling cell 9.
inline constexpr int SLED_startFrames[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// The three pushes go from 9 straight to 11; cell 10 is in none of them. They last 19, 16 and 9
// steps.
inline constexpr int SLED_pushSlowFrames[] = {9,  11, 11, 11, 12, 12, 12, 13, 13, 13,
                                              14, 15, 15, 16, 16, 17, 17, 9,  9};
inline constexpr int SLED_pushMediumFrames[] = {9, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16, 16, 17, 9, 9};
inline constexpr int SLED_pushFastFrames[] = {9, 11, 12, 13, 14, 15, 16, 17, 9};
// Beginning on 9 joins this list to the rolling sled, but it ends on 108 and does not come back to
// 9.
inline constexpr int SLED_finishFrames[] = {9, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108};
// With one entry the jump lasts a single step and looks like rolling. The list cannot be emptied,
// as a C++ array needs at least one element.
inline constexpr int SLED_ollieFrames[] = {9};
inline constexpr int SLED_landSoftFrames[] = {9, 110, 111, 110, 9};
// The soft landing with 111, 112, 111 in place of its single 111, so 7 steps instead of 5.
inline constexpr int SLED_landHardFrames[] = {9, 110, 111, 112, 111, 110, 9};
// Climbs to 37, holds it for three steps and returns over the same cells: 1 + 4 + 3 + 4 + 1 = 13
// steps. The indy grab, mule kick, no-hands and bullet air lists are mirrored the same way, so a
// cell added on the way in needs its twin on the way out.
inline constexpr int SLED_gymnastyFrames[] = {9, 33, 34, 35, 36, 37, 37, 37, 36, 35, 34, 33, 9};
inline constexpr int SLED_backFlipFrames[] = {9, 22, 23, 24, 25, 26, 25, 24, 23, 22, 9};
// Cell 26 is both the turning point of the back flip and the first cell of this one, so redrawing
// it on the sheet changes both.
inline constexpr int SLED_frontFlipFrames[] = {9, 26, 27, 28, 29, 30, 29, 28, 27, 26, 9};
inline constexpr int SLED_indyGrabFrames[] = {9, 38, 39, 40, 41, 42, 42, 42, 41, 40, 39, 38, 9};
inline constexpr int SLED_muleKickFrames[] = {9, 44, 45, 46, 47, 48, 49, 49, 49, 48, 47, 46, 45, 44, 9};
inline constexpr int SLED_noHandsFrames[] = {9, 50, 51, 52, 53, 54, 54, 54, 53, 52, 51, 50, 9};
// Not mirrored: 55 to 65 run straight through and the list drops back to 9.
inline constexpr int SLED_showOffFrames[] = {9, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 9};
inline constexpr int SLED_bulletAirFrames[] = {9, 66, 67, 68, 69, 70, 71, 71, 71, 70, 69, 68, 67, 66, 9};
// The sled's grinds enter through 9 but stop on their own last cell.
inline constexpr int SLED_fiftyFiftyFrames[] = {9, 113, 114, 115};
inline constexpr int SLED_handstandGrindFrames[] = {9, 77, 78, 79, 80, 81};
inline constexpr int SLED_noseGrindFrames[] = {9, 82, 83, 84, 85};
inline constexpr int SLED_relaxGrindFrames[] = {9, 88, 89, 90, 91, 92};
inline constexpr int SLED_tailGrindFrames[] = {9, 93, 94, 95, 96, 97};

// --- Skis. Air lists take off on 11-14 and land on 15, 16, 17, 0.
inline constexpr int SKI_startFrames[] = {77, 78, 79, 80, 81, 82, 83, 84, 0};
// Each ski push climbs from 1 to 6, comes back down to 3 and closes on 0 without showing 2 and 1
// again. The lengths are 26, 18 and 10 steps.
inline constexpr int SKI_pushSlowFrames[] = {1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 4, 5, 5,
                                             5, 6, 6, 6, 5, 5, 5, 4, 4, 4, 3, 3, 0};
inline constexpr int SKI_pushMediumFrames[] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 5, 5, 4, 4, 3, 0};
inline constexpr int SKI_pushFastFrames[] = {1, 2, 3, 4, 5, 6, 5, 4, 3, 0};
inline constexpr int SKI_finishFrames[] = {88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98};
// The ski lists that begin on 11 are this one with their own cells put between 14 and 15, so they
// last 8 steps plus their own entries: the back scratcher has 8 of its own and lasts 16.
inline constexpr int SKI_ollieFrames[] = {11, 12, 13, 14, 15, 16, 17, 0};
inline constexpr int SKI_landSoftFrames[] = {0, 18, 19, 18, 0};
inline constexpr int SKI_landHardFrames[] = {0, 18, 19, 20, 19, 18, 0};
inline constexpr int SKI_backScratcherFrames[] = {11, 12, 13, 14, 22, 23, 24, 25,
                                                  25, 25, 24, 23, 15, 16, 17, 0};
// The flips use neither 11 to 14 nor 15 to 17. This one also ends on 42, while the double and the
// front flip close on 0.
inline constexpr int SKI_backFlipFrames[] = {33, 34, 35, 36, 37, 38, 39, 40, 41, 42};
// The single back flip twice over, then 0: 2 x 10 + 1 = 21 steps.
inline constexpr int SKI_doublebackFlipFrames[] = {33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 33,
                                                   34, 35, 36, 37, 38, 39, 40, 41, 42, 0};
inline constexpr int SKI_frontFlipFrames[] = {44, 45, 46, 47, 48, 49, 50, 51, 0};
inline constexpr int SKI_daffyFrames[] = {11, 12, 13, 14, 27, 28, 29, 30, 31, 30, 29, 28, 27, 15, 16, 17, 0};
// Closes through 73 and 71, the cells the tail grab also leaves by, so a change to them on the
// sheet shows in both tricks.
inline constexpr int SKI_threesixtytailGrabFrames[] = {11, 12, 13, 14, 55, 56, 57, 58, 59, 60,
                                                       61, 62, 63, 64, 73, 71, 15, 16, 17, 0};
// The way back from 70 skips 69 and 67: five entries in, two out. The tail grab has the same
// rhythm, and both last 15 steps.
inline constexpr int SKI_ironCrossFrames[] = {11, 12, 13, 14, 66, 67, 68, 69, 70, 68, 66, 15, 16, 17, 0};
inline constexpr int SKI_tailGrabFrames[] = {11, 12, 13, 14, 71, 72, 73, 74, 75, 73, 71, 15, 16, 17, 0};
// This list and the four after it hold only their own cells, with no take-off or landing.
inline constexpr int SKI_chinkoFrames[] = {99, 100, 101, 102, 103};
inline constexpr int SKI_kneeGrindFrames[] = {105, 106, 107, 108, 109};
inline constexpr int SKI_oneFooterFrames[] = {110, 111, 112};
inline constexpr int SKI_railSlideFrames[] = {113, 114, 115, 116, 117};
inline constexpr int SKI_fiftyfiftyGrindFrames[] = {118, 119, 120};

// --- Snow-skateboard.
inline constexpr int SNOWSKATE_pushSlowFrames[] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3,
                                                   4, 4, 5, 5, 6, 6, 6, 7, 7, 8};
inline constexpr int SNOWSKATE_pushMediumFrames[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8};
// Even the fast push holds cell 6 for three steps, so its 9 cells take 11 steps.
inline constexpr int SNOWSKATE_pushFastFrames[] = {0, 1, 2, 3, 4, 5, 6, 6, 6, 7, 8};
// After 112 to 115 the list borrows 14 and 17 from the jump and ends on 18, the soft landing's
// cell.
inline constexpr int SNOWSKATE_pushOffFrames[] = {112, 112, 113, 114, 115, 14, 17, 18};
inline constexpr int SNOWSKATE_ollieFrames[] = {11, 12, 13, 14, 14, 14, 15, 16, 17};
inline constexpr int SNOWSKATE_kickflipFrames[] = {11, 12, 22, 23, 24, 25, 26, 27, 27, 27, 16, 17};
// Cells 23 to 25 are also part of the kickflip, so redrawing them affects both.
inline constexpr int SNOWSKATE_nollieFrames[] = {23, 24, 25, 15, 16, 17};
inline constexpr int SNOWSKATE_nollieFlipFrames[] = {33, 34, 35, 36, 37, 38, 39, 40, 41, 16, 17};
inline constexpr int SNOWSKATE_threeSixtyKickflipFrames[] = {11, 12, 13, 44, 45, 46, 47,
                                                             48, 49, 50, 51, 52, 16, 17};
inline constexpr int SNOWSKATE_BenihanaFrames[] = {11, 12, 13, 14, 15, 66, 67, 68, 69, 70, 71, 72, 73, 17};
// The trick's own cells lie in two places on the sheet, 94 to 98 and 117 to 118; only the order in
// the list counts.
inline constexpr int SNOWSKATE_nollieThreeSixtyFlipFrames[] = {23, 24, 25,  94,  95, 96,
                                                               97, 98, 117, 118, 16, 17};
inline constexpr int SNOWSKATE_popshuvitFrames[] = {11, 12, 13, 55, 56, 57, 58, 59, 60, 61, 16, 17};
inline constexpr int SNOWSKATE_nolliePopshuvitFrames[] = {23, 24, 25, 43, 53, 54, 62, 63, 64, 65, 16, 17};
// The same run of 66 to 73 as the Benihana, but it ends on 73 without a landing cell: 10 steps
// against 14.
inline constexpr int SNOWSKATE_nollieBenihanaFrames[] = {23, 24, 66, 67, 68, 69, 70, 71, 72, 73};
inline constexpr int SNOWSKATE_fiveOFrames[] = {77, 78, 79};
// Cell 76 is held for seven of the 14 steps, and the list leaves through 21 and 11, the cells it
// came in by.
inline constexpr int SNOWSKATE_skateBackFlip[] = {11, 21, 76, 76, 76, 76, 76, 76, 76, 119, 119, 120, 21, 11};
// The dark slide and the board slide show the same two cells from separate arrays, so one can be
// changed without the other.
inline constexpr int SNOWSKATE_darkSlideFrames[] = {19, 20};
inline constexpr int SNOWSKATE_boardslideFrames[] = {19, 20};
inline constexpr int SNOWSKATE_krookedGrindFrames[] = {80, 81, 82};
inline constexpr int SNOWSKATE_fiftyFiftyFrames[] = {91};
inline constexpr int SNOWSKATE_landSoftFrames[] = {18};
inline constexpr int SNOWSKATE_landHardFrames[] = {86, 87};
inline constexpr int SNOWSKATE_victoryFrames[] = {11,  12,  13,  99,  100, 101, 102, 103,
                                                  104, 105, 106, 107, 108, 109, 110, 111};

// --- BMX. Its push is a pedal stroke; the peg grind shows the rolling cell 0 throughout.
inline constexpr int BMX_pedalSlowFrames[] = {1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
// Two steps for each cell make 12. The slow stroke lasts 15 because it lengthens only cells 1 and
// 2.
inline constexpr int BMX_pedalMediumFrames[] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
inline constexpr int BMX_pedalFastFrames[] = {1, 2, 3, 4, 5, 6};
// The first cell is held for nine of the 14 steps before 92 to 96 run through.
inline constexpr int BMX_pushOffFrames[] = {91, 91, 91, 91, 91, 91, 91, 91, 91, 92, 93, 94, 95, 96};
inline constexpr int BMX_bunnyHopFrames[] = {11, 12, 13, 14, 15, 15, 15, 16, 17, 18};
inline constexpr int BMX_tailwhipFrames[] = {44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54};
inline constexpr int BMX_barSpinFrames[] = {11, 12, 13, 14, 77, 78, 79, 80, 81, 82, 83, 84, 18};
inline constexpr int BMX_threeSixtyOllieFrames[] = {55, 56, 57, 58, 59, 59, 60, 60, 61, 62, 63};
inline constexpr int BMX_noHandsFrames[] = {11, 12, 13, 14, 112, 113, 114, 115, 116, 116, 117, 118, 119, 120};
inline constexpr int BMX_fiftyFiftyFrames[] = {0};
// The cells need not ascend: 76 is shown before 75.
inline constexpr int BMX_smithGrindFrames[] = {65, 76, 75};
inline constexpr int BMX_feebleGrindFrames[] = {72, 73, 74};
inline constexpr int BMX_fiveOGrindFrames[] = {66, 67, 68};
inline constexpr int BMX_noseGrindFrames[] = {69, 70, 71};
inline constexpr int BMX_backflipFrames[] = {22, 23, 24, 24, 24, 25, 26};
inline constexpr int BMX_frontflipFrames[] = {27, 28, 29, 29, 29, 30, 31};
// Ends by playing its opening 11, 12, 13 backwards, where the bunny hop ends on 18.
inline constexpr int BMX_supermanFrames[] = {11, 12, 13, 33, 34, 35, 36, 36, 35, 34, 33, 13, 12, 11};
// The cells of the no-hands list with 116 shown six times instead of twice, so 18 steps against
// 14. A change to that list's other cells belongs here too.
inline constexpr int BMX_noHandsFlipFrames[] = {11,  12,  13,  14,  112, 113, 114, 115, 116,
                                                116, 116, 116, 116, 116, 117, 118, 119, 120};
inline constexpr int BMX_landHardFrames[] = {18, 19, 20, 20, 20, 19, 19, 18};
inline constexpr int BMX_landSoftFrames[] = {18, 19, 19, 18};
inline constexpr int BMX_victoryFrames[] = {99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111};
