// Rider frame sheets, one per ride: 2048 x 2048, 11 frames to a row, 184-pixel cells. For now
// every cell shows a plain standing figure on the ride, its feet (or wheels) on the ground line
// of the rider geometry, and the frame number.
#include <string>

#include "RiderGeometry.h"
#include "Textures.h"

namespace artgen {

namespace {

using namespace rider;

enum class Ride { Snowboard, Sled, Ski, SnowSkate, Dazezedi, Bmx };

struct SheetSpec {
    const char* name;
    Ride ride;
    Rgba body;
};

const SheetSpec kSheets[] = {
    {"SkaterFrames_HD", Ride::Snowboard, Hex(0xe2483a)},
    {"SledFrames_HD", Ride::Sled, Hex(0x2f8fe0)},
    {"SkiFrames_HD", Ride::Ski, Hex(0x34a853)},
    {"SnowSkateFrames_HD", Ride::SnowSkate, Hex(0xf08a24)},
    {"DazezediFrames_HD", Ride::Dazezedi, Hex(0x8e44ad)},
    {"BMXFrames_HD", Ride::Bmx, Hex(0x16a3a6)},
};

const Rgba kInk = Hex(0x14202e);

void PlaceholderFigure(cairo_t* cr, double ox, double oy, Ride ride, const Rgba& body) {
    const double cx = ox + PixelX(0), ground = oy + kContactY;
    // The ride, resting on the ground line.
    double feet = ground;
    switch (ride) {
        case Ride::Snowboard:
        case Ride::Dazezedi:
            RoundedRect(cr, cx - 46, ground - 9, 92, 9, 4.5);
            FillAndOutline(cr, Hex(0x3b4b5e), kInk, 2);
            feet = ground - 9;
            break;
        case Ride::SnowSkate:
            RoundedRect(cr, cx - 40, ground - 10, 80, 7, 3.5);
            FillAndOutline(cr, Hex(0x7a5536), kInk, 2);
            RoundedRect(cr, cx - 36, ground - 4, 72, 4, 2);
            FillAndOutline(cr, Hex(0xc9d0da), kInk, 1.5);
            feet = ground - 10;
            break;
        case Ride::Ski:
            RoundedRect(cr, cx - 52, ground - 6, 104, 6, 3);
            FillAndOutline(cr, Hex(0xf5f5f5), kInk, 2);
            feet = ground - 6;
            break;
        case Ride::Sled:
            Ellipse(cr, cx, ground - 12, 44, 12);
            FillAndOutline(cr, Hex(0xd83a2e), kInk, 2);
            feet = ground - 16;
            break;
        case Ride::Bmx:
            for (double wx : {-30.0, 30.0}) {
                Circle(cr, cx + wx, ground - 20, 19);
                Outline(cr, kInk, 4);
            }
            cairo_move_to(cr, cx - 30, ground - 20);
            cairo_line_to(cr, cx, ground - 22);
            cairo_line_to(cr, cx + 30, ground - 20);
            cairo_line_to(cr, cx + 20, ground - 48);
            Outline(cr, Hex(0x16a3a6), 4);
            feet = ground - 24;
            break;
    }
    // A plain stick figure standing on it, facing right.
    const double hip = feet - 40, neck = hip - 36;
    cairo_move_to(cr, cx - 10, feet);
    cairo_line_to(cr, cx, hip);
    cairo_line_to(cr, cx + 10, feet);
    cairo_move_to(cr, cx, hip);
    cairo_line_to(cr, cx + 4, neck);
    cairo_move_to(cr, cx + 3, neck + 8);
    cairo_line_to(cr, cx + 22, neck + 30);
    cairo_move_to(cr, cx + 3, neck + 8);
    cairo_line_to(cr, cx - 16, neck + 30);
    Outline(cr, body, 9);
    Circle(cr, cx + 6, neck - 12, 11);
    FillAndOutline(cr, Hex(0xf2c9a0), kInk, 2);
}

Canvas DrawSheet(const SheetSpec& spec) {
    Canvas c(kSheetPixels, kSheetPixels);
    cairo_t* cr = c.cr();
    for (int frame = 0; frame < kCellCount; ++frame) {
        const CellOrigin o = CellAt(frame);
        PlaceholderFigure(cr, o.x, o.y, spec.ride, spec.body);
        Text(cr, std::to_string(frame), o.x + 8, o.y + 18, 22, kInk, Hex(0xffffff), 2, Align::Left);
    }
    return c;
}

}  // namespace

std::vector<TextureJob> RiderJobs() {
    std::vector<TextureJob> jobs;
    for (const SheetSpec& spec : kSheets)
        jobs.push_back({spec.name, [&spec] { return DrawSheet(spec); }});
    return jobs;
}

std::vector<TextureJob> RiderContactSheetJobs() {
    return {};
}

}  // namespace artgen
