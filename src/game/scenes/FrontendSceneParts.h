// The pieces the scenes outside play are built from: their cameras, the front end's pictures at the
// size the picture table gives them, buttons, texts, full-screen backdrops and the menus' sounds.
// Sizes and places are given in pixels of a 720-line screen and turned into the scene's world
// units by `unitsPerPixel` (1 for cameras whose orthographic size is 360).
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/TextLabel.h"

namespace engine {
class Camera;
class Scene;
class SceneObject;
}  // namespace engine

namespace scenes {

// The cameras outside play: orthographic, looking along +z from 10 units in front of the screen's
// elements (which sit at depths 0 to 10).
engine::Camera& MakeMenuCamera(engine::Scene& scene, const std::string& name, engine::Vector2 centre,
                               double orthographicSize, engine::Color background);

struct Pixels {
    double unitsPerPixel = 1;
    double operator()(double pixels) const { return pixels * unitsPerPixel; }
    engine::Vector3 At(double x, double y, double z) const {
        return {x * unitsPerPixel, y * unitsPerPixel, z};
    }
};

// A front-end picture (by its name in the picture table) at its shown size, with a material of its
// own; placed at `local` (world units) under `parent`.
engine::SceneObject* MakePicture(engine::Scene& scene, const std::string& name, const std::string& picture,
                                 engine::SceneObject* parent, engine::Vector3 local, Pixels px = {});
// The same, hit by the menus' rays.
engine::SceneObject* MakeButton(engine::Scene& scene, const std::string& name, const std::string& picture,
                                engine::SceneObject* parent, engine::Vector3 local, Pixels px = {});
// A text label at `local`, `size` world units high.
engine::SceneObject* MakeLabel(engine::Scene& scene, const std::string& name, const std::string& text,
                               double size, engine::TextAnchor anchor, engine::Color colour,
                               engine::SceneObject* parent, engine::Vector3 local);
// A picture that covers the camera's whole view, behind everything, whatever the window's shape.
engine::SceneObject* MakeBackdrop(engine::Scene& scene, engine::Camera& camera, const std::string& picture);
// A material showing a front-end picture (to swap onto an object: the switches' on and off).
engine::MaterialPtr PictureMaterial(const std::string& picture);

// The menus' sounds: a button or switch sound of the menus' sound table, and a music track.
engine::SceneObject* MakeMenuSoundObject(engine::Scene& scene, const std::string& field);
engine::SceneObject* MakeMenuMusicObject(engine::Scene& scene, const std::string& field);

}  // namespace scenes
