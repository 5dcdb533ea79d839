// Whole plays of small levels through the real program headless, driven by input timelines: a
// finish and the next level, a crash after a checkpoint, a game over and the continue bought by the
// rewarded video.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/storage/SqlitePreferencesStore.h"
#include "support/TempDir.h"

namespace {

struct Frame {
    long frame;
    double time, x;
    int scene, state, move, menu, level, lives, tokens;
    double score;
};

double Field(const std::string& line, const std::string& key) {
    const auto at = line.find("\"" + key + "\":");
    if (at == std::string::npos || line.compare(at + key.size() + 3, 4, "null") == 0) return -1;
    return std::stod(line.substr(at + key.size() + 3));
}

class PlayRun {
public:
    // A player who has seen the push tip (the first launch sets up everything else).
    PlayRun() {
        engine::Context ctx;
        auto store = engine::OpenSqlitePreferences(data() / "preferences.db");
        store->SetInt("PUSH_TRICK_TIP", 1);
        store->Save();
    }
    std::filesystem::path data() const { return dir_.path() / "data"; }

    std::vector<Frame> Run(const std::string& level, const std::string& input, int frames,
                           bool adverts = false) {
        const std::string fixtures = RIDGELINE_TEST_FIXTURES;
        return RunWith("--level-file " + fixtures + "/levels/" + level + " --input " + fixtures + "/input/" +
                           input + (adverts ? "" : " --no-ads"),
                       frames);
    }
    // The game headless with these arguments and a trace of every frame.
    std::vector<Frame> RunWith(const std::string& args, int frames) {
        const std::string cmd = std::string(RIDGELINE_BINARY) + " --headless --trace --frames " +
                                std::to_string(frames) + " --data-dir " + data().string() + " " + args +
                                " 2>/dev/null";
        std::vector<Frame> out;
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return out;
        std::array<char, 4096> buf{};
        while (std::fgets(buf.data(), buf.size(), p)) {
            const std::string l = buf.data();
            out.push_back({static_cast<long>(Field(l, "frame")), Field(l, "time"), Field(l, "x"),
                           static_cast<int>(Field(l, "scene")), static_cast<int>(Field(l, "state")),
                           static_cast<int>(Field(l, "move")), static_cast<int>(Field(l, "menu")),
                           static_cast<int>(Field(l, "level")), static_cast<int>(Field(l, "lives")),
                           static_cast<int>(Field(l, "tokens")), Field(l, "score")});
        }
        status_ = pclose(p);
        return out;
    }
    int status() const { return status_; }

private:
    TempDir dir_;
    int status_ = -1;
};

// The first frame at or after `from` that satisfies `pred`.
template <class Pred>
std::optional<Frame> First(const std::vector<Frame>& trace, Pred pred, std::size_t from = 0) {
    for (std::size_t i = from; i < trace.size(); ++i)
        if (pred(trace[i])) return trace[i];
    return std::nullopt;
}

// Game states: ready 2, playing 3, level finished 4. Menus: level complete 7, game over 8.
TEST(PlayRun, AFinishShowsTheMenuTwoSecondsAfterTheVictoryStoresEverythingAndNextPlaysOn) {
    PlayRun run;
    const auto trace = run.Run("finish_tokens.txt", "finish_next.txt", 600);
    ASSERT_EQ(run.status(), 0);
    ASSERT_EQ(trace.size(), 600u);

    const auto finished = First(trace, [](const Frame& f) { return f.state == 4; });
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->score, 100) << "one random trick of the automatic controls";
    EXPECT_EQ(finished->lives, 6) << "a finish adds a life";
    EXPECT_EQ(finished->level, 2) << "the tour has moved on";
    const auto menu = First(trace, [](const Frame& f) { return f.menu == 7; });
    ASSERT_TRUE(menu);
    // The victory pose plays out, then the finish waits 2 s.
    EXPECT_NEAR(menu->time - finished->time, 2.4, 0.15);
    // Next: the play scene again, on level 2, with a fresh score and five lives.
    const auto next = First(
        trace, [](const Frame& f) { return f.state == 2; }, menu->frame);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->level, 2);
    EXPECT_EQ(next->score, 0);
    EXPECT_EQ(next->lives, 5);
    EXPECT_EQ(next->x, 32);

    engine::Context ctx;
    auto store = engine::OpenSqlitePreferences(run.data() / "preferences.db");
    EXPECT_EQ(store->GetInt("LEVELS_UNLOCKED_1"), 2);
    EXPECT_EQ(store->GetInt("LEVELS_COMPLETED_1"), 1);
    EXPECT_EQ(store->GetString("SCORES_1").substr(0, 6), "100_0_");
    // All five tokens (1) and no slams (4); the 4300 target was not reached.
    EXPECT_EQ(store->GetString("ACHIEVEMENTS_1").substr(0, 4), "5_0_");
}

