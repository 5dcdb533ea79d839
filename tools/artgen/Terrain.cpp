// Terrain atlases: one per location, a picture for every tile id 1-120 on the shared 11 x 11 grid.
// Each picture is drawn from the shape the location's tile object for that id reports (TileGeometry.h): the
// ground body under the surface line, rail bars on posts, crash zones filled with the location's obstacle
// (rock, logs, ice, spikes), the kicker's lip, and the flags and scenery some cells carry. Cell 0 (air) stays
// clear, and every picture stays inside its cell.
//
// Neighbouring cells join without a seam: the ground's layers are measured down from the surface
// line, the obstacle patterns and the rail posts repeat every half cell, and nothing is outlined
// along a cell's edge, so surfaces that meet at an edge show the same colours on both sides of it.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Palette.h"
#include "SheetLayout.h"
#include "Textures.h"
#include "TileAtlas.h"
#include "TileGeometry.h"
#include "TilePalette.h"
#include "TileScenery.h"
#include "game/persistence/GlobalSettings.h"

namespace artgen {

namespace {

// Where the ground's layers begin, in world units below the surface line: the outline, the lit
// snow, the packed snow, the body and the deep body.
constexpr double kInk = 0.13;
constexpr double kSnow = 0.75;
constexpr double kPacked = 1.9;
constexpr double kBody = 3.6;
// A rail bar is this thick, its top on the rail line; its outline is part of it.
constexpr double kBar = 0.5;
constexpr double kBarOutline = 0.09;
// Posts stand every half cell, so a rail of many cells keeps an even spacing.
constexpr double kPostWidth = 0.36;
constexpr double kPostsAt[] = {2.5, 7.5};
// The stretch of a kicker's surface marked before its lip.
constexpr double kLipLength = 1.4;
// The crash zones' outline, in pixels inside the zone.
constexpr double kEdgePixels = 3.0;

// The cells as a location plays them: each atlas draws its own location's tiles.
const std::vector<TileGeometry>& Geometry(int location) {
    // Measured once for all four atlases, one location after the other (measuring sets the tiles'
    // shared grind depths); the first atlas to be drawn waits for it.
    static const std::vector<std::vector<TileGeometry>> tiles = [] {
        std::vector<std::vector<TileGeometry>> all;
        for (int loc = 1; loc <= kLocationCount; ++loc)
            all.push_back(MeasureLocationTiles(loc, kCellPixels));
        return all;
    }();
    return tiles[static_cast<std::size_t>(location - 1)];
}

// An A8 mask for one cell's pixels.
class CellMask {
public:
    CellMask() : surface_(cairo_image_surface_create(CAIRO_FORMAT_A8, kCellPixels, kCellPixels)) {
        cairo_surface_flush(surface_);
    }
    ~CellMask() { cairo_surface_destroy(surface_); }
    CellMask(const CellMask&) = delete;
    CellMask& operator=(const CellMask&) = delete;

    void Set(int x, int y, std::uint8_t value) {
        unsigned char* data = cairo_image_surface_get_data(surface_);
        const int stride = cairo_image_surface_get_stride(surface_);
        data[static_cast<std::size_t>(y) * static_cast<std::size_t>(stride) + static_cast<std::size_t>(x)] =
            value;
    }
    cairo_surface_t* Ready() {
        cairo_surface_mark_dirty(surface_);
        return surface_;
    }

private:
    cairo_surface_t* surface_;
};

class CellPainter {
public:
    CellPainter(cairo_t* cr, const TileGeometry& g, const TerrainColours& c, int location, CellOrigin o)
        : cr_(cr),
          g_(g),
          c_(c),
          location_(location),
          o_(o),
          sx_(kCellPixels / g.width),
          sy_(kCellPixels / g.height) {}

