#include "game/level/LevelGrid.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// The part of `s` from `start` up to the next `sep` (or the end); `start` moves past it, to npos
// after the last part.
std::string_view NextPart(std::string_view s, std::size_t& start, char sep) {
    const std::size_t p = s.find(sep, start);
    const std::string_view part =
        s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start);
    start = p == std::string_view::npos ? std::string_view::npos : p + 1;
    return part;
}

std::string Where(std::size_t line, std::size_t cell) {
    return "line " + std::to_string(line + 1) + ", cell " + std::to_string(cell + 1);
}

}  // namespace

LevelParseResult ParseLevelText(std::string_view text) {
    LevelParseResult result;
    // The grid's lines: up to the first that is blank once trimmed.
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start != std::string_view::npos;) {
        const std::string_view line = Trim(NextPart(text, start, '\n'));
        if (line.empty()) break;
        lines.push_back(line);
    }
    if (lines.empty()) {
        result.error = "the level has no grid lines";
        return result;
    }
    auto cellsIn = [](std::string_view line) {
        return static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1;
    };
    const std::size_t width = cellsIn(lines[0]);
    LevelGrid grid(static_cast<int>(lines.size()), static_cast<int>(width));
    for (std::size_t j = 0; j < lines.size(); ++j) {
        const std::size_t count = cellsIn(lines[j]);
        if (count > width) {
            result.error = "line " + std::to_string(j + 1) + " has " + std::to_string(count) +
                           " cells, more than the " + std::to_string(width) + " of the first line";
            return result;
        }
        std::size_t start = 0;
        for (std::size_t k = 0; k < count; ++k) {
            const std::string_view cell = Trim(NextPart(lines[j], start, ','));
            long long value = 0;
            const char* first = cell.data();
            const char* last = cell.data() + cell.size();
            if (!cell.empty() && *first == '+') ++first;
            auto [ptr, ec] = std::from_chars(first, last, value);
            if (ec == std::errc::result_out_of_range && ptr == last) {
                value = -1;  // a whole number, far outside the tile ids
            } else if (cell.empty() || ec != std::errc() || ptr != last) {
                result.error = Where(j, k) + ": '" + std::string(cell) + "' is not a whole number";
                return result;
            }
            if (value < 0 || value > 120) {
                result.warnings.push_back(Where(j, k) + ": tile id " + std::string(cell) +
                                          " is outside 0-120; the cell is left empty");
                value = 0;
            }
            grid.Set(static_cast<int>(j), static_cast<int>(k), static_cast<int>(value));
        }
    }
    result.ok = true;
    result.grid = std::move(grid);
    return result;
}
