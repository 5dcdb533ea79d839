// What the play controller keeps of the level's moving objects: the distances at which they wake
// and are tested, the probe point that finds the ground under a boulder or ahead of a car, the
// object handled last, the components of every object (found once, when the level has loaded, so
// a frame looks nothing up), and the clock their own motion runs by.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "game/level/hazards/MovingObject.h"

namespace engine {
class SceneObject;
}
class Tile;
class Boulder;
class Car;
class SawScript;
class WhaleJumpScript;
class CliffHangerScript;
class WhaleSpoutScript;

// The moving objects' sounds, for the sound layer: the boulder's, the engine's and the saw's loops
// fade with distance; the others play once.
enum class MovingObjectSound { Boulder, Engine, Saw, WhaleSpout, SnowballExplode, Cliffy };

// Where the rider is this frame, as the hazards test it: its origin, its board (the collision
// point) and its head.
struct RiderPoints {
    engine::Vector3 origin, board, head;
};

struct HazardState {
    float boulderTriggerDistance = 50;  // boulders, cars, saws and whale jumps wake and test within it
    float cliffHangerTriggerDistance = 50;
    float whaleSpoutTriggerDistance = 50;

    engine::SceneObject* movingObjectBasePoint = nullptr;  // set in the scene
    Tile* currentBoulderTile = nullptr;
    engine::Vector3 currentBoulderVelocity{0, 0, 0};
    float currentBoulderRotationSpeed = 0;
    Boulder* currentBoulder = nullptr;
    Car* currentCar = nullptr;
    SawScript* sawScriptObject = nullptr;
    WhaleJumpScript* whaleJumpScriptObject = nullptr;
    CliffHangerScript* cliffHangerScriptObject = nullptr;
    WhaleSpoutScript* whaleSpoutScriptObject = nullptr;
    engine::SceneObject* snowballEmitter = nullptr;  // burst template played where a boulder breaks

    // The components of GlobalSettings' lists, entry for entry (nullptr where an object has none).
    struct RollingObject {
        Boulder* boulder = nullptr;
        Car* car = nullptr;
    };
    std::vector<RollingObject> rolling;  // boulderList

    // The rolling objects filed by where they stand along the level, in strips kStripWidth wide,
    // so a frame visits only those within reach of the rider, not every one on the level. Only the
    // controller moves them (rolling, breaking, the reset), and it refiles each one it moves.
    struct RollingStrips {
        static constexpr double kStripWidth = 64;
        std::vector<std::vector<std::uint32_t>> strips;  // entries of `rolling`, by strip
        std::vector<int> stripOf;                        // each entry's strip; -1 when it has no object
        std::vector<std::uint32_t> near;                 // this frame's entries to visit, in list order

        int StripAt(double x) const;
        // Files every entry of `objects` afresh.
        void Build(const std::vector<engine::SceneObject*>& objects);
        // Moves an entry to the strip where its object now stands.
        void Refile(std::uint32_t entry, const engine::SceneObject& object);
        // Fills `near` with the entries filed in the strips that [fromX, toX] touches.
        void Gather(double fromX, double toX);
    };
    RollingStrips rollingStrips;
    std::vector<SawScript*> saws;
    std::vector<CliffHangerScript*> cliffHangers;
    std::vector<WhaleSpoutScript*> whaleSpouts;
    std::vector<WhaleJumpScript*> whaleJumps;

    MovingObjectClock clock;
};
