/*
 * Moves a whale up and down between two limits measured from startPos, so Start must have recorded
 * that position first. slidingUp holds the direction between frames, and a frozen clock leaves the
 * height unchanged.
 */
#include "game/level/hazards/WhaleJumpScript.h"

#include "engine/core/SceneObject.h"

void WhaleJumpScript::Update() {
    if (!isMoving) return;
    engine::SceneObject* o = gameObject();
    engine::Vector3 p = o->position();
    // On the frame it passes a limit it stops there and turns.
    if (slidingUp) {
        p.y += slidingUpSpeed * FrameTime();
        // With a start height of 0 and a range of 5.5, a step from 5.4 to 5.64 is set back to 5.5,
        // so the overshoot is dropped.
        if (p.y > startPos.y + slidingRange) {
            p.y = startPos.y + slidingRange;
            slidingUp = false;
        }
    } else {
        p.y -= slidingDownSpeed * FrameTime();
        if (p.y < startPos.y - slidingRange) {
            p.y = startPos.y - slidingRange;
            slidingUp = true;
        }
    }
    o->SetPosition(p);
}

std::unique_ptr<engine::Component> WhaleJumpScript::Clone() const {
    auto copy = std::make_unique<WhaleJumpScript>();
    copy->clock = clock;
    copy->slidingUpSpeed = slidingUpSpeed;
    copy->slidingDownSpeed = slidingDownSpeed;
    copy->slidingRange = slidingRange;
    return copy;
}

// Leaves isMoving as it was; stopping the whale takes a separate SetMoving call.
void WhaleJumpScript::ResetPosition() {
    gameObject()->SetPosition(startPos);
    slidingUp = true;
}
