// Terrain atlases: one per location, a cell for every tile id 1-120 on the shared 11 x 11 grid.
// For now each cell shows its id in large digits on the location's ground colour, framed by a
// darker border; cell 0 (no tile) stays clear.
#include <string>

#include "Palette.h"
#include "SheetLayout.h"
#include "Textures.h"

namespace artgen {

namespace {

void DrawIdCell(cairo_t* cr, int id, const LocationPalette& pal) {
    const CellOrigin o = CellAt(id);
    constexpr double kBorder = 8;
    {
        Saved s(cr);
        cairo_rectangle(cr, o.x, o.y, kCellPixels, kCellPixels);
        SetColor(cr, pal.groundEdge);
        cairo_fill(cr);
        VerticalGradient(cr, o.x + kBorder, o.y + kBorder, kCellPixels - 2 * kBorder,
                         kCellPixels - 2 * kBorder,
                         {{0.0, pal.surface}, {0.35, pal.ground}, {1.0, pal.groundShade}});
    }
    const double size = id >= 100 ? 74 : 96;
    Text(cr, std::to_string(id), o.x + kCellPixels / 2.0, o.y + kCellPixels / 2.0, size, pal.ink,
         Lighter(pal.ground, 0.5), 3);
}

Canvas DrawAtlas(int location) {
    Canvas canvas(kSheetPixels, kSheetPixels);
    const LocationPalette& pal = PaletteFor(location);
    for (int id = 1; id < kCellCount; ++id)
        DrawIdCell(canvas.cr(), id, pal);
    return canvas;
}

}  // namespace

std::vector<TextureJob> TerrainJobs() {
    std::vector<TextureJob> jobs;
    for (int loc = 1; loc <= kLocationCount; ++loc)
        jobs.push_back({"location" + std::to_string(loc) + "_tiles_HD", [loc] { return DrawAtlas(loc); }});
    return jobs;
}

}  // namespace artgen
