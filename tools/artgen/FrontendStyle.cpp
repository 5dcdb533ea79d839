/*
 * Draws the shared parts of the front-end pictures: plates, raised buttons, icons, fitted text,
 * scaled images, posed riders and location scenes. NewPicture opens a canvas scaled from shown
 * units to pixels, so what is drawn on it is placed in shown units. LabelButton stacks the parts
 * in order: face, icon disc, glyph, then lines sized by FitTextSize. LocationScene draws finished
 * background pictures into a clipped box and puts a slope and a rider over them. The helpers share
 * just the cairo context, whose source and line settings carry over to the next call unless a
 * Saved guard restores them.
 */
#include "FrontendStyle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <numbers>
#include <utility>

#include "FrontendArt.h"
#include "Palette.h"
#include "Poses.h"
#include "RiderGeometry.h"
#include "Rig.h"
#include "SheetLayout.h"
#include "Textures.h"

namespace artgen::frontend {

namespace {
constexpr double kPi = std::numbers::pi;

// Only sets the source; the caller still has to fill. The context holds its own reference to the
// pattern, so ours can be released at once.
void Gradient(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}
}  // namespace

// The name has to be in the picture table. The scale lets later drawing use shown units: a picture
// 512 pixels wide and shown at 256 gets a factor of 2, worked out separately across and down.
Canvas NewPicture(std::string_view name) {
    const FrontendPicture* p = FindFrontendPicture(name);
    Canvas c(p->width, p->height);
    cairo_scale(c.cr(), p->width / p->shownWidth, p->height / p->shownHeight);
    return c;
}

// Draws a shadow, the gradient body and then the rim along the body's path, which
// cairo_fill_preserve keeps. The shadow drops by 2% of the height plus 1, at most 6: a height of
// 100 gives 3, while 400 would give 9 and is held at 6. It reaches below y + h, so leave room
// there.
void Plate(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgba& rim,
           double rimWidth) {
    RoundedRect(cr, x, y + std::min(6.0, h * 0.02 + 1), w, h, radius);
    SetColor(cr, Hex(0x000000, 0.35));
    cairo_fill(cr);
    RoundedRect(cr, x, y, w, h, radius);
    Gradient(cr, y, y + h, kNavyTop, kNavyBottom);
    cairo_fill_preserve(cr);
    Outline(cr, rim, rimWidth);
}

void Well(cairo_t* cr, double x, double y, double w, double h, double radius) {
    RoundedRect(cr, x, y, w, h, radius);
    FillAndOutline(cr, Hex(0x0b1524, 0.6), Hex(0x8fb6dc, 0.35), 1.2);
}

// Two overlapping shapes make the raised look. For a height of 100 and a lip of 8, the dark body
// spans 8 to 100 and the face 0 to 92, so 8 units of dark show at the bottom and both shapes stay
// within h.
void RaisedFace(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgba& face,
                double lip) {
    RoundedRect(cr, x, y + lip, w, h - lip, radius);
    SetColor(cr, Darker(face, 0.45));
    cairo_fill(cr);
    RoundedRect(cr, x, y, w, h - lip, radius);
    Gradient(cr, y, y + h - lip, Lighter(face, 0.2), face);
    cairo_fill_preserve(cr);
    Outline(cr, Lighter(face, 0.55), std::max(1.2, h * 0.025));
    // A soft shine along the top of the face.
    RoundedRect(cr, x + radius * 0.5, y + (h - lip) * 0.07, w - radius, (h - lip) * 0.16, radius * 0.4);
    SetColor(cr, Hex(0xffffff, 0.16));
    cairo_fill(cr);
}

// ------------------------------------------------------------------ icons

namespace {

// Fills and outlines the current path. `r` is the glyph's radius, not a line width, so the outline
// stays a tenth of it at any glyph size.
void Fill(cairo_t* cr, double r, const Rgba& fill = kWhite) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    FillAndOutline(cr, fill, kInk, r * 0.1);
}

// A thick white stroke over a wider dark one, along the current path.
void Stroke(cairo_t* cr, double width, const Rgba& colour = kWhite) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path is needed for both strokes, so a copy is put back after the first; cairo allocates
    // it and it has to be destroyed below. A width of 10 gets a dark stroke of 17, which leaves
    // 3.5 showing on each side.
    cairo_path_t* path = cairo_copy_path(cr);
    Outline(cr, kInk, width * 1.7);
    cairo_append_path(cr, path);
    Outline(cr, colour, width);
    cairo_path_destroy(path);
}

