// Pickups and hazards: the token, star and boost arrow, the rolling snowball, the police car and
// its wheel, the saw blade, the flaming barrel, the whale jump, and the two animated sheets (the
// cliff hanger and the whale spout). Layout notes are in PropGeometry.h.
#include <cmath>
#include <numbers>
#include <string>

#include "PropGeometry.h"
#include "Textures.h"

namespace artgen {

namespace {

using namespace props;
constexpr double kPi = std::numbers::pi;
constexpr double kS = kPicturePixels;
constexpr double kC = kS / 2;
constexpr double kR = kS * kRoundFill / 2;  // radius of a round picture

const Rgba kInk = Hex(0x14202e);
const Rgba kGold = Hex(0xf7c744);
const Rgba kGoldDark = Hex(0x9a6a08);

// A square sprite sheet of `frames` cells, `across` to a row from the top-left; each cell is drawn
// clipped a pixel inside its edges, so linear filtering never picks up a neighbour.
Canvas Sheet(int sheetPixels, int cellW, int cellH, int across, int frames, void (*drawCell)(cairo_t*, int)) {
    Canvas c(sheetPixels, sheetPixels);
    for (int f = 0; f < frames; ++f) {
        Saved s(c.cr());
        const double x = (f % across) * cellW, y = (f / across) * cellH;
        cairo_rectangle(c.cr(), x + 1, y + 1, cellW - 2, cellH - 2);
        cairo_clip(c.cr());
        drawCell(c.cr(), f);
    }
    return c;
}

void RadialFill(cairo_t* cr, double cx, double cy, double r, const Rgba& inner, const Rgba& outer) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(g, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

Canvas Token() {
    Canvas c(kPicturePixels, kPicturePixels);
    cairo_t* cr = c.cr();
    Circle(cr, kC, kC, kR - 4);
    RadialFill(cr, kC, kC, kR, Hex(0xfff0a0), kGold);
    Outline(cr, kGoldDark, 8);
    Circle(cr, kC, kC, kR * 0.74);
    Outline(cr, WithAlpha(kGoldDark, 0.7), 5);
    for (int arm = 0; arm < 6; ++arm) {  // the snowflake emblem
        const double a = arm * kPi / 3 - kPi / 2, ca = std::cos(a), sa = std::sin(a), len = kR * 0.56;
        cairo_move_to(cr, kC, kC);
        cairo_line_to(cr, kC + ca * len, kC + sa * len);
        for (double side : {-1.0, 1.0}) {
            const double b = a + side * 0.7, bx = kC + ca * len * 0.55, by = kC + sa * len * 0.55;
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + std::cos(b) * len * 0.35, by + std::sin(b) * len * 0.35);
        }
    }
    SetColor(cr, kGoldDark);
    cairo_set_line_width(cr, 18);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0xfffbe8));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    cairo_arc(cr, kC, kC, kR * 0.86, kPi * 1.05, kPi * 1.45);
    SetColor(cr, Hex(0xffffff, 0.75));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    return c;
}

Canvas Star() {
    Canvas c(kPicturePixels, kPicturePixels);
    cairo_t* cr = c.cr();
    // The star's tips reach the round fill; its centre sits a little low so it spins evenly.
    StarPath(cr, kC, kC + 6, kR - 4, kR * 0.44);
    RadialFill(cr, kC, kC, kR, Hex(0xfff6b0), Hex(0xf4b62a));
    Outline(cr, kGoldDark, 9);
    StarPath(cr, kC, kC + 6, kR * 0.55, kR * 0.24);
    SetColor(cr, Hex(0xffffff, 0.35));
    cairo_fill(cr);
    Polygon(cr, {{kC - 18, 36}, {kC - 4, 36}, {kC - 40, 110}, {kC - 52, 98}});
    SetColor(cr, Hex(0xffffff, 0.6));
    cairo_fill(cr);
    return c;
}

