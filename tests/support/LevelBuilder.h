// Builds small level texts for tests: air everywhere but the cells put in.
#pragma once

#include <string>
#include <vector>

class LevelBuilder {
public:
    // One cell of a level line, after a comma unless it is the line's first. Appended piece by
    // piece: GCC 12 at -O3 misreads "," + std::to_string(...) as an overlapping copy.
    static void AppendCell(std::string& line, std::size_t column, int id) {
        if (column > 0) line += ',';
        line += std::to_string(id);
    }

    LevelBuilder(int columns, int rows) : cells_(rows, std::vector<int>(columns, 0)) {}
    LevelBuilder& Put(int column, int row, int id) {
        cells_.at(row).at(column) = id;
        return *this;
    }
    // Cells column0..column1 (inclusive) of a row.
    LevelBuilder& Row(int row, int column0, int column1, int id) {
        for (int c = column0; c <= column1; ++c)
            Put(c, row, id);
        return *this;
    }
    std::string Text() const {
        std::string s;
        for (const auto& row : cells_) {
            for (std::size_t i = 0; i < row.size(); ++i)
                AppendCell(s, i, row[i]);
            s += "\n";
        }
        return s;
    }

private:
    std::vector<std::vector<int>> cells_;
};
