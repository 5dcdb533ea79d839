// Ground and rail contact, crashes into crash zones, and turning the rider to the slope.
#include "engine/core/SceneObject.h"
#include "game/level/Tile.h"
#include "game/play/SkaterControl.h"

void SkaterControl::TestCollision() {}

void SkaterControl::SnapSkaterToCurrentGroundTile() {
    FindCurrentTiles();
    if (currTile && theSkater && collisionPoint) {
        const float s = currTile->GetSlopeAtCollisionPoint(collisionPoint);
        currTile->CheckCollision(theSkater, collisionPoint, true);
        theSkater->SetRotation(engine::AngleAxisZ(-s));
        // Turning the rider moved its mid point: snap again.
        currTile->CheckCollision(theSkater, collisionPoint, true);
    }
    CameraFollow();
    currentFrame = 0;
    UpdateMidgroundLayerPosition();
}

void SkaterControl::UpdateRotation(Tile*) {}

void SkaterControl::UpdateRotation(float, int) {}

glm::dvec2 SkaterControl::GetCurrentRotation() { return {0, 0}; }
