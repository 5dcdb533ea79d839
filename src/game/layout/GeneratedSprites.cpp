// The in-game screen elements: quads cut from the 512 x 512 screen atlas at scene start and pinned
// to the screen corners, so they keep their distance from the edges on every screen shape.
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/query/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

void SkaterControl::SetTransformRelativeToCorner(GUICorner theCorner, float xPad, float yPad,
                                                 engine::SceneObject* theTransform, const engine::Camera* theCamera) {
    GlobalSettings::SetTransformRelativeToCorner(theCorner, xPad, yPad, theTransform, theCamera);
}

engine::SceneObject* SkaterControl::CreateQuadMesh(const std::string& labelText, float pos_x, float pos_y, float pos_z,
                                                   float quadWidth, float quadHeight,
                                                   const engine::MaterialPtr& objMaterial, const AtlasRect& atlasCoords,
                                                   float textureWidth, float textureHeight) {
    engine::SceneObject* o = gameObject()->scene()->CreateObject(labelText);
    auto& renderer = o->AddMeshRenderer();
    renderer.sharedMaterial = objMaterial;
    if (objMaterial) {
        if (objMaterial->mainTexture) {
            objMaterial->mainTexture->filter = engine::FilterMode::Bilinear;
            objMaterial->mainTexture->anisoLevel = 0;
        }
        objMaterial->shader = fastShader;
    }
    auto mesh = std::make_shared<engine::Mesh>();
    const float w = quadWidth, h = quadHeight;
    const glm::vec3 t(-w / 2, h / 2, 0);
    mesh->vertices = {t, t + glm::vec3(w, 0, 0), t + glm::vec3(w, -h, 0), t + glm::vec3(0, -h, 0)};
    const float W = textureWidth, H = textureHeight;
    const float left = atlasCoords[0], top = atlasCoords[1], right = atlasCoords[2], bottom = atlasCoords[3];
    mesh->uv = {{left / W, 1 - top / H}, {right / W, 1 - top / H}, {right / W, 1 - bottom / H}, {left / W, 1 - bottom / H}};
    mesh->triangles = {0, 1, 2, 2, 3, 0};
    mesh->RecalculateNormals();
    renderer.mesh = std::move(mesh);
    o->SetPosition({pos_x, pos_y, pos_z});
    return o;
}

