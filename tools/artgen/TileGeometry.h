// The shapes the terrain pictures are drawn from, measured by asking the game's own tile objects
// about probe points across each cell: where the rider comes to rest on the ground or a rail, where
// it crashes, and which cells launch it. Drawing from these answers keeps every ground line, rail,
// kicker and crash zone exactly where the rider meets it.
//
// Measures are in world units from the cell's top-left corner: u to the right (0 to the cell's
// width), d downwards (0 to its height).
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

// What the rider meets at one offset across a cell.
enum class Touch : std::uint8_t { None, Ground, Rail };

struct SurfacePoint {
    double u;
    // Depth of the surface line: the top of the ground, or the top of the rail bar. The rider's
    // collision point is held collisionBuffer below the ground line and collisionBuffer plus the
    // grind depth below a rail's top, so the line is the contact depth less those. It may lie
    // above the cell (negative) or below it (more than the cell's height).
    double line;
};

// A stretch of the cell where the rider meets one kind of surface, left to right. A step in the
// line shows as two points at the same u.
struct SurfaceRun {
    Touch kind = Touch::None;
    std::vector<SurfacePoint> points;
    double Left() const { return points.front().u; }
    double Right() const { return points.back().u; }
    // The line at u (linear between points; the lower side of a step), for Left() <= u <= Right().
    double LineAt(double u) const;
};

struct TileGeometry {
    int id = 0;
    double width = 10, height = 10;  // the cell's size in world units
    bool jump = false;               // a kicker that launches the rider
    bool boost = false;              // a boost cell
    std::vector<SurfaceRun> runs;    // left to right, not overlapping
    // Crash-zone coverage of each pixel of the cell's picture (row-major, cellPixels x cellPixels,
    // 0 = clear, 255 = the whole pixel lies in the zone).
    int cellPixels = 0;
    std::vector<std::uint8_t> slam;

    bool HasSlam() const;
    bool HasTouch(Touch kind) const;
    // The run over u, or nullptr.
    const SurfaceRun* RunAt(double u) const;
    std::uint8_t SlamAt(int px, int py) const {
        return slam[static_cast<std::size_t>(py) * static_cast<std::size_t>(cellPixels) +
                    static_cast<std::size_t>(px)];
    }
};

// The grind depths in force while the tiles are measured: the snowboard's (the ride of five of the
// six), with its ordinary grind depth, the one in force from the first landing on. A rail's top
// does not depend on them (every rail holds the rider the grind depth deeper than its top); the
// few crash zones and rail ends that do are drawn as they are for the snowboard.
constexpr float kPictureGrindDepth = -0.2f;
constexpr float kPictureSmithGrindDepth = 0.9f;
constexpr float kPictureLedgeGrindDepth = 9.0f;

// The measured shape of every cell id 1-120 as a location plays it (index = id; entry 0 is air), for
// pictures of cellPixels square: the base tiles, with the location's own classes in the entries it
// replaces. Location 1 is the base tiles themselves.
std::vector<TileGeometry> MeasureLocationTiles(int location, int cellPixels);

}  // namespace artgen
