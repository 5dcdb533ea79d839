/*
 * Works the desktop settings screen over three stores: the settings file, the live key bindings
 * and the running game's state. Open loads the file and fills the controls. Each frame
 * UpdateBeforeButtons either takes a key for the action in waitingFor_ or moves the volume slider,
 * while OnPressed handles the switches and OnDue starts the choice of a key. Changes are written
 * as they are made, except a dragged volume, which is saved on release or by Close.
 */
#include "game/frontend/DesktopSettingsScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLabel.h"
#include "game/ads/AdsManager.h"
#include "game/frontend/FocusRing.h"
#include "game/layout/MoveSlider.h"

namespace {

// A missing object or one without a label is passed over, so a partly built screen still works.
void SetText(engine::SceneObject* object, const std::string& text) {
    if (engine::TextLabel* label = object ? object->textLabel() : nullptr) label->text = text;
}

// Shows a picture on an object, keeping the object's own colour (a pressed switch stays grey).
void ShowPicture(engine::SceneObject* object, const engine::MaterialPtr& picture) {
    engine::MeshRenderer* r = object ? object->meshRenderer() : nullptr;
    // Writes into the object's material instead of swapping it, so objects that share one material
    // would change picture together.
    if (r && r->sharedMaterial && picture) r->sharedMaterial->mainTexture = picture->mainTexture;
}

// An object's rectangle on the screen, in pixels (origin bottom-left).
ScreenRect RectOnScreen(const engine::SceneObject* object, const engine::Camera& camera) {
    // Projects two opposite corners, found by going half the size each way from the centre: a
    // width of 10 at x 50 gives corners at 45 and 55. The object must not be null.
    const engine::Vector2 size = DrawnSize(object);
    const engine::Vector3 p = object->position();
    const engine::Vector3 lo = camera.WorldToScreenPoint({p.x - size.x / 2, p.y - size.y / 2, p.z});
    const engine::Vector3 hi = camera.WorldToScreenPoint({p.x + size.x / 2, p.y + size.y / 2, p.z});
    return {static_cast<float>(lo.x), static_cast<float>(lo.y), static_cast<float>(hi.x - lo.x),
            static_cast<float>(hi.y - lo.y)};
}

// What the message line says until something happens.
constexpr const char* kHint = "Choose an action, then press its new key";

std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string KeysText(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& k : keys)
        out += (out.empty() ? "" : ", ") + KeyBindings::DisplayName(k);
    return out;
}

}  // namespace

// Reads the file afresh without touching any open screen; a stored 80 comes back as 0.8.
float DesktopSettingsScreen::StoredVolume(const std::filesystem::path& dataFolder) {
    DesktopSettings file(DesktopSettings::FileIn(dataFolder));
    file.Load();
    return static_cast<float>(file.volume()) / 100.0f;
}

void DesktopSettingsScreen::Open(const std::filesystem::path& dataFolder, const KeyBindings& keys) {
    file_.emplace(DesktopSettings::FileIn(dataFolder));
    file_->Load();
    open_ = true;
    waitingFor_.reset();
    // Taken from the running configuration, not the file, so the switch shows what is in force
    // now.
    adverts_ = AdsManager::configuration.enabled;
    // Remembers the percentage on file, so SaveVolume can tell whether there is anything to write.
    savedVolume_ = file_->volume();
    if (volumeSlider) {
        volumeSlider->minValue = 0;
        volumeSlider->maxValue = 1;
        volumeSlider->currentValue = static_cast<float>(savedVolume_) / 100.0f;
        // Drops a drag left over from the last visit, which the next UpdateVolume could take for
        // one just released.
        volumeSlider->connectedToMouse = false;
    }
    SetMessage(kHint);
    RefreshSwitches();
    RefreshKeyRows(keys);
}

void DesktopSettingsScreen::Close() {
    open_ = false;
    waitingFor_.reset();
    // Catches a volume not yet written, such as when the screen closes in the middle of a drag.
    SaveVolume();
}

