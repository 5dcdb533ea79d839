// Sheets of cells stored a page per cell: the pages hold exactly the cells' pixels, damaged or stale
// pages are never shown, a paged sheet draws the very pixels the whole sheet draws while reading only
// the cells a frame shows, and the shipped sheets' pages match their PNGs.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/headless/OffscreenRenderer.h"
#include "engine/render/AtlasPages.h"
#include "engine/render/PictureRuns.h"
#include "engine/sdl/PictureFile.h"
#include "platform/PlatformSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::AtlasPagesIndex;

// A 64 x 64 sheet of 5 x 4 cells of 12 pixels (pages of 16): every pixel its own colour, and the
// cells' neighbourhood (the last column and rows) another colour again.
constexpr int kSheet = 64, kCell = 12, kAcross = 5, kDown = 4, kPage = 16;

// Red and green spell out the pixel's column and row (x * 4 and y * 4, at most 252), so a pixel
// copied from the wrong place shows up in any comparison. Blue carries the cell number: pixel (27,
// 14) lies in column 2, row 1, cell 7, and gets blue 84. Below the grid the blue value passes 255
// and wraps in the cast, which does no harm as red and green still tell the pixels apart.
std::vector<std::uint8_t> SheetPixels() {
    std::vector<std::uint8_t> p;
    for (int y = 0; y < kSheet; ++y)
        for (int x = 0; x < kSheet; ++x)
            p.insert(p.end(), {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4),
                               static_cast<std::uint8_t>((x / kCell + y / kCell * kAcross) * 12),
                               static_cast<std::uint8_t>(x < kCell * kAcross ? 255 : 128)});
    return p;
}

// The description of the sheet without its table of cells, whose spans are known only after
// encoding and reading back. The default size and hash serve the tests that never touch a PNG;
// pages that must match a real file need that file's own values.
AtlasPagesIndex Grid(std::uint64_t pngSize = 99, std::uint64_t pngHash = 0xfeedu) {
    AtlasPagesIndex index;
    index.sheetWidth = index.sheetHeight = kSheet;
    index.cellPixels = kCell;
    index.cellsAcross = kAcross;
    index.cellsDown = kDown;
    index.pageSide = kPage;
    index.pngSize = pngSize;
    index.pngHash = pngHash;
    return index;
}

// Writes the sheet as a PNG in `dir` (and, with `pages`, its pages beside it); its path.
fs::path WriteSheet(const fs::path& dir, bool pages) {
    fs::create_directories(dir);
    const fs::path png = dir / "sheet.png";
    const std::vector<std::uint8_t> rgba = SheetPixels();
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_TRUE(platformtest::WritePng(png, kSheet, kSheet, rgba));
    if (pages) {
        // The size and hash are those of the PNG file's bytes, not of its pixels, so the file is
        // read back after it has been written.
        const std::vector<std::uint8_t> bytes = platformtest::ReadBytes(png);
        const std::string file = engine::EncodeAtlasPages(
            Grid(bytes.size(), engine::PictureSourceHash(std::string(bytes.begin(), bytes.end()))),
            rgba.data());
        // The stream is a temporary, closed at the end of this statement, so the pages are
        // complete on disk before the path is returned. Binary mode keeps newline bytes in the
        // data from being translated.
        std::ofstream(dir / "sheet.pages", std::ios::binary) << file;
    }
    return png;
}

