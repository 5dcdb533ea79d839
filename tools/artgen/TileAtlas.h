// The terrain atlas of one location, for the review pages as well as the texture job.
#pragma once

#include "Canvas.h"

namespace artgen {

// The 2048-pixel atlas "location<N>_tiles_HD": the picture of tile id n in cell n (SheetLayout.h).
Canvas DrawTerrainAtlas(int location);

}  // namespace artgen
