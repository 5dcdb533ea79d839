// The running combo, its score and the trick label near the top-left of the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

struct ComboState {
    std::vector<int> currentComboList;  // trick ids of the running combo, in order
    // The key (ArrayListToString) of every combo landed in this attempt: landing the same combo
    // again earns less.
    std::vector<std::string> comboList;
    bool inTrickCombo = false;
    int currentScoringTrick = 0;  // the last trick added (TRICK_NONE when there is none)
    float currentComboScore = 0;
    // A grind asked for on the way down to a rail: it joins the combo once the rider grinds.
    int fillerTrickInWaiting = 0;
    float timeInAirSinceLastTrick = 0;  // seconds off the rails since the last hang-time bonus
    float bigGapHangTime = 1;           // this long in the air makes the next trick worth half again
    bool vehicleBonus = false;          // the rider ground on a vehicle in this combo
    bool comboBonus = false;            // the last landed combo was long enough for a multiplier
    int comboMultiplier = 0;            // that multiplier, truncated
    bool dudLanding = false;            // the combo ended in a sketchy landing
    float autoModeTrickScore = 100;     // every trick's score under the automatic controls
    float extraLifeScore = 30000;       // each multiple of this in the run score earns a life
    std::string tricksDisplayText;
    float trickDisplayTimer = 0, trickDisplayDelay = 1;  // a finished combo stays up this long
    float trickDisplayOffsetY = 0;                       // how far the trick label has scrolled up
    float trickRowOffsetAmount = 3.07f;                  // scroll per line beyond the visible ones
    float textRowsVisible = 2;
    bool boostingCombo = false;  // the combo began with a boost pickup: its jump shows as "BOOST"
    // Trick label colours while a combo runs, once it is landed and once it has failed: bright
    // letters in a dark outline, readable on every location's sky. The lives, score and token
    // labels use guiComboLandedColor, chosen by location at scene start.
    engine::Color guiTextColor{1, 1, 1, 1};
    engine::Color trickLandedColor{1, 0.82f, 0.2f, 1};
    engine::Color guiComboLandedColor{0.2f, 0.2f, 0.2f, 1};
    engine::Color guiComboFailedColor{1, 0.3f, 0.3f, 1};
    engine::Color trickOutlineColor{0.06f, 0.08f, 0.14f, 1};
};