    void Paint(int id) {
        Saved keep(cr_);
        cairo_rectangle(cr_, o_.x, o_.y, kCellPixels, kCellPixels);
        cairo_clip(cr_);
        if (location_ == 3 && id == GlobalSettings::whaleSpoutID) {
            // Courses lay this cell only in the ice under the ground, out of every rider's reach:
            // it shows the whale, not the crest rail its tile object describes.
            InUnits();
            DrawWhaleUnderIce(cr_, c_);
            return;
        }
        for (const SurfaceRun& run : g_.runs)
            if (run.kind == Touch::Ground) Ground(run);
        // The city's flaming barrel stands on the ground (its sprite is drawn over the cell): only
        // the part of its crash zone above the ground line is drawn, the ground goes on under it.
        if (g_.HasSlam()) Obstacles(location_ == 4 && id == GlobalSettings::flamingBarrelID);
        for (const SurfaceRun& run : g_.runs)
            if (run.kind == Touch::Rail) Posts(run);
        for (const SurfaceRun& run : g_.runs)
            if (run.kind == Touch::Rail) Rail(run);
        if (g_.jump)
            for (const SurfaceRun& run : g_.runs)
                if (run.kind == Touch::Ground) Lip(run);
        Markers(id);
        if (g_.runs.empty() && !g_.HasSlam()) {
            InUnits();
            DrawSceneryCell(cr_, id, c_);
        }
    }

private:
    double X(double u) const { return o_.x + u * sx_; }
    double Y(double d) const { return o_.y + d * sy_; }
    // A surface above the cell shows as the cell's top edge (the picture cannot reach above it).
    double Shown(double line) const { return std::clamp(line, 0.0, g_.height + 1); }

    // From here on, draw in world units with (0, 0) at the cell's top-left corner.
    void InUnits() {
        cairo_translate(cr_, o_.x, o_.y);
        cairo_scale(cr_, sx_, sy_);
    }

    // The part of the cell below the run's surface line lowered by `offset`. A line above the cell
    // is drawn on its top edge, unless `asMeasured` (then the cell's clip cuts it).
    void BodyPath(const SurfaceRun& run, double offset, bool asMeasured = false) const {
        cairo_new_path(cr_);
        for (const SurfacePoint& p : run.points)
            cairo_line_to(cr_, X(p.u), Y((asMeasured ? p.line : Shown(p.line)) + offset));
        cairo_line_to(cr_, X(run.Right()), Y(g_.height) + 2);
        cairo_line_to(cr_, X(run.Left()), Y(g_.height) + 2);
        cairo_close_path(cr_);
    }

    void Ground(const SurfaceRun& run) {
        const std::pair<double, Rgba> layers[] = {
            {0.0, c_.ink}, {kInk, c_.surface}, {kSnow, c_.packed}, {kPacked, c_.body}, {kBody, c_.deep}};
        if (const std::optional<SurfaceRun> hill = SlopeAbove(run)) {
            // Only the body under the slope shows here: the layers go on from the slope above.
            for (const auto& [offset, colour] : layers) {
                BodyPath(*hill, offset, true);
                SetColor(cr_, colour);
                cairo_fill(cr_);
            }
            return;
        }
        for (const auto& [offset, colour] : layers) {
            BodyPath(run, offset);
            SetColor(cr_, colour);
            cairo_fill(cr_);
        }
        // Where the ground ends inside the cell (a drop, a kicker's face), its face is outlined too.
        Saved keep(cr_);
        BodyPath(run, 0);
        cairo_clip(cr_);
        SetColor(cr_, c_.ink);
        const double ink = kInk * sx_;
        if (run.Left() > 1e-6) {
            cairo_rectangle(cr_, X(run.Left()), o_.y, ink, kCellPixels + 2);
            cairo_fill(cr_);
        }
        if (run.Right() < g_.width - 1e-6) {
            cairo_rectangle(cr_, X(run.Right()) - ink, o_.y, ink, kCellPixels + 2);
            cairo_fill(cr_);
        }
    }

