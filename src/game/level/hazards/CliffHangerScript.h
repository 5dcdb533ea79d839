// An ice ledge hanging over the coast's path. Touched by the rider it cracks, breaks and falls
// (20 units a second), stepping through its four pictures once and keeping the last.
#pragma once

#include <memory>

#include "game/level/hazards/SheetAnimation.h"

class CliffHangerScript : public SheetAnimation {
public:
    CliffHangerScript();

    bool isMoving = false;
    bool isFalling = false;
    float fallSpeed = 20;  // units per second

    void Update() override;
    std::unique_ptr<engine::Component> Clone() const override;

    // Falling is moving.
    void SetFalling(bool falling) { isFalling = isMoving = falling; }
    bool IsFalling() const { return isFalling; }
    void SetMoving(bool isMove) { isMoving = isMove; }
    // Hanging again where it started, whole.
    void ResetPosition();
};