// Walks 32 points round the circle, four to a tooth: the middle two lie at 0.86 r and the outer
// two at 0.64 r.
void Cog(cairo_t* cr, double cx, double cy, double r) {
    constexpr int teeth = 8;
    cairo_new_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = (i + 0.5) * kPi * 2 / (teeth * 4) - kPi / 2;
        const double rr = (i % 4 == 1 || i % 4 == 2) ? r * 0.86 : r * 0.64;
        cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    Circle(cr, cx, cy, r * 0.26);
    // With the even-odd rule the inner circle becomes a hole, as points in it lie inside both
    // outlines. Winding is set back afterwards for later fills.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Fill(cr, r);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Board(cairo_t* cr, double cx, double cy, double r) {
    Saved s(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -kPi / 7);
    RoundedRect(cr, -r * 0.95, -r * 0.22, r * 1.9, r * 0.44, r * 0.22);
    Fill(cr, r);
    for (double bx : {-0.42, 0.42}) {
        RoundedRect(cr, r * (bx - 0.13), -r * 0.34, r * 0.26, r * 0.2, r * 0.06);
        SetColor(cr, kInk);
        cairo_fill(cr);
    }
}

void Podium(cairo_t* cr, double cx, double cy, double r) {
    const double w = r * 0.56, base = cy + r * 0.72;
    const std::pair<double, double> blocks[] = {{-1, 0.7}, {0, 1.3}, {1, 0.45}};
    for (const auto& [col, height] : blocks) {
        cairo_rectangle(cr, cx + col * w - w / 2, base - height * r, w, height * r);
        Fill(cr, r);
    }
    Text(cr, "1", cx, base - r * 0.88, r * 0.62, kInk);
}

void Trophy(cairo_t* cr, double cx, double cy, double r) {
    // Handles first, so the cup covers their inner ends.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + side * r * 0.5, cy - r * 0.32, r * 0.26, 0, 2 * kPi);
        Stroke(cr, r * 0.14);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.56, cy - r * 0.72);
    cairo_line_to(cr, cx + r * 0.56, cy - r * 0.72);
    cairo_curve_to(cr, cx + r * 0.56, cy, cx + r * 0.2, cy + r * 0.12, cx + r * 0.1, cy + r * 0.2);
    cairo_line_to(cr, cx + r * 0.1, cy + r * 0.44);
    cairo_line_to(cr, cx + r * 0.4, cy + r * 0.5);
    cairo_line_to(cr, cx + r * 0.4, cy + r * 0.74);
    cairo_line_to(cr, cx - r * 0.4, cy + r * 0.74);
    cairo_line_to(cr, cx - r * 0.4, cy + r * 0.5);
    cairo_line_to(cr, cx - r * 0.1, cy + r * 0.44);
    cairo_line_to(cr, cx - r * 0.1, cy + r * 0.2);
    cairo_curve_to(cr, cx - r * 0.2, cy + r * 0.12, cx - r * 0.56, cy, cx - r * 0.56, cy - r * 0.72);
    cairo_close_path(cr);
    Fill(cr, r, kGold);
    StarPath(cr, cx, cy - r * 0.34, r * 0.24, r * 0.1);
    SetColor(cr, kWhite);
    cairo_fill(cr);
}

void Games(cairo_t* cr, double cx, double cy, double r) {
    const Rgba tiles[4] = {Hex(0xff6b5a), Hex(0xffd451), Hex(0x5ad1ff), Hex(0x7be08a)};
    for (int i = 0; i < 4; ++i) {
        const double x = cx + (i % 2 == 0 ? -1 : 1) * r * 0.38, y = cy + (i < 2 ? -1 : 1) * r * 0.38;
        RoundedRect(cr, x - r * 0.32, y - r * 0.32, r * 0.64, r * 0.64, r * 0.14);
        Fill(cr, r, tiles[i]);
    }
}

