// The terrain atlas of one location, for the review pages as well as the texture job.
#pragma once

#include "Canvas.h"

namespace artgen {

// The 2048-pixel atlas "location<N>_tiles_HD": the picture of tile id n in cell n (SheetLayout.h).
Canvas DrawTerrainAtlas(int location);

// Draws cell `id` of an atlas into the square at (x, y) of side `size`, as the game maps it (the
// cell inset by 0.00685 of a cell on every side).
void PasteCell(cairo_t* cr, cairo_surface_t* atlas, int id, double x, double y, double size);

}  // namespace artgen
