// The two scenes that only lead on: the start (splash) scene and the redirect into play.
#pragma once

namespace engine {
class Scene;
}

void BuildStartScene(engine::Scene& scene);
void BuildRedirectScene(engine::Scene& scene);
