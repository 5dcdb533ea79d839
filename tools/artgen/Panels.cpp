// The trick-tip panels (1024 x 512) that freeze play the first time a player needs a control: how
// to push, how to grind and how to chain tricks. Each one explains the automatic and the manual
// touch scheme and the keyboard, beside a small picture of the screen showing where to touch.
#include <string>
#include <vector>

#include "Textures.h"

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

    // The explanation: each label in colour on its own line, its text wrapped under it, at the
    // largest size that fits between the title rule and the footer.
    const double textX = 370, textW = kW - 86 - textX, top = 146, bottom = kH - 96;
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
    Text(cr, "Tap to continue", centreX, kH - 58, 24, Hex(0xffffff, 0.75));
    return c;
}

const Tip kPushTip{"PUSH FOR SPEED",
                   Gesture::TapLeft,
                   {{"Touch, either control scheme",
                     "Tap the left half of the screen to push. Every push adds speed, so push on the "
                     "flat before a big jump. Tap the right half to jump."},
                    {"Keyboard", "Left Shift or X pushes, Space jumps."}}};

const Tip kGrindTip{"GRIND THE RAILS",
                    Gesture::SwipeRight,
                    {{"Automatic controls", "Tap the right half while you are above a rail or ledge."},
                     {"Manual controls",
                      "Swipe on the right half towards the rail while you are above it; "
                      "the direction of the swipe picks the grind."},
                     {"Keyboard", "Hold an arrow key and press Space above the rail."}}};

const Tip kMultiTrickTip{"CHAIN YOUR TRICKS",
                         Gesture::SwipeRight,
                         {{"Automatic controls", "Tap the right half again in the air for another trick."},
                          {"Manual controls",
                           "Swipe on the right half: each of the eight directions is a "
                           "different trick."},
                          {"Keyboard", "Hold the arrow keys and press Space."},
                          {"", "Land cleanly to score the whole combo. A crash loses it."}}};

}  // namespace

std::vector<TextureJob> PanelJobs() {
    return {
        {"PUSH_BUTTON_TIP_PANEL", [] { return DrawTip(kPushTip); }},
        {"GRIND_TIP_PANEL", [] { return DrawTip(kGrindTip); }},
        {"MULTI_TRICK_TIP_PANEL", [] { return DrawTip(kMultiTrickTip); }},
    };
}

}  // namespace artgen
