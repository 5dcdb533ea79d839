// The trick-tip panels (1024 x 512) that freeze play the first time a player needs a control: how
// to push, how to grind and how to chain tricks. Each one explains the automatic and the manual
// touch scheme beside a small picture of the screen showing where to touch, and leaves a bar with a
// keyboard picture along its bottom, where the game writes the player's own keys.
//
// Also the pieces of the in-game menu panel (pause, level complete, game over): its two back
// panels, the buttons, the three achievement badges and the loading icon. Each is drawn at the
// proportions of the quad that shows it, so nothing is stretched on screen.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Textures.h"
#include "game/scenes/MenuPictures.h"
#include "game/tricks/TrickTipKeys.h"

namespace artgen {

namespace {

constexpr double kW = 1024, kH = 512;
const Rgba kInk = Hex(0x0e1724);
const Rgba kPanel = Hex(0x1d2f4a);
const Rgba kTitle = Hex(0xffd451);
const Rgba kBody = Hex(0xf2f6fb);
const Rgba kLabel = Hex(0x8fd3ff);

enum class Gesture { TapLeft, SwipeRight, TapRight };

struct Tip {
    std::string title;
    Gesture gesture;
    std::vector<std::pair<std::string, std::string>> lines;  // (label, text)
};

// A landscape phone screen split in two halves, the active half lit, with the gesture on it.
void ScreenPicture(cairo_t* cr, double x, double y, double w, double h, Gesture g) {
    RoundedRect(cr, x - 14, y - 14, w + 28, h + 28, 26);
    FillAndOutline(cr, Hex(0x0b1320), Hex(0x9fb3c8), 4);
    cairo_rectangle(cr, x, y, w, h);
    SetColor(cr, Hex(0x36516f));
    cairo_fill(cr);
    const bool left = g == Gesture::TapLeft;
    cairo_rectangle(cr, left ? x : x + w / 2, y, w / 2, h);
    SetColor(cr, left ? Hex(0x2f8fe0, 0.85) : Hex(0xf08a24, 0.85));
    cairo_fill(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    const double dash[] = {8, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, x + w / 2, y + 6);
    cairo_line_to(cr, x + w / 2, y + h - 6);
    Outline(cr, Hex(0xffffff, 0.8), 3);
    cairo_set_dash(cr, nullptr, 0, 0);
    const double cx = left ? x + w / 4 : x + 3 * w / 4, cy = y + h / 2;
    if (g == Gesture::SwipeRight) {
        // A finger's path: a dot and an arrow sweeping up and to the right.
        Circle(cr, cx - 38, cy + 26, 13);
        FillAndOutline(cr, Hex(0xffffff), kInk, 3);
        cairo_move_to(cr, cx - 30, cy + 18);
        cairo_curve_to(cr, cx - 8, cy + 4, cx + 10, cy - 10, cx + 30, cy - 30);
        Outline(cr, Hex(0xffffff), 8);
        Polygon(cr, {{cx + 44, cy - 44}, {cx + 16, cy - 36}, {cx + 36, cy - 16}});
        SetColor(cr, Hex(0xffffff));
        cairo_fill(cr);
    } else {
        // A tap: a dot in two rings.
        for (double r : {44.0, 30.0}) {
            Circle(cr, cx, cy, r);
            Outline(cr, Hex(0xffffff, r > 40 ? 0.5 : 0.8), 4);
        }
        Circle(cr, cx, cy, 15);
        FillAndOutline(cr, Hex(0xffffff), kInk, 3);
    }
    Text(cr, left ? "PUSH" : (g == Gesture::TapRight ? "TAP" : "SWIPE"), cx, y + h - 22, 22, Hex(0xffffff),
         kInk, 2);
}

// A keyboard's corner: three rows of keys, the space bar under them.
void KeyboardPicture(cairo_t* cr, double x, double cy, double w) {
    const double h = w * 0.62, top = cy - h / 2;
    RoundedRect(cr, x, top, w, h, w * 0.1);
    FillAndOutline(cr, Hex(0xdfe9f5), kInk, 2.5);
    const double gap = w * 0.05, key = (w - gap * 7) / 6, rowH = (h - gap * 5) / 4;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 6; ++col) {
            RoundedRect(cr, x + gap * (col + 1) + key * col + (row == 1 ? key * 0.3 : 0),
                        top + gap * (row + 1) + rowH * row, row == 1 && col == 5 ? key * 0.7 : key, rowH, 2);
            SetColor(cr, Hex(0x36516f));
            cairo_fill(cr);
        }
    RoundedRect(cr, x + gap + key * 1.5, top + gap * 4 + rowH * 3, key * 3 + gap * 2, rowH, 2);
    SetColor(cr, Hex(0x36516f));
    cairo_fill(cr);
}

// The bar the game writes the keyboard line into (tipkeys: the same place in the game).
void KeysBar(cairo_t* cr) {
    using namespace tipkeys;
    RoundedRect(cr, kBarLeft, kBarTop, kBarWidth, kBarHeight, 18);
    FillAndOutline(cr, Hex(0x0b1524, 0.6), Hex(0x8fb6dc, 0.35), 2);
    KeyboardPicture(cr, kIconLeft, kBarTop + kBarHeight / 2, kIconWidth);
}

Canvas DrawTip(const Tip& tip) {
    Canvas c(static_cast<int>(kW), static_cast<int>(kH));
    cairo_t* cr = c.cr();
    // The panel: a rounded plate with a drop shadow and a light rim.
    RoundedRect(cr, 20, 24, kW - 40, kH - 40, 40);
    SetColor(cr, Hex(0x000000, 0.35));
    cairo_fill(cr);
    RoundedRect(cr, 14, 14, kW - 40, kH - 40, 40);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 14, 0, kH - 26);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.17, 0.27, 0.42, 0.97);
    cairo_pattern_add_color_stop_rgba(g, 1, kPanel.r * 0.8, kPanel.g * 0.8, kPanel.b * 0.8, 0.97);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Outline(cr, Hex(0xdfe9f5), 6);
    const double centreX = 14 + (kW - 40) / 2;
    Text(cr, tip.title, centreX, 74, 54, kTitle, kInk, 4);
    cairo_move_to(cr, 60, 118);
    cairo_line_to(cr, kW - 86, 118);
    Outline(cr, Hex(0xffffff, 0.25), 3);

