// The list of pictures the generator writes. Each family of pictures (terrain, backgrounds, the
// screen atlas, riders, props, panels) contributes named jobs; the game loads every texture by the
// job's name from <out>/Textures/<name>.png.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace artgen {

struct TextureJob {
    std::string name;
    std::function<Canvas()> draw;
};

std::vector<TextureJob> TerrainJobs();
std::vector<TextureJob> BackgroundJobs();
std::vector<TextureJob> GuiAtlasJobs();
std::vector<TextureJob> RiderJobs();
std::vector<TextureJob> PropJobs();
std::vector<TextureJob> PanelJobs();

// The application icon at every size the desktop uses, named hicolor/<N>x<N>/apps/ridgeline (written
// by --icons, laid out as an icon theme folder).
std::vector<TextureJob> IconJobs();

// Review pictures (written by --contact-sheets): every frame of a rider sheet with its number
// under it.
std::vector<TextureJob> RiderContactSheetJobs();
// A review picture of every pickup and hazard on a checkerboard.
std::vector<TextureJob> PropReviewJobs();
// Review pictures of each terrain atlas: every cell with its id, and short stretches of course
// assembled from the cells.
std::vector<TextureJob> TerrainReviewJobs();

}  // namespace artgen
