// Ground and rail contact, crashes into crash zones, and turning the rider to the slope.
#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/level/Tile.h"
#include "game/play/SkaterControl.h"

void SkaterControl::TestCollision() {
    if (!theSkater || !collisionPoint) return;
    skipCollisionTest = false;
    Tile* tile = currTile;

    // Events, the first that applies.
    if (currentMoveType != MOVE_SLAMMING && tile) {
        if ((headCollisionPoint && tile->CheckSlam(headCollisionPoint)) || tile->CheckSlam(collisionPoint)) {
            moveVector = {0, -15, 0};
            OnSlamStart();
            skipCollisionTest = true;
        } else if (tile->CheckBoost(theSkater)) {
            if (!boosting) OnBoostStart();
            skipCollisionTest = true;
        } else if (currentMoveType == MOVE_GRINDING && !tile->IsGrind(collisionPoint)) {
            trickBufferAllowed = true;
            OnFallStart();
            skipCollisionTest = true;
        } else if (CheckForJumpTile()) {
            skipCollisionTest = true;
        }
    }

    // A rider rising after a take-off is never tested; landing waits for the fall.
    const bool onSurface = currentMoveType == MOVE_ROLLING || currentMoveType == MOVE_GRINDING;
    if (skipCollisionTest ? !onSurface : !(onSurface || currentMoveType == MOVE_FALLING)) return;

    currentSkaterPos = theSkater->position();
    tile = currTile;
    bool touched = false;
    if (onSurface && tile) {
        touched = tile->CheckCollision(theSkater, collisionPoint, true);
    } else if (currentMoveType == MOVE_FALLING && prevSkaterPosSet) {
        // The swept landing: six positions from last frame's to this frame's, the first that
        // touches wins, so a fast fall cannot pass through a thin surface.
        for (int i = 0; i <= 5 && !touched; ++i) {
            theSkater->SetPosition(prevSkaterPos + (currentSkaterPos - prevSkaterPos) * (i / 5.0));
            FindCurrentTiles();
            if (currTile) touched = currTile->CheckCollision(theSkater, collisionPoint, false);
        }
        if (!touched) {
            theSkater->SetPosition(currentSkaterPos);
            FindCurrentTiles();
        }
        tile = currTile;
    } else {
        touched = tile && tile->CheckCollision(theSkater, collisionPoint, false);
    }
    if (!touched) {
        collisionLock = false;
        return;
    }

    collisionLock = true;
    if (tile->IsGrind(collisionPoint)) {
        if (currentMoveType != MOVE_GRINDING) OnGrindStart();
    } else if (currentMoveType == MOVE_FALLING || currentMoveType == MOVE_JUMPING) {
        OnFallLand();
    }
}

bool SkaterControl::CheckForJumpTile() {
    if (!prevTile || !prevTile->IsJumpTile() || !currTile) return false;
    if (prevTile->GetTileID() == currTile->GetTileID()) return false;
    trickBufferAllowed = true;
    OnFallStart();
    return true;
}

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

void SkaterControl::UpdateRotation(Tile* currentTile) {
    if (!currentTile) return;
    const float amount =
        currentTile->ApplyRotation(theSkater) ? currentTile->GetSlopeAtCollisionPoint(collisionPoint) : 0.0f;
    UpdateRotation(amount, currentTile->GetTileID());
}

void SkaterControl::UpdateRotation(float amount, int tileID) {
    if (isFlipping || !theSkater) return;
    const double dt = currentDelta;
    if (currentMoveType == MOVE_SLAMMING) {
        // A crashed rider tumbles at 1000 degrees a second.
        theSkater->RotateZ(dt * 1000.0);
        return;
    }
    const double target = tileID != 0 ? -amount : 0.0;
    const double speedShare = moveVector.x / maximumSpeed;
    double f;
    if (collisionLock) {
        if (currTile && currTile->IsSlowRotation(theSkater))
            f = speedShare * dt * fastRotationSlerpSpeed * 0.7;
        else if (currTile && currTile->IsGrind(collisionPoint))
            f = speedShare * dt * grindRotationSlerpSpeed;
        else if (currTile)
            f = speedShare * dt * fastRotationSlerpSpeed;
        else
            f = dt * slowRotationSlerpSpeed;
    } else {
        f = dt * (rotationTilesAway >= 3 ? slowRotationSlerpSpeed : rotationSlerpSpeed);
    }
    f = std::clamp(f, 0.0, 1.0);
    theSkater->SetRotation(engine::Slerp(theSkater->rotation(), engine::AngleAxisZ(target), f));
}

glm::dvec2 SkaterControl::GetCurrentRotation() {
    rotationTilesAway = 0;
    if (!collisionPoint) return {0, 0};
    const glm::dvec2 cell = GetCurrentTileIndex(POINT_MID);
    const int c = static_cast<int>(cell.x), r = static_cast<int>(cell.y);
    for (int i = 0; i < tilesAheadToCheck; ++i) {
        for (int j = 0; j < tilesBelowToCheck; ++j) {
            Tile* tile = GetTileAtIndex(c + i, r + j, false);
            if (!tile) continue;
            // Probe the slope as if the mid point were i columns further on.
            const engine::Vector3 local = collisionPoint->localPosition();
            const engine::Vector3 p = collisionPoint->position();
            collisionPoint->SetPosition({p.x + i * tileWidth, p.y, p.z});
            const float s = tile->GetSlopeAtCollisionPoint(collisionPoint);
            const bool curved = tile->IsCurvedTile();
            collisionPoint->SetLocalPosition(local);
            if (s == 0 || (i > 0 && curved)) continue;
            rotationTilesAway = static_cast<float>(j);
            return {tile->GetTileID(), s};
        }
    }
    return {0, 0};
}
