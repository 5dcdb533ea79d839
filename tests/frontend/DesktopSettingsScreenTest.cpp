// The desktop settings screen: the window or fullscreen, the volume, the keys of each action (a
// clash or a key the game keeps is refused and said why) and the adverts, all in settings.ini of
// the data folder and never in the game's preferences store.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/storage/PreferencesStore.h"
#include "frontend/FrontendHarness.h"
#include "frontend/MenuDriving.h"
#include "game/ads/AdsManager.h"
#include "game/frontend/DesktopSettingsScreen.h"
#include "game/frontend/MenuScript_A.h"
#include "game/layout/MoveSlider.h"
#include "game/persistence/DesktopSettings.h"
#include "game/tricks/KeyBindings.h"
#include "support/TempDir.h"

namespace {

using namespace menudriving;
using Screen = DesktopSettingsScreen;

// Each test starts on the settings screen, reached through the real main menu with stored
// progress. SetUp records which of the desktop keys the preferences store already holds and
// TearDown compares again, so a test in which a desktop setting ends up in the game's own store
// fails even if its body never looks there.
class DesktopScreen : public ::testing::Test {
protected:
    void SetUp() override {
        StoreProgress(h, {});
        menu = &OpenMainMenu(h);
        menu->SwitchToMenu(MenuScript_A::MENU_DESKTOP_SETTINGS);
        h.Frames(1);
        // Taken after the screen's first frame, so only what the test body does can make the
        // comparison in TearDown fail.
        storeKeysBefore = StoreKeys();
    }
    Screen& screen() { return menu->desktopSettings; }
    // Loads settings.ini from disk anew on every call, so an expectation on it proves the screen
    // has written the file and not merely changed its own copy.
    DesktopSettings File() {
        DesktopSettings file(DesktopSettings::FileIn(h.context().dataFolder));
        file.Load();
        return file;
    }
    const KeyBindings& Bindings() { return h.game().desktopInput().bindings(); }
    // Relies on the screen giving its key rows consecutive button IDs in the order of
    // AllActions(): the third action has the ID BUTTON_KEY_FIRST + 2. An action absent from that
    // list would yield the ID just past the last row.
    int RowOf(DesktopAction action) {
        const auto& all = KeyBindings::AllActions();
        return Screen::BUTTON_KEY_FIRST +
               static_cast<int>(std::find(all.begin(), all.end(), action) - all.begin());
    }
    // Chooses an action's row from the keyboard.
    void ChooseRow(DesktopAction action) {
        // The ASSERT ends only this helper, so a test whose row was not chosen records the failure
        // and carries on.
        menu->menuButtons.Focus(RowOf(action));
        KeyAndWait(h, "return");
        ASSERT_EQ(screen().waitingFor(), action);
    }
    std::string RowText(DesktopAction action) {
        return screen()
            .keyTexts[static_cast<std::size_t>(RowOf(action) - Screen::BUTTON_KEY_FIRST)]
            ->textLabel()
            ->text;
    }
    // Which of the desktop keys the preferences store holds (it must hold none of them).
    std::vector<std::string> StoreKeys() {
        std::vector<std::string> found;
        for (const char* key : {"volume", "adverts", "window.fullscreen", "bind.push", "bind.jump", "VOLUME"})
            if (h.context().preferences().HasKey(key)) found.push_back(key);
        return found;
    }
    void TearDown() override {
        EXPECT_EQ(StoreKeys(), storeKeysBefore) << "the preferences store was written";
    }

