/*
 * Loads a level and builds its scene: textures, tile meshes and the objects that stand on certain
 * tiles. The level text, custom or from the resources, is parsed into a grid. LoadMap then goes
 * through eight segments, each gathering quads in shared vertex, uv and triangle lists that are
 * moved into a mesh of its own. Initialise has to run before LoadMap, because it makes the root
 * object the segments are placed under. Tile ids are compared with those in GlobalSettings, some
 * of them only in one location, and many of the objects made are recorded in lists there.
 */
#include "game/level/LevelSetup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "game/level/MovingObjects.h"
#include "game/persistence/GlobalSettings.h"

namespace {

std::string FormatVector(const engine::Vector3& v) {
    char buf[96];
    // Output is cut to the buffer size, so very large coordinates give a shortened text.
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", v.x, v.y, v.z);
    return buf;
}

}  // namespace

LevelSetup::LevelSetup() = default;

// The underscore keeps cells apart: column 1, row 12 gives "1_12" and column 11, row 2 gives
// "11_2"; without it both would be "112". Column comes first here, unlike in LevelGrid::At.
std::string LevelSetup::TokenKey(int column, int row) {
    return std::to_string(column) + "_" + std::to_string(row);
}

// Pictures lie 11 to a row, counted from the top left, while v grows upward, hence the "1 -". Tile
// 25 is column 3, row 2, so u runs from about 0.270 to 0.359 and v from about 0.820 down to 0.731.
// The offset e moves each edge slightly into the cell.
std::array<glm::vec2, 4> LevelSetup::AtlasCellUVs(int tileIndex) {
    const float a = 11.130435f, e = 0.00685f;
    const float col = static_cast<float>(tileIndex % 11);
    const float row = static_cast<float>(tileIndex / 11);
    const float u0 = (col + e) / a, u1 = (col + 1 - e) / a;
    const float vTop = 1 - (row + e) / a, vBottom = 1 - (row + 1 - e) / a;
    // Top left, top right, bottom right, bottom left: the same corner order in which AddTile
    // pushes its vertices. Change both together or pictures will be twisted.
    return {glm::vec2(u0, vTop), glm::vec2(u1, vTop), glm::vec2(u1, vBottom), glm::vec2(u0, vBottom)};
}

namespace {

// The atlas cells of all 121 pictures, worked out once.
const std::array<std::array<glm::vec2, 4>, 121>& AtlasCells() {
    // Filled on the first call; the returned reference stays valid because the array is static.
    static const auto cells = [] {
        std::array<std::array<glm::vec2, 4>, 121> all{};
        for (int n = 0; n < 121; ++n)
            all[static_cast<std::size_t>(n)] = LevelSetup::AtlasCellUVs(n);
        return all;
    }();
    return cells;
}

}  // namespace

void LevelSetup::Initialise() {
    // The lists are shared through GlobalSettings, so an instance with addMovingObjects off leaves
    // their entries alone.
    if (addMovingObjects) {
        GlobalSettings::cliffHangerList.clear();
        GlobalSettings::whaleSpoutList.clear();
        GlobalSettings::shroomList.clear();
        GlobalSettings::boulderList.clear();
        GlobalSettings::whaleJumpList.clear();
        GlobalSettings::ghoulList.clear();
        GlobalSettings::sawList.clear();
        GlobalSettings::flamingBarrelList.clear();
        GlobalSettings::boulderStartPositions.clear();
    }
    verts.clear();
    verts.reserve(10000);
    uvs.clear();
    uvs.reserve(10000);
    tris.clear();
    tris.reserve(20000);
    vertCount = 0;
    engine::Scene* scene = gameObject()->scene();
    if (mapMeshRoot) scene->Destroy(mapMeshRoot);
    mapMeshRoot = scene->CreateObject("MapMesh");
    // It may still point at a segment made under the old root.
    obj = nullptr;
    checkPoints.clear();
    finishPoints.clear();
}

std::string LevelSetup::LevelResourceName(int location, int level) {
    return "Levels/Location" + std::to_string(location) + "/Level" + std::to_string(level);
}

// Uses only its parameters and changes no member, so IsPlayable can call it without disturbing the
// loaded level. A missing resource and a failed parse both come back as ok == false, with the path
// in the error.
LevelParseResult LevelSetup::ReadLevel(const engine::Resources& resources, int location, int level) {
    const std::string path = LevelResourceName(location, level);
    auto loaded = resources.LoadText(path);
    if (!loaded) {
        LevelParseResult missing;
        missing.error = "Level not found: " + path;
        return missing;
    }
    LevelParseResult parsed = ParseLevelText(*loaded);
    if (!parsed.ok) parsed.error = path + ": " + parsed.error;
    return parsed;
}