    ScreenPicture(cr, 64, 176, 250, 150, tip.gesture);

    KeysBar(cr);

    // The explanation: each label in colour on its own line, its text wrapped under it, at the
    // largest size that fits between the title rule and the keys bar.
    const double textX = 370, textW = kW - 86 - textX, top = 140, bottom = tipkeys::kBarTop - 10;
    double size = 25;
    auto layoutHeight = [&](double sz) {
        double h = 0;
        for (const auto& [label, text] : tip.lines) {
            if (!label.empty()) h += sz * 1.3;
            h += WrapText(cr, text, sz, textW).size() * sz * 1.25 + sz * 0.5;
        }
        return h - sz * 0.5;
    };
    while (size > 14 && layoutHeight(size) > bottom - top)
        size -= 0.5;
    double y = top + ((bottom - top) - layoutHeight(size)) / 2 + size * 0.5;
    for (const auto& [label, text] : tip.lines) {
        if (!label.empty()) {
            Text(cr, label, textX, y, size, kLabel, {}, 0, Align::Left);
            y += size * 1.3;
        }
        for (const std::string& line : WrapText(cr, text, size, textW)) {
            Text(cr, line, textX, y, size, kBody, {}, 0, Align::Left);
            y += size * 1.25;
        }
        y += size * 0.5;
    }
    Text(cr, "Tap to continue", centreX, kH - 52, 22, Hex(0xffffff, 0.75));
    return c;
}

const Tip kPushTip{"PUSH FOR SPEED",
                   Gesture::TapLeft,
                   {{"Touch, either control scheme",
                     "Tap the left half of the screen to push. Every push adds speed, so push on the "
                     "flat before a big jump. Tap the right half to jump."}}};

const Tip kGrindTip{"GRIND THE RAILS",
                    Gesture::SwipeRight,
                    {{"Automatic controls", "Tap the right half while you are above a rail or ledge."},
                     {"Manual controls",
                      "Swipe on the right half towards the rail while you are above it; "
                      "the direction of the swipe picks the grind."}}};

const Tip kMultiTrickTip{"CHAIN YOUR TRICKS",
                         Gesture::SwipeRight,
                         {{"Automatic controls", "Tap the right half again in the air for another trick."},
                          {"Manual controls",
                           "Swipe on the right half: each of the eight directions is a "
                           "different trick."},
                          {"", "Land cleanly to score the whole combo. A crash loses it."}}};

