// Trick ids and joystick directions. Everything the rider does is a trick in one id space: the push-off, a
// push, the two landings, the finish poses and each ride's scoring tricks. Ids 0-78 index the per-trick
// tables; id 5 is unused; the two finish poses are negative and never index a table.
#pragma once

// Numbers the rider's moves and the nine joystick positions, so that a single currentTrick can
// hold a landing as easily as a grab, and DoTrick, the frame player and the trick table all agree
// on it. Each ride owns one unbroken block: snowboard 6-19, sled 20-33, ski 34-47, snowskate 48-63
// and BMX 64-78. An id is also the position of its row in TrickTable::rows, so renumbering a trick
// means moving its row as well. TrickTable inherits both structs, which lets its rows use these
// names without a prefix.
struct TrickIds {
    static constexpr int TRICK_NONE = 0;
    static constexpr int TRICK_PUSH_OFF = 1;
    static constexpr int TRICK_PUSH = 2;
    static constexpr int TRICK_LAND_SOFT = 3;
    static constexpr int TRICK_LAND_HARD = 4;
    // UpdateSkaterFrames recognises the two finish poses by equality and plays lists kept in
    // RiderAnimation, so neither needs a row in the trick table.
    static constexpr int TRICK_VICTORY = -999;
    static constexpr int TRICK_RACE_LOST = -998;

    static constexpr int TRICK_SNOWBOARD_OLLIE = 6;
    static constexpr int TRICK_SNOWBOARD_5050_GRIND = 7;
    static constexpr int TRICK_SNOWBOARD_TAIL_GRIND = 8;
    static constexpr int TRICK_SNOWBOARD_BOARDSLIDE = 9;
    static constexpr int TRICK_SNOWBOARD_NOSE_GRIND = 10;
    static constexpr int TRICK_SNOWBOARD_BACKLIP = 11;
    static constexpr int TRICK_SNOWBOARD_METHOD = 12;
    static constexpr int TRICK_SNOWBOARD_SLOB_GRAB = 13;
    static constexpr int TRICK_SNOWBOARD_TAIL_GRAB = 14;
    static constexpr int TRICK_SNOWBOARD_360_INDY = 15;
    static constexpr int TRICK_SNOWBOARD_BACK_FLIP = 16;
    static constexpr int TRICK_SNOWBOARD_FRONT_FLIP = 17;
    static constexpr int TRICK_SNOWBOARD_MISTY_FLIP = 18;
    // Despite FLIP in its name this trick gets no rotation from DoTrick, which starts one just for
    // the ids it lists; the turn has to come from the frames.
    static constexpr int TRICK_SNOWBOARD_720_FLIP = 19;

    static constexpr int TRICK_SLED_OLLIE = 20;
    static constexpr int TRICK_SLED_5050_GRIND = 21;
    static constexpr int TRICK_SLED_HANDSTAND_GRIND = 22;
    static constexpr int TRICK_SLED_NOSE_GRIND = 23;
    static constexpr int TRICK_SLED_RELAX_GRIND = 24;
    static constexpr int TRICK_SLED_TAIL_GRIND = 25;
    static constexpr int TRICK_SLED_INDY_GRAB = 26;
    static constexpr int TRICK_SLED_MULE_KICK = 27;
    static constexpr int TRICK_SLED_NO_HANDS = 28;
    static constexpr int TRICK_SLED_SHOW_OFF = 29;
    static constexpr int TRICK_SLED_GYMNASTY = 30;
    static constexpr int TRICK_SLED_BACK_FLIP = 31;
    static constexpr int TRICK_SLED_FRONT_FLIP = 32;
    static constexpr int TRICK_SLED_BULLET_AIR = 33;

