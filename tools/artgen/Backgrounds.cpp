// The parallax layers of each location: a 2048 x 1024 background (gradient sky and distant
// silhouettes) and a 2048 x 512 midground band with a transparent top (nearer silhouettes). Every
// layer repeats seamlessly across its width.
#include <cmath>
#include <numbers>
#include <string>

#include "Palette.h"
#include "Scenery.h"
#include "Textures.h"

namespace artgen {

namespace {

// Also the wrap period: ridges, peaks and DrawWrapped all get this width, so a shape that leaves
// one side can come back at the other.
constexpr double kW = 2048;
constexpr double kBackH = 1024;
constexpr double kMidH = 512;

// Covers the whole canvas, so it has to be painted before anything else. The gradient stops
// changing at horizonY: with 760 the horizon stop falls at 760 / 1024 = 0.742, and the same colour
// is repeated at 1.0.
void Sky(cairo_t* cr, const LocationPalette& pal, double horizonY) {
    VerticalGradient(cr, 0, 0, kW, kBackH,
                     {{0.0, pal.skyTop}, {horizonY / kBackH, pal.skyHorizon}, {1.0, pal.skyHorizon}});
}

// The outer stop keeps the colour and drops only its alpha to 0, so the light fades without
// changing hue. The circle has the gradient's own radius, so no edge shows.
void Glow(cairo_t* cr, double cx, double cy, double radius, const Rgba& c) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    Circle(cr, cx, cy, radius);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Cloud(cairo_t* cr, double x, double y, double size, const Rgba& c) {
    // Drawn opaque into a group and laid down once, so the puffs do not darken where they overlap.
    cairo_push_group(cr);
    // Alpha is forced to 1 here because c.a is applied once, when the finished group is painted;
    // using it in both places would make the cloud too faint.
    SetColor(cr, WithAlpha(c, 1));
    Ellipse(cr, x, y, size, size * 0.32);
    cairo_fill(cr);
    Circle(cr, x - size * 0.35, y - size * 0.12, size * 0.3);
    cairo_fill(cr);
    Circle(cr, x + size * 0.15, y - size * 0.2, size * 0.38);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, c.a);
}

void Clouds(cairo_t* cr, Rng& rng, int count, double minY, double maxY, const Rgba& c) {
    for (int i = 0; i < count; ++i) {
        // Each cloud gets a slot of kW / count, which spreads them without a regular beat: with 7
        // clouds a slot is about 293 wide and the first lands between 29 and 263. Size and y are
        // drawn outside the callback, so a wrapped copy is the same cloud.
        const double size = rng.Range(70, 150), y = rng.Range(minY, maxY);
        DrawWrapped(kW * (i + rng.Range(0.1, 0.9)) / count, size * 1.1, kW,
                    [&](double x) { Cloud(cr, x, y, size, c); });
    }
}

// A range of snow-capped peaks with shaded right flanks.
void Range(cairo_t* cr, Rng& rng, const LocationPalette& pal, const Rgba& body, double baseY, int peaks,
           double minH, double maxH, double snowLine, double bottomY) {
    // The same peaks shape the ridge and place the flank shadows, so the two must stay in step.
    // The translucent flanks go on last and therefore shade the snow caps too. The draws come from
    // the caller's rng, so changing them also changes what the caller draws next.
    const auto ps = ScatterPeaks(rng, kW, peaks, minH, maxH, 0.7, 1.3);
    const Ridge r = MountainRidge(ps, kW, baseY, 5, rng);
    FillRidge(cr, r, kW, bottomY, body);
    SnowCaps(cr, r, kW, bottomY, snowLine, 22, Mix(body, pal.surface, 0.85), rng);
    ShadeFlanks(cr, r, ps, kW, baseY, bottomY, WithAlpha(Darker(body, 0.5), 0.22));
}

// ---- Location 1: snow by day.
Canvas Background1() {
    Canvas c(kW, kBackH);
    cairo_t* cr = c.cr();
    const LocationPalette& pal = PaletteFor(1);
    // The fixed seed makes the picture the same on each run, and a seed per layer keeps edits here
    // from changing the other layers. An added or removed draw still shifts everything after it in
    // this function.
    Rng rng(101);
    Sky(cr, pal, 760);
    Glow(cr, 1540, 230, 260, Hex(0xfff6d8, 0.55));
    Circle(cr, 1540, 230, 62);
    SetColor(cr, Hex(0xfffbea));
    cairo_fill(cr);
    Clouds(cr, rng, 7, 110, 360, Hex(0xffffff, 0.75));
    Range(cr, rng, pal, pal.farLayer, 820, 9, 260, 480, 520, kBackH);
    Range(cr, rng, pal, pal.midLayer, 900, 7, 160, 330, 700, kBackH);
    const Ridge snowfield = HillRidge(rng, kW, 905, 18, 3);
    FillRidgeGradient(cr, snowfield, kW, 880, kBackH, pal.surface, pal.ground);
    return c;
}

Canvas Midground1() {
    // No sky is painted: a new canvas is fully transparent, and the part above the trees stays so
    // for the background to show through.
    Canvas c(kW, kMidH);
    cairo_t* cr = c.cr();
    const LocationPalette& pal = PaletteFor(1);
    Rng rng(102);
    // Made before the trees, which read their footing from it, but filled after them: each tree
    // stands 16 below the surface and the snow then covers its foot.
    const Ridge ground = HillRidge(rng, kW, 452, 10, 2);
    const int trees = 34;
    for (int i = 0; i < trees; ++i) {
        // A slot is 2048 / 34, about 60 wide, while the margin allowed on each side of a tree is
        // 0.32 of its height, 54 to 106, so neighbours overlap into a continuous wood.
        const double x = kW * (i + rng.Range(0.0, 1.0)) / trees, h = rng.Range(170, 330);
        const Rgba body = Mix(pal.nearLayer, pal.farLayer, rng.Range(0.0, 0.25));
        DrawWrapped(x, h * 0.32, kW,
                    [&](double px) { Pine(cr, px, ground.At(px) + 16, h, body, pal.surface, 4); });
    }
    FillRidgeGradient(cr, ground, kW, 430, kMidH, pal.surface, pal.ground);
    return c;
}

// ---- Location 2: the lumber yard.
void LogStack(cairo_t* cr, double x, double groundY, int rows, double r, const Rgba& bark, const Rgba& cut) {
    for (int row = 0; row < rows; ++row) {
        const int n = rows - row;
        for (int i = 0; i < n; ++i) {
            // Centres are 2r apart and rows rise by 1.73r, about the square root of 3, so each
            // upper log rests in the dip between two others. With 3 rows and r = 24 the bottom
            // centres are x - 48, x and x + 48; the next row has x - 24 and x + 24, 41.5 higher.
            const double cx = x + (i - (n - 1) / 2.0) * 2 * r, cy = groundY - r - row * r * 1.73;
            Circle(cr, cx, cy, r);
            FillAndOutline(cr, cut, bark, r * 0.22);
            Circle(cr, cx, cy, r * 0.45);
            Outline(cr, WithAlpha(bark, 0.5), r * 0.08);
        }
    }
}

void Crane(cairo_t* cr, double x, double groundY, double height, double jib, const Rgba& c) {
    SetColor(cr, c);
    const double mastW = 34;
    // The lattice mast: two legs with cross-bracing.
    cairo_set_line_width(cr, 8);
    cairo_move_to(cr, x - mastW / 2, groundY);
    cairo_line_to(cr, x - mastW / 2, groundY - height);
    cairo_move_to(cr, x + mastW / 2, groundY);
    cairo_line_to(cr, x + mastW / 2, groundY - height);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    // Panels are 34 high, the same as the mast's width, so the crosses are square. The loop ends
    // before a panel could pass the top of the mast: at height 380 it draws 11, the last one
    // ending at 374.
    for (double y = groundY; y > groundY - height + 34; y -= 34) {
        cairo_move_to(cr, x - mastW / 2, y);
        cairo_line_to(cr, x + mastW / 2, y - 34);
        cairo_move_to(cr, x + mastW / 2, y);
        cairo_line_to(cr, x - mastW / 2, y - 34);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 5);
    // The jib, its counter-jib and the tie lines.
    const double top = groundY - height;
    cairo_rectangle(cr, x - jib * 0.3, top - 14, jib * 1.3, 14);
    cairo_fill(cr);
    cairo_move_to(cr, x, top - 60);
    cairo_line_to(cr, x + jib, top - 14);
    cairo_move_to(cr, x, top - 60);
    cairo_line_to(cr, x - jib * 0.3, top - 14);
    cairo_move_to(cr, x, top - 60);
    cairo_line_to(cr, x, top);
    cairo_stroke(cr);
    cairo_rectangle(cr, x - jib * 0.3, top - 34, 40, 22);  // counterweight
    cairo_fill(cr);
    // Hook line with a hanging log.
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x + jib * 0.7, top);
    cairo_line_to(cr, x + jib * 0.7, top + height * 0.35);
    cairo_stroke(cr);
    RoundedRect(cr, x + jib * 0.7 - 60, top + height * 0.35, 120, 18, 9);
    cairo_fill(cr);
}

