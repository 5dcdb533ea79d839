// The level select's scene: the location's background and title, the grid plate, the masters the
// page's buttons and icons are copied from, the page buttons and dots, and its controller.
#pragma once

namespace engine {
class Scene;
}

void BuildLevelSelectScene(engine::Scene& scene);
