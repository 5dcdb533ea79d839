// Review pages for the terrain atlases (written by --contact-sheets): every cell with its id on the
// location's sky, and small stretches of course assembled from the cells the way the game maps
// them (each quad showing its cell inset by 0.00685 of a cell), to check how neighbours join. Each
// location has stretches of its own pieces.
#include <algorithm>
#include <string>
#include <vector>

#include "Palette.h"
#include "SheetLayout.h"
#include "Textures.h"
#include "TileAtlas.h"

namespace artgen {

namespace {

// A stretch of course: rows of tile ids, 0 for air, and the locations it is drawn for (the ids
// are the location's own pieces there, or base tiles the location keeps).
struct Stretch {
    const char* name;
    std::vector<int> locations;
    std::vector<std::vector<int>> rows;
};

const Stretch kStretches[] = {
    {"opening",
     {1, 4},
     {{1, 1, 1, 29, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 76, 76, 76, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 1, 1, 94, 1, 29}}},
    {"descent",
     {1},
     {{1, 29, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 9, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 9, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 31, 1, 9, 68, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 1, 96}}},
    {"curves",
     {1},
     {{0, 0, 0, 0, 0, 47, 48, 49, 0, 0},
      {1, 2, 3, 0, 0, 0, 0, 0, 50, 51},
      {22, 22, 22, 0, 24, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
    {"obstacles",
     {1},
     {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {1, 27, 15, 1, 32, 1, 78, 80, 114, 1},
      {22, 0, 16, 22, 22, 22, 22, 22, 22, 22},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
    {"scenery",
     {1},
     {{104, 105, 37, 45, 45, 106, 107, 108, 120, 0},
      {43, 43, 43, 43, 43, 43, 43, 43, 43, 43},
      {22, 22, 22, 22, 22, 22, 22, 22, 22, 22}}},
    // A hillside of the pieces every location keeps: a curve in, 45-degree cells, a curve out.
    {"hillside",
     {1, 2, 3, 4},
     {{1, 1, 5, 0, 0, 0, 0, 0, 0, 0},
      {22, 22, 22, 9, 0, 0, 0, 0, 0, 0},
      {22, 22, 22, 6, 9, 0, 0, 0, 0, 0},
      {22, 22, 22, 22, 6, 7, 1, 1, 94, 1}}},
    // Location 2: the rail along the sine dip, the ledge pieces, the slopes the rider turns slowly
    // on, and the obstacles over ground.
    {"sine_dip", {2}, {{1, 1, 117, 118, 119, 120, 54, 1, 1, 1}, {22, 22, 0, 0, 0, 0, 0, 22, 22, 22}}},
    {"ledges",
     {2},
     {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {1, 1, 13, 81, 81, 14, 1, 47, 0, 0},
      {22, 22, 22, 22, 22, 22, 22, 22, 0, 0}}},
    {"slow_slopes",
     {2},
     {{1, 1, 1, 68, 0, 0, 0, 0, 67, 1},
      {22, 22, 22, 22, 74, 0, 0, 84, 22, 22},
      {22, 22, 22, 22, 22, 1, 1, 22, 22, 22}}},
    {"obstacles",
     {2},
     {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {1, 29, 1, 77, 81, 88, 81, 92, 1, 1},
      {22, 76, 22, 22, 22, 89, 22, 22, 22, 22}}},
    // Location 3: the long shallow slopes, the rails climbing at 26 degrees (two cells make one),
    // the rail ends and the grinds that hold the rider anywhere.
    {"ramps",
     {3},
     {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {68, 110, 111, 112, 113, 114, 115, 116, 68, 68},
      {22, 22, 22, 22, 22, 22, 22, 22, 22, 22}}},
    {"climbing_rails",
     {3},
     {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 13, 38, 0, 0, 0},
      {0, 0, 0, 13, 38, 0, 0, 42, 43, 0},
      {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}},
    {"rail_ends",
     {3},
     {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {1, 1, 117, 118, 1, 70, 1, 37, 41, 1},
      {22, 22, 22, 22, 22, 22, 22, 22, 22, 22}}},
    // Location 4: the kicker curve with its run-in, the rail ends, and its obstacles.
    {"kicker_curve",
     {4},
     {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 91, 92, 0, 0, 0, 0, 0},
      {88, 88, 88, 22, 22, 0, 0, 0, 88, 88}}},
    {"rail_ends",
     {4},
     {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {1, 1, 13, 14, 1, 1, 53, 1, 58, 59},
      {22, 22, 22, 22, 22, 22, 22, 22, 22, 22}}},
};

void Sky(Canvas& page, int location) {
    const LocationPalette& pal = PaletteFor(location);
    VerticalGradient(page.cr(), 0, 0, page.width(), page.height(),
                     {{0.0, pal.skyTop}, {1.0, pal.skyHorizon}});
}

Canvas CellsPage(int location) {
    const Canvas atlas = DrawTerrainAtlas(location);
    cairo_surface_t* source = cairo_get_target(atlas.cr());
    constexpr double kSize = 120, kGap = 12, kLabel = 26;
    Canvas page(static_cast<int>(kCellsAcross * (kSize + kGap) + kGap),
                static_cast<int>(kCellsAcross * (kSize + kGap + kLabel) + kGap));
    Sky(page, location);
    const LocationPalette& pal = PaletteFor(location);
    for (int id = 1; id < kCellCount; ++id) {
        const double x = kGap + (id % kCellsAcross) * (kSize + kGap);
        const double y = kGap + (id / kCellsAcross) * (kSize + kGap + kLabel);
        cairo_rectangle(page.cr(), x - 0.5, y - 0.5, kSize + 1, kSize + 1);
        Outline(page.cr(), WithAlpha(pal.ink, 0.25), 1);
        PasteCell(page.cr(), source, id, x, y, kSize);
        Text(page.cr(), std::to_string(id), x + kSize / 2, y + kSize + kLabel / 2, 16, pal.surface, pal.ink,
             3);
    }
    return page;
}

Canvas StretchPage(const Stretch& stretch, int location) {
    const Canvas atlas = DrawTerrainAtlas(location);
    cairo_surface_t* source = cairo_get_target(atlas.cr());
    constexpr double kSize = 110;
    const std::size_t columns = stretch.rows.front().size();
    Canvas page(static_cast<int>(columns * kSize), static_cast<int>(stretch.rows.size() * kSize));
    Sky(page, location);
    for (std::size_t r = 0; r < stretch.rows.size(); ++r)
        for (std::size_t c = 0; c < stretch.rows[r].size(); ++c)
            if (const int id = stretch.rows[r][c]; id > 0)
                PasteCell(page.cr(), source, id, c * kSize, r * kSize, kSize);
    return page;
}

}  // namespace

void PasteCell(cairo_t* cr, cairo_surface_t* atlas, int id, double x, double y, double size) {
    constexpr double kInset = kCellSampleInset * kCellPixels;  // the game's inset, in atlas pixels
    const CellOrigin o = CellAt(id);
    const double shown = kCellPixels - 2 * kInset;
    Saved keep(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size / shown, size / shown);
    cairo_set_source_surface(cr, atlas, -(o.x + kInset), -(o.y + kInset));
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_rectangle(cr, 0, 0, shown, shown);
    cairo_fill(cr);
}

std::vector<TextureJob> TerrainReviewJobs() {
    std::vector<TextureJob> jobs;
    for (int loc = 1; loc <= kLocationCount; ++loc) {
        const std::string suffix = "_location" + std::to_string(loc);
        jobs.push_back({"terrain_cells" + suffix, [loc] { return CellsPage(loc); }});
        for (const Stretch& s : kStretches)
            if (std::find(s.locations.begin(), s.locations.end(), loc) != s.locations.end())
                jobs.push_back(
                    {"terrain_" + std::string(s.name) + suffix, [&s, loc] { return StretchPage(s, loc); }});
    }
    return jobs;
}

}  // namespace artgen