Canvas Background2() {
    Canvas c(kW, kBackH);
    cairo_t* cr = c.cr();
    const LocationPalette& pal = PaletteFor(2);
    Rng rng(201);
    Sky(cr, pal, 780);
    Glow(cr, 520, 300, 300, Hex(0xfff0c8, 0.6));
    Circle(cr, 520, 300, 70);
    SetColor(cr, Hex(0xfff3d6));
    cairo_fill(cr);
    Clouds(cr, rng, 5, 120, 320, Hex(0xfff5e6, 0.6));
    // A far line of forested hills.
    const Ridge hills = HillRidge(rng, kW, 760, 40, 2);
    // Filled before the firs, unlike the ground of location 1: they share its colour and stand 8
    // below the ridge line, so hill and trees merge into one silhouette.
    FillRidge(cr, hills, kW, kBackH, pal.farLayer);
    for (int i = 0; i < 90; ++i) {
        const double x = kW * (i + rng.Range(0, 1)) / 90, h = rng.Range(40, 80);
        DrawWrapped(x, 20, kW, [&](double px) {
            Pine(cr, px, hills.At(px) + 8, h, pal.farLayer, Rgba{0, 0, 0, 0}, 3);
        });
    }
    // Cranes and stacked logs, hazy with distance.
    const Rgba crane = Mix(pal.midLayer, pal.farLayer, 0.3);
    for (int i = 0; i < 3; ++i) {
        const double x = kW * (i + rng.Range(0.2, 0.8)) / 3;
        const double h = rng.Range(380, 520), jib = rng.Range(300, 380);
        DrawWrapped(x, 420, kW, [&](double px) { Crane(cr, px, 880, h, jib, crane); });
    }
    for (int i = 0; i < 6; ++i) {
        const double x = kW * (i + rng.Range(0.2, 0.8)) / 6;
        // The cast drops the fraction, so a draw of 2.7 gives 5 rows. The margin of 26 per row
        // follows from the radius of 24: 5 logs reach 120 to each side plus about 3 of outline,
        // within 130.
        const int rows = 3 + static_cast<int>(rng.Range(0, 3));
        DrawWrapped(x, rows * 26.0, kW, [&](double px) {
            LogStack(cr, px, 890, rows, 24, Darker(pal.midLayer, 0.15), Lighter(pal.midLayer, 0.35));
        });
    }
    const Ridge yard = HillRidge(rng, kW, 895, 8, 2);
    FillRidgeGradient(cr, yard, kW, 880, kBackH, pal.surface, pal.ground);
    return c;
}