// Key rows get consecutive ids from BUTTON_KEY_FIRST in row order; OnDue subtracts it again to
// find the action, so rows must follow the order of AllActions().
std::vector<MenuButton> DesktopSettingsScreen::Buttons() const {
    std::vector<MenuButton> out = {{backButton, BUTTON_BACK},
                                   {fullscreenSwitch, BUTTON_FULLSCREEN},
                                   {volumeBar, BUTTON_VOLUME},
                                   {advertsSwitch, BUTTON_ADVERTS}};
    for (std::size_t i = 0; i < keyRows.size(); ++i)
        out.push_back({keyRows[i], BUTTON_KEY_FIRST + static_cast<int>(i)});
    return out;
}

void DesktopSettingsScreen::SetMessage(const std::string& text) {
    message_ = text;
    SetText(messageText, text);
}

void DesktopSettingsScreen::RefreshSwitches() {
    // Read from the screen on every refresh, so the switch shows the mode the window is really in,
    // not the one last requested.
    fullscreen_ = engine::Context::Get().screen.fullscreen;
    ShowPicture(fullscreenSwitch, fullscreen_ ? onMaterial : offMaterial);
    ShowPicture(advertsSwitch, adverts_ ? onMaterial : offMaterial);
}

void DesktopSettingsScreen::RefreshKeyRows(const KeyBindings& keys) {
    const auto& actions = KeyBindings::AllActions();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // An empty waitingFor_ equals no action, so then every row shows its keys and the normal
        // picture. keyTexts and keyRows need an entry for each action.
        const bool waiting = waitingFor_ == actions[i];
        SetText(keyTexts[i], waiting ? "Press a key..." : KeysText(keys.KeysOf(actions[i])));
        ShowPicture(keyRows[i], waiting ? keyRowWaitingMaterial : keyRowMaterial);
    }
}

// Call only while waitingFor_ is set. A reserved or already used key is refused with a message and
// waitingFor_ stays set, so the next key pressed is tried instead.
void DesktopSettingsScreen::TakeKey(const std::string& key, KeyBindings& keys) {
    const DesktopAction action = *waitingFor_;
    const std::string actionName = Upper(KeyBindings::ActionName(action));
    if (const char* why = KeyBindings::ReservedFor(action, key)) {
        SetMessage(std::string(why) + ": choose another key for " + actionName);
        return;
    }
    if (const auto other = keys.ConflictOf(action, key)) {
        SetMessage(KeyBindings::DisplayName(key) + " is already the key of " +
                   Upper(KeyBindings::ActionName(*other)) + ": choose another for " + actionName);
        return;
    }
    keys.Rebind(action, key);
    waitingFor_.reset();
    // Written after Rebind, so the file gets the new list of keys.
    if (file_) file_->Set(KeyBindings::SettingKey(action), KeyBindings::FormatKeys(keys.KeysOf(action)));
    SetMessage(actionName + " is now " + KeysText(keys.KeysOf(action)));
    RefreshKeyRows(keys);
}

// Returns true when the frame's input went to the choice of a key, including the frame that
// cancels it; the volume is then left alone.
bool DesktopSettingsScreen::UpdateBeforeButtons(const engine::Input& input, KeyBindings& keys,
                                                int focusedButton, const engine::Camera* camera) {
    RefreshSwitches();
    if (waitingFor_) {
        // Tested before the keys below, so Escape cancels and never reaches TakeKey.
        if (input.GetKeyDown("escape") || input.GetMouseButtonDown(0)) {
            waitingFor_.reset();
            SetMessage("The keys are as they were");
            RefreshKeyRows(keys);
            return true;
        }
        // The first key that went down this frame (a frame rarely sees two).
        for (const std::string& key : input.keysDownThisFrame()) {
            // One key at most: an accepted key empties waitingFor_, and a second call would read
            // an empty optional.
            TakeKey(key, keys);
            break;
        }
        return true;
    }
    // The slider with the focus: Left and Right turn the volume down and up.
    if (focusedButton == BUTTON_VOLUME && volumeSlider) {
        // Right wins when both are pressed in the same frame.
        const float step = keys.Pressed(input, DesktopAction::Right)  ? kVolumeStep
                           : keys.Pressed(input, DesktopAction::Left) ? -kVolumeStep
                                                                      : 0.0f;
        if (step != 0) {
            volumeSlider->currentValue = std::clamp(volumeSlider->currentValue + step, 0.0f, 1.0f);
            // A key step has no release to wait for, so it is saved at once.
            SaveVolume();
        }
    }
    UpdateVolume(camera);
    return false;
}

