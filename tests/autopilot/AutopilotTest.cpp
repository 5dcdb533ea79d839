// The autopilot's pieces: its session plays the same game as the real program given the same taps,
// the search finds the one tap a small level needs, and a level it cannot prove is reported as such,
// with the reason.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "BeamSearch.h"
#include "Replay.h"
#include "Session.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {

using autopilot::Action;

const std::string kPitLevel = std::string(RIDGELINE_TEST_FIXTURES) + "/levels/pit_jump.txt";

// A state line without the sounds that are playing (the test's silent sound backend and the
// program's own may hear differently; nothing else may differ).
std::string WithoutSounds(const std::string& line) {
    return line.substr(0, line.find(",\"sounds\":"));
}

std::string Timeline(const autopilot::Session& s, const std::vector<autopilot::Decision>& taps) {
    std::string text;
    for (const autopilot::Decision& d : taps)
        for (const std::string& l : s.TimelineLines(d.action, d.frame))
            text += l + "\n";
    return text;
}

std::unique_ptr<autopilot::Session> StartSession(const TempDir& dir, std::vector<std::string> play) {
    play.insert(play.begin(), "--headless");
    play.insert(play.end(), {"--data-dir", (dir.path() / "session").string()});
    std::string error;
    auto s = autopilot::Session::Start(play, error);
    EXPECT_TRUE(s) << error;
    return s;
}

TEST(AutopilotSession, PlaysFrameForFrameWhatTheProgramPlaysFromTheSameTimeline) {
    engine::SetLogSink([](std::string_view) {});
    TempDir dir;
    auto s = StartSession(dir, {"--level", "1-1"});
    ASSERT_TRUE(s);
    // The push tip closes only after 1.4 s on screen: the first tap is too early and the second
    // closes it; then pushes and trick taps, one of them on the very next frame after another.
    const std::vector<autopilot::Decision> taps = {
        {75, Action::CloseTip}, {170, Action::CloseTip}, {200, Action::Push},  {260, Action::Trick},
        {262, Action::Trick},   {300, Action::Push},     {301, Action::Trick}, {420, Action::Trick}};
    constexpr long kFrames = 600;
    std::vector<std::string> ours;
    std::size_t next = 0;
    for (long f = 0; f < kFrames; ++f) {
        while (next < taps.size() && taps[next].frame == f)
            s->Act(taps[next++].action);
        s->Frame();
        ours.push_back(WithoutSounds(s->game().StateJson()));
    }
    const auto input = dir.Write("taps.txt", Timeline(*s, taps));
    const std::string cmd = std::string(RIDGELINE_BINARY) + " --headless --level 1-1 --data-dir " +
                            (dir.path() / "program").string() + " --input " + input.string() + " --frames " +
                            std::to_string(kFrames) + " --trace 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::vector<std::string> theirs;
    std::array<char, 8192> buf{};
    while (std::fgets(buf.data(), buf.size(), p))
        theirs.push_back(WithoutSounds(buf.data()));
    ASSERT_EQ(pclose(p), 0);
    ASSERT_EQ(theirs.size(), ours.size());
    for (std::size_t i = 0; i < ours.size(); ++i)
        ASSERT_EQ(ours[i], theirs[i]) << "frame " << i + 1;
    // The taps did something: the tip closed, and there was a trick.
    EXPECT_NE(ours.back().find("\"state\":3"), std::string::npos);
}

