// Curved ground: quarter-circle pieces (whose radius itself eases a little across the cell), the
// gentle sine swells, and flats with a kink. The round pieces only reach a band of offsets; beyond
// it they give no ground.
#pragma once

#include "game/level/Tile.h"

// Quarter curve rising to the right, steepening towards 45 degrees.
class Tile2 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 2; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
class Tile88 : public Tile2 {
public:
    int GetTileID() override { return 88; }
};
class Tile64 : public Tile88 {
public:
    int GetTileID() override { return 64; }
};

// Quarter curve falling to the right, steepening towards 45 degrees.
class Tile5 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 5; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool IsCurvedTile() override { return true; }
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// Quarter curve rising to the right, easing from 45 degrees to level.
class Tile4 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 4; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// Quarter curve falling to the right, easing from 45 degrees to level.
class Tile7 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 7; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// The falling quarter curve of a landing: a rider coming down onto it is caught from up to twice
// the collision buffer above the surface and pulled onto it.
class Tile24 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 24; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// The gentle sine swells: six cells that, side by side, make one full wave. Each is the sine
// surface with its own phase; the slope eases between the gentle-curve end angles.
class Tile47 : public Tile {
public:
    static constexpr double phase = 0;
    using Tile::CheckCollision;
    int GetTileID() override { return 47; }
    bool IsGrind(engine::SceneObject*) override { return false; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
class Tile48 : public Tile {
public:
    static constexpr double phase = 1.0471976;
    using Tile::CheckCollision;
    int GetTileID() override { return 48; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
class Tile49 : public Tile {
public:
    static constexpr double phase = 2.0943952;
    using Tile::CheckCollision;
    int GetTileID() override { return 49; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
class Tile50 : public Tile {
public:
    static constexpr double phase = 3.1415927;
    using Tile::CheckCollision;
    int GetTileID() override { return 50; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
class Tile51 : public Tile {
public:
    static constexpr double phase = 4.1887903;
    using Tile::CheckCollision;
    int GetTileID() override { return 51; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
class Tile52 : public Tile {
public:
    static constexpr double phase = 5.2359877;
    using Tile::CheckCollision;
    int GetTileID() override { return 52; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};

// Kinked flats: level over one half, a shallow straight over the other. A rider lands once below
// the line.
// Level, then rising from the middle.
class Tile46 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 46; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
// Falling to the middle, then level.
class Tile62 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 62; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
// Level, then falling from the middle.
class Tile66 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 66; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
// Rising to two thirds of the way across, then level.
class Tile53 : public Tile {
public:
    using Tile::CheckCollision;
    int GetTileID() override { return 53; }
    float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater) override;
    bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                        bool forceSnapTo) override;
};
