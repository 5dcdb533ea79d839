#include "game/layout/MoveSlider.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"

void MoveSlider::Start() {
    halfWidgetWidth = sliderWidget.width / 2;
    currentX = sliderWidget.x + halfWidgetWidth;
}

void MoveSlider::Update() {
    engine::Context& ctx = context();
    const engine::Vector2 pointer = ctx.input.mousePosition();
    if (ctx.input.GetMouseButtonDown(0) && sliderWidget.Contains(pointer.x, pointer.y)) {
        connectedToMouse = true;
        originalMouseX = static_cast<float>(pointer.x);
        originalX = sliderWidget.x + halfWidgetWidth;
    }
    if (ctx.input.GetMouseButtonUp(0)) connectedToMouse = false;

    const float left = sliderBar.x, right = sliderBar.x + sliderBar.width;
    if (connectedToMouse) {
        currentX = originalX - (originalMouseX - static_cast<float>(pointer.x));
        if (right > left)
            currentValue = minValue + (currentX - left) / (right - left) * (maxValue - minValue);
    }
    currentValue = std::clamp(currentValue, minValue, maxValue);
    if (maxValue > minValue)
        currentX = (currentValue - minValue) / (maxValue - minValue) * (right - left) + left;
    sliderWidget.x = currentX - halfWidgetWidth;
    // The listener's gain is a fraction of full volume: where the value stands in its range (the
    // percent of a 0-100 slider over 100).
    if (maxValue > minValue) ctx.audio().SetListenerVolume((currentValue - minValue) / (maxValue - minValue));
}

void IpadRotation::Start() {
    context().scenes.DontDestroyOnLoad(gameObject());
}

void IpadRotation::Update() {
    // The desktop window is always landscape; the value is read and not used.
    orientation = 0;
}
