/*
 * Builds the variant tile for a class number whose first digit is a location and whose remaining
 * digits are an entry, so 247 means location 2, entry 47. Numbers that do not fit, or entries not
 * replaced at that location, give nullptr.
 */
#include "game/level/tiles/InterimVariants.h"

#include <algorithm>
#include <string>

#include "game/level/TileRegistry.h"
#include "game/level/tiles/AllTiles.h"

std::unique_ptr<Tile> MakeInterimVariant(int classNumber) {
    // Guarantees a second digit for the code below.
    if (classNumber < 10) return nullptr;
    const std::string digits = std::to_string(classNumber);
    const int location = digits[0] - '0';
    if (digits[1] == '0') return nullptr;  // no entry number starts with a zero
    const int entry = std::stoi(digits.substr(1));
    const std::vector<int>& replaced = TileRegistry::ReplacedEntries(location);
    if (std::find(replaced.begin(), replaced.end(), entry) == replaced.end()) return nullptr;
    switch (entry) {
// The template needs its tile type at compile time, so each listed id becomes its own case.
#define RIDGELINE_INTERIM_CASE(n) \
    case n:                       \
        return std::make_unique<InterimVariant<Tile##n>>(classNumber);
        RIDGELINE_BASE_TILE_IDS(RIDGELINE_INTERIM_CASE)
#undef RIDGELINE_INTERIM_CASE
        default:
            return nullptr;
    }
}
