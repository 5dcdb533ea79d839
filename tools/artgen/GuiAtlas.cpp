// The in-game screen atlas "ingame_gui_atlas" (512 x 512): one picture in each rectangle the game
// cuts its screen quads from. Each quad is stretched to its own world size on screen, so every
// picture is drawn in a space with the quad's proportions and squeezed into its rectangle; on screen
// circles come out round. Pictures keep a 2-pixel margin inside their rectangles, because the
// quads are drawn with linear filtering.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "Textures.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;

struct AtlasRect {
    double left, top, right, bottom;  // pixels, origin top-left
};

// The rectangles the game's quads use, and the world size each quad is drawn at.
constexpr AtlasRect kToken{2, 2, 68, 68};
constexpr AtlasRect kSkull{71, 2, 128, 68};
constexpr AtlasRect kPushUp{1, 74, 146, 158};
constexpr AtlasRect kPushDown{147, 74, 292, 158};
constexpr AtlasRect kTrickUp{1, 164, 146, 248};
constexpr AtlasRect kTrickDown{147, 164, 292, 248};
constexpr AtlasRect kKnob{418, 2, 509, 80};
constexpr AtlasRect kRing{319, 90, 491, 237};
constexpr AtlasRect kPauseLight{402, 273, 497, 368};
constexpr AtlasRect kPauseDark{305, 273, 400, 368};
constexpr AtlasRect kBailed{273, 402, 506, 507};
constexpr AtlasRect kStarSteps[9] = {{5, 253, 90, 338}, {90, 253, 175, 338}, {175, 253, 260, 338},
                                     {5, 338, 90, 423}, {90, 338, 175, 423}, {175, 338, 260, 423},
                                     {5, 423, 90, 508}, {90, 423, 175, 508}, {175, 423, 260, 508}};

constexpr double kMargin = 2;
// Design units per world unit: pictures are laid out in a space of (worldW, worldH) * kDesign.
constexpr double kDesign = 20;

// Sets up the design space of a picture: (0, 0) to (worldW, worldH) * kDesign, mapped onto the
// rectangle minus its margin. The caller's Saved scope must outlive the drawing.
void EnterRect(cairo_t* cr, const AtlasRect& r, double worldW, double worldH) {
    const double w = r.right - r.left - 2 * kMargin, h = r.bottom - r.top - 2 * kMargin;
    cairo_translate(cr, r.left + kMargin, r.top + kMargin);
    cairo_scale(cr, w / (worldW * kDesign), h / (worldH * kDesign));
    // Nothing may spill outside the rectangle, whatever the picture does.
    cairo_rectangle(cr, 0, 0, worldW * kDesign, worldH * kDesign);
    cairo_clip(cr);
}

const Rgba kInk = Hex(0x14202e);
const Rgba kGold = Hex(0xf7c744);
const Rgba kGoldDark = Hex(0x9a6a08);

