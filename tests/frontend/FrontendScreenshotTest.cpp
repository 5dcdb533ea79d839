// Pictures of every screen of the front end as a player sees it, drawn headless at 1280 x 720 and
// 1024 x 768 (and the title, the strip and the level select at 2560 x 1080), written to
// <build>/screenshots/frontend_*.png for review. Each screen is reached the way a player reaches
// it, from the keys or the pointer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "frontend/FrontendHarness.h"
#include "frontend/MenuDriving.h"
#include "game/frontend/MenuScript_A.h"
#include "game/frontend/MenuScript_B.h"
#include "game/persistence/GlobalSettings.h"

namespace {

using namespace menudriving;

struct Size {
    int w, h;
};
constexpr Size kNormal[2] = {{1280, 720}, {1024, 768}};
constexpr Size kWide{2560, 1080};

// Location 1's first eight levels open, seven finished with a mix of badges; location 4 half way.
Progress MidTour() {
    // Counts go by location from index 0, so 17 and 16 belong to location 4. One more level is
    // open than finished in locations 1 and 4, so each has a next level to play. Location 2 has
    // its first level open with nothing finished, and location 3 is locked.
    Progress p;
    p.unlocked = {8, 1, 0, 17};
    p.completed = {7, 0, 0, 16};
    return p;
}

// Each value is a set of bits: 1 for tokens, 2 for score, 4 for no slams. The pattern repeats
// every five levels: level 1 gets pattern[1] = 5 (tokens and no slams), level 5 gets pattern[0] =
// 7 (all three). The loop bounds 7 and 16 repeat the finished counts in MidTour, so change them
// together, or badges will sit on unfinished levels.
void GiveBadges() {
    const int pattern[5] = {7, 5, 3, 6, 4};
    for (int location : {1, 4})
        for (int level = 1; level <= (location == 1 ? 7 : 16); ++level)
            GlobalSettings::achievementValues[static_cast<std::size_t>(location - 1)]
                                             [static_cast<std::size_t>(level - 1)] = pattern[level % 5];
    // The level select reads the badges back from the store, so this has to run before it is
    // opened.
    GlobalSettings::SaveAchievements();
}

// The name goes into the picture's file name, so it must be unique or one screen overwrites
// another. The function starts from a new harness and has to do all the steps to its screen
// itself.
struct Screen {
    std::string name;
    std::function<void(FrontendHarness&)> reach;
    bool wideToo;
};

void ShootAt(const Screen& screen, Size size) {
    SCOPED_TRACE(screen.name + " " + std::to_string(size.w) + "x" + std::to_string(size.h));
    FrontendHarness h;
    // The size is set before the screen is reached, so the scenes load and lay themselves out at
    // the size of the picture.
    h.game().SetScreenSize(size.w, size.h);
    screen.reach(h);
    // Some screens end with a direct call and no wait, such as the switch to the settings. These
    // frames let the change show before the picture is taken.
    h.Frames(2);
    // The title at the first size becomes frontend_title_1280x720. A picture that fails is
    // reported without stopping the ones after it.
    EXPECT_TRUE(Shoot(h,
                      "frontend_" + screen.name + "_" + std::to_string(size.w) + "x" + std::to_string(size.h),
                      size.w, size.h));
}

// The progress goes into the store before the menu opens, because the panels take their locks and
// texts from it. The default is a fresh install.
MenuScript_A& MainMenu(FrontendHarness& h, const Progress& p = {}) {
    StoreProgress(h, p);
    return OpenMainMenu(h);
}

std::vector<Screen> Screens() {
    return {
        {"splash", [](FrontendHarness& h) { h.Frames(100); }, false},
        {"title", [](FrontendHarness& h) { MainMenu(h); }, true},
        {"strip_first_launch",
         [](FrontendHarness& h) {
             MainMenu(h);
             KeyAndWait(h, "return");  // Play
         },
         true},
        {"strip_location2_open",
         [](FrontendHarness& h) {
             Progress p;
             p.unlocked = {6, 1, 0, 0};
             p.completed = {5, 0, 0, 0};
             MainMenu(h, p);
             KeyAndWait(h, "return");
             // Neighbouring stops are 580 units apart and a slide covers 750 units a second, about
             // 0.77 s. A wait of 1.0 therefore leaves the camera at rest on panel 2.
             KeyAndWait(h, "right", 1.0);
         },
         false},
        {"strip_rides_panel",
         [](FrontendHarness& h) {
             Progress p = MidTour();
             // The strip opens centred on the stored panel, so a single step to the right from 4
             // brings stop 5 to the middle.
             p.panel = 4;
             MainMenu(h, p);
             KeyAndWait(h, "return");
             KeyAndWait(h, "right", 1.0);
         },
         false},
        {"strip_sliding",
         [](FrontendHarness& h) {
             MainMenu(h, MidTour());
             KeyAndWait(h, "return");
             h.Key("right");
             // Twenty frames are a third of a second, at most 250 of the 580 units, so the picture
             // catches the camera between two stops. Waiting as the other cases do would let the
             // slide finish.
             h.Frames(20);
         },
         false},
        {"strip_loading",
         [](FrontendHarness& h) {
             Progress p = MidTour();
             p.panel = 4;
             MainMenu(h, p);
             KeyAndWait(h, "return");
             // The level select is kept from arriving, so the strip's loading panel stays up.
             h.context().scenes.LoadSceneAsync(GlobalSettings::SCENE_MENU_B)->allowSceneActivation = false;
             h.Key("return");  // the centred panel: location 4, into its level select
             h.Frames(60);
         },
         false},
        {"settings",
         [](FrontendHarness& h) {
             MenuScript_A& m = MainMenu(h);
             m.SwitchToMenu(MenuScript_A::MENU_SETTINGS);
         },
         false},
        {"settings_manual_sound_off",
         [](FrontendHarness& h) {
             MenuScript_A& m = MainMenu(h);
             m.SwitchToMenu(MenuScript_A::MENU_SETTINGS);
             KeyAndWait(h, "return");  // the sound switch has the focus
             // Return presses the button that has the focus. Moving the focus here decides what
             // the second press acts on, without depending on the order in which the arrow keys
             // walk the screen.
             m.menuButtons.Focus(MenuScript_A::BUTTON_SETTINGS_CONTROLS_AUTO);
             KeyAndWait(h, "return");
         },
         false},
        {"rides",
         [](FrontendHarness& h) {
             MenuScript_A& m = MainMenu(h);
             m.SwitchToMenu(MenuScript_A::MENU_IAP);
         },
         false},
        {"rides_bmx_chosen",
         [](FrontendHarness& h) {
             MenuScript_A& m = MainMenu(h);
             m.SwitchToMenu(MenuScript_A::MENU_IAP);
             m.menuButtons.Focus(MenuScript_A::BUTTON_IAP_BMX);
             KeyAndWait(h, "return");
         },
         false},
        {"desktop_settings",
         [](FrontendHarness& h) {
             MenuScript_A& m = MainMenu(h);
             m.SwitchToMenu(MenuScript_A::MENU_DESKTOP_SETTINGS);
         },
         false},
        {"desktop_settings_key_refused",
         [](FrontendHarness& h) {
             MenuScript_A& m = MainMenu(h);
             m.SwitchToMenu(MenuScript_A::MENU_DESKTOP_SETTINGS);
             m.menuButtons.Focus(DesktopSettingsScreen::BUTTON_KEY_FIRST);  // push
             // The order matters: this press makes the button wait for its new key, and the key
             // that follows is then taken as the answer.
             KeyAndWait(h, "return");
             KeyAndWait(h, "p");  // the pause key: refused
         },
         false},
        {"promotion",
         [](FrontendHarness& h) {
             MenuScript_A& m = MainMenu(h);
             m.SwitchToMenu(MenuScript_A::MENU_AD_BANNER);
         },
         false},
        {"levelselect_location1",
         [](FrontendHarness& h) {
             StoreProgress(h, MidTour());
             GiveBadges();
             OpenLevelSelect(h);
         },
         true},
        {"levelselect_location2_fresh",
         [](FrontendHarness& h) {
             Progress p = MidTour();
             // The level select takes its location from the stored panel number, not from the
             // strip.
             p.panel = 2;
             StoreProgress(h, p);
             OpenLevelSelect(h);
         },
         false},
        {"levelselect_location4_page2",
         [](FrontendHarness& h) {
             Progress p = MidTour();
             p.panel = 4;
             StoreProgress(h, p);
             GiveBadges();
             OpenLevelSelect(h);
             // Page 2 holds levels 16 to 30. With 17 open and 16 finished, its first two slots are
             // open and level 16 alone has badges: 16 % 5 = 1, so the value 5.
             KeyAndWait(h, "pagedown");
         },
         false},
        {"levelselect_loading",
         [](FrontendHarness& h) {
             StoreProgress(h, MidTour());
             OpenLevelSelect(h);
             // Play is held back before the press asks for it. Otherwise the scene could change
             // during the 60 frames below and the loading state would be gone.
             h.context().scenes.LoadSceneAsync(GlobalSettings::SCENE_INGAME)->allowSceneActivation = false;
             h.Key("return");
             h.Frames(60);
         },
         false},
        {"credits",
         [](FrontendHarness& h) {
             h.context().scenes.LoadNow(GlobalSettings::SCENE_ENDGAME);
             // These 210 frames are 3.5 s. The credits pause for 2.8 s first, so the text has been
             // scrolling for about 0.7 s.
             h.Frames(60 * 3 + 30);
         },
         false},
        {"credits_end",
         [](FrontendHarness& h) {
             h.context().scenes.LoadNow(GlobalSettings::SCENE_ENDGAME);
             // The credits last 43.8 s, the pause and 41 s of scroll, and then go back to the
             // menu. Stopping at 43 s shows their end while they are still on screen.
             h.Frames(60 * 43);
         },
         false},
        {"redirect",
         [](FrontendHarness& h) {
             h.context().scenes.LoadNow(GlobalSettings::SCENE_REDIRECT);
             // The redirect scene leads on to play, so play is held before a frame of the redirect
             // has run, and the screen stays for its picture.
             h.context().scenes.LoadSceneAsync(GlobalSettings::SCENE_INGAME)->allowSceneActivation = false;
             h.Frames(30);
         },
         false},
    };
}

TEST(FrontendScreenshots, EveryScreenAtEverySize) {
    // The list is walked once, and each size runs the screen's steps again on a new harness, so a
    // wide screen is reached three times.
    for (const Screen& screen : Screens()) {
        for (Size size : kNormal)
            ShootAt(screen, size);
        if (screen.wideToo) ShootAt(screen, kWide);
    }
}

}  // namespace
