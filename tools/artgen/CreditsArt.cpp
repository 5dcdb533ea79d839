// The credits background and the promotion panel of the main menu (its picture and its get-it
// button; its back button is the menus' own).
#include <cmath>
#include <string>
#include <vector>

#include "FrontendArt.h"
#include "FrontendJobs.h"
#include "FrontendStyle.h"

namespace artgen::frontend {

namespace {

// A ribbon of northern light: a soft band that waves across the sky, brightest along its middle.
void Aurora(cairo_t* cr, double w, double baseY, double amplitude, double thickness, const Rgba& colour,
            double phase) {
    Saved s(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    constexpr int kLayers = 24;  // many faint strokes, narrowing, so the band has no visible steps
    for (int k = kLayers; k >= 1; --k) {
        cairo_new_path(cr);
        for (double x = -20; x <= w + 20; x += 12)
            cairo_line_to(cr, x,
                          baseY + amplitude * std::sin(x / w * 7.0 + phase) +
                              amplitude * 0.4 * std::sin(x / w * 17.0 + phase * 2));
        Outline(cr, WithAlpha(colour, 0.035), thickness * k / kLayers);
    }
}

// The credits scroll up the middle of a night over the mountains: the night location's sky and
// peaks, northern lights, and a darker column behind the text so every line reads. The scene
// tints it grey, and stretches it on wide screens, so it is drawn a little bright and calm.
Canvas CreditsBackground() {
    Canvas c = NewPicture("credits_background");
    cairo_t* cr = c.cr();
    constexpr double w = 2560 / 1.5, h = 720;
    DrawCover(cr, DrawGameTexture("location4_background"), 0, 0, w, h, 0.5, 1.0);
    Aurora(cr, w, 170, 40, 150, Hex(0x5cf2b0), 0.4);
    Aurora(cr, w, 250, 30, 90, Hex(0x7ad0ff), 2.1);
    const double colW = 720, x0 = (w - colW) / 2;
    cairo_pattern_t* g = cairo_pattern_create_linear(x0 - 120, 0, x0 + colW + 120, 0);
    const double stops[][2] = {{0, 0}, {120 / (colW + 240), 0.5}, {(colW + 120) / (colW + 240), 0.5}, {1, 0}};
    for (const auto& st : stops)
        cairo_pattern_add_color_stop_rgba(g, st[0], 0.02, 0.03, 0.09, st[1]);
    cairo_rectangle(cr, x0 - 120, 0, colW + 240, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    return c;
}

// The promotion panel: a plate over the arctic sky with a picture of a jump on the left, the pitch
// on the right and a place for the get-it button under it.
Canvas PromoBackground() {
    Canvas c = NewPicture("promo_background");
    cairo_t* cr = c.cr();
    constexpr double w = 1600 / 1.5, h = 720;
    DrawCover(cr, DrawGameTexture("location3_background"), 0, 0, w, h, 0.5, 1.0);
    cairo_rectangle(cr, 0, 0, w, h);
    SetColor(cr, Hex(0x0b1524, 0.35));
    cairo_fill(cr);
    // The plate keeps clear of the sides of a 4:3 screen, which shows the middle 960 of the 1067.
    Plate(cr, 84, 92, w - 168, 540, 36);
    LocationScene(cr, 3, 114, 132, 420, 336, 22);
    RoundedRect(cr, 114, 132, 420, 336, 22);
    Outline(cr, kInk, 4);
    const double tx = w / 2 + layout::kGetItButton.x;
    Text(cr, "NEW FROM THE TEAM", tx, 160, 20, kLabel);
    TitleText(cr, "MORE TO RIDE", tx, 206, 44, 380);
    const std::vector<std::string> lines = {"Fresh courses, new rails", "and bigger jumps in the",
                                            "latest version of Ridgeline."};
    for (std::size_t i = 0; i < lines.size(); ++i)
        Text(cr, lines[i], tx, 268 + i * 32.0, 22, kBody);
    for (int i = 0; i < 5; ++i)
        DrawGlyph(cr, Glyph::Star, tx - 88 + i * 44, 392, 18);
    Text(cr, "SIX RIDES  -  FOUR LOCATIONS  -  120 LEVELS", 324, 500, 15, kLabel);
    return c;
}

}  // namespace

std::vector<TextureJob> CreditsJobs() {
    return {
        {"credits_background", CreditsBackground},
        {"promo_background", PromoBackground},
        {"promo_button_get_it",
         [] { return LabelButton("promo_button_get_it", kGreen, Glyph::Play, {"GET IT"}); }},
    };
}

}  // namespace artgen::frontend
