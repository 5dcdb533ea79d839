// The in-game menu panel's content: title, back panels, score texts, badges and buttons, made as
// children of the panel's root and handed to the play controller.
#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

class SkaterControl;

// `root` is the panel's root (endgameMenuParent). While a menu is up the controller keeps the root
// at (camera x + 14.6, camera y - 19.5, camera z), so the pieces are laid out around the point
// (-14.6, 19.5) of the root's space, the middle of the view, at depths in front of the camera.
void BuildEndgamePanel(engine::Scene& scene, SkaterControl& control, engine::SceneObject* root);
