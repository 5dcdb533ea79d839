/*
 * Packs a sheet into separately encoded cells and unpacks them one at a time. A reader passes the
 * fixed header to AtlasPagesIndexBytes to learn how many bytes to load, gives those to
 * ReadAtlasPagesIndex for checking, and then hands the bytes of one span to DecodeAtlasPage. The
 * PNG's size and hash are stored in the header and again in each cell, so a cell made from another
 * picture is refused.
 */
#include "engine/render/AtlasPages.h"

#include <cmath>
#include <cstring>

#include "engine/render/PictureRuns.h"

namespace engine {

namespace {

constexpr char kMagic[8] = {'R', 'L', 'P', 'A', 'G', 'E', 'S', '1'};
constexpr std::size_t kSpanBytes = 16;
// Far beyond any sheet the game has; keeps every count and size well inside 64 bits.
constexpr int kLargestSide = 16384;

// Clearing the lowest set bit leaves zero only for a power of two: 64 & 63 is 0, but 96 & 95 is
// 64.
bool PowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

}  // namespace

// The top-left corner chooses the cell and the far corner must not pass its edge. With 32-pixel
// cells, x from 32 to 64 fits column 1, while 30 to 34 starts in column 0, passes 32 and gives -1.
int AtlasPagesIndex::CellHolding(float x0, float y0, float x1, float y1) const {
    // The comparisons are negated so that a NaN coordinate, which fails every comparison, is
    // refused too.
    if (cellPixels <= 0 || !(x0 >= 0) || !(y0 >= 0) || !(x1 >= x0) || !(y1 >= y0)) return -1;
    // Whole pixels first, so a coordinate just short of a cell's edge never rounds into the next.
    const double fx = std::floor(double(x0)), fy = std::floor(double(y0));
    // Compared as doubles before the casts below, because converting a value too large for int is
    // undefined.
    if (fx >= double(cellPixels) * cellsAcross || fy >= double(cellPixels) * cellsDown) return -1;
    const int cx = static_cast<int>(fx) / cellPixels, cy = static_cast<int>(fy) / cellPixels;
    if (double(x1) > double(cx + 1) * cellPixels || double(y1) > double(cy + 1) * cellPixels) return -1;
    return cy * cellsAcross + cx;
}

// The grid must lie inside the sheet, since rows are copied straight out of `rgba`. Offsets are
// worked out while the table is written, so `index.cells` is not read.
std::string EncodeAtlasPages(AtlasPagesIndex index, const std::uint8_t* rgba) {
    const int n = index.cellCount();
    std::vector<std::string> cells(static_cast<std::size_t>(n));
    std::vector<std::uint8_t> cell(static_cast<std::size_t>(index.cellPixels) * index.cellPixels * 4);
    PictureRunsHeader h;
    h.width = h.height = index.cellPixels;
    h.channels = 4;
    h.pngSize = index.pngSize;
    h.pngHash = index.pngHash;
    const std::size_t rowBytes = static_cast<std::size_t>(index.cellPixels) * 4;
    for (int c = 0; c < n; ++c) {
        // Rows are adjacent in the cell buffer but a whole sheet width apart in the source, hence
        // one copy per row. With 4 cells of 32 pixels across, cell 5 starts at x 32, y 32.
        for (int y = 0; y < index.cellPixels; ++y)
            std::memcpy(
                cell.data() + static_cast<std::size_t>(y) * rowBytes,
                rgba + (static_cast<std::size_t>(index.CellY(c) + y) * index.sheetWidth + index.CellX(c)) * 4,
                rowBytes);
        cells[static_cast<std::size_t>(c)] = EncodePictureRuns(h, cell.data());
    }
    std::string out(kMagic, sizeof kMagic);
    // ReadAtlasPagesIndex reads these six back in the same order, and AtlasPagesIndexBytes expects
    // the cell counts at bytes 20 and 24.
    for (int v : {index.sheetWidth, index.sheetHeight, index.cellPixels, index.cellsAcross, index.cellsDown,
                  index.pageSide})
        PutLittleEndian(out, static_cast<std::uint32_t>(v), 4);
    PutLittleEndian(out, index.pngSize, 8);
    PutLittleEndian(out, index.pngHash, 8);
    // Pixels begin right after the table: with 4 cells the first offset is 48 + 16 * 4 = 112, and
    // if that cell takes 100 bytes the second starts at 212.
    std::uint64_t at = kAtlasPagesHeaderBytes + kSpanBytes * static_cast<std::uint64_t>(n);
    for (const std::string& c : cells) {
        PutLittleEndian(out, at, 8);
        PutLittleEndian(out, c.size(), 8);
        at += c.size();
    }
    for (const std::string& c : cells)
        out += c;
    return out;
}

std::size_t AtlasPagesIndexBytes(std::string_view head) {
    if (head.size() < kAtlasPagesHeaderBytes || std::memcmp(head.data(), kMagic, sizeof kMagic) != 0)
        return 0;
    const std::uint64_t across = GetLittleEndian(head, 20, 4), down = GetLittleEndian(head, 24, 4);
    if (across < 1 || down < 1 || across > kLargestSide || down > kLargestSide) return 0;
    return kAtlasPagesHeaderBytes + kSpanBytes * static_cast<std::size_t>(across * down);
}

// The result is built in a local and moved out last, so a failure leaves the caller's index
// untouched.
bool ReadAtlasPagesIndex(std::string_view head, std::uint64_t fileSize, AtlasPagesIndex& index) {
    const std::size_t tableEnd = AtlasPagesIndexBytes(head);
    if (tableEnd == 0 || head.size() < tableEnd || fileSize < tableEnd) return false;
    int v[6];
    for (int i = 0; i < 6; ++i) {
        const std::uint64_t x = GetLittleEndian(head, 8 + 4 * static_cast<std::size_t>(i), 4);
        if (x < 1 || x > kLargestSide) return false;
        v[i] = static_cast<int>(x);
    }
    AtlasPagesIndex r;
    r.sheetWidth = v[0];
    r.sheetHeight = v[1];
    r.cellPixels = v[2];
    r.cellsAcross = v[3];
    r.cellsDown = v[4];
    r.pageSide = v[5];
    if (long(r.cellPixels) * r.cellsAcross > r.sheetWidth ||
        long(r.cellPixels) * r.cellsDown > r.sheetHeight || r.pageSide < r.cellPixels ||
        !PowerOfTwo(r.pageSide))
        return false;
    r.pngSize = GetLittleEndian(head, 32, 8);
    r.pngHash = GetLittleEndian(head, 40, 8);
    r.cells.resize(static_cast<std::size_t>(r.cellCount()));
    for (std::size_t c = 0; c < r.cells.size(); ++c) {
        const std::size_t at = kAtlasPagesHeaderBytes + kSpanBytes * c;
        auto& span = r.cells[c];
        span.offset = GetLittleEndian(head, at, 8);
        span.length = GetLittleEndian(head, at + 8, 8);
        // The length is compared with what remains after the offset, because adding two 64-bit
        // numbers from the file could wrap round. The offset is checked first, so the subtraction
        // cannot go below zero.
        if (span.offset < tableEnd || span.offset > fileSize || span.length > fileSize - span.offset)
            return false;
    }
    index = std::move(r);
    return true;
}

bool DecodeAtlasPage(std::string_view runs, const AtlasPagesIndex& index, std::uint8_t* out,
                     std::size_t pitch, bool swapRedBlue) {
    PictureRunsHeader h;
    if (!ReadPictureRunsHeader(runs, h) || h.width != index.cellPixels || h.height != index.cellPixels ||
        h.channels != 4 || h.pngSize != index.pngSize || h.pngHash != index.pngHash ||
        index.pageSide < index.cellPixels || pitch < static_cast<std::size_t>(index.pageSide) * 4)
        return false;
    return DecodePictureRuns(runs, h, out, pitch, swapRedBlue);
}

}  // namespace engine
