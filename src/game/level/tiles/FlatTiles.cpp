/*
 * Supplies flat cells with their riding line, angle and crash zones. Tile 43 sets its own line;
 * the other collision methods here go through MiddleLine. Pieces with ground over part of the cell
 * test the offset first, so forceSnapTo cannot create ground in the empty part. Crash zones are
 * separate tests that do not depend on whether the ground was touched.
 */
#include "game/level/tiles/FlatTiles.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/level/tiles/TileShapes.h"

using engine::SceneObject;
using tileshape::DOf;
using tileshape::UOf;

namespace {

// The middle line of the cell as ground; a rider lands once below it.
bool MiddleLine(Tile& tile, SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    // The depth is taken from the width, so the line is at mid-height only where a cell is as tall
    // as it is wide. The buffer sets the contact line slightly deeper.
    const double t = tile.tileWidth / 2.0 + Tile::collisionBuffer;
    return tileshape::Contact(tile, skaterTransform, collisionPoint, forceSnapTo, t,
                              tileshape::Landing::Below);
}

}  // namespace

float Tile1::GetSlopeAtCollisionPoint(SceneObject*) {
    return flatTileAngle;
}
bool Tile1::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    return MiddleLine(*this, skaterTransform, collisionPoint, forceSnapTo);
}

float Tile26::GetSlopeAtCollisionPoint(SceneObject*) {
    return flatTileAngle;
}
bool Tile26::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    return MiddleLine(*this, skaterTransform, collisionPoint, forceSnapTo);
}

bool Tile27::CheckSlam(SceneObject* collisionPoint) {
    // No height test: a point at any height right of the middle crashes, while the exact middle
    // does not.
    return UOf(*this, collisionPoint) > tileWidth / 2.0;
}
float Tile27::GetSlopeAtCollisionPoint(SceneObject*) {
    return flatTileAngle;
}
bool Tile27::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    return MiddleLine(*this, skaterTransform, collisionPoint, forceSnapTo);
}

bool Tile32::CheckSlam(SceneObject* collisionPoint) {
    // Refreshes the tile's stored position on each call, so this test also writes to the tile. It
    // works in world coordinates, where y grows upwards, unlike the depths used elsewhere here.
    // With a width of 4 and tileX at 10, x must lie strictly between 9 and 11; there is no lower
    // limit on y.
    tileX = static_cast<float>(tilePos.x);
    tileY = static_cast<float>(tilePos.y);
    const engine::Vector3 p = collisionPoint->position();
    return std::abs(p.x - tileX) < tileWidth / 4.0 && p.y < tileY + tileHeight / 4.0;
}
bool Tile32::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    return MiddleLine(*this, skaterTransform, collisionPoint, forceSnapTo);
}

bool Tile33::CheckSlam(SceneObject*) {
    return true;
}

bool Tile41::CheckSlam(SceneObject* collisionPoint) {
    // The zone begins slamBuffer deeper than half the height plus the collision buffer, which
    // keeps it clear of the riding line in a square cell.
    return UOf(*this, collisionPoint) < tileWidth / 2.0 &&
           DOf(*this, collisionPoint) > tileHeight / 2.0 + collisionBuffer + slamBuffer;
}
bool Tile41::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    return MiddleLine(*this, skaterTransform, collisionPoint, forceSnapTo);
}

bool Tile42::CheckSlam(SceneObject* collisionPoint) {
    return UOf(*this, collisionPoint) > tileWidth / 2.5;
}
bool Tile42::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    return MiddleLine(*this, skaterTransform, collisionPoint, forceSnapTo);
}

bool Tile54::CheckSlam(SceneObject* collisionPoint) {
    return UOf(*this, collisionPoint) > tileWidth / 5.0;
}

bool Tile93::CheckSlam(SceneObject* collisionPoint) {
    const double u = UOf(*this, collisionPoint);
    return u > tileWidth / 3.0 && u < 2.0 * tileWidth / 3.0;
}

bool Tile110::CheckSlam(SceneObject* collisionPoint) {
    // Replaces only the wall test of tile 27; ground and angle are inherited.
    return UOf(*this, collisionPoint) > 3.0 * tileWidth / 4.0;
}

float Tile13::GetSlopeAtCollisionPoint(SceneObject*) {
    return flatTileAngle;
}
bool Tile13::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    // The exact middle gives no ground here, nor in tile 14, which requires an offset strictly
    // greater than half.
    if (!(UOf(*this, collisionPoint) < tileWidth / 2.0)) return false;
    return MiddleLine(*this, skaterTransform, collisionPoint, forceSnapTo);
}

bool Tile14::CheckSlam(SceneObject* collisionPoint) {
    // Starts slamBuffer below the contact line MiddleLine uses, so a rider on the ground is not
    // crashed by the face. Dropping that margin would make the two meet.
    return UOf(*this, collisionPoint) > tileWidth / 2.0 &&
           DOf(*this, collisionPoint) > tileWidth / 2.0 + collisionBuffer + slamBuffer;
}
float Tile14::GetSlopeAtCollisionPoint(SceneObject*) {
    return flatTileAngle;
}
bool Tile14::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    if (!(UOf(*this, collisionPoint) > tileWidth / 2.0)) return false;
    return MiddleLine(*this, skaterTransform, collisionPoint, forceSnapTo);
}

float Tile43::GetSlopeAtCollisionPoint(SceneObject*) {
    return flatTileAngle;
}
bool Tile43::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    // The line has depth zero, the top edge, leaving just the buffer.
    return tileshape::Contact(*this, skaterTransform, collisionPoint, forceSnapTo, collisionBuffer,
                              tileshape::Landing::Below);
}

float Tile44::GetSlopeAtCollisionPoint(SceneObject*) {
    return flatTileAngle;
}
bool Tile44::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    // Ground stops short of a quarter of the width: with a width of 4, an offset of 0.9 has ground
    // and 1.0 has none.
    if (!(UOf(*this, collisionPoint) < tileWidth / 4.0)) return false;
    return MiddleLine(*this, skaterTransform, collisionPoint, forceSnapTo);
}
