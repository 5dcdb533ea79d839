/*
 * Drives the main menu scene: title, location strip, settings, rides, promotion panel and desktop
 * settings, each seen through its own camera. SwitchToMenu is the one way between them; it enables
 * the camera, refills the shared MenuButtons lists and sets the focus. Each frame Update feeds
 * input to those buttons and passes their events to OnButtonPressed for instant effects and to
 * OnButtonDue for the action itself, while the strip handles pointer drags separately. Choosing a
 * location sets showLoadingIngame, after which Update only keeps the music and the loading text
 * going.
 */
#include "game/frontend/MenuScript_A.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/query/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLabel.h"
#include "game/frontend/AdBannerScript.h"
#include "game/frontend/FocusRing.h"
#include "game/frontend/LoadingText.h"
#include "game/frontend/MenuMusic.h"
#include "game/frontend/MenuSound.h"
#include "game/frontend/SceneFlow.h"
#include "game/layout/MoveSlider.h"
#include "game/layout/OutOfSight.h"
#include "game/persistence/GlobalSettings.h"

using outofsight::HideSideways;
using outofsight::kMenuHiding;
using outofsight::ShowSideways;

namespace {

// Corner insets of the screens' controls, in pixels of a 720-line screen (the menu cameras' unit).
constexpr double kBackInsetX = 66, kBackInsetY = 44;
constexpr double kCornerButtonInsetX = 122, kCornerButtonInsetY = 52;
// The title's hourglass turns this much about its upright axis every frame.
constexpr double kHourglassTurn = 1.2;

void Hide(engine::SceneObject* o) {
    HideSideways(o, kMenuHiding);
}
void Show(engine::SceneObject* o, bool shown = true) {
    ShowSideways(o, shown, kMenuHiding);
}

void SetText(engine::SceneObject* object, const std::string& text) {
    if (engine::TextLabel* label = object ? object->textLabel() : nullptr) label->text = text;
}

// Shows a picture on an object, keeping the object's own colour.
void ShowPicture(engine::SceneObject* object, const engine::MaterialPtr& picture) {
    engine::MeshRenderer* r = object ? object->meshRenderer() : nullptr;
    // Only the texture is copied, so the grey or white that MenuButtons puts on the same material
    // survives a change of picture.
    if (r && r->sharedMaterial && picture) r->sharedMaterial->mainTexture = picture->mainTexture;
}

// The order matters: index i here also picks the button id in kRideButtons, the object in
// IAPButton and its on and off materials. A change to one needs the same change to the others.
constexpr VehicleType kRides[6] = {VehicleType::SNOWBOARD, VehicleType::DISH,     VehicleType::SKI,
                                   VehicleType::SNOWSKATE, VehicleType::DAZEZEDI, VehicleType::BMX};
constexpr int kRideButtons[6] = {MenuScript_A::BUTTON_IAP_SNOW,  MenuScript_A::BUTTON_IAP_DISH,
                                 MenuScript_A::BUTTON_IAP_SKI,   MenuScript_A::BUTTON_IAP_SNOWSKATE,
                                 MenuScript_A::BUTTON_IAP_BLING, MenuScript_A::BUTTON_IAP_BMX};
// Entry k belongs to panel k + 1, so a panel number is always lowered by one before it is used
// here.
constexpr int kPanelButtons[7] = {
    MenuScript_A::BUTTON_LOCATION_PANEL_1, MenuScript_A::BUTTON_LOCATION_PANEL_2,
    MenuScript_A::BUTTON_LOCATION_PANEL_3, MenuScript_A::BUTTON_LOCATION_PANEL_4,
    MenuScript_A::BUTTON_LOCATION_PANEL_5, MenuScript_A::BUTTON_LOCATION_PANEL_6,
    MenuScript_A::BUTTON_LOCATION_PANEL_7};

// Returns the panel number from 1 to 7, or 0 for a button that is no panel, which lets callers use
// the result as a condition.
int PanelOfButton(int id) {
    for (int k = 0; k < 7; ++k)
        if (kPanelButtons[k] == id) return k + 1;
    return 0;
}

}  // namespace

// A location is locked while it has no unlocked level: location 3 depends on
// numberOfLevelsUnlocked[2] being 0. Location 1 and numbers outside the range are never locked, so
// the strip's other panels can be asked about as well.
bool MenuScript_A::IsLocationLocked(int location) {
    if (location < 2 || location > GlobalSettings::numberOfLocations) return false;
    return GlobalSettings::numberOfLevelsUnlocked[static_cast<std::size_t>(location - 1)] == 0;
}

