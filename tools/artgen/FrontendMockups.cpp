// Review pictures of the front end: every screen composed from its pictures as a player would see
// it, at the sizes and places FrontendArt.h gives, with the texts the game writes on them, on a
// 1280 x 720 and a 1024 x 768 screen (and the wide screens at 2560 x 1080). The pictures are
// scaled with bilinear filtering, as the game draws them. Also one sheet of every front-end
// picture on a checkerboard, to check their edges.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FrontendArt.h"
#include "FrontendStyle.h"
#include "Palette.h"
#include "Textures.h"

namespace artgen {

namespace {

using frontend::FindFrontendPicture;
using frontend::layout::Point;
namespace layout = frontend::layout;

// The pictures one mock-up uses, each drawn once.
class Pictures {
public:
    // Looks the name up among the canvases already drawn, then goes through the jobs of both
    // families and calls draw() on the first match. The canvas is kept in a std::map, whose
    // entries stay in place, so a returned reference holds until the Pictures object goes,
    // whatever is fetched later.
    const Canvas& Get(const std::string& name) {
        auto it = drawn_.find(name);
        if (it != drawn_.end()) return it->second;
        // Front-end jobs come first, so they win if both families hold the same name.
        for (auto family : {FrontendJobs, BackgroundJobs})
            for (const TextureJob& job : family())
                if (job.name == name) return drawn_.emplace(name, job.draw()).first->second;
        // A name no family draws: said on stderr, and shown as a loud magenta square.
        std::fprintf(stderr, "artgen: a mock-up uses \"%s\", which no picture family draws\n", name.c_str());
        Canvas missing(8, 8);
        cairo_rectangle(missing.cr(), 0, 0, 8, 8);
        SetColor(missing.cr(), Hex(0xff00ff));
        cairo_fill(missing.cr());
        return drawn_.emplace(name, std::move(missing)).first->second;
    }

private:
    std::map<std::string, Canvas> drawn_;
};

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// A screen of real pixels, addressed in pixels of a 720-line screen from its centre, y up.
class Screen {
public:
    // The scale is real pixels per unit: 1080 lines give 1080 / 720 = 1.5. The Pictures object is
    // held by reference and has to outlive the screen.
    Screen(int width, int height, Pictures& pictures)
        : canvas_(width, height), pictures_(pictures), scale_(height / 720.0) {}

    // Moves the canvas out, so this has to be the last call on a screen.
    Canvas Take() { return std::move(canvas_); }
    // Half the width in units, which varies with the screen's shape: 1280 x 720 gives 640, 1024 x
    // 768 gives 480 and 2560 x 1080 about 853. The half height is 360 on all of them.
    double HalfWidth() const { return canvas_.width() / scale_ / 2; }

    // The point `inset` in from a corner.
    Point FromCorner(Corner c, Point inset) const {
        // Measures from the centre to the corner and takes the inset off both. On 1280 x 720 an
        // inset of {40, 52} at the top right gives {600, 308}. The signs below then pick the
        // corner, with y positive at the top.
        const double x = HalfWidth() - inset.x, y = 360 - inset.y;
        const bool left = c == Corner::TopLeft || c == Corner::BottomLeft;
        const bool top = c == Corner::TopLeft || c == Corner::TopRight;
        return {left ? -x : x, top ? y : -y};
    }

    // A full-screen background, scaled to cover the screen and centred.
    void Backdrop(const std::string& name) {
        frontend::DrawCover(canvas_.cr(), pictures_.Get(name), 0, 0, canvas_.width(), canvas_.height());
    }

    // A picture at its shown size (stretched by growX and growY), centred on p.
    void Put(const std::string& name, Point p, double growX = 1, double growY = 1) {
        // The size comes from the picture table, not from the canvas, whose pixel count may differ
        // from the shown size. A name the table lacks is shown 100 x 100, so the magenta square of
        // a missing picture can still be seen.
        const frontend::FrontendPicture* info = FindFrontendPicture(name);
        const double w = (info ? info->shownWidth : 100) * growX,
                     h = (info ? info->shownHeight : 100) * growY;
        frontend::DrawImage(canvas_.cr(), pictures_.Get(name), X(p.x - w / 2), Y(p.y + h / 2), w * scale_,
                            h * scale_, CAIRO_FILTER_BILINEAR);
    }

