// Ghosts through the real program: scripted plays of a small level (standing in for level 1-1)
// that keep, keep out and replace the best run and show it as the ghost of the next play; the
// switch from the settings file and the command line; --replay; and the build step that makes a
// level's demo run from its proof.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/SqlitePreferencesStore.h"
#include "persistence/PersistenceTestSupport.h"
#include "support/GhostBytes.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using persistence_test::ReadFile;

const std::string kFixtures = RIDGELINE_TEST_FIXTURES;

// A folder of assets whose level 1-1 is the finish_tokens fixture (pushes, five tokens, a finish at
// column 16, reached in about five seconds) without a demo run (an empty file, which is no ghost,
// stands in front of the shipped level's), and the data folder of a player who has seen the
// first-time tips, so the fixture timelines play as written.
struct GhostPlay {
    TempDir dir;
    GhostPlay() {
        dir.Write("assets/Levels/Location1/Level1.txt", ReadFile(kFixtures + "/levels/finish_tokens.txt"));
        dir.Write("assets/RecordingsBIN/Record1.bytes", "");
        SeenTips();
    }
    void SeenTips() const {
        fs::create_directories(data());
        auto store = engine::OpenSqlitePreferences(data() / "preferences.db");
        store->SetInt("PUSH_TRICK_TIP", 1);
        store->SetInt("MULTI_TRICK_TIP", 1);
        store->Save();
    }
    fs::path assets() const { return dir.path() / "assets"; }
    fs::path data() const { return dir.path() / "data"; }
    fs::path best() const { return data() / "ghosts" / "1-1-snowboard.bytes"; }
    // Plays an input of the fixtures for 480 frames (8 s).
    ProgramRun Play(const std::string& input, const std::string& more = "") const {
        return RunGame("--headless --level 1-1 --frames 480 --trace --assets " + assets().string() +
                       " --data-dir " + data().string() + " --input " + kFixtures + "/input/" + input + " " +
                       more);
    }
};

double Field(const std::string& line, const std::string& key) {
    return StateField(line, key);
}

bool HasGhost(const std::string& line) {
    return line.find("\"ghostX\":null") == std::string::npos && line.find("\"ghostX\":") != std::string::npos;
}

// The lines of the frames in play (state 3).
std::vector<std::string> PlayingLines(const ProgramRun& r) {
    std::vector<std::string> out;
    for (const std::string& line : r.Lines())
        if (line.rfind("{\"frame\":", 0) == 0 && Field(line, "state") == 3) out.push_back(line);
    return out;
}

TEST(GhostRuns, AFinishKeepsItsRunAndOnlyAHigherScoreReplacesItAndTheNextPlayShowsIt) {
    const fs::path shots = fs::path(RIDGELINE_GENERATED_ASSETS).parent_path() / "screenshots";
    fs::create_directories(shots);
    GhostPlay g;
    // The first finish: 100 points (one trick), and no best run yet. It shows no ghost.
    ProgramRun r = g.Play("finish_next.txt");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(Field(r.LastLine(), "score"), 100);
    for (const std::string& line : PlayingLines(r))
        ASSERT_FALSE(HasGhost(line)) << line;
    ASSERT_TRUE(fs::exists(g.best()));
    EXPECT_EQ(ReadFile(g.best().string().substr(0, g.best().string().size() - 6) + ".score"), "100\n");
    const std::string first = ReadFile(g.best());
    // A count, then 20 bytes a frame of play.
    EXPECT_EQ((first.size() - 4) % 20, 0u);
    EXPECT_EQ(first.size(), fs::file_size(g.data() / "recordfile.bytes") + 4);

    // 0 points: the best run stays; this play shows it from its first playing frame on.
    r = g.Play("ghost_low.txt");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(Field(r.LastLine(), "score"), 0);
    const std::vector<std::string> playing = PlayingLines(r);
    ASSERT_GE(playing.size(), 200u);
    for (std::size_t i = 0; i < 200; ++i)
        ASSERT_TRUE(HasGhost(playing[i])) << playing[i];
    EXPECT_EQ(ReadFile(g.best()), first);

    // 200 points: a new best run, shown by the next play.
    r = g.Play("ghost_high.txt");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(Field(r.LastLine(), "score"), 200);
    const std::string second = ReadFile(g.best());
    EXPECT_NE(second, first);
    EXPECT_EQ(second.size(), fs::file_size(g.data() / "recordfile.bytes") + 4);
    r = g.Play("ghost_low.txt", "--frames 200 --screenshot " + (shots / "ghost_best_run_ahead.png").string());
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(HasGhost(r.LastLine())) << r.LastLine();
    EXPECT_GT(Field(r.LastLine(), "ghostX"), Field(r.LastLine(), "x")) << "the better run is ahead";
}

