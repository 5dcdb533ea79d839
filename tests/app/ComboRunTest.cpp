// A whole combo played through the real program headless, with a scripted input timeline: pushes, an
// ollie, a swipe trick off the end of a ledge, a swipe grind onto a rail, and the landing that banks it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/storage/SqlitePreferencesStore.h"
#include "support/TempDir.h"

namespace {

struct TraceLine {
    long frame = 0;
    int move = 0, trick = 0;
    double score = 0;
};

// The few keys the test reads from a trace line.
double Field(const std::string& line, const std::string& key) {
    const auto at = line.find("\"" + key + "\":");
    if (at == std::string::npos) return -1;
    return std::stod(line.substr(at + key.size() + 3));
}

class ComboRun : public testing::TestWithParam<const char*> {};

TEST_P(ComboRun, TheScoreRisesByTheCombosWorthWhenItLands) {
    TempDir dir;
    const auto data = dir.path() / "data";
    {
        // A returning player on the manual controls who has seen the push tip.
        engine::Context ctx;
        auto store = engine::OpenSqlitePreferences(data / "preferences.db");
        store->SetInt("TIMES_PLAYED2", 3);
        store->SetInt("LEVEL_SELECT_AUTO_MODE", 0);
        store->SetInt("SHOW_CONTROLS", 1);
        store->SetInt("PUSH_TRICK_TIP", 1);
        store->Save();
    }
    const std::string fixtures = RIDGELINE_TEST_FIXTURES;
    const std::string cmd = std::string(RIDGELINE_BINARY) +
                            " --headless --no-ads --frames 560 --trace --data-dir " + data.string() +
                            " --level-file " + fixtures + "/levels/combo_rail.txt --input " + fixtures +
                            "/input/" + GetParam() + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::vector<TraceLine> trace;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), p)) {
        const std::string line = buf.data();
        trace.push_back({static_cast<long>(Field(line, "frame")), static_cast<int>(Field(line, "move")),
                         static_cast<int>(Field(line, "trick")), Field(line, "score")});
    }
    ASSERT_EQ(pclose(p), 0);
    ASSERT_EQ(trace.size(), 560u);

    // The snowboard's trick ids: ollie 6, 360 Indy 15, Nose Press 10; moves: jumping 2, grinding 3.
    auto seen = [&](int move, int trick) {
        for (const auto& t : trace)
            if (t.move == move && t.trick == trick) return true;
        return false;
    };
    EXPECT_TRUE(seen(2, 6)) << "the ollie";
    EXPECT_TRUE(seen(2, 15)) << "the 360 Indy off the ledge";
    EXPECT_TRUE(seen(3, 10)) << "the nose press on the rail";

    // The ollie alone scores nothing; the combo of 360 Indy and Nose Press lands for
    // 0 (first trick) + 100 (the grind joins) + 100 (the last trick again at the landing) = 200,
    // with no bonus (0.94 s in the air is under the 1 s hang time) and no repeat.
    double before = 0;
    long landedAt = -1;
    for (const auto& t : trace) {
        if (t.score != before) {
            EXPECT_EQ(landedAt, -1) << "the score changes once";
            EXPECT_EQ(t.score - before, 200) << "frame " << t.frame;
            landedAt = t.frame;
        }
        before = t.score;
    }
    EXPECT_GT(landedAt, 0);
    EXPECT_EQ(trace.back().score, 200);
}

// The same combo with touches, with a gamepad's buttons and d-pad, and with the keyboard.
std::string ControlName(const testing::TestParamInfo<const char*>& info) {
    static const char* const names[] = {"Touch", "Gamepad", "Keyboard"};
    return names[info.index];
}
INSTANTIATE_TEST_SUITE_P(Controls, ComboRun,
                         testing::Values("combo_rail.txt", "combo_rail_gamepad.txt", "combo_rail_keys.txt"),
                         ControlName);

}  // namespace
