#include "game/level/tiles/Location3Tiles.h"

#include "engine/core/SceneObject.h"
#include "game/level/TileCatalogue.h"
#include "game/level/tiles/TileShapes.h"
#include "game/level/tiles/VariantShapes.h"

using engine::SceneObject;
using tileshape::Contact;
using tileshape::DOf;
using tileshape::Landing;
using tileshape::UOf;
using variant::CellPoint;

bool Tile337::CheckSlam(SceneObject* collisionPoint) {
    return DOf(*this, collisionPoint) > static_cast<double>(collisionBuffer) + slamBuffer;
}
bool Tile337::CheckCollision(SceneObject*, SceneObject*, bool) {
    return true;
}

bool Tile341::CheckSlam(SceneObject* collisionPoint) {
    const double d = DOf(*this, collisionPoint);
    return UOf(*this, collisionPoint) > tileWidth / 3.0 && d > tileHeight / 5.0 && d < tileHeight / 2.5;
}

bool Tile3117::IsGrind(SceneObject* skaterTransform) {
    return UOf(*this, skaterTransform) > tileWidth / 2.0;
}
bool Tile3117::CheckSlam(SceneObject* collisionPoint) {
    const double u = UOf(*this, collisionPoint);
    return u > tileWidth / 2.8 && u < 3.0 * tileWidth / 4.0 && DOf(*this, collisionPoint) > tileHeight / 2.6;
}
bool Tile3117::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double u = UOf(*this, collisionPoint);
    if (u < tileWidth / 2.8)
        return Contact(*this, skaterTransform, collisionPoint, forceSnapTo,
                       tileWidth / 2.0 + collisionBuffer + grindDepth);
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo, u / 2.0 + collisionBuffer,
                   Landing::Below);
}

bool Tile3118::IsGrind(SceneObject* skaterTransform) {
    return UOf(*this, skaterTransform) < tileWidth / 2.0;
}
bool Tile3118::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double u = UOf(*this, collisionPoint);
    if (u < tileWidth / 2.0)
        return Contact(*this, skaterTransform, collisionPoint, forceSnapTo,
                       u / 2.0 + collisionBuffer + grindDepth);
    return Contact(*this, skaterTransform, collisionPoint, forceSnapTo, tileWidth / 2.0 + collisionBuffer,
                   Landing::Below);
}

namespace {

bool InLeftThird(const CellPoint& c) {
    return c.u < c.w / 3;
}

bool InMiddleHalf(const CellPoint& c) {
    return c.u > c.w / 4 && c.u < 3 * c.w / 4;
}

// The entries that behave as a base tile, some with changes.
const std::vector<variant::VariantRow>& Table() {
    static const std::vector<variant::VariantRow> table = {
        {{14, 40, 74, 75, 76, 80, 84, 89, 103}, 15},
        {{19, 69}, 7},
        {{20, 72}, 2},
        {{21}, 3},
        {{28, 77}, 25},
        {{29, 92, 120}, 1},
        {{30, 62, 63, 85, 93}, 13},
        {{31, 78}, 24},
        {{32}, 68},
        {{39, 54, 91}, 14},
        {{48, 67, 104}, 22},
        {{49, 51}, 73},
        {{50, 119}, 71},
        {{66}, 114},
        {{68, 73}, 43},
        {{79, 102}, 38},
        {{82, 88}, 42},
        {{83, 90}, 41},
        {{86}, 36},
        {{87}, 6},
        {{109}, 72},
        // Flat ground with a wall over its last third, and over its first third.
        {{33}, 1, {.slam = [](const CellPoint& c) { return c.u > 2 * c.w / 3; }}},
        {{46}, 1, {.slam = InLeftThird}},
        // No ground; a wall over the first third.
        {{47, 53}, 22, {.slam = InLeftThird}},
        // The upper 26-degree rail with an obstacle low in its first fifth.
        {{52}, 71, {.slam = variant::LowInFirstFifth}},
        // The sine rail of entry 55 from two fifths of the way across, over an obstacle.
        {{55},
         55,
         {.ground = [](const CellPoint& c) { return c.u > c.w / 2.5; },
          .slam = [](const CellPoint& c) { return c.d > c.w / 3 && c.u > c.w / 3; }}},
        // Flat ground (slope 0) with an obstacle over its middle half.
        {{70}, 32, {.slam = InMiddleHalf}},
        // No ground; a wall over the middle half, full height or in its lower third.
        {{71}, 22, {.slam = InMiddleHalf}},
        {{81}, 22, {.slam = [](const CellPoint& c) { return InMiddleHalf(c) && c.d > 2 * c.h / 3; }}},
    };
    return table;
}

// The climbing rails' crash zone: under the rail in the last third.
bool UnderRailEnd(const CellPoint& c) {
    return c.u > 2 * c.w / 3 && c.d > c.h / 3;
}

}  // namespace

std::unique_ptr<Tile> MakeLocation3Tile(int entry) {
    using variant::ClimbingRail26;
    using variant::ShallowRamp;
    const int number = VariantClassNumber(3, entry);
    switch (entry) {
        case 13:
            return std::make_unique<ClimbingRail26>(number, ClimbingRail26::Half::Lower);
        case 38:
        case 42:
        case 43:
            return std::make_unique<ClimbingRail26>(number, ClimbingRail26::Half::Upper, UnderRailEnd);
        case 37:
            return std::make_unique<Tile337>();
        case 41:
            return std::make_unique<Tile341>();
        // A long shallow slope falling to the right (110 ... 113, the first with an obstacle low in
        // its left third) and one climbing to the right (114 ... 116).
        case 110:
            return std::make_unique<ShallowRamp>(
                number, ShallowRamp::HighEnd::Left, 1,
                [](const CellPoint& c) { return c.u < c.w / 3 && c.d > c.h / 4; });
        case 111:
            return std::make_unique<ShallowRamp>(number, ShallowRamp::HighEnd::Left, 2.3);
        case 112:
            return std::make_unique<ShallowRamp>(number, ShallowRamp::HighEnd::Left, 3.6);
        case 113:
            return std::make_unique<ShallowRamp>(number, ShallowRamp::HighEnd::Left, 4.9);
        case 114:
            return std::make_unique<ShallowRamp>(number, ShallowRamp::HighEnd::Right, 5);
        case 115:
            return std::make_unique<ShallowRamp>(number, ShallowRamp::HighEnd::Right, 3.7);
        case 116:
            return std::make_unique<ShallowRamp>(number, ShallowRamp::HighEnd::Right, 2.4);
        case 117:
            return std::make_unique<Tile3117>();
        case 118:
            return std::make_unique<Tile3118>();
        default:
            return variant::MakeFromTable(Table(), 3, entry);
    }
}