// x is the middle of the wall and groundY its foot. The roof is the widest part, 16 past each wall
// plus 2 of outline, which fits the 20 the caller adds to half the width.
void Shed(cairo_t* cr, double x, double groundY, double w, double h, const LocationPalette& pal) {
    const Rgba wall = pal.nearLayer, dark = pal.nearDetail;
    cairo_rectangle(cr, x - w / 2, groundY - h, w, h);
    FillAndOutline(cr, wall, dark, 4);
    for (double px = x - w / 2 + 18; px < x + w / 2 - 6; px += 22) {  // plank lines
        cairo_move_to(cr, px, groundY - h + 4);
        cairo_line_to(cr, px, groundY);
    }
    Outline(cr, WithAlpha(dark, 0.5), 2);
    Polygon(cr, {{x - w / 2 - 16, groundY - h}, {x, groundY - h - w * 0.32}, {x + w / 2 + 16, groundY - h}});
    FillAndOutline(cr, Darker(wall, 0.25), dark, 4);
    // The snow follows the roof's three outer points and returns along a lower line, leaving a
    // band 14 deep at the ridge and 8 at the eaves.
    Polygon(cr, {{x - w / 2 - 16, groundY - h},
                 {x, groundY - h - w * 0.32},
                 {x + w / 2 + 16, groundY - h},
                 {x + w / 2 + 10, groundY - h + 8},
                 {x, groundY - h - w * 0.32 + 14},
                 {x - w / 2 - 10, groundY - h + 8}});
    SetColor(cr, pal.surface);
    cairo_fill(cr);
    cairo_rectangle(cr, x - w * 0.16, groundY - h * 0.62, w * 0.32, h * 0.62);  // the door
    FillAndOutline(cr, dark, dark, 2);
}