// A null result means the mode has no screen to show; SwitchToMenu relies on this to refuse it.
engine::Camera* MenuScript_A::CameraOf(int mode) const {
    switch (mode) {
        case MENU_MAIN:
            return mainMenuCamera;
        case MENU_LOCATION:
            return locationMenuCamera;
        case MENU_SETTINGS:
            return settingsMenuCamera;
        case MENU_IAP:
            return extrasMenuCamera;
        case MENU_AD_BANNER:
            return adBannerCamera;
        case MENU_DESKTOP_SETTINGS:
            return desktopMenuCamera;
        default:
            return nullptr;
    }
}

// ------------------------------------------------------------------ scene start

void MenuScript_A::Start() {
    // The page dots' places, which the dot of the centred panel moves between.
    for (std::size_t k = 0; k < locationMenuDot.size(); ++k)
        if (locationMenuDot[k]) locationDotStartPos[k] = locationMenuDot[k]->localPosition();

    // Only x is replaced; the height and depth the scene gave the button are kept.
    if (mainMenuShopButton) {
        engine::Vector3 p = mainMenuShopButton->position();
        p.x = kShopButtonX;
        mainMenuShopButton->SetPosition(p);
    }
    iPadMode = GlobalSettings::IsIpadAspect();

    MenuMusic::StartMenuMusic(soundMenuMusic);
    Hide(loadingPanelParent);
    Hide(mainMenuHourglass);
    Hide(locationMenuHourglass);
    loadingTextMesh = loadingPanel3DText ? loadingPanel3DText->textLabel() : nullptr;

    // What the menus show comes from the store, and the launch's first visit counts the launch
    // (and on the very first launch turns the empty store's zeros into the first-run values).
    GlobalSettings::LoadLevelSelectUserData();
    GlobalSettings::LoadAchievements();
    GlobalSettings::RunFirstLaunchStep();

    // Materials keep the colour last written to them, so the buttons known at this point are put
    // back to the released colour.
    menuButtons.ResetColors();
    GlobalSettings::LoadLevelScores();

    // Coming back from play opens the strip, a fresh launch the title. The loadingMenuAFromB check
    // further down can still override this.
    int open = GlobalSettings::inGame ? MENU_LOCATION : MENU_MAIN;
    if (GlobalSettings::menuCurrentPanelNumber == 0) GlobalSettings::menuCurrentPanelNumber = 1;
    // A panel number the strip does not have (a store edited by hand) shows the nearest panel.
    const int panel = std::clamp(GlobalSettings::menuCurrentPanelNumber, 1, LocationStrip::kPanels);
    // The panels' places must be read before LockPanels runs, because hiding a panel slides it
    // sideways and its x would no longer be its place on the strip. They are also handed over
    // before the strip is asked for a stop.
    for (int k = 1; k <= LocationStrip::kPanels; ++k)
        if (GUI_locationPanel[static_cast<std::size_t>(k - 1)])
            strip.locationPanelPositions[static_cast<std::size_t>(k - 1)] =
                GUI_locationPanel[static_cast<std::size_t>(k - 1)]->position().x;
    PutStripCameraAt(strip.StopOf(panel));
    // Both numbers are set to the same panel so that the strip begins at rest. They must be in
    // range before SwitchToMenu, which uses the current one as an array index for the focus.
    strip.currentLocationNumber = panel;
    strip.slidingToLocationNumber = panel;
    MoveSelectedDot(panel);
    LockPanels();
    FillPanelTexts();
    RefreshSettingsSwitches();
    RefreshRideButtons();

    if (GlobalSettings::loadingMenuAFromB) {
        // The flag serves one start only; left set, it would open the strip at every later start
        // too.
        GlobalSettings::loadingMenuAFromB = false;
        open = MENU_LOCATION;
    }
    SwitchToMenu(open);
    AnchorControls();
}

