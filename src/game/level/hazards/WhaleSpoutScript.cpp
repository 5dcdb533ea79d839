#include "game/level/hazards/WhaleSpoutScript.h"

// The sheet holds cells of 128 x 128 pixels, four across on a 512-pixel sheet: frame 9 is the calm
// water in the hole, frames 0-7 a spout rising to its full height. One play: a big puff, then a
// smaller one.
WhaleSpoutScript::WhaleSpoutScript() : SheetAnimation(true) {
    animationFrames = {9, 0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0, 9, 0, 1, 2, 3, 2, 1, 0, 9};
    tileWidth = 128;
    tileHeight = 128;
    tileSheetPixelWidth = 512;
    tilesAcross = 4;
}

void WhaleSpoutScript::Update() {
    if (isMoving) StepFrames(FrameTime(), true);
}

std::unique_ptr<engine::Component> WhaleSpoutScript::Clone() const {
    auto copy = std::make_unique<WhaleSpoutScript>();
    CopySheetTo(*copy);
    return copy;
}

void WhaleSpoutScript::ResetPosition() {
    isMoving = false;
    ReturnToStart();
    ShowFirstFrame();
}
