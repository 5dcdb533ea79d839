// Pictures of courses drawn from the terrain atlases: a whole level, and the review pages of the
// course language's pieces.
#pragma once

#include <vector>

#include "Canvas.h"
#include "Textures.h"
#include "game/level/LevelGrid.h"

namespace artgen {

// A level's drawn area (4 x (W / 4) columns by 2 x (H / 2) rows) as the game draws its terrain in
// `location`, `cell` pixels a cell, on the location's sky.
Canvas DrawLevelPicture(const LevelGrid& grid, int location, double cell);

// One page per location: every piece of the course language that the location has, drawn from
// its atlas with the words that lay it.
std::vector<TextureJob> CoursePieceJobs();

}  // namespace artgen
