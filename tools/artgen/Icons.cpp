// The application icon: the snowboarder in a Method grab, high over the lip of a snowy ridge, on a
// rounded tile of clear day sky. Drawn once per size the desktop asks for (16 to 512 pixels), each
// in hicolor/<N>x<N>/apps/ridgeline.png under the icon folder. Every size is drawn from the same
// 512-unit design; the small ones (up to 32 pixels) leave out the far peaks and the sun, zoom in on
// the rider and keep outlines at least a pixel wide, so they still read as a rider on a ridge.
#include <algorithm>
#include <string>

#include "Palette.h"
#include "Poses.h"
#include "Textures.h"

namespace artgen {

namespace {

constexpr double kDesign = 512;  // the design grid every size is drawn from
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

struct Layout {
    bool detailed;          // far peaks, sun and the snow spray
    double tileInset;       // the rounded tile's distance from the picture edge
    double riderX, riderY;  // the rider's centre
    double riderScale;      // sheet pixels to design units
    double riderAngle;      // degrees, positive = nose up
    double crestX, crestY;  // the top of the ridge's lip
};

Layout LayoutFor(int size) {
    if (size <= 32) return {false, 8, 292, 174, 2.0, 16, 196, 336};
    return {true, 24, 318, 196, 1.62, 14, 262, 318};
}

// Design units per pixel at this size, for line widths that must stay visible.
double PixelUnits(int size) {
    return kDesign / size;
}

void Tile(cairo_t* cr, const Layout& l) {
    const double side = kDesign - 2 * l.tileInset;
    RoundedRect(cr, l.tileInset, l.tileInset, side, side, side * 0.19);
}

void SkyAndPeaks(cairo_t* cr, const Layout& l, const LocationPalette& pal) {
    if (!l.detailed) {
        // Without the peaks the sky stays blue to the bottom, so the white ridge stands out.
        VerticalGradient(cr, 0, 0, kDesign, kDesign,
                         {{0.0, pal.skyTop}, {1.0, Mix(pal.skyTop, pal.skyHorizon, 0.55)}});
        return;
    }
    VerticalGradient(cr, 0, 0, kDesign, kDesign,
                     {{0.0, pal.skyTop}, {0.62, pal.skyHorizon}, {1.0, pal.skyHorizon}});
    // The sun and its glow, high on the left, behind the rider's take-off.
    cairo_pattern_t* glow = cairo_pattern_create_radial(128, 132, 0, 128, 132, 110);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.96, 0.85, 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.96, 0.85, 0);
    cairo_set_source(cr, glow);
    Circle(cr, 128, 132, 110);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    Circle(cr, 128, 132, 34);
    SetColor(cr, Hex(0xfffbea));
    cairo_fill(cr);
    // Two ranges of far peaks, the nearer one darker, each with a snow cap.
    const Rgba farCap = Mix(pal.farLayer, pal.surface, 0.85);
    Polygon(cr, {{0, 350},
                 {70, 262},
                 {118, 300},
                 {196, 214},
                 {262, 290},
                 {300, 262},
                 {380, 196},
                 {448, 270},
                 {512, 236},
                 {512, 512},
                 {0, 512}});
    SetColor(cr, pal.farLayer);
    cairo_fill(cr);
    Polygon(cr, {{174, 238}, {196, 214}, {222, 243}, {208, 236}, {196, 248}, {186, 236}});
    SetColor(cr, farCap);
    cairo_fill(cr);
    Polygon(cr, {{352, 219}, {380, 196}, {410, 226}, {394, 220}, {380, 232}, {366, 222}});
    cairo_fill(cr);
    Polygon(cr, {{0, 392},
                 {96, 318},
                 {170, 372},
                 {240, 330},
                 {330, 384},
                 {420, 326},
                 {512, 380},
                 {512, 512},
                 {0, 512}});
    SetColor(cr, pal.midLayer);
    cairo_fill(cr);
}

// The top of the ridge from the left edge over the lip at (cx, cy) to the right edge.
void CrestLine(cairo_t* cr, double cx, double cy) {
    cairo_move_to(cr, -10, cy + 150);
    cairo_curve_to(cr, cx * 0.45, cy + 120, cx * 0.8, cy + 40, cx, cy);
    cairo_curve_to(cr, cx + 26, cy - 6, cx + 40, cy + 8, cx + 56, cy + 30);
    cairo_curve_to(cr, cx + 110, cy + 100, 440, cy + 150, 530, cy + 170);
}

// The ridge: a long snow slope climbing from the left to a lip, then dropping away on the right.
void Ridge(cairo_t* cr, const Layout& l, const LocationPalette& pal, int size) {
    const double cx = l.crestX, cy = l.crestY;
    CrestLine(cr, cx, cy);
    cairo_line_to(cr, 530, 530);
    cairo_line_to(cr, -10, 530);
    cairo_close_path(cr);
    cairo_pattern_t* snow = cairo_pattern_create_linear(0, cy, 0, kDesign);
    cairo_pattern_add_color_stop_rgb(snow, 0, pal.surface.r, pal.surface.g, pal.surface.b);
    cairo_pattern_add_color_stop_rgb(snow, 1, pal.ground.r, pal.ground.g, pal.ground.b);
    cairo_set_source(cr, snow);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(snow);
    // The far face of the ridge lies in shade, from the lip down to the foot of the slope.
    {
        Saved s(cr);
        cairo_clip(cr);
        Polygon(cr, {{cx + 24, cy - 10}, {540, cy + 120}, {540, 540}, {cx - 70, 540}});
        SetColor(cr, WithAlpha(pal.groundShade, 0.75));
        cairo_fill(cr);
    }
    // The crest line, drawn like the terrain's edge.
    cairo_new_path(cr);
    CrestLine(cr, cx, cy);
    SetColor(cr, pal.groundEdge);
    cairo_set_line_width(cr, std::max(6.0, PixelUnits(size)));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    if (!l.detailed) return;
    // Spray thrown up off the lip behind the rider.
    const struct {
        double x, y, r;
    } puffs[] = {{cx - 10, cy - 22, 11}, {cx - 34, cy - 36, 8}, {cx - 6, cy - 50, 7}, {cx - 52, cy - 18, 6}};
    for (const auto& p : puffs) {
        Circle(cr, p.x, p.y, p.r);
        SetColor(cr, WithAlpha(pal.surface, 0.9));
        cairo_fill(cr);
    }
}

void Rider(cairo_t* cr, const Layout& l) {
    const rig::Look look = poses::LookFor(frames::Ride::Snowboard);
    const rig::Pose pose = poses::BoardPose(frames::Ride::Snowboard, {0, frames::Move::Method, 0.5});
    Saved s(cr);
    cairo_translate(cr, l.riderX, l.riderY);
    cairo_rotate(cr, -l.riderAngle * 3.141592653589793 / 180);
    cairo_scale(cr, l.riderScale, l.riderScale);
    // The sheet cell is centred on the rider's origin.
    rig::DrawRider(cr, -kCellPixels / 2.0, -kCellPixels / 2.0, look, pose, rig::Snap::None);
}

Canvas DrawIcon(int size) {
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const Layout l = LayoutFor(size);
    const LocationPalette& pal = PaletteFor(1);
    cairo_scale(cr, size / kDesign, size / kDesign);
    {
        Saved s(cr);
        Tile(cr, l);
        cairo_clip(cr);
        SkyAndPeaks(cr, l, pal);
        Ridge(cr, l, pal, size);
        Rider(cr, l);
    }
    // The tile's rim, a pixel wide at least.
    Tile(cr, l);
    Outline(cr, pal.ink, std::max(10.0, PixelUnits(size)));
    return canvas;
}

}  // namespace

std::vector<TextureJob> IconJobs() {
    std::vector<TextureJob> jobs;
    for (int size : kIconSizes) {
        const std::string dim = std::to_string(size) + "x" + std::to_string(size);
        jobs.push_back({"hicolor/" + dim + "/apps/ridgeline", [size] { return DrawIcon(size); }});
    }
    return jobs;
}

}  // namespace artgen
