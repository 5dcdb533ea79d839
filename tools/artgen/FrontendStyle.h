// The look shared by the front end's pictures, taken from the in-game menu panels: dark navy
// rounded plates with a light rim and a drop shadow, yellow bold titles with dark outlines, flat
// raised buttons with an icon in a darker disc, and white icons with dark edges.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Canvas.h"
#include "RideFrames.h"

namespace artgen::frontend {

constexpr Rgba kInk = Hex(0x0e1724);
constexpr Rgba kNavyTop = Hex(0x2b456b), kNavyBottom = Hex(0x17263b);
constexpr Rgba kRim = Hex(0xdfe9f5);
constexpr Rgba kTitle = Hex(0xffd451);
constexpr Rgba kBody = Hex(0xf2f6fb);
constexpr Rgba kLabel = Hex(0x8fd3ff);
constexpr Rgba kWhite = Hex(0xffffff);
constexpr Rgba kBlue = Hex(0x2f7fd8), kGreen = Hex(0x2f9e4f), kPurple = Hex(0x6a55c2), kTeal = Hex(0x1b9a96),
               kSlate = Hex(0x6f7c8c), kOrange = Hex(0xe8821e), kRed = Hex(0xd8453a);
constexpr Rgba kGold = Hex(0xf7c744), kGoldDark = Hex(0x9a6a08);
// The faces of the three in-game achievement medals: no slams, all tokens, high score.
constexpr Rgba kNoSlamsFace = Hex(0x2f9e4f), kTokensFace = Hex(0x5a4fc4), kScoreFace = Hex(0xe39a12);

// A canvas for the front-end picture `name` (it must be in the table), its drawing space scaled
// so that one unit is one pixel of a 720-line screen: (0, 0) to (shownWidth, shownHeight).
Canvas NewPicture(std::string_view name);

// A rounded navy plate: a shadow under it, a top-to-bottom gradient and a light rim.
void Plate(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgba& rim = kRim,
           double rimWidth = 2.5);
// A darker well that a text or a switch sits in.
void Well(cairo_t* cr, double x, double y, double w, double h, double radius);
// A raised button body: a darker lip under the face, the face's gradient and a light rim. The
// face covers (x, y) to (x + w, y + h - lip).
void RaisedFace(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgba& face,
                double lip);

enum class Glyph {
    Play,
    Cog,
    Rides,
    Podium,
    Trophy,
    Games,
    Video,
    Back,
    Info,
    Padlock,
    Flag,
    Prev,
    Next,
    Speaker,
    Scream,
    Controls,
    Check,
    Swap,
    Star,
    Screen,    // a screen with its corners marked: the window and fullscreen
    Keyboard,  // a few keys: the key bindings
};
// A white icon with a dark edge, centred on (cx, cy) and about `r` in radius.
void DrawGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double r);

// The largest size (at most maxSize) at which every line fits a w x h box.
double FitTextSize(cairo_t* cr, const std::vector<std::string>& lines, double maxSize, double w, double h);
// Lines centred one under the other around (cx, cy).
void CentredLines(cairo_t* cr, const std::vector<std::string>& lines, double cx, double cy, double size,
                  const Rgba& fill, const Rgba& outline, double outlineWidth);
// A title in the panels' style: yellow, dark outline and a soft shadow; shrunk to fit maxWidth.
void TitleText(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxWidth,
               const Rgba& fill = kTitle);

// A whole button picture: the raised face filling the picture, the icon in a darker disc on the
// left and the label in white, one or two lines, at the largest size that fits (at most textSize
// when it is given, so that a row of buttons can share one size).
Canvas LabelButton(std::string_view name, const Rgba& face, Glyph glyph,
                   const std::vector<std::string>& lines, double textSize = 0);

// Another family's picture drawn by name (the location backgrounds and midgrounds).
Canvas DrawGameTexture(std::string_view name);
// Draws a picture stretched onto the rectangle, or cropped to cover it without stretching
// (focusX and focusY pick which part stays: 0 left or top, 1 right or bottom).
void DrawImage(cairo_t* cr, const Canvas& picture, double x, double y, double w, double h,
               cairo_filter_t filter = CAIRO_FILTER_GOOD);
void DrawCover(cairo_t* cr, const Canvas& picture, double x, double y, double w, double h,
               double focusX = 0.5, double focusY = 0.5);

// One of the game's riders, posed as in its frame sheets, scaled to fit the box (keeping its
// proportions) and standing on the box's bottom edge, centred across it; then turned by `tilt`
// degrees about the box's centre (positive: nose up).
void DrawRiderInBox(cairo_t* cr, frames::Ride ride, frames::Move move, double phase, double x, double y,
                    double w, double h, double tilt = 0);

// A grounded pose of one of the riders at a given scale (pixels per world unit; a rider stands
// about 7 units tall), the bottom of its ride on groundY and centred on cx.
void DrawRiderOnGround(cairo_t* cr, frames::Ride ride, frames::Move move, double phase, double cx,
                       double groundY, double pixelsPerUnit);

// The picture of a location's place (its sky, silhouettes and a snow slope with a kicker, and a
// rider in the air over it) filling the rectangle, whose corners are rounded by `radius`.
void LocationScene(cairo_t* cr, int location, double x, double y, double w, double h, double radius,
                   bool rider = true);

// A one-line name with its location number, as the strip and the level select show it.
const char* LocationTitle(int location);

}  // namespace artgen::frontend