    // One of the game's text labels: DejaVu Sans Bold, centred or left-aligned, with an optional
    // shadow one pixel down and right (the level numbers have one).
    void Label(const std::string& text, Point p, double size, const Rgba& colour, Align align = Align::Centre,
               const Rgba& shadow = {0, 0, 0, 0}) {
        if (shadow.a > 0)
            artgen::Text(canvas_.cr(), text, X(p.x) + 2 * scale_, Y(p.y) + 2 * scale_, size * scale_, shadow,
                         {}, 0, align);
        artgen::Text(canvas_.cr(), text, X(p.x), Y(p.y), size * scale_, colour, {}, 0, align);
    }

    // The whole screen in one colour (the camera's background, or a tint over what is there).
    void Fill(const Rgba& colour) {
        // A colour with alpha below 1 blends with what is already drawn, so the order of calls
        // matters: CreditsScreen tints its backdrop this way before it writes.
        cairo_rectangle(canvas_.cr(), 0, 0, canvas_.width(), canvas_.height());
        SetColor(canvas_.cr(), colour);
        cairo_fill(canvas_.cr());
    }

private:
    // Turn centred units into canvas pixels. At scale 1.5 on 2560 x 1080, y = 360 becomes 540 -
    // 540 = 0, the top line.
    double X(double x) const { return canvas_.width() / 2.0 + x * scale_; }
    double Y(double y) const { return canvas_.height() / 2.0 - y * scale_; }

