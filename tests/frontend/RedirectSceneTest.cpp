// The redirect into play: one idle frame, the load on the second, the loading text after that.
#include <gtest/gtest.h>

#include "engine/render/TextLabel.h"
#include "frontend/FrontendHarness.h"
#include "game/frontend/MainGameRedirection.h"
#include "game/persistence/GlobalSettings.h"

namespace {

TEST(RedirectScene, IdlesOneFrameThenLoadsPlayBehindItsLoadingText) {
    FrontendHarness h;
    h.context().scenes.LoadNow(GlobalSettings::SCENE_REDIRECT);

    h.Frames(1, 0.5);
    auto* r = h.controller<MainGameRedirection>();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->firstRun);
    EXPECT_FALSE(r->startedLoad);
    EXPECT_EQ(h.loadingScene(), -1);
    ASSERT_NE(r->loadingTextMesh, nullptr);
    EXPECT_EQ(r->loadingTextMesh->text, "Loading.");

    h.Frames(1, 0.5);
    EXPECT_TRUE(r->startedLoad);
    EXPECT_EQ(h.loadingScene(), GlobalSettings::SCENE_INGAME);
    EXPECT_EQ(r->loadingTextMesh->text, "Loading.");  // no animation on the frame of the load
    EXPECT_EQ(h.scene(), GlobalSettings::SCENE_REDIRECT);

    // The redirect keeps running, and animating, until play is ready.
    h.Frames(1, 0.5);
    EXPECT_EQ(h.scene(), GlobalSettings::SCENE_INGAME);
    EXPECT_EQ(h.loadingScene(), -1);
}

TEST(RedirectScene, AnimatesEveryFrameAfterTheLoadStarted) {
    FrontendHarness h;
    h.context().scenes.LoadNow(GlobalSettings::SCENE_REDIRECT);
    h.Frames(2, 0.5);
    auto* r = h.controller<MainGameRedirection>();
    ASSERT_NE(r, nullptr);
    h.context().scenes.LoadSceneAsync(GlobalSettings::SCENE_INGAME)->allowSceneActivation = false;
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        h.Frames(1, 0.5);
        shown.push_back(r->loadingTextMesh->text);
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Loading..", "Loading...", "Loading....", "Loading", "Loading.."}));
    EXPECT_EQ(h.scene(), GlobalSettings::SCENE_REDIRECT);
}

}  // namespace
