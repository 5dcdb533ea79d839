// The main menu's promotion panel: a full-screen picture of another game with a back button and a
// get-it button that opens the game's link. No screen of the main menu switches to it, so it stays
// out of sight; it works all the same when shown (MenuScript_A::SwitchToMenu(MENU_AD_BANNER)),
// from the pointer and the keys alike. Its buttons act once buttonPressedDelay has passed, without
// waiting for the press to be let go.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/frontend/MenuButtons.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
class FocusRing;
class MenuScript_A;

class AdBannerScript : public engine::Component {
public:
    static constexpr int BUTTON_BACK = 0;
    static constexpr int BUTTON_GET_IT = 1;
    // The promoted game.
    enum class AdGame { MoreToRide, NextSeason };

    engine::Camera* adBannerCamera = nullptr;
    engine::SceneObject* mainMenuBackground = nullptr;
    engine::SceneObject* mainMenuBackButton = nullptr;
    engine::SceneObject* mainMenuGetItButton = nullptr;
    engine::SceneObject* soundButtonPress = nullptr;
    MenuScript_A* callbackMenuScript = nullptr;
    FocusRing* focusRing = nullptr;
    std::string gameURL;  // empty: this build promotes no game with a link
    AdGame currentAdGame = AdGame::MoreToRide;
    MenuButtons menuButtons{-1};

    void Start() override;
    void Update() override;

    // Pins the back button to its corner of the panel's camera (again after the window changes).
    void AnchorControls();
    // The main menu shows or leaves the panel.
    void SetShown(bool shown);
    bool shown() const { return shown_; }

private:
    bool shown_ = false;
};
