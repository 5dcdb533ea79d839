// Flat ground. The riding line runs through the middle of the cell (tile 43 carries it on the top
// edge; 13, 14 and 44 only across part of the cell), and a falling rider lands once the board's
// point has sunk below the line. Many flats also carry a crash zone on part of the cell: a wall
// face, a spike or the edge of a gap.
#pragma once

#include "game/level/Tile.h"

// Plain flat ground.
class Tile1 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 1; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// Flat ground with its own picture.
class Tile26 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 26; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// Flat ground ending in a wall over its right half.
class Tile27 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 27; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// Flat ground with an obstacle standing in the middle quarter-to-three-quarters, below a quarter of
// the cell's height. The zone is measured from the cell centre.
class Tile32 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 32; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// Flat ground that crashes the rider anywhere in the cell.
class Tile33 : public Tile1 {
public:
    int GetTileID() override { return 33; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
};

// Flat ground over a pit on its left half.
class Tile41 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 41; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// Flat ground with a wall from two fifths of the way across.
class Tile42 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 42; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// Flat ground with a wall from a fifth of the way across.
class Tile54 : public Tile1 {
public:
    int GetTileID() override { return 54; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
};

// Flat ground pieces with pictures of their own.
class Tile92 : public Tile1 {
public:
    int GetTileID() override { return 92; }
};
class Tile94 : public Tile1 {
public:
    int GetTileID() override { return 94; }
};
class Tile95 : public Tile1 {
public:
    int GetTileID() override { return 95; }
};
class Tile96 : public Tile1 {
public:
    int GetTileID() override { return 96; }
};
// A boulder's cell: flat ground under the boulder.
class Tile102 : public Tile1 {
public:
    int GetTileID() override { return 102; }
};

// Flat ground with an obstacle in its middle third.
class Tile93 : public Tile1 {
public:
    int GetTileID() override { return 93; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
};

// As tile 27, with the wall only over the last quarter.
class Tile110 : public Tile27 {
public:
    int GetTileID() override { return 110; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
};

// Flat ground ending half-way across (the start of a gap).
class Tile13 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 13; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// Flat ground starting half-way across (the far side of a gap), whose face crashes a rider that
// falls short below the ground line.
class Tile14 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 14; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// Flat ground along the top edge of the cell.
class Tile43 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 43; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// Flat ground over the first quarter only.
class Tile44 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 44; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
