// The names keys have in the engine: what the desktop backends report for a key or a gamepad
// button, lower case ("space", "left shift", "keypad enter", "a", ",", "pad a"). A key that types
// one character is named by that character, whatever the keyboard's layout ("ü" too).
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Whether any key or gamepad button can have this name.
bool IsKeyName(std::string_view name);

// Why `name` is refused: "'nosuchkey' is not the name of a key", with up to three names that come
// close ("did you mean ...?"). Spaces in the names shown are written as `space` (a timeline writes
// "left_shift").
std::string NotAKeyName(std::string_view name, char space = ' ');

}  // namespace engine
