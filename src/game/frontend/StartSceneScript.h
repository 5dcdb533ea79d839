// The start scene: the publisher's logo, then a loading panel with an animated "Loading" text while
// the main menu loads in the background. It runs once per launch; nothing leads back to it.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
class Camera;
struct TextLabel;
}  // namespace engine

class StartSceneScript : public engine::Component {
public:
    // Scene objects, set by the scene.
    engine::SceneObject* emberfoxLogo = nullptr;        // the publisher's logo
    engine::SceneObject* gritworksLogo = nullptr;       // the developer's logo (kept hidden)
    engine::SceneObject* loadingPanelParent = nullptr;  // the loading panel
    engine::SceneObject* loadingPanel3DText = nullptr;  // the object carrying the loading text
    const engine::Camera* mainCamera = nullptr;         // the camera the panel is pinned by
    engine::TextLabel* loadingTextMesh = nullptr;       // taken from loadingPanel3DText at start

    // The logo shows for timeDelay seconds, then the loading panel for secondTimeDelay seconds
    // before the main menu starts to load.
    float timeDelay = 1.2f;
    float timePass = 0;
    float secondTimeDelay = 3;
    float secondTimePass = 0;
    bool secondSplash = false;
    bool loadingScene = false;

    float animateTimer = 0.2f;
    float animateDelay = 0.4f;
    int dotCount = 0;
    std::string loadText = "Loading.";

    void Start() override;
    void Update() override;

    // Showing and hiding slide an object sideways, off screen and back: a hidden object sits
    // 10000 units to the left. Showing a shown object or hiding a hidden one does nothing.
    static void ShowObject(engine::SceneObject* object);
    static void HideObject(engine::SceneObject* object);
};
