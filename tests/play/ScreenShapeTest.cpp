// The play screen in windows of every shape: the background picture keeps its proportions and
// covers the view.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "game/play/SkaterControl.h"
#include "game/scenes/SceneContent.h"
#include "support/LevelBuilder.h"
#include "support/PlayHarness.h"

namespace {

TEST(CoverSize, ScalesThePictureInItsOwnProportionsUntilItCoversTheView) {
    struct Case {
        double viewW, viewH;
        int pictureW, pictureH;
        double w, h;
    } cases[] = {
        {80, 45, 2048, 1024, 90, 45},          // 16:9 view, 2:1 picture: as high as the view
        {45, 45, 2048, 1024, 90, 45},          // square
        {134.4, 42, 2048, 1024, 134.4, 67.2},  // wider than the picture: as wide as the view
        {90, 45, 2048, 1024, 90, 45},          // the picture's own shape
        {80, 45, 0, 0, 80, 45},                // size unknown: fills the view
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.viewW << "x" << c.viewH);
        const auto [w, h] = scenes::CoverSize(c.viewW, c.viewH, c.pictureW, c.pictureH);
        EXPECT_DOUBLE_EQ(w, c.w);
        EXPECT_DOUBLE_EQ(h, c.h);
    }
}

TEST(PlayScreenShape, TheBackgroundKeepsItsProportionsAndCoversTheViewAfterAResize) {
    PlaySetup setup{LevelBuilder(8, 2).Row(1, 0, 7, 1).Text()};
    PlayHarness h(setup);
    h.Frames(2);
    const engine::SceneObject* background = h.context().scenes.activeScene()->FindObject("Background");
    ASSERT_NE(background, nullptr);
    const engine::Texture& picture = *background->meshRenderer()->sharedMaterial->mainTexture;
    ASSERT_GT(picture.width, 0);
    const double aspect = double(picture.width) / picture.height;
    for (auto [w, h2] : {std::pair{800, 800}, {1600, 500}, {2560, 1080}, {1024, 768}, {1280, 720}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h2);
        h.game().SetScreenSize(w, h2);
        h.Frames(1);
        const engine::Camera& cam = *h.play().mainCameraActualCamera;
        const double viewH = 2 * cam.orthographicSize, viewW = viewH * w / h2;
        const engine::Vector3 s = background->lossyScale();
        EXPECT_NEAR(s.x / s.y, aspect, 1e-9) << "the sun stays round";
        EXPECT_GE(s.x, viewW);
        EXPECT_GE(s.y, viewH);
        // Only one side pair is cut: the other just covers the view (with its small margin).
        EXPECT_TRUE(s.x < viewW * 1.03 || s.y < viewH * 1.03);
    }
}

}  // namespace
