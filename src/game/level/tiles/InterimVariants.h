// INTERIM: the location variants until each location's own tile behaviour is built. A variant
// placeholder behaves exactly as the base tile of the entry it replaces (its class number without
// the leading location digit: 213 -> tile 13, 3104 -> tile 104) and answers GetTileID with its own
// class number.
#pragma once

#include <memory>

#include "game/level/Tile.h"

template <class Base>
class InterimVariant final : public Base {
public:
    explicit InterimVariant(int classNumber) : classNumber_(classNumber) {}
    int GetTileID() override { return classNumber_; }

private:
    int classNumber_;
};

// The placeholder for a variant class number that a location really has (location 2, 3 or 4 and an
// entry that location replaces), or nullptr for any other number.
std::unique_ptr<Tile> MakeInterimVariant(int classNumber);
