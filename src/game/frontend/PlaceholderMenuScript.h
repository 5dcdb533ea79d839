// Stands in for the main menu, the level select and the credits until those scenes are built: a
// plain screen that names itself and, on a tap or Return/Space, takes the road the real screen's
// obvious choice would take:
//   main menu    -> presses the location panel the strip opens on (the last location played): the
//                   first location while at most one of its levels is open starts level 1-1 through
//                   the redirect (a fresh run); any other open location goes to its level select;
//   level select -> starts the next level to play of its location (the one the real screen
//                   highlights), in the background behind the menus' "Loading" text;
//   credits      -> main menu (at once), which passes straight on.
// Each screen reads back what its real screen reads at its start. The back key (Escape) on the
// level select returns to the main menu. The two menu screens carry the menus' music the way the
// real menus do.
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
    engine::SceneObject* hint = nullptr;  // the line under the title that says what a tap does

    bool showLoadingIngame = false;
    float animateTimer = 0;
    float animateDelay = 0.6f;
    int dotCount = 0;
    std::string loadText = "Loading";

    // Set when the credits are left by a tap: the main menu they lead to goes straight on to play.
    static bool passThroughToPlay;

    void Start() override;
    void Update() override;

    // The location panel the main menu's strip opens on and presses: the last one shown, or the
    // first location when that panel is not an open location.
    static int LocationPanelToPress();
    // The level the level select highlights for `locationNumber`: the one after the levels completed,
    // or the last open level when that one is not open; 0 when no level of it is open.
    static int NextLevelToPlay(int locationNumber);

private:
    bool IsMenuScene() const;
    bool GoPressed() const;
    void Leave();
    // The main menu's location strip: pressing the panel of location `locationNumber`.
    void PressLocationPanel(int locationNumber);
    // The level select: starting `levelNumber` of the location shown.
    void StartLevel(int levelNumber);

    bool leaving_ = false;
    bool passThrough_ = false;
};
