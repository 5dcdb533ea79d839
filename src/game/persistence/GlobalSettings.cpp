/*
 * Defines the game's settings and progress as static fields shared by the whole program, and moves
 * them between memory and the preferences store. The load replaces values that are out of range,
 * and zeroes a run score or a lives count whose stored digest does not match. The saves write the
 * fields, renew the digest beside each protected value and then flush the store. Resets change the
 * fields first and save afterwards, with a SaveGroup around steps that belong together. The screen
 * queries at the end only forward to the layout code.
 */
#include "game/persistence/GlobalSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Md5.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/storage/PreferencesStore.h"
#include "game/layout/ScreenLayout.h"
#include "game/persistence/PreferenceKeys.h"

// Every plain field of the record with its start-up value. The one list serves both the definitions
// below and ResetToDefaults, so the two can never drift apart.
#define RIDGELINE_SETTINGS_FIELDS(X)                           \
    X(VehicleType, currentVehicleType, VehicleType::SNOWBOARD) \
    X(bool, levelSelectMode, true)                             \
    X(int, levelSelectCurrentLocationNumber, 4)                \
    X(int, levelSelectCurrentLevelNumber, 8)                   \
    X(int, resetStartLevel, 1)                                 \
    X(bool, levelSelectAutoMode, true)                         \
    X(int, menuCurrentPanelNumber, 1)                          \
    X(float, levelSelectCurrentScore, 0.0f)                    \
    X(std::string, levelSelectCurrentScoreHash, "")            \
    X(int, initNumberOfLives, 5)                               \
    X(int, levelSelectNumberOfLives, 5)                        \
    X(std::string, levelSelectNumberOfLivesHash, "")           \
    X(float, levelSelectCurrentCheckpointXPos, 0.0f)           \
    X(float, levelSelectCurrentCheckpointYPos, 0.0f)           \
    X(int, levelSelectTokensCollectedLevel, 0)                 \
    X(int, levelSelectTokensCollectedTotal, 0)                 \
    X(int, levelSelectLastTokenCount, 0)                       \
    X(int, levelSelectLevelStartScore, 0)                      \
    X(int, levelSelectLevelSlamCount, 0)                       \
    X(bool, soundEnabled, true)                                \
    X(float, soundVolume, 95.0f)                               \
    X(bool, showControls, true)                                \
    X(int, timesPlayed, 0)                                     \
    X(int, askedForReviewCount, 0)                             \
    X(bool, reachedTourEnd, false)                             \
    X(bool, pushTrickTip, false)                               \
    X(bool, multiTrickTip, false)                              \
    X(bool, customGrind, false)                                \
    X(std::string, currentPlayerName, "ANONYMOUS")             \
    X(bool, firstLoadApp, true)                                \
    X(bool, screamEnabled, true)                               \
    X(bool, useCustomLevel, false)                             \
    X(std::string, currentCustomLevel, "")                     \
    X(int, numberOfLevelsPerLevelSelectPage, 15)               \
    X(int, currentPageNumber, 1)                               \
    X(int, numberOfIngameAchievements, 3)                      \
    X(int, lastPlayAchievementCount, 0)                        \
    X(bool, lastPlayGotScoreAchievement, false)                \
    X(bool, lastPlayGotLivesAchievement, false)                \
    X(bool, lastPlayGotTokensAchievement, false)               \
    X(int, lastLevelOnlyScore, 0)                              \
    X(int, numberOfRaces, 30)                                  \
    X(int, numberOfRacesUnlocked, 1)                           \
    X(int, numberOfRacesCompleted, 0)                          \
    X(std::string, levelScoresText, "")                        \
    X(std::string, levelScoresHash, "")                        \
    X(std::string, achievementText, "")                        \
    X(std::string, achievementHash, "")                        \
    X(bool, inGame, false)                                     \
    X(bool, loadingMenuAFromB, false)                          \
    X(engine::SceneObject*, soundMenuMusic, nullptr)           \
    X(float, lastAdLoadTime, -99999.0f)                        \
    X(bool, interstitialHasShownOnce, false)                   \
    X(bool, showAdBannerFullScreen, true)                      \
    X(float, tileWidth, 10.0f)                                 \
    X(float, tileHeight, 10.0f)                                \
    X(float, skaterWidth, 10.0f)                               \
    X(float, skaterHeight, 10.0f)                              \
    X(int, maxTilesWide, 180)                                  \
    X(int, maxTilesHigh, 90)

