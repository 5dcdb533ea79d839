// The rider's animations: every animation is a list of cell numbers into the ride's frame sheet
// (11 cells to a row, numbered left to right and top to bottom). One list entry is shown per
// animation step, so a list's length is also how long the move lasts.
//
// The play controller inherits these lists, so they are its own fields under their own names. They
// are built once, with the controller.
#pragma once

#include <vector>

using FrameList = std::vector<int>;

struct RiderFrameTables {
    // --- The lists the animation player uses for the moves every ride has. They start as a single
    // cell 0; the ride's set-up at scene start puts the ride's own lists in (all but raceLostFrames).
    FrameList pushOffFrames{0};
    FrameList landSoftFrames{0};
    FrameList landHardFrames{0};
    FrameList victoryFrames{0};
    FrameList raceLostFrames{0};
    FrameList pushSlowFrames{0};
    FrameList pushMedFrames{0};
    FrameList pushFastFrames{0};
    // The push cycle in use, picked from the three above by the rider's speed when a trick is asked for.
    FrameList pushFrames{0};

    // --- Snowboard (and the second snowboard rider, on its own sheet). Air and flat tricks take off
    // on 33, 34 and land on 39, 40.
    const FrameList SNOW_pushOffFrames{0, 1, 2, 3, 4};
    const FrameList SNOW_pushSlowFrames{5, 6, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 13};
    const FrameList SNOW_pushMediumFrames{5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 13};
    const FrameList SNOW_pushFastFrames{5, 6, 7, 8, 9, 10, 11, 12, 13};
    const FrameList SNOW_landHardFrames{14, 15, 16, 16, 16, 15, 15, 14};
    const FrameList SNOW_landSoftFrames{14, 15, 15, 15, 14};
    const FrameList SNOW_victoryFrames{17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    const FrameList SNOW_ollieFrames{33, 34, 35, 36, 36, 36, 37, 38, 39, 40};
    const FrameList SNOW_threeSixtyOllieFrames{33, 34, 44, 45, 46, 47, 48, 49, 51, 52, 53, 54, 39, 40};
    const FrameList SNOW_backFlipFrames{33, 34, 63, 64, 65, 65, 65, 65, 64, 63, 39, 40};
    const FrameList SNOW_frontFlipFrames{33, 34, 60, 61, 62, 62, 62, 62, 61, 60, 39, 40};
    const FrameList SNOW_sevenTwentyFrames{33, 34, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76,
                                           77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 39, 40};
    const FrameList SNOW_tailGrabFrames{33, 34, 88, 89, 89, 89, 89, 90, 39, 40};
    const FrameList SNOW_methodGrabFrames{33, 34, 91, 92, 93, 93, 93, 92, 39, 40};
    const FrameList SNOW_mistyFlipFrames{33,  34,  99,  100, 101, 102, 103, 104,
                                         105, 106, 107, 108, 109, 39,  40};
    const FrameList SNOW_slobGrabFrames{33, 34, 110, 111, 112, 113, 114, 115, 116, 117, 39, 40};
    const FrameList SNOW_fiftyFiftyFrames{30, 31, 32};
    const FrameList SNOW_boardSlideFrames{34, 42, 43};
    const FrameList SNOW_lipSlideFrames{34, 94, 95};
    const FrameList SNOW_noseGrindFrames{34, 97, 98};
    const FrameList SNOW_tailGrindFrames{34, 119, 120};

    // --- Sled. Its lists start and end on the sled's rolling cell 9.
    const FrameList SLED_startFrames{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const FrameList SLED_pushSlowFrames{9,  11, 11, 11, 12, 12, 12, 13, 13, 13,
                                        14, 15, 15, 16, 16, 17, 17, 9,  9};
    const FrameList SLED_pushMediumFrames{9, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16, 16, 17, 9, 9};
    const FrameList SLED_pushFastFrames{9, 11, 12, 13, 14, 15, 16, 17, 9};
    const FrameList SLED_finishFrames{9, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108};
    const FrameList SLED_ollieFrames{9};
    const FrameList SLED_landSoftFrames{9, 110, 111, 110, 9};
    const FrameList SLED_landHardFrames{9, 110, 111, 112, 111, 110, 9};
    const FrameList SLED_gymnastyFrames{9, 33, 34, 35, 36, 37, 37, 37, 36, 35, 34, 33, 9};
    const FrameList SLED_backFlipFrames{9, 22, 23, 24, 25, 26, 25, 24, 23, 22, 9};
    const FrameList SLED_frontFlipFrames{9, 26, 27, 28, 29, 30, 29, 28, 27, 26, 9};
    const FrameList SLED_indyGrabFrames{9, 38, 39, 40, 41, 42, 42, 42, 41, 40, 39, 38, 9};
    const FrameList SLED_muleKickFrames{9, 44, 45, 46, 47, 48, 49, 49, 49, 48, 47, 46, 45, 44, 9};
    const FrameList SLED_noHandsFrames{9, 50, 51, 52, 53, 54, 54, 54, 53, 52, 51, 50, 9};
    const FrameList SLED_showOffFrames{9, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 9};
    const FrameList SLED_bulletAirFrames{9, 66, 67, 68, 69, 70, 71, 71, 71, 70, 69, 68, 67, 66, 9};
    const FrameList SLED_fiftyFiftyFrames{9, 113, 114, 115};
    const FrameList SLED_handstandGrindFrames{9, 77, 78, 79, 80, 81};
    const FrameList SLED_noseGrindFrames{9, 82, 83, 84, 85};
    const FrameList SLED_relaxGrindFrames{9, 88, 89, 90, 91, 92};
    const FrameList SLED_tailGrindFrames{9, 93, 94, 95, 96, 97};

    // --- Skis. Air lists take off on 11-14 and land on 15, 16, 17, 0.
    const FrameList SKI_startFrames{77, 78, 79, 80, 81, 82, 83, 84, 0};
    const FrameList SKI_pushSlowFrames{1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 4, 5, 5,
                                       5, 6, 6, 6, 5, 5, 5, 4, 4, 4, 3, 3, 0};
    const FrameList SKI_pushMediumFrames{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 5, 5, 4, 4, 3, 0};
    const FrameList SKI_pushFastFrames{1, 2, 3, 4, 5, 6, 5, 4, 3, 0};
    const FrameList SKI_finishFrames{88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98};
    const FrameList SKI_ollieFrames{11, 12, 13, 14, 15, 16, 17, 0};
    const FrameList SKI_landSoftFrames{0, 18, 19, 18, 0};
    const FrameList SKI_landHardFrames{0, 18, 19, 20, 19, 18, 0};
    const FrameList SKI_backScratcherFrames{11, 12, 13, 14, 22, 23, 24, 25, 25, 25, 24, 23, 15, 16, 17, 0};
    const FrameList SKI_backFlipFrames{33, 34, 35, 36, 37, 38, 39, 40, 41, 42};
    const FrameList SKI_doublebackFlipFrames{33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 33,
                                             34, 35, 36, 37, 38, 39, 40, 41, 42, 0};
    const FrameList SKI_frontFlipFrames{44, 45, 46, 47, 48, 49, 50, 51, 0};
    const FrameList SKI_daffyFrames{11, 12, 13, 14, 27, 28, 29, 30, 31, 30, 29, 28, 27, 15, 16, 17, 0};
    const FrameList SKI_threesixtytailGrabFrames{11, 12, 13, 14, 55, 56, 57, 58, 59, 60,
                                                 61, 62, 63, 64, 73, 71, 15, 16, 17, 0};
    const FrameList SKI_ironCrossFrames{11, 12, 13, 14, 66, 67, 68, 69, 70, 68, 66, 15, 16, 17, 0};
    const FrameList SKI_tailGrabFrames{11, 12, 13, 14, 71, 72, 73, 74, 75, 73, 71, 15, 16, 17, 0};
    const FrameList SKI_chinkoFrames{99, 100, 101, 102, 103};
    const FrameList SKI_kneeGrindFrames{105, 106, 107, 108, 109};
    const FrameList SKI_oneFooterFrames{110, 111, 112};
    const FrameList SKI_railSlideFrames{113, 114, 115, 116, 117};
    const FrameList SKI_fiftyfiftyGrindFrames{118, 119, 120};

    // --- Snow-skateboard.
    const FrameList SNOWSKATE_pushSlowFrames{0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5, 6, 6, 6, 7, 7, 8};
    const FrameList SNOWSKATE_pushMediumFrames{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8};
    const FrameList SNOWSKATE_pushFastFrames{0, 1, 2, 3, 4, 5, 6, 6, 6, 7, 8};
    const FrameList SNOWSKATE_pushOffFrames{112, 112, 113, 114, 115, 14, 17, 18};
    const FrameList SNOWSKATE_ollieFrames{11, 12, 13, 14, 14, 14, 15, 16, 17};
    const FrameList SNOWSKATE_kickflipFrames{11, 12, 22, 23, 24, 25, 26, 27, 27, 27, 16, 17};
    const FrameList SNOWSKATE_nollieFrames{23, 24, 25, 15, 16, 17};
    const FrameList SNOWSKATE_nollieFlipFrames{33, 34, 35, 36, 37, 38, 39, 40, 41, 16, 17};
    const FrameList SNOWSKATE_threeSixtyKickflipFrames{11, 12, 13, 44, 45, 46, 47,
                                                       48, 49, 50, 51, 52, 16, 17};
    const FrameList SNOWSKATE_BenihanaFrames{11, 12, 13, 14, 15, 66, 67, 68, 69, 70, 71, 72, 73, 17};
    const FrameList SNOWSKATE_nollieThreeSixtyFlipFrames{23, 24, 25, 94, 95, 96, 97, 98, 117, 118, 16, 17};
    const FrameList SNOWSKATE_popshuvitFrames{11, 12, 13, 55, 56, 57, 58, 59, 60, 61, 16, 17};
    const FrameList SNOWSKATE_nolliePopshuvitFrames{23, 24, 25, 43, 53, 54, 62, 63, 64, 65, 16, 17};
    const FrameList SNOWSKATE_nollieBenihanaFrames{23, 24, 66, 67, 68, 69, 70, 71, 72, 73};
    const FrameList SNOWSKATE_fiveOFrames{77, 78, 79};
    const FrameList SNOWSKATE_skateBackFlip{11, 21, 76, 76, 76, 76, 76, 76, 76, 119, 119, 120, 21, 11};
    const FrameList SNOWSKATE_darkSlideFrames{19, 20};
    const FrameList SNOWSKATE_boardslideFrames{19, 20};
    const FrameList SNOWSKATE_krookedGrindFrames{80, 81, 82};
    const FrameList SNOWSKATE_fiftyFiftyFrames{91};
    const FrameList SNOWSKATE_landSoftFrames{18};
    const FrameList SNOWSKATE_landHardFrames{86, 87};
    const FrameList SNOWSKATE_victoryFrames{11,  12,  13,  99,  100, 101, 102, 103,
                                            104, 105, 106, 107, 108, 109, 110, 111};

    // --- BMX. Its push is a pedal stroke; the peg grind shows the rolling cell 0 throughout.
    const FrameList BMX_pedalSlowFrames{1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
    const FrameList BMX_pedalMediumFrames{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
    const FrameList BMX_pedalFastFrames{1, 2, 3, 4, 5, 6};
    const FrameList BMX_pushOffFrames{91, 91, 91, 91, 91, 91, 91, 91, 91, 92, 93, 94, 95, 96};
    const FrameList BMX_bunnyHopFrames{11, 12, 13, 14, 15, 15, 15, 16, 17, 18};
    const FrameList BMX_tailwhipFrames{44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54};
    const FrameList BMX_barSpinFrames{11, 12, 13, 14, 77, 78, 79, 80, 81, 82, 83, 84, 18};
    const FrameList BMX_threeSixtyOllieFrames{55, 56, 57, 58, 59, 59, 60, 60, 61, 62, 63};
    const FrameList BMX_noHandsFrames{11, 12, 13, 14, 112, 113, 114, 115, 116, 116, 117, 118, 119, 120};
    const FrameList BMX_fiftyFiftyFrames{0};
    const FrameList BMX_smithGrindFrames{65, 76, 75};
    const FrameList BMX_feebleGrindFrames{72, 73, 74};
    const FrameList BMX_fiveOGrindFrames{66, 67, 68};
    const FrameList BMX_noseGrindFrames{69, 70, 71};
    const FrameList BMX_backflipFrames{22, 23, 24, 24, 24, 25, 26};
    const FrameList BMX_frontflipFrames{27, 28, 29, 29, 29, 30, 31};
    const FrameList BMX_supermanFrames{11, 12, 13, 33, 34, 35, 36, 36, 35, 34, 33, 13, 12, 11};
    const FrameList BMX_noHandsFlipFrames{11,  12,  13,  14,  112, 113, 114, 115, 116,
                                          116, 116, 116, 116, 116, 117, 118, 119, 120};
    const FrameList BMX_landHardFrames{18, 19, 20, 20, 20, 19, 19, 18};
    const FrameList BMX_landSoftFrames{18, 19, 19, 18};
    const FrameList BMX_victoryFrames{99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111};
};
