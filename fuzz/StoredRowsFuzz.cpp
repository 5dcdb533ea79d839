// The saved game as the store gives it back: any stored values (one `KEY=VALUE` a line) load
// without a fault, the loaded values are ones the game can use, and the rows of scores and
// achievements go back into the store and out again unchanged.
//
// Rows only count with a tamper hash that matches, which no fuzzer finds by chance: an input whose
// first line is "#hashes" has the matching hash written beside every row, run score and lives it
// gives, so that the readers behind the hash check are reached too.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/core/Context.h"
#include "game/persistence/GlobalSettings.h"

namespace {

using GS = GlobalSettings;

bool IsFloatKey(std::string_view key) {
    return key == "SOUND_VOLUME" || key == "LEVEL_SELECT_CURRENT_CHECKPOINT_X" ||
           key == "LEVEL_SELECT_CURRENT_CHECKPOINT_Y";
}

bool IsStringKey(std::string_view key) {
    return key.rfind("SCORES_", 0) == 0 || key.rfind("ACHIEVEMENTS_", 0) == 0 || key == "GCA" ||
           key == "LSCSCH" || key == "LSNLVH" || key == "PLAYER_NAME";
}

void Put(engine::PreferencesStore& store, std::string_view key, std::string_view value) {
    if (IsFloatKey(key)) {
        // Any 32-bit pattern: the store keeps floats bit for bit.
        std::uint32_t bits = 0;
        std::from_chars(value.data(), value.data() + value.size(), bits, 16);
        store.SetFloat(key, std::bit_cast<float>(bits));
    } else if (IsStringKey(key)) {
        store.SetString(key, value);
    } else {
        std::int32_t number = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (ec == std::errc() && end == value.data() + value.size())
            store.SetInt(key, number);
        else
            store.SetString(key, value);  // the wrong type: it reads as absent
    }
}

// The one engine context of the run (it lives until the process ends).
engine::Context& TheContext() {
    static engine::Context context;
    return context;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    TheContext();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Context& context = TheContext();
    context.SetPreferences(std::make_unique<engine::MemoryPreferencesStore>());
    engine::PreferencesStore& store = context.preferences();

    std::string_view text(reinterpret_cast<const char*>(data), size);
    bool hashes = false;
    for (int lineNumber = 0; !text.empty(); ++lineNumber) {
        const auto nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        if (lineNumber == 0 && line == "#hashes") {
            hashes = true;
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        Put(store, line.substr(0, eq), line.substr(eq + 1));
    }
    if (hashes) {
        for (int n = 1; n <= GS::numberOfLocations; ++n)
            for (const std::string& row :
                 {"SCORES_" + std::to_string(n), "ACHIEVEMENTS_" + std::to_string(n)})
                if (store.HasKey(row)) store.SetString(row + "_HASH", GS::HashOf(store.GetString(row)));
        const float score = static_cast<float>(store.GetInt("LEVEL_SELECT_CURRENT_SCORE"));
        store.SetString("LSCSCH", GS::HashOf(GS::ScoreText(score)));
        store.SetString("LSNLVH", GS::HashOf(std::to_string(store.GetInt("LEVEL_SELECT_NUMBER_OF_LIVES"))));
    }

    // What the scenes read at their start.
    GS::ResetToDefaults();
    GS::LoadLevelSelectUserData();
    GS::LoadAchievements();
    GS::LoadLevelScores();
    GS::LoadGCAchievements();
    GS::LoadPushTrickTip();
    GS::LoadMultiTrickTip();
    GS::LoadCustomGrind();
    (void)GS::MainMenuIsFirstPlay();

    fuzz::Require(GS::levelSelectNumberOfLives >= 0, "no negative lives");
    fuzz::Require(GS::soundVolume >= 0 && GS::soundVolume <= 100, "a volume in percent");
    fuzz::Require(std::isfinite(GS::levelSelectCurrentCheckpointXPos) &&
                      std::isfinite(GS::levelSelectCurrentCheckpointYPos),
                  "a checkpoint at a place");
    const int ride = static_cast<int>(GS::currentVehicleType);
    fuzz::Require(ride >= 0 && ride <= 5, "one of the six rides");
    for (int n = 0; n < GS::numberOfLocations; ++n) {
        fuzz::Require(GS::numberOfLevelsUnlocked[n] >= 0 && GS::numberOfLevelsUnlocked[n] <= 30,
                      "unlocked 0-30");
        fuzz::Require(GS::numberOfLevelsCompleted[n] >= 0 && GS::numberOfLevelsCompleted[n] <= 30,
                      "completed 0-30");
    }

    // The sums and counts the menus and a run make of them (overflow would stop the run here).
    (void)GS::GetTotalScore();
    (void)GS::GetTotalNumberOfAchievements();
    for (int n = 1; n <= GS::numberOfLocations; ++n) {
        (void)GS::GetLocationTotalScore(n);
        const int percent = GS::GetTotalAchievementsPercentageForLocation(n);
        fuzz::Require(percent >= 0, "a percentage");
    }
    GS::CountTimesPlayed();
    GS::AddLevelSelectSlamCount();
    // The run score is a float holding a whole number of the int range.
    const float run = std::clamp(GS::levelSelectCurrentScore, -2147483648.0f, 2147483520.0f);
    (void)GS::LevelOnlyScore(static_cast<int>(run));

    // The rows go back into the store and come out the same.
    const auto scores = GS::levelScores;
    const auto achievements = GS::achievementValues;
    GS::SaveLevelScores();
    GS::SaveAchievements();
    GS::levelScores = {};
    GS::achievementValues = {};
    GS::LoadLevelScores();
    GS::LoadAchievements();
    fuzz::Require(GS::levelScores == scores, "scores survive a save");
    fuzz::Require(GS::achievementValues == achievements, "achievements survive a save");
    return 0;
}