// Runs at start and again whenever Update sees a new screen size, which is why the size is
// remembered first. The cameras get the new pixel size before anything is placed in their corners.
// For the strip, a 1440-pixel screen with an orthographic size of 360 gives a divisionFactor of
// 1440 / 720 = 2 pixels to a camera unit.
void MenuScript_A::AnchorControls() {
    const engine::Screen& screen = context().screen;
    lastScreenW_ = screen.width;
    lastScreenH_ = screen.height;
    for (engine::Camera* c : {mainMenuCamera, locationMenuCamera, settingsMenuCamera, extrasMenuCamera,
                              adBannerCamera, desktopMenuCamera})
        if (c) c->SetPixelSize(screen.width, screen.height);
    // Hidden controls are left alone: they are hidden by being slid aside, and anchoring one would
    // bring it back into view.
    const auto anchor = [](GUICorner corner, double x, double y, engine::SceneObject* o, engine::Camera* c) {
        if (o && c && MenuButtons::IsShown(o))
            GlobalSettings::SetTransformRelativeToCorner(corner, static_cast<float>(x), static_cast<float>(y),
                                                         o, c);
    };
    anchor(GUICorner::CORNER_BOTTOM_LEFT, kCornerButtonInsetX, kCornerButtonInsetY, mainMenuMoreGamesButton,
           mainMenuCamera);
    anchor(GUICorner::CORNER_BOTTOM_RIGHT, kCornerButtonInsetX, kCornerButtonInsetY, mainMenuWatchVideoButton,
           mainMenuCamera);
    anchor(GUICorner::CORNER_TOP_LEFT, kBackInsetX, kBackInsetY, locationMenuBackButton, locationMenuCamera);
    anchor(GUICorner::CORNER_TOP_LEFT, kBackInsetX, kBackInsetY, settingsBackButton, settingsMenuCamera);
    anchor(GUICorner::CORNER_TOP_LEFT, kBackInsetX, kBackInsetY, ridesBackButton, extrasMenuCamera);
    anchor(GUICorner::CORNER_TOP_LEFT, kBackInsetX, kBackInsetY, desktopSettings.backButton,
           desktopMenuCamera);
    // The strip's tap rule counts in camera units: a finger's pixels are turned into them.
    if (locationMenuCamera && locationMenuCamera->orthographicSize > 0)
        strip.divisionFactor = screen.height / (2 * locationMenuCamera->orthographicSize);
    if (adBannerScript) adBannerScript->AnchorControls();
}

// ------------------------------------------------------------------ screens

void MenuScript_A::SwitchToMenu(int mode) {
    if (mode == MENU_MORE_GAMES) return;
    engine::Camera* camera = CameraOf(mode);
    // Leaving here, before anything is changed, keeps the present screen working when the wanted
    // one has no camera.
    if (!camera) return;
    for (engine::Camera* c : {mainMenuCamera, locationMenuCamera, settingsMenuCamera, extrasMenuCamera,
                              adBannerCamera, desktopMenuCamera})
        if (c) c->enabled = c == camera;
    // This needs the old value of currentMenuMode, so it has to come before the new mode is
    // stored. Reopening the desktop screen from itself does not close it.
    if (currentMenuMode == MENU_DESKTOP_SETTINGS && mode != MENU_DESKTOP_SETTINGS) {
        desktopSettings.Close();
        if (desktopSettings.volumeSlider) desktopSettings.volumeSlider->SetEnabled(false);
    }
    currentMenuMode = mode;
    // Clear comes before the lists are emptied because it resets colours by walking them; the
    // other way round, a button pressed on the old screen would stay grey.
    menuButtons.Clear();
    menuButtons.buttons.clear();
    menuButtons.keyOnlyButtons.clear();
    // Only the strip turns this off, in SetStripButtons, so each switch starts by turning it back
    // on.
    menuButtons.sidewaysFocus = true;
    int focus = BUTTON_NONE;
    switch (mode) {
        case MENU_MAIN:
            // In the row's order, left to right (the focus prefers the first of two as near).
            menuButtons.buttons = {{mainMenuPlayButton, BUTTON_MAIN_MENU_PLAY},
                                   {mainMenuSettingsButton, BUTTON_MAIN_MENU_SETTINGS},
                                   {mainMenuShopButton, BUTTON_MAIN_MENU_IAP},
                                   {mainMenuLeaderboardButton, BUTTON_MAIN_MENU_LEADERBOARD},
                                   {mainMenuAchievementsButton, BUTTON_MAIN_MENU_ACHIEVEMENTS},
                                   {mainMenuMoreGamesButton, BUTTON_MAIN_MENU_MORE_GAMES},
                                   {mainMenuWatchVideoButton, BUTTON_MAIN_MENU_WATCH_VIDEO}};
            focus = BUTTON_MAIN_MENU_PLAY;
            break;
        case MENU_LOCATION:
            SetStripButtons();
            // The focus starts on the centred panel rather than the back button, so select enters
            // the location straight away.
            focus = kPanelButtons[strip.currentLocationNumber - 1];
            break;
        case MENU_SETTINGS:
            menuButtons.buttons = {{settingsBackButton, BUTTON_SETTINGS_BACK},
                                   {settingsOnOffSoundButton, BUTTON_SETTINGS_ON_OFF_SOUND},
                                   {settingsOnOffScreamButton, BUTTON_SETTINGS_ON_OFF_SCREAM},
                                   {settingsOnOffControlsButton, BUTTON_SETTINGS_ON_OFF_CONTROLS},
                                   {settingsControlsPanelAuto, BUTTON_SETTINGS_CONTROLS_AUTO},
                                   {settingsControlsPanelManual, BUTTON_SETTINGS_CONTROLS_MANUAL},
                                   {settingsRidesButton, BUTTON_SETTINGS_IN_APP},
                                   {settingsInfoButton, BUTTON_SETTINGS_INFO},
                                   {settingsDesktopButton, BUTTON_SETTINGS_DESKTOP}};
            focus = BUTTON_SETTINGS_ON_OFF_SOUND;
            RefreshSettingsSwitches();
            break;
        case MENU_IAP:
            menuButtons.buttons.push_back({ridesBackButton, BUTTON_IAP_BACK});
            for (std::size_t i = 0; i < IAPButton.size(); ++i)
                menuButtons.buttons.push_back({IAPButton[i], kRideButtons[i]});
            // The vehicle's enum number is the index here, held to 0 to 5 so that a stored value
            // out of range still lands on a button.
            focus = kRideButtons[std::clamp(static_cast<int>(GlobalSettings::currentVehicleType), 0, 5)];
            RefreshRideButtons();
            break;
        case MENU_DESKTOP_SETTINGS:
            // The screen is opened before its button list is asked for.
            desktopSettings.Open(context().dataFolder, Keys());
            if (desktopSettings.volumeSlider) desktopSettings.volumeSlider->SetEnabled(false);
            menuButtons.buttons = desktopSettings.Buttons();
            focus = DesktopSettingsScreen::BUTTON_FULLSCREEN;
            break;
        case MENU_AD_BANNER:
            // The promotion panel's own script takes its presses.
            break;
        default:
            break;
    }
    menuButtons.Focus(focus);
    // The ring is redrawn at once, so it does not stay round a button of the screen just left. The
    // promotion panel gets none because its presses bypass menuButtons.
    if (focusRing) {
        if (mode == MENU_AD_BANNER)
            focusRing->Hide();
        else
            menuButtons.DrawFocus(focusRing);
    }
    if (adBannerScript) adBannerScript->SetShown(mode == MENU_AD_BANNER);
}

