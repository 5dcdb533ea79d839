// The main menu: where every launch lands after the splash and where play comes back to. It has a
// title screen, a strip of seven location panels (the four locations, the rides, a video and more
// games), a settings screen, a ride screen, the desktop settings screen and the promotion panel
// (which no screen opens). Each screen has its own camera; switching screens enables that camera
// alone. Choosing a location opens its level select; on a fresh progression the first location
// goes straight into play through the redirect scene.
//
// Every screen works from the keyboard and a gamepad as well as the pointer (MenuButtons): the
// focus starts on Play on the title, on the centred panel on the strip; on the strip Left and
// Right slide to the neighbouring panel and the mouse wheel slides one panel a notch. The back
// key (Escape, pad B) goes from the strip, settings and ride screens to the title, and closes the
// game on the title.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "game/frontend/DesktopSettingsScreen.h"
#include "game/frontend/LocationStrip.h"
#include "game/frontend/MenuButtons.h"
#include "game/tricks/KeyBindings.h"

namespace engine {
class Camera;
class SceneObject;
struct TextLabel;
}  // namespace engine
class FocusRing;

class MenuScript_A : public engine::Component, public UsesKeyBindings {
public:
    // --- Screens (currentMenuMode).
    static constexpr int MENU_MAIN = 0;
    static constexpr int MENU_LOCATION = 1;
    static constexpr int MENU_SETTINGS = 4;
    static constexpr int MENU_IAP = 5;  // the ride screen
    static constexpr int MENU_MORE_GAMES = 7;
    static constexpr int MENU_AD_BANNER = 9;
    // The desktop settings screen (window, volume, keys, adverts), reached from the settings screen.
    static constexpr int MENU_DESKTOP_SETTINGS = 10;

    // --- Buttons.
    static constexpr int BUTTON_NONE = 0;
    static constexpr int BUTTON_MAIN_MENU_SETTINGS = 1;
    static constexpr int BUTTON_MAIN_MENU_LEADERBOARD = 2;
    static constexpr int BUTTON_MAIN_MENU_ACHIEVEMENTS = 3;
    static constexpr int BUTTON_MAIN_MENU_PLAY = 4;
    static constexpr int BUTTON_MAIN_MENU_IAP = 5;
    static constexpr int BUTTON_MAIN_MENU_MORE_GAMES = 9196;
    static constexpr int BUTTON_MAIN_MENU_WATCH_VIDEO = 9197;
    static constexpr int BUTTON_LOCATION_BACK = 6;
    static constexpr int BUTTON_LOCATION_PANEL_1 = 7;
    static constexpr int BUTTON_LOCATION_PANEL_2 = 8;
    static constexpr int BUTTON_LOCATION_PANEL_3 = 9;
    static constexpr int BUTTON_LOCATION_PANEL_4 = 10;
    static constexpr int BUTTON_LOCATION_PANEL_5 = 11999;
    static constexpr int BUTTON_LOCATION_PANEL_6 = 12999;
    static constexpr int BUTTON_LOCATION_PANEL_7 = 13999;
    static constexpr int BUTTON_SETTINGS_ON_OFF_SOUND = 45;
    static constexpr int BUTTON_SETTINGS_ON_OFF_SCREAM = 46;
    static constexpr int BUTTON_SETTINGS_ON_OFF_CONTROLS = 47;
    static constexpr int BUTTON_SETTINGS_CONTROLS_AUTO = 48;
    static constexpr int BUTTON_SETTINGS_CONTROLS_MANUAL = 49;
    static constexpr int BUTTON_SETTINGS_IN_APP = 50;
    static constexpr int BUTTON_SETTINGS_BACK = 51;
    static constexpr int BUTTON_SETTINGS_INFO = 53;
    // The desktop settings screen's door on the settings screen.
    static constexpr int BUTTON_SETTINGS_DESKTOP = 54;
    static constexpr int BUTTON_IAP_BACK = 56;
    static constexpr int BUTTON_IAP_SNOW = 57;
    static constexpr int BUTTON_IAP_DISH = 58;
    static constexpr int BUTTON_IAP_SKI = 59;
    static constexpr int BUTTON_IAP_SNOWSKATE = 60;
    static constexpr int BUTTON_IAP_BLING = 61;
    static constexpr int BUTTON_IAP_BMX = 61012;

    // Where the title's ride button sits (the title screen is laid out round it).
    static constexpr double kShopButtonX = 119.723;
    // Links the title and the strip open; empty: this build has none, and the buttons only say so
    // in the log.
    static constexpr const char* kVideoLink = "";
    static constexpr const char* kMoreGamesLink = "";

    // --- Cameras, one per screen.
    engine::Camera* mainMenuCamera = nullptr;
    engine::Camera* locationMenuCamera = nullptr;
    engine::Camera* settingsMenuCamera = nullptr;
    engine::Camera* extrasMenuCamera = nullptr;
    engine::Camera* adBannerCamera = nullptr;
    engine::Camera* desktopMenuCamera = nullptr;