    // The cells that lie under a slope (the lips and steps set below a slope's cells) hold the
    // rider at or above their top edge: their ground is the slope of the cell above, which leaves
    // this cell through one of its top corners. Drawing that ground on the top edge would show a
    // shelf at every row of a hillside; instead the cell is the slope's body, its layers measured
    // from the slope's line carried on across the cell along the steepness it has where it meets
    // the cell. Nothing for a ground that lies in the cell.
    std::optional<SurfaceRun> SlopeAbove(const SurfaceRun& run) const {
        constexpr double kAbove = 0.1;  // clear of the top edge, not a surface drawn on it
        const auto& p = run.points;
        if (p.size() < 2 || run.Left() > 1e-6 || run.Right() < g_.width - 1e-6) return std::nullopt;
        double above = 0;
        for (std::size_t i = 1; i < p.size(); ++i)
            if (p[i - 1].line < -kAbove && p[i].line < -kAbove) above += p[i].u - p[i - 1].u;
        if (above < g_.width / 2) return std::nullopt;
        // Where the ground meets the cell: its lowest point, at one of the ends.
        const bool atRight = p.back().line >= p.front().line;
        const SurfacePoint& meet = atRight ? p.back() : p.front();
        const SurfacePoint& next = atRight ? p[p.size() - 2] : p[1];
        if (std::abs(next.u - meet.u) < 1e-9) return std::nullopt;
        const double gradient = (next.line - meet.line) / (next.u - meet.u);
        SurfaceRun hill;
        hill.kind = Touch::Ground;
        hill.points = {{0, meet.line - gradient * meet.u},
                       {g_.width, meet.line + gradient * (g_.width - meet.u)}};
        return hill;
    }

    // The crash zone: the location's obstacle seen through the zone's coverage, with a dark edge
    // just inside the zone's boundary (none along the cell's edges, where the next cell goes on).
    void Obstacles(bool aboveGroundOnly = false) {
        const int n = kCellPixels;
        auto zoneAt = [&](int x, int y) -> std::uint8_t {
            if (aboveGroundOnly)
                if (const SurfaceRun* run = g_.RunAt((x + 0.5) / sx_);
                    run && run->kind == Touch::Ground && (y + 0.5) / sy_ > run->LineAt((x + 0.5) / sx_))
                    return 0;
            return g_.SlamAt(x, y);
        };
        auto cover = [&](int x, int y) {
            return zoneAt(std::clamp(x, 0, n - 1), std::clamp(y, 0, n - 1)) / 255.0;
        };
        // The edge: how far outside-the-zone coverage reaches in from the neighbours, weighted
        // down with distance, so the band is about kEdgePixels wide and smooth on slanted edges.
        constexpr int reach = static_cast<int>(kEdgePixels + 0.999);
        struct Neighbour {
            int dx, dy;
            double weight;
        };
        std::vector<Neighbour> neighbours;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const double weight = std::clamp(kEdgePixels - std::hypot(dx, dy), 0.0, 1.0);
                if (weight > 0) neighbours.push_back({dx, dy, weight});
            }
        CellMask zone, edge;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                zone.Set(x, y, zoneAt(x, y));
                double e = 0;
                if (zoneAt(x, y) > 0)
                    for (const Neighbour& nb : neighbours)
                        e = std::max(e, (1 - cover(x + nb.dx, y + nb.dy)) * nb.weight);
                edge.Set(x, y, static_cast<std::uint8_t>(std::lround(e * 255)));
            }
        Saved keep(cr_);
        cairo_push_group(cr_);
        {
            Saved units(cr_);
            InUnits();
            ObstaclePattern();
        }
        SetColor(cr_, c_.obstacleEdge);
        cairo_mask_surface(cr_, edge.Ready(), o_.x, o_.y);
        cairo_pop_group_to_source(cr_);
        cairo_mask_surface(cr_, zone.Ready(), o_.x, o_.y);
    }

    // The obstacle filling the whole cell, in world units. Every pattern repeats within half a
    // cell's width and height, and none has a joint on the cell's edges, so that neighbouring
    // obstacles read as one.
    void ObstaclePattern() {
        cairo_rectangle(cr_, -1, -1, 12, 12);
        SetColor(cr_, location_ == 4 ? c_.obstacleShade : c_.obstacleEdge);
        cairo_fill(cr_);
        switch (location_) {
            case 2:
                Logs();
                break;
            case 3:
                IceBlocks();
                break;
            case 4:
                Spikes();
                break;
            default:
                Rock();
                break;
        }
    }

