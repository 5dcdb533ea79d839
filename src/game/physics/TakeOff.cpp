// Take-off, falls, landings, grinds, slams and flips: the events that change how the rider moves.
#include <algorithm>
#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "game/level/Tile.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

void SkaterControl::DropBoardAndTakeOff() {
    standingStill = false;
    currentMoveType = MOVE_ROLLING;
    if (!GlobalSettings::pushTrickTip) {
        GlobalSettings::pushTrickTip = true;
        GlobalSettings::SavePushTrickTip();
        showTrickTip = true;
        showingPushTrickTip = true;
    }
    DoTrick(TRICK_PUSH);
    PlayLandSound();
    PlayRollSound();
}

void SkaterControl::OnJumpStart(bool inertiaDrivenJump) {
    if (boosting || preventJumpBoost || currentMoveType == MOVE_SLAMMING) return;
    SetJumpSoundVolume(0.7f);
    const float now = context().time.time();
    if (lastJumpWasInertia && now - lastInertiaJumpTime >= inertiaTrickJumpBuffer) return;
    if (jumpTrickComboCount > 0 && !lastJumpWasInertia) return;

    forwardBoost = false;
    lastJumpWasInertia = inertiaDrivenJump;
    if (inertiaDrivenJump) lastInertiaJumpTime = now;
    StopRollSound();

    if (currentMoveType == MOVE_GRINDING || currentMoveType == MOVE_FALLING) {
        moveVector.y = popGrindForce;
        if (moveVector.x < popGrindForwardMomentumBoostStartThreshold)
            moveVector.x += popGrindForwardMomentumBoost;
    } else {
        moveVector.y = popNormalForce;
    }
    if (!inertiaDrivenJump) {
        jumpTrickComboCount += 1;
        // The kicker boost: rising ground under the board adds lift, more at speed.
        const float rear = currRearTile && rearCollisionPoint
                               ? currRearTile->GetSlopeAtCollisionPoint(rearCollisionPoint)
                               : 0;
        const float mid = currTile && collisionPoint ? currTile->GetSlopeAtCollisionPoint(collisionPoint) : 0;
        float s = std::min({rear, mid, lastCollisionSlope});
        if (s < 0) {
            s = std::max(s, -45.0f);
            const double v = std::min(static_cast<double>(moveVector.x), static_cast<double>(maximumSpeed));
            const double k = std::max(0.8, v / maximumSpeed);
            moveVector.y +=
                std::min(static_cast<double>(maxKickerBoostForce), (s / -45.0) * k * maxKickerBoostForce);
        }
    }
    StopAllLoopingSounds();
    if (!inertiaDrivenJump) PlayJumpSound();
    collisionLock = false;
    currentMoveType = MOVE_JUMPING;
    lastJumpTime = now;
}

void SkaterControl::OnFallStart() {
    boosting = false;
    collisionLock = false;
    trickBufferAllowed = currentMoveType == MOVE_GRINDING || currentMoveType == MOVE_ROLLING;
    if (currentMoveType == MOVE_SLAMMING) return;
    currentMoveType = MOVE_FALLING;
    StopAllLoopingSounds();
    lastFallTime = context().time.time();
}

void SkaterControl::OnFallLand() {
    jumpTrickComboCount = 0;
    lastJumpWasInertia = false;
    lastCollisionSlope = 0;
    preventJumpBoost = false;
    if (currentMoveType == MOVE_SLAMMING) return;

    boosting = false;
    forwardBoost = false;
    Tile::grindDepth = Tile::normalGrindDepth;
    trickBufferAllowed = true;
    currentTrick = TRICK_NONE;
    currentMoveType = MOVE_ROLLING;
    StopAllLoopingSounds();
    PlayRollSound();
    CheckVehicleContact(false);
    EndTrickCombo();

    const float a = currTile && collisionPoint ? currTile->GetSlopeAtCollisionPoint(collisionPoint) : 0;
    if (isFlipping) {
        const bool unfinishedDouble = numberOfBackflipRotations >= 2;
        const double z = engine::Wrap360(theSkater->eulerAngles().z);
        isFlipping = false;
        rotationAmount = 0;
        numberOfBackflipRotations = 1;
        backflipSpeed = singleBackflipSpeed;
        // An unfinished double flip only lands upright within 20 degrees of 90 minus the slope.
        if (unfinishedDouble && (z < 90 - a - 20 || z > 90 - a + 20)) {
            OnSlamStart();
            return;
        }
    }

    const double y = moveVector.y;
    moveVector.x = std::max(moveVector.x, 0.0);
    if (y > softLandingThreshold) {
        DoTrick(TRICK_LAND_SOFT);
        if (a < 0) {
            moveVector.y = 0;
            moveVector.x -= frictionLandSoft;
            if (a < -20) moveVector *= 0.9;
        } else {
            moveVector.x += (a / -45.0) * y * 0.15;
        }
    } else if (a < 0) {
        DoTrick(TRICK_LAND_HARD);
        if (a < -20) moveVector *= 0.9;
    } else {
        DoTrick(TRICK_LAND_SOFT);
        moveVector.x += (a / -45.0) * y * 0.3;
    }
    PlayLandSound();
    moveVector.y = 0;
    if (!IsTricking()) prevTrick = TRICK_NONE;
}

