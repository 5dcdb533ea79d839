// The real play scene with the rider rolling along flat ground in a chosen control scheme, and the
// touches a test puts down, moves and lifts before the frames it runs.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"
#include "support/LevelBuilder.h"
#include "support/PlayHarness.h"

namespace controlstest {

enum class Scheme { Automatic, Manual };

// Flat ground along row 1, long enough to roll on for a while; optionally with rails in row 2
// under it, so a rail is always within reach one cell ahead and below the rider.
inline std::string FlatLevel(bool railsBelow = false) {
    LevelBuilder b(80, 4);
    b.Row(1, 0, 79, 1);
    if (railsBelow) b.Row(2, 0, 79, 76);
    return b.Text();
}

struct RigSetup {
    Scheme scheme = Scheme::Manual;
    bool showControls = true;
    std::string level = FlatLevel();
    int width = 1280, height = 720;
};

// Where a touch or a key press is in the swipe half, and far from the screen's edges.
constexpr double kSwipeX = 960, kSwipeY = 360;

class Rig {
public:
    explicit Rig(const RigSetup& setup)
        : h_(PlaySetup{setup.level, 1, 1, VehicleType::SNOWBOARD, setup.width, setup.height}) {
        // The scene start reads the scheme and the overlay switch from the store.
        GlobalSettings::levelSelectAutoMode = setup.scheme == Scheme::Automatic;
        GlobalSettings::showControls = setup.showControls;
        GlobalSettings::SaveLevelSelectUserData();
        // The first push-off ever shows a tip that freezes play; these tests are about the controls.
        GlobalSettings::pushTrickTip = true;
        GlobalSettings::SavePushTrickTip();
        playing_ = h_.RunUntilPlaying();
        // The push-off: the rider stands until the board drops, settles onto the ground and lands.
        auto settled = [&] {
            const SkaterControl& s = sc();
            return !s.flow.standingStill && s.currentMoveType == s.MOVE_ROLLING && s.motion.collisionLock &&
                   s.currentTrick != s.TRICK_LAND_SOFT && s.currentTrick != s.TRICK_LAND_HARD;
        };
        for (int i = 0; i < 300 && !settled(); ++i)
            Frame();
        settled_ = settled();
        Rolling();
    }

    bool ready() const { return playing_ && settled_; }
    SkaterControl& sc() const { return h_.play(); }
    PlayHarness& harness() { return h_; }
    engine::Input& input() { return h_.context().input; }

    // Rolling along with nothing showing: every first-level trick is possible.
    void Rolling() {
        SkaterControl& s = sc();
        s.currentMoveType = s.MOVE_ROLLING;
        s.currentTrick = s.TRICK_NONE;
        s.currentFrame = 0;
        s.flow.standingStill = false;
        s.combo.currentComboList.clear();
        s.air.jumpTrickComboCount = 0;
    }
    // A combo is running and (with the rails level) a rail is in close reach: a grind is wanted.
    void WantsAGrind() {
        Rolling();
        sc().combo.currentComboList = {sc().TRICK_SNOWBOARD_OLLIE};
    }

    void Down(int finger, double x, double y) { input().FingerDown(finger, x, y); }
    void Move(int finger, double x, double y) { input().FingerMove(finger, x, y); }
    void Up(int finger, double x, double y) { input().FingerUp(finger, x, y); }
    void Key(const std::string& name, bool down) {
        if (down)
            input().KeyDown(name);
        else
            input().KeyUp(name);
    }
    void Frame(int count = 1) { h_.Frames(count); }

    // A tap: down in one frame, up in the next.
    void Tap(int finger, double x, double y) {
        Down(finger, x, y);
        Frame();
        Up(finger, x, y);
        Frame();
    }

    // The screen point of the pause button's centre.
    engine::Vector2 PausePoint() const {
        const engine::Vector3 p =
            sc().mainCameraActualCamera->WorldToScreenPoint(sc().sprites.GUI_pauseTransform->position());
        return {p.x, p.y};
    }

private:
    PlayHarness h_;
    bool playing_ = false;
    bool settled_ = false;
};

inline bool Shown(const engine::SceneObject* o) {
    return o && o->position().z > -999999;
}

}  // namespace controlstest
