// Lips, steps and the kicker. The lips always answer with contact and put the rider where their
// shape says, whatever the depth, so a rider passing over them is carried up or down the step;
// forceSnapTo makes no difference to them. Tiles 11 and 25 and the kicker 68 have real landing
// tests.
#pragma once

#include "game/level/Tile.h"

// The foot of a 45-degree wall: a point within a unit of the left edge rides up the foot, anything
// further in is lifted to one unit above the top edge.
class Tile3 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 3; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
class Tile89 : public Tile3 {
public:
    int GetTileID() override { return 89; }
};
class Tile65 : public Tile89 {
public:
    int GetTileID() override { return 65; }
};

// The foot of a 26-degree wall: as tile 3 over twice the collision buffer, half as steep.
class Tile39 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 39; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// A top edge dropping at 45 degrees over its last 0.7 units.
class Tile6 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 6; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// A top edge dropping at 26 degrees over its last twice-the-collision-buffer.
class Tile40 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 40; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// A small bump over the first quarter: it answers with contact near the top of the cell but never
// moves the rider.
class Tile11 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 11; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// A 45-degree rise over the first 0.4 of the cell, then flat ground that only catches a point that
// has sunk below the middle line (holding a rider there does not pull it down).
class Tile25 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 25; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
class Tile91 : public Tile25 {
public:
    int GetTileID() override { return 91; }
};

// The kicker: a 45-degree ramp that ends at 0.6 of the cell. Beyond the lip there is no ground, and
// a rider whose mid point leaves this cell for another kind is launched.
class Tile68 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 68; }
    bool IsJumpTile() override { return true; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
