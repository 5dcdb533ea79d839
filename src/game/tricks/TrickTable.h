// The trick catalogue: one row per trick id, for every ride, and one row per ride for the moves
// every ride has. The name and frame look-ups, the ride's joystick tables, its pools and its scores
// are all read from here.
#pragma once

#include <array>
#include <string_view>

#include "game/Types.h"
#include "game/tricks/FrameTables.h"
#include "game/tricks/TrickIds.h"

// Whose trick a row is: one ride's (the second snowboard rider rides the snowboard's), or a move
// every ride has.
enum class TrickSet { Every, Snowboard, Sled, Ski, Snowskate, Bmx };

// Folds the six vehicle types into five trick sets, so that a ride's rows can be picked by
// comparing TrickRow::ride with the result. No vehicle maps to TrickSet::Every, so rows 0 to 5
// never match that comparison. The switch has no default on purpose of nothing but its cases: a
// vehicle added without a case of its own gets the snowboard's tricks.
constexpr TrickSet TrickSetOf(VehicleType ride) {
    switch (ride) {
        // The vehicle type says DISH where the trick set, the ids and the frame lists say sled;
        // both lead to rows 20 to 33.
        case VehicleType::DISH:
            return TrickSet::Sled;
        case VehicleType::SKI:
            return TrickSet::Ski;
        case VehicleType::SNOWSKATE:
            return TrickSet::Snowskate;
        case VehicleType::BMX:
            return TrickSet::Bmx;
        // These two share rows 6 to 19. In kRideFrames they also have the same numbers and frame
        // lists and differ only in the sheet, so the cells of both sheets have to be laid out
        // alike.
        case VehicleType::SNOWBOARD:
        case VehicleType::DAZEZEDI:
            break;
    }
    // Placed after the switch, this return serves the two cases that break and also gives the
    // function a result for a value that matches no case.
    return TrickSet::Snowboard;
}

// What the controls use a trick for: the ride's plain jump or plain grind, one of the three pools
// of the automatic controls (which are also the directions of a swipe), or nothing of their own.
enum class TrickPool { None, DefaultJump, DefaultGrind, Flat, Jump, Grind };

// The rows below fill these fields by position, so the order here is the order of the columns, and
// neighbouring ints such as poolSlot and score could be swapped without a compile error. A scoring
// trick needs its last four fields together: a direction, one of the pools Flat, Jump or Grind, a
// slot in it and a score. Rows outside those three pools keep direction, slot and score at 0.
struct TrickRow {
    // Repeats the row's index in the table, which is what the assertion after the table compares
    // it with.
    int id;
    // For a scoring trick this also decides which rows it must not collide with: directions and
    // pool slots have to be unique only among rows of the same ride.
    TrickSet ride;
    std::string_view name;  // as the trick label shows it
    // DoTrick compares this with currentFrame, which counts steps from 0. With 5, as for the
    // snowboard's ollie, a grind is refused at frame 4 and accepted at frame 5, after about 0.15
    // seconds at the default frameDelay of 0.03. Only a trick for which IsTricking is true gets
    // this check, so the push-off's 2 matters there, while the values of the push, the landings
    // and the grinds do not hold DoTrick back.
    int comboFrame;         // from this frame index on a grind may cut the running trick short
    // How the list is played follows from the trick's pool, not from the list. A flat or jump
    // trick ends on the step after its last entry, so a longer list keeps the rider in the trick
    // longer; a grind stops at its last entry and holds it. An empty list would end a flat or jump
    // trick on its first step and leave a grind's picture unchanged.
    FrameList frames;       // empty for the moves every ride has: they play the ride's own lists
    // A JoyDirections value. Grinds have a table of their own in RideTricks, so a grind may share
    // its direction with a flat or jump trick: on the snowboard JOY_SOUTH_EAST is the Method in
    // one table and the Tail Press in the other. Within one ride the eight flat and jump tricks
    // cover the eight directions once each, and the four grinds cover the diagonals once each.
    // Giving two of them the same direction would leave another direction without a trick.
    int direction;          // the swipe that asks for it (a grind's: one of the diagonals); 0 for none
    // Changes more than the random draw, because IsGrindTrick, IsJumpTrick and IsFlatTrick answer
    // from the ride's pools. A trick in Grind needs a rail within reach, cannot replace another
    // grind and is played by UpdateLinkTrick; one in Flat or Jump is played by UpdateJumpTrick and
    // leaves the ground on the contact frame. DoRandomTrick draws from Jump on a slope below -27
    // degrees and otherwise from Flat.
    TrickPool pool;
    // Runs from 0 to 3, since each pool in RideTricks holds four ids. Every ride fills the four
    // slots of its three pools exactly once, though not in id order: the snowboard's grinds, ids 8
    // to 11, take slots 1, 3, 0 and 2. Two rows with the same slot would leave another slot
    // unfilled. The 0 in rows outside the three pools is no slot at all.
    int poolSlot;  // its place in its pool (the automatic controls draw a slot at random)
    // Zero does not keep a trick out of a combo. DoTrick skips AddTrickToCombo only for the
    // push-off, the push and the two landings, so the plain jump and the plain grind are added
    // although their rows score 0.
    int score;
};

