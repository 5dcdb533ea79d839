// How the window opens, remembered in the desktop settings file.
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "game/persistence/DesktopSettings.h"
#include "support/TempDir.h"

namespace {

// Writes window settings through one DesktopSettings object, reads them back through another on
// the same folder, then loads malformed files and expects the defaults plus a reported problem.
TEST(WindowSettings, SizeAndFullscreenRoundTripAndBadValuesKeepTheDefaults) {
    engine::Context ctx;
    TempDir dir;
    {
        DesktopSettings s(DesktopSettings::FileIn(dir.path()));
        s.Load();
        // Nothing has been saved yet, so no size is held and fullscreen is off.
        EXPECT_FALSE(s.windowSize().has_value());
        EXPECT_FALSE(s.windowFullscreen());
        EXPECT_TRUE(s.SetWindowSize(1600, 900));
        EXPECT_TRUE(s.SetWindowFullscreen(true));
    }
    {
        // This new object can learn 1600 x 900 only from disk, so the values must be stored once
        // the first object is gone.
        DesktopSettings s(DesktopSettings::FileIn(dir.path()));
        s.Load();
        ASSERT_TRUE(s.windowSize().has_value());
        EXPECT_EQ(*s.windowSize(), std::make_pair(1600, 900));
        EXPECT_TRUE(s.windowFullscreen());
    }
    // 100x100 is well formed yet still refused; the others lack numbers, lack a height or carry a
    // trailing x.
    for (const char* bad :
         {"window.size = huge", "window.size = 100x100", "window.size = 1280x", "window.size = 12x8x"}) {
        dir.Write("settings.ini", std::string(bad) + "\nwindow.fullscreen = maybe\n");
        DesktopSettings s(DesktopSettings::FileIn(dir.path()));
        s.Load();
        EXPECT_FALSE(s.windowSize().has_value()) << bad;
        EXPECT_FALSE(s.windowFullscreen()) << bad;
        EXPECT_FALSE(s.problems().empty()) << bad;
    }
}

}  // namespace
