// The animated "Loading" text: its two cycles, its timing and the screens that run it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextLabel.h"
#include "engine/storage/PreferencesStore.h"
#include "frontend/FrontendHarness.h"
#include "game/frontend/LoadingText.h"
#include "game/frontend/MainGameRedirection.h"
#include "game/frontend/MenuScript_B.h"
#include "game/persistence/GlobalSettings.h"

namespace {

struct Animation {
    float animateTimer;
    float animateDelay;
    int dotCount = 0;
    std::string loadText;
};

// The text after each of `frames` frames of `frameTime` seconds.
std::vector<std::string> Animate(LoadingTextCycle cycle, Animation a, float frameTime, int frames) {
    engine::TextLabel label;
    std::vector<std::string> shown;
    for (int i = 0; i < frames; ++i) {
        AnimateLoadingText(cycle, frameTime, a.animateTimer, a.animateDelay, a.dotCount, a.loadText, &label);
        EXPECT_EQ(label.text, a.loadText);
        shown.push_back(label.text);
    }
    return shown;
}

TEST(LoadingText, CyclesAsTabled) {
    struct Case {
        const char* name;
        LoadingTextCycle cycle;
        Animation start;
        std::vector<std::string> expected;  // one step per frame: every frame is longer than the delay
    };
    const std::vector<Case> cases = {
        {"splash and redirect",
         LoadingTextCycle::LoadingScreen,
         {0.2f, 0.4f, 0, "Loading."},
         {"Loading..", "Loading...", "Loading....", "Loading", "Loading..", "Loading...", "Loading....",
          "Loading", "Loading.."}},
        {"menus",
         LoadingTextCycle::Menu,
         {0, 0.6f, 0, "Loading"},
         {"Loading.", "Loading..", "Loading...", "Loading....", "Loading.", "Loading..", "Loading...",
          "Loading....", "Loading."}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Animate(c.cycle, c.start, 1.0f, static_cast<int>(c.expected.size())), c.expected) << c.name;
}

TEST(LoadingText, StepsOnlyOnceTheTimerHasPassedTheDelay) {
    // Splash timing: 0.2 s already on the timer, 0.4 s delay, 1/8 s frames: the first step comes on
    // the second frame, the next once the timer has passed 0.4 s again, on the sixth.
    const std::vector<std::string> shown =
        Animate(LoadingTextCycle::LoadingScreen, {0.2f, 0.4f, 0, "Loading."}, 0.125f, 7);
    const std::vector<std::string> expected = {"Loading.",  "Loading..",  "Loading..", "Loading..",
                                               "Loading..", "Loading...", "Loading..."};
    EXPECT_EQ(shown, expected);

    // A timer exactly at the delay does not step.
    Animation a{0.2f, 0.4f, 0, "Loading."};
    AnimateLoadingText(LoadingTextCycle::LoadingScreen, 0.2f, a.animateTimer, a.animateDelay, a.dotCount,
                       a.loadText, nullptr);
    EXPECT_EQ(a.loadText, "Loading.");
    EXPECT_FLOAT_EQ(a.animateTimer, 0.4f);
    AnimateLoadingText(LoadingTextCycle::LoadingScreen, 0.01f, a.animateTimer, a.animateDelay, a.dotCount,
                       a.loadText, nullptr);
    EXPECT_EQ(a.loadText, "Loading..");
    EXPECT_EQ(a.animateTimer, 0);
    EXPECT_EQ(a.dotCount, 1);
}

TEST(LoadingText, TheLevelSelectAnimatesTheMenuCycleWhilePlayLoads) {
    FrontendHarness h;
    h.context().preferences().SetInt("MENU_PANEL_NUMBER", 1);
    h.context().scenes.LoadNow(GlobalSettings::SCENE_MENU_B);
    h.Frames(1);
    MenuScript_B* menu = h.controller<MenuScript_B>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->loadingTextMesh->text, "");
    // Return presses the focused button, the first level; it acts once the key is up.
    h.Key("return");
    h.Frames(2, 0.7);
    ASSERT_TRUE(menu->showLoadingIngame);
    EXPECT_EQ(h.loadingScene(), GlobalSettings::SCENE_INGAME);
    EXPECT_EQ(menu->loadingTextMesh->text, "");  // the frame that asks for play shows nothing yet
    h.context().scenes.LoadSceneAsync(GlobalSettings::SCENE_INGAME)->allowSceneActivation = false;
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        h.Frames(1, 0.7);
        shown.push_back(menu->loadingTextMesh->text);
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading....", "Loading."}));
}

}  // namespace
