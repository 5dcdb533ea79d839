// The course language: a short text that describes a level as a header (location, size, start
// row), pieces laid left to right along one ground line (flat ground, slopes, bumps, kickers, pits,
// drops, rails, ledges, rocks), markers (tokens, stars, boosts, checkpoints, the finish) and
// hazards, with comments. BuildCourse turns it into the level file the game loads. README.md in
// this folder teaches the language; this header is the builder's interface.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/level/LevelGrid.h"

namespace courses {

struct CourseResult {
    bool ok = false;
    // The level file: one grid row per line, cells separated by commas, every line ending in a
    // line feed. Empty when !ok.
    std::string levelText;
    LevelGrid grid;
    // Every problem found, each naming the description and its line: "Level1.course:12: ...".
    // A problem of the whole course (the token count, a missing finish) names the file alone.
    std::vector<std::string> errors;
};

struct BuildOptions {
    // The rules of a whole level: exactly five tokens, a finish, and flat ground under the rider's
    // start. Off for a sketch of a few pieces (the pictures of the pieces).
    bool wholeLevel = true;
};

// Builds the level that `source` describes. `fileName` is only used to name the description in
// error messages.
CourseResult BuildCourse(std::string_view source, const std::string& fileName, BuildOptions options = {});

// The level file of a grid: ids separated by commas, one row per line.
std::string LevelText(const LevelGrid& grid);

}  // namespace courses
