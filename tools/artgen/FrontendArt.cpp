// The main menu's pictures: the title screen (its scene, the logo and the buttons), the strip of
// seven location panels with the locked covers and page dots, the settings screen with its switches
// and the two control-scheme panels, the ride screen's cards, the hourglass and the loading panel.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "FrontendArt.h"
#include "FrontendJobs.h"
#include "FrontendStyle.h"
#include "Palette.h"
#include "Scenery.h"
#include "game/tricks/KeyBindings.h"

namespace artgen::frontend {

namespace {

constexpr double kPi = std::numbers::pi;

void Sky(cairo_t* cr, double w, double h, const Rgba& top, const Rgba& horizon, double horizonY) {
    VerticalGradient(cr, 0, 0, w, h, {{0.0, top}, {horizonY / h, horizon}, {1.0, horizon}});
}

void Glow(cairo_t* cr, double cx, double cy, double radius, const Rgba& c) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    Circle(cr, cx, cy, radius);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A range of peaks across the whole width with snow caps and shaded flanks.
void Peaks(cairo_t* cr, Rng& rng, double width, double baseY, int count, double minH, double maxH,
           const Rgba& body, const Rgba& snow, double snowLine, double bottomY) {
    const auto ps = ScatterPeaks(rng, width, count, minH, maxH, 0.75, 1.35);
    const Ridge r = MountainRidge(ps, width, baseY, 3, rng);
    FillRidge(cr, r, width, bottomY, body);
    SnowCaps(cr, r, width, bottomY, snowLine, 14, snow, rng);
    ShadeFlanks(cr, r, ps, width, baseY, bottomY, WithAlpha(Darker(body, 0.5), 0.22));
}

void Snowflakes(cairo_t* cr, Rng& rng, double w, double h, int count, double maxAlpha) {
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(0, w), y = rng.Range(0, h), r = rng.Range(0.8, 2.6);
        Circle(cr, x, y, r);
        SetColor(cr, Hex(0xffffff, rng.Range(0.25, 1.0) * maxAlpha));
        cairo_fill(cr);
    }
}

// ------------------------------------------------------------------ the title screen

// The title scene: a clear sky over two ranges of peaks, pines along the snowfield, and a
// snowboarder flying off a kicker on the right of the buttons. The middle is left calm for the
// logo and the buttons; the sides carry more scenery for wide screens.
Canvas TitleBackground() {
    Canvas c = NewPicture("frontend_title_background");
    cairo_t* cr = c.cr();
    constexpr double w = 2560 / 1.5, h = 720, cx = w / 2;
    const LocationPalette& pal = PaletteFor(1);
    Rng rng(1401);
    Sky(cr, w, h, Hex(0x1c58b0), Hex(0xd6ecff), 470);
    Glow(cr, cx - 420, 150, 300, Hex(0xfff4d2, 0.6));
    Circle(cr, cx - 420, 150, 46);
    SetColor(cr, Hex(0xfffbea));
    cairo_fill(cr);
    Peaks(cr, rng, w, 500, 11, 170, 330, pal.farLayer, Mix(pal.farLayer, pal.surface, 0.85), 300, h);
    Peaks(cr, rng, w, 575, 9, 90, 210, pal.midLayer, Mix(pal.midLayer, pal.surface, 0.85), 440, h);
    const Ridge field = HillRidge(rng, w, 590, 8, 3);
    FillRidgeGradient(cr, field, w, 570, h, pal.surface, pal.ground);
    for (int i = 0; i < 40; ++i) {
        const double x = rng.Range(0, w), th = rng.Range(60, 150);
        if (std::abs(x - cx) < 330) continue;  // the middle stays calm behind the buttons
        Pine(cr, x, field.At(x) + 12, th, Mix(pal.nearLayer, pal.farLayer, rng.Range(0.0, 0.3)), pal.surface,
             3);
    }
    // The near slope: from high on the left down through a dip, then up a kicker on the right,
    // which the rider has just left; the snow falls away again beyond its lip.
    const double lipX = cx + 262, lipY = 572;
    cairo_new_path(cr);
    cairo_move_to(cr, -2, 560);
    cairo_curve_to(cr, 300, 590, 640, 690, cx + 60, 672);
    cairo_curve_to(cr, cx + 150, 668, lipX - 50, lipY + 30, lipX, lipY);
    cairo_line_to(cr, lipX + 4, lipY + 36);
    cairo_curve_to(cr, lipX + 80, lipY + 40, lipX + 200, 640, lipX + 330, 672);
    cairo_curve_to(cr, lipX + 480, 700, w - 150, 690, w + 2, 680);
    cairo_line_to(cr, w + 2, h + 2);
    cairo_line_to(cr, -2, h + 2);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 560, 0, h);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, pal.ground.r, pal.ground.g, pal.ground.b, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Outline(cr, pal.groundEdge, 2);
    // A spray of snow off the lip, and the rider above it on the way up.
    for (int i = 0; i < 30; ++i) {
        const double t = rng.Range(0, 1);
        Circle(cr, lipX + t * 40 + rng.Range(-8, 8), lipY - t * 90 + rng.Range(-12, 12), rng.Range(2, 5.5));
        SetColor(cr, Hex(0xffffff, 0.8));
        cairo_fill(cr);
    }
    DrawRiderInBox(cr, frames::Ride::Snowboard, frames::Move::SlobGrab, 1.0, lipX + 2, 300, 176, 150, 14);
    Snowflakes(cr, rng, w, h, 140, 0.6);
    return c;
}

// Each letter of the word set on a gentle arch (its middle highest) and turned to follow it:
// draw(letter) is called with the drawing space moved to the letter's place on the baseline and
// turned with it. Letters are measured and drawn through the shared text helpers, which keep the
// font caches to one thread at a time.
void ArchedLetters(cairo_t* cr, const std::string& word, double cx, double baseY, double size, double radius,
                   double letterGap, const std::function<void(const std::string&)>& draw) {
    std::vector<double> widths;
    double total = -letterGap;
    for (char ch : word) {
        widths.push_back(TextWidth(cr, std::string(1, ch), size));
        total += widths.back() + letterGap;
    }
    double x = -total / 2;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const double a = (x + widths[i] / 2) / radius;
        Saved s(cr);
        cairo_translate(cr, cx + radius * std::sin(a), baseY + radius * (1 - std::cos(a)));
        cairo_rotate(cr, a);
        draw(std::string(1, word[i]));
        x += widths[i] + letterGap;
    }
}

