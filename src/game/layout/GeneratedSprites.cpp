// The in-game screen elements: quads cut from the 512 x 512 screen atlas at scene start and pinned
// to the screen corners, so they keep their distance from the edges on every screen shape.
#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/query/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

void SkaterControl::SetTransformRelativeToCorner(GUICorner theCorner, float xPad, float yPad,
                                                 engine::SceneObject* theTransform,
                                                 const engine::Camera* theCamera) {
    GlobalSettings::SetTransformRelativeToCorner(theCorner, xPad, yPad, theTransform, theCamera);
}

engine::SceneObject* SkaterControl::CreateQuadMesh(const std::string& labelText, float pos_x, float pos_y,
                                                   float pos_z, float quadWidth, float quadHeight,
                                                   const engine::MaterialPtr& objMaterial,
                                                   const AtlasRect& atlasCoords, float textureWidth,
                                                   float textureHeight) {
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
    mesh->uv = {{left / W, 1 - top / H},
                {right / W, 1 - top / H},
                {right / W, 1 - bottom / H},
                {left / W, 1 - bottom / H}};
    mesh->triangles = {0, 1, 2, 2, 3, 0};
    mesh->RecalculateNormals();
    renderer.mesh = std::move(mesh);
    o->SetPosition({pos_x, pos_y, pos_z});
    return o;
}

void SkaterControl::CreateGeneratedSprites() {
    const engine::MaterialPtr& atlas = inGameGuiAtlasMaterial;
    // Every quad rides with the screen: a child of the in-game root, where it was made.
    auto quad = [&](const char* name, float w, float h, const AtlasRect& rect, float z = -1) {
        engine::SceneObject* o = CreateQuadMesh(name, 0, 0, z, w, h, atlas, rect, 512, 512);
        if (inGameGuiParent) o->SetParent(inGameGuiParent, true);
        return o;
    };
    auto addCollider = [](engine::SceneObject* o) {
        auto& c = o->AddCollider();
        c.kind = engine::Collider::Kind::Mesh;
        c.mesh = o->meshRenderer()->mesh;
    };

    GUI_bailedTransform =
        CreateQuadMesh("GEN_BAILED", centerX, centerY, -1, 20, 8, atlas, guiBailedCoords, 512, 512);
    addCollider(GUI_bailedTransform);
    if (inGameGuiParent) GUI_bailedTransform->SetParent(inGameGuiParent, true);
    HideGUIPart(GUI_bailedTransform);

    const bool lightPause = GlobalSettings::levelSelectCurrentLocationNumber == 4;
    GUI_pauseTransform = quad("GEN_PAUSE", 7, 7, lightPause ? guiPauseCoordsLight : guiPauseCoordsDark);
    addCollider(GUI_pauseTransform);
    GUI_skullTransform = quad("GEN_SKULL", 2.5f, 2.5f, guiSkullCoords);
    GUI_tokenTransform = quad("GEN_TOKEN", 2.5f, 2.5f, guiTokenCoords);

    const float bw = 12.599999f, bh = 7.6499996f;
    GUI_buttonPushUpTransform = quad("GEN_PUSH_UP", bw, bh, guiButtonPushUpCoords);
    GUI_buttonPushDownTransform = quad("GEN_PUSH_DOWN", bw, bh, guiButtonPushDownCoords);
    GUI_buttonTrickUpTransform = quad("GEN_TRICK_UP", bw, bh, guiButtonTrickUpCoords);
    GUI_buttonTrickDownTransform = quad("GEN_TRICK_DOWN", bw, bh, guiButtonTrickDownCoords);

    GUI_joystickRingTransform = quad("GEN_JOY_RING", 13.5f, 10.799999f, guiJoystickRingCoords);
    // The knob sits just in front of the ring; its rest depth is where it was made.
    GUI_joystickKnobTransform = quad("GEN_JOY_KNOB", 8.55f, 6.75f, guiJoystickKnobCoords, -1.1f);
    joystickKnobCenter = GUI_joystickKnobTransform->localPosition();

    for (int i = 0; i < 9; ++i) {
        const std::string name = "GEN_STAR_" + std::to_string(i + 1);
        GUI_stars[i] = quad(name.c_str(), 2.5f, 2.5f, guiScoreStarCoordsSteps[i]);
    }

    PinGeneratedSprites();
}

