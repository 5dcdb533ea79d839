// The credits' scene: the night backdrop, the scrolling texts with their shadows, the hourglass and
// the controller.
#pragma once

namespace engine {
class Scene;
}

void BuildCreditsScene(engine::Scene& scene);
