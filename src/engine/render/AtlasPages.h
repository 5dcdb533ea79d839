// A sheet of equal square cells (a terrain atlas, a rider's frame sheet) stored a second time beside
// its PNG as one page per cell, so that a frame decodes and uploads only the cells it draws: a level
// uses a few dozen of its atlas's 121 pictures, and a rider shows one frame at a time.
//
// Each page is a square texture of `pageSide` pixels (a power of two) holding its cell's pixels at
// its top-left corner, transparent beyond. A power-of-two page keeps texture coordinates moved from
// the sheet into the page exact in floating point, so a page draws the very pixels the sheet would.
//
// Layout: the 8 bytes "RLPAGES1", then the sheet's width and height, the cell side, cells across,
// cells down and the page side as 32-bit numbers, the PNG's size and hash as 64-bit numbers (all
// little-endian), then for each cell (row by row) the offset and length of its pixels in the file as
// 64-bit numbers. A cell's pixels are a picture-runs file (PictureRuns.h) of the cell, RGBA.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AtlasPagesIndex {
    int sheetWidth = 0, sheetHeight = 0;
    int cellPixels = 0;
    int cellsAcross = 0, cellsDown = 0;
    int pageSide = 0;
    std::uint64_t pngSize = 0;
    std::uint64_t pngHash = 0;
    struct Span {
        std::uint64_t offset = 0, length = 0;
    };
    std::vector<Span> cells;  // cellsAcross * cellsDown, row by row

    int cellCount() const { return cellsAcross * cellsDown; }
    // The cell whose square holds the whole box [x0, x1] x [y0, y1] (sheet pixels, y down), edges
    // included; -1 when none does (the box spans cells or leaves the grid).
    int CellHolding(float x0, float y0, float x1, float y1) const;
    // The top-left pixel of a cell in the sheet.
    int CellX(int cell) const { return (cell % cellsAcross) * cellPixels; }
    int CellY(int cell) const { return (cell / cellsAcross) * cellPixels; }
};

// Bytes of the header before the cell table.
constexpr std::size_t kAtlasPagesHeaderBytes = 48;

// The pages file of a sheet whose rows (sheetWidth * 4 bytes each, RGBA, no padding) are `rgba`;
// `index` gives the grid, page side and PNG (its cells are filled in).
std::string EncodeAtlasPages(AtlasPagesIndex index, const std::uint8_t* rgba);

// Reads the header and cell table from the first bytes of a pages file whose whole size is
// `fileSize`; false when they are not such a file, its grid does not fit the sheet, a page cannot
// hold a cell, or a cell's span leaves the file.
bool ReadAtlasPagesIndex(std::string_view head, std::uint64_t fileSize, AtlasPagesIndex& index);
// Bytes of the header and table of a pages file, read from its header alone (0 when `head` is not
// the header of one).
std::size_t AtlasPagesIndexBytes(std::string_view head);

// Writes the pixels of one cell (`runs`, the bytes of its span) into a page of `index.pageSide`
// pixels a side, rows `pitch` bytes apart from `out`, which the caller has cleared; red and blue
// swapped when `swapRedBlue`. False when the runs are not the cell's picture.
bool DecodeAtlasPage(std::string_view runs, const AtlasPagesIndex& index, std::uint8_t* out,
                     std::size_t pitch, bool swapRedBlue = false);

}  // namespace engine