void MenuScript_A::CloseADBanner() {
    SwitchToMenu(MENU_MAIN);
}

// ------------------------------------------------------------------ the strip's panels

void MenuScript_A::LockPanels() {
    // Starts at 2 because the first location has no lock. The panel and its cover always get
    // opposite states, so one of the two is in view.
    for (int location = 2; location <= GlobalSettings::numberOfLocations; ++location) {
        const bool locked = IsLocationLocked(location);
        Show(GUI_locationPanel[static_cast<std::size_t>(location - 1)], !locked);
        Show(GUI_locationPanelLocked[static_cast<std::size_t>(location - 1)], locked);
    }
}

// Numbers here run from 1 while the arrays start at 0. With 7 levels completed out of 20 the text
// reads "7/20". The race count sits outside the loop because it belongs to no single location.
void MenuScript_A::FillPanelTexts() {
    for (int n = 1; n <= GlobalSettings::numberOfLocations; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        SetText(locationMenuPanelLevelsUnlocked[i],
                std::to_string(GlobalSettings::numberOfLevelsCompleted[i]) + "/" +
                    std::to_string(GlobalSettings::numberOfLevelsPerLocation));
        SetText(locationMenuPanelAchievements[i],
                std::to_string(GlobalSettings::GetTotalAchievementsPercentageForLocation(n)) + "%");
    }
    SetText(locationMenuPanelRacesUnlocked5, std::to_string(GlobalSettings::numberOfRacesCompleted) + "/" +
                                                 std::to_string(GlobalSettings::numberOfRaces));
}

// Without a camera the strip is taken to stand at 0, and PutStripCameraAt then does nothing.
double MenuScript_A::StripCameraX() const {
    return locationMenuCamera ? locationMenuCamera->gameObject()->position().x : 0;
}

// Sliding the strip means moving the camera along x past panels that stand still; y and z are
// kept.
void MenuScript_A::PutStripCameraAt(double x) {
    if (!locationMenuCamera) return;
    engine::SceneObject* o = locationMenuCamera->gameObject();
    engine::Vector3 p = o->position();
    p.x = x;
    o->SetPosition(p);
}

// Takes the place recorded in Start and keeps the marker's own z, so its depth against the page
// dots does not change. Numbers off the strip are ignored.
void MenuScript_A::MoveSelectedDot(int panel) {
    if (!locationMenuSelectedDot || panel < 1 || panel > LocationStrip::kPanels) return;
    const engine::Vector3 dot = locationDotStartPos[static_cast<std::size_t>(panel - 1)];
    const engine::Vector3 p = locationMenuSelectedDot->localPosition();
    locationMenuSelectedDot->SetLocalPosition({dot.x, dot.y, p.z});
}

