// The generated textures: every name the game loads exists at the size its layout expects, the
// screen atlas keeps each picture inside its rectangle, and the terrain atlases fill exactly the
// tile cells.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../../tools/artgen/SheetLayout.h"
#include "art/ArtTestSupport.h"

namespace {

using arttest::Picture;

struct ExpectedTexture {
    const char* name;
    int width, height;
};

const ExpectedTexture kTextures[] = {
    {"location1_tiles_HD", 2048, 2048},
    {"location2_tiles_HD", 2048, 2048},
    {"location3_tiles_HD", 2048, 2048},
    {"location4_tiles_HD", 2048, 2048},
    {"location1_background", 2048, 1024},
    {"location2_background", 2048, 1024},
    {"location3_background", 2048, 1024},
    {"location4_background", 2048, 1024},
    {"location1_midground", 2048, 512},
    {"location2_midground", 2048, 512},
    {"location3_midground", 2048, 512},
    {"location4_midground", 2048, 512},
    {"ingame_gui_atlas", 512, 512},
    {"SkaterFrames_HD", 2048, 2048},
    {"SledFrames_HD", 2048, 2048},
    {"SkiFrames_HD", 2048, 2048},
    {"SnowSkateFrames_HD", 2048, 2048},
    {"DazezediFrames_HD", 2048, 2048},
    {"BMXFrames_HD", 2048, 2048},
    {"token", 256, 256},
    {"star", 256, 256},
    {"boost_arrow", 256, 256},
    {"boulder", 256, 256},
    {"police_car", 256, 256},
    {"police_wheel", 256, 256},
    {"saw_blade", 256, 256},
    {"flaming_barrel", 256, 256},
    {"whale_jump", 256, 256},
    {"cliff_hanger", 512, 512},
    {"whale_spout", 512, 512},
    {"PUSH_BUTTON_TIP_PANEL", 1024, 512},
    {"GRIND_TIP_PANEL", 1024, 512},
    {"MULTI_TRICK_TIP_PANEL", 1024, 512},
};

TEST(GeneratedTextures, EveryTextureTheGameLoadsExistsAtItsSize) {
    for (const ExpectedTexture& t : kTextures) {
        SCOPED_TRACE(t.name);
        const Picture pic(t.name);
        ASSERT_TRUE(pic.ok()) << "missing or unreadable: " << arttest::TexturePath(t.name);
        EXPECT_EQ(pic.width(), t.width);
        EXPECT_EQ(pic.height(), t.height);
        EXPECT_GT(pic.CountOpaque(0, 0, pic.width(), pic.height()), 0) << "the picture is empty";
    }
}

// The rectangles the in-game quads cut from the 512 x 512 screen atlas (left, top, right, bottom).
struct AtlasRect {
    const char* what;
    int left, top, right, bottom;
};

const AtlasRect kAtlasRects[] = {
    {"token", 2, 2, 68, 68},
    {"skull", 71, 2, 128, 68},
    {"push up", 1, 74, 146, 158},
    {"push down", 147, 74, 292, 158},
    {"trick up", 1, 164, 146, 248},
    {"trick down", 147, 164, 292, 248},
    {"knob", 418, 2, 509, 80},
    {"ring", 319, 90, 491, 237},
    {"pause light", 402, 273, 497, 368},
    {"pause dark", 305, 273, 400, 368},
    {"bailed", 273, 402, 506, 507},
    {"star 1", 5, 253, 90, 338},
    {"star 2", 90, 253, 175, 338},
    {"star 3", 175, 253, 260, 338},
    {"star 4", 5, 338, 90, 423},
    {"star 5", 90, 338, 175, 423},
    {"star 6", 175, 338, 260, 423},
    {"star 7", 5, 423, 90, 508},
    {"star 8", 90, 423, 175, 508},
    {"star 9", 175, 423, 260, 508},
};

TEST(GeneratedTextures, ScreenAtlasPicturesStayInsideTheirRectangles) {
    const Picture atlas("ingame_gui_atlas");
    ASSERT_TRUE(atlas.ok());
    // With linear filtering a quad also samples the pixels just outside its rectangle, so every
    // painted pixel must lie at least one pixel inside a rectangle.
    auto insideSome = [](int x, int y) {
        for (const AtlasRect& r : kAtlasRects)
            if (x >= r.left + 1 && x + 1 <= r.right - 1 && y >= r.top + 1 && y + 1 <= r.bottom - 1)
                return true;
        return false;
    };
    int strays = 0;
    std::string first;
    for (int y = 0; y < atlas.height(); ++y)
        for (int x = 0; x < atlas.width(); ++x)
            if (atlas.Alpha(x, y) > 0 && !insideSome(x, y)) {
                if (strays++ == 0) first = std::to_string(x) + "," + std::to_string(y);
            }
    EXPECT_EQ(strays, 0) << "painted pixels outside every rectangle, the first at " << first;

    for (const AtlasRect& r : kAtlasRects) {
        const int area = (r.right - r.left) * (r.bottom - r.top);
        EXPECT_GT(atlas.CountOpaque(r.left, r.top, r.right, r.bottom, 1), area / 5)
            << r.what << " is nearly empty";
    }
}

TEST(GeneratedTextures, StarGaugeStepsFillUpInOrder) {
    const Picture atlas("ingame_gui_atlas");
    ASSERT_TRUE(atlas.ok());
    // The gold fill of each step, told apart from the grey of an empty star by its warm colour:
    // counted here as fully opaque pixels, which only the fill and outline produce, so each step
    // must have more of them than the one before.
    int previous = -1;
    for (int step = 0; step < 9; ++step) {
        const AtlasRect& r = kAtlasRects[11 + step];
        const int opaque = atlas.CountOpaque(r.left, r.top, r.right, r.bottom, 250);
        EXPECT_GT(opaque, previous) << r.what;
        previous = opaque;
    }
}

// An animated sheet as its sprite component reads it: frame f shows the texture rectangle with
// offset (cellW * column / S, (S - cellH * (row + 1)) / S) and scale (cellW / S, cellH / S) in
// texture coordinates (v up), where column = f mod across and row = f div across.
struct SpriteSheet {
    const char* name;
    int cellW, cellH, sheetPixels, across, frames;
};

// The cliff hanger's cells are 256 wide, two across: they are read from a 512-pixel sheet (read
// against 256 pixels, the second column would lie outside the texture).
const SpriteSheet kSpriteSheets[] = {
    {"cliff_hanger", 256, 110, 512, 2, 4},
    {"whale_spout", 128, 128, 512, 4, 10},
    {"flaming_barrel", 83, 110, 256, 2, 4},
};

TEST(GeneratedTextures, SpriteSheetsHoldOnePictureInEachFrameCell) {
    for (const SpriteSheet& sheet : kSpriteSheets) {
        SCOPED_TRACE(sheet.name);
        const Picture pic(sheet.name);
        ASSERT_TRUE(pic.ok());
        const double s = sheet.sheetPixels;
        std::vector<std::array<int, 4>> cells;  // left, top, right, bottom in pixels from the top-left
        for (int f = 0; f < sheet.frames; ++f) {
            const int column = f % sheet.across, row = f / sheet.across;
            const double u = sheet.cellW * column / s, v = (s - sheet.cellH * (row + 1)) / s;
            const double su = sheet.cellW / s, sv = sheet.cellH / s;
            cells.push_back(
                {static_cast<int>(u * pic.width()), static_cast<int>((1 - (v + sv)) * pic.height()),
                 static_cast<int>((u + su) * pic.width()), static_cast<int>((1 - v) * pic.height())});
            const auto& c = cells.back();
            ASSERT_LE(c[2], pic.width()) << "frame " << f << " lies outside the sheet";
            EXPECT_GT(pic.CountOpaque(c[0], c[1], c[2], c[3]), sheet.cellW * sheet.cellH / 40)
                << "frame " << f;
            // Each picture keeps a pixel clear of its cell's edges (linear filtering).
            EXPECT_EQ(pic.CountOpaque(c[0], c[1], c[2], c[1] + 1, 1) +
                          pic.CountOpaque(c[0], c[3] - 1, c[2], c[3], 1) +
                          pic.CountOpaque(c[0], c[1], c[0] + 1, c[3], 1) +
                          pic.CountOpaque(c[2] - 1, c[1], c[2], c[3], 1),
                      0)
                << "frame " << f << " touches its cell's edge";
        }
        int outside = 0;
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x) {
                if (pic.Alpha(x, y) == 0) continue;
                bool in = false;
                for (const auto& c : cells)
                    in = in || (x >= c[0] && x < c[2] && y >= c[1] && y < c[3]);
                outside += !in;
            }
        EXPECT_EQ(outside, 0) << "painted pixels outside every frame cell";
    }
}