    // Coursed rock: blocks half a cell long and a quarter high, each with a lit facet and a shaded
    // foot.
    void Rock() {
        for (int row = 0; row < 4; ++row) {
            const double y0 = row * 2.5;
            const double shift = row % 2 ? 3.75 : 1.25;
            for (int k = -1; k <= 2; ++k) {
                const double x0 = shift + k * 5.0;
                const int variant = (row * 2 + ((k % 2) + 2) % 2) % 4;
                Saved keep(cr_);
                RoundedRect(cr_, x0 + 0.12, y0 + 0.12, 5 - 0.24, 2.5 - 0.24, 0.45);
                SetColor(cr_, c_.obstacle);
                cairo_fill_preserve(cr_);
                cairo_clip(cr_);
                const double a = 1.6 + 0.5 * variant, b = 0.9 + 0.3 * (variant % 3);
                Polygon(
                    cr_,
                    {{x0, y0}, {x0 + a + 1.2, y0}, {x0 + a, y0 + b}, {x0 + 0.8, y0 + 1.4}, {x0, y0 + 1.5}});
                SetColor(cr_, c_.obstacleLight);
                cairo_fill(cr_);
                Polygon(cr_, {{x0, y0 + 2.5},
                              {x0 + 1.4, y0 + 1.8 + 0.1 * variant},
                              {x0 + 3.2, y0 + 1.95},
                              {x0 + 5, y0 + 1.55 - 0.1 * variant},
                              {x0 + 5, y0 + 2.5}});
                SetColor(cr_, c_.obstacleShade);
                cairo_fill(cr_);
                cairo_move_to(cr_, x0 + 3.3 + 0.3 * variant, y0 + 0.1);
                cairo_line_to(cr_, x0 + 3.0 + 0.2 * variant, y0 + 0.9);
                cairo_line_to(cr_, x0 + 3.6, y0 + 1.4);
                cairo_set_line_width(cr_, 0.12);
                SetColor(cr_, c_.obstacleEdge);
                cairo_stroke(cr_);
            }
        }
    }

    // Stacked logs seen end on: bark, the cut face and its rings.
    void Logs() {
        for (int row = 0; row < 4; ++row) {
            const double cy = 1.25 + row * 2.5;
            const double shift = row % 2 ? 1.25 : 0.0;
            for (int k = -1; k <= 4; ++k) {
                const double cx = 1.25 + shift + k * 2.5;
                Circle(cr_, cx, cy, 1.17);
                SetColor(cr_, c_.obstacleShade);
                cairo_fill(cr_);
                Circle(cr_, cx, cy, 0.93);
                SetColor(cr_, c_.obstacle);
                cairo_fill(cr_);
                SetColor(cr_, c_.obstacleLight);
                cairo_set_line_width(cr_, 0.1);
                for (const double r : {0.62, 0.32}) {
                    Circle(cr_, cx, cy, r);
                    cairo_stroke(cr_);
                }
                cairo_move_to(cr_, cx + 0.1, cy - 0.05);
                cairo_line_to(cr_, cx + 0.75, cy - 0.45);
                SetColor(cr_, c_.obstacleShade);
                cairo_stroke(cr_);
            }
        }
    }

    // Blocks of deep ice, half a cell square, lit on their top and left, with a sheen across them.
    void IceBlocks() {
        for (int row = -1; row < 2; ++row) {
            const double y0 = 2.5 + row * 5.0;
            const double shift = row % 2 ? 3.75 : 1.25;
            for (int k = -1; k <= 2; ++k) {
                const double x0 = shift + k * 5.0;
                Saved keep(cr_);
                RoundedRect(cr_, x0 + 0.12, y0 + 0.12, 5 - 0.24, 5 - 0.24, 0.5);
                SetColor(cr_, c_.obstacle);
                cairo_fill_preserve(cr_);
                cairo_clip(cr_);
                Polygon(cr_, {{x0, y0},
                              {x0 + 5, y0},
                              {x0 + 4.4, y0 + 0.6},
                              {x0 + 0.6, y0 + 0.6},
                              {x0 + 0.6, y0 + 4.4},
                              {x0, y0 + 5}});
                SetColor(cr_, c_.obstacleLight);
                cairo_fill(cr_);
                Polygon(cr_, {{x0 + 5, y0 + 5},
                              {x0 + 5, y0},
                              {x0 + 4.4, y0 + 0.6},
                              {x0 + 4.4, y0 + 4.4},
                              {x0 + 0.6, y0 + 4.4},
                              {x0, y0 + 5}});
                SetColor(cr_, c_.obstacleShade);
                cairo_fill(cr_);
                for (const double s : {1.3, 2.3}) {
                    Polygon(cr_, {{x0 + s, y0 + 3.9},
                                  {x0 + s + 0.35, y0 + 3.9},
                                  {x0 + s + 2.0, y0 + 1.2},
                                  {x0 + s + 1.65, y0 + 1.2}});
                    SetColor(cr_, c_.obstacleLight);
                    cairo_fill(cr_);
                }
            }
        }
    }

