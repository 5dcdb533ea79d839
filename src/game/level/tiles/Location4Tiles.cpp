/*
 * Builds the tiles that location 4 puts in place of the base ones. MakeLocation4Tile gives five
 * entries classes of their own and passes other numbers to a table that pairs entries with base
 * tiles. The classes defined here describe their ground or crash line as a depth below the top
 * edge that depends on the distance u from the left edge.
 */
#include "game/level/tiles/Location4Tiles.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/level/tiles/TileShapes.h"
#include "game/level/tiles/VariantShapes.h"

using engine::SceneObject;
using tileshape::DOf;
using tileshape::UOf;

bool Tile458::CheckSlam(SceneObject* collisionPoint) {
    const double u = UOf(*this, collisionPoint);
    // The line falls half a unit per unit across, so at the middle of the cell a crash needs a
    // depth of at least a quarter of the width plus both buffers.
    if (!(u > tileWidth / 4.0 && DOf(*this, collisionPoint) >= u / 2.0 + collisionBuffer + slamBuffer))
        return false;
    engine::Log("SLAMMING HERE 1 in Tile86:");
    return true;
}

float Tile491::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    return static_cast<float>(-38.0 * UOf(*this, theSkater) / tileWidth - 5.0);
}
bool Tile491::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double u = UOf(*this, collisionPoint);
    // The ground is a straight line climbing 1 unit in 3.2, about 17 degrees, so the angle the
    // rider turns to, -24 at the middle, is not taken from this line.
    return tileshape::Contact(*this, skaterTransform, collisionPoint, forceSnapTo,
                              tileHeight - (u + collisionBuffer) / 3.2 + collisionBuffer);
}

float Tile492::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    const double u = UOf(*this, theSkater);
    // Steepens from -24 at the left edge to about -75 at four fifths, just beyond the arc's end,
    // so the whole arc is covered.
    if (u < 4.0 * tileWidth / 5.0) return static_cast<float>(-64.0 * u / tileWidth - 24.0);
    return 0;
}
bool Tile492::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint, bool forceSnapTo) {
    const double w = tileWidth;
    const double v = UOf(*this, collisionPoint) + w / 1.75;
    // The radius shrinks slightly with v, from about 1.38 w at the left edge to 1.34 w at the
    // arc's end, so the curve is not quite a circle.
    const double r = w * (1.41 - 0.05 * v / w);
    // Past the arc's end (about 0.77 of the way across) the square root has no value: no ground.
    const auto root = tileshape::Root(r * r - v * v);
    if (!root) return false;
    // The root falls as v grows, which raises the ground: at u = 0 it is about 1.26 w, giving a
    // depth of 0.26 w + 4.1 + collisionBuffer.
    return tileshape::Contact(*this, skaterTransform, collisionPoint, forceSnapTo,
                              *root - w + 4.1 + collisionBuffer);
}

namespace {

// The entries that behave as a base tile, some with changes.
const std::vector<variant::VariantRow>& Table() {
    // Built once, on the first call, and shared afterwards. A row lists the entries, then the base
    // tile, then any changes: entry 34 behaves as tile 72.
    static const std::vector<variant::VariantRow> table = {
        {{32}, 2},
        {{34}, 72},
        {{37}, 73},
        {{41}, 27},
        {{42, 47, 48, 67, 68, 69, 75, 77, 80, 81, 82, 83, 85, 86, 103}, 16},
        {{43}, 26},
        {{46}, 23},
        {{49, 50, 63}, 22},
        {{51, 93, 111}, 1},
        {{52}, 44},
        {{53, 104, 110}, 32},
        {{54}, 3},
        {{55}, 30},
        {{56, 102}, 39},
        {{57}, 28},
        {{59}, 86},
        {{60}, 31},
        {{61}, 29},
        {{62}, 40},
        {{66}, 68},
        {{84}, 38},
        {{87}, 14},
        {{88, 89, 90, 120}, 43},
        {{109}, 24},
        {{112}, 33},
        {{113}, 35},
        {{114, 116}, 36},
        {{115}, 10},
        {{117}, 78},
        {{118}, 79},
        // Location 3's entry 52: the upper 26-degree rail with an obstacle low in its first fifth.
        {{38}, 71, {.slam = variant::LowInFirstFifth}},
    };
    return table;
}

}  // namespace

std::unique_ptr<Tile> MakeLocation4Tile(int entry) {
    switch (entry) {
        case 13:
            return std::make_unique<Tile413>();
        case 14:
            return std::make_unique<Tile414>();
        case 58:
            return std::make_unique<Tile458>();
        case 91:
            return std::make_unique<Tile491>();
        case 92:
            return std::make_unique<Tile492>();
        default:
            // The cases above are decided before the table is consulted, so a row for one of those
            // entries would have no effect.
            return variant::MakeFromTable(Table(), 4, entry);
    }
}
