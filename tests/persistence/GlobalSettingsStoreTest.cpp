// The settings store of GlobalSettings: the keys and their formats, the order of writes, the flag
// readings, the tamper hashes, the run values across a slam, and the mending of stored values that
// are out of range.
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/storage/SqlitePreferencesStore.h"
#include "game/persistence/GlobalSettings.h"
#include "persistence/PersistenceTestSupport.h"

namespace {

using persistence_test::LogCapture;
using persistence_test::RecordingStore;
using persistence_test::ScratchFolder;
using Value = engine::MemoryPreferencesStore::Value;
using GS = GlobalSettings;

// Pins how the static values of GS become typed keys in a preferences store and come back from it.
// The fixture installs a RecordingStore in a Context, so a test sets GS fields, calls a save, and
// then inspects the stored values or the logged sequence of "set", "delete all" and "save" events;
// other tests write raw values, load, and check the fields. Since those fields are shared by the
// whole process, they are reset before and after each fixture test. The plain tests cover hashes
// and score texts, which need no store, and a round trip through an SQLite file.
class GlobalSettingsStoreTest : public ::testing::Test {
protected:
    GlobalSettingsStoreTest() {
        auto recording = std::make_unique<RecordingStore>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
        // context owns the store from then on, and this pointer only borrows it.
        store = recording.get();
        context.SetPreferences(std::move(recording));
        // Static fields keep whatever an earlier test left in them, so each test starts from the
        // defaults.
        GS::ResetToDefaults();
    }
    // The body of a destructor runs before the members are destroyed, so the context and its store
    // still exist during this reset.
    ~GlobalSettingsStoreTest() override { GS::ResetToDefaults(); }

    // What the main menu does at its start on each launch: load, and on the very first launch of
    // an install turn the all-zero values of the empty store into the first-run values.
    static void MainMenuStart() {
        GS::LoadLevelSelectUserData();
        GS::RunFirstLaunchStep();
    }

    // Checks the type as well as the value: std::get throws if the key holds a float or a string,
    // and at() throws if the key is missing. Either exception fails the test.
    std::int32_t StoredInt(const std::string& key) const {
        return std::get<std::int32_t>(store->values().at(key));
    }

