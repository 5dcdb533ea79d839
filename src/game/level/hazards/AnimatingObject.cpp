/*
 * Loops through sheet frames on the shared material; a clone takes the sheet settings but not the
 * current frame or timer.
 */
#include "game/level/hazards/AnimatingObject.h"

AnimatingObject::AnimatingObject() : SheetAnimation(false) {
    tileWidth = 83;
    tileHeight = 110;
    tileSheetPixelWidth = 256;
    tilesAcross = 2;
}

std::unique_ptr<engine::Component> AnimatingObject::Clone() const {
    auto copy = std::make_unique<AnimatingObject>();
    CopySheetTo(*copy);
    return copy;
}