void LevelSetup::LogWarnings(const std::string& source, const LevelParseResult& parsed) {
    engine::LogSummary summary("cells outside 0-120 were left empty in " + source);
    for (const auto& w : parsed.warnings)
        summary.Add(source + ", " + w);
    // With 8 bad cells, 5 are written out and 3 are passed on as a number.
    summary.AddUnshown(parsed.warningCount - static_cast<int>(parsed.warnings.size()));
}

// Returns an empty grid on failure, with the reason in loadError. It never clears loadError
// itself; LoadMap does that first.
LevelGrid LevelSetup::GetLevel(int location, int level) {
    // Numbers outside the game's range never reach a path or a grid.
    location = std::clamp(location, 1, GlobalSettings::numberOfLocations);
    // The clamp below would also turn 0 into 1, but this branch updates the selected level number
    // as well. A negative level is only clamped.
    if (level == 0) {
        // Level 0 means the first level of the same location.
        level = 1;
        if (GlobalSettings::levelSelectMode) GlobalSettings::levelSelectCurrentLevelNumber = 1;
    }
    level = std::clamp(level, 1, GlobalSettings::numberOfLevelsPerLocation);
    loadedLocation = location;
    loadedLevel = level;

    LevelParseResult parsed;
    std::string source;
    // A custom text made only of blanks counts as none, and the numbered level is read instead.
    if (GlobalSettings::useCustomLevel && !GlobalSettings::currentCustomLevel.empty() &&
        GlobalSettings::currentCustomLevel.find_first_not_of(" \t\r\n") != std::string::npos) {
        source = "custom level";
        parsed = ParseLevelText(GlobalSettings::currentCustomLevel);
        if (!parsed.ok) parsed.error = source + ": " + parsed.error;
    } else {
        source = LevelResourceName(location, level);
        parsed = ReadLevel(context().resources, location, level);
    }
    // Done before the ok test, since a refused text can carry warnings from cells read before the
    // failing one.
    LogWarnings(source, parsed);
    if (!parsed.ok) {
        loadError = parsed.error;
        engine::Log("Level not loaded: " + loadError);
        return {};
    }
    // The move is written out because a member of a local is not moved from automatically on
    // return.
    return std::move(parsed.grid);
}

bool LevelSetup::IsPlayable(int location, int level) const {
    return ReadLevel(context().resources, location, level).ok;
}

// Points on the edges count as inside. With 4 columns and 3 rows of cells 2 wide and 2 high, x
// runs from -1 to 7 and y from 1 down to -5.
bool LevelSetup::ContainsWorldPoint(double x, double y) const {
    if (levelMap.empty() || !std::isfinite(x) || !std::isfinite(y)) return false;
    // Cell (c, r) is centred at (c * w, -r * h).
    const double left = -tileWidth / 2.0, right = (tilesWide - 0.5) * tileWidth;
    const double top = tileHeight / 2.0, bottom = -(tilesHigh - 0.5) * tileHeight;
    return x >= left && x <= right && y <= top && y >= bottom;
}

bool LevelSetup::LoadMap() {
    // Must be emptied before GetLevel, or an old message would hide the "level is empty" text
    // below.
    loadError.clear();
    const int location = std::clamp(GlobalSettings::levelSelectCurrentLocationNumber, 1, 4);
    locationNumber = std::to_string(location);
    auto& resources = context().resources;
    if (tileMaterial)
        tileMaterial->mainTexture = resources.LoadTexture("location" + locationNumber + "_tiles_HD");
    if (backgroundMaterial)
        backgroundMaterial->mainTexture = resources.LoadTexture("location" + locationNumber + "_background");
    // Cleared before the level is read, so a failed load keeps no points or token entries from the
    // level before.
    checkPoints.clear();
    finishPoints.clear();
    tokenHash.clear();
    tileWidth = GlobalSettings::tileWidth;
    tileHeight = GlobalSettings::tileHeight;

    levelMap = GetLevel(location, GlobalSettings::levelSelectCurrentLevelNumber);
    // A parsed level has at least one row and one cell, so an empty grid means the load failed.
    // The map size in GlobalSettings then keeps its former values.
    if (levelMap.empty()) {
        tilesWide = tilesHigh = 0;
        if (loadError.empty()) loadError = "the level is empty";
        return false;
    }
    tilesWide = levelMap.columns();
    tilesHigh = levelMap.rows();
    GlobalSettings::maxTilesWide = tilesWide;
    GlobalSettings::maxTilesHigh = tilesHigh;

    const int bandHeight = tilesHigh / 2;
    const int bandWidth = tilesWide / 4;
    for (int band = 0; band < 2; ++band)
        for (int col = 0; col < 4; ++col)
            LoadMapSegment(col * bandWidth, band * bandHeight, (col + 1) * bandWidth,
                           (band + 1) * bandHeight);
    return true;
}

