// A rolling snowball. It rests in its cell until the rider has passed it, then rolls after the
// rider along the terrain (the play controller moves it and snaps it to the ground), gathering
// speed downhill, and breaks apart on ground it cannot roll over.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "game/level/hazards/MovingObject.h"

class Boulder : public MovingObject {
public:
    bool isActive = false;
    bool boulderActivated = false;
    bool boulderBlocked = false;  // broken: it stays away until the next reset
    float rotationSpeed = -530;   // degrees per second while rolling (clockwise: rolling right)
    engine::Vector3 initBoulderVelocity{45, -15, 0};
    engine::Vector3 boulderVelocity = initBoulderVelocity;
    float maxBoulderVelocity = 257;
    float currentTileSlope = 0;  // the slope under it at its last ground contact
    float speedIncMultiplier = 32;

    void Update() override { UpdateVelocity(); }
    std::unique_ptr<engine::Component> Clone() const override;

    // Downhill it speeds up, uphill it slows down, on flat ground it keeps its speed; never faster
    // than maxBoulderVelocity.
    void UpdateVelocity();
    engine::Vector3 GetVelocity() const { return boulderVelocity; }
    float GetRotationSpeed() const { return rotationSpeed; }
    // The ground a boulder rolls over: flat ground, slopes and curves, the checkpoint and finish
    // cells. Anything else (a rail, a kicker, a wall) breaks it.
    static bool IsValidBoulderTile(int tileID);
    // Back where the level started it, at rest and whole.
    void ResetPosition();
};