    // Rows of iron spikes, lit on their left flank, each row on a dark rail.
    void Spikes() {
        for (int row = 0; row < 5; ++row) {
            const double base = row * 2.5 + 0.2;
            for (int k = 0; k < 8; ++k) {
                const double x0 = k * 1.25;
                Polygon(cr_, {{x0 + 0.05, base - 0.3}, {x0 + 0.625, base - 2.3}, {x0 + 0.625, base - 0.3}});
                SetColor(cr_, c_.obstacleLight);
                cairo_fill(cr_);
                Polygon(cr_, {{x0 + 0.625, base - 2.3}, {x0 + 1.2, base - 0.3}, {x0 + 0.625, base - 0.3}});
                SetColor(cr_, c_.obstacle);
                cairo_fill(cr_);
            }
            cairo_rectangle(cr_, -1, base - 0.4, 12, 0.4);
            SetColor(cr_, c_.obstacleEdge);
            cairo_fill(cr_);
        }
    }

    // The first thing a post standing on a rail at u meets below depth `from`: the ground's
    // surface or a crash zone; nothing when it reaches the cell's bottom.
    std::optional<double> SolidBelow(double u, double from) const {
        std::optional<double> ground;
        for (const SurfaceRun& run : g_.runs)
            if (run.kind == Touch::Ground && u >= run.Left() && u <= run.Right()) {
                const double line = Shown(run.LineAt(u));
                if (line >= from && (!ground || line < *ground)) ground = line;
            }
        const int px = std::clamp(static_cast<int>(u * sx_), 0, kCellPixels - 1);
        for (int py = std::max(0, static_cast<int>(from * sy_)); py < kCellPixels; ++py) {
            const double d = (py + 0.5) / sy_;
            if (ground && d >= *ground) break;
            if (g_.SlamAt(px, py) >= 128) return d;
        }
        return ground;
    }

    void Posts(const SurfaceRun& run) {
        for (const double u : kPostsAt) {
            if (u < run.Left() + kPostWidth || u > run.Right() - kPostWidth) continue;
            const double line = run.LineAt(u);
            const double top = std::max(line + kBar / 2, -1.0);
            const std::optional<double> foot = SolidBelow(u, std::max(line + kBar, 0.0));
            const double bottom = foot ? *foot : g_.height + 0.5;
            if (bottom <= top) continue;
            Saved keep(cr_);
            cairo_push_group(cr_);
            cairo_rectangle(cr_, X(u - kPostWidth / 2), Y(top), kPostWidth * sx_, (bottom - top) * sy_);
            FillAndOutline(cr_, c_.post, c_.ink, kBarOutline * sx_ * 1.4);
            cairo_pop_group_to_source(cr_);
            if (foot) {
                cairo_paint(cr_);
            } else {
                // A post standing on nothing in this cell fades out downwards, over the last
                // quarter of its length when the rail runs low in the cell.
                const double shown = std::max(top, 0.0);
                const double solid = std::min(shown + 1.2, shown + 0.75 * (g_.height - shown));
                cairo_pattern_t* fade = cairo_pattern_create_linear(0, Y(solid), 0, Y(g_.height));
                cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
                cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
                cairo_mask(cr_, fade);
                cairo_pattern_destroy(fade);
            }
        }
    }

