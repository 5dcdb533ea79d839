/*
 * Turns a point's offset u across a sloped cell into the depth of the ground line there and hands
 * it to Contact, which decides on landing and has the rider moved. Depth counts downwards from the
 * cell's top edge, so a line that deepens with u falls to the right and goes with a positive
 * angle, and one that gets shallower goes with a negative angle. Angle and line are written
 * separately, so a change to one needs the matching change to the other. The crash tests look at u
 * alone, whatever the depth.
 */
#include "game/level/tiles/SlopeTiles.h"

#include "engine/core/SceneObject.h"
#include "game/level/tiles/TileShapes.h"

using engine::SceneObject;
using tileshape::Contact;
using tileshape::UOf;

float Tile9::GetSlopeAtCollisionPoint(SceneObject*) {
    return 45;
}
bool Tile9::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double u = UOf(*this, collisionPoint);
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo, u + 0.7);
}

bool Tile10::CheckSlam(SceneObject* collisionPoint) {
    const double u = UOf(*this, collisionPoint);
    // Both ends are excluded: in a cell 9 wide, u = 4 crashes while u = 3 and u = 6 do not.
    return u > tileWidth / 3.0 && u < 2.0 * tileWidth / 3.0;
}

bool Tile67::CheckSlam(SceneObject* collisionPoint) {
    return UOf(*this, collisionPoint) > 3.0 * tileWidth / 4.0;
}

float Tile8::GetSlopeAtCollisionPoint(SceneObject*) {
    return -45;
}
bool Tile8::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double u = UOf(*this, collisionPoint);
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo,
                   tileWidth - u + collisionBuffer + 0.3);
}

float Tile28::GetSlopeAtCollisionPoint(SceneObject*) {
    return -26;
}
bool Tile28::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double u = UOf(*this, collisionPoint);
    // In a cell 10 by 10 the line runs from depth 10 at the left edge to 5 at the right, plus the
    // buffer.
    const double t = (tileWidth - u) / 2.0 + tileHeight / 2.0 + collisionBuffer;
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo, t);
}

float Tile29::GetSlopeAtCollisionPoint(SceneObject*) {
    return 26;
}
bool Tile29::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double u = UOf(*this, collisionPoint);
    const double t = u / 2.0 + tileHeight / 2.0 + collisionBuffer;
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo, t);
}

float Tile30::GetSlopeAtCollisionPoint(SceneObject*) {
    return -26;
}
bool Tile30::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double u = UOf(*this, collisionPoint);
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo,
                   (tileWidth - u) / 2.0 + collisionBuffer);
}

float Tile31::GetSlopeAtCollisionPoint(SceneObject*) {
    return 26;
}
bool Tile31::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double u = UOf(*this, collisionPoint);
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo, u / 2.0 + collisionBuffer);
}

bool Tile111::CheckSlam(SceneObject* collisionPoint) {
    return UOf(*this, collisionPoint) > 3.0 * tileWidth / 4.0;
}
