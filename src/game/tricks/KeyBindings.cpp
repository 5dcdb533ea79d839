/*
 * Keeps a list of key names for each action, answers whether one of them is pressed or held, and
 * turns the lists into text and back. Settings and ACTION=KEY overrides go through one list
 * reader, which trims, lowers and checks each name; settings skip unknown names, overrides refuse
 * them. A failed read returns false with a message and leaves the stored bindings as they were.
 * The checks for conflicts and reserved keys only report: neither SetKeys nor Rebind consults
 * them, so a caller that cares must ask first.
 */
#include "game/tricks/KeyBindings.h"

#include <algorithm>
#include <cctype>

#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"

namespace {

// Lists are split at commas, so the comma key itself has to be written as a word. FormatKeys
// writes it and ReadKeyList turns it back.
constexpr const char* kCommaName = "comma";
constexpr std::size_t kSuggested = 5;
// The gamepad's buttons are named with this prefix ("pad a", "pad start").
constexpr std::string_view kPadPrefix = "pad ";

// The enumerator is used directly as an array position, so the actions must be numbered from 0
// without gaps, below kActionCount.
std::size_t Index(DesktopAction action) {
    return static_cast<std::size_t>(action);
}

// The text in single quotes, for messages. Built by appending: GCC 12 at -O3 misreads the
// insert-at-the-front of "'" + std::string(...) as an overlapping copy (-Werror=restrict).
std::string Quoted(std::string_view s) {
    std::string q(1, '\'');
    q += s;
    q += '\'';
    return q;
}

// Returns a view into the caller's text, which must outlive it; text of blanks alone gives an
// empty view. The cast matters because isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string ActionList() {
    std::string list;
    for (DesktopAction a : KeyBindings::AllActions())
        list += (list.empty() ? "" : ", ") + std::string(KeyBindings::ActionName(a));
    return list;
}

}  // namespace

// Space and "pad a" serve both Jump and Select. ConflictOf does not count that as a clash, since
// Jump belongs to play and Select to the menus.
KeyBindings KeyBindings::Defaults() {
    KeyBindings b;
    b.SetKeys(DesktopAction::Push, {"left shift", "x", "pad x"});
    b.SetKeys(DesktopAction::Jump, {"space", "pad a"});
    b.SetKeys(DesktopAction::Up, {"up", "w", "pad up"});
    b.SetKeys(DesktopAction::Down, {"down", "s", "pad down"});
    b.SetKeys(DesktopAction::Left, {"left", "a", "pad left"});
    b.SetKeys(DesktopAction::Right, {"right", "d", "pad right"});
    b.SetKeys(DesktopAction::Pause, {"p", "pad start"});
    b.SetKeys(DesktopAction::Back, {"escape", "pad b"});
    b.SetKeys(DesktopAction::Select, {"return", "keypad enter", "space", "pad a"});
    b.SetKeys(DesktopAction::Ghost, {"g"});
    return b;
}

// Falls back to one shared set of defaults, built on the first call, while no bindings are
// attached. The pointer owns nothing, so attached bindings must outlive their use here.
const KeyBindings& UsesKeyBindings::Keys() const {
    static const KeyBindings defaults = KeyBindings::Defaults();
    return keyBindings ? *keyBindings : defaults;
}

const std::vector<std::string>& KeyBindings::KeysOf(DesktopAction action) const {
    return keys_[Index(action)];
}

// Replaces the whole list and checks nothing. An empty list is accepted and leaves the action
// without a key, so Pressed and Held are then false.
void KeyBindings::SetKeys(DesktopAction action, std::vector<std::string> keys) {
    keys_[Index(action)] = std::move(keys);
}

bool KeyBindings::Pressed(const engine::Input& input, DesktopAction action) const {
    const auto& keys = KeysOf(action);
    return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return input.GetKeyDown(k); });
}

bool KeyBindings::Held(const engine::Input& input, DesktopAction action) const {
    const auto& keys = KeysOf(action);
    return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return input.GetKey(k); });
}

// This order is also that of the settings, of the names in error messages and of the search in
// ConflictOf. A new action must be added here as well: if the count grows without it, the spare
// slot silently becomes the action with value 0.
const std::array<DesktopAction, KeyBindings::kActionCount>& KeyBindings::AllActions() {
    static const std::array<DesktopAction, kActionCount> all = {
        DesktopAction::Push,   DesktopAction::Jump,  DesktopAction::Up,    DesktopAction::Down,
        DesktopAction::Left,   DesktopAction::Right, DesktopAction::Pause, DesktopAction::Back,
        DesktopAction::Select, DesktopAction::Ghost};
    return all;
}

