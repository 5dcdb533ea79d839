// Stands in for the main menu, the level select and the credits until those scenes are built: a
// plain screen that names itself and, on a tap or Return/Space, leads on to play of the current
// selection (GlobalSettings' location and level) along the scene roads:
//   main menu    -> redirect (at once) -> play;
//   level select -> play (in the background, behind the menus' "Loading" text);
//   credits      -> main menu (at once), which passes straight on to the redirect.
// The back key (Escape) on the level select returns to the main menu. The two menu screens carry
// the menus' music the way the real menus do.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
struct TextLabel;
}  // namespace engine

class PlaceholderMenuScript : public engine::Component {
public:
    explicit PlaceholderMenuScript(int sceneNumber) : sceneNumber(sceneNumber) {}

    const int sceneNumber;                              // which screen this stands in for
    engine::SceneObject* menuMusic = nullptr;           // the scene's own music object (menus only)
    engine::SceneObject* loadingPanel3DText = nullptr;  // the loading text shown while play loads
    engine::TextLabel* loadingTextMesh = nullptr;

    bool showLoadingIngame = false;
    float animateTimer = 0;
    float animateDelay = 0.6f;
    int dotCount = 0;
    std::string loadText = "Loading";

    // Set when the credits are left by a tap: the main menu they lead to goes straight on to play.
    static bool passThroughToPlay;

    void Start() override;
    void Update() override;

private:
    bool IsMenuScene() const;
    bool GoPressed() const;
    void Leave();

    bool leaving_ = false;
    bool passThrough_ = false;
};
