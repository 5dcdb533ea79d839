// Turns a level file into the run's terrain: the tile grid, eight textured meshes (four column
// bands by two row bands), the pickups and moving objects the grid names, and the checkpoint and
// finish cells.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "game/level/LevelGrid.h"

namespace engine {
class Resources;
class SceneObject;
}  // namespace engine

class LevelSetup : public engine::Component {
public:
    LevelSetup();

    void Initialise();
    // Loads the level chosen in GlobalSettings. False when the level is missing or malformed: then
    // nothing is built, levelMap stays empty and loadError says what is wrong.
    bool LoadMap();
    // The grid of a level, read from its resource (or from the custom level text); an empty grid
    // when there is none (loadError says why).
    LevelGrid GetLevel(int locationNumber, int levelNumber);
    // The resource name of a level ("Levels/Location2/Level7"), and the level read from it: !ok, with
    // the reason, when it is missing or malformed.
    static std::string LevelResourceName(int locationNumber, int levelNumber);
    static LevelParseResult ReadLevel(const engine::Resources& resources, int locationNumber,
                                      int levelNumber);
    // Logs a level's out-of-range cells, the first few by name and the rest as a count.
    static void LogWarnings(const std::string& source, const LevelParseResult& parsed);
    // Whether the game has this level and it loads.
    bool IsPlayable(int locationNumber, int levelNumber) const;
    // Whether a world position lies on the loaded grid (its cells' outer edges included).
    bool ContainsWorldPoint(double x, double y) const;
    void LoadMapSegment(int tileXStart, int tileYStart, int tileXEnd, int tileYEnd);
    void AddTile(const engine::Vector3& pos, float width, float height, int tileIndex);
    void BuildMesh();

    // Templates (scene content) cloned for the objects of the grid.
    engine::SceneObject* tokenLIFE = nullptr;
    engine::SceneObject* boulderMaster = nullptr;
    engine::SceneObject* carMaster = nullptr;
    engine::SceneObject* sawBladeMaster = nullptr;
    engine::SceneObject* wheelMaster = nullptr;
    engine::SceneObject* flamingBarrelMaster = nullptr;
    engine::SceneObject* arrowMaster = nullptr;
    engine::SceneObject* starMaster = nullptr;
    engine::SceneObject* cliffHangerMaster = nullptr;
    engine::SceneObject* whaleSpoutMaster = nullptr;
    engine::SceneObject* whaleJumpMaster = nullptr;

    LevelGrid levelMap;
    std::vector<glm::vec3> verts;
    std::vector<glm::vec2> uvs;
    std::vector<int> tris;
    int vertCount = 0;
    engine::SceneObject* obj = nullptr;          // the most recently built mesh object
    engine::SceneObject* mapMeshRoot = nullptr;  // "MapMesh": parent of the segment meshes
    engine::MaterialPtr tileMaterial;
    engine::MaterialPtr backgroundMaterial;
    std::vector<glm::vec2> checkPoints;   // (column, row)
    std::vector<glm::vec2> finishPoints;  // (column, row)
    bool addMovingObjects = true;
    float tileWidth = 10, tileHeight = 10;
    std::unordered_map<std::string, engine::SceneObject*> tokenHash;
    std::string locationNumber;
    int tilesWide = 0, tilesHigh = 0;

    // The level actually loaded (after level 0 became level 1 and numbers were forced into range).
    int loadedLocation = 0, loadedLevel = 0;
    std::string loadError;

    // The key of a token or star cell: column + "_" + row.
    static std::string TokenKey(int column, int row);
    // Texture coordinates of a picture's atlas cell, inset a little so filtering stays inside it:
    // top-left, top-right, bottom-right, bottom-left.
    static std::array<glm::vec2, 4> AtlasCellUVs(int tileIndex);
};
