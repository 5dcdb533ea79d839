// The generated screen elements: their texture coordinates and where each is pinned on a 16:9 phone
// screen and a 4:3 tablet screen. Positions are relative to the in-game screen root, which rides with
// the camera; a corner is the camera's view edge (half height = the orthographic size).
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "game/play/SkaterControl.h"
#include "support/LevelBuilder.h"
#include "support/PlayHarness.h"

namespace {

TEST(GeneratedElements, AQuadSamplesItsAtlasRectangle) {
    PlayHarness h({LevelBuilder(8, 2).Row(1, 0, 7, 1).Text()});
    h.Frames(1);
    const engine::Mesh& token = *h.play().sprites.GUI_tokenTransform->meshRenderer()->mesh;
    // (2, 2, 68, 68) of a 512 atlas: from (2/512, 1 - 2/512) at the top-left to (68/512, 1 - 68/512).
    EXPECT_FLOAT_EQ(token.uv[0].x, 2.0f / 512);
    EXPECT_FLOAT_EQ(token.uv[0].y, 1 - 2.0f / 512);
    EXPECT_FLOAT_EQ(token.uv[2].x, 68.0f / 512);
    EXPECT_FLOAT_EQ(token.uv[2].y, 1 - 68.0f / 512);
    // A 2.5 x 2.5 quad centred on its object.
    EXPECT_EQ(token.vertices[0], glm::vec3(-1.25f, 1.25f, 0));
    EXPECT_EQ(token.vertices[2], glm::vec3(1.25f, -1.25f, 0));
    EXPECT_EQ(token.triangles, (std::vector<int>{0, 1, 2, 2, 3, 0}));
}

struct Screen {
    int w, h;
    double halfW, halfH;  // of the camera's view
};

TEST(GeneratedElements, EveryElementIsPinnedToItsCorner) {
    // 16:9: orthographic size 22.5, half width 22.5 x 16/9 = 40. 4:3 (a tablet): size 32, half width
    // 32 x 4/3.
    for (const Screen& s : {Screen{1280, 720, 40, 22.5}, Screen{1024, 768, 32.0 * 4 / 3, 32}}) {
        PlaySetup setup{LevelBuilder(8, 2).Row(1, 0, 7, 1).Text()};
        setup.screenWidth = s.w;
        setup.screenHeight = s.h;
        PlayHarness h(setup);
        h.Frames(1);
        SkaterControl& sc = h.play();
        struct Pin {
            engine::SceneObject* o;
            double x, y, z;
        } pins[] = {
            {sc.sprites.GUI_pauseTransform, -s.halfW + 5, s.halfH - 4.1, -1},
            {sc.sprites.GUI_skullTransform, -s.halfW + 9, s.halfH - 2, -1},
            {sc.sprites.GUI_tokenTransform, s.halfW - 2, s.halfH - 5, -1},
            {sc.sprites.GUI_buttonPushUpTransform, -s.halfW + 8, -s.halfH + 5, -1},
            {sc.sprites.GUI_buttonPushDownTransform, -s.halfW + 8, -s.halfH + 5, -1},
            {sc.sprites.GUI_buttonTrickUpTransform, s.halfW - 7.3, -s.halfH + 5, -1},
            {sc.sprites.GUI_buttonTrickDownTransform, s.halfW - 7.3, -s.halfH + 5, -1},
            {sc.sprites.GUI_joystickRingTransform, s.halfW - 8, -s.halfH + 7, -1},
            {sc.sprites.GUI_joystickKnobTransform, s.halfW - 8.1, -s.halfH + 7.5, -1.1},
            {sc.hud.GUI_lives3DText, -s.halfW + 11, s.halfH - 0.75, -1},
            {sc.hud.GUI_tricks3DText, -s.halfW + 15, s.halfH - 0.75, -1},
            {sc.hud.GUI_score3DText, s.halfW - 4, s.halfH - 0.75, -1},
            {sc.hud.GUI_tokens3DText, s.halfW - 4, s.halfH - 3.8, -1},
        };
        for (const Pin& p : pins) {
            ASSERT_NE(p.o, nullptr);
            const engine::Vector3 at = p.o->localPosition();
            EXPECT_NEAR(at.x, p.x, 1e-4) << p.o->name() << " on " << s.w << "x" << s.h;
            EXPECT_NEAR(at.y, p.y, 1e-4) << p.o->name() << " on " << s.w << "x" << s.h;
            if (at.z > -999999) {
                EXPECT_NEAR(at.z, p.z, 1e-6) << p.o->name();
            }
        }
        for (engine::SceneObject* star : sc.sprites.GUI_stars) {
            EXPECT_NEAR(star->localPosition().x, s.halfW - 2, 1e-4);
            EXPECT_NEAR(star->localPosition().y, s.halfH - 1.9000001, 1e-4);
        }
        // The "bailed" banner is not pinned: it sits at the fixed reference point, hidden.
        EXPECT_NEAR(sc.sprites.GUI_bailedTransform->localPosition().x, -16.75, 1e-4);
        EXPECT_NEAR(sc.sprites.GUI_bailedTransform->localPosition().y, -10.25, 1e-4);
        EXPECT_LT(sc.sprites.GUI_bailedTransform->position().z, -999999);
    }
}

}  // namespace
