// Which pose each frame of each rider sheet shows: frame number -> pose name and phase. The game's
// animation lists play these frames in order (the push-off, the push strokes, the landings, the
// celebration and every trick), so a pose is named for the moment it shows and its phase runs from
// the start (0) to the end (1) of that movement. The rider art draws exactly the frames listed
// here; cells of a sheet that no list uses stay clear.
#pragma once

#include <span>

namespace artgen::frames {

enum class Ride { Snowboard, Sled, Ski, SnowSkate, Dazezedi, Bmx };

enum class Move {
    // On the ground.
    Stand,    // waiting at the start
    DropIn,   // the push-off: from standing to rolling away
    Push,     // one push (skating foot, pole plant, hands on the snow, or a pedal stroke)
    Roll,     // rolling along
    Crouch,   // landing: how deep the knees give
    Victory,  // the celebration at the finish
    TakeOff,  // 0 = crouched to spring, 1 = springing up, still on the ground
    // In the air.
    Rise,       // going up after the take-off, knees coming up
    Extend,     // coming down, legs reaching for the landing
    Tuck,       // tucked for a flip (the game turns the picture); a = how tight
    FrontTuck,  // tucked leaning into a front flip
    Spin,       // a = degrees turned (board or skis turning with the body)
    SpinIndy,   // spinning with the rear hand on the toe edge
    SpinTailGrab,
    TailGrab,
    Method,
    SlobGrab,
    MistyFlip,  // an off-axis flip with a grab; the board turns through one and a half turns
    // Sled tricks.
    Gymnasty,   // a handstand on the sled's rim
    IndyGrab,   // holding the sled's rim beside the knees
    MuleKick,   // kicking the sled out behind
    NoHands,    // sitting up, both arms raised
    ShowOff,    // one arm waving round
    BulletAir,  // lying flat on the sled, arms forward
    // Ski tricks.
    BackScratcher,  // ski tails kicked up behind the back
    Daffy,          // one ski forward, one back
    IronCross,      // ski tips crossed
    // Snow-skate tricks (the board flips and turns under the rider).
    Kickflip,
    NollieFlip,
    TreFlip,
    Shuvit,
    NollieShuvit,
    NollieTre,
    Benihana,
    // Bike tricks.
    BunnyHop,
    Tailwhip,
    Barspin,
    Superman,
    BikeNoHands,
    // Grinds (the ride on a rail or ledge).
    Grind5050,
    BoardSlide,  // board across the rail
    LipSlide,    // board across the rail, tail first over it
    NosePress,
    TailPress,
    HandstandGrind,
    SledNoseGrind,
    SledTailGrind,
    RelaxGrind,
    KneeGrind,
    RailSlide,  // skis across the rail
    OneFoot,
    Chinko,  // one ski on the rail, the other crossed behind
    FiveO,
    Krooks,
    Icepick,    // back peg on the rail, front wheel high
    Toothpick,  // front peg on the rail, back wheel up
    Feeble,     // back peg on the rail, front wheel over the far side
    Smith,      // back peg on the rail, front wheel dropped on the near side
};

struct FrameEntry {
    int frame;
    Move move;
    double a = 0;  // phase (or degrees for spins)
};

// How a frame meets the ground or the rail, for checking the sheets against the rider geometry.
struct Contact {
    enum class Kind {
        None,    // in the air, or resting on a rail in a way no single row describes
        Centre,  // the lowest painted point of the cell's centre column is on the line
        Lowest,  // the lowest painted point of the whole cell is on the line
    } kind = Kind::None;
    double aboveGroundLine = 0;  // world units above the rider geometry's ground line
};

// Deep slides (the board across the rail) hold the rider lower, so the rail passes 0.9 units above
// the frame's ground line; the board rests on it there.
constexpr double kDeepSlideRail = 0.9;
// Rails hold the bike 0.45 units lower than the other rides: the pegs ride 0.45 above the line.
constexpr double kBikeRail = 0.45;

constexpr Contact ContactFor(Ride ride, Move move) {
    const bool bike = ride == Ride::Bmx;
    switch (move) {
        case Move::Stand:
        case Move::DropIn:
        case Move::Push:
        case Move::Roll:
        case Move::Crouch:
        case Move::Victory:
        case Move::TakeOff:
            return {bike ? Contact::Kind::Lowest : Contact::Kind::Centre, 0};
        case Move::Grind5050:
        case Move::HandstandGrind:
        case Move::RelaxGrind:
        case Move::KneeGrind:
        case Move::RailSlide:
        case Move::OneFoot:
        case Move::Chinko:
            return {Contact::Kind::Centre, 0};
        case Move::NosePress:
        case Move::TailPress:
        case Move::SledNoseGrind:
        case Move::SledTailGrind:
        case Move::FiveO:
        case Move::Krooks:
            return {Contact::Kind::Lowest, 0};
        case Move::BoardSlide:
        case Move::LipSlide:
            return {Contact::Kind::Centre, kDeepSlideRail};
        default:
            return {};
    }
}

// ---- Snowboard (also the second snowboarder's sheet).
inline constexpr FrameEntry kSnowboardFrames[] = {
    {0, Move::Stand},
    {1, Move::DropIn, 0.25},
    {2, Move::DropIn, 0.5},
    {3, Move::DropIn, 0.75},
    {4, Move::DropIn, 1},
    {5, Move::Push, 0},
    {6, Move::Push, 0.125},
    {7, Move::Push, 0.25},
    {8, Move::Push, 0.375},
    {9, Move::Push, 0.5},
    {10, Move::Push, 0.625},
    {11, Move::Push, 0.75},
    {12, Move::Push, 0.875},
    {13, Move::Push, 1},
    {14, Move::Crouch, 0.35},
    {15, Move::Crouch, 0.65},
    {16, Move::Crouch, 1},
    {17, Move::Roll},
    {18, Move::Victory, 1 / 12.0},
    {19, Move::Victory, 2 / 12.0},
    {20, Move::Victory, 3 / 12.0},
    {21, Move::Victory, 4 / 12.0},
    {22, Move::Victory, 5 / 12.0},
    {23, Move::Victory, 6 / 12.0},
    {24, Move::Victory, 7 / 12.0},
    {25, Move::Victory, 8 / 12.0},
    {26, Move::Victory, 9 / 12.0},
    {27, Move::Victory, 10 / 12.0},
    {28, Move::Victory, 11 / 12.0},
    {29, Move::Victory, 1},
    {30, Move::Grind5050, 0},
    {31, Move::Grind5050, 0.5},
    {32, Move::Grind5050, 1},
    {33, Move::TakeOff, 0},
    {34, Move::TakeOff, 1},
    {35, Move::Rise, 0.5},
    {36, Move::Rise, 1},
    {37, Move::Extend, 0.25},
    {38, Move::Extend, 0.5},
    {39, Move::Extend, 0.75},
    {40, Move::Extend, 1},
    {42, Move::BoardSlide, 0.5},
    {43, Move::BoardSlide, 1},
    {44, Move::SpinIndy, 36},
    {45, Move::SpinIndy, 72},
    {46, Move::SpinIndy, 108},
    {47, Move::SpinIndy, 144},
    {48, Move::SpinIndy, 180},
    {49, Move::SpinIndy, 216},
    {50, Move::SpinIndy, 234},
    {51, Move::SpinIndy, 252},
    {52, Move::SpinIndy, 288},
    {53, Move::SpinIndy, 324},
    {54, Move::SpinIndy, 360},
    {60, Move::FrontTuck, 0.4},
    {61, Move::FrontTuck, 0.7},
    {62, Move::FrontTuck, 1},
    {63, Move::Tuck, 0.4},
    {64, Move::Tuck, 0.7},
    {65, Move::Tuck, 1},
    {66, Move::Spin, 720 * 1 / 22.0},
    {67, Move::Spin, 720 * 2 / 22.0},
    {68, Move::Spin, 720 * 3 / 22.0},
    {69, Move::Spin, 720 * 4 / 22.0},
    {70, Move::Spin, 720 * 5 / 22.0},
    {71, Move::Spin, 720 * 6 / 22.0},
    {72, Move::Spin, 720 * 7 / 22.0},
    {73, Move::Spin, 720 * 8 / 22.0},
    {74, Move::Spin, 720 * 9 / 22.0},
    {75, Move::Spin, 720 * 10 / 22.0},
    {76, Move::Spin, 720 * 11 / 22.0},
    {77, Move::Spin, 720 * 12 / 22.0},
    {78, Move::Spin, 720 * 13 / 22.0},
    {79, Move::Spin, 720 * 14 / 22.0},
    {80, Move::Spin, 720 * 15 / 22.0},
    {81, Move::Spin, 720 * 16 / 22.0},
    {82, Move::Spin, 720 * 17 / 22.0},
    {83, Move::Spin, 720 * 18 / 22.0},
    {84, Move::Spin, 720 * 19 / 22.0},
    {85, Move::Spin, 720 * 20 / 22.0},
    {86, Move::Spin, 720 * 21 / 22.0},
    {87, Move::Spin, 720},
    {88, Move::TailGrab, 0.4},
    {89, Move::TailGrab, 1},
    {90, Move::TailGrab, 0.6},
    {91, Move::Method, 0.35},
    {92, Move::Method, 0.7},
    {93, Move::Method, 1},
    {94, Move::LipSlide, 0.5},
    {95, Move::LipSlide, 1},
    {97, Move::NosePress, 0.5},
    {98, Move::NosePress, 1},
    {99, Move::MistyFlip, 1 / 11.0},
    {100, Move::MistyFlip, 2 / 11.0},
    {101, Move::MistyFlip, 3 / 11.0},
    {102, Move::MistyFlip, 4 / 11.0},
    {103, Move::MistyFlip, 5 / 11.0},
    {104, Move::MistyFlip, 6 / 11.0},
    {105, Move::MistyFlip, 7 / 11.0},
    {106, Move::MistyFlip, 8 / 11.0},
    {107, Move::MistyFlip, 9 / 11.0},
    {108, Move::MistyFlip, 10 / 11.0},
    {109, Move::MistyFlip, 1},
    {110, Move::SlobGrab, 0.25},
    {111, Move::SlobGrab, 0.5},
    {112, Move::SlobGrab, 0.75},
    {113, Move::SlobGrab, 0.9},
    {114, Move::SlobGrab, 1},
    {115, Move::SlobGrab, 0.9},
    {116, Move::SlobGrab, 0.6},
    {117, Move::SlobGrab, 0.3},
    {119, Move::TailPress, 0.5},
    {120, Move::TailPress, 1},
};

// ---- Sled.
inline constexpr FrameEntry kSledFrames[] = {
    {0, Move::Stand},
    {1, Move::DropIn, 1 / 8.0},
    {2, Move::DropIn, 2 / 8.0},
    {3, Move::DropIn, 3 / 8.0},
    {4, Move::DropIn, 4 / 8.0},
    {5, Move::DropIn, 5 / 8.0},
    {6, Move::DropIn, 6 / 8.0},
    {7, Move::DropIn, 7 / 8.0},
    {8, Move::DropIn, 1},
    {9, Move::Roll},
    {11, Move::Push, 1 / 7.0},
    {12, Move::Push, 2 / 7.0},
    {13, Move::Push, 3 / 7.0},
    {14, Move::Push, 4 / 7.0},
    {15, Move::Push, 5 / 7.0},
    {16, Move::Push, 6 / 7.0},
    {17, Move::Push, 1},
    {22, Move::Tuck, 0.2},
    {23, Move::Tuck, 0.4},
    {24, Move::Tuck, 0.6},
    {25, Move::Tuck, 0.8},
    {26, Move::Tuck, 1},
    {27, Move::FrontTuck, 0.8},
    {28, Move::FrontTuck, 0.6},
    {29, Move::FrontTuck, 0.8},
    {30, Move::FrontTuck, 1},
    {33, Move::Gymnasty, 0.2},
    {34, Move::Gymnasty, 0.4},
    {35, Move::Gymnasty, 0.6},
    {36, Move::Gymnasty, 0.8},
    {37, Move::Gymnasty, 1},
    {38, Move::IndyGrab, 0.2},
    {39, Move::IndyGrab, 0.4},
    {40, Move::IndyGrab, 0.6},
    {41, Move::IndyGrab, 0.8},
    {42, Move::IndyGrab, 1},
    {44, Move::MuleKick, 1 / 6.0},
    {45, Move::MuleKick, 2 / 6.0},
    {46, Move::MuleKick, 3 / 6.0},
    {47, Move::MuleKick, 4 / 6.0},
    {48, Move::MuleKick, 5 / 6.0},
    {49, Move::MuleKick, 1},
    {50, Move::NoHands, 0.2},
    {51, Move::NoHands, 0.4},
    {52, Move::NoHands, 0.6},
    {53, Move::NoHands, 0.8},
    {54, Move::NoHands, 1},
    {55, Move::ShowOff, 1 / 11.0},
    {56, Move::ShowOff, 2 / 11.0},
    {57, Move::ShowOff, 3 / 11.0},
    {58, Move::ShowOff, 4 / 11.0},
    {59, Move::ShowOff, 5 / 11.0},
    {60, Move::ShowOff, 6 / 11.0},
    {61, Move::ShowOff, 7 / 11.0},
    {62, Move::ShowOff, 8 / 11.0},
    {63, Move::ShowOff, 9 / 11.0},
    {64, Move::ShowOff, 10 / 11.0},
    {65, Move::ShowOff, 1},
    {66, Move::BulletAir, 1 / 6.0},
    {67, Move::BulletAir, 2 / 6.0},
    {68, Move::BulletAir, 3 / 6.0},
    {69, Move::BulletAir, 4 / 6.0},
    {70, Move::BulletAir, 5 / 6.0},
    {71, Move::BulletAir, 1},
    {77, Move::HandstandGrind, 0.2},
    {78, Move::HandstandGrind, 0.4},
    {79, Move::HandstandGrind, 0.6},
    {80, Move::HandstandGrind, 0.8},
    {81, Move::HandstandGrind, 1},
    {82, Move::SledNoseGrind, 0.25},
    {83, Move::SledNoseGrind, 0.5},
    {84, Move::SledNoseGrind, 0.75},
    {85, Move::SledNoseGrind, 1},
    {88, Move::RelaxGrind, 0.2},
    {89, Move::RelaxGrind, 0.4},
    {90, Move::RelaxGrind, 0.6},
    {91, Move::RelaxGrind, 0.8},
    {92, Move::RelaxGrind, 1},
    {93, Move::SledTailGrind, 0.2},
    {94, Move::SledTailGrind, 0.4},
    {95, Move::SledTailGrind, 0.6},
    {96, Move::SledTailGrind, 0.8},
    {97, Move::SledTailGrind, 1},
    {99, Move::Victory, 0.1},
    {100, Move::Victory, 0.2},
    {101, Move::Victory, 0.3},
    {102, Move::Victory, 0.4},
    {103, Move::Victory, 0.5},
    {104, Move::Victory, 0.6},
    {105, Move::Victory, 0.7},
    {106, Move::Victory, 0.8},
    {107, Move::Victory, 0.9},
    {108, Move::Victory, 1},
    {110, Move::Crouch, 0.4},
    {111, Move::Crouch, 0.7},
    {112, Move::Crouch, 1},
    {113, Move::Grind5050, 0.33},
    {114, Move::Grind5050, 0.66},
    {115, Move::Grind5050, 1},
};

// ---- Skis.
inline constexpr FrameEntry kSkiFrames[] = {
    {0, Move::Roll},
    {1, Move::Push, 1 / 6.0},
    {2, Move::Push, 2 / 6.0},
    {3, Move::Push, 3 / 6.0},
    {4, Move::Push, 4 / 6.0},
    {5, Move::Push, 5 / 6.0},
    {6, Move::Push, 1},
    {11, Move::TakeOff, 0},
    {12, Move::TakeOff, 1},
    {13, Move::Rise, 0.5},
    {14, Move::Rise, 1},
    {15, Move::Extend, 0.33},
    {16, Move::Extend, 0.66},
    {17, Move::Extend, 1},
    {18, Move::Crouch, 0.5},
    {19, Move::Crouch, 0.8},
    {20, Move::Crouch, 1},
    {22, Move::BackScratcher, 0.25},
    {23, Move::BackScratcher, 0.5},
    {24, Move::BackScratcher, 0.75},
    {25, Move::BackScratcher, 1},
    {27, Move::Daffy, 0.2},
    {28, Move::Daffy, 0.4},
    {29, Move::Daffy, 0.6},
    {30, Move::Daffy, 0.8},
    {31, Move::Daffy, 1},
    {33, Move::Tuck, 0.25},
    {34, Move::Tuck, 0.5},
    {35, Move::Tuck, 0.75},
    {36, Move::Tuck, 0.9},
    {37, Move::Tuck, 1},
    {38, Move::Tuck, 1},
    {39, Move::Tuck, 0.9},
    {40, Move::Tuck, 0.75},
    {41, Move::Tuck, 0.5},
    {42, Move::Tuck, 0.25},
    {44, Move::FrontTuck, 0.25},
    {45, Move::FrontTuck, 0.5},
    {46, Move::FrontTuck, 0.75},
    {47, Move::FrontTuck, 1},
    {48, Move::FrontTuck, 1},
    {49, Move::FrontTuck, 0.75},
    {50, Move::FrontTuck, 0.5},
    {51, Move::FrontTuck, 0.25},
    {55, Move::SpinTailGrab, 36},
    {56, Move::SpinTailGrab, 72},
    {57, Move::SpinTailGrab, 108},
    {58, Move::SpinTailGrab, 144},
    {59, Move::SpinTailGrab, 180},
    {60, Move::SpinTailGrab, 216},
    {61, Move::SpinTailGrab, 252},
    {62, Move::SpinTailGrab, 288},
    {63, Move::SpinTailGrab, 324},
    {64, Move::SpinTailGrab, 360},
    {66, Move::IronCross, 0.2},
    {67, Move::IronCross, 0.4},
    {68, Move::IronCross, 0.6},
    {69, Move::IronCross, 0.8},
    {70, Move::IronCross, 1},
    {71, Move::TailGrab, 0.2},
    {72, Move::TailGrab, 0.4},
    {73, Move::TailGrab, 0.6},
    {74, Move::TailGrab, 0.8},
    {75, Move::TailGrab, 1},
    {77, Move::Stand},
    {78, Move::DropIn, 1 / 7.0},
    {79, Move::DropIn, 2 / 7.0},
    {80, Move::DropIn, 3 / 7.0},
    {81, Move::DropIn, 4 / 7.0},
    {82, Move::DropIn, 5 / 7.0},
    {83, Move::DropIn, 6 / 7.0},
    {84, Move::DropIn, 1},
    {88, Move::Victory, 1 / 11.0},
    {89, Move::Victory, 2 / 11.0},
    {90, Move::Victory, 3 / 11.0},
    {91, Move::Victory, 4 / 11.0},
    {92, Move::Victory, 5 / 11.0},
    {93, Move::Victory, 6 / 11.0},
    {94, Move::Victory, 7 / 11.0},
    {95, Move::Victory, 8 / 11.0},
    {96, Move::Victory, 9 / 11.0},
    {97, Move::Victory, 10 / 11.0},
    {98, Move::Victory, 1},
    {99, Move::Chinko, 0.2},
    {100, Move::Chinko, 0.4},
    {101, Move::Chinko, 0.6},
    {102, Move::Chinko, 0.8},
    {103, Move::Chinko, 1},
    {105, Move::KneeGrind, 0.2},
    {106, Move::KneeGrind, 0.4},
    {107, Move::KneeGrind, 0.6},
    {108, Move::KneeGrind, 0.8},
    {109, Move::KneeGrind, 1},
    {110, Move::OneFoot, 0.33},
    {111, Move::OneFoot, 0.66},
    {112, Move::OneFoot, 1},
    {113, Move::RailSlide, 0.2},
    {114, Move::RailSlide, 0.4},
    {115, Move::RailSlide, 0.6},
    {116, Move::RailSlide, 0.8},
    {117, Move::RailSlide, 1},
    {118, Move::Grind5050, 0.33},
    {119, Move::Grind5050, 0.66},
    {120, Move::Grind5050, 1},
};

// ---- Snow-skateboard.
inline constexpr FrameEntry kSnowSkateFrames[] = {
    {0, Move::Push, 0},
    {1, Move::Push, 1 / 8.0},
    {2, Move::Push, 2 / 8.0},
    {3, Move::Push, 3 / 8.0},
    {4, Move::Push, 4 / 8.0},
    {5, Move::Push, 5 / 8.0},
    {6, Move::Push, 6 / 8.0},
    {7, Move::Push, 7 / 8.0},
    {8, Move::Push, 1},
    {11, Move::Roll},
    {12, Move::TakeOff, 0},
    {13, Move::TakeOff, 1},
    {14, Move::Rise, 1},
    {15, Move::Extend, 0.33},
    {16, Move::Extend, 0.66},
    {17, Move::Extend, 1},
    {18, Move::Crouch, 0.5},
    {19, Move::BoardSlide, 0.5},
    {20, Move::BoardSlide, 1},
    {21, Move::Tuck, 0.35},
    {22, Move::Kickflip, 0},
    {23, Move::Kickflip, 0.2},
    {24, Move::Kickflip, 0.4},
    {25, Move::Kickflip, 0.6},
    {26, Move::Kickflip, 0.8},
    {27, Move::Kickflip, 1},
    {33, Move::NollieFlip, 1 / 9.0},
    {34, Move::NollieFlip, 2 / 9.0},
    {35, Move::NollieFlip, 3 / 9.0},
    {36, Move::NollieFlip, 4 / 9.0},
    {37, Move::NollieFlip, 5 / 9.0},
    {38, Move::NollieFlip, 6 / 9.0},
    {39, Move::NollieFlip, 7 / 9.0},
    {40, Move::NollieFlip, 8 / 9.0},
    {41, Move::NollieFlip, 1},
    {43, Move::NollieShuvit, 1 / 7.0},
    {44, Move::TreFlip, 1 / 9.0},
    {45, Move::TreFlip, 2 / 9.0},
    {46, Move::TreFlip, 3 / 9.0},
    {47, Move::TreFlip, 4 / 9.0},
    {48, Move::TreFlip, 5 / 9.0},
    {49, Move::TreFlip, 6 / 9.0},
    {50, Move::TreFlip, 7 / 9.0},
    {51, Move::TreFlip, 8 / 9.0},
    {52, Move::TreFlip, 1},
    {53, Move::NollieShuvit, 2 / 7.0},
    {54, Move::NollieShuvit, 3 / 7.0},
    {55, Move::Shuvit, 1 / 7.0},
    {56, Move::Shuvit, 2 / 7.0},
    {57, Move::Shuvit, 3 / 7.0},
    {58, Move::Shuvit, 4 / 7.0},
    {59, Move::Shuvit, 5 / 7.0},
    {60, Move::Shuvit, 6 / 7.0},
    {61, Move::Shuvit, 1},
    {62, Move::NollieShuvit, 4 / 7.0},
    {63, Move::NollieShuvit, 5 / 7.0},
    {64, Move::NollieShuvit, 6 / 7.0},
    {65, Move::NollieShuvit, 1},
    {66, Move::Benihana, 1 / 8.0},
    {67, Move::Benihana, 2 / 8.0},
    {68, Move::Benihana, 3 / 8.0},
    {69, Move::Benihana, 4 / 8.0},
    {70, Move::Benihana, 5 / 8.0},
    {71, Move::Benihana, 6 / 8.0},
    {72, Move::Benihana, 7 / 8.0},
    {73, Move::Benihana, 1},
    {76, Move::Tuck, 1},
    {77, Move::FiveO, 0.33},
    {78, Move::FiveO, 0.66},
    {79, Move::FiveO, 1},
    {80, Move::Krooks, 0.33},
    {81, Move::Krooks, 0.66},
    {82, Move::Krooks, 1},
    {86, Move::Crouch, 0.75},
    {87, Move::Crouch, 1},
    {91, Move::Grind5050, 1},
    {94, Move::NollieTre, 1 / 7.0},
    {95, Move::NollieTre, 2 / 7.0},
    {96, Move::NollieTre, 3 / 7.0},
    {97, Move::NollieTre, 4 / 7.0},
    {98, Move::NollieTre, 5 / 7.0},
    {99, Move::Victory, 1 / 13.0},
    {100, Move::Victory, 2 / 13.0},
    {101, Move::Victory, 3 / 13.0},
    {102, Move::Victory, 4 / 13.0},
    {103, Move::Victory, 5 / 13.0},
    {104, Move::Victory, 6 / 13.0},
    {105, Move::Victory, 7 / 13.0},
    {106, Move::Victory, 8 / 13.0},
    {107, Move::Victory, 9 / 13.0},
    {108, Move::Victory, 10 / 13.0},
    {109, Move::Victory, 11 / 13.0},
    {110, Move::Victory, 12 / 13.0},
    {111, Move::Victory, 1},
    {112, Move::Stand},
    {113, Move::DropIn, 1 / 3.0},
    {114, Move::DropIn, 2 / 3.0},
    {115, Move::DropIn, 1},
    {117, Move::NollieTre, 6 / 7.0},
    {118, Move::NollieTre, 1},
    {119, Move::Tuck, 0.75},
    {120, Move::Tuck, 0.55},
};

// ---- BMX.
inline constexpr FrameEntry kBmxFrames[] = {
    {0, Move::Roll},
    {1, Move::Push, 1 / 6.0},
    {2, Move::Push, 2 / 6.0},
    {3, Move::Push, 3 / 6.0},
    {4, Move::Push, 4 / 6.0},
    {5, Move::Push, 5 / 6.0},
    {6, Move::Push, 1},
    {11, Move::TakeOff, 0},
    {12, Move::BunnyHop, 0.25},
    {13, Move::BunnyHop, 0.5},
    {14, Move::BunnyHop, 0.75},
    {15, Move::BunnyHop, 1},
    {16, Move::Extend, 0.5},
    {17, Move::Extend, 1},
    {18, Move::Crouch, 0.3},
    {19, Move::Crouch, 0.65},
    {20, Move::Crouch, 1},
    {22, Move::Tuck, 0.35},
    {23, Move::Tuck, 0.7},
    {24, Move::Tuck, 1},
    {25, Move::Tuck, 0.7},
    {26, Move::Tuck, 0.35},
    {27, Move::FrontTuck, 0.35},
    {28, Move::FrontTuck, 0.7},
    {29, Move::FrontTuck, 1},
    {30, Move::FrontTuck, 0.7},
    {31, Move::FrontTuck, 0.35},
    {33, Move::Superman, 0.25},
    {34, Move::Superman, 0.5},
    {35, Move::Superman, 0.75},
    {36, Move::Superman, 1},
    {44, Move::Tailwhip, 1 / 11.0},
    {45, Move::Tailwhip, 2 / 11.0},
    {46, Move::Tailwhip, 3 / 11.0},
    {47, Move::Tailwhip, 4 / 11.0},
    {48, Move::Tailwhip, 5 / 11.0},
    {49, Move::Tailwhip, 6 / 11.0},
    {50, Move::Tailwhip, 7 / 11.0},
    {51, Move::Tailwhip, 8 / 11.0},
    {52, Move::Tailwhip, 9 / 11.0},
    {53, Move::Tailwhip, 10 / 11.0},
    {54, Move::Tailwhip, 1},
    {55, Move::Spin, 40},
    {56, Move::Spin, 80},
    {57, Move::Spin, 120},
    {58, Move::Spin, 160},
    {59, Move::Spin, 200},
    {60, Move::Spin, 240},
    {61, Move::Spin, 280},
    {62, Move::Spin, 320},
    {63, Move::Spin, 360},
    {65, Move::Smith, 0.33},
    {66, Move::Icepick, 0.33},
    {67, Move::Icepick, 0.66},
    {68, Move::Icepick, 1},
    {69, Move::Toothpick, 0.33},
    {70, Move::Toothpick, 0.66},
    {71, Move::Toothpick, 1},
    {72, Move::Feeble, 0.33},
    {73, Move::Feeble, 0.66},
    {74, Move::Feeble, 1},
    {75, Move::Smith, 1},
    {76, Move::Smith, 0.66},
    {77, Move::Barspin, 1 / 8.0},
    {78, Move::Barspin, 2 / 8.0},
    {79, Move::Barspin, 3 / 8.0},
    {80, Move::Barspin, 4 / 8.0},
    {81, Move::Barspin, 5 / 8.0},
    {82, Move::Barspin, 6 / 8.0},
    {83, Move::Barspin, 7 / 8.0},
    {84, Move::Barspin, 1},
    {91, Move::Stand},
    {92, Move::DropIn, 0.2},
    {93, Move::DropIn, 0.4},
    {94, Move::DropIn, 0.6},
    {95, Move::DropIn, 0.8},
    {96, Move::DropIn, 1},
    {99, Move::Victory, 1 / 13.0},
    {100, Move::Victory, 2 / 13.0},
    {101, Move::Victory, 3 / 13.0},
    {102, Move::Victory, 4 / 13.0},
    {103, Move::Victory, 5 / 13.0},
    {104, Move::Victory, 6 / 13.0},
    {105, Move::Victory, 7 / 13.0},
    {106, Move::Victory, 8 / 13.0},
    {107, Move::Victory, 9 / 13.0},
    {108, Move::Victory, 10 / 13.0},
    {109, Move::Victory, 11 / 13.0},
    {110, Move::Victory, 12 / 13.0},
    {111, Move::Victory, 1},
    {112, Move::BikeNoHands, 0.2},
    {113, Move::BikeNoHands, 0.45},
    {114, Move::BikeNoHands, 0.7},
    {115, Move::BikeNoHands, 0.9},
    {116, Move::BikeNoHands, 1},
    {117, Move::BikeNoHands, 0.8},
    {118, Move::BikeNoHands, 0.55},
    {119, Move::BikeNoHands, 0.3},
    {120, Move::BikeNoHands, 0.1},
};

struct Sheet {
    const char* textureName;
    Ride ride;
    std::span<const FrameEntry> frames;
};

inline constexpr Sheet kSheets[] = {
    {"SkaterFrames_HD", Ride::Snowboard, kSnowboardFrames},
    {"SledFrames_HD", Ride::Sled, kSledFrames},
    {"SkiFrames_HD", Ride::Ski, kSkiFrames},
    {"SnowSkateFrames_HD", Ride::SnowSkate, kSnowSkateFrames},
    {"DazezediFrames_HD", Ride::Dazezedi, kSnowboardFrames},
    {"BMXFrames_HD", Ride::Bmx, kBmxFrames},
};

}  // namespace artgen::frames
