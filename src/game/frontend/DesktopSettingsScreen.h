// The desktop settings screen of the main menu, reached from the settings screen: the window or
// fullscreen, the loudness of everything the game plays (the volume slider), the keys of each
// action, and whether there are adverts. It reads and writes the settings file of the data folder
// (settings.ini), never the game's preferences store.
//
// A key is changed by choosing its action (a tap, or Return on its row) and pressing the new key:
// a keyboard key takes the place of the action's keyboard keys, a gamepad button of its gamepad
// buttons. A key another action already uses on the same screens is refused, as are the keys the
// game keeps for itself; the screen says why and waits for another key. Escape or a tap stops
// waiting.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "game/frontend/MenuButtons.h"
#include "game/persistence/DesktopSettings.h"
#include "game/tricks/KeyBindings.h"

namespace engine {
class Camera;
class Input;
class SceneObject;
}  // namespace engine
class MoveSlider;

class DesktopSettingsScreen {
public:
    static constexpr int BUTTON_BACK = 100;
    static constexpr int BUTTON_FULLSCREEN = 101;
    static constexpr int BUTTON_VOLUME = 102;
    static constexpr int BUTTON_ADVERTS = 103;
    // One row per action, in the order of KeyBindings::AllActions.
    static constexpr int BUTTON_KEY_FIRST = 110;
    // How far Left and Right move the volume when the slider has the focus.
    static constexpr float kVolumeStep = 0.05f;

    // Scene objects (set by the scene).
    engine::SceneObject* backButton = nullptr;
    engine::SceneObject* fullscreenSwitch = nullptr;
    engine::SceneObject* advertsSwitch = nullptr;
    engine::SceneObject* volumeBar = nullptr;   // the slider's track (also its focus target)
    engine::SceneObject* volumeKnob = nullptr;  // the widget the pointer drags
    engine::SceneObject* volumeText = nullptr;  // "80%"
    std::array<engine::SceneObject*, KeyBindings::kActionCount> keyRows{};
    std::array<engine::SceneObject*, KeyBindings::kActionCount> keyTexts{};
    engine::SceneObject* messageText = nullptr;
    engine::MaterialPtr onMaterial, offMaterial;  // the switches' two pictures
    engine::MaterialPtr keyRowMaterial, keyRowWaitingMaterial;
    MoveSlider* volumeSlider = nullptr;

    // Opens the screen: reads the settings file of `dataFolder` and shows what it holds and the keys
    // in use.
    void Open(const std::filesystem::path& dataFolder, const KeyBindings& keys);
    void Close();
    bool isOpen() const { return open_; }

    // The screen's buttons, in the order a press tests them.
    std::vector<MenuButton> Buttons() const;

    // One frame while the screen is up, before its buttons take presses. While it waits for a key
    // it takes every key and press itself and returns true (the buttons must then be left alone).
    bool UpdateBeforeButtons(const engine::Input& input, KeyBindings& keys, int focusedButton,
                             const engine::Camera* camera);
    // The slider follows the pointer; the knob, its text and the volume of the game follow the
    // slider (and the value is written to the file once the pointer lets go).
    void UpdateVolume(const engine::Camera* camera);
    // A button's press (the switches act at once) and its action after the delay.
    void OnPressed(int id);
    void OnDue(int id);

    // The action whose key is being waited for.
    std::optional<DesktopAction> waitingFor() const { return waitingFor_; }
    const std::string& message() const { return message_; }
    const DesktopSettings* file() const { return file_ ? &*file_ : nullptr; }
    // The volume as the settings file holds it, 0 to 1.
    static float StoredVolume(const std::filesystem::path& dataFolder);

private:
    void RefreshSwitches();
    void RefreshKeyRows(const KeyBindings& keys);
    void SetMessage(const std::string& text);
    void TakeKey(const std::string& key, KeyBindings& keys);
    void SaveVolume();

    std::optional<DesktopSettings> file_;
    std::optional<DesktopAction> waitingFor_;
    std::string message_;
    bool open_ = false;
    bool fullscreen_ = false;
    bool adverts_ = true;
    int savedVolume_ = 100;
};
