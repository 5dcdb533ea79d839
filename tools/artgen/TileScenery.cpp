/*
 * Paints the terrain atlas's decorations as layered vector shapes. DrawSceneryCell turns a cell id
 * into one of the private drawings, while the whale and the two flags have entry points of their
 * own. Each drawing works from back to front, so later shapes cover the joins of earlier ones, and
 * Fill gives most shapes the same ink outline. Several shapes run past the cell's edges and rely
 * on the caller's clip to cut them off. The Cairo context is the only state the drawings share, so
 * temporary clips, rotations and groups sit inside Saved scopes.
 */
#include "TileScenery.h"

#include <cmath>
#include <numbers>

#include "Scenery.h"

namespace artgen {

namespace {

constexpr double kOutline = 0.13;  // outline width in cell units (about 2.4 pixels)
constexpr double kBottom = 10;     // the cell's bottom edge, where scenery stands

void Fill(cairo_t* cr, const Rgba& fill, const TerrainColours& c) {
    FillAndOutline(cr, fill, c.ink, kOutline);
}

// A bush of three round clumps with snow on their tops.
void Bush(cairo_t* cr, const TerrainColours& c) {
    struct Clump {
        double x, y, r;
    };
    // The small side clumps come first and the large middle one last, so it overlaps both. Only
    // its radius of 2.0 passes the 1.8 test below and gets the lighter leaf colour.
    const Clump clumps[] = {{3.4, 8.9, 1.6}, {6.7, 8.9, 1.5}, {5.0, 8.1, 2.0}};
    for (const Clump& k : clumps) {
        Circle(cr, k.x, k.y, k.r);
        Fill(cr, k.r > 1.8 ? c.foliage : c.foliageShade, c);
        Saved s(cr);
        // The snow ellipse is centred near the clump's top and would spill over it. This clip,
        // half an outline width inside the clump, trims the snow and leaves the outline showing.
        // Cairo clips can only shrink, so each clump needs its own Saved scope.
        Circle(cr, k.x, k.y, k.r - kOutline / 2);
        cairo_clip(cr);
        Ellipse(cr, k.x - 0.2 * k.r, k.y - 0.95 * k.r, 0.75 * k.r, 0.38 * k.r);
        SetColor(cr, c.surface);
        cairo_fill(cr);
    }
}

// A rail fence across the whole cell, so that neighbouring fence cells join into one.
void Fence(cairo_t* cr, const TerrainColours& c) {
    for (const double x : {2.5, 7.5}) {
        // The extra unit of height puts the post's bottom outline below the cell, where it is
        // clipped away, so the post seems to go on into the ground.
        cairo_rectangle(cr, x - 0.35, 5.6, 0.7, kBottom - 5.6 + 1);
        Fill(cr, c.woodShade, c);
        Ellipse(cr, x, 5.6, 0.45, 0.22);
        SetColor(cr, c.surface);
        cairo_fill(cr);
    }
    for (const double y : {6.5, 8.2}) {
        // Running from -1 to 11 keeps the rail's end outlines out of the picture; otherwise a
        // vertical line would show at every joint between fence cells. Posts at 2.5 and 7.5 also
        // stay 5 units apart across a joint.
        cairo_rectangle(cr, -1, y, 12, 0.7);
        Fill(cr, c.wood, c);
    }
    cairo_rectangle(cr, -1, 6.5 - 0.22, 12, 0.3);
    SetColor(cr, c.surface);
    cairo_fill(cr);
}

void PineTree(cairo_t* cr, const TerrainColours& c) {
    artgen::Pine(cr, 5, kBottom, 9.4, c.foliage, c.surface, 3);
}

void Snowman(cairo_t* cr, const TerrainColours& c) {
    // The balls are stacked from the bottom up and overlap: the lowest spans 6.4 to 10 and the
    // next reaches down to 6.85. The scarf later hides the joint between head and body.
    Circle(cr, 5, 8.2, 1.8);
    Fill(cr, c.surface, c);
    Circle(cr, 5, 5.5, 1.35);
    Fill(cr, c.surface, c);
    Circle(cr, 5, 3.4, 1.0);
    Fill(cr, c.surface, c);
    // Scarf, hat, eyes and a carrot nose.
    RoundedRect(cr, 3.9, 4.2, 2.2, 0.5, 0.2);
    Fill(cr, c.flag, c);
    cairo_rectangle(cr, 4.25, 1.35, 1.5, 1.3);
    Fill(cr, c.ink, c);
    cairo_rectangle(cr, 3.7, 2.45, 2.6, 0.35);
    Fill(cr, c.ink, c);
    for (const double x : {4.6, 5.4}) {
        Circle(cr, x, 3.25, 0.13);
        SetColor(cr, c.ink);
        cairo_fill(cr);
    }
    Polygon(cr, {{5.05, 3.55}, {6.3, 3.8}, {5.05, 3.95}});
    SetColor(cr, c.lip);
    cairo_fill(cr);
    // Twig arms.
    cairo_move_to(cr, 3.8, 5.3);
    cairo_line_to(cr, 2.5, 4.4);
    cairo_move_to(cr, 6.2, 5.3);
    cairo_line_to(cr, 7.5, 4.5);
    cairo_set_line_width(cr, 0.22);
    SetColor(cr, c.woodShade);
    cairo_stroke(cr);
}

// A lamp post with a lit lamp and its glow.
void Lamp(cairo_t* cr, const TerrainColours& c) {
    {
        Saved s(cr);
        cairo_pattern_t* glow = cairo_pattern_create_radial(5, 1.9, 0.2, 5, 1.9, 1.8);
        cairo_pattern_add_color_stop_rgba(glow, 0, c.lamp.r, c.lamp.g, c.lamp.b, 0.55);
        cairo_pattern_add_color_stop_rgba(glow, 1, c.lamp.r, c.lamp.g, c.lamp.b, 0);
        // The context holds its own reference to the pattern once it is the source, so the destroy
        // below only gives up this function's reference.
        cairo_set_source(cr, glow);
        Circle(cr, 5, 1.9, 1.8);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    }
    cairo_rectangle(cr, 4.75, 2.6, 0.5, kBottom - 2.6 + 1);
    Fill(cr, c.post, c);
    RoundedRect(cr, 4.2, 1.2, 1.6, 1.4, 0.3);
    Fill(cr, c.lamp, c);
    Polygon(cr, {{3.9, 1.3}, {5, 0.45}, {6.1, 1.3}});
    Fill(cr, c.post, c);
}

// A direction sign pointing on along the course.
void Sign(cairo_t* cr, const TerrainColours& c) {
    cairo_rectangle(cr, 4.7, 4.0, 0.6, kBottom - 4.0 + 1);
    Fill(cr, c.woodShade, c);
    Polygon(cr, {{2.3, 2.7}, {6.6, 2.7}, {7.9, 3.8}, {6.6, 4.9}, {2.3, 4.9}});
    Fill(cr, c.wood, c);
    Polygon(cr, {{3.3, 3.45}, {5.6, 3.45}, {5.6, 3.0}, {6.7, 3.8}, {5.6, 4.6}, {5.6, 4.15}, {3.3, 4.15}});
    SetColor(cr, c.surface);
    cairo_fill(cr);
    cairo_rectangle(cr, 2.3, 2.7 - 0.25, 5.0, 0.3);
    SetColor(cr, c.surface);
    cairo_fill(cr);
}

// A pair of skis planted crosswise in the snow.
void Skis(cairo_t* cr, const TerrainColours& c) {
    for (const double angle : {-0.28, 0.28}) {
        Saved s(cr);
        // Moving the origin to the middle of the bottom edge makes each ski turn about its foot,
        // with negative y pointing up. An angle of -0.28 leans the tip left, to about x = 2.6.
        // Without a Saved scope for each ski, the second rotation would add to the first.
        cairo_translate(cr, 5, kBottom);
        cairo_rotate(cr, angle);
        RoundedRect(cr, -0.32, -8.6, 0.64, 9.0, 0.32);
        Fill(cr, angle < 0 ? c.flag : c.flagAlt, c);
        cairo_rectangle(cr, -0.32, -5.0, 0.64, 0.5);
        SetColor(cr, c.ink);
        cairo_fill(cr);
    }
    // Drawn last, so that the mound buries the feet of both skis.
    Ellipse(cr, 5, kBottom, 2.6, 0.7);
    SetColor(cr, c.surface);
    cairo_fill(cr);
}

// A warning sign.
void Warning(cairo_t* cr, const TerrainColours& c) {
    cairo_rectangle(cr, 4.7, 5.0, 0.6, kBottom - 5.0 + 1);
    Fill(cr, c.post, c);
    Polygon(cr, {{5, 1.0}, {7.6, 5.6}, {2.4, 5.6}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Fill(cr, c.lamp, c);
    RoundedRect(cr, 4.78, 2.5, 0.44, 1.7, 0.2);
    SetColor(cr, c.ink);
    cairo_fill(cr);
    // The source colour is still the ink set for the bar above; filling clears the path but not
    // the source.
    Circle(cr, 5, 4.75, 0.28);
    cairo_fill(cr);
}

// Faint reminders of the pickups placed from these cells (the game draws the pickup instead).
void PickupReminder(cairo_t* cr, int kind, const TerrainColours& c) {
    Saved s(cr);
    // The shapes are painted opaque into a group and faded once as a whole. Fading each shape
    // separately would let overlapping fills and outlines show through one another.
    cairo_push_group(cr);
    if (kind == 0) {
        Circle(cr, 5, 5, 2.2);
        Fill(cr, c.lamp, c);
    } else if (kind == 1) {
        StarPath(cr, 5, 5, 2.6, 1.1);
        Fill(cr, c.lamp, c);
    } else {
        for (const double x : {3.2, 5.6}) {
            Polygon(cr, {{x, 2.8}, {x + 1.6, 5}, {x, 7.2}, {x + 0.9, 7.2}, {x + 2.5, 5}, {x + 0.9, 2.8}});
            Fill(cr, c.lamp, c);
        }
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.6);
}

void Pole(cairo_t* cr, double x, double groundY, double top, const TerrainColours& c) {
    // The pole ends 0.4 below groundY, so its foot is sunk into the ground instead of resting on
    // the line.
    cairo_rectangle(cr, x - 0.17, top, 0.34, groundY - top + 0.4);
    Fill(cr, c.post, c);
    Circle(cr, x, top, 0.3);
    Fill(cr, c.lamp, c);
}

}  // namespace

// Ids 99, 100 and 101 become pickup kinds 0, 1 and 2. An id without a case returns false with
// nothing drawn.
bool DrawSceneryCell(cairo_t* cr, int id, const TerrainColours& c) {
    switch (id) {
        case 22:  // under the ground: the body all the way through
            // No outline here: an ink edge would draw a grid across neighbouring underground
            // cells.
            cairo_rectangle(cr, 0, 0, 10, 10);
            SetColor(cr, c.deep);
            cairo_fill(cr);
            return true;
        case 37:
            Bush(cr, c);
            return true;
        case 45:
            Fence(cr, c);
            return true;
        case 99:
            PickupReminder(cr, 0, c);
            return true;
        case 100:
            PickupReminder(cr, 1, c);
            return true;
        case 101:
            PickupReminder(cr, 2, c);
            return true;
        case 104:
            PineTree(cr, c);
            return true;
        case 105:
            Snowman(cr, c);
            return true;
        case 106:
            Lamp(cr, c);
            return true;
        case 107:
            Sign(cr, c);
            return true;
        case 108:
            Skis(cr, c);
            return true;
        case 120:
            Warning(cr, c);
            return true;
        default:
            return false;
    }
}

void DrawWhaleUnderIce(cairo_t* cr, const TerrainColours& c) {
    const Rgba whale = Hex(0x2f4b5c), belly = Hex(0x9db7c3), water = Hex(0x2f8aa6), waterEdge = Hex(0x1f5f73);
    cairo_rectangle(cr, 0, 0, 10, 10);
    SetColor(cr, c.deep);
    cairo_fill(cr);
    // Facing the way the rider goes, the flukes at the left, the head at the cell's right end
    // (clear of its edges, so the ice around the whale joins the hill's body beside it).
    auto body = [cr] {
        // Starts from an empty path each time, because the outline is needed twice: once to fill
        // the whale and, after that fill has used it up, again to clip the belly.
        cairo_new_path(cr);
        cairo_move_to(cr, 1.6, 3.6);
        cairo_curve_to(cr, 3.5, 2.2, 6.5, 1.0, 8.6, 1.1);
        cairo_curve_to(cr, 9.55, 1.15, 9.8, 2.2, 9.7, 3.4);
        cairo_curve_to(cr, 9.45, 5.2, 7.0, 6.3, 4.8, 5.6);
        cairo_curve_to(cr, 3.4, 5.1, 2.3, 4.4, 1.6, 4.2);
        cairo_close_path(cr);
    };
    cairo_new_path(cr);
    cairo_move_to(cr, 1.9, 3.7);
    cairo_curve_to(cr, 1.2, 3.3, 0.7, 2.8, 0.3, 2.5);
    cairo_curve_to(cr, 0.9, 3.4, 0.9, 4.4, 0.3, 5.3);
    cairo_curve_to(cr, 0.8, 4.9, 1.3, 4.5, 1.9, 4.1);
    cairo_close_path(cr);
    Fill(cr, whale, c);
    body();
    Fill(cr, whale, c);
    {
        Saved keep(cr);
        body();
        cairo_clip(cr);
        Ellipse(cr, 6.9, 5.7, 3.2, 1.2);
        SetColor(cr, belly);
        cairo_fill(cr);
    }
    Polygon(cr, {{6.6, 5.0}, {5.7, 6.7}, {7.3, 5.5}});
    Fill(cr, whale, c);
    Circle(cr, 8.6, 3.3, 0.22);
    SetColor(cr, c.ink);
    cairo_fill(cr);
    // Seen through the ice.
    cairo_rectangle(cr, 0, 0, 10, 10);
    // A 30% wash of the background's own colour leaves the ice unchanged and pulls only the whale
    // towards it. With the arctic colours, the whale's red goes from 47 to about 0.7 * 47 + 0.3 *
    // 127 = 71. The channel is drawn afterwards and keeps its full colour.
    SetColor(cr, Rgba{c.deep.r, c.deep.g, c.deep.b, 0.3});
    cairo_fill(cr);
    // The blowhole's channel up to the breathing hole; the spout's own picture carries it on from
    // the cell's top edge, over the cell's right edge.
    Polygon(cr, {{8.95, 1.35}, {9.35, -0.2}, {9.8, -0.2}, {9.5, 1.3}});
    FillAndOutline(cr, water, waterEdge, kOutline);
}

void DrawCheckpointFlag(cairo_t* cr, double x, double groundY, const TerrainColours& c) {
    // The pole normally stands 4.6 above the ground, but its top stops at 0.5 to stay in the cell:
    // ground at 10 gives a top of 5.4, while ground at 3 gives 0.5 and a pole of only 2.5.
    const double top = std::max(0.5, groundY - 4.6);
    Polygon(cr, {{x + 0.15, top + 0.25}, {x + 2.9, top + 1.05}, {x + 0.15, top + 1.85}});
    Fill(cr, c.flagAlt, c);
    Polygon(cr, {{x + 0.15, top + 0.85}, {x + 1.8, top + 1.05}, {x + 0.15, top + 1.25}});
    SetColor(cr, c.surface);
    cairo_fill(cr);
    // The pole comes after the flag because its half width of 0.17 covers the flag's straight edge
    // at x + 0.15.
    Pole(cr, x, groundY, top, c);
}

void DrawFinishFlag(cairo_t* cr, double x, double groundY, const TerrainColours& c) {
    const double top = std::max(0.5, groundY - 4.6);
    const double cell = 0.55;
    const double fx = x + 0.15, fy = top + 0.2;
    cairo_rectangle(cr, fx, fy, 6 * cell, 4 * cell);
    Fill(cr, c.surface, c);
    // The light cloth is already down, so only squares with an even i + j are added, starting with
    // the top left one. All twelve gather in one path and are filled together.
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 6; ++i)
            if ((i + j) % 2 == 0) cairo_rectangle(cr, fx + i * cell, fy + j * cell, cell, cell);
    SetColor(cr, c.ink);
    cairo_fill(cr);
    cairo_rectangle(cr, fx, fy, 6 * cell, 4 * cell);
    Outline(cr, c.ink, kOutline);
    Pole(cr, x, groundY, top, c);
}

}  // namespace artgen
