// The main menu's content. Each screen lies in a band of its own below the last, with its own
// camera: the title at y = 0, the location strip at -2000 (its panels side by side to the right,
// its header, page dots and back button riding on its camera), settings at -4000, the rides at
// -6000, the promotion panel at -8000 and the desktop settings at -10000. The unit is a pixel of a
// 720-line screen (the cameras' orthographic size is 360), except on the promotion panel, whose
// camera shows 1.8 pixels a unit.
#include "game/scenes/MainMenuScene.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/query/Collider.h"
#include "engine/render/Camera.h"
#include "game/frontend/AdBannerScript.h"
#include "game/frontend/FocusRing.h"
#include "game/frontend/MenuMusic.h"
#include "game/frontend/MenuScript_A.h"
#include "game/layout/MoveSlider.h"
#include "game/layout/OutOfSight.h"
#include "game/scenes/FrontendPictures.h"
#include "game/scenes/FrontendSceneParts.h"

namespace {

using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector3;
using scenes::MakeButton;
using scenes::MakeLabel;
using scenes::MakePicture;
namespace layout = frontendpictures::layout;

constexpr double kMenuOrthographicSize = 360;
// A view 400 units high for 720 lines, which makes one pixel 200 / 360, or about 0.56 of a unit.
// Anything placed on this panel in pixels has to be scaled by that.
constexpr double kPromoOrthographicSize = 200;
const engine::Color kNight{0.06f, 0.11f, 0.2f, 1};
const engine::Color kWhite{1, 1, 1, 1};

// A view is 720 units high, so bands 2000 apart leave 1280 units between the edges of neighbouring
// views and no camera shows another screen's pieces.
constexpr double kStripY = -2000, kSettingsY = -4000, kRidesY = -6000, kPromoY = -8000, kDesktopY = -10000;
// The title is laid out round the ride button, which sits second in its row.
constexpr double kTitleX = MenuScript_A::kShopButtonX - layout::kTitleRowX[1];

// Depths: pictures at the back, texts on them, buttons in front, the loading panel over all.
constexpr double kPlateZ = 5, kTextZ = 4, kButtonZ = 3, kLoadingZ = 1;
// Elements riding on a camera sit at these depths in front of it.
constexpr double kOnCameraPlateZ = 10 + kPlateZ, kOnCameraButtonZ = 10 + kButtonZ;

// A screen of its own band: its camera (centred on the band) with the menus' backdrop, and the root
// its elements hang from; `header` is its title plate, shown at the top.
SceneObject* MakeScreen(engine::Scene& scene, const std::string& name, double y, engine::Camera*& camera,
                        const std::string& header) {
    // The camera parameter is a reference to a pointer, so a caller can pass the menu's own field
    // and have it filled here.
    camera = &scenes::MakeMenuCamera(scene, name + "Camera", {0, y}, kMenuOrthographicSize, kNight);
    scenes::MakeBackdrop(scene, *camera, "frontend_menu_background");
    SceneObject* root = scene.CreateObject(name);
    // With the root on the band's centre, callers place elements in plain screen coordinates. The
    // header's 292 becomes -3708 in the settings band, for example.
    root->SetPosition({0, y, 0});
    MakePicture(scene, name + "Header", header, root, {layout::kHeader.x, layout::kHeader.y, kPlateZ});
    return root;
}

// Fills the menu's title fields. It does not use MakeScreen, because this screen has its own x,
// its own backdrop and no header plate.
void BuildTitle(engine::Scene& scene, MenuScript_A& menu) {
    engine::Camera& camera =
        scenes::MakeMenuCamera(scene, "mainMenuCamera", {kTitleX, 0}, kMenuOrthographicSize, kNight);
    scenes::MakeBackdrop(scene, camera, "frontend_title_background");
    menu.mainMenuCamera = &camera;
    SceneObject* root = scene.CreateObject("TitleScreen");
    root->SetPosition({kTitleX, 0, 0});
    MakePicture(scene, "Logo", "frontend_logo", root, {layout::kLogo.x, layout::kLogo.y, kPlateZ});
    menu.mainMenuPlayButton = MakeButton(scene, "mainMenuPlayButton", "frontend_button_play", root,
                                         {layout::kPlayButton.x, layout::kPlayButton.y, kButtonZ});
    // The fields, pictures, names and row positions are four lists read by the same index. The
    // ride button has to stay second, because kTitleX is worked out from that entry's offset.
    SceneObject** row[4] = {&menu.mainMenuSettingsButton, &menu.mainMenuShopButton,
                            &menu.mainMenuLeaderboardButton, &menu.mainMenuAchievementsButton};
    const char* pictures[4] = {"frontend_button_settings", "frontend_button_rides",
                               "frontend_button_leaderboard", "frontend_button_achievements"};
    const char* names[4] = {"mainMenuSettingsButton", "mainMenuShopButton", "mainMenuLeaderboardButton",
                            "mainMenuAchievementsButton"};
    for (int i = 0; i < 4; ++i)
        *row[i] = MakeButton(scene, names[i], pictures[i], root,
                             {layout::kTitleRowX[i], layout::kTitleRowY, kButtonZ});
    // The corner buttons are pinned to their corners by the menu.
    menu.mainMenuMoreGamesButton = MakeButton(scene, "mainMenuMoreGamesButton", "frontend_button_more_games",
                                              root, {-400, -300, kButtonZ});
    menu.mainMenuWatchVideoButton = MakeButton(scene, "mainMenuWatchVideoButton",
                                               "frontend_button_watch_video", root, {400, -300, kButtonZ});
    // The row of buttons ends at -179 and the hourglass, 72 high, begins at -214, so it stands
    // below them. Depth 1 also keeps it in front of the buttons.
    menu.mainMenuHourglass =
        MakePicture(scene, "mainMenuHourglass", "frontend_hourglass", root, {0, -250, kLoadingZ});
}

// The panels stand in the world while the header, dots and back button hang from the camera.
// Moving the camera along x therefore slides the panels past a frame that stays still.
void BuildStrip(engine::Scene& scene, MenuScript_A& menu) {
    engine::Camera& camera =
        scenes::MakeMenuCamera(scene, "locationMenuCamera", {0, kStripY}, kMenuOrthographicSize, kNight);
    scenes::MakeBackdrop(scene, camera, "frontend_menu_background");
    menu.locationMenuCamera = &camera;
    SceneObject* onCamera = camera.gameObject();
    // Depths are measured from the camera here. Since it stands at z -10, a local depth of 15 is
    // world depth 5, level with the panels.
    MakePicture(scene, "StripHeader", "frontend_header_strip", onCamera,
                {layout::kHeader.x, layout::kHeader.y, kOnCameraPlateZ});

    const char* others[3] = {"frontend_panel_rides", "frontend_panel_video", "frontend_panel_more_games"};
    for (int k = 1; k <= 7; ++k) {
        // Panels are numbered from 1 in their names and pictures but stored from 0, so k serves
        // the names and i the arrays.
        const std::size_t i = static_cast<std::size_t>(k - 1);
        // Panel 3, for example, is centred at x 1160 and y -1978, two stops right of the first and
        // 22 above the band's middle.
        const Vector3 at{(k - 1) * layout::kStripStop, kStripY + layout::kStripPanelY, kPlateZ};
        // Panels 1 to 4 take their location's picture. Panels 5 to 7 take entries 0 to 2 of the
        // other list, so panel 6 shows the video picture.
        const std::string picture = k <= 4 ? "frontend_panel_location" + std::to_string(k) : others[k - 5];
        SceneObject* panel = MakeButton(scene, "GUI_locationPanel" + std::to_string(k), picture, nullptr, at);
        menu.GUI_locationPanel[i] = panel;
        // One unit nearer than the panel they hang from, so the texts draw in front of its
        // picture.
        const Vector3 levels{layout::kPanelLevelsText.x, layout::kPanelLevelsText.y, -1};
        const Vector3 achievements{layout::kPanelAchievementsText.x, layout::kPanelAchievementsText.y, -1};
        // Just the four locations have both texts, so these two arrays are filled at entries 0 to
        // 3. The ride panel gets a race count of its own below.
        if (k <= 4) {
            menu.locationMenuPanelLevelsUnlocked[i] =
                MakeLabel(scene, "locationMenuPanelLevelsUnlocked" + std::to_string(k), "0/30",
                          layout::kPanelTextSize, TextAnchor::MiddleCenter, kWhite, panel, levels);
            menu.locationMenuPanelAchievements[i] =
                MakeLabel(scene, "locationMenuPanelAchievements" + std::to_string(k), "0%",
                          layout::kPanelTextSize, TextAnchor::MiddleCenter, kWhite, panel, achievements);
        }
        // Location 1 has no locked cover, so entry 0 is not set here. A cover has the same place,
        // depth and size as its open panel and both can be hit, so one of them has to be out of
        // sight while the other is in use.
        if (k >= 2 && k <= 4)
            menu.GUI_locationPanelLocked[i] = MakeButton(
                scene, "GUI_locationPanel" + std::to_string(k) + "Locked", picture + "_locked", nullptr, at);
        if (k == 5) {
            menu.locationMenuPanelRacesUnlocked5 =
                MakeLabel(scene, "locationMenuPanelRacesUnlocked5", "0/30", layout::kPanelTextSize,
                          TextAnchor::MiddleCenter, kWhite, panel, levels);
            // The ride panel's "choose ride" button: a second place to press it.
            SceneObject* inApp = scene.CreateObject("locationMenuPanel5InApp", panel);
            inApp->SetLocalPosition({layout::kRidePanelButton.x, layout::kRidePanelButton.y, -1});
            // The button is already drawn in the panel's picture, so this object needs a collider
            // and no quad. It lies one unit nearer than the panel, so a ray going along +z reaches
            // it first.
            engine::Collider& c = inApp->AddCollider();
            c.size = {layout::kRidePanelButtonSize.x, layout::kRidePanelButtonSize.y, 1};
            menu.locationMenuPanel5InApp = inApp;
        }
    }
    // Subtracting 4 centres the seven dots on the view: they run from -102 to 102, with the fourth
    // at 0.
    for (int k = 1; k <= 7; ++k)
        menu.locationMenuDot[static_cast<std::size_t>(k - 1)] =
            MakePicture(scene, "locationMenuDot" + std::to_string(k), "frontend_dot", onCamera,
                        {(k - 4) * layout::kStripDotGap, layout::kStripDotY, kOnCameraPlateZ});
    // Starts over the fourth dot, in the middle of the row, and a little nearer so that it covers
    // the dot beneath it. It is an object of its own, so it can be moved along the row without
    // touching the others.
    menu.locationMenuSelectedDot = MakePicture(scene, "locationMenuSelectedDot", "frontend_dot_selected",
                                               onCamera, {0, layout::kStripDotY, kOnCameraPlateZ - 0.1});
    menu.locationMenuBackButton = MakeButton(scene, "locationMenuBackButton", "frontend_button_back",
                                             onCamera, {-500, 300, kOnCameraButtonZ});
    // While play loads: the hourglass beside where the loading panel shows.
    menu.locationMenuHourglass = MakePicture(scene, "locationMenuHourglass", "frontend_hourglass", onCamera,
                                             {160, -230, 10 + kLoadingZ});
}

// Builds the settings screen and also the switch materials that the desktop settings reuse, so
// this has to run before BuildDesktopSettings.
void BuildSettings(engine::Scene& scene, MenuScript_A& menu) {
    SceneObject* root =
        MakeScreen(scene, "settingsMenu", kSettingsY, menu.settingsMenuCamera, "frontend_header_settings");
    const layout::Point panel = layout::kSettingsPanel;
    MakePicture(scene, "SettingsPanel", "frontend_settings_panel", root, {panel.x, panel.y, kPlateZ});
    menu.onButtonMaterial = scenes::PictureMaterial("frontend_switch_on");
    menu.offButtonMaterial = scenes::PictureMaterial("frontend_switch_off");
    // Fields, names and layout places share one index: sound, scream, controls. The places are
    // measured from the panel's centre, so the panel's own offset is added and the sound switch
    // lands at (-60, 142). All three are first drawn as on, and the menu holds both materials for
    // swapping.
    SceneObject** switches[3] = {&menu.settingsOnOffSoundButton, &menu.settingsOnOffScreamButton,
                                 &menu.settingsOnOffControlsButton};
    const char* names[3] = {"settingsOnOffSoundButton", "settingsOnOffScreamButton",
                            "settingsOnOffControlsButton"};
    for (int i = 0; i < 3; ++i)
        *switches[i] =
            MakeButton(scene, names[i], "frontend_switch_on", root,
                       {panel.x + layout::kSwitches[i].x, panel.y + layout::kSwitches[i].y, kButtonZ});
    // Both control schemes are built at this one point, (230, 0), and at the same depth, so they
    // are meant to be seen one at a time.
    const Vector3 scheme{panel.x + layout::kControlsPanel.x, panel.y + layout::kControlsPanel.y, kButtonZ};
    menu.settingsControlsPanelAuto =
        MakeButton(scene, "settingsControlsPanelAuto", "frontend_controls_auto", root, scheme);
    menu.settingsControlsPanelManual =
        MakeButton(scene, "settingsControlsPanelManual", "frontend_controls_manual", root, scheme);
    const char* buttons[3] = {"frontend_button_rides", "frontend_button_credits", "frontend_button_desktop"};
    // In step with the pictures, names and places. Unlike the switches, these buttons are placed
    // from the screen's centre, so the panel's offset is not added.
    SceneObject** fields[3] = {&menu.settingsRidesButton, &menu.settingsInfoButton,
                               &menu.settingsDesktopButton};
    const char* buttonNames[3] = {"settingsRidesButton", "settingsInfoButton", "settingsDesktopButton"};
    for (int i = 0; i < 3; ++i)
        *fields[i] = MakeButton(scene, buttonNames[i], buttons[i], root,
                                {layout::kSettingsButtons[i].x, layout::kSettingsButtons[i].y, kButtonZ});
    menu.settingsBackButton =
        MakeButton(scene, "settingsBackButton", "frontend_button_back", root, {-500, 300, kButtonZ});
}

void BuildRides(engine::Scene& scene, MenuScript_A& menu) {
    SceneObject* root =
        MakeScreen(scene, "extrasMenu", kRidesY, menu.extrasMenuCamera, "frontend_header_rides");
    // The order here fixes which array entry and which card a ride gets. It has to agree with
    // whatever reads the menu's ride arrays by index.
    const char* keys[6] = {"snowboard", "sled", "ski", "snowskate", "dazezedi", "bmx"};
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string picture = std::string("frontend_ride_") + keys[i];
        menu.IAPButtonOnMaterial[i] = scenes::PictureMaterial(picture + "_on");
        menu.IAPButtonOffMaterial[i] = scenes::PictureMaterial(picture + "_off");
        // Cards fill a row of three before starting the next: index 4 gives column 1 and row 1, at
        // (0, -146). Each starts with its off picture, and the on and off materials at the same
        // index are there to swap in.
        menu.IAPButton[i] = MakeButton(scene, "IAPButton" + std::to_string(i + 1), picture + "_off", root,
                                       {layout::kRideColumnX[i % 3], layout::kRideRowY[i / 3], kButtonZ});
    }
    menu.ridesBackButton =
        MakeButton(scene, "ridesBackButton", "frontend_button_back", root, {-500, 300, kButtonZ});
}

