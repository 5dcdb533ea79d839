/*
 * Records an object's starting place and turn; Start must run before ReturnToStart, which would
 * otherwise use the default zero position and no turn.
 */
#include "game/level/hazards/MovingObject.h"

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"

void MovingObject::Start() {
    startPos = gameObject()->position();
    startRotation = gameObject()->rotation();
}

float MovingObject::FrameTime() const {
    if (clock && clock->frozen) return 0;
    return context().time.deltaTime();
}

void MovingObject::ReturnToStart() {
    gameObject()->SetPosition(startPos);
    gameObject()->SetRotation(startRotation);
}
