// Review pages for the terrain atlases (written by --contact-sheets): every cell with its id on the
// location's sky, and small stretches of course assembled from the cells the way the game maps
// them (each quad showing its cell inset by 0.00685 of a cell), to check how neighbours join.
#include <string>
#include <vector>

#include "Palette.h"
#include "SheetLayout.h"
#include "Textures.h"
#include "TileAtlas.h"

namespace artgen {

namespace {

// A stretch of course: rows of tile ids, 0 for air.
struct Stretch {
    const char* name;
    std::vector<std::vector<int>> rows;
};

const Stretch kStretches[] = {
    {"opening",
     {{1, 1, 1, 29, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 76, 76, 76, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 1, 1, 94, 1, 29}}},
    {"descent",
     {{1, 29, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 9, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 9, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 31, 1, 9, 68, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 1, 96}}},
    {"curves",
     {{0, 0, 0, 0, 0, 47, 48, 49, 0, 0},
      {1, 2, 3, 0, 0, 0, 0, 0, 50, 51},
      {22, 22, 22, 0, 24, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
    {"obstacles",
     {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {1, 27, 15, 1, 32, 1, 78, 80, 114, 1},
      {22, 0, 16, 22, 22, 22, 22, 22, 22, 22},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
    {"scenery",
     {{104, 105, 37, 45, 45, 106, 107, 108, 120, 0},
      {43, 43, 43, 43, 43, 43, 43, 43, 43, 43},
      {22, 22, 22, 22, 22, 22, 22, 22, 22, 22}}},
};

constexpr double kInset = kCellSampleInset * kCellPixels;  // the game's inset, in atlas pixels

// Draws cell `id` of the atlas into the square at (x, y) of side `size`, as the game maps it.
void PasteCell(cairo_t* cr, cairo_surface_t* atlas, int id, double x, double y, double size) {
    const CellOrigin o = CellAt(id);
    const double shown = kCellPixels - 2 * kInset;
    Saved keep(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size / shown, size / shown);
    cairo_set_source_surface(cr, atlas, -(o.x + kInset), -(o.y + kInset));
    cairo_rectangle(cr, 0, 0, shown, shown);
    cairo_fill(cr);
}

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

std::vector<TextureJob> TerrainReviewJobs() {
    std::vector<TextureJob> jobs;
    for (int loc = 1; loc <= kLocationCount; ++loc) {
        const std::string suffix = "_location" + std::to_string(loc);
        jobs.push_back({"terrain_cells" + suffix, [loc] { return CellsPage(loc); }});
        for (const Stretch& s : kStretches)
            jobs.push_back(
                {"terrain_" + std::string(s.name) + suffix, [&s, loc] { return StretchPage(s, loc); }});
    }
    return jobs;
}

}  // namespace artgen
