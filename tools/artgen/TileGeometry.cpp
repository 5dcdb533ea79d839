#include "TileGeometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/level/Tile.h"
#include "game/level/TileRegistry.h"

namespace artgen {

double SurfaceRun::LineAt(double u) const {
    if (points.empty()) return 0;
    if (u <= points.front().u) return points.front().line;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const SurfacePoint& a = points[i - 1];
        const SurfacePoint& b = points[i];
        if (u > b.u) continue;
        if (b.u - a.u <= 0) return std::max(a.line, b.line);
        return a.line + (b.line - a.line) * (u - a.u) / (b.u - a.u);
    }
    return points.back().line;
}

bool TileGeometry::HasSlam() const {
    return std::any_of(slam.begin(), slam.end(), [](std::uint8_t c) { return c > 0; });
}

bool TileGeometry::HasTouch(Touch kind) const {
    return std::any_of(runs.begin(), runs.end(), [&](const SurfaceRun& r) { return r.kind == kind; });
}

const SurfaceRun* TileGeometry::RunAt(double u) const {
    for (const SurfaceRun& r : runs)
        if (u >= r.Left() && u <= r.Right()) return &r;
    return nullptr;
}

namespace {

struct Sample {
    Touch kind = Touch::None;
    double line = 0;
};

// A rider with its collision point, and one tile bound to the probe cell: the cell centred at
// (w/2, -h/2), so its left edge is x = 0 and its top edge y = 0 and a point at offset u and depth
// d sits at (u, -d).
class Probe {
public:
    Probe() {
        rider_ = scene_.CreateObject("rider");
        point_ = scene_.CreateObject("point", rider_);
        point_->SetLocalPosition(engine::Vector3(0, 0, 0));
    }

    void Bind(Tile& tile) {
        tile_ = &tile;
        w_ = tile.tileWidth;
        h_ = tile.tileHeight;
        tile.tilePos = engine::Vector3(w_ / 2.0, -h_ / 2.0, 0);
    }

    void Place(double u, double d) { rider_->SetPosition(engine::Vector3(u, -d, 0)); }
    double Depth() const { return -point_->position().y; }

    // Where the rider comes to rest at offset u, asked the way the game keeps a rider on the
    // surface: a forced snap from a few starting depths (some surfaces only pull a point up that
    // has sunk below them). A surface that holds the point without moving it is measured by its
    // landing test instead: the lowest depth at which it still reports contact.
    Sample At(double u) {
        Tile& tile = *tile_;
        std::optional<double> rest;
        bool held = false;
        for (const double start : {h_, h_ / 2.0, 0.0}) {
            Place(u, start);
            if (!tile.CheckCollision(rider_, point_, true)) continue;
            const double depth = Depth();
            if (std::abs(depth - start) > 1e-9) {
                rest = depth;
                break;
            }
            held = true;
        }
        if (!rest && held) rest = LowestContact(u);
        if (!rest) return {};

        Place(u, *rest);
        const bool rail = tile.IsGrind(point_);
        double line = *rest - Tile::collisionBuffer;
        if (rail) line -= Tile::grindDepth;
        return {rail ? Touch::Rail : Touch::Ground, line};
    }

    bool Slam(double u, double d) {
        Place(u, d);
        return tile_->CheckSlam(point_);
    }

    engine::SceneObject* point() const { return point_; }

private:
    // The lowest depth (within a cell and a half either way) at which the landing test reports
    // contact, for surfaces that hold the point where it is.
    double LowestContact(double u) {
        auto contact = [&](double d) {
            Place(u, d);
            return tile_->CheckCollision(rider_, point_, false);
        };
        const double step = h_ / 200.0, lowest = 1.5 * h_;
        if (contact(lowest)) return lowest;
        for (double d = lowest - step; d > -lowest; d -= step) {
            if (!contact(d)) continue;
            double lo = d, hi = d + step;  // contact at lo, none at hi
            for (int i = 0; i < 40; ++i) {
                const double mid = (lo + hi) / 2;
                (contact(mid) ? lo : hi) = mid;
            }
            return lo;
        }
        return -lowest;
    }

