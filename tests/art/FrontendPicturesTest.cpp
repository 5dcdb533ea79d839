// The front end's pictures, read back from the build's asset folder: every name the front end loads
// exists at its size, sharp on a 1080-line screen and in the proportions it is shown at; the
// backgrounds have no holes and the other pictures a clear edge; each state of a switch, dot, ride
// or panel looks different from the other; the highlight leaves its button visible; the game's
// white texts stand out where they are written; and every screen fits a 4:3 window with nothing on
// top of anything else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../../tools/artgen/FrontendArt.h"
#include "art/ArtTestSupport.h"

namespace {

using artgen::frontend::FindFrontendPicture;
using artgen::frontend::FrontendPicture;
using artgen::frontend::kFrontendPictures;
using arttest::Picture;
namespace layout = artgen::frontend::layout;

bool FullScreen(const FrontendPicture& p) {
    return p.shownHeight >= 720;
}

TEST(FrontendPictures, EachExistsSharpAtItsSizeInTheProportionsItIsShownAt) {
    for (const FrontendPicture& p : kFrontendPictures) {
        SCOPED_TRACE(p.name);
        const Picture pic(p.name);
        ASSERT_TRUE(pic.ok()) << "missing or unreadable: " << arttest::TexturePath(p.name);
        EXPECT_EQ(pic.width(), p.width);
        EXPECT_EQ(pic.height(), p.height);
        EXPECT_GT(pic.CountOpaque(0, 0, pic.width(), pic.height()), pic.width() * pic.height() / 20)
            << "the picture is nearly empty";
        // Shown in other proportions, the picture would be stretched.
        const double drawn = static_cast<double>(p.width) / p.height, shown = p.shownWidth / p.shownHeight;
        EXPECT_NEAR(drawn / shown, 1.0, 0.01);
        // A 2560 x 1080 screen shows 1.5 of its pixels per pixel of a 720-line screen; fewer
        // texture pixels than that and the picture is blurred there.
        EXPECT_GE(p.width / p.shownWidth, 1.5 - 1e-9);
    }
}

TEST(FrontendPictures, BackgroundsAreOpaqueAndTheOthersKeepAClearEdge) {
    for (const FrontendPicture& p : kFrontendPictures) {
        SCOPED_TRACE(p.name);
        const Picture pic(p.name);
        ASSERT_TRUE(pic.ok());
        const int w = pic.width(), h = pic.height();
        if (FullScreen(p)) {
            // A hole would show the camera's background colour through the screen.
            EXPECT_EQ(pic.CountOpaque(0, 0, w, h, 255), w * h);
        } else {
            // Drawn with linear filtering, a painted edge pixel would smear into a hard line.
            const int edge = pic.CountOpaque(0, 0, w, 1, 1) + pic.CountOpaque(0, h - 1, w, h, 1) +
                             pic.CountOpaque(0, 0, 1, h, 1) + pic.CountOpaque(w - 1, 0, w, h, 1);
            EXPECT_EQ(edge, 0);
        }
    }
}

// The share of pixels whose colour or coverage differs clearly between two pictures of one size.
double DifferentShare(const Picture& a, const Picture& b) {
    int different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const auto p = a.ColourAt(x, y), q = b.ColourAt(x, y);
            const double d = std::abs(p.r * p.a - q.r * q.a) + std::abs(p.g * p.a - q.g * q.a) +
                             std::abs(p.b * p.a - q.b * q.a) + std::abs(p.a - q.a);
            different += d > 0.15;
        }
    return static_cast<double>(different) / (a.width() * a.height());
}

TEST(FrontendPictures, EachStateLooksDifferentFromItsOtherState) {
    std::vector<std::pair<std::string, std::string>> pairs = {
        {"frontend_switch_on", "frontend_switch_off"},
        {"frontend_dot_selected", "frontend_dot"},
        {"frontend_controls_auto", "frontend_controls_manual"},
        {"levelselect_page_prev", "levelselect_page_next"},
        {"levelselect_button_1", "levelselect_button_locked"},
    };
    for (const char* ride : {"snowboard", "sled", "ski", "snowskate", "dazezedi", "bmx"})
        pairs.emplace_back(std::string("frontend_ride_") + ride + "_on",
                           std::string("frontend_ride_") + ride + "_off");
    for (int n = 2; n <= 4; ++n) {
        const std::string panel = "frontend_panel_location" + std::to_string(n);
        pairs.emplace_back(panel, panel + "_locked");
    }
    for (const auto& [first, second] : pairs) {
        SCOPED_TRACE(first + " / " + second);
        const Picture a(first), b(second);
        ASSERT_TRUE(a.ok() && b.ok());
        ASSERT_EQ(a.width(), b.width());
        ASSERT_EQ(a.height(), b.height());
        EXPECT_GT(DifferentShare(a, b), 0.03);
    }
}