// Rebuilds both lists from strip.currentLocationNumber, so it must run again once a slide has
// brought another panel to the centre; otherwise the keys would still press the old one. The
// panels go in the key-only list because UpdateStrip has to tell a tap on them from a drag.
void MenuScript_A::SetStripButtons() {
    menuButtons.sidewaysFocus = false;
    menuButtons.buttons = {{locationMenuBackButton, BUTTON_LOCATION_BACK}};
    // The keys press the centred panel (its locked cover, when it has one, which does nothing).
    const int k = strip.currentLocationNumber;
    engine::SceneObject* panel = GUI_locationPanel[static_cast<std::size_t>(k - 1)];
    // Only locations 2 to 4 have a cover that can stand in for the panel. It carries the same
    // button id, and ChooseLocation is what turns the press away.
    if (k >= 2 && k <= 4 && IsLocationLocked(k))
        panel = GUI_locationPanelLocked[static_cast<std::size_t>(k - 1)];
    menuButtons.keyOnlyButtons = {{panel, kPanelButtons[k - 1]}};
}

// Returns 0 when the ray meets no panel. A locked cover counts as its panel, so the caller has to
// check the lock itself.
int MenuScript_A::PanelAt(engine::Vector2 screen) const {
    if (!locationMenuCamera) return 0;
    const engine::Ray ray = locationMenuCamera->ScreenPointToRay({screen.x, screen.y, 0});
    const double reach = locationMenuCamera->farClipPlane;
    const auto hits = [&](engine::SceneObject* o) {
        engine::RaycastHit hit;
        return o && MenuButtons::IsShown(o) && engine::RaycastCollider(*o, ray, reach, hit);
    };
    // The ride panel's second hit area (its "choose ride" button) counts as the panel.
    if (hits(locationMenuPanel5InApp)) return 5;
    for (int k = 1; k <= LocationStrip::kPanels; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        if (hits(GUI_locationPanel[i]) || (k <= 4 && hits(GUI_locationPanelLocked[i]))) return k;
    }
    return 0;
}

void MenuScript_A::UpdateStrip(float frameTime) {
    const engine::Input& input = context().input;
    // A running slide.
    if (strip.slidingToLocation && !strip.dragging) {
        // Slide returns the camera's next x and updates the strip's own state, so testing
        // slidingToLocation again right after it tells whether this step arrived.
        PutStripCameraAt(strip.Slide(StripCameraX(), frameTime));
        if (!strip.slidingToLocation) {
            MoveSelectedDot(strip.currentLocationNumber);
            const bool panelFocused = PanelOfButton(menuButtons.focusedButtonID()) != 0;
            SetStripButtons();
            // The focus follows to the new centred panel only if it was on a panel before; a focus
            // on the back button stays there.
            if (panelFocused) menuButtons.Focus(kPanelButtons[strip.currentLocationNumber - 1]);
        }
    }
    // A slide goes on whatever the screen, but drags belong to the strip's screen and wait while a
    // button is counting down.
    if (currentMenuMode != MENU_LOCATION || menuButtons.buttonPressed) return;

    // The pointer drags the strip, unless it went down on the back button.
    if (input.GetMouseButtonDown(0) && menuButtons.currentButtonID == BUTTON_NONE && !strip.dragging) {
        // The panels are not in the list HitTest walks, so a press on one counts as a miss here
        // and starts a drag. Whether it was really a tap is settled on release.
        if (menuButtons.HitTest(*locationMenuCamera, input.mousePosition()) == BUTTON_NONE)
            strip.BeginDrag(0, input.mousePosition(), StripCameraX());
        return;
    }
    if (!strip.dragging) return;
    if (input.GetMouseButton(0)) {
        PutStripCameraAt(strip.DragTo(input.mousePosition()));
        return;
    }
    // Let go.
    const engine::Vector2 at = input.mousePosition();
    // The release point is applied first, so that EndDrag and the panel test below both judge the
    // camera's final position.
    PutStripCameraAt(strip.DragTo(at));
    const bool tap = strip.EndDrag(StripCameraX());
    const int panel = tap ? PanelAt(at) : 0;
    // A tap on a locked panel, or beside all of them, falls through to the last line and the strip
    // settles like after any drag.
    if (panel != 0 && !IsLocationLocked(panel)) {
        // A tap on the centred panel presses it; on another panel it slides there.
        if (panel == strip.NearestPanel(StripCameraX())) {
            // A tap may come with a little movement, so the camera is set exactly on the panel's
            // stop before the press.
            PutStripCameraAt(strip.StopOf(panel));
            strip.currentLocationNumber = panel;
            PressPanel(panel);
        } else {
            strip.SlideTo(panel, StripCameraX());
        }
        return;
    }
    // The momentum is passed along with the position, so the stop can depend on the speed of the
    // drag and not just on where it ended.
    strip.SlideTo(strip.TargetStop(StripCameraX(), strip.leftDragMomentum), StripCameraX());
}

