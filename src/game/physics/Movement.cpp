// The rider's velocity: gravity, slope gain and loss, friction, pushes and the speed limits.
#include "engine/core/SceneObject.h"
#include "game/level/Tile.h"
#include "game/play/SkaterControl.h"

void SkaterControl::CopySkateParameters() {
    upSlopeSpeedLoss = SKATE_upSlopeSpeedLoss;
    downSlopeSpeedGain = SKATE_downSlopeSpeedGain;
    minimumSpeed = SKATE_minimumSpeed;
    maximumSpeed = SKATE_maximumSpeed;
    maxKickerBoostForce = SKATE_maxKickerBoostForce;
    pushBoostIncrease = SKATE_pushBoostIncrease;
    backflipSpeed = SKATE_backflipSpeed;
    popGrindForce = SKATE_popGrindForce;
    popNormalForce = SKATE_popNormalForce;
    popGrindForwardMomentumBoost = SKATE_popGrindForwardMomentumBoost;
    fallingParabolicSlowdown = SKATE_fallingParabolicSlowdown;
    frictionGrind = SKATE_frictionGrind;
    frictionRolling = SKATE_frictionRolling;
    frictionLandSoft = SKATE_frictionLandSoft;
}

std::string SkaterControl::GetMoveTypeDesc(int moveType) {
    switch (moveType) {
        case 5:
            return "rolling";
        case 2:
            return "jumping";
        case 1:
            return "falling";
        case 3:
            return "grinding";
        case 4:
            return "slamming";
        default:
            return "unknown" + std::to_string(moveType);
    }
}

void SkaterControl::OnPushStart() {
    if (currentMoveType == MOVE_SLAMMING) return;
    forwardBoost = true;
    forwardBoostAmount = static_cast<float>(moveVector.x) + pushBoostIncrease;
}

void SkaterControl::UpdateMovement() {
    if (standingStill || !theSkater) return;
    const double dt = currentDelta;
    const bool inAir = currentMoveType == MOVE_FALLING || currentMoveType == MOVE_JUMPING;
    auto slope = [&]() -> float {
        return currTile && collisionPoint ? currTile->GetSlopeAtCollisionPoint(collisionPoint) : 0;
    };
    auto noteSlope = [&](float a) {
        if (a != 0 && a != Tile::flatTileAngle) lastCollisionSlope = a;
    };

    // 2. Grinding.
    if (currentMoveType == MOVE_GRINDING) {
        noteSlope(slope());
        moveVector.x += frictionGrind * -0.5 * dt;
    }
    // 3. A push is cut off in the air.
    if (inAir) {
        forwardBoost = false;
        if (currentTrick == TRICK_PUSH) {
            SetSkaterFrame(rollingFrame);
            currentTrick = TRICK_NONE;
        }
    }
    // 4. Push boost.
    if (forwardBoost) {
        if (moveVector.x < forwardBoostAmount)
            moveVector.x += dt * forwardBoostApplySpeed;
        else
            forwardBoost = false;
    }
    // 5-7
    if (currentMoveType == MOVE_ROLLING) moveVector.x -= frictionRolling * dt;
    if (inAir) moveVector.y -= gravityForce * dt;
    if (currentMoveType == MOVE_SLAMMING) moveVector = {30, slammingYSuck, moveVector.z};

    // 8. Following the ground.
    if (currentMoveType != MOVE_SLAMMING && currentMoveType != MOVE_JUMPING && collisionLock && currTile) {
        const float a = slope();
        noteSlope(a);
        if (a > 5 || a < -5) {
            const double gain = a > 5 ? downSlopeSpeedGain : upSlopeSpeedLoss;
            const double x = moveVector.x + (a / 45.0) * gain * dt;
            moveVector.x = x;
            moveVector.y = -x * a / 45.0;
        } else if (a != 0) {
            moveVector.y = 0;
        }
    }
    // 9-10. Speed limits.
    if (currentMoveType != MOVE_JUMPING) {
        if (currentMoveType == MOVE_FALLING) {
            moveVector.x -= moveVector.y * fallingParabolicSlowdown * dt;
            if (moveVector.x < 0) moveVector.x = 0;
        } else if (moveVector.x < minimumSpeed) {
            moveVector.x = minimumSpeed;
        } else if (moveVector.x > maximumSpeed) {
            moveVector.x = maximumSpeed;
        }
    }
    if (moveVector.y < maxFallingSpeed) moveVector.y = maxFallingSpeed;

    // 11. Integrate.
    theSkater->SetPosition(theSkater->position() + moveVector * dt);

    // 12. Take-off by momentum, the top of a jump, or ground that gave way.
    if (currentMoveType != MOVE_SLAMMING && !collisionLock) {
        if (moveVector.y > 0) {
            if (currentMoveType != MOVE_JUMPING) OnJumpStart(true);
        } else if (moveVector.y < 0) {
            if (currentMoveType == MOVE_NONE || currentMoveType == MOVE_JUMPING) OnFallStart();
        } else if (currentMoveType == MOVE_ROLLING) {
            OnFallStart();
        }
    }
    UpdateRollSoundPitch();
}
