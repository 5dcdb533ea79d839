// The terrain atlases against the tiles the rider meets: the drawn ground line and rail top follow
// the depth at which the tile object holds the rider, crash-zone colours appear only where the tile
// object crashes the rider (and fill its crash zone), and neighbouring cells meet without a seam.
// Every expectation comes from asking the game's tile objects, the way the physics asks them: each
// location's atlas against the objects that location's table holds.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../tools/artgen/SheetLayout.h"
#include "../../tools/artgen/TileGeometry.h"
#include "../../tools/artgen/TilePalette.h"
#include "art/ArtTestSupport.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/level/Tile.h"
#include "game/level/TileRegistry.h"
#include "game/persistence/GlobalSettings.h"

namespace {

using artgen::CellAt;
using artgen::CellOrigin;
using artgen::kCellPixels;

constexpr double kCell = 10;                    // a cell's side in world units
constexpr double kPx = kCellPixels / kCell;     // atlas pixels per world unit
constexpr double kB = static_cast<float>(0.7);  // collisionBuffer as the tiles hold it

struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
};

// One location's atlas with its colours (straight, not premultiplied).
class Atlas {
public:
    explicit Atlas(int location) {
        const std::string name = "location" + std::to_string(location) + "_tiles_HD";
        cairo_surface_t* s = cairo_image_surface_create_from_png(arttest::TexturePath(name).string().c_str());
        if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS &&
            cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32) {
            cairo_surface_flush(s);
            width_ = cairo_image_surface_get_width(s);
            height_ = cairo_image_surface_get_height(s);
            const int stride = cairo_image_surface_get_stride(s);
            const unsigned char* data = cairo_image_surface_get_data(s);
            pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
            for (int y = 0; y < height_; ++y)
                for (int x = 0; x < width_; ++x) {
                    std::uint32_t v;
                    std::memcpy(
                        &v, data + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * 4, 4);
                    const int a = static_cast<int>(v >> 24);
                    auto straight = [a](std::uint32_t c) {
                        return a ? static_cast<int>((c * 255 + a / 2) / a) : 0;
                    };
                    pixels_[static_cast<std::size_t>(y) * width_ + x] = {
                        straight((v >> 16) & 0xff), straight((v >> 8) & 0xff), straight(v & 0xff), a};
                }
        }
        cairo_surface_destroy(s);
    }

    bool ok() const { return !pixels_.empty(); }
    Pixel At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
        return pixels_[static_cast<std::size_t>(y) * width_ + x];
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
};

int Distance(const Pixel& p, const artgen::Rgba& c) {
    auto channel = [](double v) { return static_cast<int>(std::lround(v * 255)); };
    return std::max(
        {std::abs(p.r - channel(c.r)), std::abs(p.g - channel(c.g)), std::abs(p.b - channel(c.b))});
}

std::vector<artgen::Rgba> CrashColours(const artgen::TerrainColours& c) {
    return {c.obstacle, c.obstacleShade, c.obstacleLight, c.obstacleEdge};
}
// Every flat colour a terrain picture is drawn in that is not a crash-zone colour.
std::vector<artgen::Rgba> OtherColours(const artgen::TerrainColours& c) {
    return {c.ink,  c.surface,   c.packed, c.body,    c.deep,    c.railLight,
            c.rail, c.railShade, c.post,   c.lip,     c.foliage, c.foliageShade,
            c.wood, c.woodShade, c.flag,   c.flagAlt, c.lamp};
}

bool Near(const Pixel& p, const std::vector<artgen::Rgba>& colours, int tolerance) {
    return std::any_of(colours.begin(), colours.end(),
                       [&](const artgen::Rgba& c) { return Distance(p, c) <= tolerance; });
}

// Closest to one of `these` rather than to any of `others`.
bool NearestAmong(const Pixel& p, const std::vector<artgen::Rgba>& these,
                  const std::vector<artgen::Rgba>& others) {
    int best = 1000, bestOther = 1000;
    for (const auto& c : these)
        best = std::min(best, Distance(p, c));
    for (const auto& c : others)
        bestOther = std::min(bestOther, Distance(p, c));
    return best < bestOther;
}