Canvas BoostArrow() {
    // An upward arrow (the boost throws the rider up and on); symmetric, so it reads the same
    // from both sides while it spins about its vertical axis.
    Canvas c(kPicturePixels, kPicturePixels);
    cairo_t* cr = c.cr();
    Polygon(cr, {{kC, 14},
                 {kS - 22, 118},
                 {kC + 42, 118},
                 {kC + 42, kS - 14},
                 {kC - 42, kS - 14},
                 {kC - 42, 118},
                 {22, 118}});
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 14, 0, kS - 14);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.98, 0.45);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.62, 0.22);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Outline(cr, Hex(0x0f3d17), 10);
    for (double y : {150.0, 196.0}) {  // two chevrons on the shaft
        cairo_move_to(cr, kC - 26, y + 16);
        cairo_line_to(cr, kC, y);
        cairo_line_to(cr, kC + 26, y + 16);
    }
    SetColor(cr, Hex(0xffffff, 0.85));
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    Polygon(cr, {{kC, 34}, {kC + 30, 64}, {kC - 40, 100}, {kC - 62, 100}});
    SetColor(cr, Hex(0xffffff, 0.35));
    cairo_fill(cr);
    return c;
}

Canvas Boulder() {
    // A giant rolling snowball. It turns as it rolls, so its shading is the same all round (a lit
    // spot would turn with it) and lumps, grit and a rolled-in twig show the spin.
    Canvas c(kPicturePixels, kPicturePixels);
    cairo_t* cr = c.cr();
    Circle(cr, kC, kC, kR - 4);
    cairo_pattern_t* shade = cairo_pattern_create_radial(kC, kC, kR * 0.1, kC, kC, kR);
    cairo_pattern_add_color_stop_rgb(shade, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(shade, 0.7, 0.9, 0.94, 0.98);
    cairo_pattern_add_color_stop_rgb(shade, 1, 0.66, 0.75, 0.85);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    Outline(cr, Hex(0x3c5672), 8);
    Saved s(cr);
    Circle(cr, kC, kC, kR - 8);
    cairo_clip(cr);
    Rng rng(77);
    for (int i = 0; i < 9; ++i) {  // packed lumps of snow
        const double a = rng.Range(0, 2 * kPi), d = rng.Range(0.2, 0.8) * kR, r = rng.Range(14, 26);
        const double x = kC + std::cos(a) * d, y = kC + std::sin(a) * d;
        cairo_arc(cr, x, y, r, a + kPi * 0.1, a + kPi * 0.9);
        SetColor(cr, Hex(0x7f9bbb, 0.6));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 24; ++i) {  // bits of grit rolled in
        const double a = rng.Range(0, 2 * kPi), d = rng.Range(0.0, 0.85) * kR;
        Circle(cr, kC + std::cos(a) * d, kC + std::sin(a) * d, rng.Range(2.5, 5));
        SetColor(cr, Hex(0x5b4a3a, 0.8));
        cairo_fill(cr);
    }
    // A twig and a pebble, big enough to follow from a distance.
    cairo_move_to(cr, kC - kR * 0.55, kC + kR * 0.15);
    cairo_line_to(cr, kC - kR * 0.1, kC - kR * 0.25);
    cairo_line_to(cr, kC + kR * 0.05, kC - kR * 0.55);
    cairo_move_to(cr, kC - kR * 0.1, kC - kR * 0.25);
    cairo_line_to(cr, kC + kR * 0.2, kC - kR * 0.2);
    SetColor(cr, Hex(0x5b3e26));
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Ellipse(cr, kC + kR * 0.45, kC + kR * 0.4, 14, 10);
    FillAndOutline(cr, Hex(0x8a8f96), Hex(0x3c4048), 4);
    return c;
}

Canvas PoliceCar() {
    Canvas c(kPicturePixels, kPicturePixels);
    cairo_t* cr = c.cr();
    const double ppu = kS / kCarQuadUnits;  // pixels per world unit
    auto X = [&](double u) { return kC + u * ppu; };
    auto Y = [&](double u) { return kC - u * ppu; };
    const double wheelY = Y(kCarWheelY), wheelR = kCarWheelRadiusUnits * ppu;
    const double lx = X(kCarWheelLeftX), rx = X(kCarWheelRightX);
    // Body: a low sedan facing right, with a cab over the middle.
    const double sill = wheelY + 2, belt = Y(0.4), roof = Y(3.7);
    cairo_new_path(cr);
    cairo_move_to(cr, X(-9.2), sill);
    cairo_line_to(cr, X(-9.4), belt + 6);
    cairo_line_to(cr, X(-8.6), belt - 2);
    cairo_line_to(cr, X(-4.4), belt - 4);
    cairo_line_to(cr, X(-2.6), roof);
    cairo_line_to(cr, X(3.0), roof);
    cairo_line_to(cr, X(5.4), belt - 4);
    cairo_line_to(cr, X(9.3), belt + 2);
    cairo_line_to(cr, X(9.6), sill - 6);
    cairo_line_to(cr, X(9.2), sill);
    cairo_close_path(cr);
    FillAndOutline(cr, Hex(0x1b2a4a), kInk, 5);
    // White doors, windows, the light bar and the lamps.
    cairo_rectangle(cr, X(-4.2), belt + 4, X(5.0) - X(-4.2), sill - belt - 10);
    SetColor(cr, Hex(0xf2f4f8));
    cairo_fill(cr);
    cairo_move_to(cr, X(0.4), belt + 4);
    cairo_line_to(cr, X(0.4), sill - 6);
    Outline(cr, kInk, 3);
    Polygon(cr, {{X(-3.9), belt - 4}, {X(-2.3), roof + 5}, {X(0.1), roof + 5}, {X(0.1), belt - 4}});
    Polygon(cr, {{X(0.7), belt - 4}, {X(0.7), roof + 5}, {X(2.8), roof + 5}, {X(4.6), belt - 4}});
    FillAndOutline(cr, Hex(0x9fd3f0), kInk, 3);
    RoundedRect(cr, X(-1.6), roof - 10, X(0.2) - X(-1.6), 11, 3);
    FillAndOutline(cr, Hex(0xe8342a), kInk, 3);
    RoundedRect(cr, X(0.2), roof - 10, X(2.0) - X(0.2), 11, 3);
    FillAndOutline(cr, Hex(0x2f7cf0), kInk, 3);
    RoundedRect(cr, X(8.6), belt + 2, 10, 9, 3);
    FillAndOutline(cr, Hex(0xfff3b0), kInk, 2.5);
    RoundedRect(cr, X(-9.3), belt + 4, 7, 9, 2);
    FillAndOutline(cr, Hex(0xe8342a), kInk, 2.5);
    Text(cr, "POLICE", (X(-4.2) + X(5.0)) / 2, (belt + sill) / 2 - 2, 17, Hex(0x1b2a4a));
    // Wheel arches: dark openings where the separate wheel objects turn.
    for (double wx : {lx, rx}) {
        cairo_arc(cr, wx, wheelY, wheelR + 5, kPi, 2 * kPi);
        cairo_close_path(cr);
        FillAndOutline(cr, Hex(0x0a0f18), kInk, 4);
    }
    return c;
}

Canvas PoliceWheel() {
    Canvas c(kPicturePixels, kPicturePixels);
    cairo_t* cr = c.cr();
    Circle(cr, kC, kC, kR - 4);
    FillAndOutline(cr, Hex(0x1d1f24), kInk, 8);
    Circle(cr, kC, kC, kR * 0.56);
    RadialFill(cr, kC, kC, kR * 0.56, Hex(0xf2f4f7), Hex(0x8d96a3));
    Outline(cr, kInk, 6);
    for (int i = 0; i < 5; ++i) {  // five spokes, so the spin shows
        const double a = i * 2 * kPi / 5;
        cairo_move_to(cr, kC + std::cos(a) * kR * 0.14, kC + std::sin(a) * kR * 0.14);
        cairo_line_to(cr, kC + std::cos(a) * kR * 0.5, kC + std::sin(a) * kR * 0.5);
    }
    SetColor(cr, Hex(0x4d5562));
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    Circle(cr, kC, kC, kR * 0.14);
    FillAndOutline(cr, Hex(0xc9d0da), kInk, 5);
    for (int i = 0; i < 16; ++i) {  // tread blocks
        const double a = i * 2 * kPi / 16;
        cairo_move_to(cr, kC + std::cos(a) * kR * 0.8, kC + std::sin(a) * kR * 0.8);
        cairo_line_to(cr, kC + std::cos(a) * kR * 0.93, kC + std::sin(a) * kR * 0.93);
    }
    SetColor(cr, Hex(0x3a3d45));
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    return c;
}

Canvas SawBlade() {
    Canvas c(kPicturePixels, kPicturePixels);
    cairo_t* cr = c.cr();
    const int teeth = 20;
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < teeth; ++i) {  // hooked teeth, leaning with the spin
        const double a0 = i * 2 * kPi / teeth, a1 = a0 + 2 * kPi / teeth * 0.72;
        pts.emplace_back(kC + std::cos(a0) * kR * 0.8, kC + std::sin(a0) * kR * 0.8);
        pts.emplace_back(kC + std::cos(a1) * (kR - 4), kC + std::sin(a1) * (kR - 4));
    }
    Polygon(cr, pts);
    RadialFill(cr, kC, kC, kR, Hex(0xf4f6f8), Hex(0x8a95a3));
    Outline(cr, kInk, 6);
    Circle(cr, kC, kC, kR * 0.62);
    Outline(cr, Hex(0x6c7683, 0.8), 4);
    for (int i = 0; i < 4; ++i) {  // expansion slots
        const double a = i * kPi / 2 + 0.4;
        cairo_arc(cr, kC, kC, kR * 0.45, a, a + 0.55);
        SetColor(cr, Hex(0x2b313a));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
    Circle(cr, kC, kC, kR * 0.2);
    FillAndOutline(cr, Hex(0xd9423a), kInk, 6);
    Circle(cr, kC, kC, kR * 0.07);
    SetColor(cr, kInk);
    cairo_fill(cr);
    return c;
}

// A tongue of flame rising from `base`, w wide and h high, its tip leaning `lean` pixels sideways.
void Flame(cairo_t* cr, double x, double base, double w, double h, double lean, const Rgba& c) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - w / 2, base);
    cairo_curve_to(cr, x - w / 2, base - h * 0.45, x - w * 0.1 + lean * 0.5, base - h * 0.6, x + lean,
                   base - h);
    cairo_curve_to(cr, x + w * 0.25 + lean * 0.5, base - h * 0.6, x + w / 2, base - h * 0.45, x + w / 2,
                   base);
    cairo_close_path(cr);
    SetColor(cr, c);
    cairo_fill(cr);
}