// These names are also what ActionNamed accepts and what setting keys are made of, so renaming one
// makes settings stored under the old name unreadable. They must stay lower case, because
// ActionNamed lowers only its input.
const char* KeyBindings::ActionName(DesktopAction action) {
    switch (action) {
        case DesktopAction::Push:
            return "push";
        case DesktopAction::Jump:
            return "jump";
        case DesktopAction::Up:
            return "up";
        case DesktopAction::Down:
            return "down";
        case DesktopAction::Left:
            return "left";
        case DesktopAction::Right:
            return "right";
        case DesktopAction::Pause:
            return "pause";
        case DesktopAction::Back:
            return "back";
        case DesktopAction::Select:
            return "select";
        case DesktopAction::Ghost:
            return "ghost";
    }
    return "";
}

std::optional<DesktopAction> KeyBindings::ActionNamed(std::string_view name) {
    const std::string n = Lower(Trim(name));
    for (DesktopAction a : AllActions())
        if (n == ActionName(a)) return a;
    return std::nullopt;
}

// Writes what ReadKeyList reads: "left shift" and "," become "left shift, comma". An empty list
// gives empty text, which the reader refuses.
std::string KeyBindings::FormatKeys(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& k : keys) {
        if (!out.empty()) out += ", ";
        out += k == "," ? kCommaName : k;
    }
    return out;
}

namespace {

// Reads a list of key names. Names no key has go to `unknown` when it is given (they are then
// skipped), and are refused otherwise.
bool ReadKeyList(std::string_view text, std::vector<std::string>& keys, std::string& error,
                 std::vector<std::string>* unknown) {
    // Names are gathered here and handed over only at the end, so a failure leaves the caller's
    // list alone. `unknown` is filled along the way and may hold names even when the result is
    // false.
    std::vector<std::string> parsed;
    std::size_t begin = 0;
    while (true) {
        const std::size_t comma = text.find(',', begin);
        const std::string_view part =
            Trim(text.substr(begin, comma == std::string_view::npos ? text.npos : comma - begin));
        // A stray comma is an error, not ignored: "x," gives the parts "x" and "". The message
        // tells a wholly blank text from a gap between names.
        if (part.empty()) {
            error = Trim(text).empty() ? "no key given" : "an empty key name in '" + std::string(text) + "'";
            return false;
        }
        std::string name = Lower(part);
        if (name == kCommaName) name = ",";
        if (!engine::IsKeyName(name)) {
            if (!unknown) {
                error = engine::NotAKeyName(name);
                return false;
            }
            unknown->push_back(std::move(name));
        } else if (std::find(parsed.begin(), parsed.end(), name) == parsed.end()) {
            // A repeated name is dropped without an error; "x, X" gives one "x", as both are
            // lowered first.
            parsed.push_back(std::move(name));
        }
        if (comma == std::string_view::npos) break;
        begin = comma + 1;
    }
    // May be empty when every name went to `unknown`; ApplySetting checks for that.
    keys = std::move(parsed);
    return true;
}

}  // namespace

// Without a place for unknown names a single bad one fails the whole text, so success means at
// least one key.
bool KeyBindings::ParseKeys(std::string_view text, std::vector<std::string>& keys, std::string& error) {
    return ReadKeyList(text, keys, error, nullptr);
}

std::string KeyBindings::SettingKey(DesktopAction action) {
    return std::string(kSettingPrefix) + ActionName(action);
}

std::vector<std::pair<std::string, std::string>> KeyBindings::ToSettings() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (DesktopAction a : AllActions())
        out.emplace_back(SettingKey(a), FormatKeys(KeysOf(a)));
    return out;
}

bool KeyBindings::ApplySetting(std::string_view key, std::string_view value, std::string& error,
                               std::vector<std::string>* skipped) {
    const std::string_view k = Trim(key);
    const std::string_view prefix = kSettingPrefix;
    // The prefix must match exactly, while the action name after it may be in any case. A key
    // shorter than the prefix simply fails the comparison.
    if (k.substr(0, prefix.size()) != prefix) {
        error = Quoted(k) + " is not a key binding";
        return false;
    }
    const auto action = ActionNamed(k.substr(prefix.size()));
    if (!action) {
        error = Quoted(k) + ": no such action (" + ActionList() + ")";
        return false;
    }
    std::vector<std::string> keys, unknown;
    std::string why;
    if (!ReadKeyList(value, keys, why, &unknown)) {
        error = std::string(k) + ": " + why;
        return false;
    }
    // Suggestions for the first few only: a line of thousands of made-up names is not worth
    // thousands of searches.
    for (std::size_t i = 0; skipped && i < unknown.size(); ++i)
        skipped->push_back((i < kSuggested ? engine::NotAKeyName(unknown[i])
                                           : "'" + unknown[i] + "' is not the name of a key") +
                           "; skipped");
    // The action keeps its old keys rather than ending up with none. The skipped names have
    // already been reported by then.
    if (keys.empty()) {
        error = std::string(k) + ": none of its keys is the name of a key";
        return false;
    }
    SetKeys(*action, std::move(keys));
    return true;
}

