// Rails and other grind pieces. Contact with them is a grind, and the board's point rides the
// current grind depth deeper than it would on the matching ground.
#pragma once

#include "game/level/Tile.h"
#include "game/level/tiles/CurveTiles.h"
#include "game/level/tiles/LipTiles.h"
#include "game/level/tiles/TileShapes.h"

// --- Rails along the gentle sine swells: each is its swell (tiles 47-52) ground as a rail, the
// board grindDepth deeper than on the swell.
template <class Swell>
class SineRail : public Swell {
public:
    using Tile::CheckCollision;
    bool IsGrind(engine::SceneObject*) override { return true; }
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override {
        return tileshape::SineContact(*this, skaterTransform, collisionPoint, forceSnapTo, Swell::phase,
                                      Tile::grindDepth);
    }
};
// The first three crash a rider who sinks too deep into their left half.
class Tile55 : public SineRail<Tile47> {
public:
    int GetTileID() override { return 55; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
};
class Tile56 : public SineRail<Tile48> {
public:
    int GetTileID() override { return 56; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
};
class Tile57 : public SineRail<Tile49> {
public:
    int GetTileID() override { return 57; }
    bool CheckSlam(engine::SceneObject* collisionPoint) override;
};
class Tile58 : public SineRail<Tile50> {
public:
    int GetTileID() override { return 58; }
};
class Tile59 : public SineRail<Tile51> {
public:
    int GetTileID() override { return 59; }
};
class Tile60 : public SineRail<Tile52> {
public:
    int GetTileID() override { return 60; }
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
// cell's top strip. They always hold the rider. Tiles 73 and 74 are one piece.
class RailTopTile : public Tile {
public:
    using Tile::CheckCollision;
    bool IsGrind(engine::SceneObject*) override { return true; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;

private:
    Tile72 upperRail_;
};
class Tile73 : public RailTopTile {
public:
    int GetTileID() override { return 73; }
};
class Tile74 : public RailTopTile {
public:
    int GetTileID() override { return 74; }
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

// --- Level rails along the top edge of the cell; a rider lands once below the rail. Tiles 76 and
// 79 are one piece.
class LevelRailTile : public Tile {
public:
    using Tile::CheckCollision;
    bool IsGrind(engine::SceneObject*) override { return true; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
class Tile76 : public LevelRailTile {
public:
    int GetTileID() override { return 76; }
};
class Tile79 : public LevelRailTile {
public:
    int GetTileID() override { return 79; }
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
