// Whole plays of small levels through the real program headless, driven by input timelines: a
// finish and the next level, a crash after a checkpoint, a game over and the continue bought by the
// rewarded video (or another go), the menus' roads both by touch and from the keyboard alone, P
// pausing and resuming, and the best scores of one launch kept by the next.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/storage/SqlitePreferencesStore.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

struct Frame {
    long frame;
    double time, x;
    int scene, state, move, menu, level, lives, tokens;
    double score;
};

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

    // `extra` goes to the program after the other options.
    std::vector<Frame> Run(const std::string& level, const std::string& input, int frames,
                           bool adverts = false, const std::string& extra = "") {
        const std::string fixtures = RIDGELINE_TEST_FIXTURES;
        return RunWith(std::string(adverts ? "" : "--no-ads") + " --level-file " + fixtures + "/levels/" +
                           level + " --input " + fixtures + "/input/" + input +
                           (extra.empty() ? "" : " " + extra),
                       frames);
    }
    // The game headless with these arguments, traced frame by frame.
    std::vector<Frame> RunWith(const std::string& args, int frames) {
        const ProgramRun run = RunGame("--headless --trace --frames " + std::to_string(frames) +
                                       " --data-dir " + data().string() + " " + args);
        status_ = run.status;
        std::vector<Frame> out;
        for (const std::string& l : run.Lines())
            out.push_back({static_cast<long>(StateField(l, "frame")), StateField(l, "time"),
                           StateField(l, "x"), static_cast<int>(StateField(l, "scene")),
                           static_cast<int>(StateField(l, "state")), static_cast<int>(StateField(l, "move")),
                           static_cast<int>(StateField(l, "menu")), static_cast<int>(StateField(l, "level")),
                           static_cast<int>(StateField(l, "lives")),
                           static_cast<int>(StateField(l, "tokens")), StateField(l, "score")});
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

// Every event of a timeline is a key: no touch and no pointer.
void ExpectKeysOnly(const std::string& input) {
    std::ifstream in(std::string(RIDGELINE_TEST_FIXTURES) + "/input/" + input);
    ASSERT_TRUE(in) << input;
    std::string line;
    int keys = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string seconds, verb;
        fields >> seconds >> verb;
        EXPECT_EQ(verb, "key") << input << ": " << line;
        ++keys;
    }
    EXPECT_GT(keys, 0) << input;
}

// The timelines that play a road with touches, and the ones that play it from the keyboard alone.
struct Timeline {
    const char* file;
    bool keysOnly;
};

// The finish of finish_tokens.txt, its level-complete menu, Next at 8 s, and what the store holds.
void ExpectFinishAndNext(const PlayRun& run, const std::vector<Frame>& trace) {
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
    // Next pressed at 8 s acts a quarter second later, and the level loads again.
    EXPECT_NEAR(next->time, 8.3, 0.05);

    engine::Context ctx;
    auto store = engine::OpenSqlitePreferences(run.data() / "preferences.db");
    EXPECT_EQ(store->GetInt("LEVELS_UNLOCKED_1"), 2);
    EXPECT_EQ(store->GetInt("LEVELS_COMPLETED_1"), 1);
    EXPECT_EQ(store->GetString("SCORES_1").substr(0, 6), "100_0_");
    // All five tokens (1) and no slams (4); the 4300 target was not reached.
    EXPECT_EQ(store->GetString("ACHIEVEMENTS_1").substr(0, 4), "5_0_");
}

// Game states: ready 2, playing 3, level finished 4. Menus: level complete 7, game over 8.
TEST(PlayRun, AFinishShowsTheMenuTwoSecondsAfterTheVictoryStoresEverythingAndNextPlaysOn) {
    // Taps on the screen's halves and on Next; or Left Shift, Space, and Return on Next, where the
    // level-complete menu's focus starts.
    for (const Timeline t : {Timeline{"finish_next.txt", false}, Timeline{"finish_next_keys.txt", true}}) {
        SCOPED_TRACE(t.file);
        if (t.keysOnly) ExpectKeysOnly(t.file);
        PlayRun run;
        const auto trace = run.Run("finish_tokens.txt", t.file, 600);
        ASSERT_EQ(run.status(), 0);
        ASSERT_EQ(trace.size(), 600u);
        ExpectFinishAndNext(run, trace);
    }
}

TEST(PlayRun, AFinishInALaterLaunchKeepsTheBestScoresAndBadgesOfTheOtherLevels) {
    PlayRun run;
    // The same small level played as level 1-3, then, in the next launch, as level 1-1.
    ASSERT_FALSE(run.Run("finish_tokens.txt", "finish_next.txt", 500, false, "--level 1-3").empty());
    ASSERT_EQ(run.status(), 0);
    ASSERT_FALSE(run.Run("finish_tokens.txt", "finish_next.txt", 500, false, "--level 1-1").empty());
    ASSERT_EQ(run.status(), 0);

    engine::Context ctx;
    auto store = engine::OpenSqlitePreferences(run.data() / "preferences.db");
    EXPECT_EQ(store->GetString("SCORES_1").substr(0, 14), "100_0_100_0_0_");
    EXPECT_EQ(store->GetString("ACHIEVEMENTS_1").substr(0, 10), "5_0_5_0_0_");
}

