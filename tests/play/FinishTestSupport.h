// Small helpers for the checkpoint, finish and pickup scenarios: riding the real play scene
// headless on a level of the test's own.
#pragma once

#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"
#include "game/level/LevelSetup.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"
#include "support/LevelBuilder.h"
#include "support/PlayHarness.h"

namespace finishtest {

// Runs frames until `done` holds (checked after each frame); false if it never does.
template <class Done>
bool RunUntil(PlayHarness& h, Done done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
        h.Frames(1);
        if (done()) return true;
    }
    return false;
}

// Starts play and waits for the board to drop (the rider rolling).
inline bool StartRolling(PlayHarness& h) {
    SkaterControl& sc = h.play();
    return RunUntil(
        h, [&] { return sc.currentMoveType == sc.MOVE_ROLLING; }, 400);
}

// Puts the rider upright with its mid point at (x, y), as if it had got there by itself.
inline void PlaceMidPoint(SkaterControl& sc, double x, double y) {
    sc.theSkater->SetRotation(engine::AngleAxisZ(0));
    const engine::Vector3 offset = sc.motion.collisionPoint->position() - sc.theSkater->position();
    sc.theSkater->SetPosition({x - offset.x, y - offset.y, sc.theSkater->position().z});
    sc.cameraRig.prevSkaterPos = sc.theSkater->position();
    sc.cameraRig.prevSkaterPosSet = true;
}

// The mid point's cell as (column, row).
inline glm::ivec2 MidCell(SkaterControl& sc) {
    const glm::dvec2 c = sc.GetCurrentTileIndex();
    return {static_cast<int>(c.x), static_cast<int>(c.y)};
}

inline bool IsShown(const engine::SceneObject* o) {
    return o->position().z > -999999;
}

inline engine::PreferencesStore& Store() {
    return engine::Context::Get().preferences();
}

}  // namespace finishtest