void LogPile(cairo_t* cr, double x, double groundY, int rows, double len, const LocationPalette& pal) {
    // Logs lying along the view: long rounded bars with their cut ends facing right.
    const double r = 15;
    for (int row = 0; row < rows; ++row) {
        // Rows rise by 27 while a log is 30 thick, so each overlaps the one below by 3 and no gap
        // shows between them.
        const double y = groundY - r - row * r * 1.8;
        const double l = len - row * 26;
        RoundedRect(cr, x - l / 2, y - r, l, 2 * r, r);
        FillAndOutline(cr, pal.midLayer, pal.nearDetail, 3);
        Ellipse(cr, x + l / 2 - r * 0.4, y, r * 0.55, r * 0.95);
        FillAndOutline(cr, Lighter(pal.midLayer, 0.45), pal.nearDetail, 2.5);
    }
}

Canvas Midground2() {
    Canvas c(kW, kMidH);
    cairo_t* cr = c.cr();
    const LocationPalette& pal = PaletteFor(2);
    Rng rng(202);
    // Firs, sheds and log piles stand on this fixed level, set 6 or 10 below it, and the snow
    // ridge filled last around the same level hides their bases.
    const double ground = 460;
    for (int i = 0; i < 16; ++i) {  // a thin belt of firs behind the yard
        const double x = kW * (i + rng.Range(0.0, 1.0)) / 16, h = rng.Range(200, 300);
        DrawWrapped(x, h * 0.32, kW, [&](double px) {
            Pine(cr, px, ground + 10, h, Mix(pal.midLayer, pal.farLayer, 0.35), WithAlpha(pal.surface, 0.85),
                 4);
        });
    }
    for (int i = 0; i < 4; ++i) {
        const double x = kW * (i + rng.Range(0.25, 0.75)) / 4, w = rng.Range(200, 280),
                     h = rng.Range(140, 190);
        DrawWrapped(x, w / 2 + 20, kW, [&](double px) { Shed(cr, px, ground + 6, w, h, pal); });
    }
    for (int i = 0; i < 5; ++i) {
        const double x = kW * (i + rng.Range(0.1, 0.4)) / 5 + 120, len = rng.Range(220, 300);
        const int rows = 2 + static_cast<int>(rng.Range(0, 3));
        DrawWrapped(x, len / 2 + 10, kW, [&](double px) { LogPile(cr, px, ground + 6, rows, len, pal); });
    }
    const Ridge snow = HillRidge(rng, kW, ground, 6, 3);
    FillRidgeGradient(cr, snow, kW, ground - 10, kMidH, pal.surface, pal.ground);
    return c;
}