TEST(GhostRuns, TheSwitchComesFromTheSettingsFileAndTheCommandLineForOneRun) {
    struct Case {
        const char* settings;  // settings.ini's ghost line, or none
        const char* option;
        bool demoThere;
        bool shown;
    } cases[] = {
        {nullptr, "", true, true},         // best by default: no best run, so the demo
        {"ghost = off", "", true, false},  // off
        {"ghost = off", "--ghost best", true, true},
        {"ghost = demo", "", false, false},  // no demo of this level
        {"ghost = best", "--ghost off", true, false},
        {"ghost = sideways", "", true, true},  // not a switch position: the default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.settings ? c.settings : "no line") + " " + c.option);
        GhostPlay g;
        if (c.settings) g.dir.Write("data/settings.ini", std::string(c.settings) + "\n");
        if (c.demoThere) g.dir.Write("assets/RecordingsBIN/Record1.bytes", ghostbytes::StraightGhost());
        const ProgramRun r = g.Play("ghost_low.txt", std::string("--frames 150 ") + c.option);
        ASSERT_EQ(r.status, 0);
        EXPECT_EQ(HasGhost(r.LastLine()), c.shown) << r.LastLine();
        // --ghost is for the run: the file keeps what it said.
        const std::string settings = ReadFile(g.data() / "settings.ini");
        EXPECT_NE(settings.find(c.settings ? c.settings : "ghost = best"), std::string::npos) << settings;
    }
    const ProgramRun bad = RunGame("--headless --ghost sometimes", /*withLog=*/true);
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("--ghost: 'sometimes' is not one of best, demo, off"), std::string::npos)
        << bad.out;
}

TEST(GhostReplay, PlaysAGhostFileAsTheOnlyRiderFrameForFrame) {
    GhostPlay g;
    const ProgramRun original = g.Play("ghost_high.txt");
    ASSERT_EQ(original.status, 0);
    ASSERT_TRUE(fs::exists(g.best()));
    const std::vector<std::string> played = PlayingLines(original);

    // The best run by its name (level 1-1, the snowboard), and the last run's recording with the
    // level given.
    for (const std::string& file : {g.best().string(), (g.data() / "recordfile.bytes").string()}) {
        SCOPED_TRACE(file);
        const ProgramRun r =
            RunGame("--headless --frames 420 --trace --assets " + g.assets().string() + " --data-dir " +
                    (g.dir.path() / "review").string() + " --replay " + file +
                    (file.find("recordfile") != std::string::npos ? " --level 1-1" : ""));
        ASSERT_EQ(r.status, 0);
        const std::vector<std::string> replayed = PlayingLines(r);
        ASSERT_GE(replayed.size(), 200u);
        // The ghost rides where the rider rode, frame for frame; the rider itself never moves.
        std::size_t compared = 0;
        for (std::size_t i = 0; i < replayed.size() && i < played.size(); ++i) {
            if (Field(played[i], "state") != 3 || !HasGhost(replayed[i])) break;
            ASSERT_NEAR(Field(replayed[i], "ghostX"), Field(played[i], "x"), 1e-3) << i;
            ASSERT_NEAR(Field(replayed[i], "ghostY"), Field(played[i], "y"), 1e-3) << i;
            EXPECT_EQ(Field(replayed[i], "x"), 32);
            ++compared;
        }
        EXPECT_GE(compared, 200u);
        EXPECT_EQ(Field(r.LastLine(), "level"), 1);
        EXPECT_EQ(Field(r.LastLine(), "ride"), 0);
        EXPECT_FALSE(fs::exists(g.dir.path() / "review" / "ghosts")) << "a replay keeps no run";
    }

    // The name gives the ride.
    fs::copy_file(g.best(), g.dir.path() / "2-5-bmx.bytes");
    g.dir.Write("assets/Levels/Location2/Level5.txt", ReadFile(kFixtures + "/levels/finish_tokens.txt"));
    ProgramRun r = RunGame("--headless --frames 10 --state --assets " + g.assets().string() + " --data-dir " +
                           (g.dir.path() / "review").string() + " --replay " +
                           (g.dir.path() / "2-5-bmx.bytes").string());
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(Field(r.LastLine(), "ride"), 5);
    EXPECT_EQ(Field(r.LastLine(), "location"), 2);
    EXPECT_EQ(Field(r.LastLine(), "level"), 5);

    // What is not a ghost file is refused before the game starts.
    g.dir.Write("short.bytes", "abc");
    struct Bad {
        std::string file;
        const char* says;
    } bad[] = {{(g.dir.path() / "none.bytes").string(), "does not exist"},
               {(g.dir.path() / "short.bytes").string(), "not a ghost file"},
               {g.dir.path().string(), "is a folder"}};
    for (const Bad& b : bad) {
        r = RunGame("--headless --frames 1 --replay " + b.file, /*withLog=*/true);
        EXPECT_EQ(r.status, 2) << b.file;
        EXPECT_NE(r.out.find(b.says), std::string::npos) << r.out;
    }
}

