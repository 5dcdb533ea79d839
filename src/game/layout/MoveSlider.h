// A horizontal slider on the screen: a bar and a widget the pointer drags along it. Its value runs
// from minValue to maxValue and sets the volume of everything the game plays: the listener's gain is
// the value's place in that range, from 0 at minValue to 1 (full volume) at maxValue.
#pragma once

#include "engine/core/Component.h"

// A rectangle in screen pixels (origin bottom-left, y up).
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(double px, double py) const {
        return px >= x && px <= x + width && py >= y && py <= y + height;
    }
};

class MoveSlider : public engine::Component {
public:
    ScreenRect sliderBar;
    ScreenRect sliderWidget;
    float minValue = 0;
    float maxValue = 100;
    float currentValue = 0;
    float currentX = 0;
    float originalX = 0;
    float originalMouseX = 0;
    float halfWidgetWidth = 0;
    bool connectedToMouse = false;

    void Start() override;
    void Update() override;
};

// Watches the device's orientation; it lives across scene loads and changes nothing in play.
class IpadRotation : public engine::Component {
public:
    void Start() override;
    void Update() override;
    void AdjustOrientation() {}
    int orientation = 0;  // last orientation read (landscape on the desktop)
};