void Token(cairo_t* cr) {
    Saved s(cr);
    EnterRect(cr, kToken, 2.5, 2.5);
    const double c = 25, r = 23;
    Circle(cr, c, c, r);
    FillAndOutline(cr, kGold, kGoldDark, 2.4);
    Circle(cr, c, c, r * 0.74);
    Outline(cr, WithAlpha(kGoldDark, 0.7), 1.6);
    // A six-armed snowflake emblem.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int arm = 0; arm < 6; ++arm) {
        const double a = arm * kPi / 3 - kPi / 2, ca = std::cos(a), sa = std::sin(a);
        const double len = r * 0.58;
        cairo_move_to(cr, c, c);
        cairo_line_to(cr, c + ca * len, c + sa * len);
        for (double side : {-1.0, 1.0}) {
            const double b = a + side * 0.7;
            const double bx = c + ca * len * 0.55, by = c + sa * len * 0.55;
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + std::cos(b) * len * 0.35, by + std::sin(b) * len * 0.35);
        }
    }
    SetColor(cr, Hex(0xfffbe8));
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
    // A highlight on the upper left of the rim.
    cairo_arc(cr, c, c, r * 0.87, kPi * 1.05, kPi * 1.45);
    SetColor(cr, Hex(0xffffff, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void Skull(cairo_t* cr) {
    Saved s(cr);
    EnterRect(cr, kSkull, 2.5, 2.5);
    const Rgba bone = Hex(0xf6f4ee);
    // Cranium and jaw as one outlined shape.
    cairo_new_path(cr);
    cairo_arc(cr, 25, 21, 19, kPi * 0.8, kPi * 2.2);
    cairo_line_to(cr, 36, 38);
    cairo_line_to(cr, 36, 46);
    cairo_line_to(cr, 14, 46);
    cairo_line_to(cr, 14, 38);
    cairo_close_path(cr);
    FillAndOutline(cr, bone, kInk, 2.6);
    Ellipse(cr, 17.5, 25, 5.2, 6);
    Ellipse(cr, 32.5, 25, 5.2, 6);
    SetColor(cr, kInk);
    cairo_fill(cr);
    Polygon(cr, {{25, 31}, {22, 36.5}, {28, 36.5}});
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.8);
    for (double x : {20.0, 25.0, 30.0}) {
        cairo_move_to(cr, x, 40);
        cairo_line_to(cr, x, 46);
    }
    cairo_stroke(cr);
}

// A rounded push-style button: a raised face over a darker lip; pressed, the face sits down on
// the lip and darkens.
void Button(cairo_t* cr, const AtlasRect& rect, bool pressed, const Rgba& face, const std::string& label,
            const std::string& subLabel) {
    Saved s(cr);
    const double worldW = 12.599999, worldH = 7.6499996;
    EnterRect(cr, rect, worldW, worldH);
    const double w = worldW * kDesign, h = worldH * kDesign, lip = 10, pad = 3;
    const double faceY = pressed ? pad + lip * 0.7 : pad;
    const Rgba top = pressed ? Darker(face, 0.18) : Lighter(face, 0.25),
               bottom = pressed ? Darker(face, 0.35) : face;
    RoundedRect(cr, pad, pad + lip, w - 2 * pad, h - 2 * pad - lip, 34);
    FillAndOutline(cr, Darker(face, 0.5), kInk, 4);
    RoundedRect(cr, pad, faceY, w - 2 * pad, h - 2 * pad - lip, 34);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, faceY, 0, faceY + h - lip);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Outline(cr, kInk, 4);
    RoundedRect(cr, pad + 10, faceY + 7, w - 2 * pad - 20, 20, 10);  // a soft shine along the top
    SetColor(cr, Hex(0xffffff, pressed ? 0.12 : 0.3));
    cairo_fill(cr);
    const double faceMid = faceY + (h - 2 * pad - lip) / 2;
    const Rgba text = pressed ? Hex(0xe6e6e6) : Hex(0xffffff);
    if (subLabel.empty()) {
        Text(cr, label, w / 2, faceMid, 58, text, kInk, 3.5);
    } else {
        Text(cr, label, w / 2, faceMid - 16, 52, text, kInk, 3.5);
        Text(cr, subLabel, w / 2, faceMid + 28, 26, text, kInk, 2.5);
    }
}

void Knob(cairo_t* cr) {
    Saved s(cr);
    const double worldW = 8.55, worldH = 6.75;
    EnterRect(cr, kKnob, worldW, worldH);
    const double cx = worldW * kDesign / 2, cy = worldH * kDesign / 2, r = worldH * kDesign / 2 - 4;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.93, 0.95, 0.98, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.52, 0.58, 0.68, 1);
    Circle(cr, cx, cy, r);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Outline(cr, kInk, 4);
    Circle(cr, cx, cy, r * 0.55);
    Outline(cr, WithAlpha(kInk, 0.25), 3);
}

void Ring(cairo_t* cr) {
    Saved s(cr);
    const double worldW = 13.5, worldH = 10.799999;
    EnterRect(cr, kRing, worldW, worldH);
    const double cx = worldW * kDesign / 2, cy = worldH * kDesign / 2, r = worldH * kDesign / 2 - 5;
    Circle(cr, cx, cy, r);
    FillAndOutline(cr, Hex(0x1b2838, 0.35), kInk, 4);
    Circle(cr, cx, cy, r - 7);
    Outline(cr, Hex(0xffffff, 0.75), 4);
    // Eight arrow heads marking the swipe directions.
    for (int d = 0; d < 8; ++d) {
        const double a = -kPi / 2 + d * kPi / 4, ca = std::cos(a), sa = std::sin(a);
        const double tip = r - 16, base = r - 34, half = 10;
        Polygon(cr, {{cx + ca * tip, cy + sa * tip},
                     {cx + ca * base - sa * half, cy + sa * base + ca * half},
                     {cx + ca * base + sa * half, cy + sa * base - ca * half}});
        SetColor(cr, Hex(0xffffff, 0.85));
        cairo_fill(cr);
    }
}

void Pause(cairo_t* cr, const AtlasRect& rect, const Rgba& mark, const Rgba& back) {
    Saved s(cr);
    EnterRect(cr, rect, 7, 7);
    const double c = 70, r = 64;
    Circle(cr, c, c, r);
    FillAndOutline(cr, back, mark, 7);
    RoundedRect(cr, c - 24, c - 28, 16, 56, 4);
    RoundedRect(cr, c + 8, c - 28, 16, 56, 4);
    SetColor(cr, mark);
    cairo_fill(cr);
}

