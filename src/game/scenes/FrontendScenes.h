// The scenes outside play: the start (splash) scene, the redirect into play, and the plain stand-in
// screens of the main menu, the level select and the credits.
#pragma once

namespace engine {
class Scene;
}

void BuildStartScene(engine::Scene& scene);
void BuildRedirectScene(engine::Scene& scene);
void BuildMainMenuPlaceholder(engine::Scene& scene);
void BuildLevelSelectPlaceholder(engine::Scene& scene);
void BuildCreditsPlaceholder(engine::Scene& scene);