void Video(cairo_t* cr, double cx, double cy, double r) {
    RoundedRect(cr, cx - r * 0.78, cy - r * 0.55, r * 1.56, r * 1.1, r * 0.18);
    Fill(cr, r);
    Polygon(cr, {{cx - r * 0.22, cy - r * 0.32}, {cx + r * 0.36, cy}, {cx - r * 0.22, cy + r * 0.32}});
    SetColor(cr, kOrange);
    cairo_fill(cr);
}

void Arrow(cairo_t* cr, double cx, double cy, double r, double dir) {
    // A fat arrow pointing left (dir -1) or right (+1).
    auto X = [&](double u) { return cx - dir * u * r; };
    Polygon(cr, {{X(-0.78), cy},
                 {X(-0.05), cy - r * 0.66},
                 {X(-0.05), cy - r * 0.28},
                 {X(0.74), cy - r * 0.28},
                 {X(0.74), cy + r * 0.28},
                 {X(-0.05), cy + r * 0.28},
                 {X(-0.05), cy + r * 0.66}});
    Fill(cr, r);
}

void Chevron(cairo_t* cr, double cx, double cy, double r, double dir) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - dir * r * 0.28, cy - r * 0.6);
    cairo_line_to(cr, cx + dir * r * 0.34, cy);
    cairo_line_to(cr, cx - dir * r * 0.28, cy + r * 0.6);
    Stroke(cr, r * 0.3);
}

void Info(cairo_t* cr, double cx, double cy, double r) {
    Circle(cr, cx, cy, r * 0.8);
    Fill(cr, r);
    Circle(cr, cx, cy - r * 0.38, r * 0.12);
    SetColor(cr, kInk);
    cairo_fill(cr);
    RoundedRect(cr, cx - r * 0.1, cy - r * 0.16, r * 0.2, r * 0.62, r * 0.06);
    cairo_fill(cr);
}

void Padlock(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    // With y pointing down, the arc from pi to 2 pi passes over the top. The right leg continues
    // it and the left leg is a second piece of the same path. Both end at cy, below the body's top
    // edge at cy - 0.08 r, so the body has to be drawn after them.
    cairo_arc(cr, cx, cy - r * 0.2, r * 0.38, kPi, 2 * kPi);
    cairo_line_to(cr, cx + r * 0.38, cy);
    cairo_move_to(cr, cx - r * 0.38, cy);
    cairo_line_to(cr, cx - r * 0.38, cy - r * 0.2);
    Stroke(cr, r * 0.16, Hex(0xd9dee6));
    RoundedRect(cr, cx - r * 0.62, cy - r * 0.08, r * 1.24, r * 0.9, r * 0.16);
    Fill(cr, r, kGold);
    Circle(cr, cx, cy + r * 0.28, r * 0.13);
    SetColor(cr, kInk);
    cairo_fill(cr);
    Polygon(cr, {{cx - r * 0.07, cy + r * 0.3},
                 {cx + r * 0.07, cy + r * 0.3},
                 {cx + r * 0.1, cy + r * 0.6},
                 {cx - r * 0.1, cy + r * 0.6}});
    cairo_fill(cr);
}

void Flag(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.5, cy + r * 0.8);
    cairo_line_to(cr, cx - r * 0.5, cy - r * 0.75);
    Stroke(cr, r * 0.14);
    const double x0 = cx - r * 0.42, y0 = cy - r * 0.72, cw = r * 0.3, ch = r * 0.27;
    cairo_rectangle(cr, x0, y0, cw * 4, ch * 3);
    Fill(cr, r);
    SetColor(cr, kInk);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            if ((row + col) % 2 == 0) {
                cairo_rectangle(cr, x0 + col * cw, y0 + row * ch, cw, ch);
                cairo_fill(cr);
            }
}