void SkaterControl::OnGrindStart() {
    lastCollisionSlope = 0;
    preventJumpBoost = false;
    lastJumpWasInertia = false;
    jumpTrickComboCount = 0;
    if (currentMoveType == MOVE_SLAMMING) return;
    trickBufferAllowed = true;
    if (currentMoveType == MOVE_GRINDING) return;

    const float a = currTile && collisionPoint ? currTile->GetSlopeAtCollisionPoint(collisionPoint) : 0;
    const double b = (a / 25.0) * moveVector.y;
    moveVector.x += (a > 1 ? -0.25 : -0.03) * b;
    moveVector.x = std::max(moveVector.x, static_cast<double>(minGrindSpeed));
    moveVector.y = 0;
    if (!IsGrindTrick(currentTrick)) DoTrick(defaultGrindTrick);
    currentMoveType = MOVE_GRINDING;
    StopRollSound();
    StopAllLoopingSounds();
    PlayLedgeGrindSound();
    CheckVehicleContact(true);
    Tile::grindDepth = IsDeepGrindTrick(currentTrick) ? Tile::smithGrindDepth : Tile::normalGrindDepth;
    if (currTile) currTile->CheckCollision(theSkater, collisionPoint, true);
}

void SkaterControl::CheckVehicleContact(bool grinding) {
    if (!currTile || !currTile->IsVehicle(theSkater)) return;
    if (grinding) vehicleBonus = true;
    if (timeSinceCarHorn >= carHornDelay) {
        timeSinceCarHorn = 0;
        PlayCarHorn();
    }
}

void SkaterControl::OnSlamStart() {
    SubtractLife();
    currentMoveType = MOVE_SLAMMING;
    CancelCombo();
    {
        // The slam's count and the lives it cost are saved as one.
        const GlobalSettings::SaveGroup together;
        GlobalSettings::AddLevelSelectSlamCount();
        GlobalSettings::SaveLevelSelectUserData();
    }
    GlobalSettings::LoadLevelSelectUserData();
    UpdateCurrentScore();
    ResetTokens();
    ResetJoystick();
    if (GlobalSettings::levelSelectAutoMode)
        ResetAutoModeButtons();
    else
        ResetManualModeButtons();
    StopAllSounds();
    if (GlobalSettings::screamEnabled) PlaySlamSound();
    boosting = false;
}

void SkaterControl::UpdateSlam() {
    slamTimer += currentDelta;
    if (slamTimer >= slamDelay) {
        slamTimer = 0;
        SetSkaterPositionAtLastCheckpoint();
        ResetGame();
        ResetMovingItems();
        if (GlobalSettings::levelSelectNumberOfLives == 0) ShowEndgameMenu(MENU_GAME_OVER);
    }
}

void SkaterControl::StartFlip(bool isForwardFlip) {
    forwardFlipping = isForwardFlip;
    if (currRearTile && rearCollisionPoint)
        startRotation = currRearTile->GetSlopeAtCollisionPoint(rearCollisionPoint);
    else if (currTile && collisionPoint)
        startRotation = currTile->GetSlopeAtCollisionPoint(collisionPoint);
    else
        startRotation = 0;
    rotationAmount = 0;
    isFlipping = true;
}

void SkaterControl::UpdateFlip() {
    if (!isFlipping || !theSkater) return;
    const float speed = backflipSpeed;
    const float shortBy = forwardFlipping ? 0.0f : 60.0f;
    if (rotationAmount - startRotation > numberOfBackflipRotations * 360.0f - shortBy) {
        // A back flip ends 60 degrees short; turning to the slope does the rest.
        isFlipping = false;
        numberOfBackflipRotations = 1;
        backflipSpeed = singleBackflipSpeed;
        rotationAmount = 0;
    }
    const float step = speed * currentDelta;
    rotationAmount += step;
    theSkater->RotateZ(forwardFlipping ? -step : step);
}

namespace {

template <std::size_t N>
bool AnyGrind(SkaterControl& sc, const std::array<std::pair<int, int>, N>& offsets,
              std::array<Tile*, N>& scratch) {
    const glm::dvec2 cell = sc.GetCurrentTileIndex(sc.POINT_MID);
    const int c = static_cast<int>(cell.x), r = static_cast<int>(cell.y);
    // Every cell is looked up first, then asked: a shared tile answers for the last cell of its id.
    for (std::size_t i = 0; i < N; ++i)
        scratch[i] = sc.GetTileAtIndex(c + offsets[i].first, r + offsets[i].second, false);
    for (Tile* t : scratch)
        if (t && t->IsGrind(sc.collisionPoint)) return true;
    return false;
}

constexpr std::array<std::pair<int, int>, 24> kRangeCells = {{
    {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5},
    {1, 6}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7},
}};

constexpr std::array<std::pair<int, int>, 11> kCloseRangeCells = {{
    {0, 1},
    {0, 2},
    {0, 3},
    {1, 0},
    {1, 1},
    {1, 2},
    {1, 3},
    {2, 2},
    {2, 3},
    {3, 2},
    {3, 3},
}};

}  // namespace

bool SkaterControl::IsInRangeOfGrindableTile() {
    if (currentMoveType == MOVE_SLAMMING || !collisionPoint) return false;
    if (currTile && currTile->IsGrind(collisionPoint)) return true;
    return AnyGrind(*this, kRangeCells, rangeTiles);
}

bool SkaterControl::IsInCloseRangeOfGrindableTile() {
    if (currentMoveType == MOVE_SLAMMING || !collisionPoint) return false;
    if (currTile && currTile->IsGrind(collisionPoint)) return true;
    return AnyGrind(*this, kCloseRangeCells, closeRangeTiles);
}
