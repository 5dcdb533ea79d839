// The pictures of the screens outside play: the title, the location strip, settings, the ride
// screen, the level select, the credits and the promotion panel. This table is the list the front
// end loads them by: every name with its texture size and the size it is meant to be shown at. The
// art generator draws them at these sizes and the front end's scenes show them there.
//
// Shown sizes are in pixels of a 720-line screen (the unit of the menu cameras, whose orthographic
// size is 360). Small pictures are drawn at twice that size, so they stay crisp up to a 1440-line
// screen and are never shrunk by more than half on a 720-line one; the full-screen backgrounds are
// drawn at one and a half times (2560 x 1080: the pixels of a 2560 x 1080 screen) and wide enough
// to cover 21:9, with everything that matters inside the middle 960 (the width of 4:3).
#pragma once

#include <string_view>

namespace frontendpictures {

struct FrontendPicture {
    const char* name;
    int width, height;               // texture pixels
    double shownWidth, shownHeight;  // pixels of a 720-line screen
};

// clang-format off
inline constexpr FrontendPicture kFrontendPictures[] = {
    // The title screen.
    {"frontend_title_background", 2560, 1080, 2560 / 1.5, 720},
    {"frontend_logo", 1520, 480, 760, 240},
    {"frontend_button_play", 640, 240, 320, 120},
    {"frontend_button_settings", 400, 148, 200, 74},
    {"frontend_button_rides", 400, 148, 200, 74},
    {"frontend_button_leaderboard", 400, 148, 200, 74},
    {"frontend_button_achievements", 400, 148, 200, 74},
    {"frontend_button_more_games", 400, 148, 200, 74},
    {"frontend_button_watch_video", 400, 148, 200, 74},
    // Every screen but the title: the back button, and the backdrop of the strip, settings and rides.
    {"frontend_button_back", 224, 136, 112, 68},
    {"frontend_menu_background", 2560, 1080, 2560 / 1.5, 720},
    // The location strip: seven panels, the locked covers of locations 2-4, the page dots.
    {"frontend_panel_location1", 1040, 800, 520, 400},
    {"frontend_panel_location2", 1040, 800, 520, 400},
    {"frontend_panel_location3", 1040, 800, 520, 400},
    {"frontend_panel_location4", 1040, 800, 520, 400},
    {"frontend_panel_location2_locked", 1040, 800, 520, 400},
    {"frontend_panel_location3_locked", 1040, 800, 520, 400},
    {"frontend_panel_location4_locked", 1040, 800, 520, 400},
    {"frontend_panel_rides", 1040, 800, 520, 400},
    {"frontend_panel_video", 1040, 800, 520, 400},
    {"frontend_panel_more_games", 1040, 800, 520, 400},
    {"frontend_header_strip", 1040, 176, 520, 88},
    {"frontend_dot", 48, 48, 24, 24},
    {"frontend_dot_selected", 48, 48, 24, 24},
    // Settings.
    {"frontend_header_settings", 1040, 176, 520, 88},
    {"frontend_settings_panel", 1800, 840, 900, 420},
    {"frontend_switch_on", 264, 120, 132, 60},
    {"frontend_switch_off", 264, 120, 132, 60},
    {"frontend_controls_auto", 784, 600, 392, 300},
    {"frontend_controls_manual", 784, 600, 392, 300},
    {"frontend_button_credits", 400, 148, 200, 74},
    {"frontend_button_desktop", 400, 148, 200, 74},
    // The desktop settings screen: the window, the volume, the keys and the adverts.
    {"frontend_header_desktop", 1040, 176, 520, 88},
    {"frontend_desktop_panel", 1800, 920, 900, 460},
    {"frontend_slider_bar", 560, 48, 280, 24},
    {"frontend_slider_knob", 80, 80, 40, 40},
    {"frontend_key_row", 800, 68, 400, 34},
    {"frontend_key_row_waiting", 800, 68, 400, 34},
    // The keyboard's focus, cut into corners and edges to go round a button of any size.
    {"frontend_focus_ring", 128, 128, 64, 64},
    // The ride screen: each ride on and off (the ride's --ride name).
    {"frontend_header_rides", 1040, 176, 520, 88},
    {"frontend_ride_snowboard_on", 540, 400, 270, 200},
    {"frontend_ride_snowboard_off", 540, 400, 270, 200},
    {"frontend_ride_sled_on", 540, 400, 270, 200},
    {"frontend_ride_sled_off", 540, 400, 270, 200},
    {"frontend_ride_ski_on", 540, 400, 270, 200},
    {"frontend_ride_ski_off", 540, 400, 270, 200},
    {"frontend_ride_snowskate_on", 540, 400, 270, 200},
    {"frontend_ride_snowskate_off", 540, 400, 270, 200},
    {"frontend_ride_dazezedi_on", 540, 400, 270, 200},
    {"frontend_ride_dazezedi_off", 540, 400, 270, 200},
    {"frontend_ride_bmx_on", 540, 400, 270, 200},
    {"frontend_ride_bmx_off", 540, 400, 270, 200},
    // Waiting for play or the level select to load.
    {"frontend_hourglass", 96, 144, 48, 72},
    {"frontend_loading_panel", 480, 128, 240, 64},
    // The level select (its backgrounds are the locations' own "locationN_background").
    {"levelselect_title_1", 1120, 192, 560, 96},
    {"levelselect_title_2", 1120, 192, 560, 96},
    {"levelselect_title_3", 1120, 192, 560, 96},
    {"levelselect_title_4", 1120, 192, 560, 96},
    {"levelselect_panel", 1480, 784, 740, 392},
    {"levelselect_button_1", 240, 216, 120, 108},
    {"levelselect_button_2", 240, 216, 120, 108},
    {"levelselect_button_3", 240, 216, 120, 108},
    {"levelselect_button_4", 240, 216, 120, 108},
    {"levelselect_button_locked", 240, 216, 120, 108},
    {"levelselect_button_highlight", 288, 264, 144, 132},
    {"levelselect_page_prev", 168, 160, 84, 80},
    {"levelselect_page_next", 168, 160, 84, 80},
    {"levelselect_icon_no_slams", 60, 60, 30, 30},
    {"levelselect_icon_tokens", 60, 60, 30, 30},
    {"levelselect_icon_score", 60, 60, 30, 30},
    // The credits and the promotion panel.
    {"credits_background", 2560, 1080, 2560 / 1.5, 720},
    {"promo_background", 1600, 1080, 1600 / 1.5, 720},
    {"promo_button_get_it", 480, 176, 240, 88},
};
// clang-format on

// The entry of a name (nullptr when the table has none).
constexpr const FrontendPicture* FindFrontendPicture(std::string_view name) {
    for (const FrontendPicture& p : kFrontendPictures)
        if (name == p.name) return &p;
    return nullptr;
}

// Where things go on the pictures and on the screens, in pixels of a 720-line screen with y up
// and (0, 0) at the centre of the picture or screen. The mock-ups are laid out with these.
namespace layout {

struct Point {
    double x, y;
};

// Title screen.
constexpr Point kLogo{0, 196};
constexpr Point kPlayButton{0, 12};
constexpr double kTitleRowY = -142;                       // settings, rides, leaderboard, achievements
constexpr double kTitleRowX[4] = {-321, -107, 107, 321};  // in that order
constexpr Point kCornerButtonInset{122, 52};              // more games bottom-left, watch video bottom-right

// Every screen with a back button: its centre from the top-left corner.
constexpr Point kBackButtonInset{66, 44};

// Location strip: the panels' centres lie on one row, one stop apart; the page dots under them.
constexpr double kStripPanelY = 22;
constexpr double kStripStop = 580;
constexpr double kStripDotY = -306;
constexpr double kStripDotGap = 34;
// The game's texts on a location panel (size 30), from the panel's centre: the levels finished
// ("0/30", also the races on the ride panel) and the achievements ("0%").
constexpr Point kPanelLevelsText{-90, -152};
constexpr Point kPanelAchievementsText{150, -152};
constexpr double kPanelTextSize = 30;
// The ride panel's second hit area, drawn as a button on it: centre and size.
constexpr Point kRidePanelButton{121, -152};
constexpr Point kRidePanelButtonSize{226, 52};

// Settings: the header and the panel (from the screen's centre), the switches and the
// control-scheme panel on it (from the panel's centre), and the two buttons under it.
constexpr Point kHeader{0, 292};
constexpr Point kSettingsPanel{0, 12};
constexpr Point kSwitches[3] = {{-60, 130}, {-60, 30}, {-60, -70}};  // sound, scream, controls
constexpr Point kControlsPanel{230, -12};
constexpr Point kSettingsButtons[3] = {{-224, -276}, {0, -276}, {224, -276}};  // rides, credits, desktop

// Desktop settings: the panel (from the screen's centre); on it (from its centre) the switches of
// the window and the adverts, the volume slider's track, its percentage (left-aligned, size 18) and
// the rows of the keys, one per action (the action's name left-aligned at kKeyNameLeft, its keys at
// kKeyTextLeft, size 14); the message line under them all (size 16).
constexpr Point kDesktopPanel{0, -10};
constexpr Point kFullscreenSwitch{-70, 140};
constexpr Point kVolumeBar{-230, 0};
constexpr Point kVolumeText{-58, 0};
constexpr Point kAdvertsSwitch{-70, -110};
constexpr Point kFirstKeyRow{225, 160};
constexpr double kKeyRowGap = -36;
constexpr double kKeyNameLeft = -186, kKeyTextLeft = -98;  // from the row's centre
constexpr double kKeyTextSize = 14;
constexpr Point kDesktopMessage{0, -205};

// Ride screen: six cards, three to a row, in the order of the rides.
constexpr double kRideColumnX[3] = {-290, 0, 290};
constexpr double kRideRowY[2] = {78, -146};

// Loading: the panel's text starts this far left of its centre (left-aligned, size 26); the
// hourglass goes beside the panel.
constexpr double kLoadingTextLeft = -62;
constexpr double kLoadingTextSize = 26;

// Level select. Its camera shows 1.5 pixels of a 720-line screen per world unit (orthographic size
// 240), so the slots' gaps of 90 and 80 world units are 135 and 120 pixels here.
constexpr double kLevelSelectPixelsPerUnit = 1.5;
constexpr Point kLevelSelectTitle{0, 296};
constexpr Point kLevelSelectPanel{0, 14};
constexpr Point kFirstSlot{-270, 134};  // slot 1; slot s at + (135 * column, -120 * row)
constexpr Point kSlotGap{135, -120};
constexpr double kLevelSelectDotY = -214;
constexpr double kLevelSelectDotGap = 40;
// On a level button (from its centre): the number (size 46, white over its shadow) and the three
// badge icons, in the in-game panel's order: no slams, all tokens, high score.
constexpr Point kLevelNumber{0, 12};
constexpr double kLevelNumberSize = 46;
constexpr Point kBadgeIcons[3] = {{-34, -26}, {0, -26}, {34, -26}};
// The page buttons from their corners (bottom-left prev, bottom-right next); the level select's
// own insets, 50 by 32 and 42 by 35 world units.
constexpr Point kPageButtonInset{75, 48};
constexpr Point kLevelSelectBackInset{63, 52.5};

// Promotion panel: the get-it button from the panel's centre; the back button top-left.
constexpr Point kGetItButton{224, -190};

}  // namespace layout

}  // namespace frontendpictures
