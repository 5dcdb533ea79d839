// The grid shared by the terrain atlases and the rider sheets: a 2048-pixel square texture holding
// 11 x 11 cells of 0.08984375 of its side (184 pixels each), cell n in column n mod 11 and row
// n div 11 counted from the top. The 11 cells fill 2024 pixels; the last 24 rows and columns stay clear.
#pragma once

namespace artgen {

constexpr int kSheetPixels = 2048;
constexpr double kCellFraction = 0.08984375;
constexpr int kCellPixels = 184;  // kCellFraction * kSheetPixels
constexpr int kCellsAcross = 11;
constexpr int kCellCount = kCellsAcross * kCellsAcross;  // ids / frames 0-120
// The game samples each terrain cell inset by this fraction of a cell on every side.
constexpr double kCellSampleInset = 0.00685;

static_assert(kCellFraction * kSheetPixels == kCellPixels);

// Each cell is also stored as a page of its own, a 256-pixel square (the power of two above a cell).
constexpr int kPagePixels = 256;
static_assert(kPagePixels >= kCellPixels && kPagePixels / 2 < kCellPixels);

struct CellOrigin {
    int x, y;  // top-left pixel of the cell
};

constexpr CellOrigin CellAt(int n) {
    return {(n % kCellsAcross) * kCellPixels, (n / kCellsAcross) * kCellPixels};
}

}  // namespace artgen
