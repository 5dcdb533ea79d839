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
    // Half a cell is added because cells are centred on multiples of their size: where both widths
    // agree, x = 0 lies in the middle of column 0.
    const int column = static_cast<int>((W * 0.5 + xp) / levelValues.tileWidth);
    // World y falls as rows go down, hence the minus sign: a point one and a half cells below the
    // top edge gives -1.5, cut to -1, so row 1.
    const int row = -static_cast<int>((yp - H * 0.5) / levelValues.tileHeight);
    return {column, row};
}

// Gives {-1, -1} when there is no rider or the point is not found, which GetTileAtIndex then turns
// into nullptr. The two points are looked up by name once and kept in ground.
glm::dvec2 SkaterControl::GetCurrentTileIndex(int pointID) {
    if (!theSkater) return {-1, -1};
    if (!ground.skaterMidPoint) ground.skaterMidPoint = theSkater->Find("MidPoint");
    if (!ground.skaterRearPoint) ground.skaterRearPoint = theSkater->Find("LeftPoint");
    engine::SceneObject* point = pointID == POINT_REAR ? ground.skaterRearPoint : ground.skaterMidPoint;
    if (!point) return {-1, -1};
    const engine::Vector3 p = point->position();
    return GetTileIndexByCoords(p.x, p.y);
}

// Returns the shared object for the cell's id, not one made for the cell. Its tilePos is rewritten
// here, so it describes the cell of the latest lookup of that id.
Tile* SkaterControl::GetTileAtIndex(int xPos, int yPos, bool /*checkSlams*/) {
    if (!levelSetupScript) return nullptr;
    const LevelSetup& level = *levelSetupScript;
    if (xPos < 0 || yPos < 0 || xPos >= level.tilesWide || yPos >= level.tilesHigh) return nullptr;
    // The map takes the row first, then the column. The id is checked before it is used as an
    // index, and 0 or less means no tile.
    const int id = level.levelMap.At(yPos, xPos);
    if (id <= 0 || id >= numberOfTiles) return nullptr;
    Tile* tile = ground.tileMappings[static_cast<std::size_t>(id)];
    if (!tile) return nullptr;
    tile->tilePos = {levelValues.tileWidth * xPos, -levelValues.tileHeight * yPos, ground.tileZPos};
    return tile;
}

void SkaterControl::FindCurrentTiles() {
    ground.tilePos = GetCurrentTileIndex(POINT_MID);
    ground.tilePosRear = GetCurrentTileIndex(POINT_REAR);
    ground.currTile =
        GetTileAtIndex(static_cast<int>(ground.tilePos.x), static_cast<int>(ground.tilePos.y), false);
    ground.currRearTile =
        GetTileAtIndex(static_cast<int>(ground.tilePosRear.x), static_cast<int>(ground.tilePosRear.y), false);
}

// Uses the same column and row steps as tilePos, but y is raised by half of skaterHeight and
// lowered by collisionBuffer.
glm::dvec2 SkaterControl::GetTilePositionFromXY(int xp, int yp) const {
    return {levelValues.tileWidth * xp,
            GlobalSettings::skaterHeight * 0.5 - levelValues.tileHeight * yp - Tile::collisionBuffer};
}
