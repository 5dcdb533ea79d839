// The level grid and its text form: one grid row per line, cells separated by commas, tile ids in
// decimal. The grid ends at the first blank line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class LevelGrid {
public:
    // The largest level the game reads: 4096 cells wide and 512 lines high (the grid's defaults
    // are 180 x 90). A bigger text is refused before any grid is made.
    static constexpr int kMaxColumns = 4096;
    static constexpr int kMaxRows = 512;
    // Tile ids run from 0 (air) to this.
    static constexpr int kLastTileId = 120;

    LevelGrid() = default;
    LevelGrid(int rows, int columns)
        : rows_(rows), columns_(columns), cells_(std::size_t(rows) * columns, 0) {}

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    bool empty() const { return cells_.empty(); }
    // The id at [row, column]; 0 outside the grid.
    int At(int row, int column) const {
        if (row < 0 || column < 0 || row >= rows_ || column >= columns_) return 0;
        return cells_[std::size_t(row) * columns_ + column];
    }
    void Set(int row, int column, int id) {
        if (row < 0 || column < 0 || row >= rows_ || column >= columns_) return;
        cells_[std::size_t(row) * columns_ + column] = id;
    }

private:
    int rows_ = 0, columns_ = 0;
    std::vector<int> cells_;
};

struct LevelParseResult {
    bool ok = false;
    LevelGrid grid;
    // When !ok: what is wrong, naming the line and cell (1-based), e.g. "line 3, cell 7: 'x' is not a
    // whole number". A text without any grid line gives "the level has no grid lines".
    std::string error;
    // Cells whose id is outside 0-120: they were made air. The first few cells are named here, one
    // entry per cell in the same format; warningCount counts them all.
    static constexpr std::size_t kWarningsKept = 5;
    std::vector<std::string> warnings;
    int warningCount = 0;
};

// Reads a level text. Lines are split at line feeds and trimmed (so CR LF and trailing blanks are
// harmless); a later line may be shorter than the first (missing cells are air) but not longer. A
// grid wider or higher than the limits above is refused.
LevelParseResult ParseLevelText(std::string_view text);
