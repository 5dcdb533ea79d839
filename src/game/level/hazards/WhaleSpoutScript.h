// A whale's spout through a breathing hole in the sea ice: calm until the rider has passed it,
// then it puffs and rises and falls again, over and over.
#pragma once

#include <memory>

#include "game/level/hazards/SheetAnimation.h"

class WhaleSpoutScript : public SheetAnimation {
public:
    WhaleSpoutScript();

    bool isMoving = false;

    void Update() override;
    std::unique_ptr<engine::Component> Clone() const override;

    void SetMoving(bool isMove) { isMoving = isMove; }
    bool IsMoving() const { return isMoving; }
    // Calm again, where it started.
    void ResetPosition();
};