// ------------------------------------------------------------------ the menu panel's pieces

constexpr double kPi = std::numbers::pi;
const Rgba kWhite = Hex(0xffffff);
const Rgba kGold = Hex(0xf7c744);
const Rgba kGoldDark = Hex(0x9a6a08);

// The largest text size (at most maxSize) at which every line fits the box.
double FitText(cairo_t* cr, const std::vector<std::string>& lines, double maxSize, double w, double h) {
    double size = maxSize;
    auto fits = [&](double sz) {
        if (lines.size() * sz * 1.08 > h) return false;
        for (const std::string& l : lines)
            if (TextWidth(cr, l, sz) > w) return false;
        return true;
    };
    while (size > 8 && !fits(size))
        size -= 0.5;
    return size;
}

// Lines of text centred in a box, one under the other.
void TextBlock(cairo_t* cr, const std::vector<std::string>& lines, double cx, double cy, double size,
               const Rgba& fill, const Rgba& outline, double outlineWidth) {
    const double step = size * 1.08;
    double y = cy - step * (lines.size() - 1) / 2.0;
    for (const std::string& l : lines) {
        Text(cr, l, cx, y, size, fill, outline, outlineWidth);
        y += step;
    }
}

// The back panels: a rounded plate like the tip panels', with a shadow below it and a light rim.
// The plate runs to 4 pixels from the sides, so the two panels side by side meet in the middle.
void MenuPlate(cairo_t* cr, double w, double h) {
    RoundedRect(cr, 4, 14, w - 8, h - 18, 30);
    SetColor(cr, Hex(0x000000, 0.35));
    cairo_fill(cr);
    RoundedRect(cr, 4, 4, w - 8, h - 18, 30);
    // Opaque, so nothing of the game's own texts shows through.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 4, 0, h - 14);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.17, 0.27, 0.42, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, kPanel.r * 0.8, kPanel.g * 0.8, kPanel.b * 0.8, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Outline(cr, Hex(0xdfe9f5), 5);
}

// A darker well that a number or a badge sits in.
void Well(cairo_t* cr, double x, double y, double w, double h, double r) {
    RoundedRect(cr, x, y, w, h, r);
    FillAndOutline(cr, Hex(0x0b1524, 0.55), Hex(0x8fb6dc, 0.35), 2);
}

// The score panel (25 x 18.75 world units): the run's score and the level's best go in its wells.
Canvas ScoresPanel() {
    constexpr double w = 512, h = 384;
    Canvas c(static_cast<int>(w), static_cast<int>(h));
    cairo_t* cr = c.cr();
    MenuPlate(cr, w, h);
    const double cx = w / 2;
    Text(cr, "SCORE", cx, 66, 30, kLabel, kInk, 2);
    Well(cr, 44, 104, w - 88, 76, 22);
    Text(cr, "BEST", cx, 236, 30, kLabel, kInk, 2);
    Well(cr, 44, 274, w - 88, 76, 22);
    return c;
}

// The badge panel (25 x 18.75): three sockets where the badges go, each named under it.
constexpr double kSocketY = 202, kSocketR = 60;
constexpr double kSocketX[3] = {102.4, 256, 409.6};

Canvas BadgesPanel() {
    constexpr double w = 512, h = 384;
    Canvas c(static_cast<int>(w), static_cast<int>(h));
    cairo_t* cr = c.cr();
    MenuPlate(cr, w, h);
    Text(cr, "ACHIEVEMENTS", w / 2, 56, 30, kLabel, kInk, 2);
    const char* names[3] = {"NO SLAMS", "ALL TOKENS", "HIGH SCORE"};
    for (int i = 0; i < 3; ++i) {
        Circle(cr, kSocketX[i], kSocketY, kSocketR);
        SetColor(cr, Hex(0x0b1524, 0.55));
        cairo_fill(cr);
        const double dash[] = {9, 7};
        cairo_set_dash(cr, dash, 2, 0);
        Circle(cr, kSocketX[i], kSocketY, kSocketR);
        Outline(cr, Hex(0x8fb6dc, 0.6), 3);
        cairo_set_dash(cr, nullptr, 0, 0);
        Text(cr, "?", kSocketX[i], kSocketY, 44, Hex(0x8fb6dc, 0.35));
        Text(cr, names[i], kSocketX[i], kSocketY + kSocketR + 30, 19, kBody, kInk, 1.5);
    }
    return c;
}

