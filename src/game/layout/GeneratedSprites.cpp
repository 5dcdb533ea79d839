// The in-game screen elements: quads cut from the 512 x 512 screen atlas at scene start and pinned
// to the screen corners, so they keep their distance from the edges on every screen shape.
#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/query/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "game/layout/ScreenLayout.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

// Forwards to the shared anchoring code, which moves the object in x and y and keeps its z. A null
// transform or camera is logged there and nothing moves, so callers here pass their pointers
// without checking them first.
void SkaterControl::SetTransformRelativeToCorner(GUICorner theCorner, float xPad, float yPad,
                                                 engine::SceneObject* theTransform,
                                                 const engine::Camera* theCamera) {
    screenlayout::AnchorToCorner(theCorner, xPad, yPad, theTransform, theCamera);
}

// Builds one textured quad in this object's scene and returns it with no parent set. The quad is
// centred on its own origin, so a position or corner pad given for it is measured to its middle,
// not to an edge. The rectangle is in atlas pixels; the texture size turns it into texture
// coordinates.
engine::SceneObject* SkaterControl::CreateQuadMesh(const std::string& labelText, float pos_x, float pos_y,
                                                   float pos_z, float quadWidth, float quadHeight,
                                                   const engine::MaterialPtr& objMaterial,
                                                   const AtlasRect& atlasCoords, float textureWidth,
                                                   float textureHeight) {
    engine::SceneObject* o = gameObject()->scene()->CreateObject(labelText);
    auto& renderer = o->AddMeshRenderer();
    renderer.sharedMaterial = objMaterial;
    // A quad without a material still gets its mesh and position. With one, the filter and shader
    // are written to the shared material and its texture, so they affect everything that draws
    // with them; each quad cut from the atlas just writes the same values again.
    if (objMaterial) {
        if (objMaterial->mainTexture) {
            objMaterial->mainTexture->filter = engine::FilterMode::Bilinear;
            objMaterial->mainTexture->anisoLevel = 0;
        }
        objMaterial->shader = sprites.fastShader;
    }
    auto mesh = std::make_shared<engine::Mesh>();
    const float w = quadWidth, h = quadHeight;
    // The top-left corner, from which the other three follow clockwise. For the 7 x 7 pause quad
    // it is (-3.5, 3.5), so pinning its middle 5 units from the left leaves 1.5 units between its
    // edge and the screen's.
    const glm::vec3 t(-w / 2, h / 2, 0);
    mesh->vertices = {t, t + glm::vec3(w, 0, 0), t + glm::vec3(w, -h, 0), t + glm::vec3(0, -h, 0)};
    const float W = textureWidth, H = textureHeight;
    const float left = atlasCoords[0], top = atlasCoords[1], right = atlasCoords[2], bottom = atlasCoords[3];
    // Atlas rows count down from the top while v counts up from the bottom, hence the 1 - y / H.
    // The token's rectangle {2, 2, 68, 68} gives v of about 0.996 at the top and 0.867 at the
    // bottom. The order must match the vertices: top left, top right, bottom right, bottom left.
    mesh->uv = {{left / W, 1 - top / H},
                {right / W, 1 - top / H},
                {right / W, 1 - bottom / H},
                {left / W, 1 - bottom / H}};
    // Two triangles sharing the diagonal from top left to bottom right, both wound the same way so
    // that their normals agree.
    mesh->triangles = {0, 1, 2, 2, 3, 0};
    mesh->RecalculateNormals();
    renderer.mesh = std::move(mesh);
    o->SetPosition({pos_x, pos_y, pos_z});
    return o;
}

