// From world positions to grid cells, and from cells to the shared tile objects.
#include "engine/core/SceneObject.h"
#include "game/level/LevelSetup.h"
#include "game/level/Tile.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

glm::dvec2 SkaterControl::GetTileIndexByCoords(double xp, double yp) const {
    // Truncation towards zero (not flooring): up to one cell beyond the left or top edge still maps
    // to column or row 0.
    const double W = GlobalSettings::tileWidth, H = GlobalSettings::tileHeight;
    const int column = static_cast<int>((W * 0.5 + xp) / tileWidth);
    const int row = -static_cast<int>((yp - H * 0.5) / tileHeight);
    return {column, row};
}

glm::dvec2 SkaterControl::GetCurrentTileIndex(int pointID) {
    if (!theSkater) return {-1, -1};
    if (!skaterMidPoint) skaterMidPoint = theSkater->Find("MidPoint");
    if (!skaterRearPoint) skaterRearPoint = theSkater->Find("LeftPoint");
    engine::SceneObject* point = pointID == POINT_REAR ? skaterRearPoint : skaterMidPoint;
    if (!point) return {-1, -1};
    const engine::Vector3 p = point->position();
    return GetTileIndexByCoords(p.x, p.y);
}

Tile* SkaterControl::GetTileAtIndex(int xPos, int yPos, bool /*checkSlams*/) {
    if (!levelSetupScript) return nullptr;
    const LevelSetup& level = *levelSetupScript;
    if (xPos < 0 || yPos < 0 || xPos >= level.tilesWide || yPos >= level.tilesHigh) return nullptr;
    const int id = level.levelMap.At(yPos, xPos);
    if (id <= 0 || id >= numberOfTiles) return nullptr;
    Tile* tile = tileMappings[static_cast<std::size_t>(id)];
    if (!tile) return nullptr;
    tile->tilePos = {tileWidth * xPos, -tileHeight * yPos, tileZPos};
    return tile;
}

void SkaterControl::FindCurrentTiles() {
    tilePos = GetCurrentTileIndex(POINT_MID);
    tilePosRear = GetCurrentTileIndex(POINT_REAR);
    currTile = GetTileAtIndex(static_cast<int>(tilePos.x), static_cast<int>(tilePos.y), false);
    currRearTile = GetTileAtIndex(static_cast<int>(tilePosRear.x), static_cast<int>(tilePosRear.y), false);
}

glm::dvec2 SkaterControl::GetTilePositionFromXY(int xp, int yp) const {
    return {tileWidth * xp, GlobalSettings::skaterHeight * 0.5 - tileHeight * yp - Tile::collisionBuffer};
}
