// The main menu's title, settings and ride screens: the switches write their keys the moment they
// are pressed and show what the store holds, the ride screen goes back where it came from, the back
// key on every screen, and the credits behind the information button.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/storage/PreferencesStore.h"
#include "frontend/FrontendHarness.h"
#include "frontend/MenuDriving.h"
#include "game/frontend/MenuButtons.h"
#include "game/frontend/MenuMusic.h"
#include "game/frontend/MenuScript_A.h"
#include "game/persistence/GlobalSettings.h"

namespace {

using namespace menudriving;

std::string PictureOf(const engine::SceneObject* o) {
    const auto& m = o->meshRenderer()->sharedMaterial;
    return m && m->mainTexture ? m->mainTexture->name : "";
}

// Presses a button of the screen shown by a tap on it, and lets the press play out.
void TapButton(FrontendHarness& h, MenuScript_A& m, const engine::SceneObject* button) {
    TapAndWait(h, ScreenPointOf(button, *m.CameraOf(m.currentMenuMode)));
}

TEST(SettingsSwitches, EachFlipsAtThePressShowsItsStateAndWritesItsKey) {
    struct Case {
        const char* name;
        engine::SceneObject* MenuScript_A::*button;
        bool* flag;
        const char* key;  // nullptr: the slam scream lives only while the game runs
    } cases[] = {
        {"sound", &MenuScript_A::settingsOnOffSoundButton, &GlobalSettings::soundEnabled, "SOUND_ENABLED"},
        {"scream", &MenuScript_A::settingsOnOffScreamButton, &GlobalSettings::screamEnabled, nullptr},
        {"controls", &MenuScript_A::settingsOnOffControlsButton, &GlobalSettings::showControls,
         "SHOW_CONTROLS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontendHarness h;
        StoreProgress(h, {});
        MenuScript_A& m = OpenMainMenu(h);
        m.SwitchToMenu(MenuScript_A::MENU_SETTINGS);
        engine::SceneObject* button = m.*(c.button);
        EXPECT_EQ(PictureOf(button), "frontend_switch_on");
        // At the press itself, before the finger lifts.
        const engine::Vector2 at = ScreenPointOf(button, *m.settingsMenuCamera);
        h.context().input.FingerDown(0, at.x, at.y);
        h.Frames(1);
        EXPECT_FALSE(*c.flag);
        EXPECT_EQ(PictureOf(button), "frontend_switch_off");
        if (c.key) {
            EXPECT_EQ(h.context().preferences().GetInt(c.key), 0);
        }
        h.context().input.FingerUp(0, at.x, at.y);
        h.Frames(30);
        EXPECT_FALSE(*c.flag) << "the release does not flip it back";
        // And back on, from the keyboard this time (the press moved the focus to it).
        EXPECT_EQ(m.menuButtons.focusedButtonID(), m.menuButtons.IdOf(button));
        KeyAndWait(h, "return");
        EXPECT_TRUE(*c.flag);
        EXPECT_EQ(PictureOf(button), "frontend_switch_on");
        if (c.key) {
            EXPECT_EQ(h.context().preferences().GetInt(c.key), 1);
        }
    }
}

TEST(SettingsSwitches, TurningSoundOffSilencesTheMenuMusicAtOnce) {
    FrontendHarness h(/*withMusic=*/true);
    StoreProgress(h, {});
    MenuScript_A& m = OpenMainMenu(h);
    const MenuMusic* music = GlobalSettings::soundMenuMusic->GetComponent<MenuMusic>();
    ASSERT_TRUE(music->isPlaying());
    m.SwitchToMenu(MenuScript_A::MENU_SETTINGS);
    h.Key("return");  // the sound switch has the focus
    h.Frames(1);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(h.context().preferences().GetInt("SOUND_ENABLED"), 0);
}

TEST(SettingsSwitches, OpenShowingTheStoredValuesAndTheSchemeSwitchPicksTheOtherScheme) {
    FrontendHarness h;
    StoreProgress(h, {});
    engine::PreferencesStore& store = h.context().preferences();
    store.SetInt("SOUND_ENABLED", 0);
    store.SetInt("SHOW_CONTROLS", 0);
    store.SetInt("LEVEL_SELECT_AUTO_MODE", 0);
    MenuScript_A& m = OpenMainMenu(h);
    m.SwitchToMenu(MenuScript_A::MENU_SETTINGS);
    EXPECT_EQ(PictureOf(m.settingsOnOffSoundButton), "frontend_switch_off");
    EXPECT_EQ(PictureOf(m.settingsOnOffControlsButton), "frontend_switch_off");
    EXPECT_EQ(PictureOf(m.settingsOnOffScreamButton), "frontend_switch_on");
    EXPECT_FALSE(MenuButtons::IsShown(m.settingsControlsPanelAuto));
    ASSERT_TRUE(MenuButtons::IsShown(m.settingsControlsPanelManual));

    TapButton(h, m, m.settingsControlsPanelManual);
    EXPECT_TRUE(GlobalSettings::levelSelectAutoMode);
    EXPECT_EQ(store.GetInt("LEVEL_SELECT_AUTO_MODE"), 1);
    EXPECT_TRUE(MenuButtons::IsShown(m.settingsControlsPanelAuto));
    EXPECT_FALSE(MenuButtons::IsShown(m.settingsControlsPanelManual));
    // The focus stays on the switch, now showing the other picture.
    EXPECT_EQ(m.menuButtons.focusedButtonID(), MenuScript_A::BUTTON_SETTINGS_CONTROLS_AUTO);
    KeyAndWait(h, "return");
    EXPECT_FALSE(GlobalSettings::levelSelectAutoMode);
    EXPECT_EQ(store.GetInt("LEVEL_SELECT_AUTO_MODE"), 0);
}

TEST(RideScreen, ChoosingARideStoresItAndTheScreenGoesBackWhereItCameFrom) {
    FrontendHarness h;
    StoreProgress(h, {});
    MenuScript_A& m = OpenMainMenu(h);
    // From the settings screen.
    m.SwitchToMenu(MenuScript_A::MENU_SETTINGS);
    TapButton(h, m, m.settingsRidesButton);
    ASSERT_EQ(m.currentMenuMode, MenuScript_A::MENU_IAP);
    EXPECT_EQ(m.menuButtons.focusedButtonID(), MenuScript_A::BUTTON_IAP_SNOW) << "the ride in use";
    TapButton(h, m, m.IAPButton[5]);
    EXPECT_EQ(GlobalSettings::currentVehicleType, VehicleType::BMX);
    EXPECT_EQ(h.context().preferences().GetInt("VEHICLE_TYPE"), 5);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(PictureOf(m.IAPButton[i]).ends_with("_on"), i == 5) << "ride " << i;
    TapButton(h, m, m.ridesBackButton);
    EXPECT_EQ(m.currentMenuMode, MenuScript_A::MENU_SETTINGS);
    // From the strip's ride panel, and back to the strip.
    m.SwitchToMenu(MenuScript_A::MENU_LOCATION);
    for (int i = 0; i < 4; ++i)
        KeyAndWait(h, "right", 1.0);
    ASSERT_EQ(m.strip.currentLocationNumber, 5);
    KeyAndWait(h, "return");
    ASSERT_EQ(m.currentMenuMode, MenuScript_A::MENU_IAP);
    TapButton(h, m, m.ridesBackButton);
    EXPECT_EQ(m.currentMenuMode, MenuScript_A::MENU_LOCATION);
}

TEST(BackKey, GoesToTheTitleFromEveryScreenAndClosesTheGameOnTheTitle) {
    for (int screen : {MenuScript_A::MENU_LOCATION, MenuScript_A::MENU_SETTINGS, MenuScript_A::MENU_IAP}) {
        FrontendHarness h;
        StoreProgress(h, {});
        MenuScript_A& m = OpenMainMenu(h);
        m.SwitchToMenu(MenuScript_A::MENU_SETTINGS);
        m.lastMenuPressed = MenuScript_A::MENU_SETTINGS;  // a ride screen opened from settings
        m.SwitchToMenu(screen);
        KeyAndWait(h, "escape", 0);
        EXPECT_EQ(m.currentMenuMode, MenuScript_A::MENU_MAIN) << "from screen " << screen;
        EXPECT_FALSE(h.context().quitRequested);
        KeyAndWait(h, "pad b", 0);
        EXPECT_TRUE(h.context().quitRequested);
    }
    // The desktop settings screen goes back to the settings it was opened from.
    FrontendHarness h;
    StoreProgress(h, {});
    MenuScript_A& m = OpenMainMenu(h);
    m.SwitchToMenu(MenuScript_A::MENU_DESKTOP_SETTINGS);
    KeyAndWait(h, "escape", 0);
    EXPECT_EQ(m.currentMenuMode, MenuScript_A::MENU_SETTINGS);
}

TEST(TitleScreen, TheFocusStartsOnPlayAndTheArrowsMoveItToTheNearestButton) {
    FrontendHarness h;
    StoreProgress(h, {});
    MenuScript_A& m = OpenMainMenu(h);
    EXPECT_EQ(m.menuButtons.focusedButtonID(), MenuScript_A::BUTTON_MAIN_MENU_PLAY);
    struct Step {
        const char* key;
        int focus;
    } steps[] = {
        {"down", MenuScript_A::BUTTON_MAIN_MENU_IAP},  // under Play, the first of the two as near
        {"left", MenuScript_A::BUTTON_MAIN_MENU_SETTINGS},
        {"down", MenuScript_A::BUTTON_MAIN_MENU_MORE_GAMES},
        {"up", MenuScript_A::BUTTON_MAIN_MENU_SETTINGS},
        {"right", MenuScript_A::BUTTON_MAIN_MENU_IAP},
        {"right", MenuScript_A::BUTTON_MAIN_MENU_LEADERBOARD},
        {"up", MenuScript_A::BUTTON_MAIN_MENU_PLAY},
        {"up", MenuScript_A::BUTTON_MAIN_MENU_PLAY},  // nothing above it
    };
    for (const Step& s : steps) {
        KeyAndWait(h, s.key, 0);
        EXPECT_EQ(m.menuButtons.focusedButtonID(), s.focus) << "after " << s.key;
    }
    // Return presses Play: the strip.
    KeyAndWait(h, "return");
    EXPECT_EQ(m.currentMenuMode, MenuScript_A::MENU_LOCATION);
    // A tap on a button moves the focus there as well as pressing it.
    m.SwitchToMenu(MenuScript_A::MENU_MAIN);
    h.context().input.FingerDown(0, ScreenPointOf(m.mainMenuLeaderboardButton, *m.mainMenuCamera).x,
                                 ScreenPointOf(m.mainMenuLeaderboardButton, *m.mainMenuCamera).y);
    h.Frames(1);
    EXPECT_EQ(m.menuButtons.focusedButtonID(), MenuScript_A::BUTTON_MAIN_MENU_LEADERBOARD);
}

TEST(TitleScreen, AfterPlayOrTheLevelSelectTheMenuOpensOnTheStrip) {
    for (bool fromPlay : {false, true}) {
        FrontendHarness h;
        StoreProgress(h, {});
        GlobalSettings::inGame = fromPlay;
        GlobalSettings::loadingMenuAFromB = !fromPlay;
        MenuScript_A& m = OpenMainMenu(h);
        EXPECT_EQ(m.currentMenuMode, MenuScript_A::MENU_LOCATION);
        EXPECT_FALSE(GlobalSettings::loadingMenuAFromB);
    }
}

TEST(SettingsScreen, TheInformationButtonShowsTheCreditsAtOnce) {
    FrontendHarness h;
    StoreProgress(h, {});
    MenuScript_A& m = OpenMainMenu(h);
    m.SwitchToMenu(MenuScript_A::MENU_SETTINGS);
    const engine::Vector2 at = ScreenPointOf(m.settingsInfoButton, *m.settingsMenuCamera);
    h.Tap(at.x, at.y);
    h.Frames(13);  // the press, 0.2 s, and the frame it acts in
    EXPECT_EQ(h.scene(), GlobalSettings::SCENE_ENDGAME);
}

}  // namespace
