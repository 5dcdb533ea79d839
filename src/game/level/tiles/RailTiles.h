// Rails and other grind pieces. Contact with them is a grind, and the board's point rides the
// current grind depth deeper than it would on the matching ground.
#pragma once

#include "game/level/Tile.h"
#include "game/level/tiles/CurveTiles.h"
#include "game/level/tiles/LipTiles.h"

// --- Rails along the gentle sine swells.
class Tile55 : public Tile47 {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 55; }
    bool IsGrind(engine::SceneObject*) override { return true; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
class Tile56 : public Tile48 {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 56; }
    bool IsGrind(engine::SceneObject*) override { return true; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
class Tile57 : public Tile49 {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 57; }
    bool IsGrind(engine::SceneObject*) override { return true; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
class Tile58 : public Tile50 {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 58; }
    bool IsGrind(engine::SceneObject*) override { return true; }
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
class Tile59 : public Tile51 {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 59; }
    bool IsGrind(engine::SceneObject*) override { return true; }
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
class Tile60 : public Tile52 {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 60; }
    bool IsGrind(engine::SceneObject*) override { return true; }
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// A curved rail rising steeply to the right; the grind ends half-way across and the curve itself
// stops at about 0.86 of the cell.
class Tile61 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 61; }
    bool IsGrind(engine::SceneObject* skaterTransform) override;
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// --- 26-degree rails falling to the right.
// Upper half, with the rail's post at the left end.
class Tile70 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 70; }
    bool IsGrind(engine::SceneObject*) override { return true; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
// Upper half.
class Tile71 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 71; }
    bool IsGrind(engine::SceneObject*) override { return true; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
class Tile115 : public Tile71 {
public:
    int GetTileID() override { return 115; }
};
// Lower half.
class Tile72 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 72; }
    bool IsGrind(engine::SceneObject*) override { return true; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
class Tile116 : public Tile72 {
public:
    int GetTileID() override { return 116; }
};

// Where a 26-degree rail comes down out of the cell above: over most of the cell the rider rides
// the line of the cell above's lower-half rail (worked out by a private tile 72 of their own, so
// the shared tile-72 object is left where it was); near the right edge the rail runs on in this
// cell's top strip. They always hold the rider.
class Tile73 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 73; }
    bool IsGrind(engine::SceneObject*) override { return true; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;

private:
    Tile72 upperRail_;
};
class Tile74 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 74; }
    bool IsGrind(engine::SceneObject*) override { return true; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;

private:
    Tile72 upperRail_;
};
class Tile117 : public Tile73 {
public:
    int GetTileID() override { return 117; }
};
class Tile119 : public Tile117 {
public:
    int GetTileID() override { return 119; }
};

// A ledge end dropping at 26 degrees: tile 40's shape, ground on as a grind.
class Tile75 : public Tile40 {
public:
    int GetTileID() override { return 75; }
    bool IsGrind(engine::SceneObject*) override { return true; }
};

// --- Level rails along the top edge of the cell; a rider lands once below the rail.
class Tile76 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 76; }
    bool IsGrind(engine::SceneObject*) override { return true; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
class Tile79 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 79; }
    bool IsGrind(engine::SceneObject*) override { return true; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
class Tile69 : public Tile76 {
public:
    int GetTileID() override { return 69; }
};
class Tile81 : public Tile76 {
public:
    int GetTileID() override { return 81; }
};
class Tile82 : public Tile76 {
public:
    int GetTileID() override { return 82; }
};

// A level rail over a drop: falling past it, beyond the slam buffer, crashes.
class Tile78 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 78; }
    bool IsGrind(engine::SceneObject*) override { return true; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
class Tile80 : public Tile78 {
public:
    int GetTileID() override { return 80; }
};

// A level rail on a block: a point a third of the cell (plus the grind depth) below the rail
// crashes into the block. The crash is written to the log.
class Tile114 : public Tile76 {
public:
    int GetTileID() override { return 114; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
};
class Tile103 : public Tile114 {
public:
    int GetTileID() override { return 103; }
};
class Tile109 : public Tile114 {
public:
    int GetTileID() override { return 109; }
};
class Tile118 : public Tile114 {
public:
    int GetTileID() override { return 118; }
};
