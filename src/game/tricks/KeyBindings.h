// Which keys play the game on a desktop: each action has a list of engine key names (lower case,
// "left shift", "pad a"). The lists come from the defaults, the command line (--bind ACTION=KEY) and
// the desktop settings file, where each action is one line:
//
//     bind.push = left shift, x, pad x
//
// Keys are separated by commas; the comma key itself is written "comma". Bindings are desktop
// additions and never go into the game's preferences store.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Input;
}

// Push to Back play the game; Select presses the focused button of a menu (the direction keys move
// the focus there); Ghost turns the ghost rider's switch in play (best, demo, off).
enum class DesktopAction { Push, Jump, Up, Down, Left, Right, Pause, Back, Select, Ghost };

class KeyBindings {
public:
    static constexpr int kActionCount = 10;
    static constexpr const char* kSettingPrefix = "bind.";

    // Left Shift or X pushes, Space jumps, the arrows or WASD give a trick its direction, P pauses and
    // Escape is the back key, Return or Space presses a menu's button, G turns the ghost switch; on a
    // gamepad A jumps and presses, X pushes, the d-pad or left stick aims, Start pauses and B goes back.
    static KeyBindings Defaults();

    const std::vector<std::string>& KeysOf(DesktopAction action) const;
    void SetKeys(DesktopAction action, std::vector<std::string> keys);

    // Any key of the action went down this frame / is held.
    bool Pressed(const engine::Input& input, DesktopAction action) const;
    bool Held(const engine::Input& input, DesktopAction action) const;

    // "push", "jump", "up", "down", "left", "right", "pause", "back", "select", "ghost".
    static const char* ActionName(DesktopAction action);
    static std::optional<DesktopAction> ActionNamed(std::string_view name);
    static const std::array<DesktopAction, kActionCount>& AllActions();

    // A list of keys in its text form ("left shift, x"), and back. Names are trimmed and lower-cased;
    // an empty list, an empty name or a name no key has is refused with `error` set.
    static std::string FormatKeys(const std::vector<std::string>& keys);
    static bool ParseKeys(std::string_view text, std::vector<std::string>& keys, std::string& error);

    // The settings-file form: the key of an action ("bind.push") and every action as (key, value).
    static std::string SettingKey(DesktopAction action);
    std::vector<std::pair<std::string, std::string>> ToSettings() const;
    // Takes one settings line; false with `error` when the key is not a binding or the value is not
    // a list of keys (the binding is then left as it was). Names no key has are skipped, each with a
    // line in `skipped`; a line left without any key is refused.
    bool ApplySetting(std::string_view key, std::string_view value, std::string& error,
                      std::vector<std::string>* skipped = nullptr);
    // The whole text form, one line per action.
    std::string Format() const;

    // Whether two actions are read on one screen, so that one key cannot serve both: play reads push
    // to back; the menus (in play and outside it) read the directions, select, back and pause. Jump
    // and select can share a key (Space, pad A): play never reads select, the menus never jump.
    static bool ShareAScreen(DesktopAction a, DesktopAction b);
    // The other action `key` is bound to that it would clash with as a key of `action`, if any.
    std::optional<DesktopAction> ConflictOf(DesktopAction action, std::string_view key) const;
    // Why the game keeps `key` from `action` for itself, or nullptr: Escape is always the back
    // key, F11 switches fullscreen, F12 takes a picture of the screen and Tab steps through the
    // in-game menus' buttons.
    static const char* ReservedFor(DesktopAction action, std::string_view key);
    // `key` becomes the action's key of its kind: a keyboard key replaces the action's keyboard keys
    // and a gamepad button its gamepad buttons; the keys of the other kind stay.
    void Rebind(DesktopAction action, const std::string& key);
    static bool IsPadKey(std::string_view key);

    // The keys of an action that are on the keyboard (not the gamepad's "pad ..." buttons), in order.
    std::vector<std::string> KeyboardKeysOf(DesktopAction action) const;
    // A key as a player reads it on screen: "left shift" is "Left Shift", "j" is "J", "," is "Comma".
    static std::string DisplayName(std::string_view key);

private:
    std::array<std::vector<std::string>, kActionCount> keys_;
};

// A scene controller that reads the desktop keys itself (the menus outside play): the run loop
// hands it the bindings in use every frame, and the desktop settings screen changes them through
// it. Without them the defaults are read.
class UsesKeyBindings {
public:
    KeyBindings* keyBindings = nullptr;
    const KeyBindings& Keys() const;

protected:
    ~UsesKeyBindings() = default;
};

// Command-line bindings ("--bind ACTION=KEY[,KEY...]", repeatable) collected over the defaults: the
// first --bind of an action replaces that action's keys, later ones for the same action add to them.
class BindingOverrides {
public:
    // False with `error` for a missing '=', an unknown action, an empty key or a name no key has.
    bool Add(std::string_view binding, std::string& error);
    bool empty() const { return given_.empty(); }
    // The bindings with these overrides applied.
    KeyBindings ApplyTo(KeyBindings bindings) const;

private:
    std::vector<std::pair<DesktopAction, std::vector<std::string>>> given_;
};
