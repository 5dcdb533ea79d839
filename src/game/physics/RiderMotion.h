// The rider's physics state: the move types, the ride's tuning set, and what movement, terrain
// contact, take-off, landing, grinding, slams and flips keep between frames.
#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}
class Tile;

struct MoveTypes {
    static constexpr int MOVE_NONE = 0;
    static constexpr int MOVE_FALLING = 1;
    static constexpr int MOVE_JUMPING = 2;
    static constexpr int MOVE_GRINDING = 3;
    static constexpr int MOVE_SLAMMING = 4;
    static constexpr int MOVE_ROLLING = 5;
};

// The movement model's parameters. Every ride rides the skate set.
struct RideTuning {
    float gravityForce = 190;
    float upSlopeSpeedLoss = 10;
    float downSlopeSpeedGain = 40;
    float minimumSpeed = 12;
    float maximumSpeed = 62;
    float maxKickerBoostForce = 34;
    float pushBoostIncrease = 19;
    float backflipSpeed = 600;  // the running flip's turn rate: the single or double flip's
    float singleBackflipSpeed = 600;
    float doubleBackflipSpeed = 1200;
    float popGrindForce = 66;
    float popNormalForce = 66;
    float popGrindForwardMomentumBoost = 8;
    float popGrindForwardMomentumBoostStartThreshold = 26;
    float fallingParabolicSlowdown = -0.5f;
    float frictionGrind = 0;
    float frictionRolling = 6;
    float frictionLandSoft = 0;
    float maxFallingSpeed = -100;
    float minGrindSpeed = 44;
    float forwardBoostApplySpeed = 55;
    float popBoostForce = 175;
    float popBoostMinXForce = 45;
    float slammingYSuck = -25;
    float softLandingThreshold = -69.9f;
};

// The skate set, put in place at scene start.
inline constexpr RideTuning kSkateTuning{};

// Between frames: pushes, ground contact and how the rider turns to the slope.
struct RiderMotion {
    bool collisionLock = false;
    bool forwardBoost = false;
    float forwardBoostAmount = 0;
    float lastCollisionSlope = 0;

    engine::SceneObject* collisionPoint = nullptr;
    engine::SceneObject* headCollisionPoint = nullptr;
    engine::SceneObject* rearCollisionPoint = nullptr;
    engine::Vector3 currentSkaterPos{0, 0, 0};
    bool skipCollisionTest = false;
    bool trickBufferAllowed = true;
    float rotationTilesAway = 0;
    int tilesAheadToCheck = 3;
    int tilesBelowToCheck = 7;
    float slowRotationSlerpSpeed = 5;
    float rotationSlerpSpeed = 8;
    float fastRotationSlerpSpeed = 27;
    float grindRotationSlerpSpeed = 23;
};

// Take-off, landing, grinds, slams and flips.
struct AirState {
    int jumpTrickComboCount = 0;
    bool lastJumpWasInertia = false;
    float lastInertiaJumpTime = 0;
    float lastJumpTime = -9999, lastFallTime = -9999;
    float inertiaTrickJumpBuffer = 0.15f;
    bool boosting = false;
    bool preventJumpBoost = false;
    bool isFlipping = false;
    bool forwardFlipping = false;
    float rotationAmount = 0;
    float startRotation = 0;
    int numberOfBackflipRotations = 1;
    std::array<Tile*, 24> rangeTiles{};
    std::array<Tile*, 11> closeRangeTiles{};
    // The car horn sounds at most this often when the rider lands on or grinds a vehicle.
    float carHornDelay = 5;
};
