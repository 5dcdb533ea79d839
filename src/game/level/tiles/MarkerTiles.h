// Cells with no ground and no crash zone: scenery, markers the level loader reads (start, finish,
// checkpoints, hazard starts) and the boost cell.
#pragma once

#include "game/level/Tile.h"

class Tile22 : public Tile {
public:
    int GetTileID() override { return 22; }
};
class Tile37 : public Tile {
public:
    int GetTileID() override { return 37; }
};
class Tile45 : public Tile {
public:
    int GetTileID() override { return 45; }
};
class Tile99 : public Tile {
public:
    int GetTileID() override { return 99; }
};
class Tile100 : public Tile {
public:
    int GetTileID() override { return 100; }
};
// A boost cell: passing through it starts a boost.
class Tile101 : public Tile {
public:
    int GetTileID() override { return 101; }
    bool CheckBoost(engine::SceneObject*) override { return true; }
};
class Tile104 : public Tile {
public:
    int GetTileID() override { return 104; }
};
class Tile105 : public Tile {
public:
    int GetTileID() override { return 105; }
};
class Tile106 : public Tile {
public:
    int GetTileID() override { return 106; }
};
class Tile107 : public Tile {
public:
    int GetTileID() override { return 107; }
};
class Tile108 : public Tile {
public:
    int GetTileID() override { return 108; }
};
class Tile120 : public Tile {
public:
    int GetTileID() override { return 120; }
};