// Turns each entry into a static member definition: X(int, timesPlayed, 0) becomes int
// GlobalSettings::timesPlayed = 0. A type with a comma in it, such as std::array<int, 4>, would be
// split into two macro arguments, so the arrays are defined separately below.
#define RIDGELINE_DEFINE_FIELD(type, name, value) type GlobalSettings::name = value;
RIDGELINE_SETTINGS_FIELDS(RIDGELINE_DEFINE_FIELD)
#undef RIDGELINE_DEFINE_FIELD

std::array<int, 4> GlobalSettings::numberOfLevelsUnlocked{};
// Indexed by location number minus one, like the unlocked counts above.
std::array<int, 4> GlobalSettings::numberOfLevelsCompleted{};
// Rows are locations and columns are levels, both counted from 0 here while the rest of the game
// counts them from 1.
std::array<std::array<int, 30>, 4> GlobalSettings::levelScores{};
// Each entry is a bit mask of the achievements earned on that level; HasAchievement tests its
// bits.
std::array<std::array<int, 30>, 4> GlobalSettings::achievementValues{};
std::array<int, GlobalSettings::numberOfGCAchievements> GlobalSettings::gcAchievements{};

// These lists hold plain pointers and own nothing: clearing one forgets the objects without
// destroying them.
std::vector<engine::SceneObject*> GlobalSettings::boulderList;
std::vector<engine::Vector3> GlobalSettings::boulderStartPositions;
std::vector<engine::SceneObject*> GlobalSettings::sawList;
std::vector<engine::SceneObject*> GlobalSettings::flamingBarrelList;
std::vector<engine::SceneObject*> GlobalSettings::cliffHangerList;
std::vector<engine::SceneObject*> GlobalSettings::whaleSpoutList;
std::vector<engine::SceneObject*> GlobalSettings::whaleJumpList;
std::vector<engine::SceneObject*> GlobalSettings::shroomList;
std::vector<engine::SceneObject*> GlobalSettings::ghoulList;

// The level score a finish has to reach for the score achievement, by location (rows) and level.
const std::array<std::array<int, 30>, 4> GlobalSettings::levelScoresToBeat = {{
    {4300,  10000, 12000, 12000, 12000, 12000, 14000, 18000, 13000, 14000, 14000, 18000, 19000, 15000, 17000,
     15000, 15000, 16000, 18000, 14000, 16000, 15000, 19000, 16000, 17000, 17000, 14500, 20000, 15000, 18000},
    {8000, 9000,  13000, 11000, 11000, 12000, 15000, 10000, 8000, 13000, 13000, 12000, 12000, 13000, 15000,
     7000, 11000, 12000, 19000, 15000, 18000, 17000, 13000, 8000, 15000, 15000, 16000, 17000, 13000, 16000},
    {12000, 9000,  11000, 15000, 19000, 12000, 10000, 10000, 9000,  13000, 18000, 11500, 11500, 11000, 19000,
     16000, 18000, 22000, 12000, 12000, 12000, 18000, 11000, 11000, 12000, 15000, 9000,  10000, 14000, 19000},
    {15000, 14000, 7000, 14000, 13000, 11000, 10000, 11000, 12000, 16000, 13000, 16000, 15000, 15000, 10000,
     12000, 17000, 9000, 17000, 19000, 9000,  12000, 12000, 12000, 12000, 20000, 12500, 16000, 13500, 12000},
}};

// Puts the fields back to their start-up values in memory; no store call is made here. These are
// not the values of a new game: the current location becomes 4 and the level 8, where
// InitLevelSelectUserValues picks location 1 and resetStartLevel.
void GlobalSettings::ResetToDefaults() {
// The same list expanded as assignments. Arrays and object lists are not in it, so a new one has
// to be reset by hand below.
#define RIDGELINE_RESET_FIELD(type, name, value) name = value;
    RIDGELINE_SETTINGS_FIELDS(RIDGELINE_RESET_FIELD)
#undef RIDGELINE_RESET_FIELD
    numberOfLevelsUnlocked = {};
    numberOfLevelsCompleted = {};
    levelScores = {};
    achievementValues = {};
    gcAchievements = {};
    boulderList.clear();
    boulderStartPositions.clear();
    sawList.clear();
    flamingBarrelList.clear();
    cliffHangerList.clear();
    whaleSpoutList.clear();
    whaleJumpList.clear();
    shroomList.clear();
    ghoulList.clear();
    ResetGhostSettings();
}

