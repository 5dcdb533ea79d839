// Pictures of courses: a whole level as the game draws its terrain, and one review page per
// location of the course language's pieces, each built by the course builder and drawn from that
// location's atlas (written by --contact-sheets as course_pieces_location<N>).
#include "CoursePictures.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Course.h"
#include "Palette.h"
#include "SheetLayout.h"
#include "Textures.h"
#include "TileAtlas.h"
#include "game/persistence/GlobalSettings.h"

namespace artgen {

namespace {

using GS = GlobalSettings;

// The picture the level loader draws in a cell: most cells show their own id; a few special cells
// show another tile (a boulder's or a police car's start shows flat ground, a cliff hanger the
// rocks it hangs from, a whale jump its water). Pickups are objects in the game; here they show
// their atlas pictures, which look the same, so a course can be read at a glance.
int DrawnPicture(int id, int location) {
    if (id == GS::boulderTerrain1ID && location == 1) return GS::boulderTerrain1ReplacementID;
    if (id == GS::policeCarID && location == 4) return 1;
    if (id == GS::cliffHangerTileID && location == 3) return GS::cliffHangerReplacementTileID;
    if (id == GS::whaleJumpID && location == 3) return 67;
    return id;
}

void DrawLevel(cairo_t* cr, const LevelGrid& grid, int location, const Canvas& atlas, double x, double y,
               double cell) {
    const LocationPalette& pal = PaletteFor(location);
    const int columns = 4 * (grid.columns() / 4), rows = 2 * (grid.rows() / 2);
    VerticalGradient(cr, x, y, columns * cell, rows * cell, {{0.0, pal.skyTop}, {1.0, pal.skyHorizon}});
    cairo_surface_t* source = cairo_get_target(atlas.cr());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (const int id = grid.At(r, c); id > 0 && id < kCellCount)
                PasteCell(cr, source, DrawnPicture(id, location), x + c * cell, y + r * cell, cell);
}

// A piece of the language as it is shown on the review page: the words that lay it.
struct Sample {
    const char* words;
};

// Each location's pieces, in the order of the language's README.
std::vector<Sample> SamplesOf(int location) {
    std::vector<Sample> all = {
        {"flat 4"},       {"down 45 2"},      {"up 45 2"},    {"down 26 2"}, {"up 26 2"}, {"down 26 2 slow"},
        {"up 26 2 slow"}, {"ramp up 2"},      {"ramp down"},  {"bump"},      {"dip"},     {"deck 3"},
        {"kicker 2"},     {"curve-kicker 2"}, {"gap 3"},      {"drop 2"},    {"rail 4"},  {"rail 4 ramp"},
        {"rail down 2"},  {"rail up 2"},      {"handrail 2"}, {"ledge 3"},   {"rocks 2"}, {"rock"},
        {"wall"},
    };
    std::vector<Sample> has;
    for (const Sample& s : all) {
        const std::string source =
            "location " + std::to_string(location) + "\nsize 40 x 12\nstart row 3\nflat 3\n" + s.words + "\n";
        if (courses::BuildCourse(source, "sample", {.wholeLevel = false}).ok) has.push_back(s);
    }
    return has;
}

Canvas PiecesPage(int location) {
    const Canvas atlas = DrawTerrainAtlas(location);
    const LocationPalette& pal = PaletteFor(location);
    const std::vector<Sample> samples = SamplesOf(location);
    // Each piece after three columns of flat ground, on a level of 12 rows with the start on row 3:
    // rows 1 to 9 and the first 16 columns are shown.
    constexpr double kCell = 36, kLabel = 34, kGap = 16;
    constexpr int kShownColumns = 16, kFirstRow = 1, kShownRows = 9, kAcross = 3;
    const double tileW = kShownColumns * kCell, tileH = kShownRows * kCell + kLabel;
    const int down = static_cast<int>((samples.size() + kAcross - 1) / kAcross);
    Canvas page(static_cast<int>(kAcross * (tileW + kGap) + kGap),
                static_cast<int>(down * (tileH + kGap) + kGap));
    cairo_t* cr = page.cr();
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
    cairo_paint(cr);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double x = kGap + (i % kAcross) * (tileW + kGap);
        const double y = kGap + (i / kAcross) * (tileH + kGap);
        const std::string source = "location " + std::to_string(location) +
                                   "\nsize 40 x 12\nstart row 3\nflat 3\n" + samples[i].words + "\n";
        const courses::CourseResult built = courses::BuildCourse(source, "sample", {.wholeLevel = false});
        Text(cr, samples[i].words, x + tileW / 2, y + kLabel / 2, 20, pal.surface, pal.ink, 3);
        Saved keep(cr);
        cairo_rectangle(cr, x, y + kLabel, tileW, tileH - kLabel);
        cairo_clip(cr);
        // The shown window: rows kFirstRow.. of the sample level.
        DrawLevel(cr, built.grid, location, atlas, x, y + kLabel - kFirstRow * kCell, kCell);
    }
    return page;
}

}  // namespace

Canvas DrawLevelPicture(const LevelGrid& grid, int location, double cell) {
    const Canvas atlas = DrawTerrainAtlas(location);
    const int columns = 4 * (grid.columns() / 4), rows = 2 * (grid.rows() / 2);
    Canvas picture(std::max(1, static_cast<int>(columns * cell)), std::max(1, static_cast<int>(rows * cell)));
    DrawLevel(picture.cr(), grid, location, atlas, 0, 0, cell);
    return picture;
}

std::vector<TextureJob> CoursePieceJobs() {
    std::vector<TextureJob> jobs;
    for (int loc = 1; loc <= kLocationCount; ++loc)
        jobs.push_back({"course_pieces_location" + std::to_string(loc), [loc] { return PiecesPage(loc); }});
    return jobs;
}

}  // namespace artgen
