// Small shape helpers shared by the tile classes: the land-or-hold contact against a depth, square
// roots that refuse points a round shape does not reach, the gentle sine surface, and number
// formatting for the tiles' log lines.
#pragma once

#include <optional>
#include <string>

#include "game/level/Tile.h"

namespace tileshape {

// How a falling point meets the ground: once it is at or below the contact depth, or only once it
// is below it.
enum class Landing { AtOrBelow, Below };

// The ground contact of one surface: when the point has sunk to depth t (see Landing) or when the
// rider is being held on the surface (forceSnapTo), the rider is moved vertically so the point sits
// exactly at depth t and the answer is true; otherwise nothing moves and the answer is false.
bool Contact(Tile& tile, engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
             bool forceSnapTo, double t, Landing landing = Landing::AtOrBelow);

// The square root of x, or nothing when x is negative. A round surface's formula only reaches a
// limited band of offsets; a point beyond it (a shared tile asked about a point outside its cell,
// or the far end of a short curve) has no ground there rather than a ground at "not a number".
std::optional<double> Root(double x);

// Depth of the gentle sine surface at offset u: a swell of 0.35 of the cell's height.
double SineSurface(double u, double w, double h, double phase);

// The gentle sine surface as ground: contact depth SineSurface + collisionBuffer + extraDepth
// (the grind depth on the rail pieces), at or below.
bool SineContact(Tile& tile, engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                 bool forceSnapTo, double phase, double extraDepth);

// The local measures of a point in the tile's current cell.
double UOf(const Tile& tile, engine::SceneObject* point);
double DOf(const Tile& tile, engine::SceneObject* point);

// A number as the log lines print it (shortest form that reads back as the same float).
std::string Number(double value);

}  // namespace tileshape