// Start indexes are included and end indexes are not, so neighbouring segments share no cell. One
// pass counts the tiles, a second lays quads and places objects.
void LevelSetup::LoadMapSegment(int tileXStart, int tileYStart, int tileXEnd, int tileYEnd) {
    verts.clear();
    uvs.clear();
    tris.clear();
    vertCount = 0;
    // Room for a quad in every cell that has a tile: the lists then go to the mesh as they are.
    std::size_t cells = 0;
    // This is an upper bound: tokens and arrows are counted too but add no quad. Each quad takes 4
    // vertices and 6 indexes.
    for (int row = tileYStart; row < tileYEnd; ++row)
        for (int column = tileXStart; column < tileXEnd; ++column)
            if (levelMap.At(row, column) > 0) ++cells;
    verts.reserve(4 * cells);
    uvs.reserve(4 * cells);
    tris.reserve(6 * cells);
    const int location = std::atoi(locationNumber.c_str());
    const float w = tileWidth, h = tileHeight;
    engine::Scene* scene = gameObject()->scene();
    // An unset master gives null, which callers test where they use the result, so the object is
    // left out and the rest of the segment is still built.
    auto clone = [&](engine::SceneObject* master, const engine::Vector3& pos) -> engine::SceneObject* {
        if (!master) return nullptr;
        return scene->Clone(*master, pos);
    };
    bool anyCell = false;

    for (int row = tileYStart; row < tileYEnd; ++row) {
        for (int column = tileXStart; column < tileXEnd; ++column) {
            const int id = levelMap.At(row, column);
            if (id <= 0) continue;
            anyCell = true;
            // L and T are the cell's top left corner, with y falling as rows go down. For column
            // 3, row 2 and cells of 2 by 2, the corner is (5, -3) and the centre (6, -4).
            const float L = column * w - w / 2;
            const float T = -row * h + h / 2;
            const engine::Vector3 cellPos(L, T, 0);

            // Kept apart from the chain below, so a finish or checkpoint cell is recorded and
            // still gets its tile there.
            if (id == GlobalSettings::finishTileID) {
                finishPoints.emplace_back(column, row);
            } else if (id == GlobalSettings::checkpointTileID1 || id == GlobalSettings::checkpointTileID2 ||
                       (location == 4 && id == GlobalSettings::locationFourCheckpointID)) {
                checkPoints.emplace_back(column, row);
            }

            // Tokens and arrow boosts add no quad; only their objects appear in the cell.
            if (id == GlobalSettings::collectTokenID || id == GlobalSettings::starTokenID) {
                engine::SceneObject* master = id == GlobalSettings::collectTokenID ? tokenLIFE : starMaster;
                if (auto* o = clone(master, {L + w / 2, T - h, 0})) tokenHash[TokenKey(column, row)] = o;
            } else if (id == GlobalSettings::arrowBoostID) {
                clone(arrowMaster, {L + w / 1.75, T - w / 2, 0.01});
            } else if (id == GlobalSettings::sawBladeID && location == 2) {
                // The location test is part of the branch condition: in other locations the same
                // id falls through to the last else and is drawn as a plain tile. Here the tile is
                // drawn even when no saw is made.
                if (addMovingObjects)
                    if (auto* o = clone(sawBladeMaster, {L + w / 5, T - w / 1.5, 0.3}))
                        GlobalSettings::sawList.push_back(o);
                AddTile(cellPos, w, h, id);
            } else if (id == GlobalSettings::boulderTerrain1ID && location == 1) {
                if (addMovingObjects) {
                    const engine::Vector3 pos(L + w / 2, T - h + h / 1.42, -0.6);
                    if (auto* o = clone(boulderMaster, pos)) {
                        o->SetTag("boulder");
                        GlobalSettings::boulderList.push_back(o);
                        // Pushed together with the object, so a boulder and its start position
                        // share one index. Cars go into the same two lists and must keep to this
                        // as well.
                        GlobalSettings::boulderStartPositions.push_back(pos);
                    }
                }
                AddTile(cellPos, w, h, GlobalSettings::boulderTerrain1ReplacementID);
            } else if (id == GlobalSettings::policeCarID && location == 4) {
                const engine::Vector3 pos(L + w / 2, T - h + h / 1.34, -0.6);
                if (auto* o = clone(carMaster, pos)) {
                    o->SetTag("car");
                    // Wheels are cloned only if the clone has a Car component and a wheel master
                    // is set.
                    if (Car* car = o->GetComponent<Car>(); car && wheelMaster) {
                        car->lhsWheel = scene->Clone(*wheelMaster);
                        car->rhsWheel = scene->Clone(*wheelMaster);
                    }
                    GlobalSettings::boulderList.push_back(o);
                    GlobalSettings::boulderStartPositions.push_back(pos);
                }
                AddTile(cellPos, w, h, 1);
            } else if (id == GlobalSettings::flamingBarrelID && location == 4) {
                if (addMovingObjects)
                    if (auto* o = clone(flamingBarrelMaster, {L + w / 2.1, T, -0.92}))
                        GlobalSettings::flamingBarrelList.push_back(o);
                AddTile(cellPos, w, h, id);
            } else if (id == GlobalSettings::cliffHangerTileID && location == 3) {
                const engine::Vector3 pos(L + w / 2.15, T - w / 1.4, -0.92);
                if (auto* o = clone(cliffHangerMaster, pos)) GlobalSettings::cliffHangerList.push_back(o);
                engine::Log("ADDED CLIFFHANGER HERE:" + FormatVector(pos));
                AddTile(cellPos, w, h, GlobalSettings::cliffHangerReplacementTileID);
            } else if (id == GlobalSettings::whaleSpoutID && location == 3) {
                const engine::Vector3 pos(L + w, T + w / 1.37, -0.92);
                if (auto* o = clone(whaleSpoutMaster, pos)) GlobalSettings::whaleSpoutList.push_back(o);
                engine::Log("ADDED WHALE SPOUT HERE:" + FormatVector(pos));
                AddTile(cellPos, w, h, GlobalSettings::whaleSpoutReplacementTileID);
            } else if (id == GlobalSettings::whaleJumpID && location == 3) {
                if (addMovingObjects) {
                    const engine::Vector3 pos(L + w / 2, T - w, 0.3);
                    if (auto* o = clone(whaleJumpMaster, pos)) GlobalSettings::whaleJumpList.push_back(o);
                    engine::Log("ADDED WHALE JUMP:" + FormatVector(pos) + " T" +
                                std::to_string(context().time.time()));
                }
                AddTile(cellPos, w, h, 67);
            } else {
                AddTile(cellPos, w, h, id);
            }
        }
    }
    if (anyCell) BuildMesh();
}