void Bailed(cairo_t* cr) {
    Saved s(cr);
    const double worldW = 20, worldH = 8;
    EnterRect(cr, kBailed, worldW, worldH);
    const double w = worldW * kDesign, h = worldH * kDesign;
    // A ribbon banner: two folded tails behind a rounded plate.
    const Rgba red = Hex(0xd83a2e), redDark = Hex(0x8e1d16);
    for (double side : {-1.0, 1.0}) {
        const double x0 = side < 0 ? 6 : w - 6, x1 = side < 0 ? 62 : w - 62;
        Polygon(cr, {{x0, 44}, {x1, 44}, {x1, h - 30}, {x0, h - 30}, {x0 - side * 24, (44 + h - 30) / 2}});
        FillAndOutline(cr, redDark, kInk, 5);
    }
    RoundedRect(cr, 40, 22, w - 80, h - 62, 22);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 22, 0, h - 40);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.96, 0.36, 0.28, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, red.r, red.g, red.b, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Outline(cr, kInk, 6);
    Text(cr, "BAILED!", w / 2, 22 + (h - 62) / 2, 64, Hex(0xffffff), kInk, 5);
}

// The five-pointed star of the gauge as a polygon (first tip straight up).
std::vector<std::pair<double, double>> StarPoints(double cx, double cy, double outer, double inner) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner, a = -kPi / 2 + i * kPi / 5;
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return pts;
}

// Width of a polygon along the horizontal line at y (the sum of its inside spans).
double SpanWidth(const std::vector<std::pair<double, double>>& poly, double y) {
    std::vector<double> xs;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const auto [x0, y0] = poly[i];
        const auto [x1, y1] = poly[(i + 1) % poly.size()];
        if ((y0 <= y) != (y1 <= y)) xs.push_back(x0 + (y - y0) / (y1 - y0) * (x1 - x0));
    }
    std::sort(xs.begin(), xs.end());
    double w = 0;
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
        w += xs[i + 1] - xs[i];
    return w;
}

// The fill line that leaves `fraction` of the star's area below it, so that every step of the
// gauge adds the same amount of gold.
double FillLineForArea(const std::vector<std::pair<double, double>>& poly, double fraction) {
    double top = poly[0].second, bottom = poly[0].second;
    for (const auto& p : poly)
        top = std::min(top, p.second), bottom = std::max(bottom, p.second);
    constexpr int kSlices = 400;
    std::vector<double> below(kSlices + 1, 0);  // area below the line at slice i, counted from the bottom
    const double dy = (bottom - top) / kSlices;
    for (int i = 1; i <= kSlices; ++i)
        below[i] = below[i - 1] + SpanWidth(poly, bottom - (i - 0.5) * dy) * dy;
    const double target = fraction * below[kSlices];
    int i = 0;
    while (i < kSlices && below[i + 1] < target)
        ++i;
    return bottom - i * dy;
}

// Step k (1-9) of the star gauge: an outlined star whose gold fill rises from the bottom in eight
// equal parts of its area; the first step is empty and the last is full and shines.
void StarStep(cairo_t* cr, int step) {
    Saved s(cr);
    EnterRect(cr, kStarSteps[step - 1], 2.5, 2.5);
    const double c = 25, cy = 26.5;
    const auto star = StarPoints(c, cy, 23.5, 10);
    Polygon(cr, star);
    SetColor(cr, Hex(0x24344a, 0.45));
    cairo_fill(cr);
    if (step > 1) {
        Saved clip(cr);
        Polygon(cr, star);
        cairo_clip(cr);
        const double y = step == 9 ? 0 : FillLineForArea(star, (step - 1) / 8.0);
        cairo_rectangle(cr, 0, y, 50, 50);
        SetColor(cr, kGold);
        cairo_fill(cr);
        if (step == 9) {
            Polygon(cr, {{c - 6, 8}, {c + 1, 8}, {c - 11, 30}, {c - 16, 26}});
            SetColor(cr, Hex(0xffffff, 0.6));
            cairo_fill(cr);
        }
    }
    Polygon(cr, star);
    Outline(cr, step == 9 ? kGoldDark : kInk, 2.4);
}

Canvas DrawAtlas() {
    Canvas canvas(512, 512);
    cairo_t* cr = canvas.cr();
    Token(cr);
    Skull(cr);
    const Rgba pushBlue = Hex(0x2f8fe0), trickOrange = Hex(0xf08a24);
    Button(cr, kPushUp, false, pushBlue, "PUSH", "");
    Button(cr, kPushDown, true, pushBlue, "PUSH", "");
    Button(cr, kTrickUp, false, trickOrange, "JUMP", "TRICK");
    Button(cr, kTrickDown, true, trickOrange, "JUMP", "TRICK");
    Knob(cr);
    Ring(cr);
    Pause(cr, kPauseLight, Hex(0xf4f7ff), Hex(0xffffff, 0.18));
    Pause(cr, kPauseDark, Hex(0x1c2a3c), Hex(0x1c2a3c, 0.12));
    Bailed(cr);
    for (int step = 1; step <= 9; ++step)
        StarStep(cr, step);
    return canvas;
}

}  // namespace

std::vector<TextureJob> GuiAtlasJobs() {
    return {{"ingame_gui_atlas", DrawAtlas}};
}

}  // namespace artgen