TEST(FrontendPictures, TheHighlightFramesItsButtonWithoutCoveringIt) {
    const Picture ring("levelselect_button_highlight");
    const FrontendPicture& button = *FindFrontendPicture("levelselect_button_1");
    ASSERT_TRUE(ring.ok());
    // The button, centred in the highlight, in the highlight's pixels.
    const double k = ring.width() / FindFrontendPicture("levelselect_button_highlight")->shownWidth;
    const int bw = static_cast<int>(button.shownWidth * k), bh = static_cast<int>(button.shownHeight * k);
    const int x0 = (ring.width() - bw) / 2, y0 = (ring.height() - bh) / 2;
    // Open over the button's face (the number and the badges), whichever side of it it is drawn.
    const int inset = static_cast<int>(16 * k);
    EXPECT_EQ(ring.CountOpaque(x0 + inset, y0 + inset, x0 + bw - inset, y0 + bh - inset, 1), 0);
    // Solid all the way round just outside the button's face.
    for (int y : {y0 + bh / 2}) {
        EXPECT_GT(ring.CountOpaque(0, y, x0 + inset, y + 1, 250), 0) << "left side";
        EXPECT_GT(ring.CountOpaque(x0 + bw - inset, y, ring.width(), y + 1, 250), 0) << "right side";
    }
    EXPECT_GT(ring.CountOpaque(ring.width() / 2, 0, ring.width() / 2 + 1, y0 + inset, 250), 0) << "top";
    EXPECT_GT(ring.CountOpaque(ring.width() / 2, y0 + bh - inset, ring.width() / 2 + 1, ring.height(), 250),
              0)
        << "bottom";
}

// A place where the game writes a white text on a picture: its centre and half its extent, in
// pixels of a 720-line screen from the picture's centre, y up.
struct TextPlace {
    std::string picture;
    layout::Point centre, half;
};

double Luminance(const Picture::Colour& c) {
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

TEST(FrontendPictures, TheGamesWhiteTextsStandOutWhereTheyAreWritten) {
    std::vector<TextPlace> places;
    for (int n = 1; n <= 4; ++n) {
        const std::string panel = "frontend_panel_location" + std::to_string(n);
        places.push_back({panel, layout::kPanelLevelsText, {45, 12}});
        places.push_back({panel, layout::kPanelAchievementsText, {45, 12}});
        places.push_back({"levelselect_button_" + std::to_string(n), layout::kLevelNumber, {28, 15}});
    }
    places.push_back({"frontend_panel_rides", layout::kPanelLevelsText, {45, 12}});
    places.push_back({"frontend_loading_panel", {layout::kLoadingTextLeft + 70, 0}, {70, 10}});
    for (const TextPlace& t : places) {
        SCOPED_TRACE(t.picture);
        const Picture pic(t.picture);
        const FrontendPicture& info = *FindFrontendPicture(t.picture);
        ASSERT_TRUE(pic.ok());
        const double k = pic.width() / info.shownWidth;
        const int x0 = static_cast<int>((info.shownWidth / 2 + t.centre.x - t.half.x) * k);
        const int x1 = static_cast<int>((info.shownWidth / 2 + t.centre.x + t.half.x) * k);
        const int y0 = static_cast<int>((info.shownHeight / 2 - t.centre.y - t.half.y) * k);
        const int y1 = static_cast<int>((info.shownHeight / 2 - t.centre.y + t.half.y) * k);
        // Large text needs a contrast of 3 to 1 with what is behind it.
        double worst = 1e9;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto c = pic.ColourAt(x, y);
                ASSERT_GT(c.a, 0.9) << "the text place is not covered at " << x << "," << y;
                worst = std::min(worst, 1.05 / (Luminance(c) + 0.05));
            }
        EXPECT_GE(worst, 3.0);
    }
}

// ------------------------------------------------------------------ the screens' layout

struct Placed {
    std::string what;
    double cx, cy, w, h;  // pixels of a 720-line screen, y up
};

Placed At(const std::string& name, layout::Point p) {
    const FrontendPicture& info = *FindFrontendPicture(name);
    return {name, p.x, p.y, info.shownWidth, info.shownHeight};
}

constexpr double kHalf4To3 = 480;  // a 4:3 screen is 960 of these pixels wide

layout::Point FromCorner(bool left, bool top, layout::Point inset) {
    return {left ? -kHalf4To3 + inset.x : kHalf4To3 - inset.x, top ? 360 - inset.y : -360 + inset.y};
}

