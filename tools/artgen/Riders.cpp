// Rider frame sheets, one per ride: 2048 x 2048, 11 frames to a row, 184-pixel cells. Every frame
// that the ride's animation lists use is drawn with the posed rig; the pose of each frame comes
// from the ride's frame table (RideFrames.h). The review sheets show every drawn frame with its
// number, its pose name and the ground line it must stand on.
#include <algorithm>
#include <string>

#include "Poses.h"
#include "RiderGeometry.h"
#include "Textures.h"

namespace artgen {

namespace poses {

// Settings shared by the rides come first, then the ride's case overrides them, so a case lists
// only what differs: the sled keeps the dark boots set here but replaces the gloves. Fields set
// neither here nor in the case, such as goggles for the helmeted rides, keep the defaults of
// rig::Look. There is no default case, so a new ride needs its own or it is drawn without a chosen
// ride kind or clothes.
rig::Look LookFor(Ride ride) {
    rig::Look l;
    l.skin = Hex(0xf2c29a);
    l.hair = Hex(0x5a3a22);
    l.boots = Hex(0x1b1f27);
    l.gloves = Hex(0x1b1f27);
    // Zero opacity means no stripe shows unless the ride's case gives it a colour, as the
    // snowboard, ski and bike cases do.
    l.stripe = Hex(0x000000, 0);
    switch (ride) {
        case Ride::Snowboard:
            l.ride = rig::RideKind::Snowboard;
            l.jacket = l.sleeve = Hex(0xe2483a);
            l.trousers = Hex(0x2d3e50);
            l.headwear = rig::Look::Headwear::Helmet;
            l.hat = Hex(0x2f8fe0);
            l.stripe = Hex(0xf6f4ee);
            l.rideMain = Hex(0x26c6da);
            l.rideBase = Hex(0xf7c744);
            l.rideTrim = Hex(0x1b1f27);
            break;
        case Ride::Dazezedi:
            // This rider shares the snowboard's rig kind and, in kSheets, its frame table, so a
            // change to kSnowboardFrames alters both sheets; only the look differs.
            l.ride = rig::RideKind::Snowboard;
            l.jacket = Hex(0x7b3fa0);
            l.sleeve = Hex(0x6a3490);
            l.trousers = Hex(0x23262c);
            l.boots = Hex(0xe9eef3);
            l.gloves = Hex(0x3ccf91);
            l.headwear = rig::Look::Headwear::Beanie;
            l.hat = Hex(0x3ccf91);
            l.hatTrim = Hex(0xf6f4ee);
            l.goggles = false;
            l.hair = Hex(0xc0602a);
            l.ponytail = true;
            l.rideMain = Hex(0xe84a8a);
            l.rideBase = Hex(0x23262c);
            l.rideTrim = Hex(0xf6f4ee);
            break;
        case Ride::Ski:
            l.ride = rig::RideKind::Skis;
            l.jacket = l.sleeve = Hex(0x34a853);
            l.trousers = Hex(0x24476b);
            l.headwear = rig::Look::Headwear::Helmet;
            l.hat = Hex(0xf2f4f7);
            l.stripe = Hex(0xf7c744);
            l.rideMain = Hex(0xe2483a);
            l.rideBase = Hex(0x23262c);
            l.rideTrim = Hex(0xc9d0da);
            break;
        case Ride::SnowSkate:
            l.ride = rig::RideKind::SnowSkate;
            l.jacket = l.sleeve = Hex(0xf08a24);
            l.trousers = Hex(0x3d6fb6);
            l.boots = Hex(0xd9dee6);
            // Bare hands: this copies the skin colour, so skin must be set before the switch.
            l.gloves = l.skin;
            l.headwear = rig::Look::Headwear::Cap;
            l.hat = Hex(0x23262c);
            l.hatTrim = Hex(0xe2483a);
            l.goggles = false;
            l.rideMain = Hex(0x16a3a6);
            l.rideBase = Hex(0xc49a6c);
            l.rideTrim = Hex(0xf7c744);
            break;
        case Ride::Sled:
            l.ride = rig::RideKind::Sled;
            l.jacket = l.sleeve = Hex(0x2f8fe0);
            l.trousers = Hex(0x2d3e50);
            l.gloves = Hex(0xf7c744);
            l.headwear = rig::Look::Headwear::BobbleHat;
            l.hat = Hex(0xe2483a);
            l.hatTrim = Hex(0xf6f4ee);
            l.goggles = false;
            l.rideMain = Hex(0xd83a2e);
            l.rideBase = Hex(0x8e1d16);
            l.rideTrim = Hex(0xf6f4ee);
            break;
        case Ride::Bmx:
            l.ride = rig::RideKind::Bmx;
            l.jacket = l.sleeve = Hex(0x16a3a6);
            l.trousers = Hex(0x56657d);
            l.gloves = Hex(0xf08a24);
            l.headwear = rig::Look::Headwear::Helmet;
            l.hat = Hex(0xf08a24);
            l.stripe = Hex(0xf6f4ee);
            l.rideMain = Hex(0xe2483a);
            l.rideBase = Hex(0x23262c);
            l.rideTrim = Hex(0xc9d0da);
            break;
    }
    return l;
}

}  // namespace poses

namespace {

using frames::Contact;

// The default takes both snowboarders and the snow-skate. BoardPose also gets the ride, as one
// builder serves them all. A new ride without a case here would be posed as a board rider.
rig::Pose PoseFor(frames::Ride ride, const frames::FrameEntry& e) {
    switch (ride) {
        case frames::Ride::Sled:
            return poses::SledPose(e);
        case frames::Ride::Ski:
            return poses::SkiPose(e);
        case frames::Ride::Bmx:
            return poses::BikePose(e);
        default:
            return poses::BoardPose(ride, e);
    }
}

// Draws one frame into the cell whose top-left corner is (x, y). The game sheets and the review
// sheets both come through here, so a review tile shows the same pose and snapping as the sheet
// itself.
void DrawFrame(cairo_t* cr, double x, double y, frames::Ride ride, const rig::Look& look,
               const frames::FrameEntry& e) {
    const Contact c = frames::ContactFor(ride, e.move);
    // Maps the table's contact kind to the rig's snap mode. A kind added to Contact must be added
    // here too, or it falls through to no snapping.
    const rig::Snap snap = c.kind == Contact::Kind::Centre   ? rig::Snap::Centre
                           : c.kind == Contact::Kind::Lowest ? rig::Snap::Lowest
                                                             : rig::Snap::None;
    rig::DrawRider(cr, x, y, look, PoseFor(ride, e), snap, c.aboveGroundLine);
}

// The cell comes from the entry's frame number, not its position in the table, so gaps in the
// numbering leave empty cells: the snowboard table goes from 40 to 42 and cell 41 is never drawn.
// Two entries with the same number would be painted over each other.
Canvas DrawSheet(const frames::Sheet& sheet) {
    Canvas canvas(kSheetPixels, kSheetPixels);
    const rig::Look look = poses::LookFor(sheet.ride);
    for (const frames::FrameEntry& e : sheet.frames) {
        const CellOrigin o = CellAt(e.frame);
        DrawFrame(canvas.cr(), o.x, o.y, sheet.ride, look, e);
    }
    return canvas;
}

// Gives the label for the review sheets. Each label is made from the enumerator itself, so it
// follows a rename, but a new Move must be added to the list or its tiles are labelled "?".
const char* MoveName(frames::Move m) {
    using frames::Move;
    switch (m) {
#define RL_MOVE(name) \
    case Move::name:  \
        return #name;
        RL_MOVE(Stand)
        RL_MOVE(DropIn)
        RL_MOVE(Push)
        RL_MOVE(Roll) RL_MOVE(Crouch) RL_MOVE(Victory) RL_MOVE(TakeOff) RL_MOVE(Rise) RL_MOVE(Extend)
            RL_MOVE(Tuck) RL_MOVE(FrontTuck) RL_MOVE(Spin) RL_MOVE(SpinIndy) RL_MOVE(SpinTailGrab)
                RL_MOVE(TailGrab) RL_MOVE(Method) RL_MOVE(SlobGrab) RL_MOVE(MistyFlip) RL_MOVE(Gymnasty)
                    RL_MOVE(IndyGrab) RL_MOVE(MuleKick) RL_MOVE(NoHands) RL_MOVE(ShowOff) RL_MOVE(BulletAir)
                        RL_MOVE(BackScratcher) RL_MOVE(Daffy) RL_MOVE(IronCross) RL_MOVE(Kickflip)
                            RL_MOVE(NollieFlip) RL_MOVE(TreFlip) RL_MOVE(Shuvit) RL_MOVE(NollieShuvit)
                                RL_MOVE(NollieTre) RL_MOVE(Benihana) RL_MOVE(BunnyHop) RL_MOVE(Tailwhip)
                                    RL_MOVE(Barspin) RL_MOVE(Superman) RL_MOVE(BikeNoHands) RL_MOVE(Grind5050)
                                        RL_MOVE(BoardSlide) RL_MOVE(LipSlide) RL_MOVE(NosePress)
                                            RL_MOVE(TailPress) RL_MOVE(HandstandGrind) RL_MOVE(SledNoseGrind)
                                                RL_MOVE(SledTailGrind) RL_MOVE(RelaxGrind) RL_MOVE(KneeGrind)
                                                    RL_MOVE(RailSlide) RL_MOVE(OneFoot) RL_MOVE(Chinko)
                                                        RL_MOVE(FiveO) RL_MOVE(Krooks) RL_MOVE(Icepick)
                                                            RL_MOVE(Toothpick) RL_MOVE(Feeble) RL_MOVE(Smith)
#undef RL_MOVE
    }
    return "?";
}

// All drawn frames of one rider in rows, each over a faint ground line (and the rail line where a
// slide sits higher), with its number and pose under it.
constexpr int kContactAcross = 11, kContactRows = 4;

// The page counts from 0 and must hold at least one frame; RiderContactSheetJobs asks only for
// such pages.
Canvas DrawContactSheet(const frames::Sheet& sheet, int page) {
    constexpr int across = kContactAcross, tileW = kCellPixels + 8, tileH = kCellPixels + 40;
    const int first = page * across * kContactRows;
    // The last page may be partly filled. The snowboard table has 113 entries, so page 2 starts at
    // entry 88, holds 25 frames and needs (25 + 10) / 11 = 3 rows.
    const int count = std::min(static_cast<int>(sheet.frames.size()) - first, across * kContactRows);
    const int rows = (count + across - 1) / across;
    Canvas canvas(across * tileW + 8, rows * tileH + 48);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, canvas.width(), canvas.height());
    SetColor(cr, Hex(0xe9eef3));
    cairo_fill(cr);
    Text(cr, std::string(sheet.textureName) + ", page " + std::to_string(page + 1), 12, 22, 22, Hex(0x14202e),
         {}, 0, Align::Left);
    const rig::Look look = poses::LookFor(sheet.ride);
    for (int i = 0; i < count; ++i) {
        const frames::FrameEntry& e = sheet.frames[first + i];
        const double x = 8 + (i % across) * tileW, y = 44 + (i / across) * tileH;
        cairo_rectangle(cr, x, y, kCellPixels, kCellPixels);
        SetColor(cr, Hex(0xffffff));
        cairo_fill(cr);
        const Contact c = frames::ContactFor(sheet.ride, e.move);
        // The guide lines are stroked before the rider is drawn, so the rider covers them where
        // they overlap.
        cairo_move_to(cr, x, y + rider::kContactY);
        cairo_line_to(cr, x + kCellPixels, y + rider::kContactY);
        SetColor(cr, Hex(0x7fa8d0, 0.8));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        if (c.kind != Contact::Kind::None && c.aboveGroundLine != 0) {
            // Pixel y grows downwards, so a height is subtracted. For a board slide, 0.9 * 18.4 =
            // 16.56 pixels, which puts the rail line at 158.24 - 16.56 = 141.68 from the cell top.
            const double ry = y + rider::kContactY - c.aboveGroundLine * rider::kPixelsPerUnit;
            cairo_move_to(cr, x, ry);
            cairo_line_to(cr, x + kCellPixels, ry);
            SetColor(cr, Hex(0xd06060, 0.8));
            cairo_stroke(cr);
        }
        DrawFrame(cr, x, y, sheet.ride, look, e);
        Text(cr, std::to_string(e.frame), x + 4, y + kCellPixels + 12, 15, Hex(0x14202e), {}, 0, Align::Left);
        // The phase is cut to four characters, not rounded: 0.875 shows as "0.87", and a spin of
        // 720 degrees as "720." with its point.
        const std::string what = std::string(MoveName(e.move)) + " " + std::to_string(e.a).substr(0, 4);
        Text(cr, what, x + kCellPixels - 2, y + kCellPixels + 12, 11, Hex(0x4a5a6e), {}, 0, Align::Right);
    }
    return canvas;
}

}  // namespace