void SkaterControl::PinGeneratedSprites() {
    const engine::Camera* cam = mainCameraActualCamera;
    using C = GUICorner;
    // Pinning moves only x and y, so a hidden element stays hidden.
    SetTransformRelativeToCorner(C::CORNER_TOP_LEFT, 5, 4.1f, GUI_pauseTransform, cam);
    SetTransformRelativeToCorner(C::CORNER_TOP_LEFT, 9, 2, GUI_skullTransform, cam);
    SetTransformRelativeToCorner(C::CORNER_TOP_RIGHT, 2, 5, GUI_tokenTransform, cam);
    GlobalSettings::SetTransformRelativeToCorner(C::CORNER_BOTTOM_LEFT, 8, 5, GUI_buttonPushUpTransform, cam);
    GlobalSettings::SetTransformRelativeToCorner(C::CORNER_BOTTOM_LEFT, 8, 5, GUI_buttonPushDownTransform,
                                                 cam);
    GlobalSettings::SetTransformRelativeToCorner(C::CORNER_BOTTOM_RIGHT, 7.3f, 5, GUI_buttonTrickUpTransform,
                                                 cam);
    GlobalSettings::SetTransformRelativeToCorner(C::CORNER_BOTTOM_RIGHT, 7.3f, 5,
                                                 GUI_buttonTrickDownTransform, cam);
    SetTransformRelativeToCorner(C::CORNER_BOTTOM_RIGHT, 8, 7, GUI_joystickRingTransform, cam);
    SetTransformRelativeToCorner(C::CORNER_BOTTOM_RIGHT, 8.1f, 7.5f, GUI_joystickKnobTransform, cam);
    if (GUI_joystickKnobTransform) {
        const engine::Vector3 rest = GUI_joystickKnobTransform->localPosition();
        joystickKnobCenter = {rest.x, rest.y, joystickKnobCenter.z};
    }
    for (engine::SceneObject* star : GUI_stars)
        SetTransformRelativeToCorner(C::CORNER_TOP_RIGHT, 2, 1.9000001f, star, cam);

    SetTransformRelativeToCorner(C::CORNER_TOP_LEFT, 11, 0.75f, GUI_lives3DText, cam);
    SetTransformRelativeToCorner(C::CORNER_TOP_LEFT, 15, 0.75f, GUI_tricks3DText, cam);
    SetTransformRelativeToCorner(C::CORNER_TOP_RIGHT, 4, 0.75f, GUI_score3DText, cam);
    SetTransformRelativeToCorner(C::CORNER_TOP_RIGHT, 4, 3.8f, GUI_tokens3DText, cam);

    const engine::Screen& screen = engine::Context::Get().screen;
    layoutScreenWidth = screen.width;
    layoutScreenHeight = screen.height;
}

void SkaterControl::ApplyScreenClass() {
    isIpad = GlobalSettings::IsIpadAspect();
    isRetina = GlobalSettings::IsRetinaAspect();
    // Tablets see more of the level and the midground slides less; ultra-wide phones see a little
    // less height.
    float orthoSize = 22.5f;
    if (isIpad) {
        midLayerStartX = 2, midLayerEndX = -2, midLayerStartY = -8.5f, midLayerEndY = 10;
        orthoSize = 32;
    } else if (GlobalSettings::IsUltraWideScreenAspect()) {
        midLayerStartX = 24, midLayerEndX = -15, midLayerStartY = -11, midLayerEndY = 20;
        orthoSize = 21;
    } else {
        midLayerStartX = 24, midLayerEndX = -15, midLayerStartY = -11, midLayerEndY = 20;
    }
    if (mainCameraActualCamera) mainCameraActualCamera->orthographicSize = orthoSize;
    StyleTrickLabel();
}

void SkaterControl::UpdateScreenLayout() {
    const engine::Screen& screen = context().screen;
    if (layoutScreenWidth == 0 || screen.width <= 0 || screen.height <= 0)
        return;  // not laid out yet, or no screen
    if (screen.width == layoutScreenWidth && screen.height == layoutScreenHeight) return;
    // The camera converts with the screen it draws to; it may not have heard of the new size yet.
    if (mainCameraActualCamera) mainCameraActualCamera->SetPixelSize(screen.width, screen.height);
    ApplyScreenClass();

    // A trick name that is scrolling keeps its distance from where it started.
    const engine::Vector3 trickTextOffset = GUI_tricks3DText
                                                ? GUI_tricks3DText->localPosition() - trickTextStartPosition
                                                : engine::Vector3(0, 0, 0);
    PinGeneratedSprites();
    if (GUI_tricks3DText) {
        trickTextStartPosition = GUI_tricks3DText->localPosition();
        GUI_tricks3DText->SetLocalPosition(trickTextStartPosition + trickTextOffset);
    }
    // A knob out of its rest position stays pushed the same way.
    if (movedJoy && !GlobalSettings::levelSelectAutoMode && GlobalSettings::showControls)
        SetJoystickPosition(currentJoyPosition);
}

void SkaterControl::HideGeneratedSprites() {
    for (engine::SceneObject* o :
         {GUI_skullTransform, GUI_tokenTransform, GUI_buttonPushUpTransform, GUI_buttonPushDownTransform,
          GUI_buttonTrickUpTransform, GUI_buttonTrickDownTransform, GUI_joystickRingTransform,
          GUI_joystickKnobTransform, GUI_pauseTransform, GUI_bailedTransform})
        HideGUIPart(o);
    for (engine::SceneObject* star : GUI_stars)
        HideGUIPart(star);
}
