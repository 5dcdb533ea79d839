// The makers of the tile classes. The base classes live in tiles/, each location's variants in
// tiles/Location2Tiles.h ... tiles/Location4Tiles.h.
#include "game/level/TileCatalogue.h"

#include <algorithm>
#include <string>

#include "game/level/TileRegistry.h"
#include "game/level/tiles/AllTiles.h"
#include "game/level/tiles/Location2Tiles.h"
#include "game/level/tiles/Location3Tiles.h"
#include "game/level/tiles/Location4Tiles.h"

// The case list is expanded from the shared id list, so an id added there gets its maker here; an
// id listed twice would not compile.
std::unique_ptr<Tile> MakeBaseTile(int id) {
    switch (id) {
#define RIDGELINE_BASE_CASE(n) \
    case n:                    \
        return std::make_unique<Tile##n>();
        RIDGELINE_BASE_TILE_IDS(RIDGELINE_BASE_CASE)
#undef RIDGELINE_BASE_CASE
        default:
            return nullptr;
    }
}

int VariantClassNumber(int location, int entry) {
    // Joins the decimal digits instead of adding a multiple, because entries have two or three
    // digits: 2 and 13 give 213, 3 and 104 give 3104.
    return std::stoi(std::to_string(location) + std::to_string(entry));
}

std::unique_ptr<Tile> MakeLocationTile(int classNumber) {
    // A one-digit number has no entry part and a negative one starts with a sign, so both must
    // leave before the digits are read.
    if (classNumber < 10) return nullptr;
    const std::string digits = std::to_string(classNumber);
    const int location = digits[0] - '0';
    if (digits[1] == '0') return nullptr;  // no entry number starts with a zero
    const int entry = std::stoi(digits.substr(1));
    const std::vector<int>& replaced = TileRegistry::ReplacedEntries(location);
    // Refuses a number whose entry the location does not replace: 201 gives entry 1, which
    // location 2 does not list. Locations other than 2, 3 and 4 have an empty list and end here
    // too.
    if (std::find(replaced.begin(), replaced.end(), entry) == replaced.end()) return nullptr;
    switch (location) {
        case 2:
            return MakeLocation2Tile(entry);
        case 3:
            return MakeLocation3Tile(entry);
        case 4:
            return MakeLocation4Tile(entry);
        default:
            return nullptr;
    }
}
