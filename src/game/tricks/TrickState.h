// What the trick catalogue and the rider's animation keep for the ride being played: the ride's
// joystick tables and pools (read from the trick table at scene start), its scores, and the frame
// player's state with the lists of the moves every ride has.
#pragma once

#include <array>

#include "engine/render/Material.h"
#include "game/tricks/FrameTables.h"
#include "game/tricks/TrickIds.h"

struct RideTricks {
    // Indexed by trick id: the current ride's twelve scoring tricks score, every other id 0.
    std::array<int, TrickIds::numberOfTricks> trickScores{};
    // The current ride's tricks by joystick direction (entry JOY_CENTER stays 0); grinds sit only
    // on the four diagonals.
    std::array<int, 9> directionalJumpAndFlatTricks{};
    std::array<int, 9> directionalGrindTricks{};
    // The pools of the automatic controls.
    std::array<int, 4> randomFlatTricks{};
    std::array<int, 4> randomJumpTricks{};
    std::array<int, 4> randomGrindTricks{};
    int defaultJumpTrick = 0;
    int defaultGrindTrick = 0;
    int lastRandomTrick = -1;
    int lastRandomGrind = -1;
};

// The frame player steps at most once per game frame, once frameDelay has passed since the last
// step.
struct RiderAnimation {
    float frameTimer = 0;
    float frameDelay = 0.03f;
    int framesAcross = 11;
    static constexpr float frameFraction = 0.08984375f;
    // The cells of a sheet: 11 rows of 11, frames 0 to 120.
    static constexpr int framesOnSheet = 121;
    int rollingFrame = 0, standingStillFrame = 0, pushOffStartFrame = 0;
    // The frame index at which a jump-type trick leaves the ground.
    int contactFrameNumber = 0;
    engine::MaterialPtr skaterFrames;
    int prevTrick = 0;

    // The lists of the moves every ride has: a single cell 0 until the ride's set-up puts the ride's
    // own in (all but raceLostFrames).
    FrameList pushOffFrames{kCellZeroFrames};
    FrameList landSoftFrames{kCellZeroFrames};
    FrameList landHardFrames{kCellZeroFrames};
    FrameList victoryFrames{kCellZeroFrames};
    FrameList raceLostFrames{kCellZeroFrames};
    FrameList pushSlowFrames{kCellZeroFrames};
    FrameList pushMedFrames{kCellZeroFrames};
    FrameList pushFastFrames{kCellZeroFrames};
    // The push cycle in use, picked from the three above by the rider's speed when a trick is asked for.
    FrameList pushFrames{kCellZeroFrames};
};

// Shows cell `frame` of a frame sheet (framesAcross cells to a row, square cells of frameFraction of
// the sheet) on a quad's material.
void ShowSheetFrame(engine::Material& material, int frame, int framesAcross);

// The first-time tips.
namespace engine {
struct TextLabel;
}
struct TrickTipState {
    bool showingPushTrickTip = false;
    bool showingMultiTrickTip = false;
    // The keyboard line written over the tip's picture, from the player's keys (a child of
    // trickTipBackground).
    engine::TextLabel* trickTipKeysText = nullptr;
};
