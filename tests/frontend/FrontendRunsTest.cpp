// The real program through the front end, headless, played from key timelines: a fresh install into
// level 1-1 with Return alone; the second location's level select once the first location's five
// first levels are done; and the credits from the settings screen, run to their end or left with a
// key. The state lines name the scene and the menu's screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/storage/SqlitePreferencesStore.h"
#include "game/persistence/GlobalSettings.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

constexpr int kStart = GlobalSettings::SCENE_START, kPlay = GlobalSettings::SCENE_INGAME,
              kCredits = GlobalSettings::SCENE_ENDGAME, kMenu = GlobalSettings::SCENE_MENU_A,
              kLevelSelect = GlobalSettings::SCENE_MENU_B, kRedirect = GlobalSettings::SCENE_REDIRECT;

ProgramRun RunWith(const TempDir& dir, const std::string& timeline, int frames,
                   const std::string& extra = "") {
    return RunGame("--headless --no-ads --trace --frames " + std::to_string(frames) + " --data-dir " +
                   (dir.path() / "data").string() + " --input " + RIDGELINE_TEST_FIXTURES + "/input/" +
                   timeline + extra);
}

// The menu values of the lines of one scene, repeats folded.
std::vector<int> MenusIn(const ProgramRun& run, int scene) {
    std::vector<int> menus;
    for (const std::string& line : run.Lines()) {
        if (StateField(line, "scene") != scene) continue;
        const int menu = static_cast<int>(StateField(line, "menu"));
        if (menus.empty() || menus.back() != menu) menus.push_back(menu);
    }
    return menus;
}

int FramesIn(const ProgramRun& run, int scene) {
    int n = 0;
    for (const std::string& line : run.Lines())
        n += StateField(line, "scene") == scene;
    return n;
}

TEST(FrontendRuns, AFreshInstallReachesLevelOneOneWithReturnAlone) {
    TempDir dir;
    const ProgramRun r = RunWith(dir, "frontend_fresh_install.txt", 480);
    ASSERT_EQ(r.status, 0) << r.LastLine();
    EXPECT_EQ(ScenesOf(r.out), (std::vector<int>{kStart, kMenu, kRedirect, kPlay}));
    EXPECT_EQ(MenusIn(r, kMenu), (std::vector<int>{0, 1})) << "the title, then the strip";
    const std::string last = r.LastLine();
    EXPECT_EQ(StateField(last, "location"), 1) << last;
    EXPECT_EQ(StateField(last, "level"), 1) << last;
    EXPECT_GE(StateField(last, "state"), 2) << "play has its level";
}

TEST(FrontendRuns, AfterLocationOnesFirstFiveLevelsTheSecondLocationsFirstLevelStartsFromItsLevelSelect) {
    TempDir dir;
    {
        // An earlier launch finished levels 1-1 to 1-5.
        engine::Context ctx;
        auto store = engine::OpenSqlitePreferences(dir.path() / "data" / "preferences.db");
        store->SetInt("TIMES_PLAYED2", 6);
        store->SetInt("SOUND_ENABLED", 1);
        store->SetInt("LEVELS_UNLOCKED_1", 6);
        store->SetInt("LEVELS_COMPLETED_1", 5);
        store->SetInt("LEVELS_UNLOCKED_2", 1);
        store->SetInt("MENU_PANEL_NUMBER", 1);
        store->Save();
    }
    // The second location's first level, a small one of the test's own (the game's own levels of
    // that location are not this test's business).
    dir.Write("assets/Levels/Location2/Level1.txt",
              "0,0,0,0,0,0,0,0,0,0\n0,0,0,0,0,0,0,0,0,0\n1,1,1,1,1,1,1,1,1,96\n");
    const ProgramRun r =
        RunWith(dir, "frontend_second_location.txt", 600, " --assets " + (dir.path() / "assets").string());
    ASSERT_EQ(r.status, 0) << r.LastLine();
    EXPECT_EQ(ScenesOf(r.out), (std::vector<int>{kStart, kMenu, kLevelSelect, kPlay}));
    EXPECT_EQ(MenusIn(r, kMenu), (std::vector<int>{0, 1}));
    EXPECT_EQ(MenusIn(r, kLevelSelect), (std::vector<int>{3})) << "the two-page level select";
    const std::string last = r.LastLine();
    EXPECT_EQ(StateField(last, "location"), 2) << last;
    EXPECT_EQ(StateField(last, "level"), 1) << last;
    EXPECT_GE(StateField(last, "state"), 2) << last;
}

TEST(FrontendRuns, TheCreditsFromTheSettingsScreenReturnAfterTheirRunOrAtOnceAfterAKey) {
    {
        TempDir dir;
        const ProgramRun r = RunWith(dir, "frontend_credits.txt", 60 * 54);
        ASSERT_EQ(r.status, 0) << r.LastLine();
        EXPECT_EQ(ScenesOf(r.out), (std::vector<int>{kStart, kMenu, kCredits, kMenu}));
        EXPECT_EQ(MenusIn(r, kMenu), (std::vector<int>{0, 4, 0})) << "title, settings, and the title again";
        // 2.8 s of pause and 41 s of scroll at 60 frames a second, and the frame after.
        const int frames = FramesIn(r, kCredits);
        EXPECT_GE(frames, 43.8 * 60);
        EXPECT_LE(frames, 43.8 * 60 + 4);
    }
    {
        TempDir dir;
        const ProgramRun r = RunWith(dir, "frontend_credits_key.txt", 60 * 10);
        ASSERT_EQ(r.status, 0) << r.LastLine();
        EXPECT_EQ(ScenesOf(r.out), (std::vector<int>{kStart, kMenu, kCredits, kMenu}));
        // The credits come at about 6.85 s; the key at 8 s is seen by the frame that ends at 8 s (line
        // 480), which shows the hourglass, and the menu is there on the next.
        int firstCredits = -1, firstMenuAfter = -1;
        for (const std::string& line : r.Lines()) {
            const int frame = static_cast<int>(StateField(line, "frame"));
            const int scene = static_cast<int>(StateField(line, "scene"));
            if (scene == kCredits && firstCredits < 0) firstCredits = frame;
            if (scene == kMenu && firstCredits >= 0 && firstMenuAfter < 0) firstMenuAfter = frame;
        }
        EXPECT_EQ(firstMenuAfter, 8 * 60 + 1);
    }
}

}  // namespace
