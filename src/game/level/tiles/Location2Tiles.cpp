#include "game/level/tiles/Location2Tiles.h"

#include "engine/core/SceneObject.h"
#include "game/level/TileCatalogue.h"
#include "game/level/tiles/TileShapes.h"
#include "game/level/tiles/VariantShapes.h"

using engine::SceneObject;
using tileshape::DOf;
using tileshape::UOf;
using variant::CellPoint;

float Tile213::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    return UOf(*this, theSkater) < tileWidth / 4.0 ? -45.0f : flatTileAngle;
}
bool Tile213::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    if (UOf(*this, collisionPoint) < tileWidth / 4.0)
        return Tile3::CheckCollision(skaterTransform, collisionPoint, forceSnapTo);
    if (DOf(*this, collisionPoint) > collisionBuffer)
        return SnapTo(skaterTransform, collisionPoint, collisionBuffer);
    return false;
}

float Tile214::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    return UOf(*this, theSkater) > tileWidth / 4.0 ? 10.0f : flatTileAngle;
}
bool Tile214::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double u = UOf(*this, collisionPoint);
    if (u > tileWidth / 4.0) {
        const bool hold = forceSnapTo && u > tileWidth / 2.0;
        return tileshape::Contact(*this, skaterTransform, collisionPoint, hold,
                                  u / 4.0 + tileHeight / 3.0 + collisionBuffer);
    }
    if (DOf(*this, collisionPoint) > collisionBuffer)
        return SnapTo(skaterTransform, collisionPoint, collisionBuffer);
    return false;
}

namespace {

// The entries that behave as a base tile, some with changes.
const std::vector<variant::VariantRow>& Table() {
    static const std::vector<variant::VariantRow> table = {
        {{30, 38}, 1},
        {{34, 42}, 68},
        {{37}, 14},
        {{39, 93}, 22},
        {{40, 61, 80, 113}, 40},
        {{41, 78}, 39},
        {{43, 48, 49, 50, 52, 72, 112, 114, 115, 116}, 16},
        {{46, 51, 66}, 28},
        {{53}, 2},
        {{55, 87}, 76},
        {{56, 104}, 78},
        {{57, 109}, 79},
        {{58}, 70},
        {{59}, 71},
        {{60}, 72},
        {{62, 69, 73}, 29},
        {{63}, 31},
        {{70}, 73},
        {{71}, 74},
        {{79, 90}, 112},
        {{81, 82, 91, 103}, 43},
        {{83}, 23},
        {{84}, 30},
        {{85}, 63},
        {{97, 98}, 9},
        // Flat ground from a ninth of the way across, with a pit's face below it from a fifth on.
        {{29},
         1,
         {.ground = [](const CellPoint& c) { return c.u > c.w / 9; },
          .slam =
              [](const CellPoint& c) {
                  return c.u > c.w / 5 && c.d > c.w / 2 + Tile::collisionBuffer + Tile::slamBuffer;
              }}},
        // Flat ground that ends two fifths of the way across.
        {{31}, 1, {.ground = [](const CellPoint& c) { return c.u < c.w / 2.5; }}},
        // Flat ground with a wall from two fifths of the way across.
        {{47}, 1, {.slam = [](const CellPoint& c) { return c.u > c.w / 2.5; }}},
        // 26-degree slopes on which the rider turns slowly.
        {{67}, 30, {.slowRotation = true}},
        {{68}, 31, {.slowRotation = true}},
        // The 26-degree slope falling to the right, ending four fifths of the way across.
        {{74}, 31, {.ground = [](const CellPoint& c) { return c.u < 4 * c.w / 5; }}},
        // As entry 68, with an obstacle in its lower right.
        {{75},
         31,
         {.slam = [](const CellPoint& c) { return c.u > c.w / 2 && c.d > c.w / 4; }, .slowRotation = true}},
        // No ground; an obstacle in the lower part of the last sixth.
        {{76}, 22, {.slam = [](const CellPoint& c) { return c.u > 5 * c.w / 6 && c.d > 2 * c.h / 3; }}},
        // Ground on the top edge with a wall in the last sixth (entry 92 is the same piece).
        {{77, 92}, 43, {.slam = [](const CellPoint& c) { return c.u > 5 * c.w / 6; }}},
        // Ground on the top edge with an obstacle in its middle third.
        {{88}, 43, {.slam = [](const CellPoint& c) { return c.u > c.w / 3 && c.u < 2 * c.w / 3; }}},
        // No ground; an obstacle in the lower half of the middle third.
        {{89},
         22,
         {.slam = [](const CellPoint& c) { return c.u > c.w / 3 && c.u < 2 * c.w / 3 && c.d > c.w / 2; }}},
        // The foot of a 26-degree wall with an obstacle low in its last third.
        {{111}, 39, {.slam = [](const CellPoint& c) { return c.d > c.h / 3 && c.u > 2 * c.w / 3; }}},
    };
    return table;
}

}  // namespace

std::unique_ptr<Tile> MakeLocation2Tile(int entry) {
    using variant::PhasedSineRail;
    const int number = VariantClassNumber(2, entry);
    // The sine dip's rail, left to right: entries 117, 118, 119, 120, 54.
    switch (entry) {
        case 13:
            return std::make_unique<Tile213>();
        case 14:
            return std::make_unique<Tile214>();
        case 117:
            return std::make_unique<PhasedSineRail>(number, 3.1415927);
        case 118:
            return std::make_unique<PhasedSineRail>(number, 3.7699113);
        case 119:
            return std::make_unique<PhasedSineRail>(number, 4.3982296);
        case 120:
            return std::make_unique<PhasedSineRail>(number, 5.0265484);
        case 54:
            return std::make_unique<PhasedSineRail>(number, 5.654867);
        default:
            return variant::MakeFromTable(Table(), 2, entry);
    }
}
