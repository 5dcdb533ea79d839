#include "game/tricks/DesktopInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/play/SkaterControl.h"

namespace {

// The device's back key, as the platform names it.
constexpr const char* kBackKey = "escape";
// How far a key swipe travels, in swipe thresholds.
constexpr double kSwipeLength = 2.5;

}  // namespace

DesktopInput::DesktopInput(KeyBindings bindings) : bindings_(std::move(bindings)) {}

void DesktopInput::Reset() {
    for (Finger* f : {&swipe_, &push_, &pause_}) {
        f->waiting.clear();
        f->active = false;
        f->step = 0;
    }
}

void DesktopInput::Queue(Finger& finger, const Gesture& g) {
    if (finger.waiting.size() < kMaxWaiting) finger.waiting.push_back(g);
}

void DesktopInput::Update(engine::Input& input, const engine::Screen& screen, SkaterControl* play) {
    if (play != lastPlay_) {
        Reset();
        lastPlay_ = play;
    }
    if (play) play->menu.keyBindings = &bindings_;
    if (bindings_.Pressed(input, DesktopAction::Back) && !input.GetKeyDown(kBackKey))
        input.AddFrameKeyDown(kBackKey);
    if (!play || screen.width <= 0 || screen.height <= 0) return;

    // A trick tip is closed by a tap anywhere, which the game reads as a press of the primary
    // pointer: a push, jump or pause key is that tap. The controls do not run under a tip, so nothing else
    // comes of it, as nothing else comes of the finger's lift after a real tap.
    if (play->currentGameState == play->GAME_STATE_TRICK_TIP && !play->menu.showEndgameMenu) {
        if (bindings_.Pressed(input, DesktopAction::Push) || bindings_.Pressed(input, DesktopAction::Jump) ||
            bindings_.Pressed(input, DesktopAction::Pause) || bindings_.Pressed(input, DesktopAction::Select))
            input.AddFramePointerPress({screen.width * 0.5, screen.height * 0.5});
        return;
    }
    // Under a menu the keys are the menu's; a gesture begun before it opened still ends.
    const bool menuUp = play->menu.showEndgameMenu;

    // The screen halves split at half the larger dimension, whatever the window's shape.
    const double w = screen.width, h = screen.height;
    const double split = std::max(w, h) * 0.5;
    const engine::Vector2 pushPoint{std::min(split * 0.5, w * 0.5), h * 0.25};
    const engine::Vector2 swipePoint{(split + w) * 0.5, h * 0.5};

    if (!menuUp && bindings_.Pressed(input, DesktopAction::Push)) Queue(push_, {pushPoint, pushPoint, false});

    if (!menuUp && bindings_.Pressed(input, DesktopAction::Jump)) {
        const auto held = [&](DesktopAction a) { return bindings_.Held(input, a) ? 1.0 : 0.0; };
        engine::Vector2 d{held(DesktopAction::Right) - held(DesktopAction::Left),
                          held(DesktopAction::Up) - held(DesktopAction::Down)};
        if (d.x == 0 && d.y == 0) {
            Queue(swipe_, {swipePoint, swipePoint, false});
        } else {
            d = glm::normalize(d) * (kSwipeLength * play->controls.minSwipeDistance);
            Queue(swipe_, {swipePoint, swipePoint + d, true});
        }
    }

    if (!menuUp && bindings_.Pressed(input, DesktopAction::Pause) && play->sprites.GUI_pauseTransform &&
        play->mainCameraActualCamera) {
        const engine::Vector3 p =
            play->mainCameraActualCamera->WorldToScreenPoint(play->sprites.GUI_pauseTransform->position());
        Queue(pause_, {{p.x, p.y}, {p.x, p.y}, false});
    }

    const bool jumpHeld = bindings_.Held(input, DesktopAction::Jump);
    for (Finger* f : {&swipe_, &push_, &pause_})
        Step(*f, input, jumpHeld);
}

void DesktopInput::Step(Finger& finger, engine::Input& input, bool jumpHeld) {
    engine::Touch t;
    t.fingerId = finger.id;
    if (!finger.active) {
        if (finger.waiting.empty()) return;
        finger.current = finger.waiting.front();
        finger.waiting.pop_front();
        finger.active = true;
        finger.step = 0;
        t.position = finger.current.start;
        t.phase = engine::TouchPhase::Began;
        input.AddFrameTouch(t);
        return;
    }
    ++finger.step;
    const Gesture& g = finger.current;
    const bool tap = g.start == g.end;
    if (!tap && finger.step == 1) {
        t.position = g.end;
        t.deltaPosition = g.end - g.start;
        t.phase = engine::TouchPhase::Moved;
    } else if (!tap && g.holdWhileJumpHeld && jumpHeld) {
        t.position = g.end;
        t.phase = engine::TouchPhase::Stationary;
    } else {
        t.position = g.end;
        t.phase = engine::TouchPhase::Ended;
        finger.active = false;
    }
    input.AddFrameTouch(t);
}