    // The run's line moved down along its normal by `down` world units, as a path.
    void OffsetPath(const SurfaceRun& run, double down) const {
        cairo_new_path(cr_);
        const auto& p = run.points;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const SurfacePoint& a = p[i > 0 ? i - 1 : 0];
            const SurfacePoint& b = p[i + 1 < p.size() ? i + 1 : i];
            double tx = (b.u - a.u) * sx_, ty = (b.line - a.line) * sy_;
            const double len = std::hypot(tx, ty);
            if (len < 1e-9) {
                tx = 1;
                ty = 0;
            } else {
                tx /= len;
                ty /= len;
            }
            // The normal pointing down the picture.
            const double nx = -ty, ny = tx;
            cairo_line_to(cr_, X(p[i].u) + nx * down * sx_, Y(p[i].line) + ny * down * sy_);
        }
    }

    void Rail(const SurfaceRun& run) {
        Saved keep(cr_);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        OffsetPath(run, kBar / 2);
        cairo_set_line_width(cr_, kBar * sy_);
        SetColor(cr_, c_.ink);
        cairo_stroke(cr_);
        OffsetPath(run, kBar / 2);
        cairo_set_line_width(cr_, (kBar - 2 * kBarOutline) * sy_);
        SetColor(cr_, c_.rail);
        cairo_stroke(cr_);
        OffsetPath(run, kBar - kBarOutline - 0.07);
        cairo_set_line_width(cr_, 0.12 * sy_);
        SetColor(cr_, c_.railShade);
        cairo_stroke(cr_);
        OffsetPath(run, kBarOutline + 0.08);
        cairo_set_line_width(cr_, 0.1 * sy_);
        SetColor(cr_, c_.railLight);
        cairo_stroke(cr_);
    }

    // A kicker's lip: the last stretch of its surface in the marker colour.
    void Lip(const SurfaceRun& run) {
        const double right = run.Right();
        if (right >= g_.width - 1e-6) return;  // the ramp runs on into the next cell
        const double left = std::max(run.Left(), right - kLipLength);
        constexpr int kSteps = 24;
        cairo_new_path(cr_);
        for (int i = 0; i <= kSteps; ++i) {
            const double u = left + (right - left) * i / kSteps;
            cairo_line_to(cr_, X(u), Y(Shown(run.LineAt(u)) + kInk));
        }
        for (int i = kSteps; i >= 0; --i) {
            const double u = left + (right - left) * i / kSteps;
            cairo_line_to(cr_, X(u), Y(Shown(run.LineAt(u)) + kSnow));
        }
        cairo_close_path(cr_);
        SetColor(cr_, c_.lip);
        cairo_fill(cr_);
    }

    // Checkpoint and finish cells carry their flag, planted in the ground.
    void Markers(int id) {
        const bool checkpoint =
            id == GlobalSettings::checkpointTileID1 || id == GlobalSettings::checkpointTileID2;
        const bool finish = id == GlobalSettings::finishTileID;
        if (!checkpoint && !finish) return;
        // The pole stands right of the middle, the flag clear of the cell's right edge.
        const double at = finish ? 5.5 : 6.0;
        const SurfaceRun* run = g_.RunAt(at);
        if (!run) return;
        Saved keep(cr_);
        InUnits();
        const double ground = Shown(run->LineAt(at)) + kInk;
        if (finish)
            DrawFinishFlag(cr_, at, ground, c_);
        else
            DrawCheckpointFlag(cr_, at, ground, c_);
    }

    cairo_t* cr_;
    const TileGeometry& g_;
    const TerrainColours& c_;
    int location_;
    CellOrigin o_;
    double sx_, sy_;
};

}  // namespace

Canvas DrawTerrainAtlas(int location) {
    Canvas canvas(kSheetPixels, kSheetPixels);
    const TerrainColours& colours = TerrainColoursFor(location);
    const std::vector<TileGeometry>& tiles = Geometry(location);
    for (int id = 1; id < kCellCount; ++id)
        CellPainter(canvas.cr(), tiles[static_cast<std::size_t>(id)], colours, location, CellAt(id))
            .Paint(id);
    return canvas;
}

std::vector<TextureJob> TerrainJobs() {
    std::vector<TextureJob> jobs;
    for (int loc = 1; loc <= kLocationCount; ++loc)
        jobs.push_back(
            {"location" + std::to_string(loc) + "_tiles_HD", [loc] { return DrawTerrainAtlas(loc); }, true});
    return jobs;
}

}  // namespace artgen
