// One shared object of every tile class, and the table from cell id to the object that gives the
// cell its behaviour.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "game/level/Tile.h"

class TileRegistry {
public:
    static constexpr int numberOfTiles = 121;
    using Mappings = std::array<Tile*, numberOfTiles>;

    // Makes one object of every base class and every location variant.
    TileRegistry();

    // The object of a tile class by its number (1-120, or a variant such as 213), or nullptr.
    Tile* Get(int classNumber) const;
    // Entry 0 empty; entry n the object of class n; entry 102 (a boulder cell) the tile-1 object.
    void FillBaseMappings(Mappings& mappings) const;
    // Replaces the entries that location 2, 3 or 4 has its own classes for; location 4 also maps 119
    // (a police-car start cell) to the tile-1 object. Other locations change nothing.
    void ApplyLocationVariants(int location, Mappings& mappings) const;

    // The entries a location replaces (empty for location 1 and any other number).
    static const std::vector<int>& ReplacedEntries(int location);

private:
    std::map<int, std::unique_ptr<Tile>> tiles_;
};
