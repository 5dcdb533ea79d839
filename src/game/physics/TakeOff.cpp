// Take-off, falls, landings, grinds, slams and flips: the events that change how the rider moves.
#include <algorithm>
#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "game/level/Tile.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

namespace {
// The kicker boost: slopes steeper than this (degrees, rising) lift no more, and even a slow rider
// gets this share of the boost.
constexpr float kSteepestKicker = 45.0f;
constexpr double kLeastKickerShare = 0.8;
// An unfinished double flip lands upright only within this many degrees of upright on the slope.
constexpr float kDoubleFlipLandingWindow = 20;
// Landing on ground that rises more steeply than this (degrees) keeps only part of the speed.
constexpr float kSteepLanding = 20;
constexpr double kSteepLandingKeeps = 0.9;
// Landing on level or falling ground turns part of the fall into forward speed, in proportion to
// the slope (in full at kFullLandingSlope): a slow landing less, a fast one more.
constexpr double kFullLandingSlope = 45.0;
constexpr double kSlowLandingSlopeShare = 0.15;
constexpr double kFastLandingSlopeShare = 0.3;
// Meeting a rail turns part of the fall into a change of speed, in proportion to the rail's slope
// (in full at kGrindEntrySlope): more on a falling rail.
constexpr double kGrindEntrySlope = 25.0;
constexpr double kGrindEntryShareDownhill = 0.25;
constexpr double kGrindEntryShare = 0.03;
}  // namespace

// UpdateMovement does nothing while standingStill is set, so clearing it here is what lets the
// rider move.
void SkaterControl::DropBoardAndTakeOff() {
    flow.standingStill = false;
    currentMoveType = MOVE_ROLLING;
    // The flag is set and then saved, so the tip comes up on the first take-off and is skipped on
    // later ones.
    if (!GlobalSettings::pushTrickTip) {
        GlobalSettings::pushTrickTip = true;
        GlobalSettings::SavePushTrickTip();
        flow.showTrickTip = true;
        tips.showingPushTrickTip = true;
    }
    DoTrick(TRICK_PUSH);
    PlayLandSound();
    PlayRollSound();
}

// UpdateMovement passes true when the rider leaves the ground still moving upwards; such a jump is
// not counted, plays no jump sound and gets no kicker boost. All the refusals come before any jump
// state changes, so a refused call leaves the current move as it was.
void SkaterControl::OnJumpStart(bool inertiaDrivenJump) {
    if (air.boosting || air.preventJumpBoost || currentMoveType == MOVE_SLAMMING) return;
    SetJumpSoundVolume(0.7f);
    const float now = context().time.time();
    // After a take-off by momentum, another jump is accepted for inertiaTrickJumpBuffer seconds:
    // with a take-off at 10.0 and a buffer of 0.15, a jump at 10.1 passes and one at 10.2 is
    // refused. Landing or grinding clears the flag and lifts the limit.
    if (air.lastJumpWasInertia && now - air.lastInertiaJumpTime >= air.inertiaTrickJumpBuffer) return;
    // A counted jump blocks the next one until OnFallLand or OnGrindStart sets the count back to
    // zero.
    if (air.jumpTrickComboCount > 0 && !air.lastJumpWasInertia) return;

    motion.forwardBoost = false;
    air.lastJumpWasInertia = inertiaDrivenJump;
    if (inertiaDrivenJump) air.lastInertiaJumpTime = now;
    StopRollSound();

    if (currentMoveType == MOVE_GRINDING || currentMoveType == MOVE_FALLING) {
        // The pop replaces the vertical speed instead of adding to it, so a falling rider gets the
        // full lift.
        moveVector.y = tuning.popGrindForce;
        if (moveVector.x < tuning.popGrindForwardMomentumBoostStartThreshold)
            moveVector.x += tuning.popGrindForwardMomentumBoost;
    } else {
        moveVector.y = tuning.popNormalForce;
    }
    if (!inertiaDrivenJump) {
        air.jumpTrickComboCount += 1;
        // The kicker boost: rising ground under the board adds lift, more at speed.
        const float rear = ground.currRearTile && motion.rearCollisionPoint
                               ? ground.currRearTile->GetSlopeAtCollisionPoint(motion.rearCollisionPoint)
                               : 0;
        const float mid = ground.currTile && motion.collisionPoint
                              ? ground.currTile->GetSlopeAtCollisionPoint(motion.collisionPoint)
                              : 0;
        // Rising slopes are negative, so the minimum picks the steepest rise. lastCollisionSlope
        // keeps a ramp counting after the board has left it, until the next landing or grind: 0,
        // -10 and a remembered -30 give -30.
        float s = std::min({rear, mid, motion.lastCollisionSlope});
        if (s < 0) {
            s = std::max(s, -kSteepestKicker);
            const double v =
                std::min(static_cast<double>(moveVector.x), static_cast<double>(tuning.maximumSpeed));
            // With a slope of -30 and a speed of 31 out of 62, the speed share of 0.5 is raised to
            // 0.8, and the lift is 30/45 * 0.8 * 34, about 18, on top of popNormalForce.
            const double k = std::max(kLeastKickerShare, v / tuning.maximumSpeed);
            moveVector.y +=
                std::min(static_cast<double>(tuning.maxKickerBoostForce),
                         (s / -static_cast<double>(kSteepestKicker)) * k * tuning.maxKickerBoostForce);
        }
    }
    StopAllLoopingSounds();
    if (!inertiaDrivenJump) PlayJumpSound();
    // UpdateMovement turns a jump into a fall at its top only while collisionLock is off. The move
    // type changes after the pop above has been chosen from the old one.
    motion.collisionLock = false;
    currentMoveType = MOVE_JUMPING;
    air.lastJumpTime = now;
}