// Nothing is drawn here; each job draws its sheet when its function is called. The lambdas hold
// references to elements of kSheets, which stay valid after the loop because that array has static
// storage. A local or temporary list would leave them dangling.
std::vector<TextureJob> RiderJobs() {
    std::vector<TextureJob> jobs;
    for (const frames::Sheet& sheet : frames::kSheets)
        jobs.push_back({sheet.textureName, [&sheet] { return DrawSheet(sheet); }, true});
    return jobs;
}

std::vector<TextureJob> RiderContactSheetJobs() {
    std::vector<TextureJob> jobs;
    constexpr int perPage = kContactAcross * kContactRows;
    for (const frames::Sheet& sheet : frames::kSheets) {
        // Rounds up, so 113 frames at 44 to a page give 3 pages. The page size must match the one
        // DrawContactSheet uses to find its first frame, or frames would be skipped or repeated.
        const int pages = (static_cast<int>(sheet.frames.size()) + perPage - 1) / perPage;
        // The page is captured by value because the loop variable is gone by the time the job
        // runs. Names count from 1, as the page titles do.
        for (int page = 0; page < pages; ++page)
            jobs.push_back({std::string(sheet.textureName) + "_contact" + std::to_string(page + 1),
                            [&sheet, page] { return DrawContactSheet(sheet, page); }});
    }
    return jobs;
}

}  // namespace artgen
