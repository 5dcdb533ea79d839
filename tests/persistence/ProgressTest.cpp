// Progress, scores and achievements: the counters and their saves, the stored rows of scores and
// achievements with their hashes, rows that were edited or damaged, totals and percentages, the
// tour-end and credits flags, the race counters and the games-service record.
#include <array>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string>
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
using GS = GlobalSettings;
using Row = std::array<int, 30>;

// The ends of the int range. As row text both are read back unchanged, while 2147483648 and
// -2147483649, one step further out, count as no number at all.
constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();

// Builds row text in the stored form, where each value is followed by its underscore: Repeat("0_",
// 27) is 27 zero entries. A count of zero or less gives an empty string.
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// One location's 30 levels, all holding the same value.
Row Filled(int value) {
    Row row;
    row.fill(value);
    return row;
}

// A row whose first entries are given and whose other entries all hold `rest`.
Row Starting(std::initializer_list<int> first, int rest) {
    // The row is filled first and the given entries are then written over its start, so
    // Starting({500, 0, 7}, 2) holds 500, 0, 7 and 27 twos. The index is not checked: a list may
    // have at most 30 values.
    Row row = Filled(rest);
    std::size_t i = 0;
    for (int v : first)
        row[i++] = v;
    return row;
}

// Gives each test a recording store behind the preferences and a log capture. The settings under
// test are static members of GlobalSettings and outlive a test, so they are put back to their
// defaults on both sides of it; without that, one test's scores would show up in the next.
class ProgressTest : public ::testing::Test {
protected:
    ProgressTest() {
        // The plain pointer has to be taken before the move, which leaves the unique_ptr empty.
        // Through it the tests can read the events and change stored rows behind the game's back.
        auto recording = std::make_unique<RecordingStore>();
        store = recording.get();
        context.SetPreferences(std::move(recording));
        // Runs with the recording store already in place. The tests that compare the whole event
        // list rely on this reset writing nothing to it.
        GS::ResetToDefaults();
    }
    // The body of the destructor runs before the members are destroyed, so the context, its store
    // and the log capture are still there during the reset.
    ~ProgressTest() override { GS::ResetToDefaults(); }

    // Puts a row with a matching hash in the store, as if the game had written it.
    void StoreValidRow(const std::string& key, const std::string& text) {
        // The hash is taken over exactly the text stored, so a reader gets past the hash check and
        // on to the single parts. Both writes go through the recording store and add two "set"
        // events, with no save.
        store->SetString(key, text);
        store->SetString(key + "_HASH", GS::HashOf(text));
    }

    std::string StoredString(const std::string& key) const { return store->GetString(key); }

    // Declared before the context and therefore destroyed after it: lines logged while the context
    // goes away still land in this capture.
    LogCapture log;
    engine::Context context;
    // Not owned. It is usable only as long as the context keeps the store it was given in the
    // constructor.
    RecordingStore* store = nullptr;
};

// --- Stored rows

TEST_F(ProgressTest, ScoreRowsEndEveryValueWithTheSeparator) {
    // The arrays count from 0 and the stored keys from 1: index [2][29] is level 30 of location 3,
    // found under SCORES_3.
    GS::levelScores[0][0] = 500;
    GS::levelScores[0][2] = 1200;
    GS::levelScores[2][29] = -40;
    GS::SaveLevelScores();

    // Three written entries and 27 zeros make up the 30 of a row. The last one has its underscore
    // too, which a plain join of the values would leave out.
    const std::string location1 = "500_0_1200_" + Repeat("0_", 27);
    EXPECT_EQ(StoredString("SCORES_1"), location1);
    EXPECT_EQ(StoredString("SCORES_1_HASH"), GS::HashOf(location1));
    EXPECT_EQ(StoredString("SCORES_2"), Repeat("0_", 30));
    EXPECT_EQ(StoredString("SCORES_3"), Repeat("0_", 29) + "-40_");
    EXPECT_EQ(StoredString("SCORES_4_HASH"), GS::HashOf(Repeat("0_", 30)));
    // The fields keep the last row written, location 4's.
    EXPECT_EQ(GS::levelScoresText, Repeat("0_", 30));
    EXPECT_EQ(GS::levelScoresHash, GS::HashOf(Repeat("0_", 30)));

    // Each row is followed directly by its own hash, the locations go upwards, and a single save
    // closes the four pairs. A save after each row would put four flushes in this list.
    const std::vector<std::string> expected = {"set SCORES_1",      "set SCORES_1_HASH", "set SCORES_2",
                                               "set SCORES_2_HASH", "set SCORES_3",      "set SCORES_3_HASH",
                                               "set SCORES_4",      "set SCORES_4_HASH", "save"};
    EXPECT_EQ(store->events, expected);
}