// The game's name as a logo: heavy yellow letters on an arch with a deep orange extrusion and a
// dark outline, over a range of snowy peaks that gives the name its ridge line.
Canvas Logo() {
    Canvas c = NewPicture("frontend_logo");
    cairo_t* cr = c.cr();
    constexpr double w = 760, cx = w / 2;
    // The ridge behind the word: navy peaks with snow, a light rim along their crest.
    std::vector<std::pair<double, double>> crest;
    for (const auto& [u, y] : std::initializer_list<std::pair<double, double>>{{0.08, 170},
                                                                               {0.19, 96},
                                                                               {0.26, 124},
                                                                               {0.38, 40},
                                                                               {0.45, 80},
                                                                               {0.53, 22},
                                                                               {0.62, 86},
                                                                               {0.71, 54},
                                                                               {0.81, 112},
                                                                               {0.88, 92},
                                                                               {0.92, 170}})
        crest.emplace_back(u * w, y);
    std::vector<std::pair<double, double>> ridge = crest;
    ridge.emplace_back(crest.back().first, 190);
    ridge.emplace_back(crest.front().first, 190);
    Polygon(cr, ridge);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    FillAndOutline(cr, kNavyTop, kInk, 5);
    {
        Saved s(cr);
        Polygon(cr, ridge);
        cairo_clip(cr);
        for (std::size_t i = 1; i + 1 < crest.size(); ++i) {
            const auto [px, py] = crest[i];
            if (py > 100) continue;
            Polygon(cr, {{px, py},
                         {px + 36, py + 40},
                         {px + 13, py + 32},
                         {px - 4, py + 46},
                         {px - 21, py + 32},
                         {px - 36, py + 40}});
            SetColor(cr, Hex(0xf4f8ff));
            cairo_fill(cr);
        }
    }
    cairo_new_path(cr);
    for (const auto& [px, py] : crest)
        cairo_line_to(cr, px, py);
    Outline(cr, kRim, 3);

    // The word: the largest size that fits the picture, an extrusion of stacked dark copies, the
    // outline, then the gradient face with a shine.
    const std::string word = "RIDGELINE";
    constexpr double base = 192, arch = 2400, gap = 3;
    double size = 140;
    while (size > 40 && TextWidth(cr, word, size) + gap * 8 > w - 44)
        size -= 1;
    // Text centres capital letters on its y; they sit on the baseline when that is half their
    // height (0.729 of the size in this font) above it.
    const double capY = -size * 0.729 / 2;
    auto letters = [&](const Rgba& fill, const Rgba& outline, double outlineWidth) {
        ArchedLetters(cr, word, cx, base, size, arch, gap,
                      [&](const std::string& l) { Text(cr, l, 0, capY, size, fill, outline, outlineWidth); });
    };
    for (int k = 9; k >= 1; --k) {
        Saved s(cr);
        cairo_translate(cr, k * 0.6, k * 1.0);
        letters(k > 6 ? kInk : Hex(0xb4541a), kInk, k > 6 ? 6 : 0);
    }
    letters(kInk, kInk, 6);
    // The face: the letters as a mask over a gradient, then a shine across their upper half.
    cairo_push_group(cr);
    letters(kWhite, {}, 0);
    cairo_pattern_t* face = cairo_pop_group(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, base - size * 0.78, 0, base);
    cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.93, 0.55, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.55, 1.0, 0.80, 0.24, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.96, 0.58, 0.12, 1);
    cairo_set_source(cr, g);
    cairo_mask(cr, face);
    cairo_pattern_destroy(g);
    {
        Saved s(cr);
        cairo_rectangle(cr, 0, base - size * 0.8, w, size * 0.22);
        cairo_clip(cr);
        SetColor(cr, Hex(0xffffff, 0.35));
        cairo_mask(cr, face);
    }
    cairo_pattern_destroy(face);
    return c;
}

// ------------------------------------------------------------------ shared screens

Canvas BackButton() {
    Canvas c = NewPicture("frontend_button_back");
    cairo_t* cr = c.cr();
    constexpr double w = 112, h = 68, pad = 2, lip = 6;
    RaisedFace(cr, pad, pad, w - 2 * pad, h - 2 * pad, 18, kSlate, lip);
    const double cy = pad + (h - 2 * pad - lip) / 2;
    DrawGlyph(cr, Glyph::Back, 27, cy, 16);
    Text(cr, "BACK", 74, cy, 19, kWhite, Darker(kSlate, 0.6), 1.4);
    return c;
}

// The backdrop of the strip, settings and ride screens: a deep evening blue with a soft light from
// above, faint peaks along the bottom and falling snow, so the bright panels stand out on it.
Canvas MenuBackground() {
    Canvas c = NewPicture("frontend_menu_background");
    cairo_t* cr = c.cr();
    constexpr double w = 2560 / 1.5, h = 720;
    Rng rng(1402);
    Sky(cr, w, h, Hex(0x2a5592), Hex(0x10203a), 700);
    Glow(cr, w / 2, -120, 720, Hex(0x9cc8ff, 0.35));
    Peaks(cr, rng, w, 640, 12, 120, 260, Hex(0x27466f), Hex(0x6d8fb8), 470, h);
    Peaks(cr, rng, w, 700, 10, 60, 150, Hex(0x1a3152), Hex(0x4f6f98), 600, h);
    Snowflakes(cr, rng, w, h, 220, 0.55);
    return c;
}

// ------------------------------------------------------------------ the location strip

constexpr double kPanelW = 520, kPanelH = 400;
constexpr double kWinX = 22, kWinY = 20, kWinW = 476, kWinH = 244, kWinR = 20;
constexpr double kWellY = 325, kWellH = 54;

// A strip panel's canvas with its plate drawn.
Canvas PanelCanvas(const std::string& name) {
    Canvas c = NewPicture(name);
    Plate(c.cr(), 6, 4, kPanelW - 12, kPanelH - 16, 30);
    return c;
}

