// What the behaviour components of the level's moving objects share: where the level put the
// object (taken when the component starts, so a reset can put it back), and the clock its own
// motion runs by. The play controller freezes that clock while play stands still under a menu or
// a trick tip, so a saw does not turn, a whale does not bob and a boulder gathers no speed behind
// the pause menu.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

struct MovingObjectClock {
    bool frozen = false;
};

class MovingObject : public engine::Component {
public:
    engine::Quaternion startRotation{1, 0, 0, 0};
    engine::Vector3 startPos{0, 0, 0};
    // The play controller's clock; without one the object runs by the engine's frame time alone.
    const MovingObjectClock* clock = nullptr;

    // Remembers where the object starts.
    void Start() override;

protected:
    // This frame's time for the object's own motion: the engine's frame time, 0 while frozen.
    float FrameTime() const;
    // Puts the object back where it started, turned as it started.
    void ReturnToStart();
};
