// The rider's velocity: gravity, slope gain and loss, friction, pushes and the speed limits.
#include "engine/core/SceneObject.h"
#include "game/level/Tile.h"
#include "game/play/SkaterControl.h"

namespace {
// The share of the grind friction a rail takes off the speed each second.
constexpr double kGrindFrictionShare = 0.5;
// Slopes this steep or less (degrees, either way) neither speed the rider up nor slow it down.
constexpr float kFlatEnough = 5;
// The slope (degrees) at which the down-slope gain and the up-slope loss apply in full.
constexpr double kFullSlope = 45.0;
// A crashed rider slides on at this speed.
constexpr double kSlamForwardSpeed = 30;
}  // namespace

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

    // A rail slows the rider by half its grind friction.
    if (currentMoveType == MOVE_GRINDING) {
        noteSlope(slope());
        moveVector.x += tuning.frictionGrind * -kGrindFrictionShare * dt;
    }
    // A push is cut off in the air.
    if (inAir) {
        motion.forwardBoost = false;
        if (currentTrick == TRICK_PUSH) {
            SetSkaterFrame(animation.rollingFrame);
            currentTrick = TRICK_NONE;
        }
    }
    // A push speeds the rider up to the speed it asked for.
    if (motion.forwardBoost) {
        if (moveVector.x < motion.forwardBoostAmount)
            moveVector.x += dt * tuning.forwardBoostApplySpeed;
        else
            motion.forwardBoost = false;
    }
    // Rolling friction, gravity in the air, and the slide of a crash.
    if (currentMoveType == MOVE_ROLLING) moveVector.x -= tuning.frictionRolling * dt;
    if (inAir) moveVector.y -= tuning.gravityForce * dt;
    if (currentMoveType == MOVE_SLAMMING)
        moveVector = {kSlamForwardSpeed, tuning.slammingYSuck, moveVector.z};

    // Following the ground: a slope steeper than kFlatEnough speeds the rider up going down and
    // slows it going up, in proportion to the slope (in full at kFullSlope), and the rider moves
    // along it.
    if (currentMoveType != MOVE_SLAMMING && currentMoveType != MOVE_JUMPING && motion.collisionLock &&
        ground.currTile) {
        const float a = slope();
        noteSlope(a);
        if (a > kFlatEnough || a < -kFlatEnough) {
            const double gain = a > kFlatEnough ? tuning.downSlopeSpeedGain : tuning.upSlopeSpeedLoss;
            const double x = moveVector.x + (a / kFullSlope) * gain * dt;
            moveVector.x = x;
            moveVector.y = -x * a / kFullSlope;
        } else if (a != 0) {
            moveVector.y = 0;
        }
    }
    // Speed limits: a falling rider slows along its arc; on the ground it keeps between the
    // minimum and the maximum speed.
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

    // The rider moves.
    theSkater->SetPosition(theSkater->position() + moveVector * dt);

    // Take-off by momentum, the top of a jump, or ground that gave way.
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
