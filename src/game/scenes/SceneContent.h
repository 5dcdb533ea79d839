// Small helpers for building scene content in code.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/TextLabel.h"

namespace engine {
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
// A text label object.
engine::SceneObject* MakeText(engine::Scene& scene, const std::string& name, double characterSize,
                              engine::TextAnchor anchor, engine::Color color, engine::SceneObject* parent);

}  // namespace scenes