TEST(PlayRun, NextAfterTheLastLevelTheGameHasSaysSoAndGoesBackToTheLevelSelect) {
    // A game whose first location ends at level 3 (the finish level of the run above).
    TempDir assets;
    {
        std::ifstream in(std::string(RIDGELINE_TEST_FIXTURES) + "/levels/finish_tokens.txt",
                         std::ios::binary);
        assets.Write("Levels/Location1/Level3.txt", std::string(std::istreambuf_iterator<char>(in), {}));
    }
    PlayRun run;
    const auto trace = run.RunWith("--no-ads --level 1-3 --assets " + assets.path().string() + " --input " +
                                       std::string(RIDGELINE_TEST_FIXTURES) + "/input/finish_next.txt",
                                   900);
    ASSERT_EQ(run.status(), 0);
    const auto menu = First(trace, [](const Frame& f) { return f.menu == 7; });
    ASSERT_TRUE(menu) << "the level-complete menu";
    // Next: the play scene of level 1-4, which does not exist, never enters play ...
    const auto missing = First(
        trace, [](const Frame& f) { return f.scene == 1 && f.state == 0; }, menu->frame);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->level, 4);
    // ... until, a few seconds on, the level select takes over with level 1-3 chosen again.
    const auto back = First(
        trace, [](const Frame& f) { return f.scene == 4; }, missing->frame);
    ASSERT_TRUE(back) << "a dead end";
    EXPECT_NEAR(back->time - missing->time, 4.0, 0.1);
    EXPECT_EQ(back->level, 3);
}

TEST(PlayRun, ACrashAfterACheckpointRestartsThereWithScoreAndTokensRevertedAndALifeLess) {
    PlayRun run;
    const auto trace = run.Run("checkpoint_crash.txt", "checkpoint_crash.txt", 800);
    ASSERT_EQ(run.status(), 0);
    const auto crash = First(trace, [](const Frame& f) { return f.move == 4; });
    ASSERT_TRUE(crash);
    const Frame& before = trace[static_cast<std::size_t>(crash->frame - 2)];
    EXPECT_EQ(before.score, 200) << "a trick before the checkpoint and one after";
    EXPECT_EQ(before.tokens, 2);
    EXPECT_EQ(crash->score, 100) << "back to what the checkpoint saved";
    EXPECT_EQ(crash->tokens, 0);
    EXPECT_EQ(crash->lives, 4);
    const auto restart = First(
        trace, [](const Frame& f) { return f.state == 2; }, crash->frame);
    ASSERT_TRUE(restart);
    EXPECT_NEAR(restart->time - crash->time, 2.0, 0.05);
    EXPECT_EQ(restart->x, 90) << "the checkpoint cell's column x 10";
    EXPECT_EQ(restart->lives, 4);
}

TEST(PlayRun, AGameOverOpensItsMenuAfterTheRecoveryAndTheRewardedVideoContinues) {
    PlayRun run;
    const auto trace = run.Run("crash_start.txt", "game_over_continue.txt", 2100, /*adverts=*/true);
    ASSERT_EQ(run.status(), 0);
    const auto lastCrash = First(trace, [](const Frame& f) { return f.move == 4 && f.lives == 0; });
    ASSERT_TRUE(lastCrash);
    // No menu while the rider is still slamming; it opens with the recovery, 2 s later.
    const auto menu = First(trace, [](const Frame& f) { return f.menu == 8; });
    ASSERT_TRUE(menu);
    EXPECT_NEAR(menu->time - lastCrash->time, 2.0, 0.05);
    EXPECT_EQ(menu->state, 2);
    // The video is watched to the end and closed: five lives, the menu gone, play again.
    const auto continued = First(
        trace, [](const Frame& f) { return f.lives == 5 && f.menu == 0; }, menu->frame);
    ASSERT_TRUE(continued);
    const auto playing = First(
        trace, [](const Frame& f) { return f.state == 3; }, continued->frame);
    ASSERT_TRUE(playing);
    EXPECT_EQ(playing->lives, 5);
}

}  // namespace
