// The splash: the publisher's logo for 1.2 s, then the loading panel for about 3 s, then the main
// menu loads in the background while the splash keeps running.
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "frontend/FrontendHarness.h"
#include "game/frontend/StartSceneScript.h"
#include "game/persistence/GlobalSettings.h"

namespace {

// Hiding moves an object far to the left instead of switching it off, so its x tells its state. An
// object at exactly -100 counts as shown.
bool Hidden(const engine::SceneObject* o) {
    return o->position().x < -100;
}

TEST(StartScene, SetsUpTheSplash) {
    FrontendHarness h;
    ASSERT_EQ(h.scene(), GlobalSettings::SCENE_START);
    // A value other than the expected 60, so the check below shows that the splash sets the rate
    // itself.
    h.context().targetFrameRate = 30;
    h.Frames(1);
    StartSceneScript* s = h.controller<StartSceneScript>();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(Hidden(s->emberfoxLogo));
    EXPECT_TRUE(Hidden(s->gritworksLogo));
    EXPECT_TRUE(Hidden(s->loadingPanelParent));
    EXPECT_EQ(s->loadingTextMesh, s->loadingPanel3DText->textLabel());
    EXPECT_EQ(h.context().targetFrameRate, 60);
    EXPECT_EQ(h.context().services().alertTheme, 5);
    EXPECT_FALSE(h.context().screen.neverSleep);
}

// The logo's time reads 0.5, 1.0, then 1.5 on frame 3, the first past 1.2 s. The panel's time
// counts from that same frame: it is 3.0 on frame 8, which is not yet enough, and 3.5 on frame 9,
// when the load starts.
TEST(StartScene, HalfSecondFramesShowThePanelOnTheThirdAndLoadOnTheNinth) {
    FrontendHarness h;
    StartSceneScript* s = nullptr;
    for (int frame = 1; frame <= 9; ++frame) {
        h.Frames(1, 0.5);
        s = h.controller<StartSceneScript>();
        ASSERT_NE(s, nullptr) << "frame " << frame;
        EXPECT_EQ(Hidden(s->loadingPanelParent), frame < 3) << "frame " << frame;
        EXPECT_EQ(s->secondSplash, frame >= 3) << "frame " << frame;
        EXPECT_EQ(s->loadingScene, frame >= 9) << "frame " << frame;
        EXPECT_EQ(h.loadingScene(), frame >= 9 ? GlobalSettings::SCENE_MENU_A : -1) << "frame " << frame;
        EXPECT_EQ(h.context().screen.neverSleep, frame >= 9) << "frame " << frame;
        // Holds on frame 9 too: the load has only been asked for, and the splash is still the
        // running scene.
        EXPECT_EQ(h.scene(), GlobalSettings::SCENE_START) << "frame " << frame;
    }
    // The logo stays up behind the panel.
    EXPECT_FALSE(Hidden(s->emberfoxLogo));
    // The first clock does not stop when the panel appears: 9 frames of 0.5 s give 4.5, while the
    // second has counted only frames 3 to 9, 7 x 0.5 = 3.5.
    EXPECT_FLOAT_EQ(s->timePass, 4.5f);
    EXPECT_FLOAT_EQ(s->secondTimePass, 3.5f);
}

TEST(StartScene, ThePanelSitsInTheBottomRightCorner) {
    FrontendHarness h;
    h.Frames(3, 0.5);
    StartSceneScript* s = h.controller<StartSceneScript>();
    ASSERT_NE(s, nullptr);
    // A panel still hidden would be thousands of units off to the left, so the position checks
    // mean something only once it is shown.
    ASSERT_FALSE(Hidden(s->loadingPanelParent));
    const engine::Camera& cam = *s->mainCamera;
    // Screen y = 0 is the bottom edge and x = 1280 the right one. The panel is placed 80 left of
    // that corner and 30 above it, in world units.
    const engine::Vector3 corner = cam.ScreenToWorldPoint({1280, 0, cam.nearClipPlane});
    EXPECT_NEAR(s->loadingPanelParent->position().x, corner.x - 80, 1e-9);
    EXPECT_NEAR(s->loadingPanelParent->position().y, corner.y + 30, 1e-9);
}

TEST(StartScene, KeepsRunningUntilTheMenuIsReadyAndAsksForItOnce) {
    FrontendHarness h;
    h.Frames(9, 0.5);
    ASSERT_EQ(h.loadingScene(), GlobalSettings::SCENE_MENU_A);
    // Hold the new scene back as a slow load would.
    auto op = h.context().scenes.LoadSceneAsync(GlobalSettings::SCENE_MENU_A);
    // Must be set before the next frame runs, or the pending load could finish and replace the
    // splash, and its script with it.
    op->allowSceneActivation = false;
    StartSceneScript* s = h.controller<StartSceneScript>();
    std::string lastText = s->loadingTextMesh->text;
    int textChanges = 0;
    for (int i = 0; i < 30; ++i) {
        h.Frames(1, 0.25);
        ASSERT_EQ(h.scene(), GlobalSettings::SCENE_START);
        // The same script object throughout: the splash was not reloaded while it waited.
        ASSERT_EQ(h.controller<StartSceneScript>(), s);
        // The comma keeps both steps under the one if: a change is counted and the new text
        // becomes the one to compare with.
        if (s->loadingTextMesh->text != lastText) ++textChanges, lastText = s->loadingTextMesh->text;
    }
    // The splash went on counting and animating meanwhile, on the same load.
    EXPECT_FLOAT_EQ(s->timePass, 4.5f + 30 * 0.25f);
    EXPECT_GE(textChanges, 10);
    // Asking again for a scene that is already loading hands back the pending operation. Getting
    // the same one after 30 more frames shows that the splash did not replace its load.
    EXPECT_EQ(h.context().scenes.LoadSceneAsync(GlobalSettings::SCENE_MENU_A), op);
    op->allowSceneActivation = true;
    h.Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(h.scene(), GlobalSettings::SCENE_MENU_A);
}

TEST(StartScene, AtSixtyFramesASecondTheMenuArrivesAfterAboutFourSeconds) {
    FrontendHarness h;
    int frames = 0;
    // The cap of 1000 frames ends the loop if the menu never comes; the scene check after it then
    // fails instead of the test hanging.
    while (h.scene() == GlobalSettings::SCENE_START && frames < 1000) {
        h.Frames(1);
        ++frames;
    }
    EXPECT_EQ(h.scene(), GlobalSettings::SCENE_MENU_A);
    // 1.2 s of logo, 3 s of panel, and the two frames the load takes.
    EXPECT_NEAR(frames, 4.2 * 60 + 2, 2);
}

// A slide is 10000 units: 560 goes to -9440 and back. Showing moves only an object left of -100
// and hiding only one right of it, so repeating either changes nothing, and exactly -100 stays put
// both ways.
TEST(StartScene, ShowingAndHidingSlideSidewaysOnce) {
    engine::Context ctx;
    engine::Scene scene(ctx);
    engine::SceneObject* o = scene.CreateObject("o");
    struct Case {
        double x;
        bool show;
        double expected;
    } cases[] = {
        {560, false, -9440}, {-9440, false, -9440}, {-9440, true, 560},     {560, true, 560},
        {-100, true, -100},  {-100, false, -100},   {-100.5, true, 9899.5}, {-99.5, false, -10099.5},
    };
    for (const Case& c : cases) {
        o->SetPosition({c.x, 12, 3});
        if (c.show)
            StartSceneScript::ShowObject(o);
        else
            StartSceneScript::HideObject(o);
        EXPECT_DOUBLE_EQ(o->position().x, c.expected) << (c.show ? "show " : "hide ") << c.x;
        EXPECT_DOUBLE_EQ(o->position().y, 12);
        EXPECT_DOUBLE_EQ(o->position().z, 3);
    }
    // Null is accepted by both and does nothing; returning without a crash is the whole check.
    StartSceneScript::ShowObject(nullptr);
    StartSceneScript::HideObject(nullptr);
}

}  // namespace
