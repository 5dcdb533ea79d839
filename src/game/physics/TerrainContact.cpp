// Ground and rail contact, crashes into crash zones, and turning the rider to the slope.
#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/level/Tile.h"
#include "game/play/SkaterControl.h"

// Settles what the rider is touching and how far he leans. TestCollision first lets the tile under
// him start a crash, boost or fall, then tests for contact and stores the result in
// motion.collisionLock, which UpdateRotation reads to choose its turning rate. GetCurrentRotation
// looks for a slope near the rider and leaves its distance in motion.rotationTilesAway for the
// same choice. SnapSkaterToCurrentGroundTile places him on the ground at once, with no easing.
void SkaterControl::TestCollision() {
    if (!theSkater || !motion.collisionPoint) return;
    motion.skipCollisionTest = false;
    Tile* tile = ground.currTile;

    // Events, the first that applies.
    if (currentMoveType != MOVE_SLAMMING && tile) {
        if ((motion.headCollisionPoint && tile->CheckSlam(motion.headCollisionPoint)) ||
            tile->CheckSlam(motion.collisionPoint)) {
            // Forward speed is dropped before OnSlamStart runs, leaving only a downward 15.
            moveVector = {0, -15, 0};
            OnSlamStart();
            motion.skipCollisionTest = true;
        } else if (tile->CheckBoost(theSkater)) {
            // The start fires once per boost, but the skip flag below is set on each call that
            // finds the boost.
            if (!air.boosting) OnBoostStart();
            motion.skipCollisionTest = true;
        } else if (currentMoveType == MOVE_GRINDING && !tile->IsGrind(motion.collisionPoint)) {
            motion.trickBufferAllowed = true;
            OnFallStart();
            motion.skipCollisionTest = true;
        } else if (CheckForJumpTile()) {
            motion.skipCollisionTest = true;
        }
    }

    // A rider rising after a take-off is never tested; landing waits for the fall.
    const bool onSurface = currentMoveType == MOVE_ROLLING || currentMoveType == MOVE_GRINDING;
    // The move type is read after the events, so it is the one they leave behind. With the skip
    // flag set, a falling rider is not tested in this call and cannot land in the same step that
    // started his fall.
    if (motion.skipCollisionTest ? !onSurface : !(onSurface || currentMoveType == MOVE_FALLING)) return;

    motion.currentSkaterPos = theSkater->position();
    tile = ground.currTile;
    bool touched = false;
    if (onSurface && tile) {
        touched = tile->CheckCollision(theSkater, motion.collisionPoint, true);
    } else if (currentMoveType == MOVE_FALLING && cameraRig.prevSkaterPosSet) {
        // The swept landing: six positions from last frame's to this frame's, the first that
        // touches wins, so a fast fall cannot pass through a thin surface.
        for (int i = 0; i <= 5 && !touched; ++i) {
            // Dividing by 5.0 keeps the fraction from truncating to 0: a 10 unit drop is tested at
            // 0, 2, 4, 6, 8 and 10.
            theSkater->SetPosition(cameraRig.prevSkaterPos +
                                   (motion.currentSkaterPos - cameraRig.prevSkaterPos) * (i / 5.0));
            // Each trial position can lie over another tile, so the lookup is repeated before
            // ground.currTile is used.
            FindCurrentTiles();
            if (ground.currTile)
                touched = ground.currTile->CheckCollision(theSkater, motion.collisionPoint, false);
        }
        if (!touched) {
            theSkater->SetPosition(motion.currentSkaterPos);
            FindCurrentTiles();
        }
        tile = ground.currTile;
    } else {
        // Also reached when falling with no previous position to sweep from, so only the present
        // spot is tested.
        touched = tile && tile->CheckCollision(theSkater, motion.collisionPoint, false);
    }
    if (!touched) {
        motion.collisionLock = false;
        return;
    }

    motion.collisionLock = true;
    // No null check is needed: touched becomes true only through a tile that exists.
    if (tile->IsGrind(motion.collisionPoint)) {
        if (currentMoveType != MOVE_GRINDING) OnGrindStart();
    } else if (currentMoveType == MOVE_FALLING || currentMoveType == MOVE_JUMPING) {
        OnFallLand();
    }
}

bool SkaterControl::CheckForJumpTile() {
    if (!ground.prevTile || !ground.prevTile->IsJumpTile() || !ground.currTile) return false;
    // Neighbours with the same ID count as one jump piece, so the fall starts only on leaving it
    // for a tile with another ID.
    if (ground.prevTile->GetTileID() == ground.currTile->GetTileID()) return false;
    motion.trickBufferAllowed = true;
    OnFallStart();
    return true;
}