// Asks a tile about probe points the way the game does: a rider with its collision point, the tile
// bound to a cell whose top-left corner is the world origin, so offset u and depth d are (u, -d).
class TileAsker {
public:
    TileAsker() {
        rider_ = scene_.CreateObject("rider");
        point_ = scene_.CreateObject("point", rider_);
        for (int location = 1; location <= artgen::kLocationCount; ++location) {
            TileRegistry::Mappings& m = mappings_[static_cast<std::size_t>(location - 1)];
            registry_.FillBaseMappings(m);
            registry_.ApplyLocationVariants(location, m);
        }
    }

    // The object the location's table holds for cell id `id`, bound to the probe cell.
    Tile* Make(int id, int location) {
        Tile* tile = mappings_[static_cast<std::size_t>(location - 1)][static_cast<std::size_t>(id)];
        if (tile) tile->tilePos = engine::Vector3(kCell / 2, -kCell / 2, 0);
        return tile;
    }

    void Put(double u, double d) { rider_->SetPosition(engine::Vector3(u, -d, 0)); }
    double Depth() const { return -point_->position().y; }

    // Where the tile holds a rider at offset u: a forced snap from the cell's bottom edge.
    std::optional<double> Rest(Tile& tile, double u) {
        Put(u, kCell);
        if (!tile.CheckCollision(rider_, point_, true)) return std::nullopt;
        return Depth();
    }
    // The surface line the picture shows at u: the rest depth less collisionBuffer, and less the
    // grind depth as well on a rail; nothing when the tile gives no contact there.
    std::optional<double> Line(Tile& tile, double u) {
        const std::optional<double> rest = Rest(tile, u);
        if (!rest) return std::nullopt;
        Put(u, *rest);
        return *rest - kB - (tile.IsGrind(point_) ? static_cast<double>(Tile::grindDepth) : 0.0);
    }
    // Whether the contact at u is a grind.
    bool IsRail(Tile& tile, double u) {
        const std::optional<double> rest = Rest(tile, u);
        if (!rest) return false;
        Put(u, *rest);
        return tile.IsGrind(point_);
    }
    bool Slams(Tile& tile, double u, double d) {
        Put(u, d);
        return tile.CheckSlam(point_);
    }

private:
    engine::Context context_;
    engine::Scene scene_{context_};
    engine::SceneObject* rider_ = nullptr;
    engine::SceneObject* point_ = nullptr;
    TileRegistry registry_;
    std::array<TileRegistry::Mappings, artgen::kLocationCount> mappings_{};
};

class TerrainAtlas : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (int location = 1; location <= artgen::kLocationCount; ++location)
            atlases_.push_back(std::make_unique<Atlas>(location));
    }
    static void TearDownTestSuite() { atlases_.clear(); }

    void SetUp() override {
        // The pictures show the tiles as they are for the ride they were drawn for.
        Tile::ResetStatics();
        Tile::grindDepth = Tile::normalGrindDepth = artgen::kPictureGrindDepth;
        Tile::smithGrindDepth = artgen::kPictureSmithGrindDepth;
        Tile::ledgeGrindDepth = Tile::ledgeSmithGrindDepth = artgen::kPictureLedgeGrindDepth;
        previousSink_ = engine::SetLogSink([](std::string_view) {});  // tiles 86 and 114 log their slams
        for (const auto& a : atlases_)
            ASSERT_TRUE(a->ok()) << "a terrain atlas is missing or unreadable";
    }
    void TearDown() override {
        Tile::ResetStatics();
        engine::SetLogSink(previousSink_);
    }

    static const Atlas& AtlasOf(int location) { return *atlases_[static_cast<std::size_t>(location - 1)]; }

    // The first row (from the cell's top, in pixels) of the column at offset u whose pixel is
    // mostly opaque; nothing when the column is clear.
    static std::optional<int> FirstSolidRow(const Atlas& atlas, int id, double u) {
        const CellOrigin o = CellAt(id);
        const int x = o.x + std::clamp(static_cast<int>(u * kPx), 0, kCellPixels - 1);
        for (int y = 0; y < kCellPixels; ++y)
            if (atlas.At(x, o.y + y).a >= 128) return y;
        return std::nullopt;
    }
    static Pixel PixelAt(const Atlas& atlas, int id, double u, double d) {
        const CellOrigin o = CellAt(id);
        return atlas.At(o.x + std::clamp(static_cast<int>(u * kPx), 0, kCellPixels - 1),
                        o.y + std::clamp(static_cast<int>(d * kPx), 0, kCellPixels - 1));
    }

    TileAsker asker;