TEST_F(ProgressTest, AchievementRowsHaveTheSameForm) {
    GS::achievementValues[1][0] = 7;
    GS::achievementValues[1][1] = 5;
    GS::SaveAchievements();
    const std::string location2 = "7_5_" + Repeat("0_", 28);
    EXPECT_EQ(StoredString("ACHIEVEMENTS_2"), location2);
    EXPECT_EQ(StoredString("ACHIEVEMENTS_2_HASH"), GS::HashOf(location2));
    EXPECT_EQ(StoredString("ACHIEVEMENTS_1"), Repeat("0_", 30));
    EXPECT_EQ(GS::achievementText, Repeat("0_", 30));
    // Four rows, four hashes and one save.
    EXPECT_EQ(store->events.size(), 9u);
    EXPECT_EQ(store->events.back(), "save");
}

TEST_F(ProgressTest, SavedRowsLoadBack) {
    for (int n = 0; n < 4; ++n)
        for (int i = 0; i < 30; ++i) {
            // The factors keep all 120 scores different, because no multiple of 37 up to 29 * 37
            // bridges a gap of 1000, 2000 or 3000. A value loaded into the wrong level or location
            // therefore shows up. The achievements run through 0 to 7, every mix of the three
            // bits.
            GS::levelScores[n][i] = 1000 * n + 37 * i;
            GS::achievementValues[n][i] = (n + i) % 8;
        }
    const auto scores = GS::levelScores;
    const auto achievements = GS::achievementValues;
    GS::SaveLevelScores();
    GS::SaveAchievements();
    // Cleared in memory, so that the values compared below can only have come from the store.
    GS::levelScores = {};
    GS::achievementValues = {};
    GS::LoadLevelScores();
    GS::LoadAchievements();
    EXPECT_EQ(GS::levelScores, scores);
    EXPECT_EQ(GS::achievementValues, achievements);
    EXPECT_TRUE(log.lines.empty());
}

// The two readers treat a missing row differently: a score in memory is replaced by 0, an
// achievement stays. Code that loads achievements for a new player must therefore start from the
// values it wants to keep.
TEST_F(ProgressTest, FreshStoreZeroesScoresAndKeepsAchievements) {
    GS::levelScores[1][4] = 900;
    GS::achievementValues[1][4] = 3;
    GS::LoadLevelScores();
    GS::LoadAchievements();
    EXPECT_EQ(GS::levelScores[1][4], 0);
    EXPECT_EQ(GS::achievementValues[1][4], 3);
}