// Fills fields of both the menu and the banner script. The two share one camera, while the panel's
// buttons, background and focus ring belong to the banner.
void BuildPromotion(engine::Scene& scene, MenuScript_A& menu, AdBannerScript& banner) {
    // About 0.56 of a unit per pixel. The 240-pixel button becomes 133.3 units wide, which this
    // closer camera shows as 240 pixels again.
    const scenes::Pixels px{kPromoOrthographicSize / kMenuOrthographicSize};
    engine::Camera& camera = scenes::MakeMenuCamera(scene, "adBannerCamera", {0, kPromoY},
                                                    kPromoOrthographicSize, {0.04f, 0.08f, 0.14f, 1});
    menu.adBannerCamera = &camera;
    banner.adBannerCamera = &camera;
    SceneObject* root = scene.CreateObject("PromotionPanel");
    root->SetPosition({0, kPromoY, 0});
    // This picture stands in for a backdrop. Scaled, it is 400 units high and so fills the view
    // from top to bottom, but it is about 1067 pixels wide, so a 16:9 window shows the camera's
    // background colour at its sides.
    banner.mainMenuBackground =
        MakePicture(scene, "mainMenuBackground", "promo_background", root, {0, 0, kPlateZ}, px);
    banner.mainMenuGetItButton =
        MakeButton(scene, "mainMenuGetItButton", "promo_button_get_it", root,
                   px.At(layout::kGetItButton.x, layout::kGetItButton.y, kButtonZ), px);
    banner.mainMenuBackButton =
        MakeButton(scene, "mainMenuBackButton", "frontend_button_back", root, px.At(-400, 300, kButtonZ), px);
    // The banner has its own ring because this screen's scale differs from that of the menu's
    // ring, which is made at one unit per pixel.
    banner.focusRing = FocusRing::Make(scene, px.unitsPerPixel);
}