void SkaterControl::OnFallStart() {
    air.boosting = false;
    motion.collisionLock = false;
    // This reads the move type being left, so it has to come before MOVE_FALLING is set. A fall
    // that follows a jump turns the trick buffer off.
    motion.trickBufferAllowed = currentMoveType == MOVE_GRINDING || currentMoveType == MOVE_ROLLING;
    if (currentMoveType == MOVE_SLAMMING) return;
    currentMoveType = MOVE_FALLING;
    StopAllLoopingSounds();
    air.lastFallTime = context().time.time();
}

// The jump counters and the remembered slope are cleared even for a crashed rider; everything
// after the slam check is for a real landing.
void SkaterControl::OnFallLand() {
    air.jumpTrickComboCount = 0;
    air.lastJumpWasInertia = false;
    motion.lastCollisionSlope = 0;
    air.preventJumpBoost = false;
    if (currentMoveType == MOVE_SLAMMING) return;

    air.boosting = false;
    motion.forwardBoost = false;
    Tile::grindDepth = Tile::normalGrindDepth;
    motion.trickBufferAllowed = true;
    currentTrick = TRICK_NONE;
    currentMoveType = MOVE_ROLLING;
    StopAllLoopingSounds();
    PlayRollSound();
    CheckVehicleContact(false);
    EndTrickCombo();

    const float a = ground.currTile && motion.collisionPoint
                        ? ground.currTile->GetSlopeAtCollisionPoint(motion.collisionPoint)
                        : 0;
    if (air.isFlipping) {
        // UpdateFlip clears isFlipping when a flip completes, so a flip still running here is
        // unfinished. The rotation count must be read before it is set back to 1 below.
        const bool unfinishedDouble = air.numberOfBackflipRotations >= 2;
        const double z = engine::Wrap360(theSkater->eulerAngles().z);
        air.isFlipping = false;
        air.rotationAmount = 0;
        air.numberOfBackflipRotations = 1;
        tuning.backflipSpeed = tuning.singleBackflipSpeed;
        // An unfinished double flip only lands upright within kDoubleFlipLandingWindow degrees of
        // 90 minus the slope.
        if (unfinishedDouble &&
            (z < 90 - a - kDoubleFlipLandingWindow || z > 90 - a + kDoubleFlipLandingWindow)) {
            // On level ground angles from 70 to 110 pass, and on a slope of -30 angles from 100 to
            // 140. Outside them the slam replaces the rolling state set above, and the return
            // skips the landing tricks and speed changes.
            OnSlamStart();
            return;
        }
    }

    // Falling speeds are negative, so a value above the threshold is the gentler landing: with
    // -69.9, -50 is soft and -80 is hard.
    const double y = moveVector.y;
    moveVector.x = std::max(moveVector.x, 0.0);
    if (y > tuning.softLandingThreshold) {
        DoTrick(TRICK_LAND_SOFT);
        if (a < 0) {
            moveVector.y = 0;
            moveVector.x -= tuning.frictionLandSoft;
            if (a < -kSteepLanding) moveVector *= kSteepLandingKeeps;
        } else {
            // A slope of 22.5 met at -50 adds 0.5 * 50 * 0.15 = 3.75 to the forward speed; level
            // ground adds nothing.
            moveVector.x += (a / -kFullLandingSlope) * y * kSlowLandingSlopeShare;
        }
    } else if (a < 0) {
        DoTrick(TRICK_LAND_HARD);
        if (a < -kSteepLanding) moveVector *= kSteepLandingKeeps;
    } else {
        DoTrick(TRICK_LAND_SOFT);
        moveVector.x += (a / -kFullLandingSlope) * y * kFastLandingSlopeShare;
    }
    PlayLandSound();
    moveVector.y = 0;
    if (!IsTricking()) animation.prevTrick = TRICK_NONE;
}