// Expects pos to be the top left corner; the quad extends right and down from it.
void LevelSetup::AddTile(const engine::Vector3& pos, float width, float height, int tileIndex) {
    const glm::vec3 p(pos);
    verts.push_back(p);
    verts.push_back(p + glm::vec3(width, 0, 0));
    verts.push_back(p + glm::vec3(width, -height, 0));
    verts.push_back(p + glm::vec3(0, -height, 0));
    // Ids from 0 to 120 use the prepared table and others are worked out on the spot. Either way
    // the result is a temporary that the reference keeps alive to the end of the function.
    const auto& cell = tileIndex >= 0 && tileIndex <= 120 ? AtlasCells()[static_cast<std::size_t>(tileIndex)]
                                                          : AtlasCellUVs(tileIndex);
    uvs.insert(uvs.end(), cell.begin(), cell.end());
    const int k = vertCount;
    // Two triangles sharing the diagonal, clockwise as seen from positive z. The second quad of a
    // segment has k = 4 and adds 4, 5, 6, 6, 7, 4.
    tris.insert(tris.end(), {k, k + 1, k + 2, k + 2, k + 3, k});
    // Has to stay equal to the size of verts; LoadMapSegment resets both, as indexes count from
    // the start of each mesh.
    vertCount += 4;
}

void LevelSetup::BuildMesh() {
    engine::Scene* scene = gameObject()->scene();
    engine::SceneObject* o = scene->CreateObject("MapSegment", mapMeshRoot);
    // The segment's lists become the mesh's (nothing reads normals of the terrain: none are made).
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = std::move(verts);
    mesh->uv = std::move(uvs);
    mesh->triangles = std::move(tris);
    // A moved-from vector has no guaranteed content, so the lists are emptied explicitly before
    // they are used again.
    verts.clear();
    uvs.clear();
    tris.clear();
    auto& renderer = o->AddMeshRenderer();
    renderer.mesh = std::move(mesh);
    // The segments share one material, so the texture and shader settings below apply to all of
    // them.
    renderer.sharedMaterial = tileMaterial;
    if (tileMaterial) {
        if (tileMaterial->mainTexture) {
            tileMaterial->mainTexture->filter = engine::FilterMode::Bilinear;
            tileMaterial->mainTexture->anisoLevel = 0;
        }
        tileMaterial->shader = "Transparent/Diffuse";
    }
    // After several segments, obj refers to the last one built.
    obj = o;
}
