// A police car. It waits at its kerb until the rider is well past, then drives after the rider on
// flat road, its two wheels turning; it stops for good at the first cell ahead that is not flat
// road, and never drives uphill. The wheels are separate objects the car places beside itself.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "game/level/hazards/MovingObject.h"

namespace engine {
class SceneObject;
}

class Car : public MovingObject {
public:
    engine::SceneObject* lhsWheel = nullptr;
    engine::SceneObject* rhsWheel = nullptr;
    float carWheelLHSYOffset = -2.1f;
    float carWheelRHSYOffset = -2.1f;
    float carWheelLHSXoffset = -6.3f;
    float carWheelRHSXoffset = 7.2f;
    bool carActivated = false;
    bool carBlocked = false;  // stopped for good until the next reset
    engine::Vector3 initCarVelocity{15, -15, 0};
    engine::Vector3 carVelocity = initCarVelocity;
    float maxCarVelocity = 75;
    float speedInc = 90;

    void Start() override;
    void Update() override;
    // A copy without wheels: the level gives every car its own.
    std::unique_ptr<engine::Component> Clone() const override;

    // Speeds up by speedInc a second while below maxCarVelocity (the last step may pass it a little).
    void UpdateVelocity();
    engine::Vector3 GetCarVelocity() const { return carVelocity; }
    // A car drives on flat road only.
    static bool IsValidCarTile(int tileID) { return tileID == 1; }
    // Each wheel at its offset from the car, at the wheel's own depth.
    void UpdateWheelPositions();
    // Back at its kerb, waiting, wheels in place.
    void ResetPosition();
};
