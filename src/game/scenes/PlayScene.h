// The play scene's content: camera, background and parallax layer, the level loader with its
// object templates, the rider with its collision points, the ghost rider, the in-game screen and
// the controller that runs it all.
#pragma once

namespace engine {
class Scene;
}

void BuildPlayScene(engine::Scene& scene);
