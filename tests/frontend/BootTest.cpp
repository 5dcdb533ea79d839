// Where a launch starts: the splash without a level or ride on the command line, play with one; and
// the real program going from the splash to play with a tap on the main menu.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "app/Options.h"
#include "frontend/FrontendHarness.h"
#include "game/persistence/GlobalSettings.h"
#include "support/TempDir.h"

namespace {

TEST(Boot, OnlyALaunchWithoutLevelRideOrLevelFileStartsAtTheSplash) {
    struct Case {
        std::vector<std::string> args;
        bool splash;
    } cases[] = {
        {{}, true},
        {{"--headless", "--frames", "10", "--state"}, true},
        {{"--data-dir", "/tmp/x", "--assets", "/tmp/y"}, true},
        {{"--level", "2-5"}, false},
        {{"--ride", "ski"}, false},
        {{"--level-file", "my.txt"}, false},
        {{"--headless", "--ride", "bmx", "--frames", "3"}, false},
    };
    for (const Case& c : cases) {
        const app::ParseResult r = app::ParseCommandLine(c.args);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.options.startAtSplash, c.splash) << (c.args.empty() ? "(none)" : c.args[0]);
    }
    // Options made in code (tests, tools) go straight into play unless they ask for the splash.
    EXPECT_FALSE(app::Options{}.startAtSplash);
}

TEST(Boot, TheSplashLaunchIsStillAFirstLaunch) {
    FrontendHarness h;
    EXPECT_EQ(h.scene(), GlobalSettings::SCENE_START);
    EXPECT_EQ(GlobalSettings::timesPlayed, 1);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLocationNumber, 1);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLevelNumber, 1);
    EXPECT_EQ(h.context().preferences().GetInt("TIMES_PLAYED2"), 1);
}

struct RunResult {
    int status = -1;
    std::string out;
};

RunResult RunGame(const std::string& args) {
    RunResult r;
    FILE* p = popen((std::string(RIDGELINE_BINARY) + " " + args + " 2>/dev/null").c_str(), "r");
    if (!p) return r;
    std::array<char, 8192> buf{};
    while (std::fgets(buf.data(), buf.size(), p))
        r.out += buf.data();
    const int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The scene of every traced frame, with repeats folded: {0, 3, 5, 1} for splash, menu, redirect, play.
std::vector<int> ScenesOf(const std::string& trace, int* lastScene) {
    std::vector<int> scenes;
    const std::regex scene("\"scene\":(-?[0-9]+)");
    for (auto it = std::sregex_iterator(trace.begin(), trace.end(), scene); it != std::sregex_iterator();
         ++it) {
        const int n = std::stoi((*it)[1]);
        if (scenes.empty() || scenes.back() != n) scenes.push_back(n);
        *lastScene = n;
    }
    return scenes;
}

TEST(Boot, TheProgramGoesFromTheSplashToPlayWithATapOnTheMainMenu) {
    TempDir dir;
    // The main menu arrives after about 4.2 s; the tap comes at 5 s, in the middle of the screen.
    const auto input = dir.Write("tap.txt", "5.0 down 0 640 360\n5.05 up 0 640 360\n");
    const RunResult r = RunGame("--headless --frames 420 --trace --input " + input.string() + " --data-dir " +
                                (dir.path() / "data").string());
    ASSERT_EQ(r.status, 0) << r.out.substr(0, 400);
    int last = -1;
    const std::vector<int> scenes = ScenesOf(r.out, &last);
    EXPECT_EQ(scenes, (std::vector<int>{GlobalSettings::SCENE_START, GlobalSettings::SCENE_MENU_A,
                                        GlobalSettings::SCENE_REDIRECT, GlobalSettings::SCENE_INGAME}));
    EXPECT_EQ(last, GlobalSettings::SCENE_INGAME);
    // Play of the first-run selection, level 1 of location 1, is under way.
    const std::string lastLine = r.out.substr(r.out.rfind("{\"frame\":"));
    EXPECT_NE(lastLine.find("\"location\":1,\"level\":1"), std::string::npos) << lastLine;
    EXPECT_EQ(lastLine.find("\"state\":null"), std::string::npos) << lastLine;
}

TEST(Boot, TheProgramWithALevelStillStartsInPlay) {
    TempDir dir;
    const RunResult r =
        RunGame("--headless --frames 1 --state --level 1-2 --data-dir " + (dir.path() / "data").string());
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"scene\":1,"), std::string::npos) << r.out;
}

TEST(Boot, WithoutATapTheProgramWaitsOnTheMainMenu) {
    TempDir dir;
    const RunResult r =
        RunGame("--headless --frames 400 --state --data-dir " + (dir.path() / "data").string());
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"scene\":3,"), std::string::npos) << r.out;
}

}  // namespace
