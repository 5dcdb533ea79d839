// One palette per location: 1 snow by day, 2 the lumber yard, 3 arctic ice, 4 night.
#pragma once

#include "Canvas.h"

namespace artgen {

constexpr int kLocationCount = 4;

struct LocationPalette {
    Rgba skyTop, skyHorizon;               // the gradient sky
    Rgba farLayer, midLayer;               // distant silhouettes, far to near (the far one hazier)
    Rgba nearLayer, nearDetail;            // the midground band and its details (windows, trunks)
    Rgba ground, groundShade, groundEdge;  // terrain fill, its shading and the tile border
    Rgba surface;                          // the lit top of the ground (snow cap, ice sheen)
    Rgba ink;                              // outlines and digits
};

// The palette of location 1-4 (any other number gives location 1's).
const LocationPalette& PaletteFor(int location);

}  // namespace artgen