private:
    static std::vector<std::unique_ptr<Atlas>> atlases_;
    engine::LogSink previousSink_;
};

std::vector<std::unique_ptr<Atlas>> TerrainAtlas::atlases_;

struct LineCase {
    int id;
    const char* what;
    std::vector<double> offsets;
};

// Flat, slope, curve, kicker (its lip at 0.6 of the cell, clear beyond), a lip whose surface lies
// above the cell, a level rail on the top edge and a rising rail.
const LineCase kLineCases[] = {
    {1, "flat", {0.3, 2.5, 5, 7.5, 9.7}},     {9, "slope", {0.3, 2.5, 5, 7.5, 9.6}},
    {2, "curve", {0.3, 2.5, 5, 7.5, 9.7}},    {68, "kicker", {0.2, 1, 3, 5, 5.8, 6.3, 8, 9.7}},
    {3, "lip", {0.1, 0.5, 2, 5, 9.7}},        {76, "rail", {0.3, 2, 5, 8, 9.7}},
    {71, "rising rail", {0.3, 2, 5, 8, 9.7}}, {24, "curve with an early landing", {0.3, 5, 9.7}},
};

// In locations 2, 3 and 4 some of these ids are pieces of the location's own, some with no ground
// and a crash zone: there the column is clear down to the zone.
TEST_F(TerrainAtlas, SurfaceLineLiesWhereTheTileHoldsTheRider) {
    for (const LineCase& c : kLineCases) {
        for (int location = 1; location <= artgen::kLocationCount; ++location) {
            Tile* tile = asker.Make(c.id, location);
            ASSERT_TRUE(tile);
            for (const double u : c.offsets) {
                SCOPED_TRACE(std::string(c.what) + " (tile " + std::to_string(c.id) + " as " +
                             std::to_string(tile->GetTileID()) + ") at u = " + std::to_string(u) +
                             ", location " + std::to_string(location));
                std::optional<double> top = asker.Line(*tile, u);
                // A ground above the cell shows on the cell's top edge; a rail above it is drawn in
                // the cell above (the top end of a rising rail), and a surface below the cell is not
                // drawn.
                if (top && *top < 0 && asker.IsRail(*tile, u)) continue;
                if (top) top = *top > kCell ? std::nullopt : std::optional(std::max(*top, 0.0));
                for (double d = 0.5 / kPx; d < kCell && (!top || d < *top); d += 1 / kPx)
                    if (asker.Slams(*tile, u, d)) {
                        top = d - 0.5 / kPx;
                        break;
                    }
                const std::optional<int> row = FirstSolidRow(AtlasOf(location), c.id, u);
                if (!top) {
                    // No contact here, or only below the cell, and no crash zone: nothing is drawn.
                    EXPECT_FALSE(row) << "drawn from row " << row.value_or(-1);
                    continue;
                }
                ASSERT_TRUE(row) << "nothing drawn where the surface is at depth " << *top;
                EXPECT_NEAR(*row, *top * kPx, 2.0);
            }
        }
    }
}