    FrontendHarness h;
    // Points into the scene that h owns, so it is good only while the main menu stays loaded.
    MenuScript_A* menu = nullptr;
    std::vector<std::string> storeKeysBefore;
};

TEST_F(DesktopScreen, AKeyForAnActionReplacesItsKeyboardKeysKeepsItsPadButtonsAndIsWritten) {
    EXPECT_EQ(RowText(DesktopAction::Push), "Left Shift, X, Pad X");
    ChooseRow(DesktopAction::Push);
    EXPECT_EQ(RowText(DesktopAction::Push), "Press a key...");
    KeyAndWait(h, "j", 0);
    EXPECT_FALSE(screen().waitingFor());
    EXPECT_EQ(Bindings().KeysOf(DesktopAction::Push), (std::vector<std::string>{"j", "pad x"}));
    EXPECT_EQ(RowText(DesktopAction::Push), "J, Pad X");
    // The file stores the bindings' own names, comma separated, while the row shows their display
    // form: "j, pad x" against "J, Pad X".
    EXPECT_EQ(File().Get("bind.push"), "j, pad x");
    // A pad button takes the place of the action's pad buttons.
    ChooseRow(DesktopAction::Jump);
    KeyAndWait(h, "pad y", 0);
    EXPECT_EQ(Bindings().KeysOf(DesktopAction::Jump), (std::vector<std::string>{"space", "pad y"}));
    EXPECT_EQ(File().Get("bind.jump"), "space, pad y");
}

TEST_F(DesktopScreen, AKeyAnotherActionUsesOnTheSameScreensIsRefusedAndTheScreenWaitsOn) {
    // Each key here must be refused, either because an action read on the same screens has it or
    // because the game reserves it. The text is matched as a part of the message.
    struct Case {
        DesktopAction action;
        const char* key;
        const char* says;
    } cases[] = {
        {DesktopAction::Push, "p", "P is already the key of PAUSE"},
        {DesktopAction::Select, "p", "P is already the key of PAUSE"},  // the menus read both
        {DesktopAction::Jump, "left", "Left is already the key of LEFT"},
        {DesktopAction::Push, "f11", "F11 switches between the window and fullscreen"},
        {DesktopAction::Pause, "f12", "F12 takes a picture of the screen"},
        {DesktopAction::Select, "tab", "Tab steps through the buttons of the menus in play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::vector<std::string> before = Bindings().KeysOf(c.action);
        ChooseRow(c.action);
        KeyAndWait(h, c.key, 0);
        // A refusal leaves the screen waiting for the same action, so the wait has to be ended
        // before the next case can choose its row.
        EXPECT_EQ(screen().waitingFor(), c.action);
        EXPECT_NE(screen().message().find(c.says), std::string::npos) << screen().message();
        EXPECT_EQ(Bindings().KeysOf(c.action), before);
        // Escape stops waiting and keeps the keys.
        KeyAndWait(h, "escape", 0);
        EXPECT_FALSE(screen().waitingFor());
        EXPECT_EQ(menu->currentMenuMode, MenuScript_A::MENU_DESKTOP_SETTINGS)
            << "Escape only stopped the wait";
    }
    // Nothing has been accepted up to here, so the file may hold no bind.push at all; the result
    // is tested before it is dereferenced.
    EXPECT_FALSE(File().Get("bind.push") && *File().Get("bind.push") == "p");
    // Keys only one screen reads can be shared: select may take the jump key's place on the menus.
    ChooseRow(DesktopAction::Select);
    KeyAndWait(h, "x", 0);  // push's key, read in play alone
    EXPECT_FALSE(screen().waitingFor());
    EXPECT_EQ(Bindings().KeysOf(DesktopAction::Select), (std::vector<std::string>{"x", "pad a"}));
}

TEST_F(DesktopScreen, TheSwitchesAskForFullscreenAndTurnAdvertsOffAndWriteTheFile) {
    // The configuration is static and outlives this test's game, so the test needs adverts on at
    // the start and switches them on again at the end.
    ASSERT_TRUE(AdsManager::configuration.enabled);
    // The focus starts on the fullscreen switch.
    EXPECT_EQ(menu->menuButtons.focusedButtonID(), Screen::BUTTON_FULLSCREEN);
    h.Key("return");
    h.Frames(1);
    // The request is optional: the comparison fails both when nothing was asked and when the
    // window was asked for instead of fullscreen.
    EXPECT_EQ(h.context().screen.fullscreenRequest, true);
    EXPECT_TRUE(File().windowFullscreen());
    h.context().screen.fullscreen = *h.context().screen.fullscreenRequest;  // the window did it
    // Cleared so that the value read after the second press can only be a new request.
    h.context().screen.fullscreenRequest.reset();
    h.Frames(20);
    KeyAndWait(h, "return");
    EXPECT_EQ(h.context().screen.fullscreenRequest, false);
    EXPECT_FALSE(File().windowFullscreen());

    menu->menuButtons.Focus(Screen::BUTTON_ADVERTS);
    KeyAndWait(h, "return");
    EXPECT_FALSE(File().adverts());
    // The switch acts at once, not at the next launch: the running manager must stop offering both
    // kinds of advert.
    EXPECT_FALSE(AdsManager::configuration.enabled);
    ASSERT_NE(AdsManager::Instance(), nullptr);
    EXPECT_FALSE(AdsManager::Instance()->InterstitialAvailable());
    EXPECT_FALSE(AdsManager::Instance()->RewardedVideoAvailable());
    KeyAndWait(h, "return");
    EXPECT_TRUE(File().adverts());
    EXPECT_TRUE(AdsManager::configuration.enabled);
}

TEST_F(DesktopScreen, TheVolumeFollowsTheSliderAndTheArrowsAndIsWritten) {
    ASSERT_NE(screen().volumeSlider, nullptr);
    EXPECT_FLOAT_EQ(screen().volumeSlider->currentValue, 1);
    menu->menuButtons.Focus(Screen::BUTTON_VOLUME);
    // Two presses take the volume from 100 to 90, five percent each. The same value appears on
    // three scales: 90 in the file, 0.9 at the listener and "90%" on the row.
    KeyAndWait(h, "left", 0);
    KeyAndWait(h, "left", 0);
    EXPECT_EQ(menu->menuButtons.focusedButtonID(), Screen::BUTTON_VOLUME) << "left turns the volume down";
    EXPECT_EQ(File().volume(), 90);
    EXPECT_NEAR(h.context().audio().listenerVolume(), 0.9, 1e-6);
    EXPECT_EQ(screen().volumeText->textLabel()->text, "90%");

    // The knob dragged to the middle of the bar: half the volume, written once it is let go.
    const engine::Camera& camera = *menu->desktopMenuCamera;
    // Input takes screen points, so the knob and the bar are projected through the menu's camera.
    // Both are read before the drag, while the knob still stands at 90%.
    const engine::Vector2 knob = ScreenPointOf(screen().volumeKnob, camera);
    const engine::Vector2 middle = ScreenPointOf(screen().volumeBar, camera);
    h.context().input.FingerDown(0, knob.x, knob.y);
    // The press gets a frame of its own, so the screen sees the knob taken hold of before the
    // finger moves.
    h.Frames(1);
    h.context().input.FingerMove(0, middle.x, knob.y);
    h.Frames(1);
    // The sound follows the drag live. The tolerance is there because the value comes from a
    // position on the bar; the file, written on release, must hold exactly 50.
    EXPECT_NEAR(h.context().audio().listenerVolume(), 0.5, 0.01);
    EXPECT_EQ(File().volume(), 90) << "not written while it is held";
    h.context().input.FingerUp(0, middle.x, knob.y);
    h.Frames(2);
    EXPECT_EQ(File().volume(), 50);
    EXPECT_NEAR(screen().volumeKnob->position().x, screen().volumeBar->position().x, 1);
}

// Builds the game itself instead of using FrontendHarness, whose constructor already boots:
// settings.ini has to exist before Boot for the launch to read it.
TEST(DesktopVolume, ALaunchPlaysAtTheVolumeTheFileHolds) {
    TempDir dir;
    dir.Write("data/settings.ini", "volume = 40\n");
    app::Options o;
    o.headless = true;
    o.startAtSplash = true;
    o.dataDir = (dir.path() / "data").string();
    app::Game game(o);
    std::string error;
    ASSERT_TRUE(game.Boot(error)) << error;
    EXPECT_NEAR(game.context().audio().listenerVolume(), 0.4, 1e-6);
}

TEST(KeyBindingRules, TheDefaultsClashNowhereAndSharedKeysAreReadOnDifferentScreens) {
    const KeyBindings keys = KeyBindings::Defaults();
    for (DesktopAction a : KeyBindings::AllActions())
        for (const std::string& k : keys.KeysOf(a)) {
            // An empty result means no clash. A key may still belong to two actions, provided
            // ShareAScreen is false for the pair.
            EXPECT_FALSE(keys.ConflictOf(a, k)) << KeyBindings::ActionName(a) << " " << k;
            EXPECT_EQ(KeyBindings::ReservedFor(a, k), nullptr) << KeyBindings::ActionName(a) << " " << k;
        }
    // Space and pad A jump in play and press buttons in the menus.
    EXPECT_FALSE(KeyBindings::ShareAScreen(DesktopAction::Jump, DesktopAction::Select));
    EXPECT_FALSE(KeyBindings::ShareAScreen(DesktopAction::Push, DesktopAction::Select));
    // This pair is why P, the pause key, was refused for Select above, while Push's X was
    // accepted.
    EXPECT_TRUE(KeyBindings::ShareAScreen(DesktopAction::Pause, DesktopAction::Select));
    EXPECT_TRUE(KeyBindings::ShareAScreen(DesktopAction::Up, DesktopAction::Jump));
    EXPECT_TRUE(KeyBindings::ShareAScreen(DesktopAction::Back, DesktopAction::Select));
}

}  // namespace