// Clips drawing to the panel's picture window (inside the caller's Saved scope).
void ClipToWindow(cairo_t* cr) {
    RoundedRect(cr, kWinX, kWinY, kWinW, kWinH, kWinR);
    cairo_clip(cr);
}

void WindowEdge(cairo_t* cr) {
    RoundedRect(cr, kWinX, kWinY, kWinW, kWinH, kWinR);
    Outline(cr, kInk, 4);
    RoundedRect(cr, kWinX + 3, kWinY + 3, kWinW - 6, kWinH - 6, kWinR - 3);
    Outline(cr, Hex(0xffffff, 0.35), 1.5);
}

// The two wells along the bottom: an icon in each, room for the game's text beside it.
void StatWell(cairo_t* cr, double x, Glyph glyph) {
    Well(cr, x, kWellY, 228, kWellH, 16);
    DrawGlyph(cr, glyph, x + 30, kWellY + kWellH / 2, 17);
}

// The framed window, the panel's name under it and one wide well with an icon and a caption.
void PanelFooter(cairo_t* cr, const std::string& title, Glyph glyph, const std::string& caption) {
    WindowEdge(cr);
    TitleText(cr, title, kPanelW / 2, 295, 38, kPanelW - 60);
    Well(cr, 26, kWellY, kPanelW - 52, kWellH, 16);
    DrawGlyph(cr, glyph, 60, kWellY + kWellH / 2, 17);
    Text(cr, caption, kPanelW / 2 + 20, kWellY + kWellH / 2, 19, kLabel);
}

void NumberBadge(cairo_t* cr, int n) {
    Circle(cr, kWinX + 30, kWinY + 30, 21);
    FillAndOutline(cr, kTitle, kInk, 3);
    Text(cr, std::to_string(n), kWinX + 30, kWinY + 30, 26, kInk);
}

Canvas LocationPanel(int location) {
    Canvas c = PanelCanvas("frontend_panel_location" + std::to_string(location));
    cairo_t* cr = c.cr();
    LocationScene(cr, location, kWinX, kWinY, kWinW, kWinH, kWinR);
    WindowEdge(cr);
    NumberBadge(cr, location);
    TitleText(cr, LocationTitle(location), kPanelW / 2, 295, 38, kPanelW - 60);
    StatWell(cr, 26, Glyph::Flag);
    StatWell(cr, 266, Glyph::Star);
    return c;
}

// A locked location: its picture frosted over and dimmed, a padlock on it, its name greyed and
// what opens it where the texts would be.
Canvas LockedPanel(int location) {
    Canvas c = PanelCanvas("frontend_panel_location" + std::to_string(location) + "_locked");
    cairo_t* cr = c.cr();
    LocationScene(cr, location, kWinX, kWinY, kWinW, kWinH, kWinR, false);
    {
        Saved s(cr);
        ClipToWindow(cr);
        VerticalGradient(cr, kWinX, kWinY, kWinW, kWinH,
                         {{0, Hex(0x1b2a44, 0.72)}, {1, Hex(0x0c1524, 0.82)}});
        SetColor(cr, Hex(0xdfeeff, 0.08));
        for (double d = -kWinH; d < kWinW; d += 26) {  // frost streaks
            cairo_move_to(cr, kWinX + d, kWinY + kWinH);
            cairo_line_to(cr, kWinX + d + kWinH, kWinY);
        }
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
    }
    WindowEdge(cr);
    const double cx = kWinX + kWinW / 2, cy = kWinY + kWinH / 2 - 12;
    Circle(cr, cx, cy, 62);
    FillAndOutline(cr, Hex(0x0b1524, 0.7), Hex(0x8fb6dc, 0.5), 3);
    DrawGlyph(cr, Glyph::Padlock, cx, cy - 2, 52);
    Text(cr, "LOCKED", cx, kWinY + kWinH - 30, 26, kBody, kInk, 2);
    TitleText(cr, LocationTitle(location), kPanelW / 2, 295, 38, kPanelW - 60, Hex(0x9fb0c6));
    Well(cr, 26, kWellY, kPanelW - 52, kWellH, 16);
    const std::string hint = std::string("FINISH 5 LEVELS OF ") + LocationTitle(location - 1) + " TO OPEN";
    const double size = FitTextSize(cr, {hint}, 19, kPanelW - 90, kWellH);
    Text(cr, hint, kPanelW / 2, kWellY + kWellH / 2, size, kLabel);
    return c;
}

constexpr frames::Ride kRides[6] = {frames::Ride::Snowboard, frames::Ride::Sled,     frames::Ride::Ski,
                                    frames::Ride::SnowSkate, frames::Ride::Dazezedi, frames::Ride::Bmx};

// The ride panel: the six riders lined up on the snow; the races count in the left well and the
// button of its second hit area on the right.
Canvas RidesPanel() {
    Canvas c = PanelCanvas("frontend_panel_rides");
    cairo_t* cr = c.cr();
    {
        Saved s(cr);
        ClipToWindow(cr);
        DrawCover(cr, DrawGameTexture("location1_background"), kWinX, kWinY, kWinW, kWinH * 1.25, 0.3, 1.0);
        VerticalGradient(cr, kWinX, kWinY + kWinH * 0.78, kWinW, kWinH * 0.22,
                         {{0, PaletteFor(1).surface}, {1, PaletteFor(1).ground}});
        cairo_move_to(cr, kWinX, kWinY + kWinH * 0.78);
        cairo_line_to(cr, kWinX + kWinW, kWinY + kWinH * 0.78);
        Outline(cr, PaletteFor(1).groundEdge, 1.5);
        // All six at one scale on one snow line, as they stand at the start of a level.
        const double slot = (kWinW - 30) / 6;
        for (int i = 0; i < 6; ++i)
            DrawRiderOnGround(cr, kRides[i], frames::Move::Stand, 0, kWinX + 15 + (i + 0.5) * slot,
                              kWinY + kWinH * 0.84, 14);
    }
    WindowEdge(cr);
    TitleText(cr, "RIDES", kPanelW / 2, 295, 38, kPanelW - 60);
    StatWell(cr, 26, Glyph::Flag);
    RaisedFace(cr, 268, kWellY, 224, kWellH + 2, 16, kOrange, 5);
    Text(cr, "CHOOSE RIDE", 380, kWellY + (kWellH - 3) / 2, 21, kWhite, Darker(kOrange, 0.6), 1.4);
    return c;
}

