// Scenery that plays its frames over and over, such as the flames of a burning barrel. Every copy
// of a template draws on the template's one material, so they all show the same frame.
#pragma once

#include <memory>

#include "game/level/hazards/SheetAnimation.h"

class AnimatingObject : public SheetAnimation {
public:
    // Cells of 83 x 110 pixels, two across on a 256-pixel sheet; the frames are the scene's.
    AnimatingObject();

    void Update() override { StepFrames(FrameTime(), true); }
    std::unique_ptr<engine::Component> Clone() const override;
};
