/*
 * Works out where the ground lies in curved, wavy and kinked cells, and how steep it is there. The
 * slope methods turn the rider's offset across the cell into an angle, negative where the ground
 * rises to the right. The collision methods turn the board point's offset into a ground depth,
 * measured down from the cell's top, and return the answer of the shared contact helper they pass
 * it to. Angle and depth come from separate formulas, so a change to a shape has to be made in
 * both.
 */
#include "game/level/tiles/CurveTiles.h"

#include "engine/core/SceneObject.h"
#include "game/level/tiles/TileShapes.h"

using engine::SceneObject;
using tileshape::Contact;
using tileshape::Landing;
using tileshape::Root;
using tileshape::UOf;

// The angle is a straight ramp over the offset, not the tangent of the arc below: 0 at the left
// edge, -22.5 half-way, -45 at the right edge.
float Tile2::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    return static_cast<float>(-45.0 * UOf(*this, theSkater) / tileWidth);
}
bool Tile2::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double w = tileWidth;
    const double u = UOf(*this, collisionPoint);
    // The arc's centre sits on the left edge, one cell width above the top. The radius shrinks
    // from 1.5w to 1.45w, so the ground climbs from 0.5w deep at the left to sqrt(2.1025 - 1)w - w
    // = 0.05w at the right.
    const double r = w * (1.5 - 0.05 * u / w);
    const auto root = Root(r * r - u * u);
    // For offsets between 0 and w the value under the root stays positive. Far outside, such as u
    // = 1.5w with r = 1.425w, there is no arc left, and even forceSnapTo gets no ground.
    if (!root) return false;
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo, *root - w + collisionBuffer);
}

float Tile5::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    return static_cast<float>(45.0 * UOf(*this, theSkater) / tileWidth);
}
bool Tile5::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double w = tileWidth;
    const double u = UOf(*this, collisionPoint);
    // Here the centre is two widths below the top, so the arc bulges upwards. Depth runs from 0.5w
    // at the left to 2w - sqrt(1.42² - 1)w, about 0.99w, at the right.
    const double r = w * (1.5 - 0.08 * u / w);
    const auto root = Root(r * r - u * u);
    if (!root) return false;
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo, 2.0 * w - *root + collisionBuffer);
}

float Tile4::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    return static_cast<float>(45.0 * UOf(*this, theSkater) / tileWidth - 45.0);
}
bool Tile4::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double w = tileWidth;
    const double u = UOf(*this, collisionPoint);
    // The centre lies on the right edge, hence w - u under the root. With r = 1.39w the ground
    // starts about 1.03w deep at the left, and with r = 1.5w it ends at exactly 0.5w.
    const double r = w * (1.39 + 0.11 * u / w);
    const auto root = Root(r * r - (w - u) * (w - u));
    if (!root) return false;
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo, 2.0 * w - *root + collisionBuffer);
}

float Tile7::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    return static_cast<float>(45.0 - 45.0 * UOf(*this, theSkater) / tileWidth);
}
bool Tile7::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double w = tileWidth;
    const double u = UOf(*this, collisionPoint);
    // Centred on the right edge, one width above the top. The ground starts level with the top
    // edge to within 0.01w and ends 0.5w deep, where a middle-line flat can take over.
    const double r = w * (1.41 + 0.09 * u / w);
    const auto root = Root(r * r - (w - u) * (w - u));
    if (!root) return false;
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo, *root - w + collisionBuffer);
}

float Tile24::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    return static_cast<float>(45.0 * UOf(*this, theSkater) / tileWidth);
}
bool Tile24::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double w = tileWidth;
    const double u = UOf(*this, collisionPoint);
    const double r = w * (1.5 - 0.05 * u / w);
    const auto root = Root(r * r - u * u);
    if (!root) return false;
    // Kept free of the collision buffer because the test below subtracts it and the snap adds it.
    // Depth goes from 0.5w at the left to 0.95w at the right.
    const double surface = 2.0 * w - *root;
    // The landing test reaches up to the collision buffer above the surface; the snap puts the point
    // the collision buffer below it.
    if (tileshape::DOf(*this, collisionPoint) >= surface - collisionBuffer || forceSnapTo)
        return SnapTo(skaterTransform, collisionPoint, surface + collisionBuffer);
    return false;
}

// --- Gentle sine swells. Sm and Lg are the gentle-curve end angles.