TEST(AtlasPages, EachPageHoldsItsCellAtTheTopLeftAndNothingElse) {
    const std::vector<std::uint8_t> sheet = SheetPixels();
    const std::string file = engine::EncodeAtlasPages(Grid(), sheet.data());
    AtlasPagesIndex index;
    ASSERT_TRUE(engine::ReadAtlasPagesIndex(file, file.size(), index));
    // The table takes 16 bytes a cell, an 8-byte offset and an 8-byte length: 20 cells make 320
    // bytes after the header.
    EXPECT_EQ(engine::AtlasPagesIndexBytes(file), engine::kAtlasPagesHeaderBytes + 16u * kAcross * kDown);
    ASSERT_EQ(index.cellCount(), kAcross * kDown);
    for (const bool swap : {false, true})
        for (int c = 0; c < index.cellCount(); ++c) {
            SCOPED_TRACE("cell " + std::to_string(c) + (swap ? ", red and blue swapped" : ""));
            const auto& span = index.cells[static_cast<std::size_t>(c)];
            // Rows padded past the page's width, as a texture's may be.
            constexpr std::size_t pitch = kPage * 4 + 8;
            // 72 bytes a row: 64 of pixels and 8 of padding. A decoder that took rows to be packed
            // would put every row after the first in the wrong place.
            std::vector<std::uint8_t> page(pitch * kPage, 0);
            ASSERT_TRUE(engine::DecodeAtlasPage(std::string_view(file).substr(span.offset, span.length),
                                                index, page.data(), pitch, swap));
            for (int y = 0; y < kPage; ++y)
                for (int x = 0; x < kPage; ++x) {
                    const std::uint8_t* got = &page[y * pitch + x * 4];
                    if (x >= kCell || y >= kCell) {
                        // The four channels or-ed together are zero only if each of them is, so
                        // this asks for fully transparent black.
                        ASSERT_EQ(got[0] | got[1] | got[2] | got[3], 0)
                            << "beyond the cell at " << x << "," << y;
                        continue;
                    }
                    // Page pixel (3, 2) of cell 7 is sheet pixel (24 + 3, 12 + 2) = (27, 14),
                    // which starts at byte (14 * 64 + 27) * 4 = 3692.
                    const std::uint8_t* want =
                        &sheet[((index.CellY(c) + y) * kSheet + index.CellX(c) + x) * 4];
                    // Swapping exchanges only the first and third bytes; green and alpha stay
                    // where they are.
                    ASSERT_EQ(got[0], want[swap ? 2 : 0]) << x << "," << y;
                    ASSERT_EQ(got[1], want[1]);
                    ASSERT_EQ(got[2], want[swap ? 0 : 2]);
                    ASSERT_EQ(got[3], want[3]);
                }
        }
}

