/*
 * Makes and owns one object per tile class, in a map keyed by class number, and lends out plain
 * pointers to them. A table is filled in two steps: FillBaseMappings clears it and enters the base
 * objects, then ApplyLocationVariants puts a location's own objects over them, so the order
 * matters. ReplacedEntries decides both which variants are made and which entries are replaced.
 */
#include "game/level/TileRegistry.h"

#include <string>

#include "engine/core/Log.h"
#include "game/level/TileCatalogue.h"

namespace {

// Both ends are included, so {13, 14} gives 13 and 14, and {34, 34} gives just 34.
std::vector<int> Ranges(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<int> out;
    for (auto [from, to] : ranges)
        for (int i = from; i <= to; ++i)
            out.push_back(i);
    return out;
}

}  // namespace

// The lists are built once, on the first call, and live until the program ends, so callers may
// keep the reference. An unknown location gets the empty list, and loops over it do nothing.
const std::vector<int>& TileRegistry::ReplacedEntries(int location) {
    static const std::vector<int> none;
    static const std::vector<int> location2 = Ranges({{13, 14},
                                                      {29, 31},
                                                      {34, 34},
                                                      {37, 43},
                                                      {46, 63},
                                                      {66, 85},
                                                      {87, 93},
                                                      {97, 98},
                                                      {103, 104},
                                                      {109, 109},
                                                      {111, 120}});
    static const std::vector<int> location3 = Ranges(
        {{13, 14}, {19, 21}, {28, 33}, {37, 43}, {46, 55}, {62, 63}, {66, 93}, {102, 104}, {109, 120}});
    static const std::vector<int> location4 = Ranges({{13, 14},
                                                      {32, 32},
                                                      {34, 34},
                                                      {37, 38},
                                                      {41, 43},
                                                      {46, 63},
                                                      {66, 69},
                                                      {75, 75},
                                                      {77, 77},
                                                      {80, 93},
                                                      {102, 104},
                                                      {109, 118},
                                                      {120, 120}});
    switch (location) {
        case 2:
            return location2;
        case 3:
            return location3;
        case 4:
            return location4;
        default:
            return none;
    }
}

TileRegistry::TileRegistry() {
    for (int id = 1; id < numberOfTiles; ++id)
        if (auto t = MakeBaseTile(id)) tiles_[id] = std::move(t);
    // A further location would need its list in ReplacedEntries and its case in MakeLocationTile
    // as well as a wider range here.
    for (int location = 2; location <= 4; ++location) {
        for (int entry : ReplacedEntries(location)) {
            // Variants can share the map with the base classes: the smallest replaced entry is 13,
            // so variant numbers start at 213, above the last base id, 120.
            const int classNumber = VariantClassNumber(location, entry);
            // A listed entry without a class is logged and left out; Get then returns nullptr for
            // it and the table keeps its base object.
            if (auto t = MakeLocationTile(classNumber))
                tiles_[classNumber] = std::move(t);
            else
                engine::Log("No tile class " + std::to_string(classNumber));
        }
    }
}

Tile* TileRegistry::Get(int classNumber) const {
    auto it = tiles_.find(classNumber);
    return it == tiles_.end() ? nullptr : it->second.get();
}

void TileRegistry::FillBaseMappings(Mappings& mappings) const {
    mappings.fill(nullptr);
    for (int id = 1; id < numberOfTiles; ++id)
        mappings[id] = Get(id);
    // Must come after the loop, which has just entered class 102 here. Locations 3 and 4 list 102
    // and can replace it again later.
    mappings[102] = Get(1);
}

// Expects a table already filled by FillBaseMappings, since it writes just the replaced entries.
void TileRegistry::ApplyLocationVariants(int location, Mappings& mappings) const {
    for (int entry : ReplacedEntries(location)) {
        const int classNumber = VariantClassNumber(location, entry);
        if (Tile* t = Get(classNumber)) mappings[entry] = t;
    }
    // Entry 119 is missing from location 4's list, so without this line it would keep the base
    // object of class 119.
    if (location == 4) mappings[119] = Get(1);
}