// Places the widget from the current value, lets the slider take the mouse, then moves the knob
// and text to the result. Positions are worked out from the camera on each call, so they follow a
// changed window.
void DesktopSettingsScreen::UpdateVolume(const engine::Camera* camera) {
    if (!volumeSlider || !volumeBar || !volumeKnob || !camera) return;
    // Noted before Update, which may end the drag; the last line compares the two.
    const bool wasDragged = volumeSlider->connectedToMouse;
    const ScreenRect bar = RectOnScreen(volumeBar, *camera);
    const ScreenRect knob = RectOnScreen(volumeKnob, *camera);
    volumeSlider->sliderBar = bar;
    // The widget keeps the slider's own place along the bar, at the knob's size.
    const float range = volumeSlider->maxValue - volumeSlider->minValue;
    // For a bar at x 100, 200 wide, a knob 20 wide and a value of 0.25 in 0 to 1, the widget's
    // left edge is 100 + 50 - 10 = 140. An empty range counts as 0 and avoids dividing by zero.
    const float share = range > 0 ? (volumeSlider->currentValue - volumeSlider->minValue) / range : 0;
    volumeSlider->sliderWidget = {bar.x + share * bar.width - knob.width / 2, knob.y, knob.width,
                                  knob.height};
    volumeSlider->Start();
    volumeSlider->Update();
    // The knob follows the widget.
    const float centreX = volumeSlider->sliderWidget.x + volumeSlider->halfWidgetWidth;
    const engine::Vector3 p = volumeKnob->position();
    const engine::Vector3 at = camera->ScreenToWorldPoint({centreX, 0, 0});
    // Only x comes from the slider; the knob keeps its own height and depth.
    volumeKnob->SetPosition({at.x, p.y, p.z});
    SetText(volumeText,
            std::to_string(static_cast<int>(std::lround(volumeSlider->currentValue * 100))) + "%");
    // Saves once, on release, instead of on every frame of the drag.
    if (wasDragged && !volumeSlider->connectedToMouse) SaveVolume();
}

void DesktopSettingsScreen::SaveVolume() {
    if (!volumeSlider || !file_) return;
    // Compares whole percentages: 0.804 rounds to 80, so with 80 on file nothing is written.
    const int percent = static_cast<int>(std::lround(volumeSlider->currentValue * 100));
    if (percent == savedVolume_) return;
    // Updated only when SetVolume reports success, so after a failure the next call tries again.
    if (file_->SetVolume(percent)) savedVolume_ = percent;
}

void DesktopSettingsScreen::OnPressed(int id) {
    if (id == BUTTON_FULLSCREEN) {
        const bool on = !fullscreen_;
        // Only a request: the switch keeps its picture until a later RefreshSwitches finds the
        // screen changed.
        engine::Context::Get().screen.fullscreenRequest = on;
        if (file_) file_->SetWindowFullscreen(on);
        SetMessage(on ? "Fullscreen" : "In a window");
    } else if (id == BUTTON_ADVERTS) {
        adverts_ = !adverts_;
        AdsManager::SetAdvertsEnabled(adverts_);
        if (file_) file_->SetAdverts(adverts_);
        SetMessage(adverts_ ? "Adverts on" : "Adverts off");
        RefreshSwitches();
    }
}

void DesktopSettingsScreen::OnDue(int id) {
    const auto& actions = KeyBindings::AllActions();
    const int row = id - BUTTON_KEY_FIRST;
    // Ids of the other buttons and ids past the last action are ignored here; BUTTON_KEY_FIRST + 2
    // gives row 2, the third action.
    if (row < 0 || row >= static_cast<int>(actions.size())) return;
    waitingFor_ = actions[static_cast<std::size_t>(row)];
    SetMessage("Press the new key for " + Upper(KeyBindings::ActionName(*waitingFor_)) +
               " (Escape: keep it)");
    // Goes over all the rows, so just the chosen one has the waiting picture.
    for (std::size_t i = 0; i < keyRows.size(); ++i)
        ShowPicture(keyRows[i], i == static_cast<std::size_t>(row) ? keyRowWaitingMaterial : keyRowMaterial);
    SetText(keyTexts[static_cast<std::size_t>(row)], "Press a key...");
}
