/*
 * Places the rider on steps and ramps that fill only part of a cell. UOf gives a point's distance
 * in from the left edge and DOf its depth below the top edge; a profile turns the first into a
 * ground depth, which SnapTo or Contact applies. Slopes are answered by separate methods, so a
 * profile and its angle have to be changed together.
 */
#include "game/level/tiles/LipTiles.h"

#include "engine/core/SceneObject.h"
#include "game/level/tiles/TileShapes.h"

using engine::SceneObject;
using tileshape::DOf;
using tileshape::UOf;

float Tile3::GetSlopeAtCollisionPoint(SceneObject*) {
    return -45;
}
bool Tile3::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool) {
    const double u = UOf(*this, collisionPoint);
    const double foot = collisionBuffer + 0.3;
    // The depth shrinks one for one with u, from foot at the left edge to 0 at u = foot, which is
    // the 45-degree rise; past that the rider goes to -1, above the cell.
    return SnapTo(skaterTransform, collisionPoint, u > foot ? -1.0 : foot - u);
}

float Tile39::GetSlopeAtCollisionPoint(SceneObject*) {
    return -26;
}
bool Tile39::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool) {
    const double u = UOf(*this, collisionPoint);
    // Dividing u by 2 gives the 26-degree rise: depth collisionBuffer at u = 0, half of it at u =
    // collisionBuffer, 0 at twice that.
    return SnapTo(skaterTransform, collisionPoint,
                  u > 2.0 * collisionBuffer ? -1.0 : collisionBuffer - u / 2.0);
}

float Tile6::GetSlopeAtCollisionPoint(SceneObject*) {
    return 45;
}
bool Tile6::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool) {
    const double u = UOf(*this, collisionPoint);
    const double edge = tileWidth - 0.7;
    return SnapTo(skaterTransform, collisionPoint, u < edge ? 0.0 : u - edge);
}

float Tile40::GetSlopeAtCollisionPoint(SceneObject*) {
    return 26;
}
bool Tile40::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool) {
    const double u = UOf(*this, collisionPoint);
    const double edge = tileWidth - 2.0 * collisionBuffer;
    // The drop starts at 0 and reaches exactly collisionBuffer at the right edge.
    return SnapTo(skaterTransform, collisionPoint, u < edge ? 0.0 : (u - edge) / 2.0);
}

float Tile11::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    return UOf(*this, theSkater) < tileWidth / 4.0 ? -45.0f : flatTileAngle;
}
bool Tile11::CheckCollision(SceneObject*, SceneObject* collisionPoint, bool forceSnapTo) {
    const double quarter = tileWidth / 4.0;
    // forceSnapTo waives only the depth test; a point past the first quarter never makes contact.
    return UOf(*this, collisionPoint) < quarter && (forceSnapTo || DOf(*this, collisionPoint) < quarter);
}

float Tile25::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    // Blends evenly from -45 at the left edge through -22.5 at the middle to 0 at the right,
    // although the ground itself is a straight rise and then a flat.
    return static_cast<float>(45.0 * UOf(*this, theSkater) / tileWidth - 45.0);
}
bool Tile25::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double w = tileWidth;
    const double u = UOf(*this, collisionPoint);
    if (u < 0.4 * w)
        return tileshape::Contact(*this, skaterTransform, collisionPoint, forceSnapTo,
                                  w - u + collisionBuffer + 0.3);
    const double flat = w / 2.0 + collisionBuffer;
    if (DOf(*this, collisionPoint) > flat) return SnapTo(skaterTransform, collisionPoint, flat);
    return false;
}

float Tile68::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    return UOf(*this, theSkater) < 0.6 * tileWidth ? -45.0f : 0.0f;
}
bool Tile68::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double w = tileWidth;
    const double u = UOf(*this, collisionPoint);
    // Keep this limit equal to the one in GetSlopeAtCollisionPoint, so that the -45 applies just
    // where the ramp exists.
    if (!(u < 0.6 * w)) return false;
    return tileshape::Contact(*this, skaterTransform, collisionPoint, forceSnapTo,
                              w - u + collisionBuffer + 0.3);
}