// Inherits the two constant structs only for their names, so the rows can say TRICK_SKI_DAFFY or
// JOY_EAST directly and the array can be sized by numberOfTricks. The table is a compile-time
// constant shared by all rides; what changes with the ride is kept in RideTricks.
struct TrickTable : TrickIds, JoyDirections {
    // To add a trick, give it the next id, raise numberOfTricks and put its row at that index. Too
    // many rows do not compile, and a row left out at the end is filled with zeros, so its id of 0
    // fails the assertion below. That assertion looks at ids alone: a wrong ride, a repeated
    // direction or a repeated pool slot still compiles and shows up only in play.
    static constexpr std::array<TrickRow, numberOfTricks> rows{{
        // clang-format off
        // id, ride, name, combo frame, frame list, direction, pool, pool slot, score
        {TRICK_NONE,                          TrickSet::Every,     "",                0, {},                                   0,              TrickPool::None,         0, 0},
        {TRICK_PUSH_OFF,                      TrickSet::Every,     "XXXXXXX",         2, {},                                   0,              TrickPool::None,         0, 0},
        {TRICK_PUSH,                          TrickSet::Every,     "XXXXXXX",         6, {},                                   0,              TrickPool::None,         0, 0},
        {TRICK_LAND_SOFT,                     TrickSet::Every,     "XXXXXXX",         1, {},                                   0,              TrickPool::None,         0, 0},
        {TRICK_LAND_HARD,                     TrickSet::Every,     "XXXXXXX",         1, {},                                   0,              TrickPool::None,         0, 0},
        {5,                                   TrickSet::Every,     "",                0, {},                                   0,              TrickPool::None,         0, 0},  // unused
        {TRICK_SNOWBOARD_OLLIE,               TrickSet::Snowboard, "Ollie",           5, SNOW_ollieFrames,                     0,              TrickPool::DefaultJump,  0, 0},
        {TRICK_SNOWBOARD_5050_GRIND,          TrickSet::Snowboard, "50-50",           6, SNOW_fiftyFiftyFrames,                0,              TrickPool::DefaultGrind, 0, 0},
        {TRICK_SNOWBOARD_TAIL_GRIND,          TrickSet::Snowboard, "Tail Press",      6, SNOW_tailGrindFrames,                 JOY_SOUTH_EAST, TrickPool::Grind,        1, 100},
        {TRICK_SNOWBOARD_BOARDSLIDE,          TrickSet::Snowboard, "Boardslide",      6, SNOW_boardSlideFrames,                JOY_NORTH_WEST, TrickPool::Grind,        3, 100},
        {TRICK_SNOWBOARD_NOSE_GRIND,          TrickSet::Snowboard, "Nose Press",      6, SNOW_noseGrindFrames,                 JOY_NORTH_EAST, TrickPool::Grind,        0, 100},
        {TRICK_SNOWBOARD_BACKLIP,             TrickSet::Snowboard, "Back Lip",        6, SNOW_lipSlideFrames,                  JOY_SOUTH_WEST, TrickPool::Grind,        2, 100},
        {TRICK_SNOWBOARD_METHOD,              TrickSet::Snowboard, "Method",          6, SNOW_methodGrabFrames,                JOY_SOUTH_EAST, TrickPool::Flat,         3, 100},
        {TRICK_SNOWBOARD_SLOB_GRAB,           TrickSet::Snowboard, "Slob Grab",       6, SNOW_slobGrabFrames,                  JOY_EAST,       TrickPool::Flat,         2, 100},
        {TRICK_SNOWBOARD_TAIL_GRAB,           TrickSet::Snowboard, "Tail Grab",       6, SNOW_tailGrabFrames,                  JOY_NORTH_EAST, TrickPool::Flat,         1, 100},
        {TRICK_SNOWBOARD_360_INDY,            TrickSet::Snowboard, "360 Indy",        6, SNOW_threeSixtyOllieFrames,           JOY_NORTH,      TrickPool::Flat,         0, 100},
        {TRICK_SNOWBOARD_BACK_FLIP,           TrickSet::Snowboard, "Backflip",        6, SNOW_backFlipFrames,                  JOY_SOUTH,      TrickPool::Jump,         0, 100},
        {TRICK_SNOWBOARD_FRONT_FLIP,          TrickSet::Snowboard, "Front Flip",      6, SNOW_frontFlipFrames,                 JOY_SOUTH_WEST, TrickPool::Jump,         1, 100},
        {TRICK_SNOWBOARD_MISTY_FLIP,          TrickSet::Snowboard, "Misty Flip",      6, SNOW_mistyFlipFrames,                 JOY_WEST,       TrickPool::Jump,         2, 100},
        {TRICK_SNOWBOARD_720_FLIP,            TrickSet::Snowboard, "720",             6, SNOW_sevenTwentyFrames,               JOY_NORTH_WEST, TrickPool::Jump,         3, 100},
        {TRICK_SLED_OLLIE,                    TrickSet::Sled,      "Ollie",           5, SLED_ollieFrames,                     0,              TrickPool::DefaultJump,  0, 0},
        {TRICK_SLED_5050_GRIND,               TrickSet::Sled,      "50-50",           6, SLED_fiftyFiftyFrames,                0,              TrickPool::DefaultGrind, 0, 0},
        {TRICK_SLED_HANDSTAND_GRIND,          TrickSet::Sled,      "Handstand Grind", 6, SLED_handstandGrindFrames,            JOY_NORTH_EAST, TrickPool::Grind,        0, 100},
        {TRICK_SLED_NOSE_GRIND,               TrickSet::Sled,      "Nose Grind",      6, SLED_noseGrindFrames,                 JOY_SOUTH_EAST, TrickPool::Grind,        1, 100},
        {TRICK_SLED_RELAX_GRIND,              TrickSet::Sled,      "Relax Grind",     6, SLED_relaxGrindFrames,                JOY_SOUTH_WEST, TrickPool::Grind,        2, 100},
        {TRICK_SLED_TAIL_GRIND,               TrickSet::Sled,      "Tail Grind",      6, SLED_tailGrindFrames,                 JOY_NORTH_WEST, TrickPool::Grind,        3, 100},
        {TRICK_SLED_INDY_GRAB,                TrickSet::Sled,      "Indy Grab",       6, SLED_indyGrabFrames,                  JOY_NORTH,      TrickPool::Flat,         0, 100},
        {TRICK_SLED_MULE_KICK,                TrickSet::Sled,      "Mule Kick",       6, SLED_muleKickFrames,                  JOY_NORTH_EAST, TrickPool::Flat,         1, 100},
        {TRICK_SLED_NO_HANDS,                 TrickSet::Sled,      "No Hands",        6, SLED_noHandsFrames,                   JOY_EAST,       TrickPool::Flat,         2, 100},
        {TRICK_SLED_SHOW_OFF,                 TrickSet::Sled,      "Show off",        6, SLED_showOffFrames,                   JOY_SOUTH_EAST, TrickPool::Flat,         3, 100},
        {TRICK_SLED_GYMNASTY,                 TrickSet::Sled,      "Gymnasty",        6, SLED_gymnastyFrames,                  JOY_SOUTH,      TrickPool::Jump,         0, 100},
        {TRICK_SLED_BACK_FLIP,                TrickSet::Sled,      "Back Flip",       6, SLED_backFlipFrames,                  JOY_SOUTH_WEST, TrickPool::Jump,         1, 100},
        {TRICK_SLED_FRONT_FLIP,               TrickSet::Sled,      "Front Flip",      6, SLED_frontFlipFrames,                 JOY_WEST,       TrickPool::Jump,         2, 100},
        {TRICK_SLED_BULLET_AIR,               TrickSet::Sled,      "Bullet Air",      6, SLED_bulletAirFrames,                 JOY_NORTH_WEST, TrickPool::Jump,         3, 100},
        {TRICK_SKI_OLLIE,                     TrickSet::Ski,       "Ollie",           6, SKI_ollieFrames,                      0,              TrickPool::DefaultJump,  0, 0},
        {TRICK_SKI_5050_GRIND,                TrickSet::Ski,       "50-50",           6, SKI_fiftyfiftyGrindFrames,            0,              TrickPool::DefaultGrind, 0, 0},
        {TRICK_SKI_KNEE_GRIND,                TrickSet::Ski,       "Knee Grind",      6, SKI_kneeGrindFrames,                  JOY_NORTH_EAST, TrickPool::Grind,        0, 100},
        {TRICK_SKI_RAIL_SLIDE,                TrickSet::Ski,       "Rail Slide",      6, SKI_railSlideFrames,                  JOY_SOUTH_EAST, TrickPool::Grind,        1, 100},
        {TRICK_SKI_ONE_FOOT,                  TrickSet::Ski,       "One Foot",        6, SKI_oneFooterFrames,                  JOY_SOUTH_WEST, TrickPool::Grind,        2, 100},
        {TRICK_SKI_CHINKO,                    TrickSet::Ski,       "Chinko",          6, SKI_chinkoFrames,                     JOY_NORTH_WEST, TrickPool::Grind,        3, 100},
        {TRICK_SKI_TAIL_GRAB,                 TrickSet::Ski,       "Tail Grab",       6, SKI_tailGrabFrames,                   JOY_NORTH,      TrickPool::Flat,         0, 100},
        {TRICK_SKI_IRON_CROSS,                TrickSet::Ski,       "Indy Cross",      6, SKI_ironCrossFrames,                  JOY_NORTH_EAST, TrickPool::Flat,         1, 100},
        {TRICK_SKI_DAFFY,                     TrickSet::Ski,       "Daffy",           6, SKI_daffyFrames,                      JOY_EAST,       TrickPool::Flat,         2, 100},
        {TRICK_SKI_360_TAIL_GRAB,             TrickSet::Ski,       "360 Tail Grab",   6, SKI_threesixtytailGrabFrames,         JOY_SOUTH_EAST, TrickPool::Flat,         3, 100},
        {TRICK_SKI_BACK_FLIP,                 TrickSet::Ski,       "Back Flip",       6, SKI_backFlipFrames,                   JOY_SOUTH,      TrickPool::Jump,         0, 100},
        {TRICK_SKI_DOUBLE_BACK_FLIP,          TrickSet::Ski,       "Dbl Back Flip",   6, SKI_doublebackFlipFrames,             JOY_SOUTH_WEST, TrickPool::Jump,         1, 100},
        {TRICK_SKI_FRONT_FLIP,                TrickSet::Ski,       "Front Flip",      6, SKI_frontFlipFrames,                  JOY_WEST,       TrickPool::Jump,         2, 100},
        {TRICK_SKI_BACK_SCRATCHER,            TrickSet::Ski,       "Back Scratcher",  6, SKI_backScratcherFrames,              JOY_NORTH_WEST, TrickPool::Jump,         3, 100},
        {TRICK_SNOWSKATE_OLLIE,               TrickSet::Snowskate, "Ollie",           6, SNOWSKATE_ollieFrames,                0,              TrickPool::DefaultJump,  0, 0},
        {TRICK_SNOWSKATE_5050_GRIND,          TrickSet::Snowskate, "50-50 Grind",     6, SNOWSKATE_fiftyFiftyFrames,           0,              TrickPool::DefaultGrind, 0, 0},
        {TRICK_SNOWSKATE_KROOKS,              TrickSet::Snowskate, "Krooks",          6, SNOWSKATE_krookedGrindFrames,         JOY_NORTH_EAST, TrickPool::Grind,        0, 100},
        {TRICK_SNOWSKATE_BOARDSLIDE,          TrickSet::Snowskate, "Boardslide",      6, SNOWSKATE_boardslideFrames,           JOY_SOUTH_WEST, TrickPool::Grind,        2, 100},
        {TRICK_SNOWSKATE_DARKSLIDE,           TrickSet::Snowskate, "Darkslide",       6, SNOWSKATE_darkSlideFrames,            JOY_NORTH_WEST, TrickPool::Grind,        3, 100},
        {TRICK_SNOWSKATE_FIVE_O,              TrickSet::Snowskate, "Five-O Grind",    6, SNOWSKATE_fiveOFrames,                JOY_SOUTH_EAST, TrickPool::Grind,        1, 100},
        {TRICK_SNOWSKATE_NOLLIE,              TrickSet::Snowskate, "",                0, SNOWSKATE_nollieFrames,               0,              TrickPool::None,         0, 0},
        {TRICK_SNOWSKATE_KICKFLIP,            TrickSet::Snowskate, "Kickflip",        6, SNOWSKATE_kickflipFrames,             JOY_NORTH_EAST, TrickPool::Flat,         1, 100},
        {TRICK_SNOWSKATE_NOLLIEFLIP,          TrickSet::Snowskate, "Nollieflip",      6, SNOWSKATE_nollieFlipFrames,           JOY_SOUTH_EAST, TrickPool::Flat,         3, 100},
        {TRICK_SNOWSKATE_POPSHUV,             TrickSet::Snowskate, "Popshuv",         6, SNOWSKATE_popshuvitFrames,            JOY_NORTH,      TrickPool::Flat,         0, 100},
        {TRICK_SNOWSKATE_NOLLIE_POPSHUV,      TrickSet::Snowskate, "Nollie Popshuv",  6, SNOWSKATE_nolliePopshuvitFrames,      JOY_SOUTH,      TrickPool::Jump,         2, 100},
        {TRICK_SNOWSKATE_360_KICKFLIP,        TrickSet::Snowskate, "Tre Flip",        6, SNOWSKATE_threeSixtyKickflipFrames,   JOY_WEST,       TrickPool::Flat,         2, 100},
        {TRICK_SNOWSKATE_NOLLIE_360_KICKFLIP, TrickSet::Snowskate, "Nollie Tre",      6, SNOWSKATE_nollieThreeSixtyFlipFrames, JOY_NORTH_WEST, TrickPool::Jump,         0, 100},
        {TRICK_SNOWSKATE_BACKFLIP,            TrickSet::Snowskate, "Backflip",        6, SNOWSKATE_skateBackFlip,              JOY_SOUTH_WEST, TrickPool::Jump,         3, 100},
        {TRICK_SNOWSKATE_BENIHANA,            TrickSet::Snowskate, "Benihana",        6, SNOWSKATE_BenihanaFrames,             JOY_EAST,       TrickPool::Jump,         1, 100},
        {TRICK_SNOWSKATE_NOLLIEHANA,          TrickSet::Snowskate, "Nolliehana",      0, SNOWSKATE_nollieBenihanaFrames,       0,              TrickPool::None,         0, 0},
        {TRICK_BMX_PEDAL,                     TrickSet::Bmx,       "",                0, {},                                   0,              TrickPool::None,         0, 0},
        {TRICK_BMX_BUNNY_HOP,                 TrickSet::Bmx,       "Bunny Hop",       5, BMX_bunnyHopFrames,                   0,              TrickPool::DefaultJump,  0, 0},
        {TRICK_BMX_BACKFLIP,                  TrickSet::Bmx,       "Backflip",        6, BMX_backflipFrames,                   JOY_SOUTH,      TrickPool::Jump,         0, 100},
        {TRICK_BMX_FRONTFLIP,                 TrickSet::Bmx,       "Frontflip",       6, BMX_frontflipFrames,                  JOY_SOUTH_WEST, TrickPool::Jump,         1, 100},
        {TRICK_BMX_SUPERMAN,                  TrickSet::Bmx,       "Superman",        6, BMX_supermanFrames,                   JOY_WEST,       TrickPool::Jump,         2, 100},
        {TRICK_BMX_NOHANDS_FLIP,              TrickSet::Bmx,       "No-Hands Flip",   6, BMX_noHandsFlipFrames,                JOY_NORTH_WEST, TrickPool::Jump,         3, 100},
        {TRICK_BMX_360_JUMP,                  TrickSet::Bmx,       "360",             6, BMX_threeSixtyOllieFrames,            JOY_NORTH,      TrickPool::Flat,         0, 100},
        {TRICK_BMX_BARSPIN,                   TrickSet::Bmx,       "Barspin",         6, BMX_barSpinFrames,                    JOY_NORTH_EAST, TrickPool::Flat,         1, 100},
        {TRICK_BMX_TAILWHIP,                  TrickSet::Bmx,       "Tailwhip",        6, BMX_tailwhipFrames,                   JOY_EAST,       TrickPool::Flat,         2, 100},
        {TRICK_BMX_NOHANDS,                   TrickSet::Bmx,       "No-hands",        6, BMX_noHandsFrames,                    JOY_SOUTH_EAST, TrickPool::Flat,         3, 100},
        {TRICK_BMX_PEG_GRIND,                 TrickSet::Bmx,       "Peg Grind",       6, BMX_fiftyFiftyFrames,                 0,              TrickPool::DefaultGrind, 0, 0},
        {TRICK_BMX_ICEPICK,                   TrickSet::Bmx,       "Icepick",         6, BMX_fiveOGrindFrames,                 JOY_NORTH_EAST, TrickPool::Grind,        0, 100},
        {TRICK_BMX_TOOTHPICK,                 TrickSet::Bmx,       "Toothpick",       6, BMX_noseGrindFrames,                  JOY_SOUTH_EAST, TrickPool::Grind,        1, 100},
        {TRICK_BMX_FEEBLE,                    TrickSet::Bmx,       "Feeble Grind",    6, BMX_feebleGrindFrames,                JOY_SOUTH_WEST, TrickPool::Grind,        2, 100},
        {TRICK_BMX_SMITH,                     TrickSet::Bmx,       "Smith Grind",     6, BMX_smithGrindFrames,                 JOY_NORTH_WEST, TrickPool::Grind,        3, 100},
        // clang-format on
    }};
};