// Contact during a grind still refreshes the jump counters, but the second move type check stops
// the entry speed change and the sounds from being applied again.
void SkaterControl::OnGrindStart() {
    motion.lastCollisionSlope = 0;
    air.preventJumpBoost = false;
    air.lastJumpWasInertia = false;
    air.jumpTrickComboCount = 0;
    if (currentMoveType == MOVE_SLAMMING) return;
    motion.trickBufferAllowed = true;
    if (currentMoveType == MOVE_GRINDING) return;

    const float a = ground.currTile && motion.collisionPoint
                        ? ground.currTile->GetSlopeAtCollisionPoint(motion.collisionPoint)
                        : 0;
    const double b = (a / kGrindEntrySlope) * moveVector.y;
    // Falling at -50 onto a rail of slope 10 gives b = -20 and adds 5 to the speed; on a slope of
    // -10, b is 20 and 0.6 is lost. The vertical speed is zeroed only after it has been used here.
    moveVector.x += (a > 1 ? -kGrindEntryShareDownhill : -kGrindEntryShare) * b;
    moveVector.x = std::max(moveVector.x, static_cast<double>(tuning.minGrindSpeed));
    moveVector.y = 0;
    if (!IsGrindTrick(currentTrick)) DoTrick(rideTricks.defaultGrindTrick);
    currentMoveType = MOVE_GRINDING;
    StopRollSound();
    StopAllLoopingSounds();
    PlayLedgeGrindSound();
    CheckVehicleContact(true);
    // The depth depends on currentTrick, so it is picked after the default grind has been started.
    // Tile::grindDepth is shared by all tiles, and OnFallLand puts the normal depth back.
    Tile::grindDepth = IsDeepGrindTrick(currentTrick) ? Tile::smithGrindDepth : Tile::normalGrindDepth;
    if (ground.currTile) ground.currTile->CheckCollision(theSkater, motion.collisionPoint, true);
}

void SkaterControl::CheckVehicleContact(bool grinding) {
    if (!ground.currTile || !ground.currTile->IsVehicle(theSkater)) return;
    // The bonus does not wait for the horn's delay, and a mere landing does not earn it.
    if (grinding) combo.vehicleBonus = true;
    if (flow.timeSinceCarHorn >= air.carHornDelay) {
        flow.timeSinceCarHorn = 0;
        PlayCarHorn();
    }
}

void SkaterControl::OnSlamStart() {
    SubtractLife();
    // From here on jumps, falls and grinds are refused, and UpdateMovement holds the rider at the
    // fixed slide speeds.
    currentMoveType = MOVE_SLAMMING;
    CancelCombo();
    {
        // The slam's count and the lives it cost are saved as one.
        const GlobalSettings::SaveGroup together;
        GlobalSettings::AddLevelSelectSlamCount();
        GlobalSettings::SaveLevelSelectUserData();
    }
    // The block above has closed, so the save group has ended before the data is read back.
    GlobalSettings::LoadLevelSelectUserData();
    UpdateCurrentScore();
    ResetTokens();
    ResetJoystick();
    if (GlobalSettings::levelSelectAutoMode)
        ResetAutoModeButtons();
    else
        ResetManualModeButtons();
    // Silencing everything has to come before the slam sound, which would otherwise be cut off
    // too.
    StopAllSounds();
    if (GlobalSettings::screamEnabled) PlaySlamSound();
    air.boosting = false;
}