TEST_F(TerrainAtlas, RailBarSitsOnTheRailLineWithPostsBelow) {
    // Each location's rails: a level rail on the top edge, a rail on a block, a rising rail and a
    // swelling rail; the sine dip's rail of location 2, the climbing rails of location 3 (the lower
    // one and the upper one over an obstacle), and the rising rail over an obstacle of location 4.
    const std::vector<int> rails[] = {
        {76, 78, 71, 58}, {55, 56, 59, 117, 119, 54}, {13, 38, 50, 66}, {34, 117, 118, 38}};
    for (int location = 1; location <= artgen::kLocationCount; ++location) {
        for (const int id : rails[location - 1]) {
            Tile* tile = asker.Make(id, location);
            ASSERT_TRUE(tile);
            const artgen::TerrainColours& colours = artgen::TerrainColoursFor(location);
            const std::vector<artgen::Rgba> metal = {colours.rail, colours.railLight, colours.railShade,
                                                     colours.ink};
            for (const double u : {1.0, 4.0, 6.0, 9.0}) {
                SCOPED_TRACE("tile " + std::to_string(id) + " at u = " + std::to_string(u) + ", location " +
                             std::to_string(location));
                const std::optional<double> top = asker.Line(*tile, u);
                const std::optional<double> before = asker.Line(*tile, u - 0.05);
                const std::optional<double> after = asker.Line(*tile, u + 0.05);
                ASSERT_TRUE(top && before && after);
                // In the middle of the bar (half a bar's thickness, 0.5, across the rail below its
                // top): the rail's metal.
                const double slope = (*after - *before) / 0.1;
                const double middle = std::max(*top, 0.0) + 0.25 * std::sqrt(1 + slope * slope);
                const Pixel bar = PixelAt(AtlasOf(location), id, u, middle);
                EXPECT_GE(bar.a, 250);
                EXPECT_TRUE(
                    NearestAmong(bar, metal, CrashColours(colours)) &&
                    NearestAmong(bar, metal, {colours.surface, colours.packed, colours.body, colours.deep}))
                    << "colour " << bar.r << "," << bar.g << "," << bar.b;
            }
            // A post every half cell, under the bar.
            for (const double u : {2.5, 7.5}) {
                const std::optional<double> top = asker.Line(*tile, u);
                ASSERT_TRUE(top);
                const Pixel post = PixelAt(AtlasOf(location), id, u, std::max(*top, 0.0) + 1.0);
                EXPECT_TRUE(post.a >= 200 && Distance(post, colours.post) <= 12)
                    << "tile " << id << " location " << location << ": no post at u = " << u;
            }
        }
    }
}

