// Location 4's own tile behaviours (the night): a climb that steepens into a kicker curve, and
// a crash zone under a 26-degree line; the two rail ends of location 3 under its own numbers, and
// every other entry it replaces behaves as a base tile under its own number, some with changes
// (the table in Location4Tiles.cpp).
#pragma once

#include <memory>

#include "game/level/tiles/BlockTiles.h"
#include "game/level/tiles/Location3Tiles.h"

// Location 3's rail ends, as they are there.
class Tile413 : public Tile3117 {
public:
    int GetTileID() override { return 413; }
};
class Tile414 : public Tile3118 {
public:
    int GetTileID() override { return 414; }
};

// No ground: the underside of a 26-degree line from a quarter of the way across, below the
// collision and slam buffers; the crash is written to the log as tile 86's first case is.
class Tile458 : public Tile86 {
public:
    int GetTileID() override { return 458; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
};

// The run-in to the kicker curve: ground rising from near the bottom of the cell, the slope the
// rider turns to steepening from 5 to 43 degrees across it.
class Tile491 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 491; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// The kicker curve: an arc (centred 1/1.75 of a cell left of the cell) rising steeply out of the top
// of the cell, that launches the rider. The arc ends a little past three quarters of the way
// across; beyond it there is no ground and nothing moves.
class Tile492 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 492; }
    bool IsJumpTile() override { return true; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// The variant class of an entry that location 4 replaces (13, 14, 32 ... 120), or nullptr.
std::unique_ptr<Tile> MakeLocation4Tile(int entry);
