#include "game/level/LevelGrid.h"

#include <charconv>

namespace {

std::string_view Trim(std::string_view s) {
    const char* ws = " \t\r\n\v\f";
    const auto b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        const auto p = s.find(sep, start);
        if (p == std::string_view::npos) {
            out.push_back(s.substr(start));
            return out;
        }
        out.push_back(s.substr(start, p - start));
        start = p + 1;
    }
}

std::string Where(std::size_t line, std::size_t cell) {
    return "line " + std::to_string(line + 1) + ", cell " + std::to_string(cell + 1);
}

}  // namespace

LevelParseResult ParseLevelText(std::string_view text) {
    LevelParseResult result;
    std::vector<std::string_view> lines;
    for (std::string_view raw : Split(text, '\n')) {
        std::string_view line = Trim(raw);
        if (line.empty()) break;
        lines.push_back(line);
    }
    if (lines.empty()) {
        result.error = "the level has no grid lines";
        return result;
    }
    const auto firstCells = Split(lines[0], ',');
    LevelGrid grid(static_cast<int>(lines.size()), static_cast<int>(firstCells.size()));
    for (std::size_t j = 0; j < lines.size(); ++j) {
        const auto cells = Split(lines[j], ',');
        if (cells.size() > firstCells.size()) {
            result.error = "line " + std::to_string(j + 1) + " has " + std::to_string(cells.size()) +
                           " cells, more than the " + std::to_string(firstCells.size()) +
                           " of the first line";
            return result;
        }
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const std::string_view cell = Trim(cells[k]);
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
