// Makers of the tile classes: the base classes Tile1 ... Tile120 and the location variants
// (class number = location digit followed by the base id, e.g. 213, 3104, 4120).
#pragma once

#include <memory>
#include <vector>

#include "game/level/Tile.h"

// The base class of this id (1-120), or nullptr for any other number.
std::unique_ptr<Tile> MakeBaseTile(int id);
// The class number of a location's variant of an entry: the location digit followed by the entry
// (location 2, entry 13: 213; location 3, entry 104: 3104).
int VariantClassNumber(int location, int entry);
// The location variant with this class number, or nullptr when there is no such class.
std::unique_ptr<Tile> MakeLocationTile(int classNumber);
