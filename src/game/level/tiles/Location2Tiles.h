// Location 2's own tile behaviours (the lumber yard): two ledge pieces of their own and a curved
// rail along a sine dip; every other entry it replaces behaves as a base tile under its own number,
// some with changes (the table in Location2Tiles.cpp).
#pragma once

#include <memory>

#include "game/level/Tile.h"
#include "game/level/tiles/LipTiles.h"

// The foot of a ledge: over the first quarter it lifts the rider as tile 3 does; beyond it the top
// of the ledge is ground on the cell's top edge, which catches a point that has sunk below it and
// does not pull a rider down onto it.
class Tile213 : public Tile3 {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 213; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// A ledge's end over a ramp: over the first quarter, ground on the top edge that catches a point
// that has sunk below it; beyond, a ramp falling to the right from four tenths of the cell down to
// nearly six, which holds a rolling rider only over its right half (before that only a landing
// counts).
class Tile214 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 214; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// The variant class of an entry that location 2 replaces (13, 14, 29 ... 120), or nullptr.
std::unique_ptr<Tile> MakeLocation2Tile(int entry);