// The video panel: a still of a jump with a player's big play button and its progress bar.
Canvas VideoPanel() {
    Canvas c = PanelCanvas("frontend_panel_video");
    cairo_t* cr = c.cr();
    LocationScene(cr, 2, kWinX, kWinY, kWinW, kWinH, kWinR);
    {
        Saved s(cr);
        ClipToWindow(cr);
        cairo_rectangle(cr, kWinX, kWinY, kWinW, kWinH);
        SetColor(cr, Hex(0x0b1524, 0.25));
        cairo_fill(cr);
        cairo_rectangle(cr, kWinX, kWinY + kWinH - 34, kWinW, 34);
        SetColor(cr, Hex(0x0b1524, 0.7));
        cairo_fill(cr);
        RoundedRect(cr, kWinX + 56, kWinY + kWinH - 20, kWinW - 80, 6, 3);
        SetColor(cr, Hex(0xffffff, 0.35));
        cairo_fill(cr);
        RoundedRect(cr, kWinX + 56, kWinY + kWinH - 20, (kWinW - 80) * 0.38, 6, 3);
        SetColor(cr, kOrange);
        cairo_fill(cr);
        Circle(cr, kWinX + 56 + (kWinW - 80) * 0.38, kWinY + kWinH - 17, 8);
        FillAndOutline(cr, kWhite, kInk, 1.5);
        Polygon(cr, {{kWinX + 18, kWinY + kWinH - 26},
                     {kWinX + 36, kWinY + kWinH - 17},
                     {kWinX + 18, kWinY + kWinH - 8}});
        SetColor(cr, kWhite);
        cairo_fill(cr);
    }
    const double cx = kWinX + kWinW / 2, cy = kWinY + kWinH / 2 - 14;
    Circle(cr, cx, cy, 50);
    FillAndOutline(cr, Hex(0xffffff, 0.92), kInk, 4);
    Polygon(cr, {{cx - 16, cy - 26}, {cx + 28, cy}, {cx - 16, cy + 26}});
    SetColor(cr, kOrange);
    cairo_fill(cr);
    PanelFooter(cr, "WATCH VIDEO", Glyph::Video, "SEE THE BEST TRICKS IN ACTION");
    return c;
}

// One card of the more-games picture: a coloured tile with a simple emblem.
void GameCard(cairo_t* cr, double x, double y, double s, const Rgba& colour, int emblem) {
    RoundedRect(cr, x + 3, y + 6, s, s, s * 0.2);
    SetColor(cr, Hex(0x000000, 0.3));
    cairo_fill(cr);
    RoundedRect(cr, x, y, s, s, s * 0.2);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + s);
    const Rgba top = Lighter(colour, 0.25);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Outline(cr, kInk, 3);
    const double cx = x + s / 2, cy = y + s / 2, r = s * 0.32;
    switch (emblem) {
        case 0:  // a mountain
            Polygon(cr, {{cx - r, cy + r * 0.7}, {cx - r * 0.1, cy - r * 0.8}, {cx + r, cy + r * 0.7}});
            FillAndOutline(cr, kWhite, kInk, 2.5);
            break;
        case 1:
            DrawGlyph(cr, Glyph::Star, cx, cy, r * 1.1);
            break;
        case 2:  // a wheel
            Circle(cr, cx, cy, r);
            Outline(cr, kInk, r * 0.45);
            Circle(cr, cx, cy, r);
            Outline(cr, kWhite, r * 0.25);
            break;
        case 3:  // a wave
            cairo_move_to(cr, cx - r, cy + r * 0.2);
            cairo_curve_to(cr, cx - r * 0.5, cy - r * 0.8, cx, cy + r * 0.9, cx + r, cy - r * 0.3);
            Outline(cr, kInk, r * 0.5);
            cairo_move_to(cr, cx - r, cy + r * 0.2);
            cairo_curve_to(cr, cx - r * 0.5, cy - r * 0.8, cx, cy + r * 0.9, cx + r, cy - r * 0.3);
            Outline(cr, kWhite, r * 0.28);
            break;
        case 4:
            DrawGlyph(cr, Glyph::Flag, cx, cy, r);
            break;
        default:
            DrawGlyph(cr, Glyph::Play, cx, cy, r);
            break;
    }
}

Canvas MoreGamesPanel() {
    Canvas c = PanelCanvas("frontend_panel_more_games");
    cairo_t* cr = c.cr();
    {
        Saved s(cr);
        ClipToWindow(cr);
        VerticalGradient(cr, kWinX, kWinY, kWinW, kWinH, {{0, Hex(0x3a2f86)}, {1, Hex(0x152a55)}});
        Glow(cr, kWinX + kWinW / 2, kWinY + kWinH / 2, 260, Hex(0x8fd3ff, 0.3));
        Rng rng(1407);
        Snowflakes(cr, rng, kWinX + kWinW, kWinY + kWinH, 60, 0.5);
    }
    const Rgba colours[6] = {Hex(0x2f7fd8), Hex(0xe8821e), Hex(0x2f9e4f),
                             Hex(0x1b9a96), Hex(0xd8453a), Hex(0x6a55c2)};
    constexpr double s = 82, gapX = 22, gapY = 20;
    const double x0 = kWinX + (kWinW - 3 * s - 2 * gapX) / 2, y0 = kWinY + (kWinH - 2 * s - gapY) / 2;
    for (int i = 0; i < 6; ++i)
        GameCard(cr, x0 + (i % 3) * (s + gapX), y0 + (i / 3) * (s + gapY), s, colours[i], i);
    PanelFooter(cr, "MORE GAMES", Glyph::Games, "MORE FROM THE RIDGELINE TEAM");
    return c;
}

Canvas Dot(bool selected) {
    Canvas c = NewPicture(selected ? "frontend_dot_selected" : "frontend_dot");
    cairo_t* cr = c.cr();
    if (selected) {
        Circle(cr, 12, 12, 10);
        FillAndOutline(cr, kTitle, kInk, 2.2);
        Circle(cr, 9.5, 9, 3);
        SetColor(cr, Hex(0xffffff, 0.7));
        cairo_fill(cr);
    } else {
        Circle(cr, 12, 12, 7.5);
        FillAndOutline(cr, Hex(0xdfe9f5, 0.55), Hex(0x0e1724, 0.7), 2);
    }
    return c;
}

