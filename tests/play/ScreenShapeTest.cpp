// The play screen in windows of every shape: the background picture keeps its proportions and
// covers the view, and the trick label keeps a long combo's last tricks and its points in view at a
// readable size.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "game/persistence/GlobalSettings.h"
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

TEST(PlayScreenShape, ALongLandedComboKeepsItsLastTricksAndPointsInViewOnEveryScreenClass) {
    for (auto [w, h2] : {std::pair{1280, 720}, {1024, 768}, {800, 800}, {2560, 1080}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h2);
        PlaySetup setup{LevelBuilder(30, 3).Row(1, 0, 29, 1).Text()};
        setup.screenWidth = w;
        setup.screenHeight = h2;
        PlayHarness h(setup);
        ASSERT_TRUE(h.RunUntilPlaying());
        SkaterControl& sc = h.play();
        GlobalSettings::levelSelectAutoMode = false;
        sc.currentMoveType = sc.MOVE_JUMPING;
        const int tricks[] = {sc.TRICK_SNOWBOARD_TAIL_GRAB, sc.TRICK_SNOWBOARD_SLOB_GRAB,
                              sc.TRICK_SNOWBOARD_METHOD, sc.TRICK_SNOWBOARD_360_INDY};
        for (int i = 0; i < 8; ++i)
            sc.AddTrickToCombo(tricks[i % 4]);
        sc.currentFrame = 1;
        sc.EndTrickCombo();
        // One long frame finishes the scroll (it closes five frame times of the way, at most all).
        h.Frames(1, 0.2);
        const engine::TextLabel& label = *sc.hud.tricksTextMesh;
        const std::size_t lines = std::count(label.text.begin(), label.text.end(), '\n') + 1;
        ASSERT_EQ(lines, 9u) << label.text;

        // Lines follow each other exactly as far as the label scrolls for each trick.
        const double pitch = label.characterSize * label.lineSpacing;
        EXPECT_NEAR(pitch, sc.combo.trickRowOffsetAmount, 1e-5);
        const engine::Camera& cam = *sc.mainCameraActualCamera;
        const double viewTop = cam.gameObject()->position().y + cam.orthographicSize;
        const double viewBottom = viewTop - 2 * cam.orthographicSize;
        // The letters are four to six hundredths of the screen's height on every screen class.
        EXPECT_GE(label.characterSize / (2 * cam.orthographicSize), 0.04);
        EXPECT_LE(label.characterSize / (2 * cam.orthographicSize), 0.06);
        const double top = sc.hud.GUI_tricks3DText->position().y;
        for (std::size_t line : {lines - 2, lines - 1}) {  // the last trick and the points
            const double lineTop = top - double(line) * pitch;
            EXPECT_LE(lineTop, viewTop) << "line " << line + 1;
            EXPECT_GE(lineTop - label.characterSize, viewBottom) << "line " << line + 1;
        }
    }
}

}  // namespace