// Fills the desktop part of the menu in place, with a row for each action that KeyBindings lists.
// The switch materials have to exist by now, since they are taken from the menu's fields.
void BuildDesktopSettings(engine::Scene& scene, MenuScript_A& menu) {
    SceneObject* root =
        MakeScreen(scene, "desktopMenu", kDesktopY, menu.desktopMenuCamera, "frontend_header_desktop");
    DesktopSettingsScreen& d = menu.desktopSettings;
    const layout::Point panel = layout::kDesktopPanel;
    MakePicture(scene, "DesktopPanel", "frontend_desktop_panel", root, {panel.x, panel.y, kPlateZ});
    // Turns a place measured from the panel's centre into one measured from the root, since the
    // pieces hang from the root and not from the panel. The fullscreen switch at (-70, 140)
    // becomes (-70, 130).
    const auto on = [&](layout::Point p, double z) { return Vector3{panel.x + p.x, panel.y + p.y, z}; };
    d.onMaterial = menu.onButtonMaterial;
    d.offMaterial = menu.offButtonMaterial;
    d.fullscreenSwitch = MakeButton(scene, "fullscreenSwitch", "frontend_switch_off", root,
                                    on(layout::kFullscreenSwitch, kButtonZ));
    d.advertsSwitch =
        MakeButton(scene, "advertsSwitch", "frontend_switch_on", root, on(layout::kAdvertsSwitch, kButtonZ));
    // The track has the collider and the knob is a plain picture, so a press on the knob is taken
    // by the track behind it. The knob starts at the middle of the track, half a unit nearer.
    d.volumeBar =
        MakeButton(scene, "volumeBar", "frontend_slider_bar", root, on(layout::kVolumeBar, kButtonZ));
    d.volumeKnob = MakePicture(scene, "volumeKnob", "frontend_slider_knob", root,
                               on(layout::kVolumeBar, kButtonZ - 0.5));
    d.volumeText = MakeLabel(scene, "volumeText", "100%", 18, TextAnchor::MiddleLeft, kWhite, root,
                             on(layout::kVolumeText, kTextZ));
    d.keyRowMaterial = scenes::PictureMaterial("frontend_key_row");
    d.keyRowWaitingMaterial = scenes::PictureMaterial("frontend_key_row_waiting");
    const auto& actions = KeyBindings::AllActions();
    // Rows, key texts and actions share an index, so both arrays in the desktop settings need room
    // for every listed action.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // The gap is negative, so rows go downwards: the fourth is at 160 - 108 = 52 from the
        // panel's centre. Rows are 34 high and 36 apart, which leaves 2 pixels between them.
        const layout::Point row{layout::kFirstKeyRow.x,
                                layout::kFirstKeyRow.y + layout::kKeyRowGap * static_cast<double>(i)};
        std::string name = KeyBindings::ActionName(actions[i]);
        // The cast to unsigned char matters because toupper is undefined for negative values other
        // than EOF, which a plain char may hold.
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        d.keyRows[i] = MakeButton(scene, "keyRow_" + name, "frontend_key_row", root, on(row, kButtonZ));
        // The action's name is fixed once built, so its label is not kept. The label for the keys
        // is stored, starts empty and is left for the settings code to fill in.
        MakeLabel(scene, "keyName_" + name, name, layout::kKeyTextSize, TextAnchor::MiddleLeft,
                  {0.56f, 0.83f, 1, 1}, d.keyRows[i], {layout::kKeyNameLeft, 0, -0.5});
        d.keyTexts[i] = MakeLabel(scene, "keyText_" + name, "", layout::kKeyTextSize, TextAnchor::MiddleLeft,
                                  kWhite, d.keyRows[i], {layout::kKeyTextLeft, 0, -0.5});
    }
    d.messageText = MakeLabel(scene, "desktopMessage", "", 16, TextAnchor::MiddleCenter, {0.56f, 0.83f, 1, 1},
                              root, on(layout::kDesktopMessage, kTextZ));
    d.backButton =
        MakeButton(scene, "desktopBackButton", "frontend_button_back", root, {-500, 300, kButtonZ});
    // The slider component lives on an object of its own and is switched off at once, so it does
    // nothing until other code enables it.
    d.volumeSlider = scene.CreateObject("volumeSlider")->AddComponent<MoveSlider>();
    d.volumeSlider->SetEnabled(false);
}

}  // namespace