float Tile47::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    // The swells' angles meet at the cell edges: -Lg to -Sm here, -Sm to Sm in 48, Sm to Lg in 49,
    // Lg to Sm in 50, Sm to -Sm in 51, and -Sm to -Lg in 52, which leads back here. Changing an
    // end angle in one cell needs the same change in its neighbour.
    const double k = UOf(*this, theSkater) / tileWidth;
    return static_cast<float>((gentleCurveLarge - gentleCurveSmall) * k - gentleCurveLarge);
}
bool Tile47::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    // The phase alone sets this cell's surface apart from the other swells. It grows by a sixth of
    // a turn (pi/3) from each tile to the next, so the order 47 to 52 matters.
    return tileshape::SineContact(*this, skaterTransform, collisionPoint, forceSnapTo, phase, 0);
}

// Passes through level at k = 0.5, going from rising to falling: the crest of the wave.
float Tile48::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    const double k = UOf(*this, theSkater) / tileWidth;
    return static_cast<float>(2.0 * gentleCurveSmall * k - gentleCurveSmall);
}
bool Tile48::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    return tileshape::SineContact(*this, skaterTransform, collisionPoint, forceSnapTo, phase, 0);
}

float Tile49::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    const double k = UOf(*this, theSkater) / tileWidth;
    return static_cast<float>(gentleCurveSmall + (gentleCurveLarge - gentleCurveSmall) * k);
}
bool Tile49::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    return tileshape::SineContact(*this, skaterTransform, collisionPoint, forceSnapTo, phase, 0);
}

float Tile50::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    const double k = UOf(*this, theSkater) / tileWidth;
    return static_cast<float>(gentleCurveLarge + (gentleCurveSmall - gentleCurveLarge) * k);
}
bool Tile50::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    return tileshape::SineContact(*this, skaterTransform, collisionPoint, forceSnapTo, phase, 0);
}

// The mirror of tile 48: falling turns to rising half-way across, the trough of the wave.
float Tile51::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    const double k = UOf(*this, theSkater) / tileWidth;
    return static_cast<float>(gentleCurveSmall - 2.0 * gentleCurveSmall * k);
}
bool Tile51::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    return tileshape::SineContact(*this, skaterTransform, collisionPoint, forceSnapTo, phase, 0);
}

float Tile52::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    const double k = UOf(*this, theSkater) / tileWidth;
    return static_cast<float>((gentleCurveSmall - gentleCurveLarge) * k - gentleCurveSmall);
}
bool Tile52::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    return tileshape::SineContact(*this, skaterTransform, collisionPoint, forceSnapTo, phase, 0);
}

// --- Kinked flats.

float Tile46::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    // Eases over the whole width, regardless of the kink: the middle already reports half of
    // gentleCurveLarge.
    return static_cast<float>(-gentleCurveLarge * UOf(*this, theSkater) / tileWidth);
}
bool Tile46::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double half = tileWidth / 2.0;
    const double u = UOf(*this, collisionPoint);
    // Both branches give half at the middle, so the line has no step. At the right edge it is 0.5w
    // - 0.3 * 0.5w = 0.35w deep.
    const double line = u <= half ? half : half - 0.3 * (u - half);
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo, line + collisionBuffer,
                   Landing::Below);
}

float Tile62::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    return static_cast<float>(gentleCurveLarge - gentleCurveLarge * UOf(*this, theSkater) / tileWidth);
}
bool Tile62::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double half = tileWidth / 2.0;
    const double u = UOf(*this, collisionPoint);
    // Starts 0.5w - 0.35 * 0.5w = 0.325w deep at the left edge and reaches 0.5w at the middle.
    const double line = u >= half ? half : half - 0.35 * (half - u);
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo, line + collisionBuffer,
                   Landing::Below);
}

float Tile66::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    const double u = UOf(*this, theSkater);
    // The easing below is measured from the left edge, not from the kink. Just past the middle it
    // therefore starts at the average of the two gentle angles, and it ends at gentleCurveSmall.
    if (u <= tileWidth / 2.0) return flatTileAngle;
    return static_cast<float>(gentleCurveLarge + (gentleCurveSmall - gentleCurveLarge) * u / tileWidth);
}
bool Tile66::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double half = tileWidth / 2.0;
    const double u = UOf(*this, collisionPoint);
    // The added depth makes the ground fall, to 0.65w at the right edge.
    const double line = u <= half ? half : half + 0.3 * (u - half);
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo, line + collisionBuffer,
                   Landing::Below);
}

float Tile53::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    return UOf(*this, theSkater) < tileWidth / 2.0 ? -gentleCurveSmall : flatTileAngle;
}
bool Tile53::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double w = tileWidth;
    const double u = UOf(*this, collisionPoint);
    // At the left edge the depth is w/2 + 0.25 * 2w/3, about 0.67w. The extra term reaches zero at
    // two thirds, where the level part takes over without a step.
    const double line = u < 2.0 * w / 3.0 ? w / 2.0 + 0.25 * (2.0 * w / 3.0 - u) : w / 2.0;
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo, line + collisionBuffer,
                   Landing::Below);
}
