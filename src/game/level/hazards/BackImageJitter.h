// A faint shake of a background picture, like an old film: ten times a second its picture slides
// by up to 0.005 of the texture and it turns by up to a quarter of a degree.
#pragma once

#include <memory>

#include "engine/core/Component.h"

class BackImageJitter : public engine::Component {
public:
    float frameDelay = 0.1f;
    float animationTimer = 0;

    void Update() override;
    std::unique_ptr<engine::Component> Clone() const override;
};
