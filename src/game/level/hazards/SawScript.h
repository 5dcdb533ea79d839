// A spinning saw blade standing in the lumber yard's ground. It turns while it is moving: from the
// start of the level, and after a reset once the rider comes near again.
#pragma once

#include <memory>

#include "game/level/hazards/MovingObject.h"

class SawScript : public MovingObject {
public:
    bool isMoving = true;
    float spinSpeed = 200;  // degrees per second, counter-clockwise

    void Update() override;
    std::unique_ptr<engine::Component> Clone() const override;

    void SetMoving(bool isMove) { isMoving = isMove; }
    void ResetPosition() { ReturnToStart(); }
};
