// A whale that bobs in the sea once the rider comes near: it slides up to slidingRange above its
// start height, turns, slides down to slidingRange below it, and so on, starting upwards.
#pragma once

#include <memory>

#include "game/level/hazards/MovingObject.h"

class WhaleJumpScript : public MovingObject {
public:
    float slidingUpSpeed = 12;    // units per second
    float slidingDownSpeed = 12;  // units per second
    float slidingRange = 5.5f;    // units above and below the start height
    bool slidingUp = true;
    bool isMoving = false;

    void Update() override;
    std::unique_ptr<engine::Component> Clone() const override;

    void SetMoving(bool isMove) { isMoving = isMove; }
    // Back at its start height, about to rise.
    void ResetPosition();
};