// ---- The flaming barrel sheet: one squat oil drum, its fire in four flickers.
void BarrelCell(cairo_t* cr, int frame) {
    const double u = kBarrelPixelsPerUnit;
    const double x0 = (frame % kBarrelAcross) * kBarrelCellW, y0 = (frame / kBarrelAcross) * kBarrelCellH;
    // The level puts the barrel a little left of its cell's middle; the drum is drawn back over it.
    const double cx = x0 + kBarrelCellW / 2.0 + kBarrelDrumShift * u, bottom = y0 + kBarrelCellH - 1.5;
    const double top = bottom - 2.9 * u, left = cx - 2.45 * u, right = cx + 2.45 * u;
    // Each flicker has its own tongue heights (units) and lean (pixels).
    struct Flicker {
        double outer, leftTongue, rightTongue, core, lean;
    };
    static constexpr Flicker kFlickers[kBarrelFrames] = {
        {5.4, 3.8, 3.0, 2.8, -3}, {4.6, 3.0, 4.0, 2.4, 4}, {5.9, 3.4, 3.4, 3.1, 1}, {5.0, 4.2, 2.8, 2.6, -2}};
    const Flicker& f = kFlickers[frame];
    // A glow round the fire, for the night.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, top - 1.5 * u, 2, cx, top - 1.5 * u, 3.6 * u);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.7, 0.25, 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.5, 0.1, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    const double base = top + 4;
    Flame(cr, cx, base, 4.2 * u, f.outer * u, f.lean * 2, Hex(0xe8461c));
    Flame(cr, cx - 1.1 * u, base, 2.0 * u, f.leftTongue * u, f.lean - 3, Hex(0xf57a1f));
    Flame(cr, cx + 1.1 * u, base, 1.9 * u, f.rightTongue * u, f.lean + 3, Hex(0xf57a1f));
    Flame(cr, cx, base, 2.4 * u, f.core * u, f.lean, Hex(0xffc93a));
    Flame(cr, cx + 0.2 * u, base, 1.1 * u, f.core * 0.5 * u, f.lean * 0.5, Hex(0xfff2b0));
    // The drum: a rusty oil drum with two ribs and the glowing mouth of the fire.
    RoundedRect(cr, left, top, right - left, bottom - top, 4);
    cairo_pattern_t* g = cairo_pattern_create_linear(left, 0, right, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.45, 0.16, 0.10);
    cairo_pattern_add_color_stop_rgb(g, 0.35, 0.78, 0.33, 0.18);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.36, 0.12, 0.08);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Outline(cr, kInk, 3);
    for (double t : {0.35, 0.7}) {
        const double y = top + (bottom - top) * t;
        cairo_move_to(cr, left, y);
        cairo_line_to(cr, right, y);
    }
    Outline(cr, kInk, 2.5);
    Ellipse(cr, cx, top, (right - left) / 2, 3.5);
    FillAndOutline(cr, Hex(0xffb347), kInk, 2.5);
}

