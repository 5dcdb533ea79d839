// The buttons of a menu screen outside play, and how they behave, the same on every such screen:
//
// - A new press of the pointer is tested with a ray from the press through the screen's camera
//   against the screen's buttons, in their order; the first one hit turns grey and is remembered.
// - Its action comes once buttonPressedDelay (0.2 s) has passed and, on most screens, once the
//   finger (or the key that pressed it) is lifted too: a finger held on a button keeps it grey
//   and does nothing until it lets go. Then the colours go back and the button acts.
// - One button has the keyboard's focus, drawn as a glowing ring round it: the direction keys
//   (or the d-pad or left stick) move the focus to the nearest button that way, the select key
//   (Return, Space, pad A) presses the focused button as a tap would, and a tap on a button moves
//   the focus there, so pointer and keys mix freely.
//
// While one button is pressed, no other press is taken.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Input;
class SceneObject;
}  // namespace engine
class KeyBindings;
class FocusRing;

struct MenuButton {
    engine::SceneObject* object = nullptr;
    int id = 0;
};

// What one frame of a screen's buttons came to.
struct MenuButtonEvent {
    int pressed;  // the button pressed this frame (its sound is the screen's to play), or none
    int due;      // the button whose action is due this frame, or none
};

class MenuButtons {
public:
    // `noButton`: the id that means "no button" on this screen.
    explicit MenuButtons(int noButton = 0) : currentButtonID(noButton), noButton_(noButton) {}

    int currentButtonID;  // the pressed button
    bool buttonPressed = false;
    float buttonPressedTimer = 0;
    float buttonPressedDelay = 0.2f;
    engine::Color buttonPressedColor{0.6f, 0.6f, 0.6f, 1};
    engine::Color buttonReleasedColor{1, 1, 1, 1};
    bool tappedOutsideButtons = false;  // the last press hit none of the buttons
    // Whether the action also waits for the press to be let go (the promotion panel's does not).
    bool waitForRelease = true;
    // Whether left and right move the focus (on the location strip they slide the strip instead).
    bool sidewaysFocus = true;

    // The screen's buttons, in the order a press tests them. Buttons out of sight are skipped.
    std::vector<MenuButton> buttons;
    // Buttons the keys can focus and press but the pointer does not hit (the screen handles the
    // pointer on them itself, as the location strip does its panels).
    std::vector<MenuButton> keyOnlyButtons;

    // One frame: counts a pressed button towards its action, or takes a new press of the pointer
    // (through `camera`) or of the select key; the direction keys move the focus.
    MenuButtonEvent Update(const engine::Input& input, const KeyBindings& keys, const engine::Camera* camera,
                           float frameTime);

    // Presses a button as a tap on it would (grey, remembered, focused).
    void Press(int id);
    // The first shown button hit by a ray through `screenPoint`, or none.
    int HitTest(const engine::Camera& camera, engine::Vector2 screenPoint) const;
    // Every button back in its released colour, and nothing pressed.
    void ResetColors();
    void Clear();

    int noButton() const { return noButton_; }
    engine::SceneObject* ObjectOf(int id) const;
    // The id of a button's object, or none.
    int IdOf(const engine::SceneObject* object) const;

    // --- The keyboard's focus.
    int focusedButtonID() const { return focus_; }
    void Focus(int id) { focus_ = id; }
    // Moves the focus to the nearest shown button in `direction` (x right, y up); stays without one.
    void MoveFocus(engine::Vector2 direction);
    // Puts the ring round the focused button, or out of sight when it is not shown.
    void DrawFocus(FocusRing* ring) const;

    // Whether an object is on screen rather than slid out of sight.
    static bool IsShown(const engine::SceneObject* object);
    static void SetColor(engine::SceneObject* object, const engine::Color& color);

private:
    bool PressReleased(const engine::Input& input, const KeyBindings& keys) const;
    std::vector<MenuButton> Focusable() const;

    int noButton_;
    int focus_ = 0;
    bool pressedByKey_ = false;
};