// ---- Location 3: arctic ice.
void Berg(cairo_t* cr, double x, double waterY, double w, double h, Rng& rng, const Rgba& body,
          const Rgba& lit) {
    // An angular berg: a jagged crown over the waterline, cut into facets that run down from the
    // crown; faces turned up to the left catch the light, the others are in shade.
    std::vector<std::pair<double, double>> crown;
    const int steps = 6;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        // The sine raises the middle of the crown: before the random factor the height is 0.65 h
        // at one sixth of the width, 0.91 h at a third and h at the centre.
        const double bump = std::sin(t * std::numbers::pi);
        const double y =
            (i == 0 || i == steps) ? waterY : waterY - h * (0.3 + 0.7 * bump) * rng.Range(0.75, 1.05);
        // The sideways jitter is at most 4% of the width against steps of 16.7%, so neighbouring
        // points cannot change places and the outline cannot fold over itself.
        crown.emplace_back(x - w / 2 + w * t + (i == 0 || i == steps ? 0 : rng.Range(-0.04, 0.04) * w), y);
    }
    Polygon(cr, crown);
    SetColor(cr, body);
    cairo_fill(cr);
    for (int i = 0; i < steps; ++i) {
        const auto [x0, y0] = crown[i];
        const auto [x1, y1] = crown[i + 1];
        const double b0 = x + (x0 - x) * 0.55, b1 = x + (x1 - x) * 0.55;
        Polygon(cr, {{x0, y0}, {x1, y1}, {b1, waterY}, {b0, waterY}});
        // y grows downwards, so y1 < y0 means the crown climbs to the right and the face under it
        // is turned to the upper left, towards the light.
        SetColor(cr, y1 < y0 ? WithAlpha(lit, 0.5) : WithAlpha(Darker(body, 0.35), 0.3));
        cairo_fill(cr);
    }
    Polygon(cr, crown);
    Outline(cr, WithAlpha(lit, 0.8), 3);
}

Canvas Background3() {
    Canvas c(kW, kBackH);
    cairo_t* cr = c.cr();
    const LocationPalette& pal = PaletteFor(3);
    Rng rng(301);
    Sky(cr, pal, 700);
    Glow(cr, 1200, 560, 420, Hex(0xffffff, 0.45));
    Clouds(cr, rng, 6, 100, 300, Hex(0xffffff, 0.55));
    const double sea = 780;
    // Distant tabular bergs and sharper nearer ones.
    for (int i = 0; i < 8; ++i) {
        const double x = kW * (i + rng.Range(0.1, 0.9)) / 8, w = rng.Range(180, 340), h = rng.Range(60, 130);
        const Rgba body = pal.farLayer;
        DrawWrapped(x, w / 2, kW, [&](double px) {
            // The callback can run more than once for one berg, and Berg draws random numbers.
            // Reseeding from i each time gives the copies the same crown; with the shared rng the
            // parts at the two edges would not match.
            Rng local(static_cast<std::uint64_t>(i) * 7 + 3);
            Berg(cr, px, sea, w, h, local, body, pal.surface);
        });
    }
    for (int i = 0; i < 5; ++i) {
        const double x = kW * (i + rng.Range(0.1, 0.9)) / 5, w = rng.Range(260, 420), h = rng.Range(180, 330);
        DrawWrapped(x, w / 2, kW, [&](double px) {
            Rng local(static_cast<std::uint64_t>(i) * 11 + 5);
            Berg(cr, px, sea + 6, w, h, local, pal.midLayer, pal.surface);
        });
    }
    // The opaque water is painted over the bergs, so the nearer ones, standing at sea + 6, lose
    // their straight lower outline.
    VerticalGradient(cr, 0, sea, kW, kBackH - sea, {{0.0, Hex(0x2a8fa8)}, {1.0, Hex(0x125a70)}});
    SetColor(cr, Hex(0xffffff, 0.25));
    for (int i = 0; i < 60; ++i) {  // glints on the water
        // Glints lengthen towards the viewer: at sea + 10 the length is scaled by 0.05, giving 4
        // at the most, and at the lowest y, 1004, by 1.12, giving up to about 90.
        const double y = rng.Range(sea + 10, kBackH - 20), len = rng.Range(20, 80) * (y - sea) / 200;
        const double x = rng.Range(0, kW);
        cairo_rectangle(cr, x, y, len, 3);
        cairo_fill(cr);
    }
    for (int i = 0; i < 9; ++i) {  // flat floes drifting near the shore
        const double x = kW * (i + rng.Range(0.1, 0.9)) / 9, w = rng.Range(90, 200), y = rng.Range(840, 960);
        DrawWrapped(x, w / 2 + 10, kW, [&](double px) {
            Polygon(cr,
                    {{px - w / 2, y}, {px - w / 2 + 12, y - 14}, {px + w / 2 - 8, y - 16}, {px + w / 2, y}});
            FillAndOutline(cr, pal.surface, pal.groundEdge, 3);
        });
    }
    return c;
}