void SkaterControl::SnapSkaterToCurrentGroundTile() {
    FindCurrentTiles();
    if (ground.currTile && theSkater && motion.collisionPoint) {
        const float s = ground.currTile->GetSlopeAtCollisionPoint(motion.collisionPoint);
        ground.currTile->CheckCollision(theSkater, motion.collisionPoint, true);
        theSkater->SetRotation(engine::AngleAxisZ(-s));
        // Turning the rider moved its mid point: snap again.
        ground.currTile->CheckCollision(theSkater, motion.collisionPoint, true);
    }
    CameraFollow();
    currentFrame = 0;
    UpdateMidgroundLayerPosition();
}

// A tile that refuses rotation passes 0, which eases the rider upright; a null tile leaves his
// rotation alone.
void SkaterControl::UpdateRotation(Tile* currentTile) {
    if (!currentTile) return;
    const float amount = currentTile->ApplyRotation(theSkater)
                             ? currentTile->GetSlopeAtCollisionPoint(motion.collisionPoint)
                             : 0.0f;
    UpdateRotation(amount, currentTile->GetTileID());
}

void SkaterControl::UpdateRotation(float amount, int tileID) {
    if (air.isFlipping || !theSkater) return;
    const double dt = currentDelta;
    if (currentMoveType == MOVE_SLAMMING) {
        // A crashed rider tumbles at 1000 degrees a second.
        theSkater->RotateZ(dt * 1000.0);
        return;
    }
    // ID 0 means no tile, so the target is upright; otherwise a slope of 20 gives a target of -20.
    const double target = tileID != 0 ? -amount : 0.0;
    // On a tile, turning scales with speed: at half the maximum, with dt 0.02 and a slerp speed of
    // 10, f is 0.1, or 0.07 on a slow-rotation tile.
    const double speedShare = moveVector.x / tuning.maximumSpeed;
    double f;
    if (motion.collisionLock) {
        if (ground.currTile && ground.currTile->IsSlowRotation(theSkater))
            f = speedShare * dt * motion.fastRotationSlerpSpeed * 0.7;
        else if (ground.currTile && ground.currTile->IsGrind(motion.collisionPoint))
            f = speedShare * dt * motion.grindRotationSlerpSpeed;
        else if (ground.currTile)
            f = speedShare * dt * motion.fastRotationSlerpSpeed;
        else
            f = dt * motion.slowRotationSlerpSpeed;
    } else {
        f = dt * (motion.rotationTilesAway >= 3 ? motion.slowRotationSlerpSpeed : motion.rotationSlerpSpeed);
    }
    // A long frame could push f past 1 and backward movement could make it negative; clamping
    // prevents overshooting the target or turning away from it.
    f = std::clamp(f, 0.0, 1.0);
    theSkater->SetRotation(engine::Slerp(theSkater->rotation(), engine::AngleAxisZ(target), f));
}

// Returns tile ID and slope, or {0, 0} if nothing suits, which matches the ID 0 case in
// UpdateRotation. The scan goes through all rows of one column before moving to the next, so the
// rider's own column wins.
glm::dvec2 SkaterControl::GetCurrentRotation() {
    motion.rotationTilesAway = 0;
    if (!motion.collisionPoint) return {0, 0};
    const glm::dvec2 cell = GetCurrentTileIndex(POINT_MID);
    const int c = static_cast<int>(cell.x), r = static_cast<int>(cell.y);
    for (int i = 0; i < motion.tilesAheadToCheck; ++i) {
        for (int j = 0; j < motion.tilesBelowToCheck; ++j) {
            Tile* tile = GetTileAtIndex(c + i, r + j, false);
            if (!tile) continue;
            // Probe the slope as if the mid point were i columns further on.
            const engine::Vector3 local = motion.collisionPoint->localPosition();
            const engine::Vector3 p = motion.collisionPoint->position();
            motion.collisionPoint->SetPosition({p.x + i * levelValues.tileWidth, p.y, p.z});
            const float s = tile->GetSlopeAtCollisionPoint(motion.collisionPoint);
            const bool curved = tile->IsCurvedTile();
            // The probe moved the real collision point, so it must be put back before any continue
            // or return.
            motion.collisionPoint->SetLocalPosition(local);
            if (s == 0 || (i > 0 && curved)) continue;
            // This counts rows, not columns: a slope found at j = 3 already gets the slow rate in
            // UpdateRotation.
            motion.rotationTilesAway = static_cast<float>(j);
            return {tile->GetTileID(), s};
        }
    }
    return {0, 0};
}
