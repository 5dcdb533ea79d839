/*
 * Builds the cameras, pictures, buttons, labels, backdrops and sound objects that the menu scenes
 * are put together from. Picture sizes are looked up by name in the picture table and scaled by
 * the caller's Pixels value, while positions come in already as world units relative to the
 * parent. A button is a picture with a collider added, and a backdrop hangs from its camera, so
 * that camera has to be made first.
 */
#include "game/scenes/FrontendSceneParts.h"

#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/frontend/MenuMusic.h"
#include "game/frontend/MenuSound.h"
#include "game/scenes/FrontendPictures.h"
#include "game/scenes/SceneContent.h"

namespace scenes {

namespace {

// The cameras stand this far in front of the screen's elements.
constexpr double kCameraZ = -10;
// Backdrops sit at the far end of the view.
constexpr double kBackdropDepth = 900;

}  // namespace

// The camera stands at z -10, so its clip planes take in world depths from -9.7 to 990. That range
// holds the screen elements and a backdrop at 890.
engine::Camera& MakeMenuCamera(engine::Scene& scene, const std::string& name, engine::Vector2 centre,
                               double orthographicSize, engine::Color background) {
    engine::SceneObject* o = scene.CreateObject(name);
    o->SetPosition({centre.x, centre.y, kCameraZ});
    engine::Camera& camera = o->AddCamera();
    camera.orthographicSize = orthographicSize;
    camera.nearClipPlane = 0.3;
    camera.farClipPlane = 1000;
    camera.backgroundColor = background;
    const engine::Screen& screen = scene.context().screen;
    camera.SetPixelSize(screen.width, screen.height);
    return camera;
}

engine::MaterialPtr PictureMaterial(const std::string& picture) {
    return TextureMaterial(picture);
}

engine::SceneObject* MakePicture(engine::Scene& scene, const std::string& name, const std::string& picture,
                                 engine::SceneObject* parent, engine::Vector3 local, Pixels px) {
    // A name the table lacks gives a null entry, and the quad falls back to 100 by 100 pixels.
    // With 2/3 of a unit per pixel, a 120 by 108 button comes out 80 by 72 units.
    const frontendpictures::FrontendPicture* info = frontendpictures::FindFrontendPicture(picture);
    const double w = info ? info->shownWidth : 100, h = info ? info->shownHeight : 100;
    engine::SceneObject* o = MakeQuad(scene, name, px(w), px(h), TextureMaterial(picture), parent);
    o->SetLocalPosition(local);
    return o;
}

engine::SceneObject* MakeButton(engine::Scene& scene, const std::string& name, const std::string& picture,
                                engine::SceneObject* parent, engine::Vector3 local, Pixels px) {
    engine::SceneObject* o = MakePicture(scene, name, picture, parent, local, px);
    AddQuadCollider(o);
    return o;
}

engine::SceneObject* MakeLabel(engine::Scene& scene, const std::string& name, const std::string& text,
                               double size, engine::TextAnchor anchor, engine::Color colour,
                               engine::SceneObject* parent, engine::Vector3 local) {
    engine::SceneObject* o = MakeText(scene, name, size, anchor, colour, parent);
    o->textLabel()->text = text;
    o->SetLocalPosition(local);
    return o;
}

engine::SceneObject* MakeBackdrop(engine::Scene& scene, engine::Camera& camera, const std::string& picture) {
    engine::SceneObject* o = MakeQuad(scene, camera.gameObject()->name() + "Backdrop", 1, 1,
                                      TextureMaterial(picture), camera.gameObject());
    // The depth is measured from the camera, so a backdrop lands at world z 890, short of the far
    // plane at 1000.
    o->SetLocalPosition({0, 0, kBackdropDepth});
    o->AddComponent<CoverCameraView>(&camera);
    return o;
}

// The one string serves as both the object's name and the key handed to the sound component.
engine::SceneObject* MakeMenuSoundObject(engine::Scene& scene, const std::string& field) {
    engine::SceneObject* o = scene.CreateObject(field);
    o->AddComponent<MenuSound>(field);
    return o;
}

engine::SceneObject* MakeMenuMusicObject(engine::Scene& scene, const std::string& field) {
    engine::SceneObject* o = scene.CreateObject(field);
    o->AddComponent<MenuMusic>(field);
    return o;
}

}  // namespace scenes