Canvas FlamingBarrel() {
    return Sheet(kBarrelSheet, kBarrelCellW, kBarrelCellH, kBarrelAcross, kBarrelFrames, BarrelCell);
}

Canvas WhaleJump() {
    // A whale breaching, facing the rider (left), with its tail curled up behind and the sea
    // streaming off it. The body is laid out on a 256 grid, then fitted to its size in the quad.
    Canvas c(kPicturePixels, kPicturePixels);
    cairo_t* cr = c.cr();
    const double ppu = kS / kWhaleQuadUnits;
    cairo_save(cr);
    cairo_translate(cr, kC, kC - 3.4 * ppu);
    cairo_scale(cr, 12.0 * ppu / 232.0, 7.0 * ppu / 156.0);
    cairo_translate(cr, -130, -60);
    const Rgba back = Hex(0x2f5f86), belly = Hex(0xdbe9f2);
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 150);
    cairo_curve_to(cr, 18, 84, 92, 62, 150, 80);
    cairo_curve_to(cr, 190, 92, 206, 120, 214, 96);  // up towards the tail
    cairo_line_to(cr, 236, 60);
    cairo_line_to(cr, 246, 104);
    cairo_line_to(cr, 226, 112);
    cairo_curve_to(cr, 214, 160, 178, 200, 120, 206);
    cairo_curve_to(cr, 60, 210, 16, 196, 14, 150);
    cairo_close_path(cr);
    FillAndOutline(cr, back, kInk, 7);
    // The pale grooved belly.
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 160);
    cairo_curve_to(cr, 50, 170, 120, 176, 196, 158);
    cairo_curve_to(cr, 170, 196, 130, 204, 100, 205);
    cairo_curve_to(cr, 50, 206, 20, 190, 16, 160);
    cairo_close_path(cr);
    FillAndOutline(cr, belly, kInk, 5);
    for (int i = 0; i < 4; ++i) {
        const double y = 172 + i * 8;
        cairo_move_to(cr, 30 + i * 8, y);
        cairo_curve_to(cr, 70, y + 6, 120, y + 4, 160 - i * 14, y - 6 + i * 2);
    }
    Outline(cr, WithAlpha(Hex(0x7d9bb0), 1), 2.5);
    // Eye, mouth line and a flipper.
    Circle(cr, 52, 140, 8);
    FillAndOutline(cr, Hex(0xffffff), kInk, 3);
    Circle(cr, 50, 140, 3.5);
    SetColor(cr, kInk);
    cairo_fill(cr);
    cairo_move_to(cr, 16, 156);
    cairo_curve_to(cr, 40, 158, 70, 156, 86, 150);
    Outline(cr, kInk, 4);
    Polygon(cr, {{96, 176}, {128, 180}, {112, 216}, {92, 206}});
    FillAndOutline(cr, Darker(back, 0.15), kInk, 5);
    // A highlight along the back, and the splash it throws up.
    cairo_move_to(cr, 40, 100);
    cairo_curve_to(cr, 70, 80, 110, 76, 140, 84);
    Outline(cr, Hex(0xffffff, 0.35), 6);
    cairo_restore(cr);
    // Sea water running off the flanks and dripping from the belly as it rises.
    Rng rng(31);
    for (int i = 0; i < 14; ++i) {
        const double x = kC + rng.Range(-5.0, 4.0) * ppu, y = kC + rng.Range(1.0, 5.5) * ppu;
        const double r = rng.Range(2.5, 5.5);
        Ellipse(cr, x, y, r * 0.8, r * 1.2);
        FillAndOutline(cr, Hex(0xdff7ff), Hex(0x2f8aa6), 2);
    }
    for (double x : {-3.5, -1.0, 1.5}) {  // streams off the belly
        cairo_move_to(cr, kC + x * ppu, kC + 3.0 * ppu);
        cairo_curve_to(cr, kC + (x - 0.2) * ppu, kC + 3.8 * ppu, kC + (x + 0.1) * ppu, kC + 4.6 * ppu,
                       kC + (x - 0.1) * ppu, kC + 5.4 * ppu);
    }
    Outline(cr, Hex(0xdff7ff, 0.9), 4);
    return c;
}

