// The rider's velocity: gravity, slope gain and loss, friction, pushes and the speed limits.
#include "engine/core/SceneObject.h"
#include "game/level/Tile.h"
#include "game/play/SkaterControl.h"

std::string SkaterControl::GetMoveTypeDesc(int moveType) {
    switch (moveType) {
        case MOVE_ROLLING:
            return "rolling";
        case MOVE_JUMPING:
            return "jumping";
        case MOVE_FALLING:
            return "falling";
        case MOVE_GRINDING:
            return "grinding";
        case MOVE_SLAMMING:
            return "slamming";
        default:
            return "unknown" + std::to_string(moveType);
    }
}

void SkaterControl::OnPushStart() {
    if (currentMoveType == MOVE_SLAMMING) return;
    motion.forwardBoost = true;
    motion.forwardBoostAmount = static_cast<float>(moveVector.x) + tuning.pushBoostIncrease;
}

void SkaterControl::UpdateMovement() {
    if (flow.standingStill || !theSkater) return;
    const double dt = currentDelta;
    const bool inAir = currentMoveType == MOVE_FALLING || currentMoveType == MOVE_JUMPING;
    auto slope = [&]() -> float {
        return ground.currTile && motion.collisionPoint
                   ? ground.currTile->GetSlopeAtCollisionPoint(motion.collisionPoint)
                   : 0;
    };
    auto noteSlope = [&](float a) {
        if (a != 0 && a != Tile::flatTileAngle) motion.lastCollisionSlope = a;
    };

    // 2. Grinding.
    if (currentMoveType == MOVE_GRINDING) {
        noteSlope(slope());
        moveVector.x += tuning.frictionGrind * -0.5 * dt;
    }
    // 3. A push is cut off in the air.
    if (inAir) {
        motion.forwardBoost = false;
        if (currentTrick == TRICK_PUSH) {
            SetSkaterFrame(animation.rollingFrame);
            currentTrick = TRICK_NONE;
        }
    }
    // 4. Push boost.
    if (motion.forwardBoost) {
        if (moveVector.x < motion.forwardBoostAmount)
            moveVector.x += dt * tuning.forwardBoostApplySpeed;
        else
            motion.forwardBoost = false;
    }
    // 5-7
    if (currentMoveType == MOVE_ROLLING) moveVector.x -= tuning.frictionRolling * dt;
    if (inAir) moveVector.y -= tuning.gravityForce * dt;
    if (currentMoveType == MOVE_SLAMMING) moveVector = {30, tuning.slammingYSuck, moveVector.z};

    // 8. Following the ground.
    if (currentMoveType != MOVE_SLAMMING && currentMoveType != MOVE_JUMPING && motion.collisionLock &&
        ground.currTile) {
        const float a = slope();
        noteSlope(a);
        if (a > 5 || a < -5) {
            const double gain = a > 5 ? tuning.downSlopeSpeedGain : tuning.upSlopeSpeedLoss;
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
            moveVector.x -= moveVector.y * tuning.fallingParabolicSlowdown * dt;
            if (moveVector.x < 0) moveVector.x = 0;
        } else if (moveVector.x < tuning.minimumSpeed) {
            moveVector.x = tuning.minimumSpeed;
        } else if (moveVector.x > tuning.maximumSpeed) {
            moveVector.x = tuning.maximumSpeed;
        }
    }
    if (moveVector.y < tuning.maxFallingSpeed) moveVector.y = tuning.maxFallingSpeed;

    // 11. Integrate.
    theSkater->SetPosition(theSkater->position() + moveVector * dt);

    // 12. Take-off by momentum, the top of a jump, or ground that gave way.
    if (currentMoveType != MOVE_SLAMMING && !motion.collisionLock) {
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