void Speaker(cairo_t* cr, double cx, double cy, double r) {
    const double x = cx - r * 0.3;
    Polygon(cr, {{x - r * 0.42, cy - r * 0.24},
                 {x - r * 0.12, cy - r * 0.24},
                 {x + r * 0.28, cy - r * 0.6},
                 {x + r * 0.28, cy + r * 0.6},
                 {x - r * 0.12, cy + r * 0.24},
                 {x - r * 0.42, cy + r * 0.24}});
    Fill(cr, r);
    for (double k : {0.52, 0.86}) {
        cairo_new_path(cr);
        cairo_arc(cr, x + r * 0.22, cy, r * k, -kPi / 4, kPi / 4);
        Stroke(cr, r * 0.12);
    }
}

void Scream(cairo_t* cr, double cx, double cy, double r) {
    Circle(cr, cx, cy, r * 0.78);
    Fill(cr, r, Hex(0xffd9a8));
    SetColor(cr, kInk);
    for (double side : {-1.0, 1.0}) {
        Ellipse(cr, cx + side * r * 0.28, cy - r * 0.24, r * 0.1, r * 0.15);
        cairo_fill(cr);
        cairo_move_to(cr, cx + side * r * 0.14, cy - r * 0.52);
        cairo_line_to(cr, cx + side * r * 0.44, cy - r * 0.44);
        cairo_set_line_width(cr, r * 0.08);
        cairo_stroke(cr);
    }
    Ellipse(cr, cx, cy + r * 0.3, r * 0.2, r * 0.28);
    SetColor(cr, Hex(0x7a1f1a));
    cairo_fill_preserve(cr);
    Outline(cr, kInk, r * 0.06);
}

void Controls(cairo_t* cr, double cx, double cy, double r) {
    // A phone on its side with the two touch buttons in its lower corners.
    RoundedRect(cr, cx - r * 0.86, cy - r * 0.52, r * 1.72, r * 1.04, r * 0.18);
    Fill(cr, r);
    RoundedRect(cr, cx - r * 0.7, cy + r * 0.06, r * 0.5, r * 0.3, r * 0.1);
    SetColor(cr, Hex(0x2f8fe0));
    cairo_fill(cr);
    RoundedRect(cr, cx + r * 0.2, cy + r * 0.06, r * 0.5, r * 0.3, r * 0.1);
    SetColor(cr, Hex(0xf08a24));
    cairo_fill(cr);
}

void Check(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.55, cy + r * 0.02);
    cairo_line_to(cr, cx - r * 0.15, cy + r * 0.42);
    cairo_line_to(cr, cx + r * 0.6, cy - r * 0.4);
    Stroke(cr, r * 0.26);
}

// The first pass draws the upper arrow to the right, the second the lower one to the left. Shaft
// and head share one path, so Stroke lays the dark edge under both before the white; stroked
// apart, the head's dark edge would cut across the shaft.
void Swap(cairo_t* cr, double cx, double cy, double r) {
    for (double dir : {1.0, -1.0}) {
        const double y = cy - dir * r * 0.3;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - dir * r * 0.62, y);
        cairo_line_to(cr, cx + dir * r * 0.5, y);
        cairo_move_to(cr, cx + dir * r * 0.26, y - r * 0.24);
        cairo_line_to(cr, cx + dir * r * 0.56, y);
        cairo_line_to(cr, cx + dir * r * 0.26, y + r * 0.24);
        Stroke(cr, r * 0.14);
    }
}

void PlayTriangle(cairo_t* cr, double cx, double cy, double r) {
    Polygon(cr, {{cx - r * 0.4, cy - r * 0.62}, {cx + r * 0.64, cy}, {cx - r * 0.4, cy + r * 0.62}});
    Fill(cr, r);
}

void GoldStar(cairo_t* cr, double cx, double cy, double r) {
    StarPath(cr, cx, cy + r * 0.06, r * 0.86, r * 0.38);
    Fill(cr, r, kGold);
}

