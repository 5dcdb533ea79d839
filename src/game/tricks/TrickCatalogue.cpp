// Trick requests: the one door every trick passes through, the random choices of the automatic
// controls, and the questions about what kind of trick an id is.
#include <algorithm>

#include "engine/core/Context.h"
#include "game/level/Tile.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

bool SkaterControl::DoTrick(int trickType) {
    // Flips start their rotation before anything is checked, so even a refused flip turns the rider.
    if (trickType == TRICK_SKI_DOUBLE_BACK_FLIP) {
        air.numberOfBackflipRotations = 2;
        tuning.backflipSpeed = tuning.doubleBackflipSpeed;
        StartFlip(false);
    } else if (trickType == TRICK_SNOWBOARD_BACK_FLIP || trickType == TRICK_SNOWSKATE_BACKFLIP ||
               trickType == TRICK_SNOWBOARD_MISTY_FLIP || trickType == TRICK_SLED_BACK_FLIP ||
               trickType == TRICK_SKI_BACK_FLIP || trickType == TRICK_BMX_BACKFLIP ||
               trickType == TRICK_BMX_NOHANDS_FLIP) {
        air.numberOfBackflipRotations = 1;
        tuning.backflipSpeed = tuning.singleBackflipSpeed;
        StartFlip(false);
    } else if (trickType == TRICK_SNOWBOARD_FRONT_FLIP || trickType == TRICK_SLED_FRONT_FLIP ||
               trickType == TRICK_SKI_FRONT_FLIP || trickType == TRICK_BMX_FRONTFLIP) {
        air.numberOfBackflipRotations = 1;
        tuning.backflipSpeed = tuning.singleBackflipSpeed;
        StartFlip(true);
    }

    // A grind needs a rail within reach and cannot replace another grind. Asking for any grind but
    // the plain one marks the grind tip as no longer needed.
    if (IsGrindTrick(trickType)) {
        if (!IsInRangeOfGrindableTile()) return false;
        if (IsGrindTrick(currentTrick)) return false;
        if (trickType != rideTricks.defaultGrindTrick) {
            GlobalSettings::customGrind = true;
            GlobalSettings::SaveCustomGrind();
        }
    }

    // A push needs ground under the board.
    if (trickType == TRICK_PUSH && (!ground.currTile || currentMoveType == MOVE_JUMPING ||
                                    currentMoveType == MOVE_FALLING || currentMoveType == MOVE_GRINDING))
        return false;

    // The BMX pedals in three cadences by speed; the other rides always push at the medium one.
    if (GlobalSettings::currentVehicleType == VehicleType::BMX) {
        const double v = moveVector.x;
        const double m = tuning.maximumSpeed;
        if (v < m / 3)
            animation.pushFrames = animation.pushSlowFrames;
        else if (m / 1.25 > v)
            animation.pushFrames = animation.pushMedFrames;
        else
            animation.pushFrames = animation.pushFastFrames;
    } else {
        animation.pushFrames = animation.pushMedFrames;
    }

    // A running trick can only be cut short by a grind, and only once it has reached its combo
    // frame. Otherwise anything new is taken, but not the move already showing.
    const bool tricking = IsTricking();
    if (tricking) {
        if (currentFrame < TrickComboFramesOf(currentTrick)) return false;
        if (!IsGrindTrick(trickType)) return false;
    } else if (trickType == currentTrick) {
        return false;
    }

    if (currentTrick == TRICK_PUSH && controls.pushButtonCached) controls.justFinishedPushing = true;
    currentTrick = trickType;
    currentFrame = 0;
    if (IsNonScoringTrick(trickType)) return true;
    if (!tricking) motion.trickBufferAllowed = false;

    Tile::grindDepth = Tile::normalGrindDepth;
    AddTrickToCombo(trickType);
    return true;
}

void SkaterControl::DoRandomTrick() {
    engine::Random& random = engine::Context::Get().random;
    rideTricks.lastRandomGrind = -1;
    int trick = rideTricks.randomFlatTricks[static_cast<std::size_t>(random.Range(0, 4))];

    // A slope below -27 degrees under the rear of the board calls for a jump trick instead.
    if (ground.currTile && motion.rearCollisionPoint &&
        ground.currTile->GetSlopeAtCollisionPoint(motion.rearCollisionPoint) < -27) {
        trick = rideTricks.randomJumpTricks[static_cast<std::size_t>(random.Range(0, 4))];
        DoTrick(trick);
        rideTricks.lastRandomTrick = trick;
        return;
    }
    // Try not to repeat the last flat trick: up to ten redraws.
    for (int redraw = 0; redraw < 10 && trick == rideTricks.lastRandomTrick; ++redraw)
        trick = rideTricks.randomFlatTricks[static_cast<std::size_t>(random.Range(0, 4))];
    DoTrick(trick);
    rideTricks.lastRandomTrick = trick;
}

void SkaterControl::DoRandomGrind() {
    rideTricks.lastRandomTrick = -1;
    DoTrick(
        rideTricks.randomGrindTricks[static_cast<std::size_t>(engine::Context::Get().random.Range(0, 4))]);
}

namespace {

bool InPool(const std::array<int, 4>& pool, int trickID) {
    return std::find(pool.begin(), pool.end(), trickID) != pool.end();
}

}  // namespace

bool SkaterControl::IsGrindTrick(int trickID) const {
    return InPool(rideTricks.randomGrindTricks, trickID) || trickID == rideTricks.defaultGrindTrick;
}

bool SkaterControl::IsJumpTrick(int trickID) const {
    return InPool(rideTricks.randomJumpTricks, trickID) || trickID == rideTricks.defaultJumpTrick;
}

bool SkaterControl::IsFlatTrick(int trickID) const {
    return InPool(rideTricks.randomFlatTricks, trickID);
}

bool SkaterControl::IsTricking() const {
    // The push-off, the victory pose and every air or flat trick count; rolling, pushing, landing
    // and grinding do not.
    return currentTrick != TRICK_NONE && currentTrick != TRICK_PUSH && currentTrick != TRICK_LAND_SOFT &&
           currentTrick != TRICK_LAND_HARD && !IsGrindTrick(currentTrick);
}

bool SkaterControl::IsNonScoringTrick(int trickType) const {
    return trickType == TRICK_LAND_SOFT || trickType == TRICK_LAND_HARD || trickType == TRICK_PUSH ||
           trickType == TRICK_PUSH_OFF;
}

bool SkaterControl::IsDeepGrindTrick(int trickType) const {
    return trickType == TRICK_SNOWBOARD_BOARDSLIDE || trickType == TRICK_SNOWSKATE_BOARDSLIDE ||
           trickType == TRICK_SNOWSKATE_DARKSLIDE || trickType == TRICK_SNOWBOARD_BACKLIP;
}
