#include "game/level/hazards/CliffHangerScript.h"

#include "engine/core/SceneObject.h"

// The sheet holds four cells of 256 x 110 pixels, two across: hanging, cracking, breaking away,
// falling. Two 256-pixel cells side by side make the sheet 512 pixels wide.
CliffHangerScript::CliffHangerScript() : SheetAnimation(true) {
    animationFrames = {0, 1, 2, 3};
    tileWidth = 256;
    tileHeight = 110;
    tileSheetPixelWidth = 512;
    tilesAcross = 2;
}

void CliffHangerScript::Update() {
    if (!isFalling) return;
    const float dt = FrameTime();
    gameObject()->Translate({0, -fallSpeed * dt, 0});
    StepFrames(dt, false);
}

std::unique_ptr<engine::Component> CliffHangerScript::Clone() const {
    auto copy = std::make_unique<CliffHangerScript>();
    CopySheetTo(*copy);
    copy->fallSpeed = fallSpeed;
    return copy;
}

void CliffHangerScript::ResetPosition() {
    isMoving = isFalling = false;
    ReturnToStart();
    ShowFirstFrame();
}