// ------------------------------------------------------------------ settings

Canvas Header(std::string_view name, const std::string& title) {
    Canvas c = NewPicture(name);
    cairo_t* cr = c.cr();
    Plate(cr, 4, 4, 512, 74, 26);
    TitleText(cr, title, 260, 41, 42, 470);
    return c;
}

struct SettingRow {
    Glyph glyph;
    const char* label;
    const char* caption;
};

constexpr SettingRow kSettingRows[3] = {
    {Glyph::Speaker, "SOUND", "Music and sound effects"},
    {Glyph::Scream, "SLAM SCREAM", "The rider's cry in a crash"},
    {Glyph::Controls, "SHOW CONTROLS", "The buttons on the screen"},
};

// The settings panel: three rows with a socket for each switch on the left, and a well on the
// right where the control-scheme panel sits.
Canvas SettingsPanel() {
    Canvas c = NewPicture("frontend_settings_panel");
    cairo_t* cr = c.cr();
    constexpr double w = 900, h = 420;
    Plate(cr, 6, 4, w - 12, h - 16, 30);
    for (int i = 0; i < 3; ++i) {
        const layout::Point sw = layout::kSwitches[i];
        const double x = w / 2 + sw.x, y = h / 2 - sw.y;
        Circle(cr, 54, y, 28);
        SetColor(cr, Hex(0x0b1524, 0.55));
        cairo_fill(cr);
        DrawGlyph(cr, kSettingRows[i].glyph, 54, y, 21);
        Text(cr, kSettingRows[i].label, 96, y - 11, 20, kBody, kInk, 1.4, Align::Left);
        Text(cr, kSettingRows[i].caption, 96, y + 16, 14, kLabel, {}, 0, Align::Left);
        // The switch's socket, centred where the switch goes.
        Well(cr, x - 74, y - 36, 148, 72, 36);
        if (i < 2) {
            cairo_move_to(cr, 28, y + 50);
            cairo_line_to(cr, x + 74, y + 50);
            Outline(cr, Hex(0xffffff, 0.12), 2);
        }
    }
    Text(cr, "Tap a switch to turn it on or off", 240, 372, 14, Hex(0x8fd3ff, 0.75));
    const double px = w / 2 + layout::kControlsPanel.x, py = h / 2 - layout::kControlsPanel.y;
    Text(cr, "CONTROL SCHEME", px, 40, 20, kLabel, kInk, 1.2);
    Well(cr, px - 204, py - 159, 408, 318, 26);
    return c;
}

// A white knob lit from the top left, with its shadow under it.
void Knob(cairo_t* cr, double cx, double cy, double r) {
    Circle(cr, cx, cy + 1.5, r + 1);
    SetColor(cr, Hex(0x000000, 0.3));
    cairo_fill(cr);
    Circle(cr, cx, cy, r);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.32, cy - r * 0.37, 2, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.8, 0.84, 0.9, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Outline(cr, kInk, 2);
}

Canvas Switch(bool on) {
    Canvas c = NewPicture(on ? "frontend_switch_on" : "frontend_switch_off");
    cairo_t* cr = c.cr();
    const Rgba face = on ? kGreen : Hex(0x5d6878);
    RaisedFace(cr, 3, 3, 126, 54, 25, face, 5);
    const double cy = 3 + (54 - 5) / 2.0;
    Knob(cr, on ? 100 : 32, cy, 19);
    Text(cr, on ? "ON" : "OFF", on ? 48 : 84, cy, 22, kWhite, Darker(face, 0.6), 1.5);
    return c;
}

// A landscape phone screen split in its push half and its trick half, showing what a touch on
// each half does in the scheme.
void SchemeScreen(cairo_t* cr, double x, double y, double w, double h, bool automatic) {
    RoundedRect(cr, x - 9, y - 9, w + 18, h + 18, 18);
    FillAndOutline(cr, Hex(0x0b1320), Hex(0x9fb3c8), 2.5);
    cairo_rectangle(cr, x, y, w / 2, h);
    SetColor(cr, Hex(0x2f8fe0, 0.9));
    cairo_fill(cr);
    cairo_rectangle(cr, x + w / 2, y, w / 2, h);
    SetColor(cr, Hex(0xf08a24, 0.9));
    cairo_fill(cr);
    const double dash[] = {6, 5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, x + w / 2, y + 4);
    cairo_line_to(cr, x + w / 2, y + h - 4);
    Outline(cr, Hex(0xffffff, 0.8), 2);
    cairo_set_dash(cr, nullptr, 0, 0);
    auto tap = [&](double cx, double cy) {
        for (double r : {26.0, 17.0}) {
            Circle(cr, cx, cy, r);
            Outline(cr, Hex(0xffffff, r > 20 ? 0.5 : 0.85), 2.5);
        }
        Circle(cr, cx, cy, 9);
        FillAndOutline(cr, kWhite, kInk, 2);
    };
    const double cy = y + h / 2 - 10;
    tap(x + w / 4, cy);
    Text(cr, "PUSH", x + w / 4, y + h - 16, 15, kWhite, kInk, 1.2);
    const double rx = x + 3 * w / 4;
    if (automatic) {
        tap(rx, cy);
        Text(cr, "TAP: A TRICK", rx, y + h - 16, 15, kWhite, kInk, 1.2);
        for (int i = 0; i < 3; ++i) {  // sparkles: the game picks the trick
            const double a = -kPi / 2 + (i - 1) * 0.9;
            StarPath(cr, rx + std::cos(a) * 40, cy + std::sin(a) * 34, 7, 2.5, 4);
            SetColor(cr, Hex(0xfff4c2));
            cairo_fill(cr);
        }
    } else {
        // Eight swipe directions round a knob, as the joystick in play shows them.
        Circle(cr, rx, cy, 34);
        FillAndOutline(cr, Hex(0x1b2838, 0.35), Hex(0xffffff, 0.8), 2);
        for (int d = 0; d < 8; ++d) {
            const double a = -kPi / 2 + d * kPi / 4, ca = std::cos(a), sa = std::sin(a);
            const double tip = 31, base = 22, half = 5;
            Polygon(cr, {{rx + ca * tip, cy + sa * tip},
                         {rx + ca * base - sa * half, cy + sa * base + ca * half},
                         {rx + ca * base + sa * half, cy + sa * base - ca * half}});
            SetColor(cr, kWhite);
            cairo_fill(cr);
        }
        Circle(cr, rx, cy, 11);
        FillAndOutline(cr, Hex(0xdfe6ef), kInk, 2);
        Text(cr, "SWIPE: TRICKS", rx, y + h - 16, 15, kWhite, kInk, 1.2);
    }
}

