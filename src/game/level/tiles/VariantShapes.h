// What the location variants are made of. Locations 2, 3 and 4 give many cell ids behaviours of
// their own; most of them are a base tile under the location's own class number, some with a crash
// zone of their own, ground over only part of the cell, or a slower turn of the rider towards the
// slope (Variant, listed in each location's table), and a few share a shape no base tile has: a
// rail along a sine wave with a phase, shallow ramps, and a 26-degree rail climbing to the right.
#pragma once

#include <memory>
#include <vector>

#include "game/level/Tile.h"

namespace variant {

// A probe point in the tile's current cell: its offset u from the left edge, its depth d below the
// top edge, and the cell's width and height.
struct CellPoint {
    double u, d, w, h;
};
CellPoint At(const Tile& tile, engine::SceneObject* point);

// A test on a probe point: a crash zone, or the stretch of the cell that has ground.
using CellTest = bool (*)(const CellPoint&);

// A crash zone two locations share: an obstacle low in the leftmost fifth of the cell.
bool LowInFirstFifth(const CellPoint& c);

// What a variant changes on the base tile it behaves as.
struct Changes {
    CellTest ground = nullptr;  // where the base's ground is kept; elsewhere no contact, nothing moves
    CellTest slam = nullptr;    // a crash zone in place of the base's
    bool slowRotation = false;  // the rider turns towards the slope slowly here
};

// A base tile's behaviour under a location's own class number, with its changes.
template <class Base>
class Variant final : public Base {
public:
    Variant(int number, Changes changes) : number_(number), changes_(changes) {}

    using Base::CheckCollision;
    int GetTileID() override { return number_; }
    bool IsSlowRotation(engine::SceneObject* skaterTransform) override {
        return changes_.slowRotation || Base::IsSlowRotation(skaterTransform);
    }
    bool CheckSlam(engine::SceneObject* collisionPoint) override {
        if (changes_.slam) return changes_.slam(At(*this, collisionPoint));
        return Base::CheckSlam(collisionPoint);
    }
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override {
        if (changes_.ground && !changes_.ground(At(*this, collisionPoint))) return false;
        return Base::CheckCollision(skaterTransform, collisionPoint, forceSnapTo);
    }

private:
    int number_;
    Changes changes_;
};

// One line of a location's table: the entries that behave as base tile `base`, with the changes.
struct VariantRow {
    std::vector<int> entries;
    int base;
    Changes changes = {};
};

// The variant of `entry` from a location's table, or nullptr when the table does not list it.
std::unique_ptr<Tile> MakeFromTable(const std::vector<VariantRow>& table, int location, int entry);

// --- Shapes no base tile has.

// The common part of the shapes: the class number, and the crash zone where one is given.
class ShapedVariant : public Tile {
public:
    ShapedVariant(int number, CellTest slam) : number_(number), slam_(slam) {}
    int GetTileID() override { return number_; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;

private:
    int number_;
    CellTest slam_;
};

// A rail along a sine wave ten cells long, the cell starting at `phase` (radians) of the wave: it
// swings three tenths of a cell either side of a line a little under the middle. Neighbouring cells
// whose phases step by a tenth of the wave join into one curved rail.
class PhasedSineRail : public ShapedVariant {
public:
    PhasedSineRail(int number, double phase, CellTest slam = nullptr)
        : ShapedVariant(number, slam), phase_(phase) {}
    using Tile::CheckCollision;
    bool IsGrind(engine::SceneObject*) override { return true; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;

private:
    double phase_;
};

// Ground sloping an eighth of a unit per unit across the cell, `offset` below the top edge at its
// high end: a run of these with offsets stepping by about an eighth of the cell makes one long,
// shallow slope.
class ShallowRamp : public ShapedVariant {
public:
    enum class HighEnd { Left, Right };
    ShallowRamp(int number, HighEnd high, double offset, CellTest slam = nullptr)
        : ShapedVariant(number, slam), high_(high), offset_(offset) {}
    using Tile::CheckCollision;
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;

private:
    HighEnd high_;
    double offset_;
};

// A rail climbing to the right at 26 degrees, from the middle of the left edge to the top-right
// corner (the upper half), or one half-cell lower (the lower half).
class ClimbingRail26 : public ShapedVariant {
public:
    enum class Half { Upper, Lower };
    ClimbingRail26(int number, Half half, CellTest slam = nullptr)
        : ShapedVariant(number, slam), half_(half) {}
    using Tile::CheckCollision;
    bool IsGrind(engine::SceneObject*) override { return true; }
    float GetSlopeAtCollisionPoint(engine::SceneObject*) override { return -26; }
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;

private:
    Half half_;
};

}  // namespace variant