// ---- The whale spout sheet: the calm water of the breathing hole (frame 9) and a spout rising
// from it in eight steps (0-7), over the channel from the whale's blowhole below.
void SpoutCell(cairo_t* cr, int frame) {
    // World units of the quad to pixels: x from the cell's middle, y up from its bottom.
    const double px = kSpoutCell / kSpoutQuadW, py = kSpoutCell / kSpoutQuadH;
    const double cx = (frame % kSpoutAcross) * kSpoutCell + kSpoutCell / 2.0;
    const double bottom = (frame / kSpoutAcross + 1) * kSpoutCell;
    auto X = [&](double x) { return cx + x * px; };
    auto Y = [&](double y) { return bottom - y * py; };
    const Rgba spray = Hex(0xdff7ff), sea = Hex(0x5fc2d9), deepSea = Hex(0x2f8aa6), edge = Hex(0x1f5f73);
    const double water = kSpoutHoleWater;
    // The channel through the ice, from the blowhole to the water in the hole.
    cairo_new_path(cr);
    cairo_move_to(cr, X(-0.62), Y(-0.2));
    cairo_curve_to(cr, X(-0.5), Y(1.2), X(-0.3), Y(2.4), X(-0.32), Y(water));
    cairo_line_to(cr, X(0.32), Y(water));
    cairo_curve_to(cr, X(0.3), Y(2.4), X(0.2), Y(1.2), X(-0.16), Y(-0.2));
    cairo_close_path(cr);
    FillAndOutline(cr, Hex(0x2f8aa6, 0.85), edge, 2);
    const int step = frame == 9 ? -1 : std::min(frame, 7);
    if (step >= 0) {
        const double t = (step + 1) / 8.0;
        // A bushy blow: a column of spray that opens upwards into a cloud of mist.
        const double h = 1.0 + t * 5.6, base = 0.25 + t * 0.15, top = 0.4 + t * 1.0;
        const double crown = water + h;
        cairo_new_path(cr);
        cairo_move_to(cr, X(-base), Y(water));
        cairo_curve_to(cr, X(-base), Y(water + h * 0.5), X(-top * 0.8), Y(crown - h * 0.2), X(-top),
                       Y(crown));
        cairo_line_to(cr, X(top), Y(crown));
        cairo_curve_to(cr, X(top * 0.8), Y(crown - h * 0.2), X(base), Y(water + h * 0.5), X(base), Y(water));
        cairo_close_path(cr);
        FillAndOutline(cr, spray, deepSea, 3);
        // The cloud: puffs around the column's top, the middle one highest.
        const double r = 0.35 + t * 0.55;
        const std::pair<double, double> puffs[] = {
            {-1.1, 0.1}, {1.1, 0.1}, {-0.55, 0.55}, {0.55, 0.55}, {0, 0.8}};
        for (const auto& [dx, dy] : puffs) {
            Ellipse(cr, X(dx * top), Y(crown + dy * r), r * px, r * py);
            FillAndOutline(cr, spray, deepSea, 3);
        }
        for (const auto& [dx, dy] : puffs) {  // the puffs' insides join into one cloud
            Ellipse(cr, X(dx * top), Y(crown + dy * r), (r - 0.12) * px, (r - 0.12) * py);
            SetColor(cr, spray);
            cairo_fill(cr);
        }
        for (int d = 0; d < 2; ++d) {  // drops falling back beside the column
            const double dr = 0.16 + t * 0.08, side = d ? 1.0 : -1.0;
            Ellipse(cr, X(side * (top + 0.3)), Y(crown - h * 0.35), dr * px, dr * py);
            FillAndOutline(cr, spray, deepSea, 2);
        }
    }
    // The water in the breathing hole, with a ripple; it swells while the whale blows.
    const double swell = step >= 0 ? 0.45 : 0.3;
    Ellipse(cr, X(0), Y(water), 1.3 * px, swell * py);
    FillAndOutline(cr, sea, edge, 3);
    Ellipse(cr, X(-0.2), Y(water + 0.05), 0.8 * px, 0.12 * py);
    SetColor(cr, Hex(0xffffff, 0.6));
    cairo_fill(cr);
}