Canvas Midground3() {
    Canvas c(kW, kMidH);
    cairo_t* cr = c.cr();
    const LocationPalette& pal = PaletteFor(3);
    Rng rng(302);
    const auto peaks = ScatterPeaks(rng, kW, 12, 90, 260, 1.1, 2.2);
    const Ridge ridge = MountainRidge(peaks, kW, 470, 3, rng);
    FillRidgeGradient(cr, ridge, kW, 200, kMidH, Lighter(pal.nearLayer, 0.2), pal.nearLayer);
    ShadeFlanks(cr, ridge, peaks, kW, 470, kMidH, WithAlpha(Darker(pal.nearLayer, 0.6), 0.3));
    // Snow goes on after the shading here, the reverse of Range, so the caps are not dulled by the
    // shadows.
    SnowCaps(cr, ridge, kW, kMidH, 330, 18, WithAlpha(pal.surface, 0.9), rng);
    {
        Saved s(cr);  // a crisp rim of light along the ridge
        // The current path is not part of Cairo's saved state, so it is cleared here. With no
        // current point, the first cairo_line_to acts as a move and starts the line at the first
        // sample.
        cairo_new_path(cr);
        for (std::size_t i = 0; i < ridge.y.size(); ++i)
            cairo_line_to(cr, static_cast<double>(i) * ridge.step, ridge.y[i]);
        // Carries the line to the right border at the height of the first sample, so the rim meets
        // itself where the layer repeats.
        cairo_line_to(cr, kW, ridge.y.front());
        SetColor(cr, WithAlpha(pal.surface, 0.9));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    const Ridge shelf = HillRidge(rng, kW, 480, 5, 4);
    FillRidgeGradient(cr, shelf, kW, 470, kMidH, pal.surface, pal.ground);
    return c;
}

// ---- Location 4: night.
void Moon(cairo_t* cr, double cx, double cy, double r) {
    Glow(cr, cx, cy, r * 3.2, Hex(0xc8d4ff, 0.35));
    Circle(cr, cx, cy, r);
    SetColor(cr, Hex(0xf4f1dc));
    cairo_fill(cr);
    SetColor(cr, Hex(0xd9d4b8));
    for (auto [dx, dy, cr0] :
         {std::tuple{-0.3, -0.2, 0.22}, {0.35, 0.1, 0.16}, {-0.05, 0.42, 0.12}, {0.2, -0.45, 0.1}}) {
        // Offsets and sizes are fractions of the moon's radius. The farthest crater edge lies at
        // about 0.59 r, so the craters stay on the disc at whatever size is passed.
        Circle(cr, cx + dx * r, cy + dy * r, cr0 * r);
        cairo_fill(cr);
    }
}

Canvas Background4() {
    Canvas c(kW, kBackH);
    cairo_t* cr = c.cr();
    const LocationPalette& pal = PaletteFor(4);
    Rng rng(401);
    Sky(cr, pal, 860);
    for (int i = 0; i < 420; ++i) {
        const double x = rng.Range(0, kW), y = rng.Range(0, 760), r = rng.Range(0.8, 2.4);
        Circle(cr, x, y, r);
        // The last factor dims the stars towards the horizon: 1 at the top, about 0.31 at y = 760.
        SetColor(cr, Hex(0xffffff, rng.Range(0.35, 0.95) * (1 - y / 1100)));
        cairo_fill(cr);
    }
    for (int i = 0; i < 14; ++i) {  // a few bright four-pointed stars
        // These stars are not wrapped, so they keep 30 from the sides, more than the largest
        // radius of 13, and are not cut at the seam.
        const double x = rng.Range(30, kW - 30), y = rng.Range(30, 560), r = rng.Range(7, 13);
        StarPath(cr, x, y, r, r * 0.22, 4);
        SetColor(cr, Hex(0xfdf6ff, 0.9));
        cairo_fill(cr);
    }
    Moon(cr, 1500, 250, 86);
    Range(cr, rng, pal, pal.farLayer, 840, 8, 240, 440, 560, kBackH);
    Range(cr, rng, pal, pal.midLayer, 920, 7, 140, 300, 760, kBackH);
    const Ridge snowfield = HillRidge(rng, kW, 930, 14, 3);
    FillRidgeGradient(cr, snowfield, kW, 900, kBackH, Darker(pal.surface, 0.35), Darker(pal.ground, 0.45));
    return c;
}

void Cabin(cairo_t* cr, double x, double groundY, double w, double h, const LocationPalette& pal) {
    cairo_rectangle(cr, x - w / 2, groundY - h, w, h);
    SetColor(cr, Hex(0x121427));
    cairo_fill(cr);
    Polygon(cr, {{x - w / 2 - 14, groundY - h}, {x, groundY - h - w * 0.4}, {x + w / 2 + 14, groundY - h}});
    SetColor(cr, Hex(0x0b0c18));
    cairo_fill(cr);
    Polygon(cr, {{x - w / 2 - 14, groundY - h},
                 {x, groundY - h - w * 0.4},
                 {x + w / 2 + 14, groundY - h},
                 {x + w / 2 + 6, groundY - h + 6},
                 {x, groundY - h - w * 0.4 + 12},
                 {x - w / 2 - 6, groundY - h + 6}});
    SetColor(cr, Darker(pal.surface, 0.3));
    cairo_fill(cr);
    for (double wx : {x - w * 0.25, x + w * 0.25}) {  // lit windows with a warm glow
        // The glow comes before its pane and the dark cross bars after it, so the light lies
        // around the window without tinting it.
        Glow(cr, wx, groundY - h * 0.55, 46, WithAlpha(pal.nearDetail, 0.35));
        cairo_rectangle(cr, wx - 14, groundY - h * 0.55 - 14, 28, 28);
        SetColor(cr, pal.nearDetail);
        cairo_fill(cr);
        cairo_rectangle(cr, wx - 1.5, groundY - h * 0.55 - 14, 3, 28);
        cairo_rectangle(cr, wx - 14, groundY - h * 0.55 - 1.5, 28, 3);
        SetColor(cr, Hex(0x121427));
        cairo_fill(cr);
    }
}

Canvas Midground4() {
    Canvas c(kW, kMidH);
    cairo_t* cr = c.cr();
    const LocationPalette& pal = PaletteFor(4);
    Rng rng(402);
    const Ridge ground = HillRidge(rng, kW, 455, 9, 2);
    const Rgba snow = Darker(pal.surface, 0.3);
    // Settled before the trees are planted so that the trees can avoid them, although the cabins
    // are painted afterwards, in front.
    std::vector<std::pair<double, double>> cabins;  // centre and width
    for (int i = 0; i < 3; ++i)
        cabins.emplace_back(kW * (i + rng.Range(0.3, 0.7)) / 3, rng.Range(150, 190));
    const int trees = 26;
    for (int i = 0; i < trees; ++i) {
        const double x = kW * (i + rng.Range(0.0, 1.0)) / trees, h = rng.Range(170, 340);
        // A tree is dropped when its centre is closer to a cabin's than half the cabin plus 0.2 of
        // the tree's height: 145 for a cabin of 170 and a tree of 300. The distance is also
        // measured one picture width to either side, so the check holds across the seam.
        bool clear = true;  // keep the cabins' windows in view
        for (const auto& [cx, cw] : cabins)
            for (double shift : {-kW, 0.0, kW})
                if (std::abs(x - cx - shift) < cw / 2 + h * 0.2) clear = false;
        // The tree is dropped only after its x and h were drawn, so the numbers for the trees that
        // follow do not shift.
        if (!clear) continue;
        DrawWrapped(x, h * 0.32, kW, [&](double px) {
            Pine(cr, px, ground.At(px) + 16, h, pal.nearLayer, WithAlpha(snow, 0.8), 4);
        });
    }
    for (const auto& [x, w] : cabins)
        DrawWrapped(x, w / 2 + 20, kW,
                    [&](double px) { Cabin(cr, px, ground.At(px) + 12, w, w * 0.62, pal); });
    FillRidgeGradient(cr, ground, kW, 430, kMidH, snow, Darker(pal.ground, 0.45));
    return c;
}

}  // namespace

// Pairs each texture name with its painter without calling it, so building the list draws nothing.
// Each painter creates its own Canvas and Rng, so the jobs do not depend on the order they run in.
std::vector<TextureJob> BackgroundJobs() {
    return {
        {"location1_background", Background1}, {"location1_midground", Midground1},
        {"location2_background", Background2}, {"location2_midground", Midground2},
        {"location3_background", Background3}, {"location3_midground", Midground3},
        {"location4_background", Background4}, {"location4_midground", Midground4},
    };
}

}  // namespace artgen
