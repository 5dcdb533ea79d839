/*
 * Decides for several block tiles whether a collision point counts as a slam. The tests compare
 * the point's u and d values, taken from the tileshape helpers, with limits given as fractions of
 * the tile's size. Some tiles test u alone, others need both values.
 */
#include "game/level/tiles/BlockTiles.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/level/tiles/TileShapes.h"

using engine::SceneObject;
using tileshape::DOf;
using tileshape::UOf;

// Both tests must hold: for a width of 60, u must be above 50 and d above 10 plus the two buffers.
bool Tile12::CheckSlam(SceneObject* collisionPoint) {
    return UOf(*this, collisionPoint) > 5.0 * tileWidth / 6.0 &&
           DOf(*this, collisionPoint) > tileWidth / 6.0 + collisionBuffer + slamBuffer;
}

bool Tile23::CheckSlam(SceneObject* collisionPoint) {
    return UOf(*this, collisionPoint) > 5.0 * tileWidth / 6.0;
}

// Covers the middle three fifths, edges excluded: for a width of 100, u between 20 and 80, with d
// above 20 plus the buffer.
bool Tile36::CheckSlam(SceneObject* collisionPoint) {
    const double u = UOf(*this, collisionPoint);
    return u > tileWidth / 5.0 && u < 4.0 * tileWidth / 5.0 &&
           DOf(*this, collisionPoint) > tileWidth / 5.0 + collisionBuffer;
}

// Dividing by 2.5 puts the limit at two fifths of the width.
bool Tile38::CheckSlam(SceneObject* collisionPoint) {
    return UOf(*this, collisionPoint) > tileWidth / 2.5;
}
bool Tile63::CheckSlam(SceneObject* collisionPoint) {
    return UOf(*this, collisionPoint) > tileWidth / 5.0;
}
bool Tile112::CheckSlam(SceneObject* collisionPoint) {
    return UOf(*this, collisionPoint) > 2.0 * tileWidth / 3.0;
}
bool Tile113::CheckSlam(SceneObject* collisionPoint) {
    return UOf(*this, collisionPoint) > 4.0 * tileWidth / 5.0;
}

bool Tile85::CheckSlam(SceneObject* collisionPoint) {
    const double u = UOf(*this, collisionPoint);
    const double d = DOf(*this, collisionPoint);
    // Past the first sixth the limit on d grows by half of u; up to there it is constant. Reaching
    // the limit exactly is a slam.
    if (u > tileWidth / 6.0) return d >= u / 2.0 + tileHeight / 2.0 + collisionBuffer;
    return d >= collisionBuffer + 2.0 * tileWidth / 3.0;
}

bool Tile86::CheckSlam(SceneObject* collisionPoint) {
    const double u = UOf(*this, collisionPoint);
    const double d = DOf(*this, collisionPoint);
    // Same split as in Tile85, but the sloping limit starts without the half tile height: at u
    // equal to tileWidth it is half the width plus the buffer. The two messages tell which part
    // was hit.
    if (u > tileWidth / 6.0) {
        if (!(d >= u / 2.0 + collisionBuffer)) return false;
        engine::Log("SLAMMING HERE 1 in Tile86:");
        return true;
    }
    if (!(d >= collisionBuffer + tileWidth / 3.0)) return false;
    engine::Log("SLAMMING HERE 2 in Tile86:");
    return true;
}
