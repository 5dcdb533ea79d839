/*
 * Keeps a boulder's speed, its state and the list of ground it can roll over. Update changes only
 * the velocity and does not move the object. A clone or a reset begins again from
 * initBoulderVelocity.
 */
#include "game/level/hazards/Boulder.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/level/Tile.h"

std::unique_ptr<engine::Component> Boulder::Clone() const {
    auto copy = std::make_unique<Boulder>();
    copy->clock = clock;
    copy->rotationSpeed = rotationSpeed;
    copy->initBoulderVelocity = initBoulderVelocity;
    copy->boulderVelocity = initBoulderVelocity;
    copy->maxBoulderVelocity = maxBoulderVelocity;
    copy->speedIncMultiplier = speedIncMultiplier;
    return copy;
}

void Boulder::UpdateVelocity() {
    // A slope of 45 adds 32 units per second each second at the default multiplier, and a slope of
    // -45 takes the same away. Zero and flatTileAngle both count as flat.
    if (currentTileSlope != 0 && currentTileSlope != Tile::flatTileAngle)
        boulderVelocity.x += speedIncMultiplier * (currentTileSlope / 45.0) * FrameTime();
    boulderVelocity.x = std::min<double>(boulderVelocity.x, maxBoulderVelocity);
}

bool Boulder::IsValidBoulderTile(int tileID) {
    return (tileID >= 0 && tileID <= 9) || tileID == 24 || tileID == 25 || (tileID >= 28 && tileID <= 31) ||
           tileID == 39 || tileID == 40 || (tileID >= 44 && tileID <= 53) || tileID == 62 || tileID == 66 ||
           (tileID >= 94 && tileID <= 98);
}

void Boulder::ResetPosition() {
    isActive = boulderActivated = boulderBlocked = false;
    boulderVelocity = initBoulderVelocity;
    ReturnToStart();
    currentTileSlope = 0;
}
