// Small helpers for building scene content in code.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/TextLabel.h"

namespace engine {
class Camera;
class Scene;
class SceneObject;
}  // namespace engine

namespace scenes {

// A material showing the named texture (no texture when the name is empty).
engine::MaterialPtr TextureMaterial(const std::string& textureName,
                                    const std::string& shader = "Unlit/Transparent");
// A textured quad of w x h world units centred on the object's origin.
engine::SceneObject* MakeQuad(engine::Scene& scene, const std::string& name, double w, double h,
                              engine::MaterialPtr material, engine::SceneObject* parent = nullptr);
// The size of a picture of pictureW x pictureH pixels scaled, in its own proportions, to cover a
// view of viewW x viewH: as wide as the view or as high, whichever covers it. A picture of unknown
// size fills the view exactly.
std::pair<double, double> CoverSize(double viewW, double viewH, int pictureW, int pictureH);
// Makes the quad's own mesh its collider, so the menus' rays can hit it.
void AddQuadCollider(engine::SceneObject* quad);
// A text label object.
engine::SceneObject* MakeText(engine::Scene& scene, const std::string& name, double characterSize,
                              engine::TextAnchor anchor, engine::Color color, engine::SceneObject* parent);

// Keeps a 1 x 1 quad covering the whole view of a camera, whatever the window's shape, with its
// picture in its own proportions: what does not fit the view is cut off evenly at two sides (the
// quad is a child of the camera).
class CoverCameraView : public engine::Component {
public:
    explicit CoverCameraView(const engine::Camera* camera) : camera_(camera) {}
    void Start() override { Update(); }
    void Update() override;

private:
    const engine::Camera* camera_;
};

}  // namespace scenes