std::vector<std::pair<std::string, std::vector<Placed>>> Screens() {
    const layout::Point back = FromCorner(true, true, layout::kBackButtonInset);
    std::vector<Placed> title = {
        At("frontend_logo", layout::kLogo), At("frontend_button_play", layout::kPlayButton),
        At("frontend_button_more_games", FromCorner(true, false, layout::kCornerButtonInset)),
        At("frontend_button_watch_video", FromCorner(false, false, layout::kCornerButtonInset))};
    const char* row[4] = {"frontend_button_settings", "frontend_button_rides", "frontend_button_leaderboard",
                          "frontend_button_achievements"};
    for (int i = 0; i < 4; ++i)
        title.push_back(At(row[i], {layout::kTitleRowX[i], layout::kTitleRowY}));

    const double dotsW = 6 * layout::kStripDotGap + 24;
    std::vector<Placed> strip = {At("frontend_header_strip", layout::kHeader),
                                 At("frontend_panel_location1", {0, layout::kStripPanelY}),
                                 {"dots", 0, layout::kStripDotY, dotsW, 24},
                                 At("frontend_button_back", back)};

    std::vector<Placed> settings = {At("frontend_header_settings", layout::kHeader),
                                    At("frontend_settings_panel", layout::kSettingsPanel),
                                    At("frontend_button_rides", layout::kSettingsButtons[0]),
                                    At("frontend_button_credits", layout::kSettingsButtons[1]),
                                    At("frontend_button_desktop", layout::kSettingsButtons[2]),
                                    At("frontend_button_back", back)};

    std::vector<Placed> desktop = {At("frontend_header_desktop", layout::kHeader),
                                   At("frontend_desktop_panel", layout::kDesktopPanel),
                                   At("frontend_button_back", back)};

    std::vector<Placed> rides = {At("frontend_header_rides", layout::kHeader),
                                 At("frontend_button_back", back)};
    for (int i = 0; i < 6; ++i)
        rides.push_back(
            At("frontend_ride_snowboard_off", {layout::kRideColumnX[i % 3], layout::kRideRowY[i / 3]}));

    std::vector<Placed> levels = {
        At("levelselect_title_1", layout::kLevelSelectTitle),
        At("levelselect_panel", layout::kLevelSelectPanel),
        {"dots", 0, layout::kLevelSelectDotY, layout::kLevelSelectDotGap + 24, 24},
        At("levelselect_page_prev", FromCorner(true, false, layout::kPageButtonInset)),
        At("levelselect_page_next", FromCorner(false, false, layout::kPageButtonInset)),
        At("frontend_button_back", FromCorner(true, true, layout::kLevelSelectBackInset))};

    return {{"title", title}, {"strip", strip},        {"settings", settings}, {"desktop settings", desktop},
            {"rides", rides}, {"level select", levels}};
}

bool Overlap(const Placed& a, const Placed& b) {
    return std::abs(a.cx - b.cx) < (a.w + b.w) / 2 && std::abs(a.cy - b.cy) < (a.h + b.h) / 2;
}

TEST(FrontendLayout, EveryScreenFitsA4To3WindowWithNothingOnTopOfAnythingElse) {
    for (const auto& [screen, placed] : Screens()) {
        SCOPED_TRACE(screen);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const Placed& a = placed[i];
            EXPECT_LE(std::abs(a.cx) + a.w / 2, kHalf4To3) << a.what << " runs off the side";
            EXPECT_LE(std::abs(a.cy) + a.h / 2, 360) << a.what << " runs off the top or bottom";
            for (std::size_t j = i + 1; j < placed.size(); ++j)
                EXPECT_FALSE(Overlap(a, placed[j])) << a.what << " and " << placed[j].what;
        }
    }
}

TEST(FrontendLayout, LevelSlotsAndTheirHighlightStayOnTheGridPlate) {
    const Placed plate = At("levelselect_panel", layout::kLevelSelectPanel);
    for (int slot : {0, 4, 10, 14}) {  // the four corners of the grid
        const layout::Point p{layout::kFirstSlot.x + layout::kSlotGap.x * (slot % 5),
                              layout::kFirstSlot.y + layout::kSlotGap.y * (slot / 5)};
        for (const char* name : {"levelselect_button_1", "levelselect_button_highlight"}) {
            const Placed b = At(name, p);
            EXPECT_LE(std::abs(b.cx - plate.cx) + b.w / 2, plate.w / 2) << name << " in slot " << slot + 1;
            EXPECT_LE(std::abs(b.cy - plate.cy) + b.h / 2, plate.h / 2) << name << " in slot " << slot + 1;
        }
    }
    // The slots are the level select's own gaps of 90 and 80 world units apart.
    EXPECT_DOUBLE_EQ(layout::kSlotGap.x, 90 * layout::kLevelSelectPixelsPerUnit);
    EXPECT_DOUBLE_EQ(layout::kSlotGap.y, -80 * layout::kLevelSelectPixelsPerUnit);
}

}  // namespace
