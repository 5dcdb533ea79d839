/*
 * Decides whether a string names a key and, when it does not, words an error with likely
 * corrections. A name is valid as one printable character or as an exact entry of the table.
 * IsOneCharacter decodes UTF-8 strictly for the first case, and Distance ranks table entries
 * against a wrong name for the suggestions. Lookups scan the table from start to end, so its order
 * matters only for ties between suggestions.
 */
#include "engine/input/KeyNames.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {

namespace {

// Every key the keyboard backend names with more than one character (the keyboard's own key
// names, lower-cased), then the gamepad's buttons.
constexpr std::array<std::string_view, 188> kNames = {
    "ac back", "ac bookmarks", "ac forward", "ac home", "ac refresh", "ac search", "ac stop", "again",
    "alterase", "app1", "app2", "application", "audiofastforward", "audiomute", "audionext", "audioplay",
    "audioprev", "audiorewind", "audiostop", "backspace", "brightnessdown", "brightnessup", "calculator",
    "call", "cancel", "capslock", "clear", "clear / again", "computer", "copy", "crsel", "currencysubunit",
    "currencyunit", "cut", "decimalseparator", "delete", "displayswitch", "down", "eject", "end", "endcall",
    "escape", "execute", "exsel", "f1", "f10", "f11", "f12", "f13", "f14", "f15", "f16", "f17", "f18", "f19",
    "f2", "f20", "f21", "f22", "f23", "f24", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "find", "help", "home",
    "insert", "kbdillumdown", "kbdillumtoggle", "kbdillumup", "keypad !", "keypad #", "keypad %", "keypad &",
    "keypad &&", "keypad (", "keypad )", "keypad *", "keypad +", "keypad +/-", "keypad ,", "keypad -",
    "keypad .", "keypad /", "keypad 0", "keypad 00", "keypad 000", "keypad 1", "keypad 2", "keypad 3",
    "keypad 4", "keypad 5", "keypad 6", "keypad 7", "keypad 8", "keypad 9", "keypad :", "keypad <",
    "keypad =", "keypad = (as400)", "keypad >", "keypad @", "keypad ^", "keypad a", "keypad b",
    "keypad backspace", "keypad binary", "keypad c", "keypad clear", "keypad clearentry", "keypad d",
    "keypad decimal", "keypad e", "keypad enter", "keypad f", "keypad hexadecimal", "keypad memadd",
    "keypad memclear", "keypad memdivide", "keypad memmultiply", "keypad memrecall", "keypad memstore",
    "keypad memsubtract", "keypad octal", "keypad space", "keypad tab", "keypad xor", "keypad {", "keypad |",
    "keypad ||", "keypad }", "left", "left alt", "left ctrl", "left gui", "left shift", "mail", "mediaselect",
    "menu", "modeswitch", "mute", "numlock", "oper", "out", "pagedown", "pageup", "paste", "pause", "power",
    "printscreen", "prior", "return", "right", "right alt", "right ctrl", "right gui", "right shift",
    "scrolllock", "select", "separator", "sleep", "softleft", "softright", "space", "stop", "sysreq", "tab",
    "thousandsseparator", "undo", "up", "volumedown", "volumeup", "www",
    // The gamepad: its face buttons, Start and Back, and the d-pad (the left stick too).
    "pad a", "pad b", "pad x", "pad y", "pad start", "pad back", "pad up", "pad down", "pad left",
    "pad right"};

// One UTF-8 encoded character that prints (no control character, no blank).
bool IsOneCharacter(std::string_view s) {
    if (s.empty()) return false;
    const auto lead = static_cast<unsigned char>(s[0]);
    std::size_t length = 0;
    char32_t code = 0;
    // The high bits of the lead byte tell the length, and the rest start the code. For the bytes
    // E2 82 AC the lead gives length 3 and code 2; then 2 << 6 | 2 is 0x82, and 0x82 << 6 | 0x2C
    // is 0x20AC.
    if (lead < 0x80) {
        length = 1;
        code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        return false;
    }
    // Both a cut-off sequence and extra bytes fail here, which also keeps the loop below inside
    // the string.
    if (s.size() != length) return false;
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) != 0x80) return false;
        code = (code << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // kSmallest is indexed by length. The bytes C1 81 decode to 0x41, which is below the 0x80 that
    // two bytes must reach, so they are refused.
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    // Leaves out the space, DEL and both control ranges; the space bar goes by the table's "space"
    // instead.
    return code > 0x20 && code != 0x7F && !(code >= 0x80 && code < 0xA0);
}

// Edit distance, for the suggestions.
std::size_t Distance(std::string_view a, std::string_view b) {
    // One row is enough: before step i, row[j] is the cost of turning the first i - 1 characters
    // of `a` into the first j of `b`.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The old row[j] is the next column's diagonal, so it is saved before being
            // overwritten.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

bool IsKeyName(std::string_view name) {
    // A single character is settled here without the table: "a" is a name, "A" is not.
    if (IsOneCharacter(name)) {
        // Letters are named in lower case.
        return !(name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z');
    }
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

std::string NotAKeyName(std::string_view name, char space) {
    auto shown = [space](std::string_view n) {
        std::string out(n);
        std::replace(out.begin(), out.end(), ' ', space);
        return out;
    };
    std::string text = "'";
    text.append(shown(name)).append("' is not the name of a key");
    // An empty or very long name gets no suggestions, which also bounds the work of the
    // comparisons below.
    if (name.empty() || name.size() > 32) return text;
    std::vector<std::pair<std::size_t, std::string_view>> close;
    // At least 2 edits, so a swapped pair is still found: "esacpe" is 2 away from "escape". Longer
    // names allow a third of their length, 4 for 12 characters.
    const std::size_t allowed = std::max<std::size_t>(2, name.size() / 3);
    for (std::string_view known : kNames) {
        // Names whose lengths differ by more than the edits allowed cannot come close.
        const std::size_t gap =
            known.size() > name.size() ? known.size() - name.size() : name.size() - known.size();
        if (gap > allowed) continue;
        if (const std::size_t d = Distance(name, known); d <= allowed) close.emplace_back(d, known);
    }
    // Stable, so equally close names stay in table order.
    std::stable_sort(close.begin(), close.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < close.size() && i < 3; ++i) {
        text.append(i ? ", " : " (did you mean ");
        text.append(shown(close[i].second));
    }
    if (!close.empty()) text += "?)";
    return text;
}

}  // namespace engine