void Screen(cairo_t* cr, double cx, double cy, double r) {
    // A monitor on its stand, its picture's corners marked as fullscreen.
    RoundedRect(cr, cx - r * 0.86, cy - r * 0.62, r * 1.72, r * 1.06, r * 0.12);
    Fill(cr, r);
    cairo_rectangle(cr, cx - r * 0.14, cy + r * 0.44, r * 0.28, r * 0.22);
    Fill(cr, r);
    RoundedRect(cr, cx - r * 0.42, cy + r * 0.62, r * 0.84, r * 0.16, r * 0.06);
    Fill(cr, r);
    SetColor(cr, Hex(0x2f7fd8));
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) {
            const double x = cx + sx * r * 0.6, y = cy - r * 0.09 + sy * r * 0.3;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x - sx * r * 0.26, y);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y - sy * r * 0.2);
        }
    cairo_set_line_width(cr, r * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void Keyboard(cairo_t* cr, double cx, double cy, double r) {
    RoundedRect(cr, cx - r * 0.9, cy - r * 0.5, r * 1.8, r * 1.0, r * 0.16);
    Fill(cr, r);
    SetColor(cr, kInk);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 5; ++col) {
            RoundedRect(cr, cx - r * 0.74 + col * r * 0.3, cy - r * 0.34 + row * r * 0.28, r * 0.2, r * 0.18,
                        r * 0.04);
            cairo_fill(cr);
        }
    RoundedRect(cr, cx - r * 0.44, cy + r * 0.22, r * 0.88, r * 0.16, r * 0.05);
    cairo_fill(cr);
}

using GlyphDrawing = void (*)(cairo_t*, double, double, double);

// The drawing of each glyph, in the order of the enumeration.
constexpr GlyphDrawing kGlyphs[] = {
    PlayTriangle,
    Cog,
    Board,
    Podium,
    Trophy,
    Games,
    Video,
    [](cairo_t* cr, double cx, double cy, double r) { Arrow(cr, cx, cy, r, -1); },
    Info,
    Padlock,
    Flag,
    [](cairo_t* cr, double cx, double cy, double r) { Chevron(cr, cx, cy, r, -1); },
    [](cairo_t* cr, double cx, double cy, double r) { Chevron(cr, cx, cy, r, 1); },
    Speaker,
    Scream,
    Controls,
    Check,
    Swap,
    GoldStar,
    Screen,
    Keyboard,
};
// Checks the number of entries against the last enumerator, but not their order. A new glyph has
// to go in the same place in both lists, and this line must name the new last one if Keyboard
// stops being it.
static_assert(std::size(kGlyphs) == static_cast<std::size_t>(Glyph::Keyboard) + 1);

}  // namespace

void DrawGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double r) {
    Saved s(cr);
    kGlyphs[static_cast<std::size_t>(glyph)](cr, cx, cy, r);
}

// ------------------------------------------------------------------ text

double FitTextSize(cairo_t* cr, const std::vector<std::string>& lines, double maxSize, double w, double h) {
    double size = maxSize;
    // Fits if the lines stacked at 1.08 times the size stay within h and the widest stays within
    // w. CentredLines uses the same 1.08, so change them together.
    auto fits = [&](double sz) {
        if (static_cast<double>(lines.size()) * sz * 1.08 > h) return false;
        return std::all_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return TextWidth(cr, l, sz) <= w; });
    };
    // Goes down by quarter steps and gives up at 6 or just below, so the result can still be too
    // big for a tiny box. By height alone, two lines in 50 units starting from 30 stop at 23, as 2
    // x 23 x 1.08 = 49.68.
    while (size > 6 && !fits(size))
        size -= 0.25;
    return size;
}

void CentredLines(cairo_t* cr, const std::vector<std::string>& lines, double cx, double cy, double size,
                  const Rgba& fill, const Rgba& outline, double outlineWidth) {
    const double step = size * 1.08;
    // Starts half the block above cy, so the middle of the lines falls on it: three lines of size
    // 20 step by 21.6 and sit at cy - 21.6, cy and cy + 21.6.
    double y = cy - step * (static_cast<double>(lines.size()) - 1) / 2.0;
    for (const std::string& l : lines) {
        Text(cr, l, cx, y, size, fill, outline, outlineWidth);
        y += step;
    }
}