// One changed digit in location 2's row: that location reads zeros, the others keep their values.
TEST_F(ProgressTest, EditedRowZeroesOnlyItsLocation) {
    for (int n = 0; n < 4; ++n) {
        GS::levelScores[n] = Starting({100 * (n + 1), 25}, 0);
        GS::achievementValues[n] = Starting({7, 2}, 1);
    }
    GS::SaveLevelScores();
    GS::SaveAchievements();

    // Makes sure of the row's start before it is replaced, so that the new text differs from the
    // saved one in a single digit, 200 to 900 here and 2 to 6 below.
    ASSERT_EQ(StoredString("SCORES_2").substr(0, 7), "200_25_");
    // Only the text changes. SCORES_2_HASH still belongs to the row that began with 200, and this
    // mismatch is what the reader has to notice.
    store->SetString("SCORES_2", "900_25_" + Repeat("0_", 28));
    ASSERT_EQ(StoredString("ACHIEVEMENTS_2").substr(0, 4), "7_2_");
    store->SetString("ACHIEVEMENTS_2", "7_6_" + Repeat("1_", 28));

    GS::levelScores = {};
    GS::achievementValues = {};
    GS::LoadLevelScores();
    GS::LoadAchievements();
    EXPECT_EQ(GS::levelScores[0], Starting({100, 25}, 0));
    EXPECT_EQ(GS::levelScores[1], Filled(0));
    EXPECT_EQ(GS::levelScores[2], Starting({300, 25}, 0));
    EXPECT_EQ(GS::levelScores[3], Starting({400, 25}, 0));
    EXPECT_EQ(GS::achievementValues[0], Starting({7, 2}, 1));
    EXPECT_EQ(GS::achievementValues[1], Filled(0));
    EXPECT_EQ(GS::achievementValues[3], Starting({7, 2}, 1));

    // The next save writes a fresh row with a matching hash.
    GS::SaveLevelScores();
    GS::levelScores[1][0] = 55;
    GS::LoadLevelScores();
    EXPECT_EQ(GS::levelScores[1][0], 0);
    EXPECT_EQ(GS::levelScores[0][0], 100);
}