TEST(DemoGhosts, TheBuildStepPlaysAProofIntoTheLevelsDemoRun) {
    GhostPlay g;
    const fs::path demo = g.assets() / "RecordingsBIN" / "Record1.bytes";
    auto step = [&](const std::string& proof) {
        const std::string cmd =
            std::string(RIDGELINE_CMAKE) + " -DPROGRAM=" + RIDGELINE_BINARY + " -DPROOF=" + proof +
            " -DLOCATION=1 -DLEVEL=1 -DRIDE=snowboard -DOUT=" + demo.string() +
            " -DWORK=" + (g.dir.path() / "work").string() + " -DASSETS=" + g.assets().string() + " -P " +
            RIDGELINE_DEMO_GHOST_SCRIPT + " > " + (g.dir.path() / "step.txt").string() + " 2>&1";
        return std::system(cmd.c_str());
    };
    // A proof is played as a new player plays (the push tip comes up and is closed).
    ASSERT_EQ(step(kFixtures + "/input/ghost_proof.txt"), 0) << ReadFile(g.dir.path() / "step.txt");
    ASSERT_GT(fs::file_size(demo), 4u);

    // The demo is the proof's run, as a new player's play of it keeps it as the best run.
    fs::remove_all(g.data());
    ASSERT_EQ(g.Play("ghost_proof.txt", "--frames 600").status, 0);
    EXPECT_EQ(ReadFile(demo), ReadFile(g.best()));

    // A player sees it from the start, on the demo setting or before a best run of their own.
    for (const char* option : {"--ghost demo", ""}) {
        SCOPED_TRACE(option);
        fs::remove_all(g.data());
        g.SeenTips();
        const std::vector<std::string> lines =
            PlayingLines(g.Play("ghost_low.txt", std::string("--frames 200 ") + option));
        ASSERT_GE(lines.size(), 100u);
        EXPECT_EQ(Field(lines[0], "ghostX"), 32);
        for (std::size_t i = 0; i < 100; ++i)
            ASSERT_TRUE(HasGhost(lines[i])) << lines[i];
    }

    // A proof that does not finish the level makes no demo, and says so.
    g.dir.Write("short-proof.txt", "# frames 90\n1.5 down 0 200 300\n1.55 up 0 200 300\n");
    fs::remove(demo);
    EXPECT_NE(step((g.dir.path() / "short-proof.txt").string()), 0);
    EXPECT_FALSE(fs::exists(demo));
    EXPECT_NE(ReadFile(g.dir.path() / "step.txt").find("does not finish level 1-1"), std::string::npos)
        << ReadFile(g.dir.path() / "step.txt");
}

}  // namespace
