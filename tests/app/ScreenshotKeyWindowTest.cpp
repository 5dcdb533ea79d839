// F12's screenshot of a real (offscreen) window: the file holds the frame the game drew, and the
// message drawn over the next frames is really on screen.
#include <gtest/gtest.h>

#include "app/ScreenshotKey.h"
#include "engine/sdl/Window.h"
#include "platform/PlatformSupport.h"

namespace {

using namespace platformtest;

TEST(ScreenshotKeyWindow, SavesTheDrawnFrameAndShowsTheMessageOverTheNextOnes) {
    constexpr int kW = 480, kH = 270;
    engine::sdl::WindowOptions options;
    options.width = kW;
    options.height = kH;
    options.vsync = false;
    std::string error;
    auto window = engine::sdl::Window::Open(options, error);
    ASSERT_TRUE(window) << error;
    const engine::Color sky{0.2f, 0.4f, 0.8f, 1};
    const auto folder = TestFolder();
    app::ScreenshotKey key(folder);

    engine::DrawList frame = Frame(kW, kH, sky, {});
    window->renderer().Draw(frame);
    std::tm when{};
    when.tm_year = 126;
    when.tm_mday = 1;
    ASSERT_TRUE(key.Save(window->renderer(), when, 5.0)) << key.message();
    const Picture shot = LoadPng(folder / "Ridgeline" / "ridgeline-2026-01-01_00-00-00.png");
    ASSERT_EQ(shot.width, kW);
    ASSERT_EQ(shot.height, kH);
    for (const auto& [x, y] : {std::pair{10, 10}, {kW / 2, kH - 12}, {kW - 5, kH - 5}}) {
        EXPECT_NEAR(shot.At(x, y).b, 204, 1) << "the frame, without any message: " << x << "," << y;
        EXPECT_NEAR(shot.At(x, y).r, 51, 1);
    }

    // The next frame carries the message, near the bottom and nowhere else.
    key.AddMessage(frame, 5.1);
    window->renderer().Draw(frame);
    const auto after = folder / "after.png";
    ASSERT_TRUE(window->renderer().SaveScreenshot(after.string()));
    const Box text = InkBox(LoadPng(after), {51, 102, 204, 255});
    ASSERT_FALSE(text.empty()) << "the message is drawn";
    EXPECT_GT(text.y0, kH * 0.8);
    EXPECT_LT(text.x0, kW / 2);
    EXPECT_GT(text.x1, kW / 2);
}

}  // namespace