// Makes every quad first, then pins them together at the end. Most are made at x = 0, y = 0 and
// get their real place from the pinning; only their depth is settled here.
void SkaterControl::CreateGeneratedSprites() {
    const engine::MaterialPtr& atlas = sprites.inGameGuiAtlasMaterial;
    // Every quad rides with the screen: a child of the in-game root, where it was made.
    auto quad = [&](const char* name, float w, float h, const AtlasRect& rect, float z = -1) {
        engine::SceneObject* o = CreateQuadMesh(name, 0, 0, z, w, h, atlas, rect, 512, 512);
        if (inGameGuiParent) o->SetParent(inGameGuiParent, true);
        return o;
    };
    // The collider uses the very mesh the renderer draws, so it has the quad's exact outline. It
    // relies on CreateQuadMesh having already put that mesh on the renderer.
    auto addCollider = [](engine::SceneObject* o) {
        auto& c = o->AddCollider();
        c.kind = engine::Collider::Kind::Mesh;
        c.mesh = o->meshRenderer()->mesh;
    };

    // The banner is made without the helper because it needs its own x and y. It is not pinned to
    // a corner, so it keeps this fixed place when the screen changes shape, and it starts hidden.
    sprites.GUI_bailedTransform = CreateQuadMesh("GEN_BAILED", kHudAtlas.centerX, kHudAtlas.centerY, -1, 20,
                                                 8, atlas, kHudAtlas.guiBailedCoords, 512, 512);
    addCollider(sprites.GUI_bailedTransform);
    if (inGameGuiParent) sprites.GUI_bailedTransform->SetParent(inGameGuiParent, true);
    HideGUIPart(sprites.GUI_bailedTransform);

    // Location 4 takes the light pause icon, every other location the dark one. Both rectangles
    // are 95 x 95 pixels, so the choice changes neither size nor placing.
    const bool lightPause = GlobalSettings::levelSelectCurrentLocationNumber == 4;
    sprites.GUI_pauseTransform =
        quad("GEN_PAUSE", 7, 7, lightPause ? kHudAtlas.guiPauseCoordsLight : kHudAtlas.guiPauseCoordsDark);
    addCollider(sprites.GUI_pauseTransform);
    sprites.GUI_skullTransform = quad("GEN_SKULL", 2.5f, 2.5f, kHudAtlas.guiSkullCoords);
    sprites.GUI_tokenTransform = quad("GEN_TOKEN", 2.5f, 2.5f, kHudAtlas.guiTokenCoords);

    // One size for all four button quads. The up and down pictures of a button are both cut 145 x
    // 84 pixels and pinned with the same pads, so exchanging one for the other does not shift the
    // button.
    const float bw = 12.599999f, bh = 7.6499996f;
    sprites.GUI_buttonPushUpTransform = quad("GEN_PUSH_UP", bw, bh, kHudAtlas.guiButtonPushUpCoords);
    sprites.GUI_buttonPushDownTransform = quad("GEN_PUSH_DOWN", bw, bh, kHudAtlas.guiButtonPushDownCoords);
    sprites.GUI_buttonTrickUpTransform = quad("GEN_TRICK_UP", bw, bh, kHudAtlas.guiButtonTrickUpCoords);
    sprites.GUI_buttonTrickDownTransform = quad("GEN_TRICK_DOWN", bw, bh, kHudAtlas.guiButtonTrickDownCoords);

    sprites.GUI_joystickRingTransform =
        quad("GEN_JOY_RING", 13.5f, 10.799999f, kHudAtlas.guiJoystickRingCoords);
    // The knob sits just in front of the ring; its rest depth is where it was made.
    sprites.GUI_joystickKnobTransform =
        quad("GEN_JOY_KNOB", 8.55f, 6.75f, kHudAtlas.guiJoystickKnobCoords, -1.1f);
    // Must come before the pinning below, which replaces x and y of this centre but carries over
    // the z stored here.
    sprites.joystickKnobCenter = sprites.GUI_joystickKnobTransform->localPosition();

    // The nine rectangles are 85 x 85 pixel cells of a 3 x 3 block, read row by row. Index 0 makes
    // GEN_STAR_1 from {5, 253, 90, 338}.
    for (int i = 0; i < 9; ++i) {
        const std::string name = "GEN_STAR_" + std::to_string(i + 1);
        sprites.GUI_stars[i] = quad(name.c_str(), 2.5f, 2.5f, kHudAtlas.guiScoreStarCoordsSteps[i]);
    }

    // Also records the screen size, and a width other than 0 is what lets UpdateScreenLayout start
    // working.
    PinGeneratedSprites();
}

// Places the corner elements for the camera's present view and can be run again at any time. The
// camera's pixel size and orthographic size must be up to date first, since the corners' world
// points are worked out from them.
void SkaterControl::PinGeneratedSprites() {
    const engine::Camera* cam = mainCameraActualCamera;
    using C = GUICorner;
    // Pinning moves only x and y, so a hidden element stays hidden.
    SetTransformRelativeToCorner(C::CORNER_TOP_LEFT, 5, 4.1f, sprites.GUI_pauseTransform, cam);
    SetTransformRelativeToCorner(C::CORNER_TOP_LEFT, 9, 2, sprites.GUI_skullTransform, cam);
    SetTransformRelativeToCorner(C::CORNER_TOP_RIGHT, 2, 5, sprites.GUI_tokenTransform, cam);
    SetTransformRelativeToCorner(C::CORNER_BOTTOM_LEFT, 8, 5, sprites.GUI_buttonPushUpTransform, cam);
    SetTransformRelativeToCorner(C::CORNER_BOTTOM_LEFT, 8, 5, sprites.GUI_buttonPushDownTransform, cam);
    SetTransformRelativeToCorner(C::CORNER_BOTTOM_RIGHT, 7.3f, 5, sprites.GUI_buttonTrickUpTransform, cam);
    SetTransformRelativeToCorner(C::CORNER_BOTTOM_RIGHT, 7.3f, 5, sprites.GUI_buttonTrickDownTransform, cam);
    SetTransformRelativeToCorner(C::CORNER_BOTTOM_RIGHT, 8, 7, sprites.GUI_joystickRingTransform, cam);
    // The knob's middle rests 0.1 units further left and 0.5 higher than the ring's.
    SetTransformRelativeToCorner(C::CORNER_BOTTOM_RIGHT, 8.1f, 7.5f, sprites.GUI_joystickKnobTransform, cam);
    if (sprites.GUI_joystickKnobTransform) {
        const engine::Vector3 rest = sprites.GUI_joystickKnobTransform->localPosition();
        // Only x and y are taken from the knob as it stands. It may be hidden during a new layout,
        // and its z would then be that of the hiding place; the z stored at creation is kept
        // instead.
        sprites.joystickKnobCenter = {rest.x, rest.y, sprites.joystickKnobCenter.z};
    }
    // All nine stars share one spot, so they lie on top of each other.
    for (engine::SceneObject* star : sprites.GUI_stars)
        SetTransformRelativeToCorner(C::CORNER_TOP_RIGHT, 2, 1.9000001f, star, cam);

    SetTransformRelativeToCorner(C::CORNER_TOP_LEFT, 11, 0.75f, hud.GUI_lives3DText, cam);
    SetTransformRelativeToCorner(C::CORNER_TOP_LEFT, 15, 0.75f, hud.GUI_tricks3DText, cam);
    SetTransformRelativeToCorner(C::CORNER_TOP_RIGHT, 4, 0.75f, hud.GUI_score3DText, cam);
    SetTransformRelativeToCorner(C::CORNER_TOP_RIGHT, 4, 3.8f, hud.GUI_tokens3DText, cam);

    const engine::Screen& screen = engine::Context::Get().screen;
    sprites.layoutScreenWidth = screen.width;
    sprites.layoutScreenHeight = screen.height;
}