TEST(PlayRun, NextIntoALevelThatCannotBeLoadedSaysSoAndGoesBackToTheLevelSelect) {
    // Level 3 is the finish level of the run above, and the level after it cannot be loaded (a
    // file that is no level stands in front of the shipped one), as a level the game does not have.
    TempDir assets;
    {
        std::ifstream in(std::string(RIDGELINE_TEST_FIXTURES) + "/levels/finish_tokens.txt",
                         std::ios::binary);
        assets.Write("Levels/Location1/Level3.txt", std::string(std::istreambuf_iterator<char>(in), {}));
        assets.Write("Levels/Location1/Level4.txt", "this is no level\n");
    }
    PlayRun run;
    const auto trace = run.RunWith("--no-ads --level 1-3 --assets " + assets.path().string() + " --input " +
                                       std::string(RIDGELINE_TEST_FIXTURES) + "/input/finish_next.txt",
                                   900);
    ASSERT_EQ(run.status(), 0);
    const auto menu = First(trace, [](const Frame& f) { return f.menu == 7; });
    ASSERT_TRUE(menu) << "the level-complete menu";
    // Next: the play scene of level 1-4, which cannot be loaded, never enters play ...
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

TEST(PlayRun, AGameOverOpensItsMenuAfterTheRecoveryAndItsContinueOrReplayPlaysOn) {
    struct Case {
        const char* name;
        Timeline input;
        bool adverts;
        long from, to;  // the frames (60 a second) in which play goes on with five lives
    } cases[] = {
        // A tap on the video continue, or Return on it (the focus starts there while a video can be
        // watched); the video (the game's clock stands still under it) is closed with Escape at
        // 32.5 s, and the reward is the continue.
        {"tap, the video", {"game_over_continue.txt", false}, true, 1950, 1952},
        {"keys, the video", {"game_over_keys.txt", true}, true, 1950, 1952},
        // Without adverts the focus starts on replay: Return at 26.5 s, and a quarter second later
        // the level starts again.
        {"keys, no adverts", {"game_over_keys.txt", true}, false, 1605, 1607},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.input.keysOnly) ExpectKeysOnly(c.input.file);
        PlayRun run;
        const auto trace = run.Run("crash_start.txt", c.input.file, 2100, c.adverts);
        ASSERT_EQ(run.status(), 0);
        const auto lastCrash = First(trace, [](const Frame& f) { return f.move == 4 && f.lives == 0; });
        ASSERT_TRUE(lastCrash);
        // No menu while the rider is still slamming; it opens with the recovery, 2 s later.
        const auto menu = First(trace, [](const Frame& f) { return f.menu == 8; });
        ASSERT_TRUE(menu);
        EXPECT_NEAR(menu->time - lastCrash->time, 2.0, 0.05);
        EXPECT_EQ(menu->state, 2);
        // Five lives, the menu gone, play again.
        const auto goesOn = First(
            trace, [](const Frame& f) { return f.lives == 5 && f.menu == 0; }, menu->frame);
        ASSERT_TRUE(goesOn);
        EXPECT_GE(goesOn->frame, c.from);
        EXPECT_LE(goesOn->frame, c.to);
        const auto playing = First(
            trace, [](const Frame& f) { return f.state == 3; }, goesOn->frame);
        ASSERT_TRUE(playing);
        EXPECT_EQ(playing->lives, 5);
    }
}

TEST(PlayRun, OnTheKeyboardPPausesTheRunAndPResumesIt) {
    ExpectKeysOnly("pause_resume_keys.txt");
    PlayRun run;
    const auto trace = run.Run("finish_tokens.txt", "pause_resume_keys.txt", 900);
    ASSERT_EQ(run.status(), 0);
    const auto paused = First(trace, [](const Frame& f) { return f.menu == 3; });
    ASSERT_TRUE(paused);
    EXPECT_NEAR(paused->time, 2.5, 0.02);
    const auto resumed = First(
        trace, [](const Frame& f) { return f.menu == 0; }, paused->frame);
    ASSERT_TRUE(resumed);
    EXPECT_NEAR(resumed->time, 4.0, 0.02);
    // Frozen under the menu, moving again after it.
    EXPECT_EQ(trace[static_cast<std::size_t>(resumed->frame - 2)].x, paused->x);
    const Frame& later = trace[static_cast<std::size_t>(resumed->frame + 30)];
    EXPECT_GT(later.x, resumed->x);
    EXPECT_EQ(later.menu, 0) << "the key's tap on the pause button did not open the menu again";
    EXPECT_TRUE(First(
        trace, [](const Frame& f) { return f.state == 4; }, resumed->frame))
        << "the run went on to the finish";
}

}  // namespace