// --- Button icons, drawn around (cx, cy) within radius r in white with a dark edge.

void ReplayIcon(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.62, kPi * 0.05 - kPi / 2, kPi * 1.6 - kPi / 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Outline(cr, kInk, r * 0.34);
    cairo_arc(cr, cx, cy, r * 0.62, kPi * 0.05 - kPi / 2, kPi * 1.6 - kPi / 2);
    Outline(cr, kWhite, r * 0.2);
    // The arrow head at the top, pointing along the turn.
    const double hx = cx + std::cos(kPi * 0.05 - kPi / 2) * r * 0.62,
                 hy = cy + std::sin(kPi * 0.05 - kPi / 2) * r * 0.62;
    Polygon(cr, {{hx + r * 0.36, hy}, {hx - r * 0.1, hy - r * 0.36}, {hx - r * 0.1, hy + r * 0.36}});
    FillAndOutline(cr, kWhite, kInk, r * 0.07);
}

void PlayIcon(cairo_t* cr, double cx, double cy, double r) {
    Polygon(cr, {{cx - r * 0.42, cy - r * 0.6}, {cx + r * 0.62, cy}, {cx - r * 0.42, cy + r * 0.6}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    FillAndOutline(cr, kWhite, kInk, r * 0.1);
}

void NextIcon(cairo_t* cr, double cx, double cy, double r) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (double dx : {-0.42, 0.14}) {
        Polygon(cr, {{cx + r * (dx - 0.18), cy - r * 0.55},
                     {cx + r * (dx + 0.42), cy},
                     {cx + r * (dx - 0.18), cy + r * 0.55}});
        FillAndOutline(cr, kWhite, kInk, r * 0.09);
    }
    cairo_rectangle(cr, cx + r * 0.52, cy - r * 0.55, r * 0.16, r * 1.1);
    FillAndOutline(cr, kWhite, kInk, r * 0.09);
}

void HomeIcon(cairo_t* cr, double cx, double cy, double r) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Polygon(cr, {{cx, cy - r * 0.7},
                 {cx + r * 0.68, cy - r * 0.05},
                 {cx + r * 0.46, cy - r * 0.05},
                 {cx + r * 0.46, cy + r * 0.6},
                 {cx + r * 0.14, cy + r * 0.6},
                 {cx + r * 0.14, cy + r * 0.2},
                 {cx - r * 0.14, cy + r * 0.2},
                 {cx - r * 0.14, cy + r * 0.6},
                 {cx - r * 0.46, cy + r * 0.6},
                 {cx - r * 0.46, cy - r * 0.05},
                 {cx - r * 0.68, cy - r * 0.05}});
    FillAndOutline(cr, kWhite, kInk, r * 0.09);
}

void SpeakerIcon(cairo_t* cr, double cx, double cy, double r, bool on) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double x = cx - r * 0.3;
    Polygon(cr, {{x - r * 0.4, cy - r * 0.22},
                 {x - r * 0.12, cy - r * 0.22},
                 {x + r * 0.26, cy - r * 0.56},
                 {x + r * 0.26, cy + r * 0.56},
                 {x - r * 0.12, cy + r * 0.22},
                 {x - r * 0.4, cy + r * 0.22}});
    FillAndOutline(cr, kWhite, kInk, r * 0.09);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (on) {
        for (double k : {0.5, 0.82}) {
            cairo_new_path(cr);
            cairo_arc(cr, x + r * 0.2, cy, r * k, -kPi / 4, kPi / 4);
            Outline(cr, kInk, r * 0.22);
            cairo_arc(cr, x + r * 0.2, cy, r * k, -kPi / 4, kPi / 4);
            Outline(cr, kWhite, r * 0.12);
        }
    } else {
        // A red cross where the sound waves would be: an ink stroke under a red one.
        const double ox = cx + r * 0.42, d = r * 0.26;
        const std::pair<Rgba, double> strokes[] = {{kInk, r * 0.22}, {Hex(0xff5a4a), r * 0.12}};
        for (const auto& [colour, width] : strokes) {
            cairo_move_to(cr, ox - d, cy - d);
            cairo_line_to(cr, ox + d, cy + d);
            cairo_move_to(cr, ox + d, cy - d);
            cairo_line_to(cr, ox - d, cy + d);
            Outline(cr, colour, width);
        }
    }
}