    // --- State.
    int currentMenuMode = MENU_MAIN;
    int lastMenuPressed = MENU_MAIN;  // the screen the ride screen goes back to
    bool firstRun = true;
    bool keysEnabled = true;  // the desktop: the mouse is the pointer
    bool showLoadingIngame = false;
    float animateTimer = 0;
    float animateDelay = 0.6f;
    int dotCount = 0;
    std::string loadText = "Loading";
    bool iPadMode = false;
    LocationStrip strip;
    MenuButtons menuButtons{BUTTON_NONE};

    // --- Scene objects (set by the scene).
    // Title.
    engine::SceneObject* mainMenuPlayButton = nullptr;
    engine::SceneObject* mainMenuSettingsButton = nullptr;
    engine::SceneObject* mainMenuLeaderboardButton = nullptr;
    engine::SceneObject* mainMenuAchievementsButton = nullptr;
    engine::SceneObject* mainMenuShopButton = nullptr;  // the ride screen's button
    engine::SceneObject* mainMenuMoreGamesButton = nullptr;
    engine::SceneObject* mainMenuWatchVideoButton = nullptr;
    engine::SceneObject* mainMenuHourglass = nullptr;
    // Strip: the panels (1 to 7), the locked covers of locations 2 to 4 (index 0 unused), the ride
    // panel's second hit area, the page dots and the dot of the centred panel, the panels' texts.
    std::array<engine::SceneObject*, 7> GUI_locationPanel{};
    std::array<engine::SceneObject*, 4> GUI_locationPanelLocked{};
    engine::SceneObject* locationMenuPanel5InApp = nullptr;
    std::array<engine::SceneObject*, 7> locationMenuDot{};
    std::array<engine::Vector3, 7> locationDotStartPos{};
    engine::SceneObject* locationMenuSelectedDot = nullptr;
    std::array<engine::SceneObject*, 4> locationMenuPanelLevelsUnlocked{};
    std::array<engine::SceneObject*, 4> locationMenuPanelAchievements{};
    engine::SceneObject* locationMenuPanelRacesUnlocked5 = nullptr;
    engine::SceneObject* locationMenuBackButton = nullptr;
    engine::SceneObject* locationMenuHourglass = nullptr;
    // Settings.
    engine::SceneObject* settingsOnOffSoundButton = nullptr;
    engine::SceneObject* settingsOnOffScreamButton = nullptr;
    engine::SceneObject* settingsOnOffControlsButton = nullptr;
    engine::MaterialPtr onButtonMaterial, offButtonMaterial;
    engine::SceneObject* settingsControlsPanelAuto = nullptr;
    engine::SceneObject* settingsControlsPanelManual = nullptr;
    engine::SceneObject* settingsRidesButton = nullptr;
    engine::SceneObject* settingsInfoButton = nullptr;
    engine::SceneObject* settingsDesktopButton = nullptr;
    engine::SceneObject* settingsBackButton = nullptr;
    // Rides: the six ride buttons in the order of the rides, each with its on and off picture.
    std::array<engine::SceneObject*, 6> IAPButton{};
    std::array<engine::MaterialPtr, 6> IAPButtonOnMaterial{}, IAPButtonOffMaterial{};
    engine::SceneObject* ridesBackButton = nullptr;
    // Loading, sounds, the focus rings.
    engine::SceneObject* loadingPanelParent = nullptr;
    engine::SceneObject* loadingPanel3DText = nullptr;
    engine::TextLabel* loadingTextMesh = nullptr;
    engine::SceneObject* soundButtonPress = nullptr;
    engine::SceneObject* soundSwitch = nullptr;
    engine::SceneObject* soundMenuMusic = nullptr;
    FocusRing* focusRing = nullptr;
    // The promotion panel's own script, and the desktop settings screen.
    class AdBannerScript* adBannerScript = nullptr;
    DesktopSettingsScreen desktopSettings;

    void Start() override;
    void Update() override;

    // Enables the screen's camera alone and makes its buttons the ones that take presses.
    void SwitchToMenu(int mode);
    // The promotion panel's back button.
    void CloseADBanner();

    // The panel's locked cover is up (locations 2 to 4 while none of their levels is open).
    static bool IsLocationLocked(int location);
    // The camera a screen is seen through (null for a screen without one).
    engine::Camera* CameraOf(int mode) const;

private:
    void AnchorControls();
    void LockPanels();
    void FillPanelTexts();
    void RefreshSettingsSwitches();
    void RefreshRideButtons();
    void SetStripButtons();
    void PutStripCameraAt(double x);
    double StripCameraX() const;
    void MoveSelectedDot(int panel);
    void UpdateStrip(float frameTime);
    void UpdateStripKeys();
    // The panel (1 to 7) under a screen point of the strip (its locked cover counts), or 0.
    int PanelAt(engine::Vector2 screen) const;
    void PressPanel(int panel);
    void ChooseLocation(int location);
    void OnButtonPressed(int id);
    void OnButtonDue(int id);
    void OnBackKey();
    void OpenLink(const char* link, const char* what);
    void SetFocus(int id);

    int lastScreenW_ = 0, lastScreenH_ = 0;
};
