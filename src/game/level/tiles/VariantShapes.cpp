/*
 * Builds the tiles that locations define for themselves and gives the shapes no base tile has
 * their ground lines. MakeFromTable finds an entry's row and wraps the row's base tile in a
 * Variant under the location's class number. The shaped tiles instead compute a depth from the
 * point's offset, add the collision buffer, and on rails the grind depth too, and leave landing
 * and snapping to tileshape::Contact.
 */
#include "game/level/tiles/VariantShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/level/TileCatalogue.h"
#include "game/level/tiles/AllTiles.h"
#include "game/level/tiles/TileShapes.h"

using engine::SceneObject;

namespace variant {

CellPoint At(const Tile& tile, SceneObject* point) {
    const engine::Vector3 p = point->position();
    return {tile.U(p), tile.D(p), tile.tileWidth, tile.tileHeight};
}

bool LowInFirstFifth(const CellPoint& c) {
    return c.u < c.w / 5 && c.d > c.h / 3;
}

namespace {

std::unique_ptr<Tile> MakeVariantOf(int base, int number, const Changes& changes) {
    switch (base) {
// Each id in RIDGELINE_BASE_TILE_IDS becomes one case, so a table row whose base is not in that
// list yields nullptr.
#define RIDGELINE_VARIANT_CASE(n) \
    case n:                       \
        return std::make_unique<Variant<Tile##n>>(number, changes);
        RIDGELINE_BASE_TILE_IDS(RIDGELINE_VARIANT_CASE)
#undef RIDGELINE_VARIANT_CASE
        default:
            return nullptr;
    }
}

}  // namespace

// The first row listing the entry wins; the same entry in a later row has no effect.
std::unique_ptr<Tile> MakeFromTable(const std::vector<VariantRow>& table, int location, int entry) {
    for (const VariantRow& row : table)
        if (std::find(row.entries.begin(), row.entries.end(), entry) != row.entries.end())
            return MakeVariantOf(row.base, VariantClassNumber(location, entry), row.changes);
    return nullptr;
}

bool ShapedVariant::CheckSlam(SceneObject* collisionPoint) {
    return slam_ && slam_(At(*this, collisionPoint));
}

// --- The sine rail: the wave advances a tenth of its length (pi/5) per cell.

namespace {

constexpr double kSineRailStep = 0.62831855;  // radians of the wave per cell
constexpr double kDegreesPerRadian = 57.29578;

}  // namespace

float PhasedSineRail::GetSlopeAtCollisionPoint(SceneObject* theSkater) {
    const double a = kSineRailStep * tileshape::UOf(*this, theSkater) / tileWidth + phase_;
    // The ratio is turned into degrees without an arctangent, which differs little on slopes this
    // shallow: a = 0 gives about -11.8, climbing to the right.
    return static_cast<float>(-(std::cos(a) / 4.85) * kDegreesPerRadian);
}
bool PhasedSineRail::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint,
                                    bool forceSnapTo) {
    const double a = kSineRailStep * tileshape::UOf(*this, collisionPoint) / tileWidth + phase_;
    // In a 10 by 10 cell the line swings between depths 2.2 and 8.2 around 5.2.
    const double line = tileWidth / 2.0 + 0.2 - 0.3 * tileHeight * std::sin(a);
    return tileshape::Contact(*this, skaterTransform, collisionPoint, forceSnapTo,
                              line + collisionBuffer + grindDepth);
}

// --- Shallow ramps.

float ShallowRamp::GetSlopeAtCollisionPoint(SceneObject*) {
    return high_ == HighEnd::Left ? 6.5f : -9.0f;
}
bool ShallowRamp::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint,
                                 bool forceSnapTo) {
    const double u = tileshape::UOf(*this, collisionPoint);
    // Measured from the high end, 10 units across add 1.25 to the depth whichever way the ramp
    // faces.
    const double fromHighEnd = high_ == HighEnd::Left ? u : tileWidth - u;
    return tileshape::Contact(*this, skaterTransform, collisionPoint, forceSnapTo,
                              fromHighEnd / 8.0 + offset_ + collisionBuffer);
}

// --- The climbing 26-degree rail.

bool ClimbingRail26::CheckCollision(SceneObject* skaterTransform, SceneObject* collisionPoint,
                                    bool forceSnapTo) {
    const double u = tileshape::UOf(*this, collisionPoint);
    double line = (tileWidth - u) / 2.0;
    // In a 10 by 10 cell the upper half climbs from depth 5 to 0, the lower from 10 to 5.
    if (half_ == Half::Lower) line += tileHeight / 2.0;
    return tileshape::Contact(*this, skaterTransform, collisionPoint, forceSnapTo,
                              line + collisionBuffer + grindDepth);
}

}  // namespace variant
