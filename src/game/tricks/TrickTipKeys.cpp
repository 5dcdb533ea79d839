#include "game/tricks/TrickTipKeys.h"

#include <vector>

#include "game/tricks/KeyBindings.h"

namespace {

// At most this many keys of one action are named.
constexpr std::size_t kMostKeysNamed = 3;

// "A", "A or B", "A, B or C".
std::string OneOf(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

// The keys of an action as a player reads them.
std::string KeysOf(const KeyBindings& keys, DesktopAction action) {
    std::vector<std::string> bound = keys.KeyboardKeysOf(action);
    if (bound.empty()) bound = keys.KeysOf(action);
    if (bound.size() > kMostKeysNamed) bound.resize(kMostKeysNamed);
    std::vector<std::string> names;
    for (const std::string& k : bound)
        names.push_back(KeyBindings::DisplayName(k));
    return OneOf(names);
}

bool Has(const std::vector<std::string>& list, const std::string& key) {
    for (const std::string& k : list)
        if (k == key) return true;
    return false;
}

// The four direction keys as one phrase: the arrow keys while each direction has its arrow, else
// the first key of each direction.
std::string DirectionKeys(const KeyBindings& keys, bool oneOfThem) {
    const std::pair<DesktopAction, const char*> directions[] = {{DesktopAction::Up, "up"},
                                                                {DesktopAction::Left, "left"},
                                                                {DesktopAction::Down, "down"},
                                                                {DesktopAction::Right, "right"}};
    bool arrows = true;
    for (const auto& [action, arrow] : directions)
        arrows = arrows && Has(keys.KeysOf(action), arrow);
    if (arrows) return oneOfThem ? "an arrow key" : "the arrow keys";
    std::vector<std::string> names;
    for (const auto& [action, arrow] : directions) {
        std::vector<std::string> bound = keys.KeyboardKeysOf(action);
        if (bound.empty()) bound = keys.KeysOf(action);
        if (!bound.empty()) names.push_back(KeyBindings::DisplayName(bound.front()));
    }
    return names.empty() ? "the direction keys" : OneOf(names);
}

}  // namespace

std::string TrickTipKeysLine(TrickTipKind tip, const KeyBindings& keys) {
    const std::string jump = KeysOf(keys, DesktopAction::Jump);
    switch (tip) {
        case TrickTipKind::Push:
            return KeysOf(keys, DesktopAction::Push) + " pushes, " + jump + " jumps.";
        case TrickTipKind::Grind:
            return "Hold " + DirectionKeys(keys, true) + " and press " + jump + " above the rail.";
        case TrickTipKind::MultiTrick:
            return "Hold " + DirectionKeys(keys, false) + " and press " + jump + " in the air.";
    }
    return {};
}