    Canvas canvas_;
    Pictures& pictures_;
    double scale_;
};

const Rgba kText = Hex(0xffffff);

// ------------------------------------------------------------------ the main menu

void TitleScreen(Screen& s) {
    s.Backdrop("frontend_title_background");
    s.Put("frontend_logo", layout::kLogo);
    s.Put("frontend_button_play", layout::kPlayButton);
    const char* row[4] = {"frontend_button_settings", "frontend_button_rides", "frontend_button_leaderboard",
                          "frontend_button_achievements"};
    for (int i = 0; i < 4; ++i)
        s.Put(row[i], {layout::kTitleRowX[i], layout::kTitleRowY});
    // Placed from the corners, so these two move with the screen's width, while the logo, the play
    // button and the row keep their distance from the centre.
    s.Put("frontend_button_more_games", s.FromCorner(Corner::BottomLeft, layout::kCornerButtonInset));
    s.Put("frontend_button_watch_video", s.FromCorner(Corner::BottomRight, layout::kCornerButtonInset));
}

// What the strip shows for each location, with location 1 at index 0. An unlocked count of 0 locks
// the location; the defaults describe a first launch.
struct Progress {
    int unlocked[4] = {1, 0, 0, 0};
    int completed[4] = {0, 0, 0, 0};
    int percent[4] = {0, 0, 0, 0};
};

// The strip with the camera at panel `centre` (1-7; between two panels mid-slide).
void StripScreen(Screen& s, double centre, const Progress& p) {
    s.Backdrop("frontend_menu_background");
    s.Put("frontend_header_strip", layout::kHeader);
    for (int k = 1; k <= 7; ++k) {
        // Panel offset from the camera in stops: with centre 2.45, panel 2 sits 0.45 stops left
        // and panel 3 0.55 stops right.
        const double x = (k - centre) * layout::kStripStop;
        if (std::abs(x) > s.HalfWidth() + 300) continue;
        const Point at{x, layout::kStripPanelY};
        if (k <= 4) {
            // Location 1 is open whatever its count says. For the others a zero count picks the
            // locked picture, which gets no texts.
            const bool locked = k > 1 && p.unlocked[k - 1] == 0;
            const std::string name =
                "frontend_panel_location" + std::to_string(k) + (locked ? "_locked" : "");
            s.Put(name, at);
            if (!locked) {
                const Point lt = layout::kPanelLevelsText, at2 = layout::kPanelAchievementsText;
                s.Label(std::to_string(p.completed[k - 1]) + "/30", {x + lt.x, at.y + lt.y},
                        layout::kPanelTextSize, kText);
                s.Label(std::to_string(p.percent[k - 1]) + "%", {x + at2.x, at.y + at2.y},
                        layout::kPanelTextSize, kText);
            }
        } else {
            const char* names[3] = {"frontend_panel_rides", "frontend_panel_video",
                                    "frontend_panel_more_games"};
            s.Put(names[k - 5], at);
            if (k == 5)
                s.Label("0/30", {x + layout::kPanelLevelsText.x, at.y + layout::kPanelLevelsText.y},
                        layout::kPanelTextSize, kText);
        }
    }
    // Seven dots centred on the fourth, from -3 to +3 gaps. They stay put while the panels slide.
    for (int k = 1; k <= 7; ++k) {
        const Point dot{(k - 4) * layout::kStripDotGap, layout::kStripDotY};
        s.Put("frontend_dot", dot);
        // Rounded to the nearest panel, so 2.45 marks dot 2. The marked dot is drawn over the
        // plain one.
        if (k == static_cast<int>(std::lround(centre))) s.Put("frontend_dot_selected", dot);
    }
    s.Put("frontend_button_back", s.FromCorner(Corner::TopLeft, layout::kBackButtonInset));
}

// The loading panel over the strip after a location was chosen, and the hourglass beside it.
void StripLoading(Screen& s, const Progress& p) {
    StripScreen(s, 2, p);
    const Point panel{0, -230};
    s.Put("frontend_loading_panel", panel);
    s.Label("Loading...", {panel.x + layout::kLoadingTextLeft, panel.y}, layout::kLoadingTextSize, kText,
            Align::Left);
    s.Put("frontend_hourglass", {panel.x + 160, panel.y});
}

struct SettingsState {
    bool sound = true, scream = true, controls = true, automatic = true;
};

void SettingsScreen(Screen& s, const SettingsState& st) {
    s.Backdrop("frontend_menu_background");
    s.Put("frontend_header_settings", layout::kHeader);
    s.Put("frontend_settings_panel", layout::kSettingsPanel);
    // In the order of layout::kSwitches, which gives each switch's offset from the panel's centre.
    const bool on[3] = {st.sound, st.scream, st.controls};
    const Point panel = layout::kSettingsPanel;
    for (int i = 0; i < 3; ++i)
        s.Put(on[i] ? "frontend_switch_on" : "frontend_switch_off",
              {panel.x + layout::kSwitches[i].x, panel.y + layout::kSwitches[i].y});
    s.Put(st.automatic ? "frontend_controls_auto" : "frontend_controls_manual",
          {panel.x + layout::kControlsPanel.x, panel.y + layout::kControlsPanel.y});
    s.Put("frontend_button_rides", layout::kSettingsButtons[0]);
    s.Put("frontend_button_credits", layout::kSettingsButtons[1]);
    s.Put("frontend_button_desktop", layout::kSettingsButtons[2]);
    s.Put("frontend_button_back", s.FromCorner(Corner::TopLeft, layout::kBackButtonInset));
}

void RidesScreen(Screen& s, int chosen) {
    s.Backdrop("frontend_menu_background");
    s.Put("frontend_header_rides", layout::kHeader);
    // Row by row, three to a row: bmx, index 5, lands in column 5 % 3 = 2 of row 5 / 3 = 1.
    const char* keys[6] = {"snowboard", "sled", "ski", "snowskate", "dazezedi", "bmx"};
    for (int i = 0; i < 6; ++i)
        s.Put(std::string("frontend_ride_") + keys[i] + (i == chosen ? "_on" : "_off"),
              {layout::kRideColumnX[i % 3], layout::kRideRowY[i / 3]});
    s.Put("frontend_button_back", s.FromCorner(Corner::TopLeft, layout::kBackButtonInset));
}

// ------------------------------------------------------------------ the level select

struct LevelSelectState {
    // Pages count from 1 with 15 levels to a page; unlocked and completed are level counts across
    // both pages. The mock-ups fill these by position.
    int location = 1, page = 1, unlocked = 1, completed = 0;
    // Achievement bits by level (1 tokens, 2 score, 4 no slams): a pattern for the finished levels.
    int Achievements(int level) const {
        // Levels past the completed count have no badges. For the rest the pattern repeats every
        // five levels: level 1 takes 5, tokens and no slams, and level 4 takes 4, no slams alone.
        if (level > completed) return 0;
        const int pattern[5] = {7, 5, 3, 7, 4};
        return pattern[level % 5];
    }
};

void LevelSelectScreen(Screen& s, const LevelSelectState& st) {
    const std::string loc = std::to_string(st.location);
    s.Backdrop("location" + loc + "_background");
    s.Put("levelselect_title_" + loc, layout::kLevelSelectTitle);
    s.Put("levelselect_panel", layout::kLevelSelectPanel);
    // The highlight marks the level after the last finished one, if it is on this page. With 7
    // completed, 7 / 15 + 1 is page 1 and the slot is 7, which is level 8. With 16 completed, page
    // 1 gets -1, which no slot equals, and page 2 gets slot 1, level 17.
    const int highlightSlot = st.completed / 15 + 1 == st.page ? st.completed - 15 * (st.page - 1) : -1;
    for (int slot = 0; slot < 15; ++slot) {
        const int level = 15 * (st.page - 1) + slot + 1;
        const Point at{layout::kFirstSlot.x + layout::kSlotGap.x * (slot % 5),
                       layout::kFirstSlot.y + layout::kSlotGap.y * (slot / 5)};
        if (level > st.unlocked) {
            s.Put("levelselect_button_locked", at);
            continue;
        }
        if (slot == highlightSlot) s.Put("levelselect_button_highlight", {at.x - 0.6, at.y + 0.6});
        s.Put("levelselect_button_" + loc, at);
        s.Label(std::to_string(level), {at.x + layout::kLevelNumber.x, at.y + layout::kLevelNumber.y},
                layout::kLevelNumberSize, kText, Align::Centre, Rgba{0.3, 0.3, 0.5, 1});
        const int bits = st.Achievements(level);
        // Sorted by place on the button to match layout::kBadgeIcons, not by bit value. A badge
        // not earned leaves its place empty; the others do not move up.
        const std::pair<int, const char*> icons[3] = {
            {4, "levelselect_icon_no_slams"}, {1, "levelselect_icon_tokens"}, {2, "levelselect_icon_score"}};
        for (int i = 0; i < 3; ++i)
            if (bits & icons[i].first)
                s.Put(icons[i].second, {at.x + layout::kBadgeIcons[i].x, at.y + layout::kBadgeIcons[i].y});
    }
    for (int page = 1; page <= 2; ++page) {
        const Point dot{(page - 1.5) * layout::kLevelSelectDotGap, layout::kLevelSelectDotY};
        s.Put("frontend_dot", dot);
        if (page == st.page) s.Put("frontend_dot_selected", dot);
    }
    if (st.page == 2)
        s.Put("levelselect_page_prev", s.FromCorner(Corner::BottomLeft, layout::kPageButtonInset));
    else
        s.Put("levelselect_page_next", s.FromCorner(Corner::BottomRight, layout::kPageButtonInset));
    s.Put("frontend_button_back", s.FromCorner(Corner::TopLeft, layout::kLevelSelectBackInset));
}

// ------------------------------------------------------------------ credits and promotion

const char* const kCreditLines[] = {
    "RIDGELINE",
    "2026",
    "",
    "MADE BY",
    "The Ridgeline developers",
    "",
    "BUILT WITH",
    "SDL2 - zlib licence",
    "OpenAL Soft - LGPL 2",
    "SQLite - public domain",
    "Cairo - LGPL 2.1 / MPL 1.1",
    "DejaVu fonts - free licence",
};

void CreditsScreen(Screen& s, double scrolled) {
    s.Backdrop("credits_background");
    s.Fill(Hex(0x000000, 0.2));  // the scene tints the background grey (0.8)
    double y = 200 + scrolled;
    for (const char* line : kCreditLines) {
        const std::string text = line;
        const bool heading = text == "RIDGELINE" || text == "MADE BY" || text == "BUILT WITH";
        const double size = text == "RIDGELINE" ? 56 : heading ? 28 : 26;
        // A black copy 2 units right and 2 down, as y points up, laid before the coloured one.
        s.Label(text, {2, y - 2}, size, Hex(0x000000));
        s.Label(text, {0, y}, size, heading ? Hex(0xffd451) : kText);
        // Steps to the next line by this line's own size: 84 after the title at 56, 42 after a
        // heading, 39 after other text, and 26 for an empty line.
        y -= text.empty() ? 26 : size * 1.5;
    }
    s.Put("frontend_hourglass", s.FromCorner(Corner::TopRight, {40, 52}));
}

void PromoScreen(Screen& s) {
    // Shows wherever the panel's picture does not reach. The test below calls a screen wide by
    // half height over half width: 1280 x 720 gives 0.5625 and is stretched, 1024 x 768 gives 0.75
    // and is not.
    s.Fill(Hex(0x0b1524));
    // On wide screens the scene stretches the panel's picture by 1.2 across and 1.04 up, 8 lower.
    if (360 / s.HalfWidth() <= 0.6)
        s.Put("promo_background", {0, -8}, 1.2, 1.04);
    else
        s.Put("promo_background", {0, 0});
    s.Put("promo_button_get_it", layout::kGetItButton);
    s.Put("frontend_button_back", s.FromCorner(Corner::TopLeft, layout::kBackButtonInset));
}

// ------------------------------------------------------------------ the sheet of pictures

Canvas PictureSheet() {
    constexpr int columns = 6, cell = 300, label = 26;
    constexpr int count = static_cast<int>(std::size(frontend::kFrontendPictures));
    // Rounded up, so a part-filled last row still gets its space: 13 pictures need (13 + 5) / 6 =
    // 3 rows.
    const int rows = (count + columns - 1) / columns;
    Canvas c(columns * cell, rows * (cell + label));
    cairo_t* cr = c.cr();
    for (int y = 0; y < c.height(); y += 12)
        for (int x = 0; x < c.width(); x += 12) {
            cairo_rectangle(cr, x, y, 12, 12);
            SetColor(cr, ((x + y) / 12) % 2 ? Hex(0xc8ccd2) : Hex(0xe9ecf0));
            cairo_fill(cr);
        }
    Pictures pictures;
    for (int i = 0; i < count; ++i) {
        const frontend::FrontendPicture& p = frontend::kFrontendPictures[i];
        const double x = (i % columns) * cell, y = (i / columns) * (cell + label);
        // One factor for both directions keeps the proportions. The longer side is brought to 284,
        // so small pictures are enlarged: 568 x 142 gets 0.5 and 142 x 142 gets 2.
        const double k = std::min((cell - 16.0) / p.width, (cell - 16.0) / p.height);
        frontend::DrawImage(cr, pictures.Get(p.name), x + (cell - p.width * k) / 2,
                            y + (cell - p.height * k) / 2, p.width * k, p.height * k);
        Text(cr, p.name, x + cell / 2.0, y + cell + label / 2.0 - 4, 12, Hex(0x14202e));
    }
    return c;
}

struct Size {
    int w, h;
};
constexpr Size kNormal[2] = {{1280, 720}, {1024, 768}};
constexpr Size kWide{2560, 1080};

// Adds one job per size, named like mockup_title_1280x720. Nothing is drawn here: the lambda
// copies `compose` and `size`, since it runs after this function has returned, and it gives each
// mock-up its own Pictures.
template <typename Compose>
void AddScreen(std::vector<TextureJob>& jobs, const std::string& name, Compose compose, bool wideToo) {
    std::vector<Size> sizes(std::begin(kNormal), std::end(kNormal));
    if (wideToo) sizes.push_back(kWide);
    for (const Size& size : sizes)
        jobs.push_back(
            {"mockup_" + name + "_" + std::to_string(size.w) + "x" + std::to_string(size.h), [compose, size] {
                 Pictures pictures;
                 Screen s(size.w, size.h, pictures);
                 compose(s);
                 return s.Take();
             }});
}

}  // namespace

// Sets up a few example states and pairs the screens with them. The lambdas copy their state, as
// the locals here are gone when the jobs draw.
std::vector<TextureJob> FrontendMockupJobs() {
    std::vector<TextureJob> jobs;
    Progress fresh;
    Progress afterFive;  // location 1's first five levels finished: location 2 is open
    afterFive.unlocked[0] = 6, afterFive.completed[0] = 5, afterFive.percent[0] = 11;
    afterFive.unlocked[1] = 1;
    Progress lateTour = afterFive;
    lateTour.unlocked[2] = 1, lateTour.unlocked[3] = 12, lateTour.completed[3] = 11, lateTour.percent[3] = 27;

    AddScreen(jobs, "title", TitleScreen, true);
    AddScreen(
        jobs, "strip_first_launch", [fresh](Screen& s) { StripScreen(s, 1, fresh); }, true);
    AddScreen(
        jobs, "strip_location2_open", [afterFive](Screen& s) { StripScreen(s, 2, afterFive); }, false);
    AddScreen(
        jobs, "strip_location4", [lateTour](Screen& s) { StripScreen(s, 4, lateTour); }, false);
    AddScreen(
        jobs, "strip_rides_panel", [lateTour](Screen& s) { StripScreen(s, 5, lateTour); }, false);
    AddScreen(
        jobs, "strip_more_games_panel", [lateTour](Screen& s) { StripScreen(s, 7, lateTour); }, false);
    AddScreen(
        jobs, "strip_sliding", [lateTour](Screen& s) { StripScreen(s, 2.45, lateTour); }, false);
    AddScreen(
        jobs, "strip_loading", [afterFive](Screen& s) { StripLoading(s, afterFive); }, false);
    AddScreen(
        jobs, "settings_automatic", [](Screen& s) { SettingsScreen(s, {}); }, false);
    AddScreen(
        jobs, "settings_manual_sound_off",
        [](Screen& s) {
            SettingsScreen(s, {false, true, false, false});
        },
        false);
    AddScreen(
        jobs, "rides", [](Screen& s) { RidesScreen(s, 0); }, false);
    AddScreen(
        jobs, "rides_bmx_chosen", [](Screen& s) { RidesScreen(s, 5); }, false);
    AddScreen(
        jobs, "levelselect_location1",
        [](Screen& s) {
            // Seven finished: level 8 is highlighted and 9 to 15 are locked.
            LevelSelectScreen(s, {1, 1, 8, 7});
        },
        true);
    AddScreen(
        jobs, "levelselect_location2_fresh",
        [](Screen& s) {
            LevelSelectScreen(s, {2, 1, 1, 0});
        },
        false);
    AddScreen(
        jobs, "levelselect_location3_page1_done",
        [](Screen& s) {
            // All 15 levels of page 1 are finished, so nothing is locked or highlighted here.
            LevelSelectScreen(s, {3, 1, 17, 16});
        },
        false);
    AddScreen(
        jobs, "levelselect_location4_page2",
        [](Screen& s) {
            // The same progress seen from page 2: level 16 is finished, 17 highlighted, 18 to 30
            // locked.
            LevelSelectScreen(s, {4, 2, 17, 16});
        },
        false);
    AddScreen(
        jobs, "credits", [](Screen& s) { CreditsScreen(s, 80); }, false);
    AddScreen(jobs, "promotion", PromoScreen, false);
    jobs.push_back({"frontend_pictures", PictureSheet});
    return jobs;
}

}  // namespace artgen
