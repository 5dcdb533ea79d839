// The in-game menus driven through the real play scene: taps at a button's place on the screen
// (press one frame, release the next), the back key, and what is on show.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/play/SkaterControl.h"
#include "support/LevelBuilder.h"
#include "support/PlayHarness.h"

namespace menutest {

constexpr double kDt = 1.0 / 60.0;

// A long flat run (ground along row 1), so the rider rolls on for the whole of a test.
inline std::string FlatLevel() {
    return LevelBuilder(200, 3).Row(1, 0, 199, 1).Text();
}

// Shown elements sit in front of the camera; hidden ones 9999999 units behind it.
inline bool Shown(const engine::SceneObject* o) {
    return o && o->position().z > -999999;
}

class MenuTest : public ::testing::Test {
protected:
    void Start(PlaySetup setup = {FlatLevel()}) {
        h.reset();  // one engine context at a time
        h = std::make_unique<PlayHarness>(setup);
    }
    void StartPlaying(PlaySetup setup = {FlatLevel()}) {
        Start(setup);
        ASSERT_TRUE(h->RunUntilPlaying());
    }

    SkaterControl& sc() const { return h->play(); }
    engine::Input& input() { return h->context().input; }
    int scene() { return h->context().scenes.activeSceneNumber(); }

    void Frames(int n, double dt = kDt) { h->Frames(n, dt); }
    void RunFor(double seconds, double dt = kDt) { Frames(static_cast<int>(seconds / dt + 0.5), dt); }

    // Opens a menu between frames, as the finish, a game over or the pause button would, and runs
    // the frame that puts the panel in front of the camera.
    void Open(int mode) {
        sc().ShowEndgameMenu(mode);
        Frames(1);
    }

    // Where a button is on the screen (pixels, y up).
    engine::Vector2 ScreenPoint(const engine::SceneObject* o) const {
        const engine::Vector3 p = sc().mainCameraActualCamera->WorldToScreenPoint(o->position());
        return {p.x, p.y};
    }
    void Press(const engine::SceneObject* button) {
        const engine::Vector2 p = ScreenPoint(button);
        pressed_ = p;
        input().FingerDown(0, p.x, p.y);
        Frames(1);
    }
    void Release() {
        input().FingerUp(0, pressed_.x, pressed_.y);
        Frames(1);
    }
    void Tap(const engine::SceneObject* button) {
        Press(button);
        Release();
    }
    void Key(const char* name) {
        input().KeyDown(name);
        Frames(1);
        input().KeyUp(name);
        Frames(1);
    }

    std::unique_ptr<PlayHarness> h;

private:
    engine::Vector2 pressed_{0, 0};
};

}  // namespace menutest