void VideoIcon(cairo_t* cr, double cx, double cy, double r) {
    RoundedRect(cr, cx - r * 0.72, cy - r * 0.5, r * 1.44, r * 1.0, r * 0.16);
    FillAndOutline(cr, kWhite, kInk, r * 0.09);
    Polygon(cr, {{cx - r * 0.2, cy - r * 0.28}, {cx + r * 0.32, cy}, {cx - r * 0.2, cy + r * 0.28}});
    SetColor(cr, Hex(0xf08a24));
    cairo_fill(cr);
}

enum class Icon { Replay, Play, Next, Home, SoundOn, SoundOff, Video };

void DrawIcon(cairo_t* cr, Icon icon, double cx, double cy, double r) {
    Saved s(cr);
    switch (icon) {
        case Icon::Replay:
            ReplayIcon(cr, cx, cy, r);
            break;
        case Icon::Play:
            PlayIcon(cr, cx, cy, r);
            break;
        case Icon::Next:
            NextIcon(cr, cx, cy, r);
            break;
        case Icon::Home:
            HomeIcon(cr, cx, cy, r);
            break;
        case Icon::SoundOn:
            SpeakerIcon(cr, cx, cy, r, true);
            break;
        case Icon::SoundOff:
            SpeakerIcon(cr, cx, cy, r, false);
            break;
        case Icon::Video:
            VideoIcon(cr, cx, cy, r);
            break;
    }
}

struct MenuButton {
    std::vector<std::string> lines;
    Icon icon;
    Rgba face;
    bool big;  // 512 x 192 (22 x 8.25 world units) rather than 256 x 128 (12.5 x 6.25)
};

const menupictures::ButtonPicture& PictureOf(bool big) {
    return big ? menupictures::kBigButton : menupictures::kSmallButton;
}

// The corner radius of a button's face.
double FaceRadius(const menupictures::ButtonPicture& p) {
    return (p.height - 2.0 * p.pad - p.lip) * 0.3;
}

// A flat rounded button: the face over a darker lip, a light rim, the icon in a darker disc on the
// left and the label in white. The game greys the whole picture while the button is pressed.
Canvas DrawMenuButton(const MenuButton& b) {
    const menupictures::ButtonPicture& p = PictureOf(b.big);
    const double w = p.width, h = p.height, pad = p.pad, lip = p.lip;
    Canvas c(p.width, p.height);
    cairo_t* cr = c.cr();
    const double radius = FaceRadius(p);
    RoundedRect(cr, pad, pad + lip, w - 2 * pad, h - 2 * pad - lip, radius);
    SetColor(cr, Darker(b.face, 0.45));
    cairo_fill(cr);
    RoundedRect(cr, pad, pad, w - 2 * pad, h - 2 * pad - lip, radius);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, pad, 0, h - pad - lip);
    const Rgba top = Lighter(b.face, 0.18);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, b.face.r, b.face.g, b.face.b, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Outline(cr, Lighter(b.face, 0.55), b.big ? 4 : 3);

    const double faceH = h - 2 * pad - lip, cy = pad + faceH / 2;
    const double iconR = faceH * 0.36, iconX = pad + faceH * 0.5 + (b.big ? 8 : 2);
    Circle(cr, iconX, cy, iconR * 1.08);
    SetColor(cr, Darker(b.face, 0.3));
    cairo_fill(cr);
    DrawIcon(cr, b.icon, iconX, cy, iconR);

    const double textLeft = iconX + iconR * 1.08 + (b.big ? 14 : 6), textRight = w - pad - (b.big ? 18 : 10);
    const double size = FitText(cr, b.lines, b.big ? 62 : 34, textRight - textLeft, faceH * 0.86);
    TextBlock(cr, b.lines, (textLeft + textRight) / 2, cy, size, kWhite, Darker(b.face, 0.6), b.big ? 3 : 2);
    return c;
}

const Rgba kBlue = Hex(0x2f7fd8), kGreen = Hex(0x2f9e4f), kPurple = Hex(0x6a55c2), kTeal = Hex(0x1b9a96),
           kSlate = Hex(0x6f7c8c), kOrange = Hex(0xe8821e);