Canvas ControlsPanel(bool automatic) {
    Canvas c = NewPicture(automatic ? "frontend_controls_auto" : "frontend_controls_manual");
    cairo_t* cr = c.cr();
    Plate(cr, 4, 4, 384, 288, 24);
    TitleText(cr, automatic ? "AUTOMATIC" : "MANUAL", 196, 36, 30, 340);
    SchemeScreen(cr, 56, 72, 280, 132, automatic);
    const std::vector<std::string> lines =
        automatic
            ? std::vector<std::string>{"Tap the right side and the game", "picks a trick or grind for you."}
            : std::vector<std::string>{"Tap the right side to jump; swipe",
                                       "in one of eight ways for a trick."};
    for (std::size_t i = 0; i < lines.size(); ++i)
        Text(cr, lines[i], 196, 230 + i * 20, 15, kBody);
    DrawGlyph(cr, Glyph::Swap, 126, 272, 11);
    Text(cr, "TAP TO CHANGE", 146, 272, 14, kLabel, {}, 0, Align::Left);
    return c;
}

// ------------------------------------------------------------------ desktop settings

struct DesktopRow {
    Glyph glyph;
    const char* label;
    const char* caption;
    double y;  // the label's line, from the panel's centre, y up
};

constexpr DesktopRow kDesktopRows[3] = {
    {Glyph::Screen, "FULLSCREEN", "Fills the whole screen", layout::kFullscreenSwitch.y},
    {Glyph::Speaker, "VOLUME", "Everything the game plays", 50},
    {Glyph::Video, "ADVERTS", "Shown between plays", layout::kAdvertsSwitch.y},
};

// The desktop settings panel: on the left the window, volume and advert rows with sockets for the
// switches and the slider; on the right a well with the keys' heading, where the key rows go.
Canvas DesktopPanel() {
    Canvas c = NewPicture("frontend_desktop_panel");
    cairo_t* cr = c.cr();
    constexpr double w = 900, h = 460, cx = w / 2, cy = h / 2;
    Plate(cr, 6, 4, w - 12, h - 16, 30);
    for (int i = 0; i < 3; ++i) {
        const DesktopRow& row = kDesktopRows[i];
        const double y = cy - row.y;
        Circle(cr, 54, y, 28);
        SetColor(cr, Hex(0x0b1524, 0.55));
        cairo_fill(cr);
        DrawGlyph(cr, row.glyph, 54, y, 21);
        Text(cr, row.label, 96, y - 11, 20, kBody, kInk, 1.4, Align::Left);
        Text(cr, row.caption, 96, y + 16, 14, kLabel, {}, 0, Align::Left);
        if (i < 2) {
            cairo_move_to(cr, 28, y + (i == 0 ? 50 : 100));
            cairo_line_to(cr, cx + layout::kFirstKeyRow.x - 230, y + (i == 0 ? 50 : 100));
            Outline(cr, Hex(0xffffff, 0.12), 2);
        }
    }
    for (const layout::Point p : {layout::kFullscreenSwitch, layout::kAdvertsSwitch})
        Well(cr, cx + p.x - 74, cy - p.y - 36, 148, 72, 36);
    Well(cr, cx + layout::kVolumeBar.x - 156, cy - layout::kVolumeBar.y - 26, 312, 52, 26);
    // The keys: a heading over a well as tall as the rows, one per action.
    const double kx = cx + layout::kFirstKeyRow.x;
    DrawGlyph(cr, Glyph::Keyboard, kx - 60, 30, 13);
    Text(cr, "KEYS", kx - 38, 30, 20, kLabel, kInk, 1.2, Align::Left);
    const double top = cy - layout::kFirstKeyRow.y - 24;
    Well(cr, kx - 210, top, 420, -layout::kKeyRowGap * (KeyBindings::kActionCount - 1) + 48, 20);
    return c;
}