TEST(GeneratedTextures, TerrainAtlasesFillTheTileCellsOnly) {
    using namespace artgen;
    for (int location = 1; location <= 4; ++location) {
        const std::string name = "location" + std::to_string(location) + "_tiles_HD";
        SCOPED_TRACE(name);
        const Picture atlas(name);
        ASSERT_TRUE(atlas.ok());
        constexpr int grid = kCellsAcross * kCellPixels;  // 2024
        EXPECT_EQ(atlas.CountOpaque(grid, 0, kSheetPixels, kSheetPixels, 1), 0) << "right strip";
        EXPECT_EQ(atlas.CountOpaque(0, grid, grid, kSheetPixels, 1), 0) << "bottom strip";
        EXPECT_EQ(atlas.CountOpaque(0, 0, kCellPixels, kCellPixels, 1), 0) << "cell 0 has no tile";
        // Only the cells that give the rider nothing in this location and have no scenery of their
        // own stay empty: location 2's saw start cell (39) and 93, location 3's 48 and the whale
        // jump's cell (67), location 4's 49, 50 and 63.
        const std::vector<int> clear[] = {{}, {39, 93}, {48, 67}, {49, 50, 63}};
        std::vector<int> emptyCells;
        for (int id = 1; id < kCellCount; ++id) {
            const CellOrigin o = CellAt(id);
            if (atlas.CountOpaque(o.x, o.y, o.x + kCellPixels, o.y + kCellPixels) == 0)
                emptyCells.push_back(id);
        }
        EXPECT_EQ(emptyCells, clear[location - 1]);
    }
}

}  // namespace