// CellHolding needs only the grid's measures, so the index is used here without any spans.
TEST(AtlasPages, ABoxBelongsToTheCellThatHoldsAllOfIt) {
    const AtlasPagesIndex index = Grid();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float x0, y0, x1, y1;
        int cell;
    };
    // Boxes are in sheet pixels from the top left. The right and bottom edges may touch the next
    // cell: 12 to 24 is still cell 1, although 24 is where cell 2 begins. An empty box on a corner
    // goes to the cell that starts there: (24, 12) is column 2, row 1, so 1 * 5 + 2 = 7. The grid
    // ends at 60 across and 48 down, short of the 64-pixel sheet, so a box at x = 61 has no cell
    // even though the sheet has pixels there.
    const Case cases[] = {
        {"inside the first cell", 1, 1, 11, 11, 0},
        {"a whole cell, edges included", 12, 0, 24, 12, 1},
        {"a point on a cell's top-left corner", 24, 12, 24, 12, 7},
        {"inside the last cell", 50, 38, 59, 47, kAcross * kDown - 1},
        {"just short of the next cell", 11.999f, 0, 11.999f, 5, 0},
        {"across two cells", 10, 1, 14, 5, -1},
        {"across two rows", 1, 10, 5, 14, -1},
        {"past the grid's right edge", 61, 0, 62, 5, -1},
        {"past the grid's bottom", 0, 49, 5, 50, -1},
        {"left of the sheet", -1, 0, 5, 5, -1},
        {"not a number", nan, 0, 5, 5, -1},
        {"upside down", 5, 5, 1, 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(index.CellHolding(c.x0, c.y0, c.x1, c.y1), c.cell) << c.what;
}

TEST(AtlasPages, DamagedFilesAreRefused) {
    const std::vector<std::uint8_t> sheet = SheetPixels();
    const std::string good = engine::EncodeAtlasPages(Grid(), sheet.data());
    // Numbers are stored lowest byte first. The file comes in by value, so each case damages its
    // own copy and `good` stays whole for the next.
    auto set32 = [](std::string f, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            f[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
        return f;
    };
    auto set64 = [](std::string f, std::size_t at, std::uint64_t v) {
        for (int i = 0; i < 8; ++i)
            f[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
        return f;
    };
    // The first cell's entry starts right after the header: its offset at this position, its
    // length 8 bytes on.
    const std::size_t firstSpan = engine::kAtlasPagesHeaderBytes;
    struct Case {
        const char* what;
        std::string file;
        std::uint64_t size;
    };
    // Each case breaks one rule and leaves the rest alone. A side of 8 is a power of two but below
    // the 12-pixel cell; 24 is wide enough but no power of two; 6 cells across would need 72
    // pixels of 64. Cutting 20 bytes into the table leaves one whole entry and a quarter of the
    // second. A length equal to the whole file overruns it, since the cell starts after the table.
    const Case cases[] = {
        {"another kind of file", "RLRUNS1\n" + good.substr(8), good.size()},
        {"cut inside the table", good.substr(0, firstSpan + 20), firstSpan + 20},
        {"a page narrower than a cell", set32(good, 28, 8), good.size()},
        {"a page side that is not a power of two", set32(good, 28, 24), good.size()},
        {"more cells across than the sheet holds", set32(good, 20, 6), good.size()},
        {"no cells", set32(good, 24, 0), good.size()},
        {"a cell past the file's end", set64(good, firstSpan + 8, good.size()), good.size()},
        {"a cell inside the table", set64(good, firstSpan, 8), good.size()},
    };
    for (const Case& c : cases) {
        AtlasPagesIndex index;
        EXPECT_FALSE(engine::ReadAtlasPagesIndex(c.file, c.size, index)) << c.what;
    }
    // A cell whose pixels were made from another PNG, or are cut short, is not decoded.
    AtlasPagesIndex index;
    ASSERT_TRUE(engine::ReadAtlasPagesIndex(good, good.size(), index));
    const auto& span = index.cells[3];
    const std::string runs = good.substr(span.offset, span.length);
    std::vector<std::uint8_t> page(kPage * kPage * 4);
    AtlasPagesIndex otherPng = index;
    // One flipped bit is enough: the decoder compares the hash in the index with the one the cell
    // was encoded with.
    otherPng.pngHash ^= 1;
    EXPECT_FALSE(engine::DecodeAtlasPage(runs, otherPng, page.data(), kPage * 4));
    EXPECT_FALSE(engine::DecodeAtlasPage(runs.substr(0, runs.size() - 1), index, page.data(), kPage * 4));
    // The untouched bytes with the right index do decode, so the two refusals above come from the
    // changes and not from the cell itself.
    EXPECT_TRUE(engine::DecodeAtlasPage(runs, index, page.data(), kPage * 4));
}

TEST(AtlasPages, PagesMadeFromAnotherPngAreNotUsed) {
    const fs::path dir = platformtest::TestFolder();
    const fs::path png = WriteSheet(dir, true);
    AtlasPagesIndex index;
    // The reader is given the PNG's path and finds the pages beside it under the same name.
    ASSERT_TRUE(engine::sdl::ReadAtlasPages(png.string(), index));
    std::string error;
    SDL_Surface* page = engine::sdl::LoadAtlasPage(png.string(), index, 6, error);
    ASSERT_NE(page, nullptr) << error;
    EXPECT_EQ(page->w, kPage);
    SDL_FreeSurface(page);
    // The PNG redrawn since: its pages no longer count.
    std::vector<std::uint8_t> other = SheetPixels();
    // Only the top-left pixel changes, in cell 0, and the pages file is left as it was. That still
    // rules out all the pages, because the check covers the whole PNG and not single cells.
    other[0] ^= 0xff;
    ASSERT_TRUE(platformtest::WritePng(png, kSheet, kSheet, other));
    EXPECT_FALSE(engine::sdl::ReadAtlasPages(png.string(), index));
}

// Quads showing cells of the sheet the ways the game shows them: inset a little (the terrain), edge
// to edge (a rider's frame), flipped, scaled up with smoothing and turned.
engine::DrawList CellQuads(const engine::Texture* sheet) {
    using platformtest::Quad;
    // Gives a quad the texture coordinates of cell c, drawn in by `inset`, a fraction of a cell
    // (0.00685 is about 0.08 pixel). v runs upwards while rows count downwards, hence the 1 - ...:
    // cell 7 without inset spans u 0.375 to 0.5625, and v 0.8125 at its top to 0.625 at its
    // bottom.
    auto cell = [](engine::DrawItem q, int c, float inset) {
        const float col = static_cast<float>(c % kAcross), row = static_cast<float>(c / kAcross);
        const float f = float(kCell) / kSheet;
        const float u0 = (col + inset) * f, u1 = (col + 1 - inset) * f;
        const float vTop = 1 - (row + inset) * f, vBottom = 1 - (row + 1 - inset) * f;
        // Quad's corners: top-left, top-right, bottom-right, bottom-left.
        const float us[4] = {u0, u1, u1, u0}, vs[4] = {vTop, vTop, vBottom, vBottom};
        for (int k = 0; k < 4; ++k) {
            q.vertices[static_cast<std::size_t>(k)].u = us[k];
            q.vertices[static_cast<std::size_t>(k)].v = vs[k];
        }
        return q;
    };
    const engine::Color white{1, 1, 1, 1}, tint{1, 0.5f, 0.8f, 0.7f};
    std::vector<engine::DrawItem> items;
    // The quads' sizes set the scale: this one shows 12 pixels at 1:1, the next is twice as large
    // and the tinted one three times. The mirrored one has its left and right x exchanged.
    items.push_back(cell(Quad(2, 2, 14, 14, white, sheet), 0, 0.00685f));
    items.push_back(cell(Quad(20, 2, 44, 26, white, sheet), 7, 0.00685f));
    items.push_back(cell(Quad(50, 4, 86, 40, tint, sheet), 13, 0));
    items.push_back(cell(Quad(90, 40, 78, 52, white, sheet), 19, 0));  // mirrored
    // Turned about its centre (25, 45). 0.8 and 0.6 are a cosine and sine (0.64 + 0.36 = 1), so
    // the size is kept: corner (10, 30) goes to (22, 24). Both offsets are taken before either
    // coordinate is overwritten.
    engine::DrawItem turned = cell(Quad(10, 30, 40, 60, white, sheet), 7, 0);
    for (engine::DrawVertex& v : turned.vertices) {
        const float x = v.x - 25, y = v.y - 45;
        v.x = 25 + 0.8f * x - 0.6f * y;
        v.y = 45 + 0.6f * x + 0.8f * y;
    }
    items.push_back(turned);
    // Two cells of one mesh, one after the other.
    engine::DrawItem two = cell(Quad(60, 44, 72, 56, white, sheet), 2, 0.00685f);
    const engine::DrawItem second = cell(Quad(72, 44, 84, 56, white, sheet), 3, 0.00685f);
    // The second quad's indices count from its own first corner. Its vertices go in after the
    // first quad's four, so each index moves up by 4; without that both quads would draw cell 2.
    for (const int i : second.indices)
        two.indices.push_back(i + 4);
    two.vertices.insert(two.vertices.end(), second.vertices.begin(), second.vertices.end());
    items.push_back(two);
    return platformtest::Frame(96, 64, {0.2f, 0.3f, 0.4f, 1}, items);
}

// The renderer keeps its loaded textures from one call to the next, which the cache counts in the
// test below rely on.
std::vector<std::uint8_t> Draw(const engine::DrawList& list, engine::headless::OffscreenRenderer& r) {
    r.Draw(list);
    return r.Pixels();
}

TEST(AtlasPages, APagedSheetDrawsTheVeryPixelsOfTheWholeSheetReadingOnlyTheCellsDrawn) {
    const fs::path dir = platformtest::TestFolder();
    for (const engine::FilterMode filter : {engine::FilterMode::Bilinear, engine::FilterMode::Point}) {
        SCOPED_TRACE(filter == engine::FilterMode::Point ? "nearest" : "smoothed");
        // Separate folders, so that no pages lie beside the first PNG and its texture can only be
        // drawn whole.
        engine::Texture whole{"sheet", WriteSheet(dir / "whole", false).string(), filter};
        engine::Texture paged{"sheet", WriteSheet(dir / "paged", true).string(), filter};
        std::string error;
        // New renderers for each filter, so the texture counts below start from nothing.
        auto a = engine::headless::OffscreenRenderer::Create(96, 64, error);
        auto b = engine::headless::OffscreenRenderer::Create(96, 64, error);
        ASSERT_TRUE(a && b) << error;
        const std::vector<std::uint8_t> fromWhole = Draw(CellQuads(&whole), *a);
        const std::vector<std::uint8_t> fromPages = Draw(CellQuads(&paged), *b);
        EXPECT_TRUE(fromWhole == fromPages) << "the pages draw other pixels";
        // Cells 0, 2, 3, 7, 13 and 19, each read once; the sheet itself never.
        EXPECT_EQ(b->drawing().cachedTextureCount(), 6u);
        // A mesh that spans two cells of one triangle is drawn from the whole sheet.
        engine::DrawList across = platformtest::Frame(96, 64, {0, 0, 0, 1}, {});
        // This quad does not go through `cell`, so it keeps the texture coordinates that Quad
        // gives it.
        engine::DrawItem q = platformtest::Quad(0, 0, 40, 40, {1, 1, 1, 1}, &paged);
        across.passes[0].items.push_back(q);
        // Copied before the texture is exchanged, so the two frames differ in nothing but the
        // sheet they draw from.
        engine::DrawList acrossWhole = across;
        acrossWhole.passes[0].items[0].texture = &whole;
        EXPECT_TRUE(Draw(acrossWhole, *a) == Draw(across, *b));
        // The six pages from the first frame are still held, and the whole sheet is now loaded as
        // the seventh texture.
        EXPECT_EQ(b->drawing().cachedTextureCount(), 7u);
    }
}

TEST(AtlasPages, TheShippedSheetsPagesHoldTheirPngsCells) {
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(RIDGELINE_GENERATED_ASSETS) / "Textures")) {
        if (entry.path().extension() != ".pages") continue;
        fs::path png = entry.path();
        png.replace_extension(".png");
        SCOPED_TRACE(png.string());
        AtlasPagesIndex index;
        ASSERT_TRUE(engine::sdl::ReadAtlasPages(png.string(), index))
            << "the pages were not made from the PNG";
        SDL_Surface* loaded = IMG_Load(png.string().c_str());
        ASSERT_NE(loaded, nullptr);
        // RGBA32 means the bytes lie in the order red, green, blue, alpha whatever the machine's
        // byte order, which the byte comparison below needs.
        SDL_Surface* sheet = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(index.sheetWidth, sheet->w);
        EXPECT_EQ(index.sheetHeight, sheet->h);
        for (int c = 0; c < index.cellCount(); ++c) {
            std::string error;
            SDL_Surface* page = engine::sdl::LoadAtlasPage(png.string(), index, c, error);
            ASSERT_NE(page, nullptr) << "cell " << c << ": " << error;
            bool same = true;
            // Compared row by row because the page and the sheet have different pitches. Only the
            // cell's own pixels count, not the rest of the page, and the loop stops at the first
            // row that differs.
            for (int y = 0; y < index.cellPixels && same; ++y)
                same = std::memcmp(static_cast<const std::uint8_t*>(page->pixels) + y * page->pitch,
                                   static_cast<const std::uint8_t*>(sheet->pixels) +
                                       (index.CellY(c) + y) * sheet->pitch + index.CellX(c) * 4,
                                   static_cast<std::size_t>(index.cellPixels) * 4) == 0;
            EXPECT_TRUE(same) << "cell " << c << " differs from the PNG";
            SDL_FreeSurface(page);
        }
        SDL_FreeSurface(sheet);
        // Counted so that a folder without any pages fails the test instead of passing with
        // nothing compared.
        ++checked;
    }
    // The terrain atlases and the riders' sheets.
    EXPECT_EQ(checked, 10);
}

}  // namespace