// The volume slider's track: a groove lit from the left, as a level meter.
Canvas SliderBar() {
    Canvas c = NewPicture("frontend_slider_bar");
    cairo_t* cr = c.cr();
    RoundedRect(cr, 4, 5, 272, 14, 7);
    cairo_pattern_t* g = cairo_pattern_create_linear(4, 0, 276, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.18, 0.62, 0.31, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.83, 0.32, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Outline(cr, kInk, 2);
    for (int i = 1; i < 10; ++i) {
        cairo_move_to(cr, 4 + i * 27.2, 8);
        cairo_line_to(cr, 4 + i * 27.2, 16);
    }
    Outline(cr, Hex(0x0e1724, 0.35), 1.2);
    return c;
}

// The slider's knob: a white disc with a grip.
Canvas SliderKnob() {
    Canvas c = NewPicture("frontend_slider_knob");
    cairo_t* cr = c.cr();
    Knob(cr, 20, 20, 16);
    for (double x : {15.0, 20.0, 25.0}) {
        cairo_move_to(cr, x, 14);
        cairo_line_to(cr, x, 26);
    }
    Outline(cr, Hex(0x6f7c8c), 1.6);
    return c;
}

// A key row: a flat bar the game writes the action and its keys on; the waiting one (while the
// screen waits for the new key) glows gold.
Canvas KeyRow(bool waiting) {
    Canvas c = NewPicture(waiting ? "frontend_key_row_waiting" : "frontend_key_row");
    cairo_t* cr = c.cr();
    RoundedRect(cr, 2, 2, 396, 30, 10);
    if (waiting)
        FillAndOutline(cr, Hex(0x6b4a00), kTitle, 2.2);
    else
        FillAndOutline(cr, Hex(0x22385a), Hex(0x8fb6dc, 0.55), 1.4);
    // The action's name sits in a darker tab.
    RoundedRect(cr, 4, 4, 82, 26, 8);
    SetColor(cr, waiting ? Hex(0x4a3300) : Hex(0x14233a));
    cairo_fill(cr);
    return c;
}

// The keyboard's focus ring, to be cut into corners and edges: a bright gold line with a dark
// edge and a soft glow outside it, round a hole.
Canvas FocusRingPicture() {
    Canvas c = NewPicture("frontend_focus_ring");
    cairo_t* cr = c.cr();
    constexpr double size = 64, inset = 16, radius = 14;
    auto ringPath = [&] { RoundedRect(cr, inset, inset, size - 2 * inset, size - 2 * inset, radius); };
    {
        Saved s(cr);
        cairo_rectangle(cr, 0, 0, size, size);
        ringPath();
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        const double glow[][2] = {{24, 0.1}, {16, 0.18}, {9, 0.32}};
        for (const auto& [width, alpha] : glow) {
            ringPath();
            Outline(cr, Hex(0xffd451, alpha), width);
        }
    }
    ringPath();
    Outline(cr, Hex(0x4a3000, 0.85), 7);
    ringPath();
    Outline(cr, Hex(0xfff1a8), 4);
    return c;
}

// ------------------------------------------------------------------ the ride screen

struct RideCard {
    const char* key;  // the --ride name
    const char* label;
    frames::Ride ride;
    frames::Move move;
    double phase, tilt;
};

// Each ride shown doing something it does well: a grab off a kicker, a sled grab, a daffy, a
// kickflip showing the deck's graphic, a tail grab and a one-handed wheelie.
constexpr RideCard kRideCards[6] = {
    {"snowboard", "SNOWBOARD", frames::Ride::Snowboard, frames::Move::SlobGrab, 1.0, 10},
    {"sled", "SLED", frames::Ride::Sled, frames::Move::IndyGrab, 0.6, 0},
    {"ski", "SKIS", frames::Ride::Ski, frames::Move::Daffy, 0.6, 0},
    {"snowskate", "SNOW SKATE", frames::Ride::SnowSkate, frames::Move::Kickflip, 0.6, 0},
    {"dazezedi", "FREESTYLE", frames::Ride::Dazezedi, frames::Move::TailGrab, 0.6, 0},
    {"bmx", "BMX", frames::Ride::Bmx, frames::Move::Victory, 0.76, 0},
};

// A ride's card: the rider doing its trick on a stage of sky and snow, its name under it. The
// chosen ride ("on") has a gold rim and glow, a sunlit stage, a gold name bar and a tick.
Canvas RideCardPicture(const RideCard& card, bool on) {
    Canvas c = NewPicture(std::string("frontend_ride_") + card.key + (on ? "_on" : "_off"));
    cairo_t* cr = c.cr();
    constexpr double w = 270, h = 200;
    if (on) {
        for (int k = 4; k >= 1; --k) {
            RoundedRect(cr, 6 - k, 5 - k, w - 12 + 2 * k, h - 14 + 2 * k, 20 + k);
            SetColor(cr, Hex(0xffd451, 0.12));
            cairo_fill(cr);
        }
    }
    Plate(cr, 6, 5, w - 12, h - 14, 20, on ? kTitle : Hex(0x8fa6c4), on ? 4.5 : 2);
    const double sx = 16, sy = 15, sw = w - 32, sh = 124;
    {
        Saved s(cr);
        RoundedRect(cr, sx, sy, sw, sh, 12);
        cairo_clip(cr);
        if (on)
            VerticalGradient(cr, sx, sy, sw, sh,
                             {{0, Hex(0x5aa8f0)}, {0.75, Hex(0xfff1c8)}, {1, Hex(0xfff1c8)}});
        else
            VerticalGradient(cr, sx, sy, sw, sh,
                             {{0, Hex(0x3f6796)}, {0.75, Hex(0x9bb8d8)}, {1, Hex(0x9bb8d8)}});
        Ellipse(cr, sx + sw / 2, sy + sh + 10, sw * 0.7, 28);
        SetColor(cr, on ? Hex(0xffffff) : Hex(0xd6e2ef));
        cairo_fill(cr);
        DrawRiderInBox(cr, card.ride, card.move, card.phase, sx + 20, sy + 8, sw - 40, sh - 18, card.tilt);
    }
    RoundedRect(cr, sx, sy, sw, sh, 12);
    Outline(cr, kInk, 2.5);
    if (on) {
        RoundedRect(cr, sx, 147, sw, 32, 12);
        FillAndOutline(cr, kTitle, kInk, 2);
        Text(cr, card.label, w / 2, 163, 21, kInk);
        Circle(cr, w - 28, 26, 17);
        FillAndOutline(cr, kGreen, kInk, 2.5);
        DrawGlyph(cr, Glyph::Check, w - 28, 26, 14);
    } else {
        Text(cr, card.label, w / 2, 163, 21, kBody, kInk, 1.5);
    }
    return c;
}

// ------------------------------------------------------------------ waiting

// An hourglass with most of its sand run through: wooden caps, two posts and the glass.
Canvas Hourglass() {
    Canvas c = NewPicture("frontend_hourglass");
    cairo_t* cr = c.cr();
    const Rgba wood = Hex(0x9a5f2a);
    auto bulb = [&](bool top) {
        cairo_new_path(cr);
        const double y0 = top ? 12 : 60, y1 = 36, k = top ? 1 : -1;
        cairo_move_to(cr, 11, y0);
        cairo_curve_to(cr, 11, y0 + k * 14, 21, y1 - k * 6, 22, y1);
        cairo_line_to(cr, 26, y1);
        cairo_curve_to(cr, 27, y1 - k * 6, 37, y0 + k * 14, 37, y0);
        cairo_close_path(cr);
    };
    for (bool top : {true, false}) {
        bulb(top);
        SetColor(cr, Hex(0xdff3ff, 0.55));
        cairo_fill(cr);
    }
    {  // the sand: a little left at the top, a heap at the bottom and the stream between
        Saved s(cr);
        bulb(true);
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 27, 48, 12);
        SetColor(cr, kGold);
        cairo_fill(cr);
    }
    {
        Saved s(cr);
        bulb(false);
        cairo_clip(cr);
        Polygon(cr, {{8, 61}, {14, 50}, {24, 43}, {34, 50}, {40, 61}});
        SetColor(cr, kGold);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 23, 34, 2, 12);
    SetColor(cr, kGold);
    cairo_fill(cr);
    for (bool top : {true, false}) {
        bulb(top);
        Outline(cr, kInk, 1.8);
    }
    for (double x : {7.0, 39.0}) {
        RoundedRect(cr, x - 2, 10, 4, 52, 2);
        FillAndOutline(cr, Lighter(wood, 0.2), kInk, 1.4);
    }
    for (double y : {3.0, 61.0}) {
        RoundedRect(cr, 3, y, 42, 8, 3);
        FillAndOutline(cr, wood, kInk, 1.8);
        cairo_rectangle(cr, 6, y + 2, 36, 2);
        SetColor(cr, Hex(0xffffff, 0.25));
        cairo_fill(cr);
    }
    return c;
}