void MenuScript_A::UpdateStripKeys() {
    const engine::Input& input = context().input;
    const KeyBindings& keys = Keys();
    if (strip.dragging) return;
    int step = 0;
    // Keys and wheel add up: Left and Right in one frame cancel out, while Left together with an
    // upward wheel turn gives a step of -2.
    if (keys.Pressed(input, DesktopAction::Left)) step -= 1;
    if (keys.Pressed(input, DesktopAction::Right)) step += 1;
    const double wheel = input.mouseScrollDelta();
    if (wheel > 0) step -= 1;
    if (wheel < 0) step += 1;
    if (step == 0) return;
    // Steps count from where a running slide is heading, so quick presses add up: during a slide
    // from 2 to 3, another Right aims at 4 instead of 3 again.
    const int from = strip.slidingToLocation ? strip.slidingToLocationNumber : strip.currentLocationNumber;
    const int to = std::clamp(from + step, 1, LocationStrip::kPanels);
    // At either end the clamp makes the target equal to the start, and a strip at rest then stays
    // put.
    if (to != from || strip.slidingToLocation) strip.SlideTo(to, StripCameraX());
}

// Reached by a tap on the strip and by the select key through OnButtonDue, so both have the same
// effect. Panels 1 to 4 are locations, 5 leads to the rides and 6 and 7 open links.
void MenuScript_A::PressPanel(int panel) {
    PlayMenuSound(soundButtonPress);
    if (panel >= 1 && panel <= 4) {
        ChooseLocation(panel);
    } else if (panel == 5) {
        // Remembered so that the ride screen's back button returns to the strip.
        lastMenuPressed = MENU_LOCATION;
        SwitchToMenu(MENU_IAP);
    } else if (panel == 6) {
        OpenLink(kVideoLink, "video");
    } else if (panel == 7) {
        OpenLink(kMoreGamesLink, "more games");
    }
}

void MenuScript_A::ChooseLocation(int location) {
    // The select key can press a locked cover, so the lock has to be checked here as well as in
    // UpdateStrip.
    if (IsLocationLocked(location)) return;
    // The panel and the fresh run it may start are saved as one.
    const GlobalSettings::SaveGroup together;
    GlobalSettings::SaveMenuCurrentPanel(location);
    if (focusRing) focusRing->Hide();
    // With one level or none unlocked in the first location there is nothing to choose from, so
    // level select is skipped.
    if (location == 1 && GlobalSettings::numberOfLevelsUnlocked[0] <= 1) {
        // A fresh progression: its first level, straight into play.
        GlobalSettings::levelSelectCurrentLocationNumber = 1;
        GlobalSettings::levelSelectCurrentLevelNumber = 1;
        Show(locationMenuHourglass);
        // From the next frame Update stops at this flag, so no further button or strip input is
        // handled while the scene changes.
        showLoadingIngame = true;
        SceneFlow::MainMenuToRedirect();
        return;
    }
    GlobalSettings::menuCurrentPanelNumber = location;
    showLoadingIngame = true;
    // The strip's camera stands wherever the player slid it, so the panel is brought to its x and
    // y; its own z keeps it at the right depth.
    if (loadingPanelParent && locationMenuCamera) {
        const engine::Vector3 c = locationMenuCamera->gameObject()->position();
        const engine::Vector3 p = loadingPanelParent->position();
        loadingPanelParent->SetPosition({c.x, c.y, p.z});
    }
    SceneFlow::MainMenuToLevelSelect();
}

// ------------------------------------------------------------------ settings and rides

void MenuScript_A::RefreshSettingsSwitches() {
    ShowPicture(settingsOnOffSoundButton,
                GlobalSettings::soundEnabled ? onButtonMaterial : offButtonMaterial);
    ShowPicture(settingsOnOffScreamButton,
                GlobalSettings::screamEnabled ? onButtonMaterial : offButtonMaterial);
    ShowPicture(settingsOnOffControlsButton,
                GlobalSettings::showControls ? onButtonMaterial : offButtonMaterial);
    // The two pictures lie in opposite states, so one of them is in view and can be pressed and
    // focused.
    Show(settingsControlsPanelAuto, GlobalSettings::levelSelectAutoMode);
    Show(settingsControlsPanelManual, !GlobalSettings::levelSelectAutoMode);
}

void MenuScript_A::RefreshRideButtons() {
    for (std::size_t i = 0; i < IAPButton.size(); ++i)
        ShowPicture(IAPButton[i], GlobalSettings::currentVehicleType == kRides[i] ? IAPButtonOnMaterial[i]
                                                                                  : IAPButtonOffMaterial[i]);
}

// ------------------------------------------------------------------ buttons

