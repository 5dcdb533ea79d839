// Launch after launch on one data folder, through the real program from its splash screen, as a
// player who only presses Return at the menus: every launch reaches play, and a finished level
// leads the next launch on to the level after it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/persistence/GlobalSettings.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

constexpr int kPlay = GlobalSettings::SCENE_INGAME;
constexpr int kLevelComplete = 7;  // the menu mode of the level-complete menu
constexpr int kPushTip = 6, kReady = 2, kPlaying = 3;

class Relaunch : public ::testing::Test {
protected:
    ProgramRun Launch(int frames) const {
        return RunGame("--headless --no-ads --trace --frames " + std::to_string(frames) + " --data-dir " +
                       (dir_.path() / "data").string() + " --input " + RIDGELINE_TEST_FIXTURES +
                       "/input/relaunch_return.txt");
    }

private:
    TempDir dir_;
};

// The first line of a launch in which play has loaded its level.
std::optional<std::string> FirstPlayLine(const ProgramRun& run) {
    for (const std::string& l : run.Lines())
        if (StateField(l, "scene") == kPlay && StateField(l, "state") >= kReady) return l;
    return std::nullopt;
}

void ExpectPlayOf(const std::string& line, int location, int level) {
    EXPECT_EQ(StateField(line, "location"), location) << line;
    EXPECT_EQ(StateField(line, "level"), level) << line;
    // A level that did not load leaves the rider without a state.
    EXPECT_GE(StateField(line, "state"), kReady) << line;
}

TEST_F(Relaunch, EveryLaunchReachesPlayAndAFinishedLevelLeadsTheNextLaunchOn) {
    const std::vector<int> throughRedirect = {GlobalSettings::SCENE_START, GlobalSettings::SCENE_MENU_A,
                                              GlobalSettings::SCENE_REDIRECT, kPlay};

    // A fresh install: level 1-1 through the redirect; the push tip of the first play is up.
    const ProgramRun first = Launch(900);
    ASSERT_EQ(first.status, 0) << first.LastLine();
    EXPECT_EQ(ScenesOf(first.out), throughRedirect);
    ExpectPlayOf(first.LastLine(), 1, 1);
    EXPECT_EQ(StateField(first.LastLine(), "state"), kPushTip);

    // The second launch takes the same road to the same level (the first launch left its start
    // point as the level's checkpoint), and this time plays it to the finish: level 1-1 rides down
    // to its finish in about 78 s without a push.
    const ProgramRun second = Launch(5400);
    ASSERT_EQ(second.status, 0) << second.LastLine();
    EXPECT_EQ(ScenesOf(second.out), throughRedirect);
    const auto firstPlay = FirstPlayLine(second);
    ASSERT_TRUE(firstPlay);
    ExpectPlayOf(*firstPlay, 1, 1);
    EXPECT_EQ(StateField(*firstPlay, "x"), 32) << "the start of the level";
    const std::string finished = second.LastLine();
    EXPECT_EQ(StateField(finished, "menu"), kLevelComplete) << finished;
    EXPECT_EQ(StateField(finished, "level"), 2) << "the tour has moved on";

    // With two levels of location 1 open the main menu leads to the level select, which starts the
    // level after the one finished.
    const ProgramRun third = Launch(900);
    ASSERT_EQ(third.status, 0) << third.LastLine();
    EXPECT_EQ(ScenesOf(third.out),
              (std::vector<int>{GlobalSettings::SCENE_START, GlobalSettings::SCENE_MENU_A,
                                GlobalSettings::SCENE_MENU_B, kPlay}));
    ExpectPlayOf(third.LastLine(), 1, 2);
    EXPECT_EQ(StateField(third.LastLine(), "state"), kPlaying);
}

}  // namespace
