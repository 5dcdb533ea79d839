// A rider standing on flat ground after the first frame of a real play scene, for the trick tests,
// plus small stand-in tiles that answer what a test needs (a rail in reach, a given slope).
#pragma once

#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/level/Tile.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"
#include "support/PlayHarness.h"

namespace tricktest {

// Flat ground along row 1, long enough to roll on.
inline const char* kFlat =
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
    "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\n";

// A tile under the rider with a fixed slope; optionally a rail.
class StandInTile : public Tile {
public:
    StandInTile(float slope, bool rail) : slope_(slope), rail_(rail) {}
    bool IsGrind(engine::SceneObject*) override { return rail_; }
    float GetSlopeAtCollisionPoint(engine::SceneObject*) override { return slope_; }
    int GetTileID() override { return 1; }

private:
    float slope_;
    bool rail_;
};

struct Rider {
    explicit Rider(VehicleType ride = VehicleType::SNOWBOARD) : h(PlaySetup{kFlat, 1, 1, ride}), sc(Boot(h)) {
        // The first push-off ever asks for its tip; these tests are about tricks, not tips.
        GlobalSettings::pushTrickTip = true;
    }

    // Rolling along on the ground, no trick showing.
    void Rolling() {
        sc.currentMoveType = sc.MOVE_ROLLING;
        sc.flow.standingStill = false;
        sc.currentTrick = sc.TRICK_NONE;
        sc.currentFrame = 0;
        sc.ground.currTile = &flat;
    }
    // Puts a rail within reach (the tile under the rider is one).
    void RailInReach() { sc.ground.currTile = &rail; }

    // The sheet cell shown, read back from the rider material's texture offset.
    int Shown() const {
        const double f = RiderAnimation::frameFraction;
        const engine::Vector2 o = sc.animation.skaterFrames->textureOffset;
        const int column = static_cast<int>(std::lround(o.x / f));
        const int row = static_cast<int>(std::lround((1.0 - f - o.y) / f));
        return row * 11 + column;
    }
    // One game frame of the animation at dt seconds (the frame loop calls the player once a frame).
    void AnimationFrame(float dt) {
        sc.currentDelta = dt;
        sc.UpdateSkaterFrames();
    }

    PlayHarness h;
    SkaterControl& sc;
    StandInTile flat{Tile::flatTileAngle, false};
    StandInTile rail{0, true};

private:
    static SkaterControl& Boot(PlayHarness& h) {
        h.Frames(1);
        return h.play();
    }
};

}  // namespace tricktest