    static constexpr int TRICK_SKI_OLLIE = 34;
    static constexpr int TRICK_SKI_5050_GRIND = 35;
    static constexpr int TRICK_SKI_KNEE_GRIND = 36;
    static constexpr int TRICK_SKI_RAIL_SLIDE = 37;
    static constexpr int TRICK_SKI_ONE_FOOT = 38;
    static constexpr int TRICK_SKI_CHINKO = 39;
    static constexpr int TRICK_SKI_TAIL_GRAB = 40;
    static constexpr int TRICK_SKI_IRON_CROSS = 41;
    static constexpr int TRICK_SKI_DAFFY = 42;
    static constexpr int TRICK_SKI_360_TAIL_GRAB = 43;
    static constexpr int TRICK_SKI_BACK_FLIP = 44;
    // DoTrick gives this one two rotations at doubleBackflipSpeed; the other flips it lists get
    // one at singleBackflipSpeed.
    static constexpr int TRICK_SKI_DOUBLE_BACK_FLIP = 45;
    static constexpr int TRICK_SKI_FRONT_FLIP = 46;
    static constexpr int TRICK_SKI_BACK_SCRATCHER = 47;

    static constexpr int TRICK_SNOWSKATE_OLLIE = 48;
    static constexpr int TRICK_SNOWSKATE_5050_GRIND = 49;
    static constexpr int TRICK_SNOWSKATE_KROOKS = 50;
    static constexpr int TRICK_SNOWSKATE_BOARDSLIDE = 51;
    static constexpr int TRICK_SNOWSKATE_DARKSLIDE = 52;
    static constexpr int TRICK_SNOWSKATE_FIVE_O = 53;
    // This id and TRICK_SNOWSKATE_NOLLIEHANA have frames in the trick table but no pool, direction
    // or score, so the pool tests do not count them as flat, jump or grind tricks.
    static constexpr int TRICK_SNOWSKATE_NOLLIE = 54;
    static constexpr int TRICK_SNOWSKATE_KICKFLIP = 55;
    static constexpr int TRICK_SNOWSKATE_NOLLIEFLIP = 56;
    static constexpr int TRICK_SNOWSKATE_POPSHUV = 57;
    static constexpr int TRICK_SNOWSKATE_NOLLIE_POPSHUV = 58;
    static constexpr int TRICK_SNOWSKATE_360_KICKFLIP = 59;
    static constexpr int TRICK_SNOWSKATE_NOLLIE_360_KICKFLIP = 60;
    static constexpr int TRICK_SNOWSKATE_BACKFLIP = 61;
    static constexpr int TRICK_SNOWSKATE_BENIHANA = 62;
    static constexpr int TRICK_SNOWSKATE_NOLLIEHANA = 63;

    // The pedalling cycle is not played through this id: BMX riders use TRICK_PUSH like the other
    // rides, and this row has no frames.
    static constexpr int TRICK_BMX_PEDAL = 64;
    static constexpr int TRICK_BMX_BUNNY_HOP = 65;
    static constexpr int TRICK_BMX_BACKFLIP = 66;
    static constexpr int TRICK_BMX_FRONTFLIP = 67;
    static constexpr int TRICK_BMX_SUPERMAN = 68;
    static constexpr int TRICK_BMX_NOHANDS_FLIP = 69;
    static constexpr int TRICK_BMX_360_JUMP = 70;
    static constexpr int TRICK_BMX_BARSPIN = 71;
    static constexpr int TRICK_BMX_TAILWHIP = 72;
    static constexpr int TRICK_BMX_NOHANDS = 73;
    static constexpr int TRICK_BMX_PEG_GRIND = 74;
    static constexpr int TRICK_BMX_ICEPICK = 75;
    static constexpr int TRICK_BMX_TOOTHPICK = 76;
    static constexpr int TRICK_BMX_FEEBLE = 77;
    static constexpr int TRICK_BMX_SMITH = 78;

    // One more than the highest id, 78. It sizes both TrickTable::rows and
    // RideTricks::trickScores, so a trick added at the end must raise it.
    static constexpr int numberOfTricks = 79;
};

// Joystick directions, the indexes of the directional trick tables.
struct JoyDirections {
    // Zero doubles as "no direction" in the trick table. From north the values run clockwise in
    // steps of 45 degrees, which makes the straight directions odd and the diagonals even.
    static constexpr int JOY_CENTER = 0;
    static constexpr int JOY_NORTH = 1;
    static constexpr int JOY_NORTH_EAST = 2;
    static constexpr int JOY_EAST = 3;
    static constexpr int JOY_SOUTH_EAST = 4;
    static constexpr int JOY_SOUTH = 5;
    static constexpr int JOY_SOUTH_WEST = 6;
    static constexpr int JOY_WEST = 7;
    static constexpr int JOY_NORTH_WEST = 8;
};