// Rows the game itself would never write, each stored with a matching hash. Scores read 0 where a
// part is missing, empty or not a number; an achievement keeps its value in memory (here 2).
TEST_F(ProgressTest, DamagedRowsNeverCrashTheirReaders) {
    // A part must be a number as a whole: "12x" and "1.5" are not cut down to 12 and 1, though
    // spaces around a number and a leading plus are accepted. An underscore at the end makes a
    // second, empty part, so "9_" is read as a row while "9" is not. Of 40 parts the first 30 are
    // used.
    const struct {
        const char* what;
        std::string text;
        Row scores, achievements;
    } cases[] = {
        {"letters", "500_abc_7_", Starting({500, 0, 7}, 0), Starting({500, 2, 7}, 2)},
        {"digits then letters", "12x_4_", Starting({0, 4}, 0), Starting({2, 4}, 2)},
        {"a fraction", "1.5_3_", Starting({0, 3}, 0), Starting({2, 3}, 2)},
        {"empty parts", "5__ 7 _", Starting({5, 0, 7}, 0), Starting({5, 2, 7}, 2)},
        {"white space only", " \t_6_", Starting({0, 6}, 0), Starting({2, 6}, 2)},
        {"signs", "+12_-3_", Starting({12, -3}, 0), Starting({12, -3}, 2)},
        {"a bare sign", "-_4_", Starting({0, 4}, 0), Starting({2, 4}, 2)},
        {"two signs", "+-5_4_", Starting({0, 4}, 0), Starting({2, 4}, 2)},
        {"past the int range", "2147483648_-2147483649_9_", Starting({0, 0, 9}, 0), Starting({2, 2, 9}, 2)},
        {"the int range's ends", "2147483647_-2147483648_", Starting({kMaxInt, kMinInt}, 0),
         Starting({kMaxInt, kMinInt}, 2)},
        {"too few parts", "9_", Starting({9}, 0), Starting({9}, 2)},
        {"no trailing separator", "3_4", Starting({3, 4}, 0), Starting({3, 4}, 2)},
        {"one part only", "9", Filled(0), Filled(2)},
        {"separators only", "____", Filled(0), Filled(2)},
        {"too many parts", Repeat("1_", 40), Filled(1), Filled(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreValidRow("SCORES_3", c.text);
        StoreValidRow("ACHIEVEMENTS_3", c.text);
        // The starting values tell the two rules apart: 77 must vanish from every score entry,
        // while a 2 has to survive wherever the text gives no number.
        GS::levelScores[2] = Filled(77);
        GS::achievementValues[2] = Filled(2);
        GS::LoadLevelScores();
        GS::LoadAchievements();
        EXPECT_EQ(GS::levelScores[2], c.scores);
        EXPECT_EQ(GS::achievementValues[2], c.achievements);
    }
}

// Exactly one line is expected, for "abc". Neither the empty end after the last underscore nor the
// levels for which the row has no part add a line of their own.
TEST_F(ProgressTest, PartsThatAreNotNumbersAreLogged) {
    StoreValidRow("SCORES_1", "5_abc_");
    GS::LoadLevelScores();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("SCORES_1"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("abc"), std::string::npos) << log.lines[0];
}

TEST_F(ProgressTest, HashMismatchOnAOnePartRow) {
    // Fewer than two parts: scores read 0, achievements stay as they are, hash or no hash.
    store->SetString("SCORES_4", "12345");
    // Neither row has a hash beside it. The starting values, 10 and 4, differ from 0, so a score
    // that was reset and an achievement that was kept can be told apart.
    store->SetString("ACHIEVEMENTS_4", "7");
    GS::levelScores[3] = Filled(10);
    GS::achievementValues[3] = Filled(4);
    GS::LoadLevelScores();
    GS::LoadAchievements();
    EXPECT_EQ(GS::levelScores[3], Filled(0));
    EXPECT_EQ(GS::achievementValues[3], Filled(4));
}

// The comparison of hashes is case-sensitive: the same digits with capital letters count as a
// mismatch. The cast to unsigned char in the loop is needed because toupper is undefined for
// negative values other than EOF.
TEST_F(ProgressTest, UpperCaseHashDoesNotMatch) {
    const std::string text = "800_" + Repeat("0_", 29);
    std::string hash = GS::HashOf(text);
    for (char& ch : hash)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    store->SetString("SCORES_1", text);
    store->SetString("SCORES_1_HASH", hash);
    GS::LoadLevelScores();
    EXPECT_EQ(GS::levelScores[0][0], 0);
}

// Two runs of the game on one SQLite file: the second finds the rows the first saved.
TEST(ProgressOnDisk, RowsSurviveARestart) {
    // Declared first and so destroyed last, after both contexts that use the database inside it.
    ScratchFolder folder;
    const auto file = folder.path() / "prefs.db";
    {
        // The inner block ends the first run: its context is gone before the second one opens the
        // same file.
        engine::Context context;
        context.SetPreferences(engine::OpenSqlitePreferences(file));
        GS::ResetToDefaults();
        GS::levelScores[3][29] = 31337;
        // The calls count locations and levels from 1, the arrays from 0, so this lands in
        // achievementValues[2][6], while the score set directly above belongs to location 4, level
        // 30.
        GS::AddLevelAchievement(3, 7, GS::ACHIEVE_TYPE_LIVES);
        GS::SaveLevelScores();
        GS::SaveAchievements();
        GS::SaveNumberOfLevelsUnlocked(3, 8);
        GS::SetReachedTourEnd();
    }
    engine::Context context;
    context.SetPreferences(engine::OpenSqlitePreferences(file));
    // The static values of the first run are still in memory here. Without this reset the checks
    // below would pass even if nothing had been read from the file.
    GS::ResetToDefaults();
    // Brings back the unlock counters and the tour-end flag; the achievements and scores have
    // loaders of their own.
    GS::LoadLevelSelectUserData();
    GS::LoadAchievements();
    GS::LoadLevelScores();
    EXPECT_EQ(GS::levelScores[3][29], 31337);
    EXPECT_EQ(GS::GetTotalScore(), 31337);
    EXPECT_EQ(GS::achievementValues[2][6], GS::ACHIEVE_TYPE_LIVES);
    EXPECT_EQ(GS::numberOfLevelsUnlocked[2], 8);
    EXPECT_TRUE(GS::reachedTourEnd);
    // This test has no fixture to clean up after it, so it resets the shared settings itself.
    GS::ResetToDefaults();
}

// --- Best scores and achievements in memory

TEST_F(ProgressTest, BestScoresInMemory) {
    // Setting a score replaces whatever is there, while adding one keeps the larger of the two.
    // Location 2, level 3 is entry [1][2].
    GS::SetHighScoreForLocationAndLevel(2, 3, 5000);
    EXPECT_EQ(GS::GetHighScoreForLocationAndLevel(2, 3), 5000);
    GS::AddLevelScore(2, 3, 5000);  // equal: unchanged
    GS::AddLevelScore(2, 3, 4999);
    EXPECT_EQ(GS::levelScores[1][2], 5000);
    GS::AddLevelScore(2, 3, 5001);
    EXPECT_EQ(GS::levelScores[1][2], 5001);
    GS::SetHighScoreForLocationAndLevel(2, 3, 10);  // overwrites even when lower
    EXPECT_EQ(GS::GetHighScoreForLocationAndLevel(2, 3), 10);
    GS::AddLevelScore(4, 30, 1);
    EXPECT_EQ(GS::levelScores[3][29], 1);
    EXPECT_TRUE(store->events.empty());  // none of them writes the store
}

// The values behave as a bit set: tokens is 1, score 2 and lives 4. Tokens and lives give 5, and
// adding tokens with score to that gives 7; a plain sum would give 8.
TEST_F(ProgressTest, AchievementsAreBitsAddedOnce) {
    GS::AddLevelAchievement(1, 4, GS::ACHIEVE_TYPE_TOKENS);
    GS::AddLevelAchievement(1, 4, GS::ACHIEVE_TYPE_TOKENS);
    EXPECT_EQ(GS::achievementValues[0][3], 1);
    GS::AddLevelAchievement(1, 4, GS::ACHIEVE_TYPE_LIVES);
    EXPECT_EQ(GS::achievementValues[0][3], 5);
    GS::AddLevelAchievement(1, 4, GS::ACHIEVE_TYPE_LIVES);
    GS::AddLevelAchievement(1, 4, GS::ACHIEVE_TYPE_NONE);
    EXPECT_EQ(GS::achievementValues[0][3], 5);
    // A combined type sets only the bits not held yet.
    GS::AddLevelAchievement(1, 4, GS::ACHIEVE_TYPE_TOKENS | GS::ACHIEVE_TYPE_SCORE);
    EXPECT_EQ(GS::achievementValues[0][3], 7);
    EXPECT_TRUE(store->events.empty());

    EXPECT_TRUE(GS::HasAchievement(1, 4, GS::ACHIEVE_TYPE_SCORE | GS::ACHIEVE_TYPE_LIVES));
    // Asking for no achievement holds for every level on the grid, yet not for level 31: the range
    // check decides before the bits do.
    EXPECT_FALSE(GS::HasAchievement(1, 31, GS::ACHIEVE_TYPE_NONE));
    EXPECT_FALSE(GS::HasAchievement(2, 31, GS::ACHIEVE_TYPE_TOKENS));
    for (int location = 1; location <= 4; ++location)
        for (int level = 1; level <= 30; ++level)
            EXPECT_TRUE(GS::HasAchievement(location, level, GS::ACHIEVE_TYPE_NONE))
                << location << "-" << level;
}

// Location and level numbers off the grids read neutral values and change nothing.
TEST_F(ProgressTest, NumbersOffTheGridStayOffIt) {
    // The first and last cells hold marks, since they lie next to the numbers just off the grid.
    // In one flat block, level 31 of location 1 would be the first level of location 2.
    GS::levelScores = {};
    GS::levelScores[0][0] = 11;
    GS::levelScores[3][29] = 44;
    const auto scores = GS::levelScores;
    const auto achievements = GS::achievementValues;
    const struct {
        int location, level;
    } cases[] = {{0, 1},   {5, 1},  {1, 0},          {1, 31},         {4, 31},
                 {-1, -1}, {5, 30}, {2147483647, 1}, {1, -2147483647}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.location) + "-" + std::to_string(c.level));
        EXPECT_EQ(GS::GetHighScoreForLocationAndLevel(c.location, c.level), 0);
        // The target off the grid is the largest int, which no score can exceed, so a level that
        // does not exist can never count as beaten.
        EXPECT_EQ(GS::GetLevelScoreToBeat(c.location, c.level), std::numeric_limits<int>::max());
        GS::SetHighScoreForLocationAndLevel(c.location, c.level, 999);
        GS::AddLevelScore(c.location, c.level, 999);
        GS::AddLevelAchievement(c.location, c.level, GS::ACHIEVE_TYPE_SCORE);
        EXPECT_EQ(GS::levelScores, scores);
        EXPECT_EQ(GS::achievementValues, achievements);
    }
    for (int location : {0, 5, -3}) {
        EXPECT_EQ(GS::GetLocationTotalScore(location), 0);
        EXPECT_EQ(GS::GetTotalNumberOfAchievementsForLocation(location), 0);
        EXPECT_EQ(GS::GetTotalAchievementsPercentageForLocation(location), 0);
        EXPECT_FALSE(GS::IsLocationFinished(location));
    }
    EXPECT_FALSE(log.lines.empty());
    EXPECT_TRUE(store->events.empty());
}