// The move type is not checked here, so the caller must run this only during a slam. The time adds
// up over frames until slamDelay, then returns to zero for the next crash.
void SkaterControl::UpdateSlam() {
    flow.slamTimer += currentDelta;
    if (flow.slamTimer >= flow.slamDelay) {
        flow.slamTimer = 0;
        SetSkaterPositionAtLastCheckpoint();
        ResetGame();
        ResetMovingItems();
        if (GlobalSettings::levelSelectNumberOfLives == 0) {
            // The last crash ends the run's recording.
            EndGhostRecording(false, 0);
            ShowEndgameMenu(MENU_GAME_OVER);
        }
    }
}

// The slope under the rear of the board is preferred, then the one under the middle, then zero.
// The number of turns and the turn rate are not set here; UpdateFlip uses whatever is in place.
void SkaterControl::StartFlip(bool isForwardFlip) {
    air.forwardFlipping = isForwardFlip;
    if (ground.currRearTile && motion.rearCollisionPoint)
        air.startRotation = ground.currRearTile->GetSlopeAtCollisionPoint(motion.rearCollisionPoint);
    else if (ground.currTile && motion.collisionPoint)
        air.startRotation = ground.currTile->GetSlopeAtCollisionPoint(motion.collisionPoint);
    else
        air.startRotation = 0;
    air.rotationAmount = 0;
    air.isFlipping = true;
}

void SkaterControl::UpdateFlip() {
    if (!air.isFlipping || !theSkater) return;
    // The rate is copied before a finished flip resets it, so the last step of a double flip still
    // turns at the double rate.
    const float speed = tuning.backflipSpeed;
    const float shortBy = air.forwardFlipping ? 0.0f : 60.0f;
    // A single back flip begun on a slope of -30 ends once rotationAmount passes 270, because 270
    // + 30 reaches 360 - 60. A forward flip from there goes on past 330.
    if (air.rotationAmount - air.startRotation > air.numberOfBackflipRotations * 360.0f - shortBy) {
        // A back flip ends 60 degrees short; turning to the slope does the rest.
        air.isFlipping = false;
        air.numberOfBackflipRotations = 1;
        tuning.backflipSpeed = tuning.singleBackflipSpeed;
        air.rotationAmount = 0;
    }
    const float step = speed * currentDelta;
    air.rotationAmount += step;
    theSkater->RotateZ(air.forwardFlipping ? -step : step);
}

namespace {

// The shared N keeps one scratch slot for each offset. Offsets count from the tile under the
// middle of the board.
template <std::size_t N>
bool AnyGrind(SkaterControl& sc, const std::array<std::pair<int, int>, N>& offsets,
              std::array<Tile*, N>& scratch) {
    const glm::dvec2 cell = sc.GetCurrentTileIndex(sc.POINT_MID);
    const int c = static_cast<int>(cell.x), r = static_cast<int>(cell.y);
    // Every cell is looked up first, then asked: a shared tile answers for the last cell of its id.
    for (std::size_t i = 0; i < N; ++i)
        scratch[i] = sc.GetTileAtIndex(c + offsets[i].first, r + offsets[i].second, false);
    for (Tile* t : scratch)
        if (t && t->IsGrind(sc.motion.collisionPoint)) return true;
    return false;
}

// No cell has a negative offset, so the search looks one way along each axis. {0, 0} is left out
// because the callers ask the current tile first.
constexpr std::array<std::pair<int, int>, 24> kRangeCells = {{
    {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5},
    {1, 6}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7},
}};

// These cells are all in kRangeCells too, so a grind found close by also counts as in range.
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

// Without a collision point there is nothing to ask IsGrind about, so the answer is no.
bool SkaterControl::IsInRangeOfGrindableTile() {
    if (currentMoveType == MOVE_SLAMMING || !motion.collisionPoint) return false;
    if (ground.currTile && ground.currTile->IsGrind(motion.collisionPoint)) return true;
    return AnyGrind(*this, kRangeCells, air.rangeTiles);
}

bool SkaterControl::IsInCloseRangeOfGrindableTile() {
    if (currentMoveType == MOVE_SLAMMING || !motion.collisionPoint) return false;
    if (ground.currTile && ground.currTile->IsGrind(motion.collisionPoint)) return true;
    return AnyGrind(*this, kCloseRangeCells, air.closeRangeTiles);
}