std::string KeyBindings::Format() const {
    std::string out;
    for (const auto& [key, value] : ToSettings())
        out += key + " = " + value + "\n";
    return out;
}

std::vector<std::string> KeyBindings::KeyboardKeysOf(DesktopAction action) const {
    std::vector<std::string> keys;
    for (const std::string& k : KeysOf(action))
        if (!IsPadKey(k)) keys.push_back(k);
    return keys;
}

// Looks for the prefix at position 0 only, so "pad a" matches and "keypad enter", which has "pad "
// further in, does not.
bool KeyBindings::IsPadKey(std::string_view key) {
    return key.rfind(kPadPrefix, 0) == 0;
}

// Select counts only in menus, Push and Jump only in play, and the other actions in both. Two
// actions clash if they have at least one of the two in common.
bool KeyBindings::ShareAScreen(DesktopAction a, DesktopAction b) {
    const auto inPlay = [](DesktopAction x) { return x != DesktopAction::Select; };
    const auto inMenus = [](DesktopAction x) { return x != DesktopAction::Push && x != DesktopAction::Jump; };
    return (inPlay(a) && inPlay(b)) || (inMenus(a) && inMenus(b));
}

// Returns only the first clash in AllActions order: with the defaults, "space" for Pause reports
// Jump, though Select has it too. The key is compared as it stands, so it must already be lower
// case.
std::optional<DesktopAction> KeyBindings::ConflictOf(DesktopAction action, std::string_view key) const {
    for (DesktopAction other : AllActions()) {
        if (other == action || !ShareAScreen(action, other)) continue;
        const auto& keys = KeysOf(other);
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) return other;
    }
    return std::nullopt;
}

const char* KeyBindings::ReservedFor(DesktopAction action, std::string_view key) {
    if (key == "escape" && action != DesktopAction::Back) return "Escape is always the back key";
    if (key == "f11") return "F11 switches between the window and fullscreen";
    if (key == "f12") return "F12 takes a picture of the screen";
    if (key == "tab") return "Tab steps through the buttons of the menus in play";
    return nullptr;
}

// Replaces the keys of the same device and keeps the other device's. From the default push keys,
// "c" gives "c", "pad x", dropping both "left shift" and "x"; "pad y" gives "left shift", "x",
// "pad y".
void KeyBindings::Rebind(DesktopAction action, const std::string& key) {
    std::vector<std::string> keys;
    keys.push_back(key);
    for (const std::string& k : KeysOf(action))
        if (IsPadKey(k) != IsPadKey(key)) keys.push_back(k);
    // Keyboard keys first, as the defaults list them.
    std::stable_partition(keys.begin(), keys.end(), [](const std::string& k) { return !IsPadKey(k); });
    SetKeys(action, std::move(keys));
}

// Raises the first letter of each word: "left shift" becomes "Left Shift". The result is for
// showing only, as key names are stored in lower case.
std::string KeyBindings::DisplayName(std::string_view key) {
    if (key == ",") return "Comma";
    std::string name(key);
    bool wordStart = true;
    for (char& c : name) {
        if (wordStart) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        wordStart = c == ' ';
    }
    return name;
}

// Splits at the first '=', so a later one belongs to the key text. The override is stored only
// after both sides have been read, so a failure adds nothing.
bool BindingOverrides::Add(std::string_view binding, std::string& error) {
    const std::size_t eq = binding.find('=');
    if (eq == std::string_view::npos) {
        error = Quoted(binding) + " is not ACTION=KEY";
        return false;
    }
    const auto action = KeyBindings::ActionNamed(binding.substr(0, eq));
    if (!action) {
        error = "unknown action '" + std::string(Trim(binding.substr(0, eq))) + "' (" + ActionList() + ")";
        return false;
    }
    std::vector<std::string> keys;
    std::string why;
    if (!KeyBindings::ParseKeys(binding.substr(eq + 1), keys, why)) {
        error = std::string(KeyBindings::ActionName(*action)) + ": " + why;
        return false;
    }
    given_.emplace_back(*action, std::move(keys));
    return true;
}

KeyBindings BindingOverrides::ApplyTo(KeyBindings bindings) const {
    std::array<bool, KeyBindings::kActionCount> replaced{};
    for (const auto& [action, keys] : given_) {
        std::vector<std::string> list = bindings.KeysOf(action);
        // The first override of an action clears its old keys, gamepad ones included, and later
        // ones add to it: push=c then push=v leaves "c", "v". Actions without an override keep
        // their keys.
        if (!replaced[static_cast<std::size_t>(action)]) {
            list.clear();
            replaced[static_cast<std::size_t>(action)] = true;
        }
        for (const std::string& k : keys)
            if (std::find(list.begin(), list.end(), k) == list.end()) list.push_back(k);
        bindings.SetKeys(action, std::move(list));
    }
    return bindings;
}