// The keyboard's focus around a button: the button's outline (face and lip) a little larger, as a
// bright warm line with a soft glow outside it and a dark edge inside, so it reads on the dimmed game
// and against any button colour. The middle is clear: the button shows through.
Canvas FocusRing(bool big) {
    const menupictures::ButtonPicture& p = PictureOf(big);
    const double m = p.ringMargin, grow = 4;
    Canvas c(p.width + 2 * p.ringMargin, p.height + 2 * p.ringMargin);
    cairo_t* cr = c.cr();
    // The button's outline (face and lip) in the ring's picture, grown by `grow` pixels.
    auto ringPath = [&] {
        RoundedRect(cr, m + p.pad - grow, m + p.pad - grow, p.width - 2.0 * p.pad + 2 * grow,
                    p.height - 2.0 * p.pad + 2 * grow, FaceRadius(p) + grow);
    };
    {
        // The glow only outside the ring, widest and faintest first.
        Saved s(cr);
        cairo_rectangle(cr, 0, 0, c.width(), c.height());
        ringPath();
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        const double glow[][2] = {{m * 1.5, 0.12}, {m * 1.0, 0.2}, {m * 0.6, 0.35}};
        for (const auto& [width, alpha] : glow) {
            ringPath();
            Outline(cr, Hex(0xffd451, alpha), width);
        }
    }
    ringPath();
    Outline(cr, Hex(0x4a3000, 0.85), m * 0.42);
    ringPath();
    Outline(cr, Hex(0xfff1a8), m * 0.26);
    return c;
}

// --- Badges (256 x 256, drawn at 6.5 x 6.5 world units into the badge panel's sockets).

void Medal(cairo_t* cr, const Rgba& face) {
    constexpr double c = 128;
    Circle(cr, c, c + 6, 116);
    SetColor(cr, Hex(0x000000, 0.3));
    cairo_fill(cr);
    Circle(cr, c, c, 116);
    FillAndOutline(cr, Lighter(face, 0.35), kInk, 5);
    Circle(cr, c, c, 96);
    FillAndOutline(cr, face, Darker(face, 0.35), 4);
    // A soft shine across the top.
    cairo_new_path(cr);
    cairo_arc(cr, c, c, 84, kPi * 1.12, kPi * 1.88);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Outline(cr, Hex(0xffffff, 0.28), 10);
}

Canvas NoSlamsBadge() {
    Canvas canvas(256, 256);
    cairo_t* cr = canvas.cr();
    Medal(cr, Hex(0x2f9e4f));
    // A skull (the crash counter's picture) struck through.
    const Rgba bone = Hex(0xf6f4ee);
    cairo_new_path(cr);
    cairo_arc(cr, 128, 116, 46, kPi * 0.8, kPi * 2.2);
    cairo_line_to(cr, 152, 158);
    cairo_line_to(cr, 152, 176);
    cairo_line_to(cr, 104, 176);
    cairo_line_to(cr, 104, 158);
    cairo_close_path(cr);
    FillAndOutline(cr, bone, kInk, 5);
    Ellipse(cr, 110, 124, 12, 14);
    Ellipse(cr, 146, 124, 12, 14);
    SetColor(cr, kInk);
    cairo_fill(cr);
    Polygon(cr, {{128, 138}, {121, 150}, {135, 150}});
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 66, 66);
    cairo_line_to(cr, 190, 190);
    Outline(cr, kInk, 26);
    cairo_move_to(cr, 66, 66);
    cairo_line_to(cr, 190, 190);
    Outline(cr, Hex(0xe2402f), 16);
    return canvas;
}

Canvas AllTokensBadge() {
    Canvas canvas(256, 256);
    cairo_t* cr = canvas.cr();
    Medal(cr, Hex(0x5a4fc4));
    // A token with its snowflake, and the count of five under it.
    Circle(cr, 128, 112, 54);
    FillAndOutline(cr, kGold, kGoldDark, 6);
    Circle(cr, 128, 112, 40);
    Outline(cr, WithAlpha(kGoldDark, 0.7), 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int arm = 0; arm < 6; ++arm) {
        const double a = arm * kPi / 3 - kPi / 2;
        cairo_move_to(cr, 128, 112);
        cairo_line_to(cr, 128 + std::cos(a) * 30, 112 + std::sin(a) * 30);
    }
    Outline(cr, kGoldDark, 6);
    Text(cr, "5/5", 128, 190, 40, kWhite, kInk, 3);
    return canvas;
}

