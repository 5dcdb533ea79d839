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
    // A sheet of the shared cell grid (SheetLayout.h), also written as one page per cell.
    bool cellPages = false;
};

std::vector<TextureJob> TerrainJobs();
std::vector<TextureJob> BackgroundJobs();
std::vector<TextureJob> GuiAtlasJobs();
std::vector<TextureJob> RiderJobs();
std::vector<TextureJob> PropJobs();
std::vector<TextureJob> PanelJobs();
// The screens outside play: title, location strip, settings, rides, level select, credits and the
// promotion panel (FrontendArt.h lists them with their sizes).
std::vector<TextureJob> FrontendJobs();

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
// Mock-ups of every front-end screen as a player sees it, composed from the front end's pictures
// at 1280 x 720 and 1024 x 768 (and the wide screens at 2560 x 1080).
std::vector<TextureJob> FrontendMockupJobs();

}  // namespace artgen