// The screens are built in an order that matters in one place: the settings come before the
// desktop settings, which copy their switch materials.
void BuildMainMenuScene(engine::Scene& scene) {
    SceneObject* control = scene.CreateObject("MenuControl");
    auto* menu = control->AddComponent<MenuScript_A>();
    scene.SetController(menu);

    BuildTitle(scene, *menu);
    BuildStrip(scene, *menu);
    BuildSettings(scene, *menu);
    BuildRides(scene, *menu);
    BuildDesktopSettings(scene, *menu);
    // The banner script is created before its panel because BuildPromotion writes into it. The
    // menu and the banner also get pointers to each other, so each can reach the other.
    auto* banner = scene.CreateObject("AdBanner")->AddComponent<AdBannerScript>();
    banner->callbackMenuScript = menu;
    menu->adBannerScript = banner;
    BuildPromotion(scene, *menu, *banner);

    // The loading panel, put in front of the strip's camera when a location is chosen.
    SceneObject* loading = scene.CreateObject("loadingPanelParent");
    // Starts in the strip's band at the first panel's x. The picture and text are its children, so
    // moving this one object carries both along.
    loading->SetPosition({0, kStripY, kLoadingZ});
    MakePicture(scene, "LoadingPanel", "frontend_loading_panel", loading, {0, -230, 0});
    menu->loadingPanelParent = loading;
    menu->loadingPanel3DText =
        MakeLabel(scene, "loadingPanel3DText", "", layout::kLoadingTextSize, TextAnchor::MiddleLeft, kWhite,
                  loading, {layout::kLoadingTextLeft, -230, -0.5});

    menu->soundButtonPress = scenes::MakeMenuSoundObject(scene, "soundButtonPress");
    menu->soundSwitch = scenes::MakeMenuSoundObject(scene, "soundSwitch");
    menu->soundMenuMusic = scenes::MakeMenuMusicObject(scene, MenuMusic::kMainMenuMusic);
    // The banner shares the menu's press sound instead of making its own, so this has to follow
    // the line that creates it.
    banner->soundButtonPress = menu->soundButtonPress;
    menu->focusRing = FocusRing::Make(scene, 1);
}