void SkaterControl::CreateGeneratedSprites() {
    const engine::Camera* cam = mainCameraActualCamera;
    const engine::MaterialPtr& atlas = inGameGuiAtlasMaterial;
    auto quad = [&](const char* name, float w, float h, const AtlasRect& rect, float z = -1) {
        return CreateQuadMesh(name, 0, 0, z, w, h, atlas, rect, 512, 512);
    };
    auto pin = [&](engine::SceneObject* o) {
        if (inGameGuiParent) o->SetParent(inGameGuiParent, true);
        return o;
    };
    auto addCollider = [](engine::SceneObject* o) {
        auto& c = o->AddCollider();
        c.kind = engine::Collider::Kind::Mesh;
        c.mesh = o->meshRenderer()->mesh;
    };
    using C = GUICorner;

    GUI_bailedTransform = CreateQuadMesh("GEN_BAILED", centerX, centerY, -1, 20, 8, atlas, guiBailedCoords, 512, 512);
    addCollider(GUI_bailedTransform);
    pin(GUI_bailedTransform);
    HideGUIPart(GUI_bailedTransform);

    const bool lightPause = GlobalSettings::levelSelectCurrentLocationNumber == 4;
    GUI_pauseTransform = quad("GEN_PAUSE", 7, 7, lightPause ? guiPauseCoordsLight : guiPauseCoordsDark);
    addCollider(GUI_pauseTransform);
    SetTransformRelativeToCorner(C::CORNER_TOP_LEFT, 5, 4.1f, GUI_pauseTransform, cam);
    pin(GUI_pauseTransform);

    GUI_skullTransform = quad("GEN_SKULL", 2.5f, 2.5f, guiSkullCoords);
    SetTransformRelativeToCorner(C::CORNER_TOP_LEFT, 9, 2, GUI_skullTransform, cam);
    pin(GUI_skullTransform);

    GUI_tokenTransform = quad("GEN_TOKEN", 2.5f, 2.5f, guiTokenCoords);
    SetTransformRelativeToCorner(C::CORNER_TOP_RIGHT, 2, 5, GUI_tokenTransform, cam);
    pin(GUI_tokenTransform);

    const float bw = 12.599999f, bh = 7.6499996f;
    GUI_buttonPushUpTransform = quad("GEN_PUSH_UP", bw, bh, guiButtonPushUpCoords);
    GlobalSettings::SetTransformRelativeToCorner(C::CORNER_BOTTOM_LEFT, 8, 5, GUI_buttonPushUpTransform, cam);
    pin(GUI_buttonPushUpTransform);
    GUI_buttonPushDownTransform = quad("GEN_PUSH_DOWN", bw, bh, guiButtonPushDownCoords);
    GlobalSettings::SetTransformRelativeToCorner(C::CORNER_BOTTOM_LEFT, 8, 5, GUI_buttonPushDownTransform, cam);
    pin(GUI_buttonPushDownTransform);
    GUI_buttonTrickUpTransform = quad("GEN_TRICK_UP", bw, bh, guiButtonTrickUpCoords);
    GlobalSettings::SetTransformRelativeToCorner(C::CORNER_BOTTOM_RIGHT, 7.3f, 5, GUI_buttonTrickUpTransform, cam);
    pin(GUI_buttonTrickUpTransform);
    GUI_buttonTrickDownTransform = quad("GEN_TRICK_DOWN", bw, bh, guiButtonTrickDownCoords);
    GlobalSettings::SetTransformRelativeToCorner(C::CORNER_BOTTOM_RIGHT, 7.3f, 5, GUI_buttonTrickDownTransform, cam);
    pin(GUI_buttonTrickDownTransform);

    GUI_joystickRingTransform = quad("GEN_JOY_RING", 13.5f, 10.799999f, guiJoystickRingCoords);
    SetTransformRelativeToCorner(C::CORNER_BOTTOM_RIGHT, 8, 7, GUI_joystickRingTransform, cam);
    pin(GUI_joystickRingTransform);
    GUI_joystickKnobTransform = quad("GEN_JOY_KNOB", 8.55f, 6.75f, guiJoystickKnobCoords, -1.1f);
    SetTransformRelativeToCorner(C::CORNER_BOTTOM_RIGHT, 8.1f, 7.5f, GUI_joystickKnobTransform, cam);
    pin(GUI_joystickKnobTransform);
    joystickKnobCenter = GUI_joystickKnobTransform->localPosition();

    for (int i = 0; i < 9; ++i) {
        const std::string name = "GEN_STAR_" + std::to_string(i + 1);
        GUI_stars[i] = CreateQuadMesh(name, 0, 0, -1, 2.5f, 2.5f, atlas, guiScoreStarCoordsSteps[i], 512, 512);
        SetTransformRelativeToCorner(C::CORNER_TOP_RIGHT, 2, 1.9000001f, GUI_stars[i], cam);
        pin(GUI_stars[i]);
    }

    SetTransformRelativeToCorner(C::CORNER_TOP_LEFT, 11, 0.75f, GUI_lives3DText, cam);
    SetTransformRelativeToCorner(C::CORNER_TOP_LEFT, 15, 0.75f, GUI_tricks3DText, cam);
    SetTransformRelativeToCorner(C::CORNER_TOP_RIGHT, 4, 0.75f, GUI_score3DText, cam);
    SetTransformRelativeToCorner(C::CORNER_TOP_RIGHT, 4, 3.8f, GUI_tokens3DText, cam);
}

void SkaterControl::HideGeneratedSprites() {
    for (engine::SceneObject* o :
         {GUI_skullTransform, GUI_tokenTransform, GUI_buttonPushUpTransform, GUI_buttonPushDownTransform,
          GUI_buttonTrickUpTransform, GUI_buttonTrickDownTransform, GUI_joystickRingTransform,
          GUI_joystickKnobTransform, GUI_pauseTransform, GUI_bailedTransform})
        HideGUIPart(o);
    for (engine::SceneObject* star : GUI_stars) HideGUIPart(star);
}