// Sets the camera's size and the midground's range for the screen's shape. It has to run before
// pinning, because a new orthographic size moves the corners in world space.
void SkaterControl::ApplyScreenClass() {
    cameraRig.isIpad = GlobalSettings::IsIpadAspect();
    cameraRig.isRetina = GlobalSettings::IsRetinaAspect();
    // Tablets see more of the level and the midground slides less; ultra-wide phones see a little
    // less height.
    float orthoSize = 22.5f;
    if (cameraRig.isIpad) {
        cameraRig.midLayerStartX = 2, cameraRig.midLayerEndX = -2, cameraRig.midLayerStartY = -8.5f,
        cameraRig.midLayerEndY = 10;
        orthoSize = 32;
    } else if (GlobalSettings::IsUltraWideScreenAspect()) {
        cameraRig.midLayerStartX = 24, cameraRig.midLayerEndX = -15, cameraRig.midLayerStartY = -11,
        cameraRig.midLayerEndY = 20;
        orthoSize = 21;
    } else {
        // The midground range equals the ultra-wide one; only the orthographic size differs, 22.5
        // here against 21.
        cameraRig.midLayerStartX = 24, cameraRig.midLayerEndX = -15, cameraRig.midLayerStartY = -11,
        cameraRig.midLayerEndY = 20;
    }
    if (mainCameraActualCamera) mainCameraActualCamera->orthographicSize = orthoSize;
    StyleTrickLabel();
}

void SkaterControl::UpdateScreenLayout() {
    const engine::Screen& screen = context().screen;
    if (sprites.layoutScreenWidth == 0 || screen.width <= 0 || screen.height <= 0)
        return;  // not laid out yet, or no screen
    // An unchanged size ends the call here, so the layout is redone only when width or height
    // differs from the recorded one.
    if (screen.width == sprites.layoutScreenWidth && screen.height == sprites.layoutScreenHeight) return;
    // The camera converts with the screen it draws to; it may not have heard of the new size yet.
    if (mainCameraActualCamera) mainCameraActualCamera->SetPixelSize(screen.width, screen.height);
    ApplyScreenClass();

    // A trick name that is scrolling keeps its distance from where it started.
    const engine::Vector3 trickTextOffset =
        hud.GUI_tricks3DText ? hud.GUI_tricks3DText->localPosition() - hud.trickTextStartPosition
                             : engine::Vector3(0, 0, 0);
    // The text's offset had to be read before this call, which puts the text back at its corner.
    // With a start at x = 10 and the text scrolled to 7, the offset is -3; if the new start is 12,
    // the text goes on from 9.
    PinGeneratedSprites();
    if (hud.GUI_tricks3DText) {
        hud.trickTextStartPosition = hud.GUI_tricks3DText->localPosition();
        hud.GUI_tricks3DText->SetLocalPosition(hud.trickTextStartPosition + trickTextOffset);
    }
    // A knob out of its rest position stays pushed the same way.
    if (controls.movedJoy && !GlobalSettings::levelSelectAutoMode && GlobalSettings::showControls)
        SetJoystickPosition(controls.currentJoyPosition);
}

// Hides the generated quads, the stars included, and leaves the lives, tricks, score and token
// texts alone.
void SkaterControl::HideGeneratedSprites() {
    for (engine::SceneObject* o :
         {sprites.GUI_skullTransform, sprites.GUI_tokenTransform, sprites.GUI_buttonPushUpTransform,
          sprites.GUI_buttonPushDownTransform, sprites.GUI_buttonTrickUpTransform,
          sprites.GUI_buttonTrickDownTransform, sprites.GUI_joystickRingTransform,
          sprites.GUI_joystickKnobTransform, sprites.GUI_pauseTransform, sprites.GUI_bailedTransform})
        HideGUIPart(o);
    for (engine::SceneObject* star : sprites.GUI_stars)
        HideGUIPart(star);
}
