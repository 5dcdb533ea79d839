/*
 * Turns the blade by speed times frame time: 200 degrees a second gives 4 degrees in 0.02 seconds.
 */
#include "game/level/hazards/SawScript.h"

#include "engine/core/SceneObject.h"

void SawScript::Update() {
    if (isMoving) gameObject()->RotateZ(spinSpeed * FrameTime());
}

std::unique_ptr<engine::Component> SawScript::Clone() const {
    auto copy = std::make_unique<SawScript>();
    copy->clock = clock;
    copy->isMoving = isMoving;
    copy->spinSpeed = spinSpeed;
    return copy;
}