// Sample points every 6 pixels across every cell. A point whose pixel shows a crash-zone colour
// must lie in the tile's crash zone (or within a pixel and a half of it); a point well inside the
// zone must show the obstacle.
TEST_F(TerrainAtlas, CrashZoneColoursAppearExactlyOverTheCrashZone) {
    constexpr int kStep = 6;
    const double margin = 1.5 / kPx;
    struct Sample {
        int px, py;
        bool nearZone;    // in the crash zone, or within a pixel and a half of it
        bool deepInZone;  // in it by at least three pixels every way
    };
    for (int location = 1; location <= artgen::kLocationCount; ++location) {
        for (int id = 1; id <= 120; ++id) {
            // Courses lay location 3's whale-spout cell only in the ice under the ground, where no
            // rider reaches its crest rail: its picture shows the whale there instead.
            if (location == 3 && id == GlobalSettings::whaleSpoutID) continue;
            Tile* tile = asker.Make(id, location);
            ASSERT_TRUE(tile);
            // Location 4's flaming barrel stands on the ground: under the ground line, where no
            // rider goes, its cell shows ground, not spikes.
            const bool groundUnderZone = location == 4 && id == GlobalSettings::flamingBarrelID;
            std::vector<Sample> samples;
            for (int py = kStep / 2; py < kCellPixels; py += kStep)
                for (int px = kStep / 2; px < kCellPixels; px += kStep) {
                    const double u = (px + 0.5) / kPx, d = (py + 0.5) / kPx;
                    Sample s{px, py, false, true};
                    for (const auto& [du, dd] : {std::pair{0.0, 0.0},
                                                 {margin, 0.0},
                                                 {-margin, 0.0},
                                                 {0.0, margin},
                                                 {0.0, -margin}}) {
                        s.nearZone = s.nearZone || asker.Slams(*tile, u + du, d + dd);
                        s.deepInZone = s.deepInZone && asker.Slams(*tile, u + 2 * du, d + 2 * dd);
                    }
                    if (groundUnderZone) {
                        const std::optional<double> ground = asker.Line(*tile, u);
                        if (ground && d > *ground + margin) s.nearZone = s.deepInZone = false;
                    }
                    samples.push_back(s);
                }
            SCOPED_TRACE("tile " + std::to_string(id) + " as " + std::to_string(tile->GetTileID()) +
                         ", location " + std::to_string(location));
            const Atlas& atlas = AtlasOf(location);
            const CellOrigin o = CellAt(id);
            const artgen::TerrainColours& colours = artgen::TerrainColoursFor(location);
            const std::vector<artgen::Rgba> crash = CrashColours(colours);
            const std::vector<artgen::Rgba> other = OtherColours(colours);
            int strays = 0, inside = 0, shown = 0;
            std::string firstStray, firstMissing;
            for (const Sample& s : samples) {
                const Pixel p = atlas.At(o.x + s.px, o.y + s.py);
                // A crash colour: the pixel and its neighbours in the obstacle's flat colours (the
                // antialiased rim of another shape may pass near one of them for a pixel).
                bool crashColoured = true;
                for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const Pixel q = atlas.At(o.x + s.px + dx, o.y + s.py + dy);
                    crashColoured = crashColoured && q.a >= 250 && Near(q, crash, 6);
                }
                if (crashColoured && !s.nearZone && strays++ == 0)
                    firstStray = std::to_string(s.px) + "," + std::to_string(s.py);
                if (!s.deepInZone) continue;
                ++inside;
                if (p.a >= 250 && NearestAmong(p, crash, other))
                    ++shown;
                else if (firstMissing.empty())
                    firstMissing = std::to_string(s.px) + "," + std::to_string(s.py);
            }
            EXPECT_EQ(strays, 0) << "crash colour outside the crash zone, first at pixel " << firstStray;
            EXPECT_GE(shown, inside * 95 / 100) << "crash zone not drawn, first at pixel " << firstMissing;
        }
    }
}

