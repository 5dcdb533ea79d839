// The keyboard line of the trick tips. The tip pictures are drawn at build time, but the keys are
// the player's own (--bind, the settings file), so each picture leaves a bar along its bottom and
// the game writes the line there, from the bindings, when the tip is shown.
#pragma once

#include <string>

class KeyBindings;

enum class TrickTipKind { Push, Grind, MultiTrick };

// "Left Shift or X pushes, Space jumps." and the like, with the keys of `keys`: an action's keys
// on the keyboard (its gamepad buttons only when it has no key), at most three of them.
std::string TrickTipKeysLine(TrickTipKind tip, const KeyBindings& keys);

// Where the line goes on the tip pictures, in their pixels (origin top left), shared by the art
// generator that leaves the room and the scene that fills it.
namespace tipkeys {

constexpr double kPictureWidth = 1024, kPictureHeight = 512;
// The bar: a darker band across the bottom of the panel, a keyboard picture at its left end.
constexpr double kBarLeft = 50, kBarTop = 366, kBarWidth = 910, kBarHeight = 70;
constexpr double kIconLeft = kBarLeft + 16, kIconWidth = 74;
// The text: left-aligned after the picture, centred on the bar's middle, up to two lines.
constexpr double kTextLeft = kIconLeft + kIconWidth + 18;
constexpr double kTextWidth = kBarLeft + kBarWidth - 16 - kTextLeft;
constexpr double kTextMiddle = kBarTop + kBarHeight / 2;
// The text's size: the em of its letters, and its line height (DejaVu Sans Bold's, 1.164 em).
constexpr double kTextEm = 25;
constexpr double kTextLineHeight = kTextEm * 1.164;

}  // namespace tipkeys
