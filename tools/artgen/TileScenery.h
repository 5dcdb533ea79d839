// The terrain atlas's decorations: scenery for the cells that give the rider nothing to meet, and
// the flags that mark checkpoint and finish cells. All of them are drawn in cell units: the caller
// has set up Cairo so that one unit is one world unit, (0, 0) the cell's top-left corner and
// (10, 10) its bottom-right one, and clipped to the cell.
#pragma once

#include <cairo.h>

#include "TilePalette.h"

namespace artgen {

// Scenery for an id with no ground, rail or crash zone, standing on the cell's bottom edge (on a
// block or a ledge below it); false when the id has no picture of its own.
bool DrawSceneryCell(cairo_t* cr, int id, const TerrainColours& c);

// The arctic's whale-spout cell, which lies in the ice under the ground: a whale swimming under
// the ice, its blowhole's channel reaching the cell's top edge at its right end, where the spout
// rises.
void DrawWhaleUnderIce(cairo_t* cr, const TerrainColours& c);

// A checkpoint flag or the finish flag planted in the ground at (x, groundY).
void DrawCheckpointFlag(cairo_t* cr, double x, double groundY, const TerrainColours& c);
void DrawFinishFlag(cairo_t* cr, double x, double groundY, const TerrainColours& c);

}  // namespace artgen