void MenuScript_A::OnButtonPressed(int id) {
    // Only the three switches give a pointer here; for other ids it is null and the press goes on
    // to the checks below.
    bool* flag = id == BUTTON_SETTINGS_ON_OFF_SOUND      ? &GlobalSettings::soundEnabled
                 : id == BUTTON_SETTINGS_ON_OFF_SCREAM   ? &GlobalSettings::screamEnabled
                 : id == BUTTON_SETTINGS_ON_OFF_CONTROLS ? &GlobalSettings::showControls
                                                         : nullptr;
    if (flag) {
        // The three switches flip the moment they are pressed.
        *flag = !*flag;
        RefreshSettingsSwitches();
        // Turning sound off silences what is already playing at once. When it is turned on,
        // nothing is needed here: the next Update starts the music through KeepMenuMusicInStep.
        if (id == BUTTON_SETTINGS_ON_OFF_SOUND && !GlobalSettings::soundEnabled) {
            MenuMusic::KeepMenuMusicInStep();
            for (engine::SceneObject* s : {soundButtonPress, soundSwitch})
                if (MenuSound* sound = s ? s->GetComponent<MenuSound>() : nullptr) sound->Stop();
        }
        PlayMenuSound(soundSwitch);
        // Saved with each flip rather than on leaving the screen, so the choice is kept even if
        // the game is closed from here.
        GlobalSettings::SaveLevelSelectUserData();
        return;
    }
    // These ids come from the desktop screen's own set, so they are given this meaning only while
    // that screen is open.
    if (currentMenuMode == MENU_DESKTOP_SETTINGS &&
        (id == DesktopSettingsScreen::BUTTON_FULLSCREEN || id == DesktopSettingsScreen::BUTTON_ADVERTS)) {
        desktopSettings.OnPressed(id);
        PlayMenuSound(soundSwitch);
        return;
    }
    PlayMenuSound(soundButtonPress);
}

// Called once the press has run its delay. The three switches come through here too, but they
// match no case, as their work was done in OnButtonPressed.
void MenuScript_A::OnButtonDue(int id) {
    // The desktop screen's ids are dealt with first and never reach the switch below, which knows
    // only this menu's own ids.
    if (currentMenuMode == MENU_DESKTOP_SETTINGS) {
        if (id == DesktopSettingsScreen::BUTTON_BACK)
            SwitchToMenu(MENU_SETTINGS);
        else
            desktopSettings.OnDue(id);
        return;
    }
    if (const int panel = PanelOfButton(id)) {
        PressPanel(panel);
        return;
    }
    switch (id) {
        case BUTTON_MAIN_MENU_SETTINGS:
            SwitchToMenu(MENU_SETTINGS);
            break;
        case BUTTON_MAIN_MENU_PLAY:
            SwitchToMenu(MENU_LOCATION);
            break;
        case BUTTON_MAIN_MENU_IAP:
            lastMenuPressed = MENU_MAIN;
            SwitchToMenu(MENU_IAP);
            break;
        case BUTTON_MAIN_MENU_MORE_GAMES:
            OpenLink(kMoreGamesLink, "more games");
            break;
        case BUTTON_MAIN_MENU_WATCH_VIDEO:
            OpenLink(kVideoLink, "video");
            break;
        case BUTTON_LOCATION_BACK:
            // Leaving the strip by its back button also writes the level select data to the store.
            GlobalSettings::SaveLevelSelectUserData();
            SwitchToMenu(MENU_MAIN);
            break;
        case BUTTON_SETTINGS_CONTROLS_AUTO:
        case BUTTON_SETTINGS_CONTROLS_MANUAL:
            // One switch in two pictures: the one shown is the scheme in force; pressing it picks
            // the other.
            GlobalSettings::levelSelectAutoMode = id == BUTTON_SETTINGS_CONTROLS_MANUAL;
            RefreshSettingsSwitches();
            GlobalSettings::SaveLevelSelectUserData();
            // The picture just pressed has been hidden by the refresh, so the focus moves to its
            // partner. Pressing the manual picture, for example, turns auto mode on, shows the
            // auto picture and focuses that.
            menuButtons.Focus(GlobalSettings::levelSelectAutoMode ? BUTTON_SETTINGS_CONTROLS_AUTO
                                                                  : BUTTON_SETTINGS_CONTROLS_MANUAL);
            break;
        case BUTTON_SETTINGS_IN_APP:
            lastMenuPressed = MENU_SETTINGS;
            SwitchToMenu(MENU_IAP);
            break;
        case BUTTON_SETTINGS_BACK:
            SwitchToMenu(MENU_MAIN);
            break;
        case BUTTON_SETTINGS_INFO:
            SceneFlow::MainMenuToCredits();
            break;
        case BUTTON_SETTINGS_DESKTOP:
            SwitchToMenu(MENU_DESKTOP_SETTINGS);
            break;
        case BUTTON_IAP_BACK:
            // The ride screen can be entered from the title, the strip or the settings; each entry
            // notes itself in lastMenuPressed for this return.
            SwitchToMenu(lastMenuPressed);
            break;
        default:
            for (std::size_t i = 0; i < 6; ++i) {
                if (id != kRideButtons[i]) continue;
                GlobalSettings::currentVehicleType = kRides[i];
                // The ride is saved as soon as it is picked, and the refresh moves the "on"
                // picture to its button. The ride screen stays open.
                GlobalSettings::SaveLevelSelectUserData();
                RefreshRideButtons();
            }
            break;
    }
}

