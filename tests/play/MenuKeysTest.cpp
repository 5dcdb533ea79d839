// The in-game menus from the keyboard and a gamepad, through the real play scene and the desktop
// input: where the focus starts and how the keys move it, the ring that shows it, pressing the
// focused button, and the pause key closing the pause menu (without its tap opening it again).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/ads/AdsManager.h"
#include "game/persistence/GlobalSettings.h"
#include "game/tricks/KeyBindings.h"
#include "play/MenuTestSupport.h"

namespace {

using menutest::MenuTest;
using menutest::Shown;

using ButtonOf = engine::SceneObject* MenuPanel::*;

class MenuKeysTest : public MenuTest {
protected:
    // The ring shown around `button`, and only that ring.
    void ExpectRingAround(const engine::SceneObject* button) {
        SkaterControl& s = sc();
        const bool big =
            button == s.menuPanel.popupButtonResume || button == s.menuPanel.popupButtonVideoContinue;
        const engine::SceneObject* ring = big ? s.menuPanel.popupFocusRingBig : s.menuPanel.popupFocusRing;
        const engine::SceneObject* other = big ? s.menuPanel.popupFocusRing : s.menuPanel.popupFocusRingBig;
        ASSERT_TRUE(Shown(ring));
        EXPECT_FALSE(Shown(other));
        EXPECT_EQ(ring->localPosition().x, button->localPosition().x);
        EXPECT_EQ(ring->localPosition().y, button->localPosition().y);
        // In front of the button, so it is drawn over its edge.
        EXPECT_LT(ring->localPosition().z, button->localPosition().z);
    }
    void ExpectNoRing() {
        EXPECT_FALSE(Shown(sc().menuPanel.popupFocusRing));
        EXPECT_FALSE(Shown(sc().menuPanel.popupFocusRingBig));
    }
};

TEST_F(MenuKeysTest, EachMenuOpensWithTheFocusOnItsMainActionAndTheRingAroundIt) {
    struct Case {
        const char* name;
        bool videoLoaded;
        int mode;
        ButtonOf focus;
    } cases[] = {
        {"level complete", false, 1, &MenuPanel::popupButtonNext},
        {"pause", false, 3, &MenuPanel::popupButtonResume},
        {"game over, a video to watch", true, 2, &MenuPanel::popupButtonVideoContinue},
        {"game over, no video", false, 2, &MenuPanel::popupButtonReplay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        // The rewarded video loads a second after the game starts.
        RunFor(c.videoLoaded ? 1.5 : 0.1);
        ASSERT_EQ(AdsManager::Instance()->RewardedVideoAvailable(), c.videoLoaded);
        ExpectNoRing();
        Open(c.mode);
        EXPECT_EQ(sc().menu.menuFocusButton, sc().menuPanel.*c.focus);
        ExpectRingAround(sc().menuPanel.*c.focus);
    }
    sc().HideEndgameMenu();
    EXPECT_EQ(sc().menu.menuFocusButton, nullptr);
    ExpectNoRing();
}

TEST_F(MenuKeysTest, TheDirectionKeysMoveTheFocusToTheNearestButtonThatWayAndTabStepsThroughThem) {
    struct Step {
        const char* key;
        ButtonOf focus;
    };
    const ButtonOf resume = &MenuPanel::popupButtonResume, mainMenu = &MenuPanel::popupButtonMainMenu,
                   sound = &MenuPanel::popupButtonSoundOn, replay = &MenuPanel::popupButtonReplay,
                   video = &MenuPanel::popupButtonVideoContinue;
    struct Case {
        const char* name;
        int mode;
        std::vector<Step> steps;
    } cases[] = {
        // Resume above the row of main menu, sound and replay.
        {"pause",
         3,
         {{"left", resume},  // nothing that way
          {"down", mainMenu},
          {"right", sound},
          {"d", replay},  // WASD are direction keys too
          {"right", replay},
          {"up", resume},
          {"pad down", mainMenu},  // and the d-pad
          {"pad up", resume},
          {"tab", mainMenu},
          {"tab", sound},
          {"tab", replay},
          {"tab", resume}}},  // round again
        // One row: main menu, replay, next.
        {"level complete",
         1,
         {{"left", replay}, {"left", mainMenu}, {"left", mainMenu}, {"up", mainMenu}, {"right", replay}}},
        // The video continue above the row of main menu, sound and replay.
        {"game over", 2, {{"up", video}, {"right", sound}, {"left", mainMenu}, {"up", video}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        RunFor(1.5);  // a video to watch, so the game over opens on it
        Open(c.mode);
        for (const Step& step : c.steps) {
            Key(step.key);
            EXPECT_EQ(sc().menu.menuFocusButton, sc().menuPanel.*step.focus) << "after " << step.key;
            ExpectRingAround(sc().menuPanel.*step.focus);
        }
    }
    // Shift+Tab steps back.
    Start();
    Frames(2);
    Open(sc().MENU_PAUSE);
    input().KeyDown("left shift");
    Key("tab");
    input().KeyUp("left shift");
    EXPECT_EQ(sc().menu.menuFocusButton, sc().menuPanel.popupButtonReplay);
}

TEST_F(MenuKeysTest, ASelectKeyPressesTheFocusedButtonAsATapWould) {
    for (const char* key : {"return", "space", "keypad enter", "pad a"}) {
        SCOPED_TRACE(key);
        StartPlaying();
        Key("escape");
        Key("down");  // main menu
        Key(key);
        EXPECT_EQ(sc().menu.menuItemPressed, sc().INGAME_MENU_ITEM_MAIN_MENU);
        RunFor(0.3);
        EXPECT_EQ(scene(), GlobalSettings::SCENE_MENU_B);
    }
    // Resume from the keys: the menu closes after the press's quarter second and play goes on.
    StartPlaying();
    Key("escape");
    Key("return");
    EXPECT_TRUE(sc().menu.showEndgameMenu);
    RunFor(0.3);
    EXPECT_FALSE(sc().menu.showEndgameMenu);
}

TEST_F(MenuKeysTest, ThePauseKeyClosesThePauseMenuAndOnlyThat) {
    for (const char* key : {"p", "pad start"}) {
        SCOPED_TRACE(key);
        StartPlaying();
        Key(key);
        ASSERT_EQ(sc().menu.currentMenuMode, sc().MENU_PAUSE);
        const double x = sc().theSkater->position().x;
        Key(key);
        EXPECT_FALSE(sc().menu.showEndgameMenu);
        Frames(10);
        // Play goes on, and the key's tap on the pause button does not open the menu again.
        EXPECT_FALSE(sc().menu.showEndgameMenu);
        EXPECT_GT(sc().theSkater->position().x, x);
    }
    Start();
    Frames(2);
    for (int mode : {sc().MENU_LEVEL_COMPLETE, sc().MENU_GAME_OVER}) {
        Open(mode);
        Key("p");
        EXPECT_TRUE(sc().menu.showEndgameMenu) << mode;
    }
}

TEST_F(MenuKeysTest, TheFocusFollowsATapAndTheSoundSwitchKeepsItWhenItSwapsItsButtons) {
    StartPlaying();
    GlobalSettings::soundEnabled = true;
    Key("escape");
    Tap(sc().menuPanel.popupButtonReplay);
    EXPECT_EQ(sc().menu.menuFocusButton, sc().menuPanel.popupButtonReplay);
    // Closed before the replay acts; opened again on its main action.
    Key("escape");
    Key("escape");
    EXPECT_EQ(sc().menu.menuFocusButton, sc().menuPanel.popupButtonResume);
    Key("down");
    Key("right");
    ASSERT_EQ(sc().menu.menuFocusButton, sc().menuPanel.popupButtonSoundOn);
    Key("return");
    RunFor(0.3);
    ASSERT_FALSE(Shown(sc().menuPanel.popupButtonSoundOn));
    EXPECT_EQ(sc().menu.menuFocusButton, sc().menuPanel.popupButtonSoundOff);
    ExpectRingAround(sc().menuPanel.popupButtonSoundOff);
    Key("return");
    RunFor(0.3);
    EXPECT_TRUE(GlobalSettings::soundEnabled);
    EXPECT_EQ(sc().menu.menuFocusButton, sc().menuPanel.popupButtonSoundOn);
}

TEST_F(MenuKeysTest, AfterAnApplicationPauseThePauseMenuIgnoresKeysAsItIgnoresTaps) {
    StartPlaying();
    h->game().ApplicationPause(true);
    h->game().ApplicationPause(false);
    ASSERT_EQ(sc().menu.currentMenuMode, sc().MENU_PAUSE);
    Key("down");
    Key("return");
    EXPECT_EQ(sc().menu.menuFocusButton, sc().menuPanel.popupButtonResume);
    EXPECT_EQ(sc().menu.menuItemPressed, sc().INGAME_MENU_ITEM_NONE);
    RunFor(1.5);
    Key("return");
    EXPECT_EQ(sc().menu.menuItemPressed, sc().INGAME_MENU_ITEM_RESUME);
}

TEST_F(MenuKeysTest, TheMenuKeysAreThePlayersBindings) {
    StartPlaying();
    KeyBindings keys = KeyBindings::Defaults();
    keys.SetKeys(DesktopAction::Down, {"k"});
    keys.SetKeys(DesktopAction::Select, {"e"});
    keys.SetKeys(DesktopAction::Pause, {"q"});
    h->game().desktopInput().SetBindings(keys);
    Key("q");
    ASSERT_EQ(sc().menu.currentMenuMode, sc().MENU_PAUSE);
    Key("down");  // no longer a direction key
    EXPECT_EQ(sc().menu.menuFocusButton, sc().menuPanel.popupButtonResume);
    Key("k");
    EXPECT_EQ(sc().menu.menuFocusButton, sc().menuPanel.popupButtonMainMenu);
    Key("return");  // no longer a select key
    EXPECT_EQ(sc().menu.menuItemPressed, sc().INGAME_MENU_ITEM_NONE);
    Key("up");
    Key("e");
    EXPECT_EQ(sc().menu.menuItemPressed, sc().INGAME_MENU_ITEM_RESUME);
    RunFor(0.3);
    Key("q");
    Key("q");
    EXPECT_FALSE(sc().menu.showEndgameMenu);
}

}  // namespace