// Cells whose surfaces meet at a shared edge show the same colours on both sides of it.
TEST_F(TerrainAtlas, NeighbouringCellsMeetWithoutASeam) {
    struct Join {
        int first, second;
        bool sideBySide;  // else `first` lies on top of `second`
        // How far (in pixels) a line crossing the edge moves along it from one cell's last row of
        // pixels to the other's first: 1 up to 45 degrees, 2 for a 26-degree line across a
        // horizontal edge.
        int along = 1;
        int location = 0;  // the only location the two cells join in; 0: wherever both are base tiles
        // Pixels that may differ in their antialiasing. A rail crossing the edge at a shallow angle
        // moves by part of a pixel from one column to the next, so each edge of its bar's stripes
        // may differ by more than a match allows.
        int allowed = 3;
    };
    std::vector<Join> joins = {
        {1, 1, true},   {1, 29, true},  {31, 1, true},  {1, 94, true},   {94, 1, true},   {1, 96, true},
        {96, 1, true},  {1, 26, true},  {8, 3, true},   {43, 43, true},  {76, 76, true},  {15, 16, true},
        {16, 17, true}, {22, 22, true}, {1, 22, false}, {15, 15, false}, {22, 22, false}, {43, 22, false},
    };
    // A hillside's cells: each straight falling or rising cell over the cell that holds the rider
    // under it, that cell beside the next slope cell and the body, and the body under it. (Where a
    // curve meets the cell under it the curve's own bend shows: those are left out.)
    const Join hillside[] = {
        {9, 6, false},   {6, 9, true},   {6, 7, true},   {22, 6, true},      {6, 22, false},
        {8, 3, false},   {3, 22, true},  {3, 22, false}, {40, 31, true},     {22, 40, true},
        {40, 22, false}, {30, 39, true}, {39, 22, true}, {29, 40, false, 2}, {28, 39, false, 2},
    };
    joins.insert(joins.end(), std::begin(hillside), std::end(hillside));
    // The locations' own pieces that make one surface: location 2's sine dip rail (cells 117, 118,
    // 119, 120, 54), location 3's long shallow slopes and the run-in of location 4's kicker curve.
    const Join locations[] = {
        {117, 118, true, 1, 2, 8},
        {118, 119, true, 1, 2, 8},
        {119, 120, true, 1, 2, 8},
        {120, 54, true, 1, 2, 8},
        {110, 111, true, 1, 3},
        {111, 112, true, 1, 3},
        {112, 113, true, 1, 3},
        {114, 115, true, 1, 3},
        {115, 116, true, 1, 3},
        {91, 92, true, 1, 4},
        // The whale under the ice, in the hill's body under flat ground. Along its top edge the
        // blowhole's channel meets the spout (a dozen pixels of water where the flat cell above is
        // ice).
        {22, 56, true, 1, 3},
        {56, 22, true, 1, 3},
        {56, 22, false, 1, 3},
        {1, 56, false, 1, 3, 14},
    };
    joins.insert(joins.end(), std::begin(locations), std::end(locations));
    for (int location = 1; location <= artgen::kLocationCount; ++location) {
        const Atlas& atlas = AtlasOf(location);
        const std::vector<int>& replaced = TileRegistry::ReplacedEntries(location);
        auto isBase = [&](int id) {
            return std::find(replaced.begin(), replaced.end(), id) == replaced.end();
        };
        for (const Join& j : joins) {
            if (j.location ? j.location != location : !(isBase(j.first) && isBase(j.second))) continue;
            SCOPED_TRACE(std::to_string(j.first) + (j.sideBySide ? " beside " : " above ") +
                         std::to_string(j.second) + ", location " + std::to_string(location));
            const CellOrigin a = CellAt(j.first), b = CellAt(j.second);
            // The last pixels of the first cell and the first pixels of the second along the edge.
            auto last = [&](int i) {
                return j.sideBySide ? atlas.At(a.x + kCellPixels - 1, a.y + i)
                                    : atlas.At(a.x + i, a.y + kCellPixels - 1);
            };
            auto first = [&](int i) {
                return j.sideBySide ? atlas.At(b.x, b.y + i) : atlas.At(b.x + i, b.y);
            };
            auto same = [](const Pixel& p, const Pixel& q) {
                return std::abs(p.a - q.a) <= 8 &&
                       (p.a < 8 ||
                        (std::abs(p.r - q.r) <= 8 && std::abs(p.g - q.g) <= 8 && std::abs(p.b - q.b) <= 8));
            };
            // Each pixel finds its match across the edge, or one pixel along it (a line or a
            // border crossing the edge at up to 45 degrees moves by a pixel from one column to
            // the next); a few pixels may differ in their antialiasing where such lines cross.
            int unmatched = 0, opaque = 0;
            std::string firstUnmatched;
            for (int i = 0; i < kCellPixels; ++i) {
                opaque += last(i).a > 0 || first(i).a > 0;
                bool matched = false;
                for (int k = std::max(0, i - j.along); k <= std::min(kCellPixels - 1, i + j.along); ++k)
                    matched = matched || same(last(i), first(k)) || same(last(k), first(i));
                if (!matched && unmatched++ == 0) firstUnmatched = std::to_string(i);
            }
            EXPECT_GT(opaque, 0) << "nothing drawn along the edge";
            EXPECT_LE(unmatched, j.allowed)
                << "the cells differ along the edge, first at pixel " << firstUnmatched;
        }
    }
}

}  // namespace