// A null or empty link and a failed opening both end in a log line; the menu carries on unchanged.
void MenuScript_A::OpenLink(const char* link, const char* what) {
    if (!link || !*link) {
        engine::Log(std::string("Main menu: this build has no ") + what + " link to open");
        return;
    }
    if (!context().services().OpenURL(link)) engine::Log(std::string("Main menu: could not open ") + link);
}

// From the strip, the settings and the rides this leads straight to the title, without looking at
// lastMenuPressed.
void MenuScript_A::OnBackKey() {
    switch (currentMenuMode) {
        case MENU_MAIN:
            // On the title the back key closes the game.
            context().Quit();
            break;
        case MENU_DESKTOP_SETTINGS:
            SwitchToMenu(MENU_SETTINGS);
            break;
        case MENU_AD_BANNER:
            CloseADBanner();
            break;
        default:
            SwitchToMenu(MENU_MAIN);
            break;
    }
}

// ------------------------------------------------------------------ every frame

void MenuScript_A::Update() {
    engine::Context& ctx = context();
    const float frameTime = ctx.time.deltaTime();
    // Comes before the loading check, so the music keeps following the sound setting while the
    // next scene loads.
    MenuMusic::KeepMenuMusicInStep();
    if (showLoadingIngame) {
        AnimateLoadingText(LoadingTextCycle::Menu, frameTime, animateTimer, animateDelay, dotCount, loadText,
                           loadingTextMesh);
        return;
    }
    firstRun = false;
    // Compared on every frame because a window can be resized at any time; Start has stored the
    // first size already.
    if (ctx.screen.width != lastScreenW_ || ctx.screen.height != lastScreenH_) AnchorControls();
    const engine::Input& input = ctx.input;

    // Set when the desktop screen has used this frame's keys itself. The buttons and the escape
    // key are then skipped, so one key press does not act twice.
    bool keysTaken = false;
    if (currentMenuMode == MENU_DESKTOP_SETTINGS && keyBindings)
        keysTaken = desktopSettings.UpdateBeforeButtons(input, *keyBindings, menuButtons.focusedButtonID(),
                                                        desktopMenuCamera);
    else if (currentMenuMode == MENU_DESKTOP_SETTINGS)
        desktopSettings.UpdateVolume(desktopMenuCamera);

    // On the promotion panel the buttons are left out altogether, since its own script handles
    // presses.
    if (!keysTaken && currentMenuMode != MENU_AD_BANNER) {
        // The volume slider takes Left and Right while it has the focus.
        const bool sideways = menuButtons.sidewaysFocus;
        if (currentMenuMode == MENU_DESKTOP_SETTINGS &&
            menuButtons.focusedButtonID() == DesktopSettingsScreen::BUTTON_VOLUME)
            menuButtons.sidewaysFocus = false;
        const MenuButtonEvent e = menuButtons.Update(input, Keys(), CameraOf(currentMenuMode), frameTime);
        // Restored before the events are handled, because those may switch screens and
        // SwitchToMenu sets the value for the new one.
        menuButtons.sidewaysFocus = sideways;
        // One update reports either a press or a due action, not both, so the order of these two
        // calls does not matter.
        if (e.pressed != BUTTON_NONE) OnButtonPressed(e.pressed);
        if (e.due != BUTTON_NONE) OnButtonDue(e.due);
    }
    // The action above may have chosen a location and begun loading; the strip and the keys must
    // not act after that.
    if (showLoadingIngame) return;

    UpdateStrip(frameTime);
    // Comes after UpdateStrip so that a drag begun in this frame already blocks the keys and the
    // wheel.
    if (currentMenuMode == MENU_LOCATION) UpdateStripKeys();
    // The step is added per frame and not scaled by time: 1.2 degrees a frame makes a full turn in
    // 300 frames.
    if (mainMenuHourglass)
        mainMenuHourglass->SetLocalEulerAngles(mainMenuHourglass->localEulerAngles() +
                                               engine::Vector3(0, kHourglassTurn, 0));
    if (!keysTaken && input.GetKeyDown("escape")) OnBackKey();
    // Drawn last, so the ring shows the focus as this frame's keys, presses and screen changes
    // left it.
    if (focusRing && currentMenuMode != MENU_AD_BANNER) menuButtons.DrawFocus(focusRing);
}