// The loading panel: a small plate with a ring of dots on the left; the game writes its
// "Loading" text to the right of the ring.
Canvas LoadingPanel() {
    Canvas c = NewPicture("frontend_loading_panel");
    cairo_t* cr = c.cr();
    Plate(cr, 3, 3, 234, 54, 18);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4 - kPi / 2;
        Circle(cr, 32 + std::cos(a) * 13, 30 + std::sin(a) * 13, 3.6);
        SetColor(cr, Hex(0xffffff, 0.25 + 0.75 * (8 - i) / 8.0));
        cairo_fill(cr);
    }
    return c;
}

// The text size of the title's row of buttons and of the settings' buttons, one for all of them:
// the size at which "SETTINGS", the longest, fits.
constexpr double kRowTextSize = 21;

}  // namespace

std::vector<TextureJob> MainMenuJobs() {
    std::vector<TextureJob> jobs = {
        {"frontend_title_background", TitleBackground},
        {"frontend_logo", Logo},
        {"frontend_button_play",
         [] { return LabelButton("frontend_button_play", kGreen, Glyph::Play, {"PLAY"}); }},
        {"frontend_button_settings",
         [] {
             return LabelButton("frontend_button_settings", kBlue, Glyph::Cog, {"SETTINGS"}, kRowTextSize);
         }},
        {"frontend_button_rides",
         [] { return LabelButton("frontend_button_rides", kOrange, Glyph::Rides, {"RIDES"}, kRowTextSize); }},
        {"frontend_button_leaderboard",
         [] {
             return LabelButton("frontend_button_leaderboard", kPurple, Glyph::Podium, {"SCORES"},
                                kRowTextSize);
         }},
        {"frontend_button_achievements",
         [] {
             return LabelButton("frontend_button_achievements", kTeal, Glyph::Trophy, {"AWARDS"},
                                kRowTextSize);
         }},
        {"frontend_button_more_games",
         [] {
             return LabelButton("frontend_button_more_games", kPurple, Glyph::Games, {"MORE", "GAMES"});
         }},
        {"frontend_button_watch_video",
         [] {
             return LabelButton("frontend_button_watch_video", kOrange, Glyph::Video, {"WATCH", "VIDEO"});
         }},
        {"frontend_button_credits",
         [] {
             return LabelButton("frontend_button_credits", kSlate, Glyph::Info, {"CREDITS"}, kRowTextSize);
         }},
        {"frontend_button_desktop",
         [] {
             return LabelButton("frontend_button_desktop", kTeal, Glyph::Screen, {"DESKTOP"}, kRowTextSize);
         }},
        {"frontend_header_desktop", [] { return Header("frontend_header_desktop", "DESKTOP SETTINGS"); }},
        {"frontend_desktop_panel", DesktopPanel},
        {"frontend_slider_bar", SliderBar},
        {"frontend_slider_knob", SliderKnob},
        {"frontend_key_row", [] { return KeyRow(false); }},
        {"frontend_key_row_waiting", [] { return KeyRow(true); }},
        {"frontend_focus_ring", FocusRingPicture},
        {"frontend_button_back", BackButton},
        {"frontend_menu_background", MenuBackground},
        {"frontend_panel_rides", RidesPanel},
        {"frontend_panel_video", VideoPanel},
        {"frontend_panel_more_games", MoreGamesPanel},
        {"frontend_dot", [] { return Dot(false); }},
        {"frontend_dot_selected", [] { return Dot(true); }},
        {"frontend_header_strip", [] { return Header("frontend_header_strip", "CHOOSE A LOCATION"); }},
        {"frontend_header_settings", [] { return Header("frontend_header_settings", "SETTINGS"); }},
        {"frontend_header_rides", [] { return Header("frontend_header_rides", "CHOOSE YOUR RIDE"); }},
        {"frontend_settings_panel", SettingsPanel},
        {"frontend_switch_on", [] { return Switch(true); }},
        {"frontend_switch_off", [] { return Switch(false); }},
        {"frontend_controls_auto", [] { return ControlsPanel(true); }},
        {"frontend_controls_manual", [] { return ControlsPanel(false); }},
        {"frontend_hourglass", Hourglass},
        {"frontend_loading_panel", LoadingPanel},
    };
    for (int n = 1; n <= kLocationCount; ++n) {
        jobs.push_back({"frontend_panel_location" + std::to_string(n), [n] { return LocationPanel(n); }});
        if (n > 1)
            jobs.push_back(
                {"frontend_panel_location" + std::to_string(n) + "_locked", [n] { return LockedPanel(n); }});
    }
    for (const RideCard& card : kRideCards)
        for (bool on : {true, false})
            jobs.push_back({std::string("frontend_ride_") + card.key + (on ? "_on" : "_off"),
                            [&card, on] { return RideCardPicture(card, on); }});
    return jobs;
}

}  // namespace artgen::frontend

namespace artgen {

std::vector<TextureJob> FrontendJobs() {
    std::vector<TextureJob> jobs = frontend::MainMenuJobs();
    for (auto family : {frontend::LevelSelectJobs, frontend::CreditsJobs})
        for (TextureJob& j : family())
            jobs.push_back(std::move(j));
    return jobs;
}

}  // namespace artgen