    // Members are built in this order and destroyed in reverse, so the log capture spans the whole
    // life of the context and its store.
    LogCapture log;
    engine::Context context;
    // Not owned; valid as long as the context keeps the store that the constructor gave it.
    RecordingStore* store = nullptr;
};

// --- Hashes and score texts

TEST(TamperHash, Md5IsLowerCaseHexOfTheDigest) {
    EXPECT_EQ(GS::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(GS::Md5Sum("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(GS::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(GS::Md5Sum("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(GS::Md5Sum("abcdefghijklmnopqrstuvwxyz"), "c3fcd3d76192e4007dfb496cca67e13b");
    // These 62 characters leave 2 bytes in their 64-byte block, too few for the padding, so a
    // second block is hashed.
    EXPECT_EQ(GS::Md5Sum("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");
    // Two adjacent literals join into one text of 80 characters, so the data itself crosses a
    // block boundary.
    EXPECT_EQ(GS::Md5Sum("1234567890123456789012345678901234567890123456789012345678901234567890"
                         "1234567890"),
              "57edf4a22be3c955ac49da2e2107b67a");
}

TEST(TamperHash, Md5OfTextsEndingAroundABlocksEnd) {
    // The padding takes a second block when fewer than 9 bytes of the last block are left; the
    // lengths around 56 and 64 bytes take each way. Texts of "abc...zabc..." of each length.
    const struct {
        // The padding needs one marker byte and an 8-byte length. 55 + 9 = 64 just fits, while 56
        // leaves only 8 bytes and spills over. 119 and 120 are the same two cases one block later
        // (64 + 55 and 64 + 56), and 64 and 128 end exactly on a boundary.
        std::size_t length;
        const char* digest;
    } cases[] = {{55, "0d7ae056b2f015cd7dc67494efd658f1"},  {56, "31fcfb5165169eb55898e7e4cf34d19a"},
                 {57, "fd62afaf3aa1e2a52882cb464f5ccc4d"},  {63, "1b30c0670c15e7da3c2ba7bce77ebe99"},
                 {64, "a2eaf6295c32adc403865fd96a2f182b"},  {65, "eba2cce0ca8df47e62414a736b3105a2"},
                 {119, "b05187e08da41fa3ef16bd56afaafd99"}, {120, "62af9b597a9f55e16ab2b897387fc052"},
                 {128, "3e8c1ccbd71838ef3df4b72e57fb9bf6"}, {1000, "303fb697b589019cb3edba04b794e575"}};
    for (const auto& c : cases) {
        std::string text;
        // The alphabet wraps around, so a text of 57 bytes is two full alphabets followed by
        // "abcde".
        for (std::size_t i = 0; i < c.length; ++i)
            text.push_back(static_cast<char>('a' + i % 26));
        EXPECT_EQ(GS::Md5Sum(text), c.digest) << c.length << " bytes";
    }
}

TEST(TamperHash, ValueHashIsSaltedWithTheDeviceString) {
    const std::string id = GS::GetPhoneUniqueID();
    // An assert rather than an expect, as the rest of the test builds on this string being ten
    // digits long.
    ASSERT_EQ(id.size(), 10u);
    for (char c : id)
        EXPECT_TRUE(c >= '0' && c <= '9') << id;
    const std::string hash = GS::HashOf("5");
    ASSERT_EQ(hash.size(), 32u);
    for (char c : hash)
        EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << hash;
    // The salt sits between the value and the device string, so neither alone reproduces the hash.
    EXPECT_NE(hash, GS::Md5Sum("5"));
    EXPECT_NE(hash, GS::Md5Sum("5" + id));
    // A match means that hashing the text again gives the stored hash, so the text must be
    // formatted exactly as it was when the hash was made.
    EXPECT_TRUE(GS::HashMatches("5", hash));
    EXPECT_FALSE(GS::HashMatches("6", hash));
}

// The exact text matters because the score's hash is made from it: a score formatted differently
// at load than at save would fail its check and read as zero.
TEST(ScoreText, GeneralFormatWithSevenSignificantDigits) {
    const struct {
        float score;
        // Plain digits are used while the decimal exponent is from -4 to 6, so 9999999 is written
        // out and 10000000 becomes 1E+07. Beyond that the mantissa is rounded to seven digits,
        // 1.2345678 to 1.234568, trailing zeros are dropped and the exponent has a sign and at
        // least two digits. Negative zero loses its sign.
        const char* text;
    } cases[] = {
        {2500.0f, "2500"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.0f, "1"},
        {-2500.0f, "-2500"},
        {9999999.0f, "9999999"},
        {10000000.0f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {-12345678.0f, "-1.234568E+07"},
        {30000000.0f, "3E+07"},
        {16777216.0f, "1.677722E+07"},
        {1.0e20f, "1E+20"},
        {0.5f, "0.5"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GS::ScoreText(c.score), c.text) << c.score;
}

// --- Keys, formats and the order of writes

TEST_F(GlobalSettingsStoreTest, EveryKeyHasItsTypeAndStoredFormat) {
    // The values are picked to be told apart from defaults and from each other where possible, and
    // the flags are mixed, so that a field saved under the wrong key shows up.
    GS::levelSelectCurrentLevelNumber = 12;
    GS::levelSelectNumberOfLives = 3;
    GS::levelSelectCurrentCheckpointXPos = 123.5f;
    GS::levelSelectCurrentCheckpointYPos = -40.25f;
    GS::levelSelectAutoMode = false;
    GS::showControls = true;
    GS::soundEnabled = false;
    GS::soundVolume = 40.0f;
    GS::timesPlayed = 9;
    // Stored as the number of the enumerator, 5, so renumbering the enum would change the meaning
    // of values already saved.
    GS::currentVehicleType = VehicleType::BMX;
    GS::levelSelectTokensCollectedTotal = 7;
    GS::levelSelectTokensCollectedLevel = 2;
    GS::levelSelectCurrentScore = 2500.0f;
    GS::askedForReviewCount = 1;
    GS::pushTrickTip = true;
    GS::multiTrickTip = false;
    GS::customGrind = true;

    // Both saves are needed: this one stores the lives with their hash, the next one the tokens
    // and the score with its hash. The checkpoint is written by both.
    GS::SaveLevelSelectUserData();
    GS::SaveLevelSelectScore();
    // Has to run before the slam is added. It stores a start score and a slam count of 0, and the
    // next call raises the count to 1; the other way round the count would end as 0.
    GS::ResetLevelSelectLevelValues();
    GS::AddLevelSelectSlamCount();
    GS::SaveMenuCurrentPanel(2);
    GS::SaveAskedForReviewCount();
    GS::SavePushTrickTip();
    GS::SaveMultiTrickTip();
    GS::SaveCustomGrind();
    GS::DisableMainMenuFirstPlay();

    // The braces in std::int32_t{...} pick the variant's integer alternative. The score is a float
    // in memory but an integer in the store, and its hash is that of its text, "2500". Flags are
    // stored as 0 or 1.
    const std::map<std::string, Value> expected = {
        {"LEVEL_SELECT_CURRENT_LEVEL", std::int32_t{12}},
        {"LEVEL_SELECT_NUMBER_OF_LIVES", std::int32_t{3}},
        {"LSNLVH", GS::HashOf("3")},
        {"LEVEL_SELECT_CURRENT_CHECKPOINT_X", 123.5f},
        {"LEVEL_SELECT_CURRENT_CHECKPOINT_Y", -40.25f},
        {"LEVEL_SELECT_AUTO_MODE", std::int32_t{0}},
        {"SHOW_CONTROLS", std::int32_t{1}},
        {"SOUND_ENABLED", std::int32_t{0}},
        {"SOUND_VOLUME", 40.0f},
        {"TIMES_PLAYED2", std::int32_t{9}},
        {"PLAYER_NAME", std::string("ANONYMOUS")},
        {"VEHICLE_TYPE", std::int32_t{5}},
        {"LEVEL_SELECT_TOKENS_TOTAL", std::int32_t{7}},
        {"LEVEL_SELECT_TOKENS_LEVEL", std::int32_t{2}},
        {"LEVEL_SELECT_CURRENT_SCORE", std::int32_t{2500}},
        {"LSCSCH", GS::HashOf("2500")},
        {"LEVEL_SELECT_LEVEL_START_SCORE", std::int32_t{0}},
        {"LEVEL_SELECT_LEVEL_SLAM_COUNT", std::int32_t{1}},
        {"MENU_PANEL_NUMBER", std::int32_t{2}},
        {"ASK_REVIEW", std::int32_t{1}},
        {"PUSH_TRICK_TIP", std::int32_t{1}},
        {"MULTI_TRICK_TIP", std::int32_t{0}},
        {"CUSTOM_GRIND", std::int32_t{1}},
        {"MMIPFSess", std::int32_t{1}},
    };
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE(key);
        auto it = store->values().find(key);
        // Stops the test on a missing key, as the iterator is dereferenced right below.
        ASSERT_NE(it, store->values().end());
        // Comparing the alternatives on their own tells a value stored with the wrong type, such
        // as 40 instead of 40.0f, from a merely wrong value.
        EXPECT_EQ(it->second.index(), value.index()) << "wrong type";
        EXPECT_TRUE(it->second == value);
    }
    // No other key is written.
    EXPECT_EQ(store->values().size(), expected.size());

    // The fresh progression of ResetUserData writes the unlock and completion counts as ints.
    GS::ResetUserData();
    for (int n = 1; n <= 4; ++n) {
        // Only the first location starts with a level open; the other three have none until they
        // are unlocked.
        EXPECT_EQ(StoredInt("LEVELS_UNLOCKED_" + std::to_string(n)), n == 1 ? 1 : 0);
        EXPECT_EQ(StoredInt("LEVELS_COMPLETED_" + std::to_string(n)), 0);
    }
    // With the key gone, the main menu counts as being played for the first time again.
    EXPECT_FALSE(store->HasKey("MMIPFSess"));  // everything else was erased
}

// The order is part of the contract here: each hash follows the value it covers, and the flush
// comes after the last write of an operation.
TEST_F(GlobalSettingsStoreTest, SavesWriteInOrderAndFlushLast) {
    const std::vector<std::string> userData = {"set LEVEL_SELECT_CURRENT_LEVEL",
                                               "set LEVEL_SELECT_NUMBER_OF_LIVES",
                                               "set LSNLVH",
                                               "set LEVEL_SELECT_CURRENT_CHECKPOINT_X",
                                               "set LEVEL_SELECT_CURRENT_CHECKPOINT_Y",
                                               "set LEVEL_SELECT_AUTO_MODE",
                                               "set SHOW_CONTROLS",
                                               "set SOUND_ENABLED",
                                               "set SOUND_VOLUME",
                                               "set TIMES_PLAYED2",
                                               "set PLAYER_NAME",
                                               "set VEHICLE_TYPE",
                                               "save"};
    // The score save carries the checkpoint too, so the score and the place to resume from are
    // flushed together.
    const std::vector<std::string> score = {"set LEVEL_SELECT_TOKENS_TOTAL",
                                            "set LEVEL_SELECT_TOKENS_LEVEL",
                                            "set LEVEL_SELECT_CURRENT_CHECKPOINT_X",
                                            "set LEVEL_SELECT_CURRENT_CHECKPOINT_Y",
                                            "set LEVEL_SELECT_CURRENT_SCORE",
                                            "set LSCSCH",
                                            "save"};
    const std::vector<std::string> levelValues = {"set LEVEL_SELECT_LEVEL_START_SCORE",
                                                  "set LEVEL_SELECT_LEVEL_SLAM_COUNT", "save"};

    // Clears the log so that only this operation's events are seen, and returns a copy, which the
    // next run's clearing leaves alone.
    auto run = [&](auto operation) {
        store->events.clear();
        operation();
        return store->events;
    };
    EXPECT_EQ(run(GS::SaveLevelSelectUserData), userData);
    EXPECT_EQ(run(GS::SaveLevelSelectScore), score);
    EXPECT_EQ(run(GS::ResetLevelSelectLevelValues), levelValues);

    // A reset's saves reach the store as one flush, after all of its writes.
    auto withoutSaves = [](std::vector<std::string> events) {
        // Drops every flush from a list, so the lists of single saves can be chained into the
        // expected log of a bigger operation.
        std::erase(events, std::string("save"));
        return events;
    };
    // The reset runs the level values first, then the user data, then the score: 2 + 12 + 6 writes
    // and one flush, 21 events. The checkpoint keys appear twice because both later parts write
    // them. A flush left in a nested save would show up as an extra "save" and fail the
    // comparison.
    std::vector<std::string> reset = withoutSaves(levelValues);
    for (const auto& part : {userData, score})
        for (const std::string& event : withoutSaves(part))
            reset.push_back(event);
    reset.push_back("save");
    EXPECT_EQ(run(GS::ResetLevelSelectGame), reset);

    // Erasing has to come first, or it would take the fresh values with it. Then follow 12 user
    // data writes, the 4 unlock counts, the 4 completion counts and one flush, 22 events in all.
    std::vector<std::string> resetUser = {"delete all"};
    for (const std::string& event : withoutSaves(userData))
        resetUser.push_back(event);
    for (const char* prefix : {"set LEVELS_UNLOCKED_", "set LEVELS_COMPLETED_"})
        for (int n = 1; n <= 4; ++n)
            resetUser.push_back(prefix + std::to_string(n));
    resetUser.push_back("save");
    EXPECT_EQ(run(GS::ResetUserData), resetUser);

    // The small savers write their one key and flush.
    const struct {
        // A plain function pointer is enough, since a lambda without captures converts to one;
        // that is how the panel saver, which takes an argument, fits into the table.
        void (*operation)();
        const char* key;
    } singles[] = {
        {GS::AddLevelSelectSlamCount, "set LEVEL_SELECT_LEVEL_SLAM_COUNT"},
        {GS::SaveSoundSettings, "set SOUND_ENABLED"},
        {GS::SaveTimesPlayed, "set TIMES_PLAYED2"},
        {GS::SaveAskedForReviewCount, "set ASK_REVIEW"},
        {GS::SavePushTrickTip, "set PUSH_TRICK_TIP"},
        {GS::SaveMultiTrickTip, "set MULTI_TRICK_TIP"},
        {GS::SaveCustomGrind, "set CUSTOM_GRIND"},
        {GS::DisableMainMenuFirstPlay, "set MMIPFSess"},
        {[] { GS::SaveMenuCurrentPanel(3); }, "set MENU_PANEL_NUMBER"},
    };
    // SaveSoundSettings writes the on/off flag only; the volume goes out with the user data.
    for (const auto& s : singles)
        EXPECT_EQ(run(s.operation), (std::vector<std::string>{s.key, "save"}));
    // The lives go with their hash.
    EXPECT_EQ(run(GS::SaveLevelSelectUserLives),
              (std::vector<std::string>{"set LEVEL_SELECT_NUMBER_OF_LIVES", "set LSNLVH", "save"}));
}

// Adding one to the largest int is undefined behaviour, so both counters have to stop at the top
// instead of wrapping to a negative number.
TEST_F(GlobalSettingsStoreTest, CountersStoredAtTheTopOfTheIntRangeStayThere) {
    constexpr int kTop = std::numeric_limits<int>::max();
    store->SetInt("TIMES_PLAYED2", kTop);
    store->SetInt("LEVEL_SELECT_LEVEL_SLAM_COUNT", kTop);
    // Brings the two planted values into the static fields, which the counting calls work on.
    GS::LoadLevelSelectUserData();
    GS::CountTimesPlayed();
    EXPECT_EQ(GS::timesPlayed, kTop);
    GS::AddLevelSelectSlamCount();
    EXPECT_EQ(GS::levelSelectLevelSlamCount, kTop);
    EXPECT_EQ(StoredInt("LEVEL_SELECT_LEVEL_SLAM_COUNT"), kTop);
}

// A start score from 0 up to the run score is subtracted: 40 of 100 leaves 60, and 100 of 100
// leaves 0. Outside that range it is ignored and the whole run score counts, so 101 of 100 gives
// 100. The last case would overflow an int if the subtraction were made before the range check.
TEST_F(GlobalSettingsStoreTest, TheStartScoreCountsOnlyBetweenZeroAndTheRunScore) {
    constexpr int kTop = std::numeric_limits<int>::max(), kBottom = std::numeric_limits<int>::min();
    const struct {
        int start, run, levelOnly;
    } cases[] = {
        {0, 100, 100},  {40, 100, 60},       {100, 100, 0},    {101, 100, 100},
        {-1, 100, 100}, {kBottom, 100, 100}, {kTop, 100, 100}, {kBottom, kTop, kTop},
    };
    for (const auto& c : cases) {
        GS::levelSelectLevelStartScore = c.start;
        EXPECT_EQ(GS::LevelOnlyScore(c.run), c.levelOnly) << c.start << " of " << c.run;
    }
}

TEST_F(GlobalSettingsStoreTest, FlagsReadAsExactlyOneOrAsNonZero) {
    // Stored values other than 0 and 1 tell the two readings apart. Most flags are on only for
    // exactly 1, so 2 and -1 read as off. HALF_WAY is on for anything but 0. MMIPFSess is
    // reversed: 0 means first play, and any other value tried here means it is over.
    const struct {
        const char* key;
        std::int32_t stored;
        bool expected;
        bool (*read)();
    } cases[] = {
        {"LEVEL_SELECT_AUTO_MODE", 1, true,
         [] {
             GS::LoadLevelSelectUserData();
             return GS::levelSelectAutoMode;
         }},
        {"LEVEL_SELECT_AUTO_MODE", 2, false,
         [] {
             GS::LoadLevelSelectUserData();
             return GS::levelSelectAutoMode;
         }},
        {"SHOW_CONTROLS", -1, false,
         [] {
             GS::LoadLevelSelectUserData();
             return GS::showControls;
         }},
        {"SOUND_ENABLED", 1, true,
         [] {
             GS::LoadLevelSelectUserData();
             return GS::soundEnabled;
         }},
        {"SOUND_ENABLED", 2, false,
         [] {
             GS::LoadLevelSelectUserData();
             return GS::soundEnabled;
         }},
        {"HALF_WAY", 2, true,
         [] {
             GS::LoadLevelSelectUserData();
             return GS::reachedTourEnd;
         }},
        {"HALF_WAY", -1, true,
         [] {
             GS::LoadLevelSelectUserData();
             return GS::reachedTourEnd;
         }},
        {"HALF_WAY", 0, false,
         [] {
             GS::LoadLevelSelectUserData();
             return GS::reachedTourEnd;
         }},
        {"PUSH_TRICK_TIP", 2, false,
         [] {
             GS::LoadPushTrickTip();
             return GS::pushTrickTip;
         }},
        {"PUSH_TRICK_TIP", 1, true,
         [] {
             GS::LoadPushTrickTip();
             return GS::pushTrickTip;
         }},
        {"MULTI_TRICK_TIP", 3, false,
         [] {
             GS::LoadMultiTrickTip();
             return GS::multiTrickTip;
         }},
        {"CUSTOM_GRIND", 1, true,
         [] {
             GS::LoadCustomGrind();
             return GS::customGrind;
         }},
        {"MMIPFSess", 0, true, [] { return GS::MainMenuIsFirstPlay(); }},
        {"MMIPFSess", 5, false, [] { return GS::MainMenuIsFirstPlay(); }},
    };
    for (const auto& c : cases) {
        // Leaves the case's key as the only one in the store, so nothing from the case before can
        // affect the reading.
        store->DeleteAll();
        store->SetInt(c.key, c.stored);
        EXPECT_EQ(c.read(), c.expected) << c.key << " = " << c.stored;
    }
}

// --- Launches, hashes and the run

TEST_F(GlobalSettingsStoreTest, FirstLaunchStoresTheFirstRunValues) {
    // The store is still empty here, so a missing key counts as first play just as a stored 0
    // does.
    EXPECT_TRUE(GS::MainMenuIsFirstPlay());
    MainMenuStart();

    EXPECT_EQ(StoredInt("SOUND_ENABLED"), 1);
    EXPECT_EQ(std::get<float>(store->values().at("SOUND_VOLUME")), 95.0f);
    EXPECT_EQ(StoredInt("SHOW_CONTROLS"), 1);
    EXPECT_EQ(StoredInt("LEVEL_SELECT_AUTO_MODE"), 1);
    EXPECT_EQ(StoredInt("LEVEL_SELECT_NUMBER_OF_LIVES"), 5);
    // The lives must be stored with a matching hash, or the next launch would read them as 0.
    EXPECT_EQ(store->GetString("LSNLVH"), GS::HashOf("5"));
    // The first launch counts itself, which is why the second one below arrives at 2.
    EXPECT_EQ(StoredInt("TIMES_PLAYED2"), 1);
    EXPECT_EQ(StoredInt("VEHICLE_TYPE"), 0);
    EXPECT_EQ(StoredInt("LEVEL_SELECT_CURRENT_LEVEL"), 1);
    // The first launch saves user data but no score and no progression, so these keys stay absent.
    for (const char* absent : {"LEVEL_SELECT_CURRENT_SCORE", "LSCSCH", "LEVELS_UNLOCKED_1",
                               "LEVELS_UNLOCKED_2", "LEVELS_UNLOCKED_3", "LEVELS_UNLOCKED_4"})
        EXPECT_FALSE(store->HasKey(absent)) << absent;
    // The open first level exists in memory although no unlock count was stored.
    EXPECT_EQ(GS::numberOfLevelsUnlocked, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(GS::levelSelectCurrentLocationNumber, 1);

    // The next launch finds what the first one stored and only counts up.
    GS::ResetToDefaults();
    // Makes sure that the 95 expected below is read from the store and not left over in memory.
    GS::soundVolume = 0;
    MainMenuStart();
    EXPECT_EQ(GS::timesPlayed, 2);
    EXPECT_EQ(GS::levelSelectNumberOfLives, 5);
    EXPECT_EQ(GS::soundVolume, 95.0f);
    EXPECT_TRUE(GS::soundEnabled);
}

TEST_F(GlobalSettingsStoreTest, LargeScoreRoundTripsThroughItsExponentText) {
    // Below 2^24 = 16777216 a float holds whole numbers exactly, so the stored integer has all
    // eight digits, while the hash covers the text rounded to seven.
    GS::levelSelectCurrentScore = 12345678.0f;
    GS::SaveLevelSelectScore();
    EXPECT_EQ(StoredInt("LEVEL_SELECT_CURRENT_SCORE"), 12345678);
    EXPECT_EQ(store->GetString("LSCSCH"), GS::HashOf("1.234568E+07"));

    // Cleared so that the load has to bring the score back. It must rebuild the same exponent text
    // from the stored integer; hashing the plain digits "12345678" would not match, and the score
    // would read as 0.
    GS::levelSelectCurrentScore = 0;
    GS::LoadLevelSelectUserData();
    EXPECT_EQ(GS::levelSelectCurrentScore, 12345678.0f);
}

TEST_F(GlobalSettingsStoreTest, ScoreBeyondTheIntRangeIsStoredSaturated) {
    // Larger than 2147483647. Converting such a float straight to an int is undefined, so the save
    // has to limit it first; the negative score below does the same at the lower end.
    GS::levelSelectCurrentScore = 3.0e9f;
    GS::SaveLevelSelectScore();
    EXPECT_EQ(StoredInt("LEVEL_SELECT_CURRENT_SCORE"), std::numeric_limits<std::int32_t>::max());
    GS::levelSelectCurrentScore = -3.0e9f;
    GS::SaveLevelSelectScore();
    EXPECT_EQ(StoredInt("LEVEL_SELECT_CURRENT_SCORE"), std::numeric_limits<std::int32_t>::min());
}

// The score and the lives have a hash each and are judged separately: a mismatch zeroes its own
// value and leaves the other as it was.
TEST_F(GlobalSettingsStoreTest, EditedOrMalformedValuesReadBackAsZero) {
    const struct {
        const char* what;
        void (*tamper)(engine::PreferencesStore&);
        bool scoreZeroed, livesZeroed;
    } cases[] = {
        {"untouched", [](engine::PreferencesStore&) {}, false, false},
        {"score edited", [](engine::PreferencesStore& s) { s.SetInt("LEVEL_SELECT_CURRENT_SCORE", 99999); },
         true, false},
        {"lives edited", [](engine::PreferencesStore& s) { s.SetInt("LEVEL_SELECT_NUMBER_OF_LIVES", 9); },
         false, true},
        {"score hash in upper case",
         [](engine::PreferencesStore& s) {
             std::string h = s.GetString("LSCSCH");
             // Only the case of the letters changes, so a zeroed score shows that hashes are
             // compared character by character. The cast to unsigned char is needed because
             // std::toupper is undefined for negative values.
             for (char& c : h)
                 c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             s.SetString("LSCSCH", h);
         },
         true, false},
        {"lives hash in upper case",
         [](engine::PreferencesStore& s) {
             std::string h = s.GetString("LSNLVH");
             for (char& c : h)
                 c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             s.SetString("LSNLVH", h);
         },
         false, true},
        {"hashes removed",
         [](engine::PreferencesStore& s) {
             // A missing hash counts as a mismatch, not as a value that needs no check.
             s.DeleteKey("LSCSCH");
             s.DeleteKey("LSNLVH");
         },
         true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store->DeleteAll();
        // Set again for each case, because the load at the end of the previous one may have zeroed
        // them.
        GS::levelSelectCurrentScore = 4500.0f;
        GS::levelSelectNumberOfLives = 3;
        // Stores the score with its hash; the save after it does the same for the lives. Without
        // both, a value would read as 0 even in the untouched case.
        GS::SaveLevelSelectScore();
        GS::SaveLevelSelectUserData();
        c.tamper(*store);
        GS::LoadLevelSelectUserData();
        EXPECT_EQ(GS::levelSelectCurrentScore, c.scoreZeroed ? 0.0f : 4500.0f);
        EXPECT_EQ(GS::levelSelectNumberOfLives, c.livesZeroed ? 0 : 3);
    }
}

// This works because saving the user data leaves the score out. The load then drops the 2700
// points made since the last score save, while the lost life and the slam count, both stored after
// the slam, survive.
TEST_F(GlobalSettingsStoreTest, SlamPutsTheScoreBackButKeepsTheLostLife) {
    GS::levelSelectCurrentScore = 1000.0f;  // saved at the start of the level or a checkpoint
    GS::levelSelectNumberOfLives = 5;
    GS::SaveLevelSelectScore();
    GS::SaveLevelSelectUserData();

    GS::levelSelectCurrentScore = 3700.0f;  // scored since, then the rider slams
    GS::levelSelectNumberOfLives = 4;
    // Stores the new count at once, so the load below reads back 1.
    GS::AddLevelSelectSlamCount();
    // Must come before the load, which would otherwise bring back 5 lives. A score save at this
    // point would make the 3700 permanent.
    GS::SaveLevelSelectUserData();
    GS::LoadLevelSelectUserData();

    EXPECT_EQ(GS::levelSelectCurrentScore, 1000.0f);
    EXPECT_EQ(GS::levelSelectNumberOfLives, 4);
    EXPECT_EQ(GS::levelSelectLevelSlamCount, 1);
}

TEST_F(GlobalSettingsStoreTest, ResettingTheGameKeepsLocationAndLevel) {
    // Each field gets a value unlike that of a fresh run, so a field the reset misses is noticed.
    GS::levelSelectCurrentLocationNumber = 3;
    GS::levelSelectCurrentLevelNumber = 17;
    GS::levelSelectCurrentScore = 8000.0f;
    GS::levelSelectNumberOfLives = 1;
    GS::levelSelectTokensCollectedLevel = 4;
    GS::levelSelectTokensCollectedTotal = 11;
    GS::levelSelectLastTokenCount = 5;
    GS::levelSelectCurrentCheckpointXPos = 300.0f;
    GS::levelSelectCurrentCheckpointYPos = -20.0f;
    GS::levelSelectLevelSlamCount = 2;

    GS::ResetLevelSelectGame();

    EXPECT_EQ(GS::levelSelectCurrentLocationNumber, 3);
    EXPECT_EQ(GS::levelSelectCurrentLevelNumber, 17);
    EXPECT_EQ(GS::levelSelectCurrentScore, 0.0f);
    EXPECT_EQ(GS::levelSelectNumberOfLives, 5);
    EXPECT_EQ(GS::levelSelectTokensCollectedLevel, 0);
    EXPECT_EQ(GS::levelSelectTokensCollectedTotal, 0);
    EXPECT_EQ(GS::levelSelectLastTokenCount, 0);
    EXPECT_EQ(GS::levelSelectLevelSlamCount, 0);
    // The fresh run is stored, hashes included.
    GS::LoadLevelSelectUserData();
    EXPECT_EQ(GS::levelSelectNumberOfLives, 5);
    EXPECT_EQ(GS::levelSelectCurrentCheckpointXPos, 0.0f);
    EXPECT_EQ(GS::levelSelectCurrentCheckpointYPos, 0.0f);
    EXPECT_EQ(StoredInt("LEVEL_SELECT_CURRENT_LEVEL"), 17);
}

// Two runs of the game on one SQLite file: the second finds what the first saved.
TEST(GlobalSettingsOnDisk, SecondRunFindsTheFirstRunsValues) {
    // Declared first and so destroyed last, after both contexts and the stores they own.
    ScratchFolder folder;
    const auto file = folder.path() / "prefs.db";
    {
        engine::Context context;
        context.SetPreferences(engine::OpenSqlitePreferences(file));
        GS::ResetToDefaults();
        // The load comes before the init because it overwrites the fields from a store that is
        // still empty; run afterwards, it would undo the init's values.
        GS::LoadLevelSelectUserData();
        GS::InitLevelSelectUserValues();
        GS::currentVehicleType = VehicleType::SKI;
        // The fractions used here, such as 62.5 and 815.25, are exact in binary, so the second run
        // can compare for equality.
        GS::soundVolume = 62.5f;
        GS::levelSelectNumberOfLives = 2;
        GS::levelSelectCurrentScore = 12345678.0f;
        GS::levelSelectCurrentCheckpointXPos = 815.25f;
        GS::levelSelectCurrentCheckpointYPos = -91.5f;
        GS::levelSelectTokensCollectedLevel = 3;
        GS::timesPlayed = 4;
        GS::SaveLevelSelectUserData();
        GS::SaveLevelSelectScore();
        GS::SaveMenuCurrentPanel(3);
        GS::DisableMainMenuFirstPlay();
    }
    engine::Context context;
    context.SetPreferences(engine::OpenSqlitePreferences(file));
    // Wipes the static fields, which outlive the first context, so that what is checked below
    // comes from the file.
    GS::ResetToDefaults();
    GS::LoadLevelSelectUserData();
    EXPECT_EQ(GS::currentVehicleType, VehicleType::SKI);
    EXPECT_EQ(GS::soundVolume, 62.5f);
    EXPECT_EQ(GS::levelSelectNumberOfLives, 2);
    EXPECT_EQ(GS::levelSelectCurrentScore, 12345678.0f);
    EXPECT_EQ(GS::levelSelectCurrentCheckpointXPos, 815.25f);
    EXPECT_EQ(GS::levelSelectCurrentCheckpointYPos, -91.5f);
    EXPECT_EQ(GS::levelSelectTokensCollectedLevel, 3);
    EXPECT_EQ(GS::timesPlayed, 4);
    EXPECT_EQ(GS::menuCurrentPanelNumber, 3);
    // Nothing above sets auto mode directly; it was the init's value that the first run saved.
    EXPECT_TRUE(GS::levelSelectAutoMode);
    EXPECT_FALSE(GS::MainMenuIsFirstPlay());
    // There is no fixture here to clean up, so the test resets the shared fields itself for the
    // tests that follow.
    GS::ResetToDefaults();
}

// --- Stored values outside their range are mended in memory

// Equal keys, types and bits (a NaN equals itself here).
bool SameValues(const std::map<std::string, Value, std::less<>>& a,
                const std::map<std::string, Value, std::less<>>& b) {
    // Has to come first: the loop checks only the end of the first map, and equal sizes keep the
    // second iterator in range.
    if (a.size() != b.size()) return false;
    // Both maps are sorted by key, so equal maps match pair by pair in a single walk.
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        if (ia->first != ib->first || ia->second.index() != ib->second.index()) return false;
        if (auto* f = std::get_if<float>(&ia->second)) {
            // With ==, a NaN would differ from itself and the NaN cases could never pass.
            // Comparing bits also tells 0.0f from -0.0f. The std::get is sure to find a float, as
            // the alternatives were found equal above.
            if (std::bit_cast<std::uint32_t>(*f) != std::bit_cast<std::uint32_t>(std::get<float>(ib->second)))
                return false;
        } else if (ia->second != ib->second) {
            return false;
        }
    }
    return true;
}

// Values are mended in one of two ways. Counts and finite volumes move to the nearest limit: 150
// becomes 100, 9 level tokens become 5, and 45 unlocked levels become 30, with at least 1 for the
// first location. Values with no sensible nearest one fall back to a fixed choice: an unknown ride
// to SNOWBOARD, a panel outside 1 to 7 to panel 1, a volume that is not finite to 95.
TEST_F(GlobalSettingsStoreTest, OutOfRangeStoredValuesAreClampedInMemoryOnly) {
    const struct {
        const char* what;
        void (*write)(engine::PreferencesStore&);
        // Looks at the static fields after the load and takes no store, so it sees only the mended
        // value.
        bool (*holds)();
    } cases[] = {
        {"ride 6", [](auto& s) { s.SetInt("VEHICLE_TYPE", 6); },
         [] { return GS::currentVehicleType == VehicleType::SNOWBOARD; }},
        {"ride -1", [](auto& s) { s.SetInt("VEHICLE_TYPE", -1); },
         [] { return GS::currentVehicleType == VehicleType::SNOWBOARD; }},
        {"ride 5", [](auto& s) { s.SetInt("VEHICLE_TYPE", 5); },
         [] { return GS::currentVehicleType == VehicleType::BMX; }},
        {"panel absent", [](auto&) {}, [] { return GS::menuCurrentPanelNumber == 1; }},
        {"panel 8", [](auto& s) { s.SetInt("MENU_PANEL_NUMBER", 8); },
         [] { return GS::menuCurrentPanelNumber == 1; }},
        {"panel -2", [](auto& s) { s.SetInt("MENU_PANEL_NUMBER", -2); },
         [] { return GS::menuCurrentPanelNumber == 1; }},
        {"panel 7", [](auto& s) { s.SetInt("MENU_PANEL_NUMBER", 7); },
         [] { return GS::menuCurrentPanelNumber == 7; }},
        {"volume NaN", [](auto& s) { s.SetFloat("SOUND_VOLUME", std::numeric_limits<float>::quiet_NaN()); },
         [] { return GS::soundVolume == 95.0f; }},
        {"volume infinite",
         [](auto& s) { s.SetFloat("SOUND_VOLUME", -std::numeric_limits<float>::infinity()); },
         [] { return GS::soundVolume == 95.0f; }},
        {"volume 150", [](auto& s) { s.SetFloat("SOUND_VOLUME", 150.0f); },
         [] { return GS::soundVolume == 100.0f; }},
        {"volume -5", [](auto& s) { s.SetFloat("SOUND_VOLUME", -5.0f); },
         [] { return GS::soundVolume == 0.0f; }},
        {"volume 40", [](auto& s) { s.SetFloat("SOUND_VOLUME", 40.0f); },
         [] { return GS::soundVolume == 40.0f; }},
        {"lives -3 with a valid hash",
         [](auto& s) {
             // The hash has to match, or the lives would be zeroed by the hash check and the range
             // check would go untested.
             s.SetInt("LEVEL_SELECT_NUMBER_OF_LIVES", -3);
             s.SetString("LSNLVH", GS::HashOf("-3"));
         },
         [] { return GS::levelSelectNumberOfLives == 0; }},
        {"level tokens 9", [](auto& s) { s.SetInt("LEVEL_SELECT_TOKENS_LEVEL", 9); },
         [] { return GS::levelSelectTokensCollectedLevel == 5; }},
        {"level tokens -1", [](auto& s) { s.SetInt("LEVEL_SELECT_TOKENS_LEVEL", -1); },
         [] { return GS::levelSelectTokensCollectedLevel == 0; }},
        {"location 1 unlocked -4", [](auto& s) { s.SetInt("LEVELS_UNLOCKED_1", -4); },
         [] { return GS::numberOfLevelsUnlocked[0] == 1; }},
        {"location 1 unlocked 45", [](auto& s) { s.SetInt("LEVELS_UNLOCKED_1", 45); },
         [] { return GS::numberOfLevelsUnlocked[0] == 30; }},
        {"location 2 unlocked -2", [](auto& s) { s.SetInt("LEVELS_UNLOCKED_2", -2); },
         [] { return GS::numberOfLevelsUnlocked[1] == 0; }},
        {"location 4 unlocked 31", [](auto& s) { s.SetInt("LEVELS_UNLOCKED_4", 31); },
         [] { return GS::numberOfLevelsUnlocked[3] == 30; }},
        {"location 3 completed 99", [](auto& s) { s.SetInt("LEVELS_COMPLETED_3", 99); },
         [] { return GS::numberOfLevelsCompleted[2] == 30; }},
        {"location 1 completed -1", [](auto& s) { s.SetInt("LEVELS_COMPLETED_1", -1); },
         [] { return GS::numberOfLevelsCompleted[0] == 0; }},
        {"checkpoint x NaN",
         [](auto& s) {
             // The y value is a good one on purpose: the checkpoint is mended as a pair, so one
             // coordinate that is not finite sends both to 0 rather than leaving a point made of
             // halves.
             s.SetFloat("LEVEL_SELECT_CURRENT_CHECKPOINT_X", std::numeric_limits<float>::quiet_NaN());
             s.SetFloat("LEVEL_SELECT_CURRENT_CHECKPOINT_Y", -35.0f);
         },
         [] {
             return GS::levelSelectCurrentCheckpointXPos == 0.0f &&
                    GS::levelSelectCurrentCheckpointYPos == 0.0f;
         }},
        {"checkpoint y infinite",
         [](auto& s) {
             // The mirrored case, with a good x and a bad y, shows that either coordinate is
             // enough to drop the pair.
             s.SetFloat("LEVEL_SELECT_CURRENT_CHECKPOINT_X", 410.0f);
             s.SetFloat("LEVEL_SELECT_CURRENT_CHECKPOINT_Y", std::numeric_limits<float>::infinity());
         },
         [] {
             return GS::levelSelectCurrentCheckpointXPos == 0.0f &&
                    GS::levelSelectCurrentCheckpointYPos == 0.0f;
         }},
        {"checkpoint finite",
         [](auto& s) {
             // The counterpart to the two cases above: finite coordinates pass unchanged, and a
             // negative y is not out of range.
             s.SetFloat("LEVEL_SELECT_CURRENT_CHECKPOINT_X", 410.0f);
             s.SetFloat("LEVEL_SELECT_CURRENT_CHECKPOINT_Y", -35.0f);
         },
         [] {
             return GS::levelSelectCurrentCheckpointXPos == 410.0f &&
                    GS::levelSelectCurrentCheckpointYPos == -35.0f;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store->DeleteAll();
        c.write(*store);
        // A copy, taken after the case's write and before the load, so that any write made by the
        // load shows up as a difference.
        const auto before = store->values();
        GS::LoadLevelSelectUserData();
        EXPECT_TRUE(c.holds());
        EXPECT_TRUE(SameValues(store->values(), before)) << "the store itself must stay as it was";
    }
}

}  // namespace
