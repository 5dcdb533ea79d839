// The level select's pictures: each location's title and level-button face, the locked button,
// the highlight round the next level to play, the page buttons, the plate behind the grid and the
// three small badge icons that mark a level's achievements (the in-game menu's medals, small).
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "FrontendArt.h"
#include "FrontendJobs.h"
#include "FrontendStyle.h"
#include "Palette.h"

namespace artgen::frontend {

namespace {

constexpr double kPi = std::numbers::pi;

// Each location's button colour: day-sky blue, timber, glacier teal and night indigo.
constexpr Rgba kButtonFaces[kLocationCount] = {Hex(0x2468c0), Hex(0xa4561c), Hex(0x0f7b75), Hex(0x4a3fae)};

// The location's emblem: a snowflake, a log end, an iceberg or a crescent moon.
void Emblem(cairo_t* cr, int location, double cx, double cy, double r, const Rgba& colour, double line) {
    Saved s(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (location) {
        case 2:
            Circle(cr, cx, cy, r * 0.8);
            Outline(cr, colour, line);
            Circle(cr, cx, cy, r * 0.45);
            Outline(cr, colour, line * 0.7);
            Circle(cr, cx, cy, r * 0.12);
            SetColor(cr, colour);
            cairo_fill(cr);
            break;
        case 3:
            Polygon(cr, {{cx - r * 0.9, cy + r * 0.55},
                         {cx - r * 0.45, cy - r * 0.2},
                         {cx - r * 0.1, cy - r * 0.75},
                         {cx + r * 0.35, cy - r * 0.15},
                         {cx + r * 0.9, cy + r * 0.55}});
            Outline(cr, colour, line);
            cairo_move_to(cr, cx - r, cy + r * 0.75);
            cairo_line_to(cr, cx + r, cy + r * 0.75);
            Outline(cr, colour, line * 0.7);
            break;
        case 4:
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, r * 0.8, kPi * 0.3, kPi * 1.7);
            cairo_arc_negative(cr, cx + r * 0.35, cy - r * 0.1, r * 0.62, kPi * 1.45, kPi * 0.55);
            cairo_close_path(cr);
            Outline(cr, colour, line);
            break;
        default:
            for (int arm = 0; arm < 6; ++arm) {
                const double a = arm * kPi / 3 - kPi / 2, ca = std::cos(a), sa = std::sin(a);
                cairo_move_to(cr, cx, cy);
                cairo_line_to(cr, cx + ca * r * 0.85, cy + sa * r * 0.85);
                for (double side : {-1.0, 1.0}) {
                    const double bx = cx + ca * r * 0.5, by = cy + sa * r * 0.5, b = a + side * 0.7;
                    cairo_move_to(cr, bx, by);
                    cairo_line_to(cr, bx + std::cos(b) * r * 0.3, by + std::sin(b) * r * 0.3);
                }
            }
            Outline(cr, colour, line);
            break;
    }
}

Canvas Title(int location) {
    Canvas c = NewPicture("levelselect_title_" + std::to_string(location));
    cairo_t* cr = c.cr();
    Plate(cr, 4, 4, 552, 82, 28);
    Circle(cr, 48, 45, 28);
    FillAndOutline(cr, kButtonFaces[location - 1], kInk, 2.5);
    Emblem(cr, location, 48, 45, 20, kWhite, 3.5);
    Text(cr, "LOCATION " + std::to_string(location), 300, 24, 15, kLabel);
    TitleText(cr, LocationTitle(location), 300, 56, 40, 420);
    return c;
}

// The plate the grid of buttons sits on, a little see-through so the place shows round it.
Canvas GridPanel() {
    Canvas c = NewPicture("levelselect_panel");
    cairo_t* cr = c.cr();
    cairo_push_group(cr);
    Plate(cr, 5, 4, 730, 378, 32);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.82);
    return c;
}

constexpr double kButtonW = 120, kButtonH = 108, kButtonLip = 8;
constexpr double kFaceX = 4, kFaceY = 4, kFaceW = kButtonW - 8, kFaceH = kButtonH - 8;

// A level button: the location's colour with its emblem small in one corner, room for the number
// at the top and a tray of three empty sockets that the earned badges cover.
Canvas LevelButton(int location) {
    Canvas c = NewPicture("levelselect_button_" + std::to_string(location));
    cairo_t* cr = c.cr();
    const Rgba face = kButtonFaces[location - 1];
    RaisedFace(cr, kFaceX, kFaceY, kFaceW, kFaceH, 18, face, kButtonLip);
    {
        Saved s(cr);
        RoundedRect(cr, kFaceX, kFaceY, kFaceW, kFaceH - kButtonLip, 18);
        cairo_clip(cr);
        // Small in the top-left corner, clear of the number.
        Emblem(cr, location, kFaceX + 15, kFaceY + 16, 11, Hex(0xffffff, 0.28), 2.5);
    }
    const double centreY = kButtonH / 2;
    RoundedRect(cr, 14, centreY + 12, kButtonW - 28, 28, 14);
    SetColor(cr, Darker(face, 0.4));
    cairo_fill(cr);
    for (const auto& icon : layout::kBadgeIcons) {
        Circle(cr, kButtonW / 2 + icon.x, centreY - icon.y, 10.5);
        FillAndOutline(cr, Darker(face, 0.6), Hex(0xffffff, 0.3), 1.5);
    }
    return c;
}

Canvas LockedButton() {
    Canvas c = NewPicture("levelselect_button_locked");
    cairo_t* cr = c.cr();
    const Rgba face = Hex(0x4d596a);
    RaisedFace(cr, kFaceX, kFaceY, kFaceW, kFaceH, 18, face, kButtonLip);
    DrawGlyph(cr, Glyph::Padlock, kButtonW / 2, (kFaceY + kFaceH - kButtonLip) / 2 + 2, 30);
    return c;
}

// The highlight: a glowing gold ring that frames a button's face, open in the middle so the
// button shows through whether it is drawn in front of the button or behind it.
Canvas Highlight() {
    Canvas c = NewPicture("levelselect_button_highlight");
    cairo_t* cr = c.cr();
    constexpr double inset = 12;  // the button sits this far inside the picture on every side
    const double x = inset + kFaceX - 5, y = inset + kFaceY - 5, w = kFaceW + 10, h = kFaceH + 10;
    for (int k = 6; k >= 1; --k) {
        RoundedRect(cr, x - k * 1.2, y - k * 1.2, w + k * 2.4, h + k * 2.4, 22 + k);
        Outline(cr, Hex(0xffd451, 0.09), 3);
    }
    RoundedRect(cr, x, y, w, h, 22);
    Outline(cr, kInk, 8);
    RoundedRect(cr, x, y, w, h, 22);
    Outline(cr, kTitle, 5);
    RoundedRect(cr, x, y, w, h, 22);
    Outline(cr, Hex(0xfff4c2), 1.5);
    for (const auto& [sx, sy, r] : {std::tuple{x + 4, y + 4, 9.0}, {x + w - 4, y + h - 4, 7.0}}) {
        StarPath(cr, sx, sy, r, r * 0.25, 4);
        FillAndOutline(cr, kWhite, Hex(0x9a6a08), 1);
    }
    return c;
}

Canvas PageButton(bool next) {
    Canvas c = NewPicture(next ? "levelselect_page_next" : "levelselect_page_prev");
    cairo_t* cr = c.cr();
    RaisedFace(cr, 3, 3, 78, 74, 22, kOrange, 7);
    DrawGlyph(cr, next ? Glyph::Next : Glyph::Prev, 42, 3 + (74 - 7) / 2.0, 26);
    return c;
}

// --- The badge icons: the in-game medals (their colours and emblems) without their words, bold
// enough to read at 30 pixels.

void SmallMedal(cairo_t* cr, const Rgba& face) {
    Circle(cr, 15, 15.6, 13.4);
    SetColor(cr, Hex(0x000000, 0.3));
    cairo_fill(cr);
    Circle(cr, 15, 15, 13);
    FillAndOutline(cr, Lighter(face, 0.35), kInk, 1.6);
    Circle(cr, 15, 15, 10.2);
    FillAndOutline(cr, face, Darker(face, 0.35), 1);
}

Canvas NoSlamsIcon() {
    Canvas c = NewPicture("levelselect_icon_no_slams");
    cairo_t* cr = c.cr();
    SmallMedal(cr, kNoSlamsFace);
    cairo_new_path(cr);
    cairo_arc(cr, 15, 13.6, 5.6, kPi * 0.8, kPi * 2.2);
    cairo_line_to(cr, 17.8, 18.6);
    cairo_line_to(cr, 17.8, 20.6);
    cairo_line_to(cr, 12.2, 20.6);
    cairo_line_to(cr, 12.2, 18.6);
    cairo_close_path(cr);
    FillAndOutline(cr, Hex(0xf6f4ee), kInk, 1);
    SetColor(cr, kInk);
    Circle(cr, 12.9, 14.4, 1.5);
    cairo_fill(cr);
    Circle(cr, 17.1, 14.4, 1.5);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 7.8, 7.8);
    cairo_line_to(cr, 22.2, 22.2);
    Outline(cr, kInk, 3.6);
    cairo_move_to(cr, 7.8, 7.8);
    cairo_line_to(cr, 22.2, 22.2);
    Outline(cr, Hex(0xe2402f), 2);
    return c;
}

