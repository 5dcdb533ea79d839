// What the player has achieved across runs: unlock and completion counters, the best score and the
// achievement bits of every level, the totals the menus show, the tour-end and credits flags, the
// race counters and the games-service table.
//
// Scores and achievements are stored as one text row per location, every value followed by "_"
// (the last one too), with a tamper hash of the row beside it. A row whose hash does not match is
// read as zeros for that location alone.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PreferencesStore.h"
#include "game/persistence/GlobalSettings.h"
#include "game/persistence/PreferenceKeys.h"

namespace {

using Row = std::array<int, GlobalSettings::numberOfLevelsPerLocation>;

// Shared by the location rows and the games-service record. Changing it makes every stored row
// read as a single part, which the loaders take for no row at all.
constexpr char kSeparator = '_';

// Locations count from 1 while the arrays count from 0, so this has to pass before any code
// indexes with locationNumber - 1.
bool IsLocationInGrid(int locationNumber) {
    return locationNumber >= 1 && locationNumber <= GlobalSettings::numberOfLocations;
}

// Passing means [locationNumber - 1][levelNumber - 1] lies inside the 4 by 30 grids: level 4-30 is
// the last cell, [3][29], while 0-5 and 2-31 are refused.
bool IsLevelInGrid(int locationNumber, int levelNumber) {
    return IsLocationInGrid(locationNumber) && levelNumber >= 1 &&
           levelNumber <= GlobalSettings::numberOfLevelsPerLocation;
}

std::string LevelName(int locationNumber, int levelNumber) {
    return std::to_string(locationNumber) + "-" + std::to_string(levelNumber);
}

// Splits a stored row at every separator. Empty parts are kept: the trailing separator gives an
// empty last part, and an empty text gives one empty part.
std::vector<std::string_view> SplitRow(std::string_view text) {
    // The parts are views into the caller's text, so that string must outlive them and stay
    // unchanged while they are read. "5_0_" gives "5", "0" and an empty part.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        // After a trailing separator, start equals the text's length. The search then finds
        // nothing and substr(start) yields an empty view instead of throwing, which is how the
        // empty last part arises.
        const std::size_t at = text.find(kSeparator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// The tamper hash is taken over exactly this text, so a change to the format also changes the
// hash. Thirty values give thirty separators, which SplitRow turns into 31 parts.
std::string RowText(const Row& row) {
    std::string text;
    for (int value : row) {
        text += std::to_string(value);
        text += kSeparator;
    }
    return text;
}

// EMPTY is kept apart from NOT_A_NUMBER so that the loaders can pass over a blank part silently
// and log only unreadable text. The value means something only for NUMBER.
struct StoredPart {
    enum Kind { EMPTY, NUMBER, NOT_A_NUMBER } kind;
    int value;
};

// Reads one part of a stored row: surrounding white space is ignored; what remains must be a
// decimal integer (an optional sign, then digits) that fits an int.
StoredPart ReadPart(std::string_view part) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const std::size_t first = part.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {StoredPart::EMPTY, 0};
    // At least one character that is not white space exists here, so the trimmed part is not empty
    // and front() below has something to read.
    part = part.substr(first, part.find_last_not_of(kSpace) - first + 1);

    bool negative = false;
    if (part.front() == '+' || part.front() == '-') {
        negative = part.front() == '-';
        part.remove_prefix(1);
    }
    // A sign with no digits after it, such as "-", ends here.
    if (part.empty()) return {StoredPart::NOT_A_NUMBER, 0};
    // The negative range reaches one further than the positive: 2147483648 is allowed after a
    // minus sign, but only 2147483647 without one. The negation is done in 64 bits because that
    // larger magnitude does not fit an int.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                        : std::numeric_limits<int>::max();
    std::int64_t magnitude = 0;
    for (char c : part) {
        if (c < '0' || c > '9') return {StoredPart::NOT_A_NUMBER, 0};
        magnitude = magnitude * 10 + (c - '0');
        // Testing after every digit keeps the magnitude near ten times the limit at most, so a
        // very long run of digits is refused long before the 64-bit value could overflow.
        if (magnitude > limit) return {StoredPart::NOT_A_NUMBER, 0};
    }
    return {StoredPart::NUMBER, static_cast<int>(negative ? -magnitude : magnitude)};
}

// Part numbers count from 1, so in a location row they equal the level number. Only the first 24
// characters are quoted, which keeps a damaged row from flooding the log; outcome tells what the
// calling loader does instead.
void LogNotANumber(const std::string& key, std::size_t partNumber, std::string_view part,
                   const char* outcome) {
    constexpr std::size_t kShown = 24;
    std::string shown(part.substr(0, kShown));
    if (part.size() > kShown) shown += "...";
    engine::Log("Stored " + key + " part " + std::to_string(partNumber) + " \"" + shown +
                "\" is not a number; " + outcome);
}

// Narrows a 64-bit total by holding it at the int's ends, so an oversized total shows as
// 2147483647 instead of wrapping to a negative number.
int SaturatedInt(std::int64_t sum) {
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Counts the score, lives and tokens bits, so a level adds at most 3. The shroom bit is left out:
// a value of 7 counts 3, and a value of 10 (score and shroom) counts 1.
int CountAchievements(const Row& row) {
    int count = 0;
    for (int value : row)
        for (int type : {GlobalSettings::ACHIEVE_TYPE_SCORE, GlobalSettings::ACHIEVE_TYPE_LIVES,
                         GlobalSettings::ACHIEVE_TYPE_TOKENS})
            if ((value & type) == type) ++count;
    return count;
}

}  // namespace

// --- Unlock and completion counters

void GlobalSettings::SaveNumberOfLevelsUnlocked(int locationForLevel, int levelToUnlock) {
    // Finishing a location's last level asks to unlock the level after it, which does not exist.
    if (levelToUnlock > numberOfLevelsPerLocation) return;
    if (!IsLocationInGrid(locationForLevel)) {
        engine::Log("SaveNumberOfLevelsUnlocked: no location " + std::to_string(locationForLevel) +
                    "; nothing unlocked");
        return;
    }
    engine::PreferencesStore& store = Store();
    // A reference into the array, so the value in memory and the one stored below stay equal. With
    // 5 unlocked, a request for 3 changes nothing and a request for 6 stores 6.
    int& unlocked = numberOfLevelsUnlocked[locationForLevel - 1];
    if (levelToUnlock > unlocked) {
        unlocked = levelToUnlock;
        store.SetInt(prefkeys::LevelsUnlocked(locationForLevel), unlocked);
    }
    store.Save();
}

// The counter keeps the highest level number passed in, not how many different levels were
// finished; replaying an earlier level leaves it as it is.
void GlobalSettings::SaveNumberOfLevelsCompleted(int locationForLevel, int levelCompleted) {
    if (!IsLocationInGrid(locationForLevel)) {
        engine::Log("SaveNumberOfLevelsCompleted: no location " + std::to_string(locationForLevel) +
                    "; nothing recorded");
        return;
    }
    engine::PreferencesStore& store = Store();
    int& completed = numberOfLevelsCompleted[locationForLevel - 1];
    if (levelCompleted > completed) {
        completed = levelCompleted;
        store.SetInt(prefkeys::LevelsCompleted(locationForLevel), completed);
    }
    store.Save();
}

// Since the counter holds a level number, a location is finished once its level 30 has been
// recorded.
bool GlobalSettings::IsLocationFinished(int locationNumber) {
    if (!IsLocationInGrid(locationNumber)) return false;
    return numberOfLevelsCompleted[locationNumber - 1] == numberOfLevelsPerLocation;
}

// --- Best scores

int GlobalSettings::GetHighScoreForLocationAndLevel(int locationNum, int levelNum) {
    // A level that does not exist has no best score.
    if (!IsLevelInGrid(locationNum, levelNum)) return 0;
    return levelScores[locationNum - 1][levelNum - 1];
}

// Overwrites whatever is there, even with a lower score; AddLevelScore is the one that keeps the
// better of the two.
void GlobalSettings::SetHighScoreForLocationAndLevel(int locationNum, int levelNum, int scoreVal) {
    if (!IsLevelInGrid(locationNum, levelNum)) {
        engine::Log("SetHighScoreForLocationAndLevel: no level " + LevelName(locationNum, levelNum) +
                    "; score not kept");
        return;
    }
    levelScores[locationNum - 1][levelNum - 1] = scoreVal;
}

// An equal or lower score leaves the best as it was. The result is lost at exit unless
// SaveLevelScores follows.
void GlobalSettings::AddLevelScore(int locationNumber, int levelNumber, int scoreValue) {
    if (!IsLevelInGrid(locationNumber, levelNumber)) {
        engine::Log("AddLevelScore: no level " + LevelName(locationNumber, levelNumber) + "; score not kept");
        return;
    }
    int& best = levelScores[locationNumber - 1][levelNumber - 1];
    if (scoreValue > best) best = scoreValue;
}

void GlobalSettings::SaveLevelScores() {
    engine::PreferencesStore& store = Store();
    for (int n = 1; n <= numberOfLocations; ++n) {
        const std::string key = prefkeys::Scores(n);
        // These two statics are working space shared by saving and loading. They are overwritten
        // for each location, so afterwards they hold the row and hash of location 4.
        levelScoresText = RowText(levelScores[n - 1]);
        levelScoresHash = HashOf(levelScoresText);
        store.SetString(key, levelScoresText);
        // Row and hash must be written as a pair: a new row beside an old hash fails the check at
        // the next load, and the whole location reads as zeros.
        store.SetString(key + "_HASH", levelScoresHash);
    }
    store.Save();
}

void GlobalSettings::LoadLevelScores() {
    engine::PreferencesStore& store = Store();
    for (int n = 1; n <= numberOfLocations; ++n) {
        const std::string key = prefkeys::Scores(n);
        levelScoresText = store.GetString(key);
        levelScoresHash = store.GetString(key + "_HASH");
        // A failed check does not leave the loop early. It keeps every score at its starting 0
        // below, so the row is cleared without its parts being read or logged.
        const bool valid = HashMatches(levelScoresText, levelScoresHash);
        const std::vector<std::string_view> parts = SplitRow(levelScoresText);
        Row& row = levelScores[n - 1];
        // Fewer than two parts means the text holds no separator, as when nothing is stored. The
        // scores in memory are then cleared, whereas LoadAchievements keeps its values in the same
        // case.
        if (parts.size() < 2) {
            row.fill(0);
            continue;
        }
        for (std::size_t i = 0; i < row.size(); ++i) {
            int score = 0;
            // A short row gives 0 for the levels it lacks. Parts beyond the thirtieth are not
            // looked at, which includes the empty one after the trailing separator.
            if (valid && i < parts.size()) {
                const StoredPart part = ReadPart(parts[i]);
                if (part.kind == StoredPart::NUMBER)
                    score = part.value;
                else if (part.kind == StoredPart::NOT_A_NUMBER)
                    LogNotANumber(key, i + 1, parts[i], "reading 0");
            }
            row[i] = score;
        }
    }
}

// --- Achievements

void GlobalSettings::AddLevelAchievement(int locationNumber, int levelNumber, int achievementType) {
    if (!IsLevelInGrid(locationNumber, levelNumber)) {
        engine::Log("AddLevelAchievement: no level " + LevelName(locationNumber, levelNumber) +
                    "; achievement not kept");
        return;
    }
    // Each type is one bit; setting the bits (rather than adding the number) keeps a type that is
    // already held, alone or within a combined type, from being counted twice.
    if (HasAchievement(locationNumber, levelNumber, achievementType)) return;
    // For a level holding tokens (1) that is given tokens and score (3), the OR yields 3; a sum
    // would yield 4, which is the lives bit.
    achievementValues[locationNumber - 1][levelNumber - 1] |= achievementType;
}

// Writes rows in the same form as SaveLevelScores, under the achievement keys, and the same
// pairing of row and hash applies.
void GlobalSettings::SaveAchievements() {
    engine::PreferencesStore& store = Store();
    for (int n = 1; n <= numberOfLocations; ++n) {
        const std::string key = prefkeys::Achievements(n);
        achievementText = RowText(achievementValues[n - 1]);
        achievementHash = HashOf(achievementText);
        store.SetString(key, achievementText);
        store.SetString(key + "_HASH", achievementHash);
    }
    store.Save();
}

void GlobalSettings::LoadAchievements() {
    engine::PreferencesStore& store = Store();
    for (int n = 1; n <= numberOfLocations; ++n) {
        const std::string key = prefkeys::Achievements(n);
        achievementText = store.GetString(key);
        achievementHash = store.GetString(key + "_HASH");
        const std::vector<std::string_view> parts = SplitRow(achievementText);
        Row& row = achievementValues[n - 1];
        // No row stored (a fresh install): what is in memory stays.
        if (parts.size() < 2) continue;
        // Tested only once a row is known to exist, so a missing row is not mistaken for a
        // tampered one and wiped.
        if (!HashMatches(achievementText, achievementHash)) {
            row.fill(0);
            continue;
        }
        // Levels beyond the end of a short row, and levels whose part is blank or unreadable, keep
        // the bits they have in memory. LoadLevelScores sets such levels to 0 instead.
        for (std::size_t i = 0; i < row.size() && i < parts.size(); ++i) {
            const StoredPart part = ReadPart(parts[i]);
            if (part.kind == StoredPart::NUMBER)
                row[i] = part.value;
            else if (part.kind == StoredPart::NOT_A_NUMBER)
                LogNotANumber(key, i + 1, parts[i], "keeping the level's achievements");
        }
    }
}

int GlobalSettings::GetLevelScoreToBeat(int locationNumber, int levelNumber) {
    if (!IsLevelInGrid(locationNumber, levelNumber)) {
        engine::Log("GetLevelScoreToBeat: no level " + LevelName(locationNumber, levelNumber) +
                    "; no score reaches its target");
        return std::numeric_limits<int>::max();
    }
    return levelScoresToBeat[locationNumber - 1][levelNumber - 1];
}

// --- Totals and percentages

int GlobalSettings::GetTotalScore() {
    // Summed in 64 bits: 120 scores at the int's top come to about 258 billion, far beyond an int,
    // and are cut back only at the end.
    std::int64_t sum = 0;
    for (const Row& row : levelScores)
        for (int score : row)
            sum += score;
    return SaturatedInt(sum);
}

int GlobalSettings::GetLocationTotalScore(int locationNumber) {
    if (!IsLocationInGrid(locationNumber)) return 0;
    std::int64_t sum = 0;
    for (int score : levelScores[locationNumber - 1])
        sum += score;
    return SaturatedInt(sum);
}

// At most 90 for a location: 30 levels with three counted types each.
int GlobalSettings::GetTotalNumberOfAchievementsForLocation(int locationNumber) {
    if (!IsLocationInGrid(locationNumber)) return 0;
    return CountAchievements(achievementValues[locationNumber - 1]);
}

int GlobalSettings::GetTotalAchievementsPercentageForLocation(int locationNumber) {
    const float possible = static_cast<float>(numberOfLevelsPerLocation * numberOfIngameAchievements);
    // Guards the division below when numberOfIngameAchievements is 0. With three per level, 90 are
    // possible: 45 held gives 50, and 89 held gives 98.
    if (possible <= 0.0f) return 0;
    const float count = static_cast<float>(GetTotalNumberOfAchievementsForLocation(locationNumber));
    // Truncated, so a location shows 100 only when every achievement is held.
    return static_cast<int>(count / possible * 100.0f);
}

// Walks the rows directly and needs no location check; the largest result is 360.
int GlobalSettings::GetTotalNumberOfAchievements() {
    int count = 0;
    for (const Row& row : achievementValues)
        count += CountAchievements(row);
    return count;
}

// --- Tour end and credits

void GlobalSettings::SetReachedTourEnd() {
    engine::PreferencesStore& store = Store();
    // The flag is set in memory as well as in the store, so code reading reachedTourEnd sees it
    // without another load.
    reachedTourEnd = true;
    store.SetInt(prefkeys::HALF_WAY, 1);
    store.Save();
}

namespace {

// True the first time it is asked for `key`; the answer is stored at once, so the credits show
// once per install.
bool FirstTimeFor(engine::PreferencesStore& store, std::string_view key) {
    // The store itself is the only memory of the answer; no field mirrors it. Any value other than
    // 0 counts as already shown.
    if (store.GetInt(key) != 0) return false;
    store.SetInt(key, 1);
    // Saved before the caller hears true, so a game closed during the credits does not show them
    // again at the next launch.
    store.Save();
    return true;
}

}  // namespace

bool GlobalSettings::DisplayCreditsOnFinish() {
    return FirstTimeFor(Store(), prefkeys::SHOWN_CREDITS);
}

// Has its own key, so showing the tour credits does not use up the race credits, or the other way
// round.
bool GlobalSettings::DisplayRaceCreditsOnFinish() {
    return FirstTimeFor(Store(), prefkeys::SHOWN_RACE_CREDITS);
}

// --- Race counters

void GlobalSettings::SaveNumberOfRacesUnlocked(int raceUnlocked) {
    // Returns before touching the store when the counter would not rise, unlike the level
    // counters, which call Save either way.
    if (raceUnlocked <= numberOfRacesUnlocked) return;
    engine::PreferencesStore& store = Store();
    numberOfRacesUnlocked = raceUnlocked;
    store.SetInt(prefkeys::NUMBER_OF_RACES_UNLOCKED, numberOfRacesUnlocked);
    store.Save();
}

void GlobalSettings::SaveNumberOfRacesCompleted(int raceCompleted) {
    if (raceCompleted <= numberOfRacesCompleted) return;
    engine::PreferencesStore& store = Store();
    numberOfRacesCompleted = raceCompleted;
    store.SetInt(prefkeys::NUMBER_OF_RACES_COMPLETED, numberOfRacesCompleted);
    store.Save();
}

bool GlobalSettings::IsRacesFinished() {
    return numberOfRaces == numberOfRacesCompleted;
}

// --- Games-service table

void GlobalSettings::AddGCAchievement(int index) {
    // Index 12 is accepted: the table has thirteen entries, though the last has no named constant.
    if (index < 0 || index >= numberOfGCAchievements) {
        engine::Log("AddGCAchievement: no service achievement " + std::to_string(index));
        return;
    }
    gcAchievements[static_cast<std::size_t>(index)] = 1;
}

// Thirteen flags give twelve separators and so exactly thirteen parts on reading. A trailing
// separator would add a fourteenth, which LoadGCAchievements would log as a surplus. No hash is
// stored with this record.
void GlobalSettings::SaveGCAchievements() {
    // The flags joined by the separator, with none after the last.
    std::string text;
    for (std::size_t i = 0; i < gcAchievements.size(); ++i) {
        if (i > 0) text += kSeparator;
        text += std::to_string(gcAchievements[i]);
    }
    engine::PreferencesStore& store = Store();
    store.SetString(prefkeys::GAMES_SERVICE_ACHIEVEMENTS, text);
    store.Save();
}

void GlobalSettings::LoadGCAchievements() {
    // Held in a local because the parts below are views into it.
    const std::string text = Store().GetString(prefkeys::GAMES_SERVICE_ACHIEVEMENTS);
    const std::vector<std::string_view> parts = SplitRow(text);
    if (parts.size() < 2) return;
    // Only reports the surplus; the loop's own bound keeps the extra parts from being written past
    // the array.
    if (parts.size() > gcAchievements.size())
        engine::Log("Stored GCA has " + std::to_string(parts.size()) + " parts; reading the first " +
                    std::to_string(gcAchievements.size()));
    for (std::size_t i = 0; i < gcAchievements.size() && i < parts.size(); ++i) {
        const StoredPart part = ReadPart(parts[i]);
        if (part.kind == StoredPart::NUMBER)
            gcAchievements[i] = part.value;
        else if (part.kind == StoredPart::NOT_A_NUMBER)
            LogNotANumber(prefkeys::GAMES_SERVICE_ACHIEVEMENTS, i + 1, parts[i], "keeping the flag");
    }
}

// Stores thirteen zeros instead of removing the record. The next load therefore sets each flag to
// 0, while a missing record would leave the flags in memory as they were.
void GlobalSettings::DeleteGCAvhievements() {
    gcAchievements.fill(0);
    SaveGCAchievements();
}

void GlobalSettings::SynchAchievements() {
    // The game reports to no games service.
}
