// Straight slopes: ground lines at 45 and 26 degrees. A falling rider lands as soon as the board's
// point reaches the line (at or below it).
#pragma once

#include "game/level/Tile.h"

// 45 degrees down to the right, from the top-left corner. The 0.7 in its line is the tile's own
// constant (it happens to equal the usual collision buffer).
class Tile9 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 9; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// Tile 9 with an obstacle in its middle third.
class Tile10 : public Tile9 {
public:
    int GetTileID() override { return 10; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
};

// Tile 9 with the obstacle over its last quarter instead.
class Tile67 : public Tile10 {
public:
    int GetTileID() override { return 67; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
};

class Tile97 : public Tile9 {
public:
    int GetTileID() override { return 97; }
};
class Tile98 : public Tile9 {
public:
    int GetTileID() override { return 98; }
};

// 45 degrees up to the right.
class Tile8 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 8; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// 26 degrees up to the right, lower half of the cell.
class Tile28 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 28; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// 26 degrees down to the right, lower half of the cell.
class Tile29 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 29; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// 26 degrees up to the right, upper half of the cell.
class Tile30 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 30; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// 26 degrees down to the right, upper half of the cell.
class Tile31 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 31; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// Tile 31 with an obstacle over its last quarter.
class Tile111 : public Tile31 {
public:
    int GetTileID() override { return 111; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
};
