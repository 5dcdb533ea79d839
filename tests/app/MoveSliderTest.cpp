// The volume slider: dragging the widget along the bar sets a value in range and the listener volume.
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/layout/MoveSlider.h"

namespace {

TEST(MoveSlider, DraggingTheWidgetSetsTheValueClampedToTheBar) {
    engine::Context ctx;
    engine::Scene scene(ctx);
    auto* slider = scene.CreateObject("Slider")->AddComponent<MoveSlider>();
    slider->sliderBar = {100, 50, 200, 10};   // x from 100 to 300
    slider->sliderWidget = {90, 45, 20, 20};  // centred on x = 100 (value 0)
    auto frame = [&] {
        ctx.input.BeginFrame();
        scene.Update();
    };
    frame();
    EXPECT_FLOAT_EQ(slider->currentValue, 0);

    // Press on the widget and drag 100 pixels right: half the bar, half of 0-100.
    ctx.input.FingerDown(0, 100, 55);
    frame();
    EXPECT_TRUE(slider->connectedToMouse);
    ctx.input.FingerMove(0, 200, 55);
    frame();
    EXPECT_NEAR(slider->currentValue, 50, 1e-4);
    EXPECT_NEAR(slider->sliderWidget.x + slider->sliderWidget.width / 2, 200, 1e-4);
    // The listener's gain is a fraction: 50 on a 0-100 slider is half volume.
    EXPECT_NEAR(ctx.audio().listenerVolume(), 0.5, 1e-4);

    // Beyond the end of the bar the value stops at its maximum and the widget at the bar's end.
    ctx.input.FingerMove(0, 450, 55);
    frame();
    EXPECT_FLOAT_EQ(slider->currentValue, 100);
    EXPECT_NEAR(slider->currentX, 300, 1e-4);
    EXPECT_NEAR(ctx.audio().listenerVolume(), 1, 1e-4);
    ctx.input.FingerUp(0, 450, 55);
    frame();
    EXPECT_FALSE(slider->connectedToMouse);

    // A press beside the widget does not take it.
    ctx.input.FingerDown(0, 150, 55);
    frame();
    EXPECT_FALSE(slider->connectedToMouse);
}

TEST(MoveSlider, TheListenerGainIsTheValuesPlaceInItsRange) {
    // A gain is a fraction of full volume, whatever the slider counts in.
    const struct {
        float minValue, maxValue, value, gain;
    } cases[] = {{0, 100, 95, 0.95f}, {0, 100, 100, 1}, {0, 1, 0.25f, 0.25f}, {0, 1, 0, 0}};
    for (const auto& c : cases) {
        engine::Context ctx;
        engine::Scene scene(ctx);
        auto* slider = scene.CreateObject("Slider")->AddComponent<MoveSlider>();
        slider->sliderBar = {100, 50, 200, 10};
        slider->minValue = c.minValue;
        slider->maxValue = c.maxValue;
        slider->currentValue = c.value;
        ctx.input.BeginFrame();
        scene.Update();
        EXPECT_NEAR(ctx.audio().listenerVolume(), c.gain, 1e-6)
            << c.value << " of " << c.minValue << "-" << c.maxValue;
    }
}

}  // namespace