Canvas WhaleSpout() {
    return Sheet(kSpoutSheet, kSpoutCell, kSpoutCell, kSpoutAcross, kSpoutFrames, SpoutCell);
}

// ---- The cliff hanger sheet: an ice ledge with icicles that cracks, breaks and falls.
void HangerCell(cairo_t* cr, int frame) {
    const double x0 = (frame % kHangerAcross) * kHangerCellW, y0 = (frame / kHangerAcross) * kHangerCellH;
    const Rgba ice = Hex(0xd9f4fb), iceShade = Hex(0x8fd0e1), edge = Hex(0x1f5566);
    const double w = kHangerCellW, top = y0 + 8;
    // Frames 2 and 3 split the block in two; frame 3 drifts the halves apart and tilts them.
    const int pieces = frame >= 2 ? 2 : 1;
    for (int p = 0; p < pieces; ++p) {
        Saved s(cr);
        const double spread = frame == 3 ? 6.0 : (frame == 2 ? 2.0 : 0.0);
        const double tilt =
            frame == 3 ? (p == 0 ? -0.05 : 0.06) : (frame == 2 ? (p == 0 ? -0.02 : 0.02) : 0.0);
        const double pivotX = x0 + (pieces == 1 ? w / 2 : (p == 0 ? w * 0.3 : w * 0.72));
        cairo_translate(cr, pivotX + (pieces == 1 ? 0 : (p == 0 ? -spread : spread)), top + 20);
        cairo_rotate(cr, tilt);
        cairo_translate(cr, -pivotX, -(top + 20));
        if (pieces == 2) {  // keep only this piece's side of the crack
            std::vector<std::pair<double, double>> crackSide;
            const double cxs[] = {x0 + w * 0.52, x0 + w * 0.46, x0 + w * 0.55, x0 + w * 0.49};
            if (p == 0) {
                crackSide = {{x0, y0},
                             {cxs[0], y0},
                             {cxs[1], y0 + 30},
                             {cxs[2], y0 + 60},
                             {cxs[3], y0 + kHangerCellH},
                             {x0, y0 + kHangerCellH}};
            } else {
                crackSide = {{cxs[0], y0},
                             {x0 + w, y0},
                             {x0 + w, y0 + kHangerCellH},
                             {cxs[3], y0 + kHangerCellH},
                             {cxs[2], y0 + 60},
                             {cxs[1], y0 + 30}};
            }
            Polygon(cr, crackSide);
            cairo_clip(cr);
        }
        // The ledge: a slab of ice with a snow cap.
        RoundedRect(cr, x0 + 20, top + 6, w - 40, 30, 10);
        FillAndOutline(cr, ice, edge, 4);
        RoundedRect(cr, x0 + 16, top, w - 32, 14, 7);
        FillAndOutline(cr, Hex(0xffffff), edge, 3.5);
        // Icicles of varied length hanging from it.
        const double lengths[] = {30, 50, 38, 60, 34, 52, 28, 44};
        for (int i = 0; i < 8; ++i) {
            const double ix = x0 + 34 + i * (w - 68) / 7.0, len = lengths[i] * (frame == 3 ? 0.85 : 1.0);
            Polygon(cr, {{ix - 9, top + 32}, {ix + 9, top + 32}, {ix + 1, top + 32 + len}});
            FillAndOutline(cr, ice, edge, 3);
            Polygon(cr, {{ix - 3, top + 34}, {ix + 1, top + 34}, {ix, top + 26 + len * 0.7}});
            SetColor(cr, Hex(0xffffff, 0.8));
            cairo_fill(cr);
        }
        cairo_move_to(cr, x0 + 30, top + 24);
        cairo_line_to(cr, x0 + w - 30, top + 24);
        Outline(cr, WithAlpha(iceShade, 0.9), 3);
    }
    if (frame == 1) {  // the first crack
        cairo_move_to(cr, x0 + w * 0.52, top + 2);
        cairo_line_to(cr, x0 + w * 0.46, top + 20);
        cairo_line_to(cr, x0 + w * 0.55, top + 30);
        cairo_line_to(cr, x0 + w * 0.5, top + 40);
        Outline(cr, edge, 3.5);
    }
    if (frame == 3) {  // chips flying off
        for (auto [dx, dy] : {std::pair{0.45, 70.0}, {0.58, 82.0}, {0.5, 96.0}}) {
            Polygon(cr,
                    {{x0 + w * dx, y0 + dy}, {x0 + w * dx + 8, y0 + dy + 3}, {x0 + w * dx + 2, y0 + dy + 9}});
            FillAndOutline(cr, ice, edge, 2);
        }
    }
}