void TitleText(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxWidth,
               const Rgba& fill) {
    // The height given, twice the size, never limits a single line, so only maxWidth can shrink
    // the text. The shadow's offset and the outlines use the fitted size and shrink with it.
    const double s = FitTextSize(cr, {text}, size, maxWidth, size * 2);
    Text(cr, text, cx + s * 0.04, cy + s * 0.07, s, Hex(0x000000, 0.35), Hex(0x000000, 0.35), s * 0.07);
    Text(cr, text, cx, cy, s, fill, kInk, s * 0.07);
}

Canvas LabelButton(std::string_view name, const Rgba& face, Glyph glyph,
                   const std::vector<std::string>& lines, double textSize) {
    Canvas c = NewPicture(name);
    cairo_t* cr = c.cr();
    const FrontendPicture& p = *FindFrontendPicture(name);
    // For a height of 100 the lip is 8 and the face 100 - 4 - 8 = 88 high, from 2 to 90.
    // RaisedFace gets the same pad and lip, so its face matches these numbers.
    const double w = p.shownWidth, h = p.shownHeight, pad = 2, lip = h * 0.08;
    const double faceH = h - 2 * pad - lip, radius = faceH * 0.3;
    RaisedFace(cr, pad, pad, w - 2 * pad, h - 2 * pad, radius, face, lip);
    const double cy = pad + faceH / 2, iconR = faceH * 0.36, iconX = pad + faceH * 0.52;
    Circle(cr, iconX, cy, iconR * 1.1);
    SetColor(cr, Darker(face, 0.3));
    cairo_fill(cr);
    DrawGlyph(cr, glyph, iconX, cy, iconR * 0.92);
    // The text gets what is left between the icon's disc and the right margin and is centred
    // there. A textSize of 0 or less asks for the default of 0.42 of the face's height; either
    // value is just the upper limit for FitTextSize.
    const double left = iconX + iconR * 1.1 + faceH * 0.08, right = w - pad - faceH * 0.16;
    const double size =
        FitTextSize(cr, lines, textSize > 0 ? textSize : faceH * 0.42, right - left, faceH * 0.86);
    CentredLines(cr, lines, (left + right) / 2, cy, size, kWhite, Darker(face, 0.6), size * 0.07);
    return c;
}

// ------------------------------------------------------------------ pictures

Canvas DrawGameTexture(std::string_view name) {
    for (const TextureJob& job : BackgroundJobs())
        if (job.name == name) return job.draw();
    std::fprintf(stderr, "artgen: no background family draws \"%s\"\n", std::string(name).c_str());
    // One pixel instead of none, as DrawImage and DrawCover divide by the picture's width and
    // height.
    return Canvas(1, 1);
}

void DrawImage(cairo_t* cr, const Canvas& picture, double x, double y, double w, double h,
               cairo_filter_t filter) {
    // Reads the surface and not the context, so sizes here are in the picture's pixels whatever
    // scale its own drawing used. The flush finishes pending drawing before the surface serves as
    // a source.
    cairo_surface_t* surface = cairo_get_target(picture.cr());
    cairo_surface_flush(surface);
    Saved s(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / picture.width(), h / picture.height());
    cairo_set_source_surface(cr, surface, 0, 0);
    // Filter and extend belong to the pattern, so they come after the source is set. Padding
    // repeats the edge pixels; without it the borders of a scaled picture would blend with
    // transparency.
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, picture.width(), picture.height());
    cairo_fill(cr);
}