Canvas HighScoreBadge() {
    Canvas canvas(256, 256);
    cairo_t* cr = canvas.cr();
    Medal(cr, Hex(0xe39a12));
    StarPath(cr, 128, 108, 66, 28);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    FillAndOutline(cr, Hex(0xfff4c2), kInk, 6);
    Text(cr, "BEST", 128, 194, 30, kWhite, kInk, 3);
    return canvas;
}

// The loading icon (256 x 256, 7 x 7 world units): a ring of dots fading round, and the word.
Canvas LoadingIcon() {
    Canvas canvas(256, 256);
    cairo_t* cr = canvas.cr();
    RoundedRect(cr, 8, 8, 240, 240, 40);
    FillAndOutline(cr, Hex(0x0e1724, 0.8), Hex(0xdfe9f5, 0.8), 4);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4 - kPi / 2;
        Circle(cr, 128 + std::cos(a) * 62, 106 + std::sin(a) * 62, 15);
        SetColor(cr, Hex(0xffffff, 0.25 + 0.75 * (8 - i) / 8.0));
        cairo_fill(cr);
    }
    Text(cr, "LOADING", 128, 212, 32, kWhite, kInk, 2);
    return canvas;
}

std::vector<TextureJob> MenuJobs() {
    struct Named {
        const char* name;
        MenuButton button;
    };
    const Named buttons[] = {
        {"menu_button_replay", {{"REPLAY"}, Icon::Replay, kBlue, false}},
        {"menu_button_next", {{"NEXT"}, Icon::Next, kGreen, false}},
        {"menu_button_main_menu", {{"MAIN", "MENU"}, Icon::Home, kPurple, false}},
        {"menu_button_sound_on", {{"SOUND", "ON"}, Icon::SoundOn, kTeal, false}},
        {"menu_button_sound_off", {{"SOUND", "OFF"}, Icon::SoundOff, kSlate, false}},
        {"menu_button_try_again", {{"TRY", "AGAIN"}, Icon::Replay, kBlue, false}},
        {"menu_button_instant_replay", {{"INSTANT", "REPLAY"}, Icon::Replay, kBlue, false}},
        {"menu_button_resume", {{"RESUME"}, Icon::Play, kGreen, true}},
        {"menu_button_continue", {{"CONTINUE"}, Icon::Play, kGreen, true}},
        {"menu_button_video_continue", {{"WATCH VIDEO", "CONTINUE"}, Icon::Video, kOrange, true}},
    };
    std::vector<TextureJob> jobs;
    for (const Named& b : buttons)
        jobs.push_back({b.name, [button = b.button] { return DrawMenuButton(button); }});
    jobs.push_back({"menu_focus_ring", [] { return FocusRing(false); }});
    jobs.push_back({"menu_focus_ring_big", [] { return FocusRing(true); }});
    jobs.push_back({"menu_panel_scores", ScoresPanel});
    jobs.push_back({"menu_panel_badges", BadgesPanel});
    jobs.push_back({"menu_badge_no_slams", NoSlamsBadge});
    jobs.push_back({"menu_badge_all_tokens", AllTokensBadge});
    jobs.push_back({"menu_badge_high_score", HighScoreBadge});
    jobs.push_back({"menu_loading_icon", LoadingIcon});
    // Plain white, for the shade the menu draws over the game (its material gives the colour).
    jobs.push_back({"menu_shade", [] {
                        Canvas c(16, 16);
                        cairo_rectangle(c.cr(), 0, 0, 16, 16);
                        SetColor(c.cr(), kWhite);
                        cairo_fill(c.cr());
                        return c;
                    }});
    return jobs;
}

}  // namespace

std::vector<TextureJob> PanelJobs() {
    std::vector<TextureJob> jobs = {
        {"PUSH_BUTTON_TIP_PANEL", [] { return DrawTip(kPushTip); }},
        {"GRIND_TIP_PANEL", [] { return DrawTip(kGrindTip); }},
        {"MULTI_TRICK_TIP_PANEL", [] { return DrawTip(kMultiTrickTip); }},
    };
    for (TextureJob& j : MenuJobs())
        jobs.push_back(std::move(j));
    return jobs;
}

}  // namespace artgen