// Targets do not simply rise with the level: in location 4, level 27 asks for 12500 and level 30
// for 12000.
TEST_F(ProgressTest, ScoreTargetsByLocationAndLevel) {
    const struct {
        int location, level, target;
    } cases[] = {{1, 1, 4300}, {1, 30, 18000}, {2, 16, 7000}, {3, 18, 22000},
                 {4, 3, 7000}, {4, 27, 12500}, {4, 30, 12000}};
    for (const auto& c : cases)
        EXPECT_EQ(GS::GetLevelScoreToBeat(c.location, c.level), c.target) << c.location << "-" << c.level;
}

// --- Totals and percentages

TEST_F(ProgressTest, TotalsAndPercentages) {
    // Location 1 adds up to 500 + 1200 = 1700; with 100 from location 3 and 4000 from location 4
    // the total is 5800.
    GS::levelScores[0][0] = 500;
    GS::levelScores[0][2] = 1200;
    GS::levelScores[2][29] = 100;
    GS::levelScores[3][10] = 4000;
    EXPECT_EQ(GS::GetTotalScore(), 5800);
    EXPECT_EQ(GS::GetLocationTotalScore(1), 1700);
    EXPECT_EQ(GS::GetLocationTotalScore(2), 0);
    EXPECT_EQ(GS::GetLocationTotalScore(3), 100);
    EXPECT_EQ(GS::GetLocationTotalScore(4), 4000);

    // Location 1: 29 levels with all three and one with two = 89 of 90 -> 98.88..., shown as 98.
    GS::achievementValues[0] = Filled(7);
    GS::achievementValues[0][12] = GS::ACHIEVE_TYPE_SCORE | GS::ACHIEVE_TYPE_TOKENS;
    // Location 2: only the bit that is never awarded, which does not count.
    GS::achievementValues[1] = Filled(GS::ACHIEVE_TYPE_SHROOM);
    // Location 3: one of 90 -> 1.11...; location 4: everything -> 100.
    GS::achievementValues[2][5] = GS::ACHIEVE_TYPE_LIVES;
    GS::achievementValues[3] = Filled(7);
    const struct {
        int location, count, percent;
    } cases[] = {{1, 89, 98}, {2, 0, 0}, {3, 1, 1}, {4, 90, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(GS::GetTotalNumberOfAchievementsForLocation(c.location), c.count) << c.location;
        EXPECT_EQ(GS::GetTotalAchievementsPercentageForLocation(c.location), c.percent) << c.location;
    }
    // The sum of the four counts above: 89 + 0 + 1 + 90.
    EXPECT_EQ(GS::GetTotalNumberOfAchievements(), 180);

    // Half of them: 45 of 90.
    GS::achievementValues[3] = Filled(0);
    // Fifteen levels with three bits each give the 45.
    for (int i = 0; i < 15; ++i)
        GS::achievementValues[3][i] = 7;
    EXPECT_EQ(GS::GetTotalAchievementsPercentageForLocation(4), 50);
}

TEST_F(ProgressTest, TotalScoreDoesNotOverflow) {
    // Thirty scores of 2147483647 add up to 64424509410, far past an int. Both totals stop at the
    // largest int instead of wrapping round to a wrong or negative number.
    GS::levelScores[0] = Filled(std::numeric_limits<int>::max());
    EXPECT_EQ(GS::GetTotalScore(), std::numeric_limits<int>::max());
    EXPECT_EQ(GS::GetLocationTotalScore(1), std::numeric_limits<int>::max());
}

// --- Unlock and completion counters

TEST_F(ProgressTest, UnlocksOnlyGrowAndStopAtTheLastLevel) {
    // Level 30 is the last, so 31 is turned away as a whole and is not cut down to 30.
    GS::SaveNumberOfLevelsUnlocked(2, 31);
    EXPECT_EQ(GS::numberOfLevelsUnlocked[1], 0);
    EXPECT_TRUE(store->events.empty());  // not even a flush

    GS::SaveNumberOfLevelsUnlocked(2, 5);
    GS::SaveNumberOfLevelsUnlocked(2, 3);
    EXPECT_EQ(GS::numberOfLevelsUnlocked[1], 5);
    EXPECT_EQ(store->GetInt("LEVELS_UNLOCKED_2"), 5);
    // The lower number 3 writes no key, but its call still saves, hence one "set" and two saves.
    const std::vector<std::string> expected = {"set LEVELS_UNLOCKED_2", "save", "save"};
    EXPECT_EQ(store->events, expected);

    GS::SaveNumberOfLevelsUnlocked(2, 30);
    EXPECT_EQ(store->GetInt("LEVELS_UNLOCKED_2"), 30);
}

TEST_F(ProgressTest, CompletionsOnlyGrow) {
    GS::SaveNumberOfLevelsCompleted(3, 4);
    GS::SaveNumberOfLevelsCompleted(3, 2);
    GS::SaveNumberOfLevelsCompleted(3, 4);
    EXPECT_EQ(GS::numberOfLevelsCompleted[2], 4);
    EXPECT_EQ(store->GetInt("LEVELS_COMPLETED_3"), 4);
    // Of the calls with 4, 2 and 4 again only the first writes its key, because an equal number is
    // no growth either; each of the three saves.
    const std::vector<std::string> expected = {"set LEVELS_COMPLETED_3", "save", "save", "save"};
    EXPECT_EQ(store->events, expected);
    EXPECT_FALSE(GS::IsLocationFinished(3));
    GS::SaveNumberOfLevelsCompleted(3, 30);
    EXPECT_TRUE(GS::IsLocationFinished(3));

    // What was written is what the settings load reads back.
    GS::numberOfLevelsCompleted = {};
    GS::LoadLevelSelectUserData();
    EXPECT_EQ(GS::numberOfLevelsCompleted[2], 30);
}

TEST_F(ProgressTest, CountersOfLocationsOffTheGridWriteNothing) {
    for (int location : {0, 5, -1}) {
        GS::SaveNumberOfLevelsUnlocked(location, 3);
        GS::SaveNumberOfLevelsCompleted(location, 3);
    }
    EXPECT_EQ(GS::numberOfLevelsUnlocked, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(GS::numberOfLevelsCompleted, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(store->values().empty());
    // Three locations with two calls each: every refused call leaves one line.
    EXPECT_EQ(log.lines.size(), 6u);
}

// --- Tour end, credits, races

TEST_F(ProgressTest, TourEndIsStoredAtOnce) {
    GS::SetReachedTourEnd();
    EXPECT_TRUE(GS::reachedTourEnd);
    EXPECT_EQ(store->GetInt("HALF_WAY"), 1);
    const std::vector<std::string> expected = {"set HALF_WAY", "save"};
    EXPECT_EQ(store->events, expected);
    // Only the flag in memory is cleared, so the load has to bring it back from HALF_WAY.
    GS::reachedTourEnd = false;
    GS::LoadLevelSelectUserData();
    EXPECT_TRUE(GS::reachedTourEnd);
}

TEST_F(ProgressTest, CreditsShowOncePerInstall) {
    // The question changes the answer: the call that returns true also stores the flag and saves.
    // A caller that needs the result twice must keep it, as a second call returns false.
    EXPECT_TRUE(GS::DisplayCreditsOnFinish());
    EXPECT_EQ(store->GetInt("SHOWN_CREDITS"), 1);
    const std::vector<std::string> expected = {"set SHOWN_CREDITS", "save"};
    EXPECT_EQ(store->events, expected);
    EXPECT_FALSE(GS::DisplayCreditsOnFinish());
    EXPECT_EQ(store->events, expected);  // nothing more written

    // The race credits have a flag of their own; any non-zero value counts as shown.
    EXPECT_TRUE(GS::DisplayRaceCreditsOnFinish());
    EXPECT_FALSE(GS::DisplayRaceCreditsOnFinish());
    // Clearing the stored flag makes the credits due again, so the answer comes from the store and
    // not from a copy in memory.
    store->SetInt("SHOWN_CREDITS", 0);
    store->SetInt("SHOWN_RACE_CREDITS", -4);
    EXPECT_TRUE(GS::DisplayCreditsOnFinish());
    EXPECT_FALSE(GS::DisplayRaceCreditsOnFinish());
}

// After a reset one race is unlocked and none completed. Numbers that bring no growth cause no
// save here, unlike those of the level counters, which save all the same.
TEST_F(ProgressTest, RaceCountersOnlyGrow) {
    GS::SaveNumberOfRacesUnlocked(1);  // already 1
    GS::SaveNumberOfRacesCompleted(0);
    EXPECT_TRUE(store->events.empty());
    GS::SaveNumberOfRacesUnlocked(3);
    GS::SaveNumberOfRacesCompleted(2);
    EXPECT_EQ(GS::numberOfRacesUnlocked, 3);
    EXPECT_EQ(store->GetInt("NUMBER_OF_RACES_UNLOCKED"), 3);
    EXPECT_EQ(store->GetInt("NUMBER_OF_RACES_COMPLETED"), 2);
    const std::vector<std::string> expected = {"set NUMBER_OF_RACES_UNLOCKED", "save",
                                               "set NUMBER_OF_RACES_COMPLETED", "save"};
    EXPECT_EQ(store->events, expected);
    EXPECT_FALSE(GS::IsRacesFinished());
    // Thirty completed races finish the set; the 2 before were not enough.
    GS::SaveNumberOfRacesCompleted(30);
    EXPECT_TRUE(GS::IsRacesFinished());
}

// --- Games-service record

TEST_F(ProgressTest, ServiceFlagsRecord) {
    EXPECT_STREQ(GS::gcAchievementDescriptions[GS::GC_ACHIEVE_FINISH_NIGHTSLIDERS], "Finished Night Sliders");
    EXPECT_EQ(GS::gcAchievementIdentifiers.size(), 13u);

    // Entries count from 0: training wheels is the first and 12 the last of the 13, so 13 is the
    // first number past the end.
    GS::AddGCAchievement(GS::GC_ACHIEVE_TRAINING_WHEELS);
    GS::AddGCAchievement(12);
    GS::AddGCAchievement(13);  // no such entry
    GS::AddGCAchievement(-1);
    GS::SaveGCAchievements();
    // The flags are joined with underscores between them and none at the end, unlike the rows of
    // scores and achievements.
    EXPECT_EQ(StoredString("GCA"), "1_0_0_0_0_0_0_0_0_0_0_0_1");

    // Deleting keeps the key and stores thirteen zeros under it, then saves.
    GS::DeleteGCAvhievements();
    EXPECT_EQ(StoredString("GCA"), "0_0_0_0_0_0_0_0_0_0_0_0_0");
    EXPECT_EQ(store->events.back(), "save");

    store->SetString("GCA", "1_0_0_0_0_0_0_0_0_0_0_0_1");
    GS::LoadGCAchievements();
    EXPECT_EQ(GS::gcAchievements, (std::array<int, 13>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    GS::SynchAchievements();  // reports nowhere, changes nothing
    EXPECT_EQ(GS::gcAchievements[0], 1);
}

TEST_F(ProgressTest, DamagedServiceRecords) {
    // All ones, so that a flag which was kept can be told from one that was read as 0.
    const std::array<int, 13> before = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // A part that is no number leaves its flag alone: in "x_0__0" only the second and fourth
    // become 0. A single part is not taken as a record, so "0" changes nothing while "0_0" clears
    // two flags. Of 21 parts the first 13 count.
    const struct {
        const char* what;
        std::string text;
        std::array<int, 13> flags;
    } cases[] = {
        {"empty", "", before},
        {"one part", "0", before},
        {"a few parts", "0_0", {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"letters and empty parts", "x_0__0", {1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"too many parts", Repeat("0_", 20) + "0", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GS::gcAchievements = before;
        store->SetString("GCA", c.text);
        GS::LoadGCAchievements();
        EXPECT_EQ(GS::gcAchievements, c.flags);
    }
}

}  // namespace