#undef RIDGELINE_SETTINGS_FIELDS

namespace {

// Highest values the stored counters can legitimately hold.
constexpr int kLastRide = static_cast<int>(VehicleType::BMX);
// Panels are numbered from 1, so this is also the highest panel number a load accepts.
constexpr int kMenuPanels = 7;
// The upper limit for the tokens of the current level when they are read back.
constexpr int kTokensPerLevel = 5;
// On a scale of 0 to 100. The field list repeats this number for soundVolume, so change both
// together.
constexpr float kDefaultVolume = 95.0f;

// Writes exactly 1 for true, because several flags count as set on load only when they equal 1.
int Flag(bool on) {
    return on ? 1 : 0;
}

// The small savers: one key, then the flush every save ends with.
void SaveIntAndFlush(const char* key, int value) {
    engine::PreferencesStore& store = engine::Context::Get().preferences();
    store.SetInt(key, value);
    store.Save();
}

// The run score is a float that always holds a whole number; it is stored as an int. A value outside
// the int range (or not a number at all) is saturated rather than converted with undefined results.
std::int32_t TruncateScore(float score) {
    // NaN compares false with both limits below and would reach the cast, whose result is then
    // undefined, so it is caught first.
    if (std::isnan(score)) return 0;
    // The limit is 2 to the power 31, which a float holds exactly; the largest int does not fit a
    // float. The next float below it is 2147483520, which converts without trouble.
    if (score >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (score <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(score);
}

// Brings a value read back from the store into its valid range, with one log line when it was out.
int ClampStored(std::string_view key, int value, int low, int high) {
    // A value in range goes through unchanged and without a log line.
    if (value >= low && value <= high) return value;
    // Moves to the nearest end of the range: 9 tokens with a range of 0 to 5 become 5, and -2
    // become 0.
    const int mended = std::clamp(value, low, high);
    engine::Log(std::string("Stored ") + std::string(key) + " " + std::to_string(value) +
                " is out of range; using " + std::to_string(mended));
    return mended;
}

// Turns a location number counted from 1 into an array index: 3 gives 2. A number outside the
// range lands on the nearest valid row, so 0 gives 0, and the result can index the arrays
// directly.
int LocationIndex(int locationNumber) {
    return std::clamp(locationNumber, 1, GlobalSettings::numberOfLocations) - 1;
}

// The same for levels. A number past the last level yields the last level's index, so a caller
// that must tell the two apart has to check beforehand, as HasAchievement does.
int LevelIndex(int levelNumber) {
    return std::clamp(levelNumber, 1, GlobalSettings::numberOfLevelsPerLocation) - 1;
}

}  // namespace

engine::PreferencesStore& GlobalSettings::Store() {
    return engine::Context::Get().preferences();
}

// --- Tamper hashes

std::string GlobalSettings::Md5Sum(const std::string& strToEncrypt) {
    return engine::Md5Hex(strToEncrypt);
}

// The id is part of each digest. If it changed, digests stored under the old one would no longer
// match, and the next load would zero the score and the lives.
std::string GlobalSettings::GetPhoneUniqueID() {
    return RIDGELINE_DEVICE_ID;
}

// Hashes the value's text, the salt and the id joined in this order. A change to the order or to
// how the value is written as text makes the digests already stored fail.
std::string GlobalSettings::HashOf(const std::string& valueText) {
    return Md5Sum(valueText + RIDGELINE_HASH_SALT + GetPhoneUniqueID());
}

bool GlobalSettings::HashMatches(const std::string& valueText, const std::string& storedHash) {
    // An empty digest means the digest itself failed; it must never pass for the empty hash of a
    // missing key.
    const std::string expected = HashOf(valueText);
    // The comparison is exact, letter case included.
    return !expected.empty() && expected == storedHash;
}

// Writes the score as the text that is hashed. Saving and loading both go through here, so the
// same float has to give the same text each time.
std::string GlobalSettings::ScoreText(float score) {
    // NaN and the infinities are spelled out here because to_chars would write them as "nan" and
    // "inf".
    if (std::isnan(score)) return "NaN";
    if (std::isinf(score)) return score > 0 ? "Infinity" : "-Infinity";
    // A negative zero prints as "0": it is what a stored 0 reads back as.
    if (score == 0.0f) return "0";
    // Seven significant digits, plain digits while the exponent is below 7 (and not below -5),
    // otherwise d.ddddddE+XX with trailing zeros dropped. The conversion ignores the C locale.
    char buffer[32];
    // 12500 gives "12500", while 12345678 has exponent 7 and gives "1.234568e+07". With seven
    // digits the longest text is well under 32 characters, so the result's error code need not be
    // looked at.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, score, std::chars_format::general, 7);
    std::string text(buffer, result.ptr);
    // to_chars writes a small e; the hashed form uses a capital one.
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

// --- Settings store

GlobalSettings::SaveGroup::SaveGroup() : group_(Store()) {}

// The lives are always written together with their hash, so a hash left from an earlier value can
// never turn the lives to 0 on the next load.
void GlobalSettings::WriteLives(engine::PreferencesStore& store) {
    // Sets the values without flushing, so that a caller can add more keys; the caller has to call
    // Save.
    store.SetInt(prefkeys::LEVEL_SELECT_NUMBER_OF_LIVES, levelSelectNumberOfLives);
    // The digest is taken from the plain decimal text, the same form the load checks.
    levelSelectNumberOfLivesHash = HashOf(std::to_string(levelSelectNumberOfLives));
    store.SetString(prefkeys::LEVEL_SELECT_NUMBER_OF_LIVES_HASH, levelSelectNumberOfLivesHash);
}

// Fills the fields from the store and writes nothing back: a value mended here reaches the store
// only with a later save. The trick tip and custom grind flags are not read here; they have
// loaders of their own.
void GlobalSettings::LoadLevelSelectUserData() {
    engine::PreferencesStore& store = Store();

    askedForReviewCount = store.GetInt(prefkeys::ASK_REVIEW);
    // An absent panel reads 0, which the main menu shows as panel 1; anything outside the panels
    // becomes panel 1 here already.
    menuCurrentPanelNumber = store.GetInt(prefkeys::MENU_PANEL_NUMBER);
    if (menuCurrentPanelNumber < 1 || menuCurrentPanelNumber > kMenuPanels) {
        // 0 is what a missing key reads as, so it becomes panel 1 silently; a stored 9 becomes
        // panel 1 with a log line.
        if (menuCurrentPanelNumber != 0)
            engine::Log("Stored MENU_PANEL_NUMBER " + std::to_string(menuCurrentPanelNumber) +
                        " is not a panel; using panel 1");
        menuCurrentPanelNumber = 1;
    }
    // Any value other than 0 counts as set here, unlike the flags at the end of this function.
    reachedTourEnd = store.GetInt(prefkeys::HALF_WAY) != 0;

    // The score is stored as an int and turned back into a float before its text is hashed: 12500
    // becomes 12500.0 and then "12500", as it was when saved.
    levelSelectCurrentScore = static_cast<float>(store.GetInt(prefkeys::LEVEL_SELECT_CURRENT_SCORE));
    levelSelectCurrentScoreHash = store.GetString(prefkeys::LEVEL_SELECT_CURRENT_SCORE_HASH);
    // A mismatch drops the score to 0 without a log line.
    if (!HashMatches(ScoreText(levelSelectCurrentScore), levelSelectCurrentScoreHash))
        levelSelectCurrentScore = 0;

    levelSelectNumberOfLives = store.GetInt(prefkeys::LEVEL_SELECT_NUMBER_OF_LIVES);
    levelSelectNumberOfLivesHash = store.GetString(prefkeys::LEVEL_SELECT_NUMBER_OF_LIVES_HASH);
    // The digest is checked against the number exactly as stored, so this has to come before the
    // range check, which may change it.
    if (!HashMatches(std::to_string(levelSelectNumberOfLives), levelSelectNumberOfLivesHash))
        levelSelectNumberOfLives = 0;
    // With the upper limit at the largest int, only a negative count is changed, to 0.
    levelSelectNumberOfLives = ClampStored(prefkeys::LEVEL_SELECT_NUMBER_OF_LIVES, levelSelectNumberOfLives,
                                           0, std::numeric_limits<int>::max());

    numberOfRacesUnlocked = store.GetInt(prefkeys::NUMBER_OF_RACES_UNLOCKED);
    // The first race is open from the start, so a missing or zero count becomes 1.
    if (numberOfRacesUnlocked == 0) numberOfRacesUnlocked = 1;
    numberOfRacesCompleted = store.GetInt(prefkeys::NUMBER_OF_RACES_COMPLETED);

    levelSelectCurrentCheckpointXPos = store.GetFloat(prefkeys::LEVEL_SELECT_CURRENT_CHECKPOINT_X);
    levelSelectCurrentCheckpointYPos = store.GetFloat(prefkeys::LEVEL_SELECT_CURRENT_CHECKPOINT_Y);
    // One bad coordinate discards both, because the remaining half would not be a place the rider
    // had reached.
    if (!std::isfinite(levelSelectCurrentCheckpointXPos) ||
        !std::isfinite(levelSelectCurrentCheckpointYPos)) {
        engine::Log("Stored checkpoint is not a finite position; starting the level from its beginning");
        levelSelectCurrentCheckpointXPos = 0;
        levelSelectCurrentCheckpointYPos = 0;
    }
    levelSelectTokensCollectedTotal = store.GetInt(prefkeys::LEVEL_SELECT_TOKENS_TOTAL);
    levelSelectTokensCollectedLevel =
        ClampStored(prefkeys::LEVEL_SELECT_TOKENS_LEVEL, store.GetInt(prefkeys::LEVEL_SELECT_TOKENS_LEVEL), 0,
                    kTokensPerLevel);

    const int ride = store.GetInt(prefkeys::VEHICLE_TYPE);
    // The number is checked before the cast, so the enum never receives a value past the last
    // ride. A bad number falls back to the snowboard rather than to the nearest ride.
    if (ride < 0 || ride > kLastRide) {
        engine::Log("Stored VEHICLE_TYPE " + std::to_string(ride) + " is not a ride; using the snowboard");
        currentVehicleType = VehicleType::SNOWBOARD;
    } else {
        currentVehicleType = static_cast<VehicleType>(ride);
    }
    soundVolume = store.GetFloat(prefkeys::SOUND_VOLUME);
    // This test has to come before the range check: NaN is neither below 0 nor above 100 and would
    // slip through it.
    if (!std::isfinite(soundVolume)) {
        engine::Log("Stored SOUND_VOLUME is not a number; using 95");
        soundVolume = kDefaultVolume;
    } else if (soundVolume < 0.0f || soundVolume > 100.0f) {
        engine::Log("Stored SOUND_VOLUME " + std::to_string(soundVolume) +
                    " is out of range; clamping to 0-100");
        // A stored 130 becomes 100, and -5 becomes 0.
        soundVolume = std::clamp(soundVolume, 0.0f, 100.0f);
    }
    timesPlayed = store.GetInt(prefkeys::TIMES_PLAYED2);

    // Keys are numbered from 1 and the arrays from 0: location 2 is read from LevelsUnlocked(2)
    // into index 1.
    for (int n = 1; n <= numberOfLocations; ++n) {
        const std::string unlockedKey = prefkeys::LevelsUnlocked(n);
        const std::string completedKey = prefkeys::LevelsCompleted(n);
        numberOfLevelsUnlocked[n - 1] =
            ClampStored(unlockedKey, store.GetInt(unlockedKey), 0, numberOfLevelsPerLocation);
        numberOfLevelsCompleted[n - 1] =
            ClampStored(completedKey, store.GetInt(completedKey), 0, numberOfLevelsPerLocation);
    }
    // The first location is always open.
    if (numberOfLevelsUnlocked[0] == 0) numberOfLevelsUnlocked[0] = 1;

    // Taken as stored. LevelOnlyScore checks it on use, since its upper limit is the run score of
    // that moment.
    levelSelectLevelStartScore = store.GetInt(prefkeys::LEVEL_SELECT_LEVEL_START_SCORE);
    levelSelectLevelSlamCount = store.GetInt(prefkeys::LEVEL_SELECT_LEVEL_SLAM_COUNT);

    // These flags count as set only when stored as exactly 1.
    levelSelectAutoMode = store.GetInt(prefkeys::LEVEL_SELECT_AUTO_MODE) == 1;
    showControls = store.GetInt(prefkeys::SHOW_CONTROLS) == 1;
    soundEnabled = store.GetInt(prefkeys::SOUND_ENABLED) == 1;
}

// Writes the general settings, the lives and the checkpoint with one flush. The run score and
// tokens belong to SaveLevelSelectScore, and the unlocked and completed counts are not written by
// either.
void GlobalSettings::SaveLevelSelectUserData() {
    engine::PreferencesStore& store = Store();
    store.SetInt(prefkeys::LEVEL_SELECT_CURRENT_LEVEL, levelSelectCurrentLevelNumber);
    WriteLives(store);
    store.SetFloat(prefkeys::LEVEL_SELECT_CURRENT_CHECKPOINT_X, levelSelectCurrentCheckpointXPos);
    store.SetFloat(prefkeys::LEVEL_SELECT_CURRENT_CHECKPOINT_Y, levelSelectCurrentCheckpointYPos);
    store.SetInt(prefkeys::LEVEL_SELECT_AUTO_MODE, Flag(levelSelectAutoMode));
    store.SetInt(prefkeys::SHOW_CONTROLS, Flag(showControls));
    store.SetInt(prefkeys::SOUND_ENABLED, Flag(soundEnabled));
    store.SetFloat(prefkeys::SOUND_VOLUME, soundVolume);
    store.SetInt(prefkeys::TIMES_PLAYED2, timesPlayed);
    store.SetString(prefkeys::PLAYER_NAME, currentPlayerName);
    store.SetInt(prefkeys::VEHICLE_TYPE, static_cast<int>(currentVehicleType));
    store.Save();
}

// Saves the run score with its digest, the tokens and the checkpoint. The checkpoint is written by
// SaveLevelSelectUserData too, so whichever save runs last decides it.
void GlobalSettings::SaveLevelSelectScore() {
    engine::PreferencesStore& store = Store();
    store.SetInt(prefkeys::LEVEL_SELECT_TOKENS_TOTAL, levelSelectTokensCollectedTotal);
    store.SetInt(prefkeys::LEVEL_SELECT_TOKENS_LEVEL, levelSelectTokensCollectedLevel);
    store.SetFloat(prefkeys::LEVEL_SELECT_CURRENT_CHECKPOINT_X, levelSelectCurrentCheckpointXPos);
    store.SetFloat(prefkeys::LEVEL_SELECT_CURRENT_CHECKPOINT_Y, levelSelectCurrentCheckpointYPos);
    // Drops any fraction and holds the score to the int range.
    store.SetInt(prefkeys::LEVEL_SELECT_CURRENT_SCORE, TruncateScore(levelSelectCurrentScore));
    // The hash is taken from the float itself, exactly as a load will see it again.
    levelSelectCurrentScoreHash = HashOf(ScoreText(levelSelectCurrentScore));
    store.SetString(prefkeys::LEVEL_SELECT_CURRENT_SCORE_HASH, levelSelectCurrentScoreHash);
    store.Save();
}

void GlobalSettings::SaveLevelSelectUserLives() {
    engine::PreferencesStore& store = Store();
    WriteLives(store);
    store.Save();
}

// Sets the fields of a fresh progression in memory only; the caller has to save them. The play
// count and the player's name are left as they are.
void GlobalSettings::InitLevelSelectUserValues() {
    soundEnabled = true;
    soundVolume = kDefaultVolume;
    showControls = true;
    menuCurrentPanelNumber = 1;
    levelSelectLastTokenCount = 0;
    levelSelectCurrentLevelNumber = resetStartLevel;
    levelSelectCurrentLocationNumber = 1;
    levelSelectCurrentScore = 0;
    levelSelectTokensCollectedTotal = 0;
    levelSelectTokensCollectedLevel = 0;
    levelSelectCurrentCheckpointXPos = 0;
    levelSelectCurrentCheckpointYPos = 0;
    levelSelectNumberOfLives = initNumberOfLives;
    levelSelectAutoMode = true;
    // Only the first level of the first location is open.
    numberOfLevelsUnlocked = {1, 0, 0, 0};
    numberOfLevelsCompleted = {0, 0, 0, 0};
    numberOfRacesUnlocked = 1;
    numberOfRacesCompleted = 0;
}

// Runs once per start of the program, as firstLoadApp begins true and is cleared here. The stored
// play count has to be loaded before this call: a count still at 0 looks like a first launch and
// starts the progression afresh.
void GlobalSettings::RunFirstLaunchStep() {
    if (!firstLoadApp) return;
    if (timesPlayed == 0) InitLevelSelectUserValues();
    firstLoadApp = false;
    // Counted before the save, so the store then holds at least 1 and the next launch skips the
    // fresh start.
    CountTimesPlayed();
    SaveLevelSelectUserData();
}

// Starts a new run: score, tokens, checkpoint and lives go back to their beginnings, while the
// unlocked and completed levels stay.
void GlobalSettings::ResetLevelSelectGame() {
    // Needs a name: it lives to the end of the function and so spans the three saves below,
    // whereas an unnamed temporary would be gone at the end of this line.
    const SaveGroup together;
    levelSelectLastTokenCount = 0;
    levelSelectCurrentScore = 0;
    levelSelectTokensCollectedTotal = 0;
    levelSelectTokensCollectedLevel = 0;
    levelSelectCurrentCheckpointXPos = 0;
    levelSelectCurrentCheckpointYPos = 0;
    levelSelectNumberOfLives = initNumberOfLives;
    ResetLevelSelectLevelValues();
    SaveLevelSelectUserData();
    SaveLevelSelectScore();
}

void GlobalSettings::ResetLevelSelectLevelValues() {
    engine::PreferencesStore& store = Store();
    // With a start score of 0, LevelOnlyScore returns the whole run score.
    levelSelectLevelStartScore = 0;
    levelSelectLevelSlamCount = 0;
    store.SetInt(prefkeys::LEVEL_SELECT_LEVEL_START_SCORE, levelSelectLevelStartScore);
    store.SetInt(prefkeys::LEVEL_SELECT_LEVEL_SLAM_COUNT, levelSelectLevelSlamCount);
    store.Save();
}

void GlobalSettings::AddLevelSelectSlamCount() {
    engine::PreferencesStore& store = Store();
    // A plain + 1 on the largest int would be undefined behaviour, hence the saturating addition.
    levelSelectLevelSlamCount = engine::SaturatingAdd(levelSelectLevelSlamCount, 1);
    store.SetInt(prefkeys::LEVEL_SELECT_LEVEL_SLAM_COUNT, levelSelectLevelSlamCount);
    store.Save();
}

// The number is stored unchecked; a value outside the panels is put right at the next load.
void GlobalSettings::SaveMenuCurrentPanel(int panelNumber) {
    engine::PreferencesStore& store = Store();
    menuCurrentPanelNumber = panelNumber;
    store.SetInt(prefkeys::MENU_PANEL_NUMBER, menuCurrentPanelNumber);
    store.Save();
}

// Saves the on/off switch only; the volume is written by SaveLevelSelectUserData.
void GlobalSettings::SaveSoundSettings() {
    SaveIntAndFlush(prefkeys::SOUND_ENABLED, Flag(soundEnabled));
}

void GlobalSettings::SaveTimesPlayed() {
    SaveIntAndFlush(prefkeys::TIMES_PLAYED2, timesPlayed);
}

void GlobalSettings::SaveAskedForReviewCount() {
    SaveIntAndFlush(prefkeys::ASK_REVIEW, askedForReviewCount);
}

void GlobalSettings::SavePushTrickTip() {
    SaveIntAndFlush(prefkeys::PUSH_TRICK_TIP, Flag(pushTrickTip));
}

void GlobalSettings::SaveMultiTrickTip() {
    SaveIntAndFlush(prefkeys::MULTI_TRICK_TIP, Flag(multiTrickTip));
}

void GlobalSettings::SaveCustomGrind() {
    SaveIntAndFlush(prefkeys::CUSTOM_GRIND, Flag(customGrind));
}

// The three flags loaded here and below count as set only when stored as exactly 1, as Flag writes
// them.
void GlobalSettings::LoadPushTrickTip() {
    pushTrickTip = Store().GetInt(prefkeys::PUSH_TRICK_TIP) == 1;
}

void GlobalSettings::LoadMultiTrickTip() {
    multiTrickTip = Store().GetInt(prefkeys::MULTI_TRICK_TIP) == 1;
}

void GlobalSettings::LoadCustomGrind() {
    customGrind = Store().GetInt(prefkeys::CUSTOM_GRIND) == 1;
}

// Asks the store directly, with no field in memory, so the answer changes as soon as
// DisableMainMenuFirstPlay has written its 1.
bool GlobalSettings::MainMenuIsFirstPlay() {
    return Store().GetInt(prefkeys::MAIN_MENU_FIRST_PLAY) == 0;
}

void GlobalSettings::DisableMainMenuFirstPlay() {
    SaveIntAndFlush(prefkeys::MAIN_MENU_FIRST_PLAY, 1);
}

void GlobalSettings::ResetUserData() {
    // Nothing is erased unless the fresh progression is written with it.
    const SaveGroup together;
    engine::PreferencesStore& store = Store();
    // Fields that InitLevelSelectUserValues leaves alone, such as the play count, keep their
    // values in memory and are written back by the save below.
    store.DeleteAll();
    InitLevelSelectUserValues();
    SaveLevelSelectUserData();
    // SaveLevelSelectUserData does not cover the counts per location, so both sets are written
    // here before the final flush.
    for (int n = 1; n <= numberOfLocations; ++n)
        store.SetInt(prefkeys::LevelsUnlocked(n), numberOfLevelsUnlocked[n - 1]);
    for (int n = 1; n <= numberOfLocations; ++n)
        store.SetInt(prefkeys::LevelsCompleted(n), numberOfLevelsCompleted[n - 1]);
    store.Save();
}

// Changes the field only; SaveTimesPlayed or SaveLevelSelectUserData stores it.
void GlobalSettings::CountTimesPlayed() {
    timesPlayed = engine::SaturatingAdd(timesPlayed, 1);
}

// The run score carries on from level to level, so the score at the level's start is taken off: a
// run score of 12500 with a start of 8000 gives 4500.
int GlobalSettings::LevelOnlyScore(int runScore) {
    int start = levelSelectLevelStartScore;
    // A start of 0 is accepted whatever the run score is. Otherwise it has to lie between 0 and
    // the run score: a start of 9000 with a run score of 8000 is logged and counts as 0, giving
    // 8000.
    if (start != 0 && (start < 0 || start > runScore)) {
        engine::Log("Stored LEVEL_SELECT_LEVEL_START_SCORE " + std::to_string(start) +
                    " is not between 0 and the run score " + std::to_string(runScore) + "; using 0");
        start = 0;
    }
    return runScore - start;
}

// --- Progress

bool GlobalSettings::HasAchievement(int locationNumber, int levelNumber, int achievementType) {
    // Without this check LevelIndex would answer for the last level instead. A number below 1 is
    // not refused and reads as level 1.
    if (levelNumber > numberOfLevelsPerLocation) return false;
    const int value = achievementValues[LocationIndex(locationNumber)][LevelIndex(levelNumber)];
    // All bits asked for have to be set: with a value of 5, type 4 gives true, but type 3 gives
    // false because only its lowest bit is there.
    return (value & achievementType) == achievementType;
}

// Follows the currently selected location; a number outside 1 to 4 gives "NOT_SET".
std::string GlobalSettings::GetLocationText() {
    switch (levelSelectCurrentLocationNumber) {
        case 1:
            return "SLOPE STYLIN'";
        case 2:
            return "LUMBER YARD";
        case 3:
            return "ARCTIC ATTACK";
        case 4:
            return "NIGHT SLIDER";
        default:
            return "NOT_SET";
    }
}

// --- Screen classes and corner anchoring (layout/ScreenLayout.cpp)

float GlobalSettings::GetMaxScreenDimension() {
    return screenlayout::MaxScreenDimension();
}

float GlobalSettings::GetAspectRatio() {
    return screenlayout::AspectRatio();
}

bool GlobalSettings::IsWideScreenAspect() {
    return screenlayout::IsWideScreen();
}

bool GlobalSettings::IsUltraWideScreenAspect() {
    return screenlayout::IsUltraWideScreen();
}

bool GlobalSettings::IsIpadAspect() {
    return screenlayout::IsTablet();
}

// The number is the layout code's device class, not a width in pixels.
int GlobalSettings::GetDeviceScreenWidth() {
    return screenlayout::DeviceClass();
}

void GlobalSettings::SetTransformRelativeToCorner(GUICorner theCorner, float xPaddingScreenPixels,
                                                  float yPaddingScreenPixels,
                                                  engine::SceneObject* theTransform,
                                                  const engine::Camera* theCamera) {
    screenlayout::AnchorToCorner(theCorner, xPaddingScreenPixels, yPaddingScreenPixels, theTransform,
                                 theCamera);
}