Canvas CliffHanger() {
    return Sheet(kHangerSheet, kHangerCellW, kHangerCellH, kHangerAcross, kHangerFrames, HangerCell);
}

}  // namespace

std::vector<TextureJob> PropJobs() {
    return {
        {"token", Token},
        {"star", Star},
        {"boost_arrow", BoostArrow},
        {"boulder", Boulder},
        {"police_car", PoliceCar},
        {"police_wheel", PoliceWheel},
        {"saw_blade", SawBlade},
        {"flaming_barrel", FlamingBarrel},
        {"whale_jump", WhaleJump},
        {"cliff_hanger", CliffHanger},
        {"whale_spout", WhaleSpout},
    };
}

std::vector<TextureJob> PropReviewJobs() {
    return {{"props_review", [] {
                 // Every prop on a checkerboard (to show transparency), at half size in one row of
                 // single pictures and the two sheets below.
                 std::vector<TextureJob> jobs = PropJobs();
                 Canvas review(6 * 140 + 20, 2 * 140 + 20 + 270);
                 cairo_t* cr = review.cr();
                 for (int y = 0; y < review.height(); y += 16)
                     for (int x = 0; x < review.width(); x += 16) {
                         cairo_rectangle(cr, x, y, 16, 16);
                         SetColor(cr, ((x + y) / 16) % 2 ? Hex(0x9aa4b0) : Hex(0xc4ccd4));
                         cairo_fill(cr);
                     }
                 int slot = 0;
                 for (const TextureJob& job : jobs) {
                     const Canvas pic = job.draw();
                     if (pic.width() == kPicturePixels) {
                         review.Paste(pic, 10 + (slot % 6) * 140, 10 + (slot / 6) * 140, 0.5);
                         ++slot;
                     } else {
                         const double x = job.name == "cliff_hanger" ? 10 : 290;
                         review.Paste(pic, x, 2 * 140 + 20, 0.5);
                     }
                 }
                 return review;
             }}};
}

}  // namespace artgen
