// The makers of the tile classes. The base classes live in tiles/; the location variants are, for
// now, the interim placeholders of tiles/InterimVariants.h.
#include "game/level/TileCatalogue.h"

#include "game/level/tiles/AllTiles.h"
#include "game/level/tiles/InterimVariants.h"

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

std::unique_ptr<Tile> MakeLocationTile(int classNumber) {
    return MakeInterimVariant(classNumber);
}