// Every row stands at its own id.
static_assert([] {
    // Runs during compilation and is what lets a look-up go straight to rows[id] without
    // searching. If the rows of ids 8 and 9 changed places, rows[8].id would be 9, the lambda
    // would return false and the build would stop.
    for (int i = 0; i < TrickIds::numberOfTricks; ++i)
        if (TrickTable::rows[static_cast<std::size_t>(i)].id != i) return false;
    // Reached only when all 79 rows have matched their index, the unused id 5 included, which is
    // why that row has to stay in the table.
    return true;
}());

// The moves every ride has, each ride with its own frame sheet and lists.
struct RideFrames {
    // The lists below hold cell numbers of this sheet, so a sheet and its lists belong together.
    // ShowSheetFrame cuts it into rows of framesAcross cells, 11 by default.
    const char* sheet;
    // The first and last are cells of the sheet: the snowboard's rolling cell 17 is column 6 of
    // row 1, and the snowskate's standing cell 112 is column 2 of row 10, both counted from 0. The
    // middle one is a step of the push-off, compared with currentFrame after it has moved on, so
    // with 6 the board goes down once entries 0 to 5 have been shown. All three are plain ints
    // filled by position, so a swap would compile.
    int rollingFrame, pushOffStartFrame, standingStillFrame;
    // DoTrick chooses between the push lists for the BMX alone: slow below a third of
    // maximumSpeed, medium below maximumSpeed / 1.25, fast from there on. With a maximum of 30 the
    // changes come at 10 and 24. The other rides are given the medium list whatever their speed.
    // There is no list for a lost race here, so RiderAnimation::raceLostFrames does not come from
    // this table.
    FrameList pushOff, pushSlow, pushMedium, pushFast, landSoft, landHard, victory;
};

