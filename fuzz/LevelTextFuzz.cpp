// The level text reader: any bytes give a grid within the size limits, with tile ids 0-120, or a
// refusal naming what is wrong.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "game/level/LevelGrid.h"

// Hands the raw bytes to the level parser as text, then checks either the refusal or the whole
// grid. The size checks come before the walk over the cells, and a broken rule aborts at once, so
// the loops run only on a grid within its limits.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LevelParseResult r = ParseLevelText(text);
    if (!r.ok) {
        fuzz::Require(!r.error.empty() && r.grid.empty(), "a refused level says why and has no grid");
        return 0;
    }
    const LevelGrid& g = r.grid;
    fuzz::Require(g.rows() >= 1 && g.rows() <= LevelGrid::kMaxRows, "rows within the limit");
    fuzz::Require(g.columns() >= 1 && g.columns() <= LevelGrid::kMaxColumns, "columns within the limit");
    for (int row = 0; row < g.rows(); ++row)
        for (int column = 0; column < g.columns(); ++column) {
            const int id = g.At(row, column);
            fuzz::Require(id >= 0 && id <= LevelGrid::kLastTileId, "every cell a tile id");
        }
    // The list of warnings is capped but the count is not held to that cap, so warningCount may be
    // larger than the list.
    fuzz::Require(r.warnings.size() <= LevelParseResult::kWarningsKept, "only the first warnings kept");
    fuzz::Require(r.warningCount >= static_cast<int>(r.warnings.size()), "every warning counted");
    return 0;
}
