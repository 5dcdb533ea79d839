// The redirect scene that leads into play: it idles for one frame, asks for the play scene on the
// second and shows an animated "Loading" text until play is ready.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
struct TextLabel;
}  // namespace engine

class MainGameRedirection : public engine::Component {
public:
    bool firstRun = false;
    bool startedLoad = false;
    float animateTimer = 0.2f;
    float animateDelay = 0.4f;
    int dotCount = 0;
    std::string loadText = "Loading.";
    engine::SceneObject* loadingPanel3DText = nullptr;  // set by the scene
    engine::TextLabel* loadingTextMesh = nullptr;       // taken from loadingPanel3DText at start

    void Start() override;
    void Update() override;
};
