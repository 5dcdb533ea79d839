// The rider sheets against the rider geometry: every frame a ride's animations use is drawn, stays
// inside its cell, and in the frames where the ride is on the ground (or on a rail) the board,
// skis, sled or wheels meet the line the physics puts the ground on.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../../tools/artgen/RideFrames.h"
#include "../../tools/artgen/RiderGeometry.h"
#include "art/ArtTestSupport.h"

namespace artgen::frames {
// Test names and failure messages show a sheet by its texture name.
void PrintTo(const Sheet& sheet, std::ostream* os) {
    *os << sheet.textureName;
}
}  // namespace artgen::frames

namespace {

using artgen::frames::Contact;
using arttest::Picture;

constexpr int kOpaque = 128;

// The frames to check on a sheet. These come from the art generator's own frame tables; once the
// game's frame lists exist they are the better source (every frame number of every list of the
// ride, with the push, landing, push-off, victory, rolling and grind lists as the grounded ones).
std::vector<artgen::frames::FrameEntry> FramesToCheck(const artgen::frames::Sheet& sheet) {
    return {sheet.frames.begin(), sheet.frames.end()};
}

int LowestOpaqueRow(const Picture& pic, int x0, int x1, int cellY) {
    for (int y = cellY + artgen::kCellPixels - 1; y >= cellY; --y)
        for (int x = x0; x < x1; ++x)
            if (pic.Alpha(x, y) >= kOpaque) return y - cellY;
    return -1;
}

class RiderSheet : public testing::TestWithParam<artgen::frames::Sheet> {};

TEST_P(RiderSheet, EveryUsedFrameIsDrawnInsideItsCell) {
    const auto& sheet = GetParam();
    const Picture pic(sheet.textureName);
    ASSERT_TRUE(pic.ok()) << arttest::TexturePath(sheet.textureName);
    constexpr int cell = artgen::kCellPixels, border = 3;
    for (const auto& e : FramesToCheck(sheet)) {
        const auto o = artgen::CellAt(e.frame);
        // A rider is a good few thousand pixels; a few hundred would be a stray fragment.
        EXPECT_GT(pic.CountOpaque(o.x, o.y, o.x + cell, o.y + cell), 1500)
            << "frame " << e.frame << " is empty";
        // Linear filtering reaches into the neighbouring frames, so each picture keeps clear of its
        // cell's edge (a pose that runs off the cell shows here as a cut edge).
        const int edge = pic.CountOpaque(o.x, o.y, o.x + cell, o.y + border, 1) +
                         pic.CountOpaque(o.x, o.y + cell - border, o.x + cell, o.y + cell, 1) +
                         pic.CountOpaque(o.x, o.y, o.x + border, o.y + cell, 1) +
                         pic.CountOpaque(o.x + cell - border, o.y, o.x + cell, o.y + cell, 1);
        EXPECT_EQ(edge, 0) << "frame " << e.frame << " touches the edge of its cell";
    }
}

TEST_P(RiderSheet, GroundedFramesMeetTheGroundLine) {
    const auto& sheet = GetParam();
    const Picture pic(sheet.textureName);
    ASSERT_TRUE(pic.ok());
    int checked = 0;
    for (const auto& e : FramesToCheck(sheet)) {
        const Contact c = artgen::frames::ContactFor(sheet.ride, e.move);
        if (c.kind == Contact::Kind::None) continue;
        const auto o = artgen::CellAt(e.frame);
        const int lowest = c.kind == Contact::Kind::Centre
                               ? LowestOpaqueRow(pic, o.x + artgen::rider::kCentreColumn,
                                                 o.x + artgen::rider::kCentreColumn + 1, o.y)
                               : LowestOpaqueRow(pic, o.x, o.x + artgen::kCellPixels, o.y);
        const double line = artgen::rider::kContactY - c.aboveGroundLine * artgen::rider::kPixelsPerUnit;
        // The last row that is mostly covered lies just above the line.
        EXPECT_NEAR(lowest, line - 0.5, 2.0) << "frame " << e.frame;
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

INSTANTIATE_TEST_SUITE_P(AllRides, RiderSheet, testing::ValuesIn(artgen::frames::kSheets),
                         [](const testing::TestParamInfo<artgen::frames::Sheet>& info) {
                             std::string name = info.param.textureName;
                             return name.substr(0, name.find('_'));
                         });

TEST(RiderSheets, TheSecondSnowboarderHasALookOfItsOwn) {
    // Same frame table as the snowboard, different rider: the sheets must not come out the same.
    const Picture board("SkaterFrames_HD"), second("DazezediFrames_HD");
    ASSERT_TRUE(board.ok() && second.ok());
    int differing = 0;
    for (int y = 0; y < board.height(); y += 3)
        for (int x = 0; x < board.width(); x += 3)
            differing += board.Alpha(x, y) != second.Alpha(x, y);
    EXPECT_GT(differing, 1000);
}

}  // namespace
