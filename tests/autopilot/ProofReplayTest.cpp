// Every committed proof, replayed through the real program on a fresh data folder as a new player
// meets the level: it closes the push tip (and on a second level the grind tip, which must come up),
// and finishes; with the snowboard it finishes with all five tokens, the score target and no crash,
// as the game itself records. And every level has its six proofs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Replay.h"
#include "game/persistence/GlobalSettings.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = RIDGELINE_SOURCE_ASSETS;
const char* const kRides[] = {"snowboard", "sled", "ski", "snowskate", "dazezedi", "bmx"};

std::vector<std::string> ProofNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(kAssets / "Proofs", ec))
        if (e.path().extension() == ".txt") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ProofReplay : public testing::TestWithParam<std::string> {};

TEST_P(ProofReplay, FinishesAsItClaims) {
    int location = 0, level = 0;
    std::string ride;
    ASSERT_TRUE(autopilot::ParseProofFileName(GetParam(), location, level, ride)) << GetParam();
    const fs::path proof = kAssets / "Proofs" / GetParam();
    std::ifstream in(proof, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    // A proof says how long to replay it; one that does not gets a generous four minutes.
    const long frames = autopilot::ProofFrames(text, 4 * 60 * 60);
    const autopilot::ReplaySummary r = autopilot::ReplayProof(
        RIDGELINE_BINARY, autopilot::PlayArguments(location, level, ride), location, level, proof, frames);
    ASSERT_TRUE(r.ran) << r.error;
    EXPECT_TRUE(r.finished) << "the level is complete within the frames the proof gives";
    EXPECT_GE(r.tipsShown, level == 2 ? 2 : 1) << "the push tip, and on a second level the grind tip";
    if (ride != "snowboard") return;
    const int target = GlobalSettings::levelScoresToBeat[location - 1][level - 1];
    EXPECT_EQ(r.tokensAtFinish, 5);
    EXPECT_GE(r.savedScore, target);
    EXPECT_EQ(r.fewestLives, 5) << "no crash at all, not even before the first checkpoint";
    EXPECT_EQ(r.achievements, GlobalSettings::ACHIEVE_TYPE_TOKENS | GlobalSettings::ACHIEVE_TYPE_SCORE |
                                  GlobalSettings::ACHIEVE_TYPE_LIVES)
        << "the game saved all three achievements";
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(0, info.param.size() - 4);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Committed, ProofReplay, testing::ValuesIn(ProofNames()), TestName);

TEST(Proofs, EveryLevelHasOneForEachRideAndEveryProofALevel) {
    std::vector<std::string> expected;
    for (int l = 1; l <= 4; ++l)
        for (int n = 1; n <= 30; ++n)
            if (fs::exists(kAssets / "Levels" / ("Location" + std::to_string(l)) /
                           ("Level" + std::to_string(n) + ".txt")))
                for (const char* ride : kRides)
                    expected.push_back(autopilot::ProofFileName(l, n, ride));
    std::sort(expected.begin(), expected.end());
    ASSERT_FALSE(expected.empty());
    const std::vector<std::string> present = ProofNames();
    std::vector<std::string> missing, stray;
    std::set_difference(expected.begin(), expected.end(), present.begin(), present.end(),
                        std::back_inserter(missing));
    std::set_difference(present.begin(), present.end(), expected.begin(), expected.end(),
                        std::back_inserter(stray));
    EXPECT_TRUE(missing.empty()) << "no proof yet: " << testing::PrintToString(missing)
                                 << " (build/tools/autopilot/autopilot --level L-N finds them)";
    EXPECT_TRUE(stray.empty()) << "proofs of no level: " << testing::PrintToString(stray);
}

}  // namespace
