/*
 * Defines where rails run, how steep they are, and where a rider crashes beneath them. Most
 * CheckCollision methods turn the distance u from the left edge into a rail depth below the top
 * edge and let Contact decide and apply the result. Rails sit grindDepth deeper than plain ground,
 * and the crash tests repeat such offsets, so a change to a rail line must be carried into its
 * crash zone. The rail tops instead place the rider directly, borrowing a tile 72 for the cell
 * above.
 */
#include "game/level/tiles/RailTiles.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/level/tiles/TileShapes.h"

using engine::SceneObject;
using tileshape::Contact;
using tileshape::DOf;
using tileshape::Landing;
using tileshape::UOf;

// --- Sine rails.

bool Tile55::CheckSlam(SceneObject* collisionPoint) {
    // The crash zone is the lower third of the left half; tiles 56 and 57 widen it to the lower
    // half.
    return UOf(*this, collisionPoint) < tileWidth / 2.0 &&
           DOf(*this, collisionPoint) > 2.0 * tileHeight / 3.0;
}

bool Tile56::CheckSlam(SceneObject* collisionPoint) {
    return UOf(*this, collisionPoint) < tileWidth / 2.0 && DOf(*this, collisionPoint) > tileHeight / 2.0;
}

bool Tile57::CheckSlam(SceneObject* collisionPoint) {
    return UOf(*this, collisionPoint) < tileWidth / 2.0 && DOf(*this, collisionPoint) > tileHeight / 2.0;
}

// --- The curved rail: a circle centred 1/1.75 of a cell to the left.

bool Tile61::IsGrind(SceneObject* skaterTransform) {
    // The grind stops at the middle although the rail line runs on to about 0.86 of the way
    // across.
    return UOf(*this, skaterTransform) <= tileWidth / 2.0;
}
float Tile61::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    const double u = UOf(*this, theSkater);
    // Steepens from -45 at the left edge to about -72 at two thirds of the width, then drops to 0
    // while the curve still continues.
    if (u < 2.0 * tileWidth / 3.0) return static_cast<float>(-45.0 - 40.0 * u / tileWidth);
    return 0;
}
bool Tile61::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double w = tileWidth;
    const double v = UOf(*this, collisionPoint) + w / 1.75;
    // The radius shrinks as v grows, so the root runs out at v = 1.5 w / 1.05, which is u of about
    // 0.86 w.
    const double r = w * (1.5 - 0.05 * v / w);
    const auto root = tileshape::Root(r * r - v * v);
    if (!root) return false;  // past the top of the curve: no rail there
    // At the left edge the root is about 1.36 w, so the rail lies 0.36 w plus the two offsets
    // deep; near the middle the root is close to w and only the offsets remain.
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo,
                   *root - w + collisionBuffer + grindDepth);
}

// --- 26-degree rails.

bool Tile70::CheckSlam(SceneObject* collisionPoint) {
    const double u = UOf(*this, collisionPoint);
    // This is the rail line of CheckCollision plus slamBuffer, so only points clearly under the
    // rail crash, and only in the first quarter.
    return u < tileWidth / 4.0 &&
           DOf(*this, collisionPoint) >= u / 2.0 + collisionBuffer + grindDepth + slamBuffer;
}
float Tile70::GetSlopeAtCollisionPoint(SceneObject*) {
    // A rail that drops half a unit per unit across has an angle of about 26.6 degrees, given here
    // as 26.
    return 26;
}
bool Tile70::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double u = UOf(*this, collisionPoint);
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo,
                   u / 2.0 + collisionBuffer + grindDepth);
}

float Tile71::GetSlopeAtCollisionPoint(SceneObject*) {
    return 26;
}
bool Tile71::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double u = UOf(*this, collisionPoint);
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo,
                   u / 2.0 + collisionBuffer + grindDepth);
}

float Tile72::GetSlopeAtCollisionPoint(SceneObject*) {
    return 26;
}
bool Tile72::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double u = UOf(*this, collisionPoint);
    // The same line as tiles 70 and 71, moved half a cell down. In a square cell it starts where
    // theirs leaves off at the right edge.
    const double t = u / 2.0 + tileHeight / 2.0 + collisionBuffer + grindDepth;
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo, t);
}

namespace {

// The top end of a 26-degree rail (tiles 73 and 74). Over the last stretch, p = w - 2(B + G) on,
// the rail is in this cell; before it the rider is first lifted just above the cell and then put on
// the lower-half rail of the cell above, worked out by the tile's own tile-72 object.
bool RailTop(Tile& tile, Tile72& upperRail, SceneObject* skaterTransform, SceneObject* collisionPoint) {
    const double u = UOf(tile, collisionPoint);
    // In a square cell, p is where the lower-half rail of the cell above reaches its bottom edge:
    // there u / 2 + B + G is exactly half a cell.
    const double p = tile.tileWidth - 2.0 * (static_cast<double>(Tile::collisionBuffer) + Tile::grindDepth);
    // The depth runs from 0 at p to B + G at the right edge, the depth at which tiles 70 and 71
    // begin, so the rail carries on smoothly into such a cell.
    if (u >= p) return tile.SnapTo(skaterTransform, collisionPoint, (u - p) / 2.0);
    tile.SnapTo(skaterTransform, collisionPoint, -1.0);
    // The position is set on each call, before the check that measures against it, so nothing
    // carries over from an earlier call.
    upperRail.tilePos = tile.tilePos + engine::Vector3(0, tile.tileHeight, 0);
    // The flag is passed as true and the answer is ignored, because this branch reports contact in
    // any case.
    upperRail.CheckCollision(skaterTransform, collisionPoint, true);
    return true;
}

}  // namespace

float RailTopTile::GetSlopeAtCollisionPoint(SceneObject*) {
    return 26;
}
bool RailTopTile::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool) {
    return RailTop(*this, upperRail_, skaterTransform, collisionPoint);
}

// --- Level rails on the top edge.

float LevelRailTile::GetSlopeAtCollisionPoint(SceneObject*) {
    return flatTileAngle;
}
bool LevelRailTile::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint,
                                   bool forceSnapTo) {
    // Landing::Below means a rider lands only once below the rail, so one passing above is not
    // caught.
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo,
                   static_cast<double>(collisionBuffer) + grindDepth, Landing::Below);
}

bool Tile78::CheckSlam(SceneObject* collisionPoint) {
    // There is no limit on u: the crash zone spans the full width, starting slamBuffer below the
    // collision buffer.
    return DOf(*this, collisionPoint) > static_cast<double>(slamBuffer) + collisionBuffer;
}
float Tile78::GetSlopeAtCollisionPoint(SceneObject*) {
    return flatTileAngle;
}
bool Tile78::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo,
                   static_cast<double>(collisionBuffer) + grindDepth, Landing::Below);
}

bool Tile114::CheckSlam(SceneObject* collisionPoint) {
    const double d = DOf(*this, collisionPoint);
    const double third = tileHeight / 3.0;
    // Leaving here first keeps the log to actual crashes; a depth exactly on the limit does not
    // crash.
    if (!(d > third + grindDepth)) return false;
    engine::Log("Slam code in tile 114: skaterYInset:" + tileshape::Number(d) +
                " other:" + tileshape::Number(third) + tileshape::Number(grindDepth));
    return true;
}
