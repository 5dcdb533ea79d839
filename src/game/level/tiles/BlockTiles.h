// Solid blocks and obstacle pieces: no ground at all, only a crash zone over some or all of the
// cell.
#pragma once

#include "game/level/Tile.h"

// Solid all through.
class Tile15 : public Tile {
public:
    int GetTileID() override { return 15; }
    bool CheckSlam(engine::SceneObject*) override { return true; }
};
class Tile16 : public Tile {
public:
    int GetTileID() override { return 16; }
    bool CheckSlam(engine::SceneObject*) override { return true; }
};
class Tile17 : public Tile {
public:
    int GetTileID() override { return 17; }
    bool CheckSlam(engine::SceneObject*) override { return true; }
};
class Tile18 : public Tile {
public:
    int GetTileID() override { return 18; }
    bool CheckSlam(engine::SceneObject*) override { return true; }
};
class Tile19 : public Tile {
public:
    int GetTileID() override { return 19; }
    bool CheckSlam(engine::SceneObject*) override { return true; }
};
class Tile20 : public Tile {
public:
    int GetTileID() override { return 20; }
    bool CheckSlam(engine::SceneObject*) override { return true; }
};
class Tile21 : public Tile {
public:
    int GetTileID() override { return 21; }
    bool CheckSlam(engine::SceneObject*) override { return true; }
};
class Tile34 : public Tile {
public:
    int GetTileID() override { return 34; }
    bool CheckSlam(engine::SceneObject*) override { return true; }
};
class Tile35 : public Tile {
public:
    int GetTileID() override { return 35; }
    bool CheckSlam(engine::SceneObject*) override { return true; }
};
class Tile90 : public Tile16 {
public:
    int GetTileID() override { return 90; }
};
// Solid, reporting flat ground's slope.
class Tile87 : public Tile {
public:
    int GetTileID() override { return 87; }
    bool CheckSlam(engine::SceneObject*) override { return true; }
    float GetSlopeAtCollisionPoint(engine::SceneObject*) override { return flatTileAngle; }
};

// A wall in the last sixth, below the height of a small step.
class Tile12 : public Tile {
public:
    int GetTileID() override { return 12; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
};
// A wall in the last sixth, full height.
class Tile23 : public Tile {
public:
    int GetTileID() override { return 23; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
};
// A block in the middle three fifths, below a fifth of the cell.
class Tile36 : public Tile {
public:
    int GetTileID() override { return 36; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
};
// Walls from some way across to the right edge, full height.
class Tile38 : public Tile {
public:
    int GetTileID() override { return 38; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
};
class Tile63 : public Tile {
public:
    int GetTileID() override { return 63; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
};
class Tile112 : public Tile {
public:
    int GetTileID() override { return 112; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
};
class Tile113 : public Tile {
public:
    int GetTileID() override { return 113; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
};

// The underside of a 26-degree slope in the lower half (the ground itself belongs to a neighbouring
// piece): crashes a point below the slope line, and near the left edge below two thirds.
class Tile85 : public Tile {
public:
    int GetTileID() override { return 85; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
    float GetSlopeAtCollisionPoint(engine::SceneObject*) override { return flatTileAngle; }
};
class Tile83 : public Tile85 {
public:
    int GetTileID() override { return 83; }
};

// As tile 85 with the slope line in the upper half (and a third of the cell near the left edge).
// Each of the two cases is written to the log when it fires.
class Tile86 : public Tile {
public:
    int GetTileID() override { return 86; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
    float GetSlopeAtCollisionPoint(engine::SceneObject*) override { return flatTileAngle; }
};
class Tile77 : public Tile86 {
public:
    int GetTileID() override { return 77; }
};
class Tile84 : public Tile86 {
public:
    int GetTileID() override { return 84; }
};
