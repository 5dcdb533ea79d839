/*
 * Keeps a car's speed and holds its two wheels beside it. The wheels follow the car's position in
 * Start, in Update and after a reset, while the speed grows only once carActivated is set. The car
 * is not moved here.
 */
#include "game/level/hazards/Car.h"

#include "engine/core/SceneObject.h"

void Car::Start() {
    MovingObject::Start();
    UpdateWheelPositions();
}

void Car::Update() {
    UpdateWheelPositions();
    if (carActivated) UpdateVelocity();
}

std::unique_ptr<engine::Component> Car::Clone() const {
    auto copy = std::make_unique<Car>();
    copy->clock = clock;
    copy->carWheelLHSYOffset = carWheelLHSYOffset;
    copy->carWheelRHSYOffset = carWheelRHSYOffset;
    copy->carWheelLHSXoffset = carWheelLHSXoffset;
    copy->carWheelRHSXoffset = carWheelRHSXoffset;
    copy->initCarVelocity = initCarVelocity;
    copy->carVelocity = initCarVelocity;
    copy->maxCarVelocity = maxCarVelocity;
    copy->speedInc = speedInc;
    return copy;
}

void Car::UpdateVelocity() {
    // The limit is tested before the step: at 74 a frame of 0.02 seconds adds 1.8 and gives 75.8,
    // after which the speed stays.
    if (carVelocity.x < maxCarVelocity) carVelocity.x += speedInc * FrameTime();
}

void Car::UpdateWheelPositions() {
    const engine::Vector3 p = gameObject()->position();
    if (lhsWheel)
        lhsWheel->SetPosition({p.x + carWheelLHSXoffset, p.y + carWheelLHSYOffset, lhsWheel->position().z});
    if (rhsWheel)
        rhsWheel->SetPosition({p.x + carWheelRHSXoffset, p.y + carWheelRHSYOffset, rhsWheel->position().z});
}

void Car::ResetPosition() {
    carActivated = carBlocked = false;
    carVelocity = initCarVelocity;
    // The car must be back before the wheels are placed, because their positions are worked out
    // from its own.
    ReturnToStart();
    UpdateWheelPositions();
}
