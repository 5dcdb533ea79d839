// What the play controller keeps of the level: the tile objects and the tiles under the rider, and
// the pickups taken in this attempt.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "game/level/TileRegistry.h"

namespace engine {
class SceneObject;
}
class Tile;

// The tile behaviour objects by id, and the tiles under the rider's mid and rear points.
struct GroundTiles {
    TileRegistry tiles;
    TileRegistry::Mappings tileMappings{};
    Tile* currTile = nullptr;
    Tile* currRearTile = nullptr;
    Tile* prevTile = nullptr;
    glm::dvec2 tilePos{0, 0};
    glm::dvec2 tilePosRear{0, 0};
    float tileZPos = 0;
    engine::SceneObject* skaterMidPoint = nullptr;
    engine::SceneObject* skaterRearPoint = nullptr;
};

// Tokens, stars and boost arrows, found by probing the grid cells around the rider. A collected
// token or star is hidden, not destroyed, and its cell holds its id minus 999 until a crash puts it
// back.
struct PickupState {
    std::array<glm::dvec2, 8> skaterCorners{};  // the cells of the eight probe points
    std::vector<engine::SceneObject*> hiddenTokens;
    std::vector<glm::ivec2> hiddenTokenMapCoords;  // (column, row) of each hidden token, same order
    // Burst effects cloned where a token, a star or a boost is taken (none when not set).
    engine::SceneObject* tokenEmitter = nullptr;
    engine::SceneObject* starEmitter = nullptr;
    engine::SceneObject* boostEmitter = nullptr;
    // Token or star cells without an object (outside the drawn area) already reported in the log.
    std::vector<glm::ivec2> unfiledPickupCells;
};