// By VehicleType.
inline constexpr std::array<RideFrames, 6> kRideFrames{{
    {"SkaterFrames_HD", 17, 6, 0, SNOW_pushOffFrames, SNOW_pushSlowFrames, SNOW_pushMediumFrames,
     SNOW_pushFastFrames, SNOW_landSoftFrames, SNOW_landHardFrames, SNOW_victoryFrames},
    {"SledFrames_HD", 9, 6, 0, SLED_startFrames, SLED_pushSlowFrames, SLED_pushMediumFrames,
     SLED_pushFastFrames, SLED_landSoftFrames, SLED_landHardFrames, SLED_finishFrames},
    {"SkiFrames_HD", 0, 6, 0, SKI_startFrames, SKI_pushSlowFrames, SKI_pushMediumFrames, SKI_pushFastFrames,
     SKI_landSoftFrames, SKI_landHardFrames, SKI_finishFrames},
    {"SnowSkateFrames_HD", 11, 8, 112, SNOWSKATE_pushOffFrames, SNOWSKATE_pushSlowFrames,
     SNOWSKATE_pushMediumFrames, SNOWSKATE_pushFastFrames, SNOWSKATE_landSoftFrames, SNOWSKATE_landHardFrames,
     SNOWSKATE_victoryFrames},
    {"DazezediFrames_HD", 17, 6, 0, SNOW_pushOffFrames, SNOW_pushSlowFrames, SNOW_pushMediumFrames,
     SNOW_pushFastFrames, SNOW_landSoftFrames, SNOW_landHardFrames, SNOW_victoryFrames},
    {"BMXFrames_HD", 0, 14, 91, BMX_pushOffFrames, BMX_pedalSlowFrames, BMX_pedalMediumFrames,
     BMX_pedalFastFrames, BMX_landSoftFrames, BMX_landHardFrames, BMX_victoryFrames},
}};
