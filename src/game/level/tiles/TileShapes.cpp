/*
 * Decides whether a rider's probe point has reached a surface and, if so, has the tile snap the
 * rider to it. A tile works out a contact depth t from the offset UOf gives and passes it to
 * Contact; SineContact does both steps for the sine swells.
 */
#include "game/level/tiles/TileShapes.h"

#include <charconv>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace tileshape {

bool Contact(Tile& tile, engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
             bool forceSnapTo, double t, Landing landing) {
    if (!std::isfinite(t)) return false;  // never move the rider to an undefined height
    const double d = tile.D(collisionPoint->position());
    const bool sunk = landing == Landing::Below ? d > t : d >= t;
    if (sunk || forceSnapTo) return tile.SnapTo(skaterTransform, collisionPoint, t);
    return false;
}

std::optional<double> Root(double x) {
    // The negated test also refuses NaN, which x < 0 would let through.
    if (!(x >= 0)) return std::nullopt;
    return std::sqrt(x);
}

double SineSurface(double u, double w, double h, double phase) {
    // With h = 10 the depth goes from 0 where the sine is 1 to 7 where it is -1.
    return 0.35 * h - 0.35 * h * std::sin(u / w + phase);
}

bool SineContact(Tile& tile, engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                 bool forceSnapTo, double phase, double extraDepth) {
    const double u = UOf(tile, collisionPoint);
    const double t =
        SineSurface(u, tile.tileWidth, tile.tileHeight, phase) + Tile::collisionBuffer + extraDepth;
    return Contact(tile, skaterTransform, collisionPoint, forceSnapTo, t);
}

double UOf(const Tile& tile, engine::SceneObject* point) {
    return tile.U(point->position());
}
double DOf(const Tile& tile, engine::SceneObject* point) {
    return tile.D(point->position());
}

std::string Number(double value) {
    char buffer[32];
    // Narrowing to float first keeps a stored 0.7f from printing with a double's long tail.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
    return std::string(buffer, result.ptr);
}

}  // namespace tileshape