// A level where a rider who only rolls falls into a pit three cells wide, every time: the beam, on
// its own, must find a trick tap that hops the pit, and the run must finish when the real program
// replays it.
TEST(AutopilotSearch, FindsTheHopOverAPitAndTheRunReplaysToTheFinish) {
    engine::SetLogSink([](std::string_view) {});
    TempDir dir;
    auto s = StartSession(dir, {"--level-file", kPitLevel});
    ASSERT_TRUE(s);
    autopilot::Goal goal;
    goal.allAchievements = false;
    goal.finishX = 270;
    autopilot::SearchSettings settings;
    settings.beamWidth = 8;
    settings.maxSeconds = 30;
    settings.rollouts = false;
    const autopilot::Outcome o = autopilot::Search(*s, goal, settings, {}, nullptr);
    ASSERT_TRUE(o.error.empty()) << o.error;
    ASSERT_TRUE(o.proven);
    EXPECT_EQ(o.foundBy, "the beam");
    EXPECT_TRUE(std::any_of(o.decisions.begin(), o.decisions.end(),
                            [](const autopilot::Decision& d) { return d.action == Action::Trick; }));

    const auto proof = dir.Write("proof.txt", Timeline(*s, o.decisions));
    const autopilot::ReplaySummary r =
        autopilot::ReplayProof(RIDGELINE_BINARY, {"--level-file", kPitLevel}, 1, 1, proof, o.endFrame + 60);
    ASSERT_TRUE(r.ran) << r.error;
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.fewestLives, 5) << "the beam prefers a run that does not fall in";
    EXPECT_NEAR(r.finishTime, o.endFrame / 60.0, 4 / 60.0 + 1e-9)
        << "the finish comes where the search saw it";
}

// All three achievements on the same small level ask for the score target of level 1-1, far more
// than its few cells hold: no proof, and the report says how far the runs came and what the best
// finish lacked.
TEST(AutopilotSearch, ALevelItCannotProveIsReportedWithWhatTheBestFinishLacked) {
    engine::SetLogSink([](std::string_view) {});
    TempDir dir;
    auto s = StartSession(dir, {"--level-file", kPitLevel});
    ASSERT_TRUE(s);
    autopilot::Goal goal;
    goal.scoreTarget = 4300;
    goal.finishX = 270;
    goal.tokenX = {120, 130, 140, 150, 160};
    autopilot::SearchSettings settings;
    settings.beamWidth = 8;
    settings.maxSeconds = 30;
    const autopilot::Outcome o = autopilot::Search(*s, goal, settings, {}, nullptr);
    ASSERT_TRUE(o.error.empty()) << o.error;
    EXPECT_FALSE(o.proven);
    EXPECT_TRUE(o.anyFinish);
    EXPECT_LT(o.bestFinishScore, 4300);
    EXPECT_EQ(o.bestFinishTokens, 5);
    EXPECT_GE(o.furthestX, 270);
    EXPECT_EQ(o.tokensAt.size(), 5u) << "where the furthest run picked up its tokens";
    EXPECT_FALSE(o.decisions.empty()) << "the closest finish, to watch";
}

TEST(AutopilotProofFiles, NamesSayTheLevelAndTheRide) {
    EXPECT_EQ(autopilot::ProofFileName(3, 12, "snowboard"), "3-12-snowboard.txt");
    struct Case {
        const char* name;
        bool ok;
        int location, level;
        const char* ride;
    };
    for (const Case& c :
         {Case{"1-2-bmx.txt", true, 1, 2, "bmx"}, Case{"4-30-dazezedi.txt", true, 4, 30, "dazezedi"},
          Case{"1-2-bmx.txt.closest", false}, Case{"1-2.txt", false}, Case{"a-2-bmx.txt", false},
          Case{"1-2-.txt", false}}) {
        int location = 0, level = 0;
        std::string ride;
        EXPECT_EQ(autopilot::ParseProofFileName(c.name, location, level, ride), c.ok) << c.name;
        if (!c.ok) continue;
        EXPECT_EQ(location, c.location) << c.name;
        EXPECT_EQ(level, c.level) << c.name;
        EXPECT_EQ(ride, c.ride) << c.name;
    }
    EXPECT_EQ(autopilot::ProofFrames("# Level 1-1\n# frames 2212\n1.0 down 0 1 1\n", 7), 2212);
    EXPECT_EQ(autopilot::ProofFrames("# no count here\n", 7), 7);
}

}  // namespace
