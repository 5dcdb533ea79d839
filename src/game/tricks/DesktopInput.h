// Keyboard and gamepad play: the keys make the same gestures a finger would, on virtual fingers,
// and the touch controls read them like any other touch, so every rule of the controls (the screen
// halves, the swipe threshold and angles, the grind quadrants, the pause button, the cached push,
// two fingers at once) applies to the keys unchanged.
//
//   push         a tap in the push half (near the push button)
//   jump         a tap in the swipe half; with direction keys held, a swipe that way instead: down on
//                one frame, moved 2.5 times the swipe threshold on the next, lifted once the jump key
//                is let go (so the joystick picture shows the direction meanwhile)
//   up/down/     the direction of the swipe; two keys give a diagonal, opposite keys cancel
//   left/right
//   pause        a tap on the pause button
//   back         the back key (Escape, which is always the back key)
//
// While a trick tip is up, push, jump, pause and select are the tap anywhere that closes it. While
// a menu is up the keys make no gestures: the menu reads them itself (the play controller is handed
// these bindings for that, and for the keys its tips name).
//
// The gestures are made up after the frame's input is read (Input::BeginFrame) and before the scene
// updates: a key pressed in a frame starts its gesture in that same frame, exactly as a finger put
// down in that frame would. They are added to the frame's touches rather than fed as raw events,
// which would reach the game one frame late. A gesture asked for while its finger is still busy
// waits its turn.
#pragma once

#include <deque>

#include "engine/core/Context.h"
#include "game/tricks/KeyBindings.h"

class SkaterControl;

class DesktopInput {
public:
    // Finger ids no backend hands out.
    static constexpr int kSwipeFinger = 90;
    static constexpr int kPushFinger = 91;
    static constexpr int kPauseFinger = 92;
    // How many gestures may wait for a busy finger; more presses than that are dropped.
    static constexpr std::size_t kMaxWaiting = 2;

    explicit DesktopInput(KeyBindings bindings = KeyBindings::Defaults());

    // Once per frame, after input.BeginFrame and before the scene updates. `play` is the play
    // controller when the play scene is running (the gestures need its screen and pause button),
    // else null: then only the back key is passed on and the fingers are let go. The controller
    // keeps a pointer to these bindings, which live as long as this object.
    void Update(engine::Input& input, const engine::Screen& screen, SkaterControl* play);

    const KeyBindings& bindings() const { return bindings_; }
    // The bindings in use, for the screen that changes them while the game runs.
    KeyBindings& editableBindings() { return bindings_; }
    void SetBindings(KeyBindings bindings) { bindings_ = std::move(bindings); }
    // Lets go of every virtual finger at once, without an end phase (as after a scene change).
    void Reset();

private:
    struct Gesture {
        engine::Vector2 start{0, 0};
        engine::Vector2 end{0, 0};  // equal to start for a tap
        bool holdWhileJumpHeld = false;
    };
    struct Finger {
        int id = 0;
        std::deque<Gesture> waiting;
        bool active = false;
        int step = 0;  // frames since it went down
        Gesture current;
    };

    void Queue(Finger& finger, const Gesture& g);
    void Step(Finger& finger, engine::Input& input, bool jumpHeld);

    KeyBindings bindings_;
    Finger swipe_{kSwipeFinger, {}, false, 0, {}};
    Finger push_{kPushFinger, {}, false, 0, {}};
    Finger pause_{kPauseFinger, {}, false, 0, {}};
    const SkaterControl* lastPlay_ = nullptr;
};
