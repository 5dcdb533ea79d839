// The main menu's scene: its screens, cameras, buttons and sounds, and the controller that runs them.
#pragma once

namespace engine {
class Scene;
}

void BuildMainMenuScene(engine::Scene& scene);