void DrawCover(cairo_t* cr, const Canvas& picture, double x, double y, double w, double h, double focusX,
               double focusY) {
    // The larger ratio covers the box and the clip cuts off the surplus, split by the focus: 0
    // keeps the left or top, 1 the right or bottom. A 1000 x 500 picture in a 400 x 400 box gets
    // 0.8, becomes 800 x 400 and at focusX 0.5 starts 200 left of the box.
    const double scale = std::max(w / picture.width(), h / picture.height());
    const double pw = picture.width() * scale, ph = picture.height() * scale;
    Saved s(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    DrawImage(cr, picture, x - (pw - w) * focusX, y - (ph - h) * focusY, pw, ph);
}

namespace {

using PoseBuilder = rig::Pose (*)(const frames::FrameEntry&);

rig::Pose PoseOf(frames::Ride ride, const frames::FrameEntry& e) {
    static constexpr std::pair<frames::Ride, PoseBuilder> kBuilders[] = {
        {frames::Ride::Sled, poses::SledPose},
        {frames::Ride::Ski, poses::SkiPose},
        {frames::Ride::Bmx, poses::BikePose},
    };
    for (const auto& [r, build] : kBuilders)
        if (r == ride) return build(e);
    return poses::BoardPose(ride, e);
}

struct Box {
    double x0, y0, x1, y1;
};

// The painted extent of a posed rider in its cell's pixels, measured on a 4x drawing.
Box RiderExtent(const rig::Look& look, const rig::Pose& pose) {
    constexpr int kZoom = 4;
    Canvas probe(kCellPixels * kZoom, kCellPixels * kZoom);
    cairo_scale(probe.cr(), kZoom, kZoom);
    rig::DrawRider(probe.cr(), 0, 0, look, pose, rig::Snap::None);
    Box b{1e9, 1e9, -1e9, -1e9};
    for (int y = 0; y < probe.height(); ++y)
        for (int x = 0; x < probe.width(); ++x)
            if (probe.AlphaAt(x, y) > 8) {
                b.x0 = std::min<double>(b.x0, x), b.x1 = std::max<double>(b.x1, x + 1);
                b.y0 = std::min<double>(b.y0, y), b.y1 = std::max<double>(b.y1, y + 1);
            }
    // Nothing painted leaves the box inside out; the whole cell stands in, so DrawRiderInBox still
    // has a real size to divide by.
    if (b.x1 < b.x0) return {0, 0, kCellPixels, kCellPixels};
    return {b.x0 / kZoom, b.y0 / kZoom, b.x1 / kZoom, b.y1 / kZoom};
}

}  // namespace

void DrawRiderInBox(cairo_t* cr, frames::Ride ride, frames::Move move, double phase, double x, double y,
                    double w, double h, double tilt) {
    const rig::Look look = poses::LookFor(ride);
    const rig::Pose pose = PoseOf(ride, {0, move, phase});
    const Box b = RiderExtent(look, pose);
    const double k = std::min(w / (b.x1 - b.x0), h / (b.y1 - b.y0));
    Saved s(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    // Turns about the box's centre, counter-clockwise for a positive tilt in degrees. The extent
    // was measured before the turn, so a tilted rider can reach past the box.
    cairo_rotate(cr, -tilt * kPi / 180);
    cairo_translate(cr, -(x + w / 2), -(y + h / 2));
    // Centres the rider across and sets its lowest painted point on the bottom of the box, before
    // the tilt. The extent was measured with Snap::None, so the drawing below has to use it too.
    cairo_translate(cr, x + w / 2 - (b.x0 + b.x1) / 2 * k, y + h - b.y1 * k);
    cairo_scale(cr, k, k);
    rig::DrawRider(cr, 0, 0, look, pose, rig::Snap::None);
}

void DrawRiderOnGround(cairo_t* cr, frames::Ride ride, frames::Move move, double phase, double cx,
                       double groundY, double pixelsPerUnit) {
    // Scaled by units and not by fitting, so riders drawn with the same pixelsPerUnit stay in
    // proportion whatever their pose. The shift puts unit x = 0 at cx and the contact line
    // kContactY at groundY.
    const double k = pixelsPerUnit / rider::kPixelsPerUnit;
    Saved s(cr);
    cairo_translate(cr, cx - rider::PixelX(0) * k, groundY - rider::kContactY * k);
    cairo_scale(cr, k, k);
    rig::DrawRider(cr, 0, 0, poses::LookFor(ride), PoseOf(ride, {0, move, phase}), rig::Snap::Lowest);
}

namespace {

struct SceneRider {
    frames::Ride ride;
    frames::Move move;
    double phase;
};

// Who rides each location's picture: a snowboarder's grab over the day snow, a skier in the
// lumber yard, a snow-skate flip on the ice and a sled under the moon.
constexpr SceneRider kSceneRiders[kLocationCount] = {
    {frames::Ride::Snowboard, frames::Move::SlobGrab, 1.0},
    {frames::Ride::Ski, frames::Move::Daffy, 0.6},
    {frames::Ride::SnowSkate, frames::Move::Kickflip, 0.6},
    {frames::Ride::Sled, frames::Move::NoHands, 0.6},
};

}  // namespace

void LocationScene(cairo_t* cr, int location, double x, double y, double w, double h, double radius,
                   bool rider) {
    const LocationPalette& pal = PaletteFor(location);
    const std::string loc = std::to_string(location);
    Saved s(cr);
    // Everything below, slope and rider included, is cut to this rounded box until the guard ends.
    RoundedRect(cr, x, y, w, h, radius);
    cairo_clip(cr);
    // The sky and far silhouettes: the location's own background, its horizon low in the picture.
    const Canvas back = DrawGameTexture("location" + loc + "_background");
    // Covers 1.12 times the height with the picture's lower edge at the bottom, so its lowest part
    // falls outside the clip. focusX 0.62 favours the part right of the middle.
    DrawCover(cr, back, x, y, w, h * 1.12, 0.62, 1.0);
    // The nearer band along the bottom, then a snow slope with a kicker that the rider has left.
    const Canvas mid = DrawGameTexture("location" + loc + "_midground");
    const double midH = w * 0.3;
    DrawImage(cr, mid, x - w * 0.1, y + h * 0.9 - midH, midH * 4, midH);
    const Rgba snowTop = location == 4 ? Darker(pal.surface, 0.3) : pal.surface;
    const Rgba snowBody = location == 4 ? Darker(pal.ground, 0.45) : pal.ground;
    cairo_new_path(cr);
    // The outline rises to the lip at 0.3 w and 0.68 h, drops behind it and runs on to the right.
    // It passes 2 units outside the box at the sides and bottom, so the clip hides the edge line
    // there up to a height of 500, where half the line is 2 wide.
    cairo_move_to(cr, x - 2, y + h * 0.8);
    cairo_curve_to(cr, x + w * 0.14, y + h * 0.8, x + w * 0.24, y + h * 0.74, x + w * 0.3, y + h * 0.68);
    cairo_line_to(cr, x + w * 0.32, y + h * 0.72);
    cairo_curve_to(cr, x + w * 0.5, y + h * 0.88, x + w * 0.8, y + h * 0.86, x + w + 2, y + h * 0.84);
    cairo_line_to(cr, x + w + 2, y + h + 2);
    cairo_line_to(cr, x - 2, y + h + 2);
    cairo_close_path(cr);
    Gradient(cr, y + h * 0.68, y + h, snowTop, snowBody);
    cairo_fill_preserve(cr);
    Outline(cr, pal.groundEdge, std::max(1.0, h * 0.008));
    if (!rider) return;
    const SceneRider& r = kSceneRiders[std::clamp(location, 1, kLocationCount) - 1];
    // The box spans 0.42 to 0.72 of the width and 0.12 to 0.62 of the height, which leaves the
    // rider in the air, above the lip at 0.68 h.
    DrawRiderInBox(cr, r.ride, r.move, r.phase, x + w * 0.42, y + h * 0.12, w * 0.3, h * 0.5);
}

const char* LocationTitle(int location) {
    // Location 1 and any number not listed take the default title.
    switch (location) {
        case 2:
            return "LUMBER YARD";
        case 3:
            return "ARCTIC ATTACK";
        case 4:
            return "NIGHT SLIDER";
        default:
            return "SLOPE STYLIN'";
    }
}

}  // namespace artgen::frontend
