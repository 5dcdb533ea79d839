// Location 3's own tile behaviours (the arctic ice): a grind that holds the rider wherever it meets it,
// and two rail ends over ground; the climbing 26-degree rails and the shallow ramps come from the
// shared variant shapes, and every other entry it replaces behaves as a base tile under its own
// number, some with changes (the table in Location3Tiles.cpp).
#pragma once

#include <memory>

#include "game/level/Tile.h"

// A grind through the whole cell that holds the rider at whatever height it is: contact at every
// point and nothing moves. The rider turns as on a 26-degree climb; a point more than the
// collision and slam buffers below the top edge crashes.
class Tile337 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 337; }
    bool IsGrind(engine::SceneObject*) override { return true; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
    float GetSlopeAtCollisionPoint(engine::SceneObject*) override { return -26; }
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// As 337, with its crash zone a band in the upper half of the last two thirds instead.
class Tile341 : public Tile337 {
public:
    int GetTileID() override { return 341; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
};

// Ground on the middle line, held the grind depth deeper as a rail is, up to 1/2.8 of the way
// across; then ground sinking at 26 degrees from near the top edge to the middle line, which a
// rider lands on once below it. Contact over the right half is a grind; under the sinking stretch
// lies a crash zone.
class Tile3117 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 3117; }
    bool IsGrind(engine::SceneObject* skaterTransform) override;
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
    float GetSlopeAtCollisionPoint(engine::SceneObject*) override { return flatTileAngle; }
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// A rail sinking at 26 degrees from the top edge over the left half, a grind there; flat ground on
// the middle line over the right half, which a rider lands on once below it.
class Tile3118 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 3118; }
    bool IsGrind(engine::SceneObject* skaterTransform) override;
    float GetSlopeAtCollisionPoint(engine::SceneObject*) override { return flatTileAngle; }
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// The variant class of an entry that location 3 replaces (13, 14, 19 ... 120), or nullptr.
std::unique_ptr<Tile> MakeLocation3Tile(int entry);
