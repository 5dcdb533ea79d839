/*
 * Turns comma-separated level text into a grid of tile ids, or into an error message. The text is
 * walked twice by the same kind of line walker: first only to count the rows, then, once the size
 * has passed the limits, to read the cells into a grid made at that size. A malformed cell or an
 * overlong line ends the parse at once, while a whole number outside the tile ids becomes air and
 * adds a warning.
 */
#include "game/level/LevelGrid.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Without the blanks at either end (a character test each: cells are short, and a level has many).
std::string_view Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    // Stops at b, so an all-blank input gives an empty view and the two indexes never cross.
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// Walks the grid lines of a level text: the trimmed lines up to the first blank one.
class GridLines {
public:
    explicit GridLines(std::string_view text) : rest_(text) {}
    // A blank line ends the walk for good: done_ stays set even if more text follows. "1,2\n"
    // gives one line, because the empty rest after the line feed counts as blank.
    bool Next(std::string_view& line) {
        if (done_) return false;
        const auto nl = rest_.find('\n');
        line = Trim(rest_.substr(0, nl));
        if (nl == std::string_view::npos) {
            done_ = true;
        } else {
            rest_.remove_prefix(nl + 1);
        }
        if (line.empty()) {
            done_ = true;
            return false;
        }
        return true;
    }

private:
    std::string_view rest_;
    bool done_ = false;
};

// Counts separators, so "1,2,3" has 3 cells and "1,2," also has 3, the last one empty.
std::size_t CellCount(std::string_view line) {
    return static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1;
}

std::string Where(std::size_t line, std::size_t cell) {
    return "line " + std::to_string(line + 1) + ", cell " + std::to_string(cell + 1);
}

}  // namespace

LevelParseResult ParseLevelText(std::string_view text) {
    LevelParseResult result;

    // The grid's size comes first, so that a text too big for a level is refused before its grid
    // is made.
    std::size_t rows = 0;
    std::string_view line;
    {
        GridLines lines(text);
        // Counting stops at 513, one past the limit, which is enough to tell too many rows from
        // exactly 512 without walking a huge text.
        while (rows <= static_cast<std::size_t>(LevelGrid::kMaxRows) && lines.Next(line))
            ++rows;
    }
    if (rows == 0) {
        result.error = "the level has no grid lines";
        return result;
    }
    if (rows > static_cast<std::size_t>(LevelGrid::kMaxRows)) {
        result.error = "the level has more than " + std::to_string(LevelGrid::kMaxRows) +
                       " lines; a level may be at most " + std::to_string(LevelGrid::kMaxColumns) +
                       " cells wide and " + std::to_string(LevelGrid::kMaxRows) + " lines high";
        return result;
    }
    GridLines lines(text);
    lines.Next(line);
    const std::size_t columns = CellCount(line);
    if (columns > static_cast<std::size_t>(LevelGrid::kMaxColumns)) {
        result.error = "line 1 has " + std::to_string(columns) + " cells; a level may be at most " +
                       std::to_string(LevelGrid::kMaxColumns) + " cells wide and " +
                       std::to_string(LevelGrid::kMaxRows) + " lines high";
        return result;
    }

    LevelGrid grid(static_cast<int>(rows), static_cast<int>(columns));
    for (std::size_t j = 0; j < rows; ++j) {
        // Row 0 was already fetched above to find the column count; fetching again here would skip
        // it.
        if (j > 0) lines.Next(line);
        if (const std::size_t cells = CellCount(line); cells > columns) {
            result.error = "line " + std::to_string(j + 1) + " has " + std::to_string(cells) +
                           " cells, more than the " + std::to_string(columns) + " of the first line";
            return result;
        }
        std::string_view rest = line;
        for (std::size_t k = 0;; ++k) {
            const auto comma = rest.find(',');
            const std::string_view cell = Trim(rest.substr(0, comma));
            long long value = 0;
            const char* first = cell.data();
            const char* last = cell.data() + cell.size();
            // std::from_chars takes a minus sign but no plus sign, so "+7" has to lose its plus to
            // be read as 7.
            if (!cell.empty() && *first == '+') ++first;
            auto [ptr, ec] = std::from_chars(first, last, value);
            // On overflow, ptr still ends up behind the digits. A 30-digit number is therefore
            // only warned about, while the same digits followed by "x" are an error.
            if (ec == std::errc::result_out_of_range && ptr == last) {
                value = -1;  // a whole number, far outside the tile ids
            } else if (cell.empty() || ec != std::errc() || ptr != last) {
                result.error = Where(j, k) + ": '" + std::string(cell) + "' is not a whole number";
                return result;
            }
            if (value < 0 || value > LevelGrid::kLastTileId) {
                // Only the first few are kept word for word; the rest are counted.
                if (result.warnings.size() < LevelParseResult::kWarningsKept)
                    result.warnings.push_back(Where(j, k) + ": tile id " + std::string(cell) +
                                              " is outside 0-120; the cell is left empty");
                // Eight bad cells give five texts and a count of 8.
                ++result.warningCount;
                value = 0;
            }
            grid.Set(static_cast<int>(j), static_cast<int>(k), static_cast<int>(value));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    // Set only here, so every earlier return leaves ok false and the grid empty, though warnings
    // may already be present.
    result.ok = true;
    result.grid = std::move(grid);
    return result;
}