    engine::Context context_;
    engine::Scene scene_{context_};
    engine::SceneObject* rider_ = nullptr;
    engine::SceneObject* point_ = nullptr;
    Tile* tile_ = nullptr;
    double w_ = 10, h_ = 10;
};

// Two neighbouring samples belong to different stretches: another kind of surface, or a step in
// the line far steeper than any slope a tile has.
bool Breaks(const Sample& a, const Sample& b, double du) {
    if (a.kind != b.kind) return true;
    return a.kind != Touch::None && std::abs(a.line - b.line) > 4.0 * du + 0.05;
}

std::vector<SurfaceRun> MeasureRuns(Probe& probe, double w, int columns) {
    std::vector<SurfaceRun> runs;
    const double du = w / columns;
    auto uAt = [&](int k) { return k == columns ? w : k * du; };

    SurfaceRun current;
    auto close = [&] {
        if (current.kind != Touch::None && current.points.size() >= 2) runs.push_back(current);
        current = {};
    };
    Sample previous = probe.At(0);
    current.kind = previous.kind;
    if (previous.kind != Touch::None) current.points.push_back({0, previous.line});
    for (int k = 1; k <= columns; ++k) {
        const double u = uAt(k);
        const Sample s = probe.At(u);
        if (Breaks(previous, s, du)) {
            // Narrow the break down to a hair's width and end one stretch and start the next there.
            double lo = uAt(k - 1), hi = u;
            Sample sLo = previous, sHi = s;
            for (int i = 0; i < 40 && hi - lo > 1e-7; ++i) {
                const double mid = (lo + hi) / 2;
                const Sample sm = probe.At(mid);
                if (Breaks(sLo, sm, mid - lo)) {
                    hi = mid;
                    sHi = sm;
                } else {
                    lo = mid;
                    sLo = sm;
                }
            }
            if (current.kind != Touch::None) current.points.push_back({lo, sLo.line});
            const bool step = sLo.kind == sHi.kind;
            if (step) {
                // The same surface with a step in it: one run, a vertical edge at the step.
                current.points.push_back({hi, sHi.line});
            } else {
                close();
                current.kind = sHi.kind;
                if (sHi.kind != Touch::None) current.points.push_back({hi, sHi.line});
            }
        }
        if (s.kind != Touch::None) current.points.push_back({u, s.line});
        previous = s;
    }
    close();
    return runs;
}

// Crash-zone coverage per pixel: the zone asked at every pixel centre, then pixels on the zone's
// edge asked again at 4 x 4 points inside them so the edge is smooth.
std::vector<std::uint8_t> MeasureSlam(Probe& probe, double w, double h, int pixels) {
    const auto n = static_cast<std::size_t>(pixels);
    std::vector<std::uint8_t> inside(n * n);
    const double su = w / pixels, sd = h / pixels;
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x)
            inside[static_cast<std::size_t>(y) * n + static_cast<std::size_t>(x)] =
                probe.Slam((x + 0.5) * su, (y + 0.5) * sd) ? 1 : 0;

    std::vector<std::uint8_t> coverage(n * n);
    auto at = [&](int x, int y) {
        x = std::clamp(x, 0, pixels - 1);
        y = std::clamp(y, 0, pixels - 1);
        return inside[static_cast<std::size_t>(y) * n + static_cast<std::size_t>(x)];
    };
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            const std::uint8_t c = at(x, y);
            const bool edge =
                at(x - 1, y) != c || at(x + 1, y) != c || at(x, y - 1) != c || at(x, y + 1) != c;
            int value = c ? 255 : 0;
            if (edge) {
                int hits = 0;
                for (int j = 0; j < 4; ++j)
                    for (int i = 0; i < 4; ++i)
                        hits += probe.Slam((x + (i + 0.5) / 4) * su, (y + (j + 0.5) / 4) * sd);
                value = (hits * 255 + 8) / 16;
            }
            coverage[static_cast<std::size_t>(y) * n + static_cast<std::size_t>(x)] =
                static_cast<std::uint8_t>(value);
        }
    return coverage;
}

}  // namespace

std::vector<TileGeometry> MeasureLocationTiles(int location, int cellPixels) {
    // The tiles' own log lines (some crash zones report themselves) are of no interest here.
    engine::LogSink previousSink = engine::SetLogSink([](std::string_view) {});
    Tile::ResetStatics();
    Tile::grindDepth = kPictureGrindDepth;
    Tile::normalGrindDepth = kPictureGrindDepth;
    Tile::smithGrindDepth = kPictureSmithGrindDepth;
    Tile::ledgeGrindDepth = kPictureLedgeGrindDepth;
    Tile::ledgeSmithGrindDepth = kPictureLedgeGrindDepth;

    // The objects the play controller's table holds in this location.
    const TileRegistry registry;
    TileRegistry::Mappings mappings{};
    registry.FillBaseMappings(mappings);
    registry.ApplyLocationVariants(location, mappings);

    std::vector<TileGeometry> tiles(121);
    {
        Probe probe;
        for (int id = 1; id <= 120; ++id) {
            Tile* tile = mappings[static_cast<std::size_t>(id)];
            if (!tile) continue;
            probe.Bind(*tile);
            TileGeometry& g = tiles[static_cast<std::size_t>(id)];
            g.id = id;
            g.width = tile->tileWidth;
            g.height = tile->tileHeight;
            g.jump = tile->IsJumpTile();
            g.boost = tile->CheckBoost(probe.point());
            g.runs = MeasureRuns(probe, g.width, cellPixels);
            g.cellPixels = cellPixels;
            g.slam = MeasureSlam(probe, g.width, g.height, cellPixels);
        }
    }

    Tile::ResetStatics();
    engine::SetLogSink(std::move(previousSink));
    return tiles;
}

}  // namespace artgen