Canvas TokensIcon() {
    Canvas c = NewPicture("levelselect_icon_tokens");
    cairo_t* cr = c.cr();
    SmallMedal(cr, kTokensFace);
    Circle(cr, 15, 15, 7.4);
    FillAndOutline(cr, kGold, kGoldDark, 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int arm = 0; arm < 6; ++arm) {
        const double a = arm * kPi / 3 - kPi / 2;
        cairo_move_to(cr, 15, 15);
        cairo_line_to(cr, 15 + std::cos(a) * 4.6, 15 + std::sin(a) * 4.6);
    }
    Outline(cr, kGoldDark, 1.3);
    return c;
}

Canvas ScoreIcon() {
    Canvas c = NewPicture("levelselect_icon_score");
    cairo_t* cr = c.cr();
    SmallMedal(cr, kScoreFace);
    StarPath(cr, 15, 15.6, 8.6, 3.7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    FillAndOutline(cr, Hex(0xfff4c2), kInk, 1.2);
    return c;
}

}  // namespace

std::vector<TextureJob> LevelSelectJobs() {
    std::vector<TextureJob> jobs = {
        {"levelselect_panel", GridPanel},
        {"levelselect_button_locked", LockedButton},
        {"levelselect_button_highlight", Highlight},
        {"levelselect_page_prev", [] { return PageButton(false); }},
        {"levelselect_page_next", [] { return PageButton(true); }},
        {"levelselect_icon_no_slams", NoSlamsIcon},
        {"levelselect_icon_tokens", TokensIcon},
        {"levelselect_icon_score", ScoreIcon},
    };
    for (int n = 1; n <= kLocationCount; ++n) {
        jobs.push_back({"levelselect_title_" + std::to_string(n), [n] { return Title(n); }});
        jobs.push_back({"levelselect_button_" + std::to_string(n), [n] { return LevelButton(n); }});
    }
    return jobs;
}

}  // namespace artgen::frontend
