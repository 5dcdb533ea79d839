// The SQLite preferences store on real files: typed values across runs, durability across a kill,
// and what happens to files that are not a preferences database.
#include "engine/storage/SqlitePreferencesStore.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "persistence/PersistenceTestSupport.h"

namespace {

using persistence_test::LogCapture;
using persistence_test::ReadFile;
using persistence_test::ScratchFolder;
using persistence_test::WriteFile;
namespace fs = std::filesystem;

class SqlitePreferencesTest : public ::testing::Test {
public:
    fs::path File() const { return folder.path() / "prefs.db"; }
    std::unique_ptr<engine::PreferencesStore> Open() { return engine::OpenSqlitePreferences(File()); }

    ScratchFolder folder;
};

// Runs raw SQL on a database file (to build files of other programs).
void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

struct StoredValue {
    std::string key;
    std::variant<std::int32_t, float, std::string> value;
};

std::vector<StoredValue> ValueTable() {
    using namespace std::string_literals;
    return {
        {"int zero", std::int32_t{0}},
        {"int max", std::numeric_limits<std::int32_t>::max()},
        {"int min", std::numeric_limits<std::int32_t>::min()},
        {"float volume", 95.0f},
        {"float negative zero", -0.0f},
        {"float smallest subnormal", std::numeric_limits<float>::denorm_min()},
        {"float max", std::numeric_limits<float>::max()},
        {"float infinity", -std::numeric_limits<float>::infinity()},
        {"float NaN with payload", std::bit_cast<float>(std::uint32_t{0x7fc01234})},
        {"float third", 1.0f / 3.0f},
        {"string empty", ""s},
        {"string UTF-8", "Snöw ☃ rider"s},
        {"string with NUL", "a\0b"s},
        {"'; DROP TABLE prefs; --", "keys are bound, never spliced"s},
        {"", "the empty key"s},
    };
}

void WriteValue(engine::PreferencesStore& store, const StoredValue& v) {
    if (auto* i = std::get_if<std::int32_t>(&v.value)) store.SetInt(v.key, *i);
    if (auto* f = std::get_if<float>(&v.value)) store.SetFloat(v.key, *f);
    if (auto* s = std::get_if<std::string>(&v.value)) store.SetString(v.key, *s);
}

void ExpectValue(const engine::PreferencesStore& store, const StoredValue& v) {
    SCOPED_TRACE(v.key);
    EXPECT_TRUE(store.HasKey(v.key));
    if (auto* i = std::get_if<std::int32_t>(&v.value)) {
        EXPECT_EQ(store.GetInt(v.key, -1), *i);
    } else if (auto* f = std::get_if<float>(&v.value)) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(v.key, -1.0f)),
                  std::bit_cast<std::uint32_t>(*f));
    } else if (auto* s = std::get_if<std::string>(&v.value)) {
        EXPECT_EQ(store.GetString(v.key, "fallback"), *s);
    }
}

TEST_F(SqlitePreferencesTest, TypedValuesReadBackExactlyInTheSameAndTheNextRun) {
    {
        auto store = Open();
        for (const auto& v : ValueTable())
            WriteValue(*store, v);
        for (const auto& v : ValueTable())
            ExpectValue(*store, v);  // unsaved writes are visible
        EXPECT_TRUE(store->Save());
    }
    auto nextRun = Open();
    for (const auto& v : ValueTable())
        ExpectValue(*nextRun, v);
    // A key written with one type reads as absent under the others.
    EXPECT_EQ(nextRun->GetFloat("int max", 7.5f), 7.5f);
    EXPECT_EQ(nextRun->GetString("float volume", "x"), "x");
    EXPECT_EQ(nextRun->GetInt("string UTF-8", 3), 3);
}

TEST_F(SqlitePreferencesTest, AbsentKeysReadAsZeroAndDeletesWork) {
    auto store = Open();
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetFloat("missing"), 0.0f);
    EXPECT_EQ(store->GetString("missing"), "");

    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetString("a", "now a string");  // a rewrite may change the type
    EXPECT_EQ(store->GetInt("a"), 0);
    EXPECT_EQ(store->GetString("a"), "now a string");
    store->DeleteKey("b");
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_TRUE(store->Save());

    store->DeleteAll();
    EXPECT_TRUE(store->Save());
    store.reset();
    auto nextRun = Open();
    EXPECT_FALSE(nextRun->HasKey("a"));
    nextRun->SetInt("after delete all", 5);
    EXPECT_EQ(nextRun->GetInt("after delete all"), 5);
}

TEST_F(SqlitePreferencesTest, MissingDataFolderIsCreated) {
    const fs::path file = folder.path() / "xdg" / "ridgeline" / "prefs.db";
    {
        auto store = engine::OpenSqlitePreferences(file);
        store->SetInt("TIMES_PLAYED2", 1);
        EXPECT_TRUE(store->Save());
    }
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(engine::OpenSqlitePreferences(file)->GetInt("TIMES_PLAYED2"), 1);
}

// Runs `work` on the store in a child process, which calls `killHere()` where it is to be killed
// with SIGKILL (no destructor runs, nothing is closed).
template <class Work>
void KilledAfter(SqlitePreferencesTest& test, Work work) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        auto store = test.Open();
        work(*store, [&] {
            const char done = 'x';
            if (write(ready[1], &done, 1) != 1) _exit(1);
            for (;;)
                pause();
        });
        _exit(1);  // work that never reached its kill point
    }
    close(ready[1]);
    char done = 0;
    ASSERT_EQ(read(ready[0], &done, 1), 1);
    close(ready[0]);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// A child process saves, writes once more without saving, and is killed: the saved write is there
// in the next run, the unsaved one is not.
TEST_F(SqlitePreferencesTest, SavedWritesSurviveAKill) {
    KilledAfter(*this, [](engine::PreferencesStore& store, auto killHere) {
        store.SetInt("LEVEL_SELECT_CURRENT_SCORE", 2500);
        store.SetFloat("SOUND_VOLUME", 40.5f);
        if (!store.Save()) return;
        store.SetInt("unsaved", 7);
        killHere();
    });
    auto store = Open();
    EXPECT_EQ(store->GetInt("LEVEL_SELECT_CURRENT_SCORE"), 2500);
    EXPECT_EQ(store->GetFloat("SOUND_VOLUME"), 40.5f);
    EXPECT_FALSE(store->HasKey("unsaved"));
}

// The keys on disk, as another reader of the file sees them (committed writes only).
std::vector<std::string> KeysOnDisk(const fs::path& file) {
    std::vector<std::string> keys;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key FROM prefs ORDER BY key", -1, &q, nullptr) == SQLITE_OK)
            while (sqlite3_step(q) == SQLITE_ROW)
                keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return keys;
}

using Keys = std::vector<std::string>;

TEST_F(SqlitePreferencesTest, AGroupOfSavesReachesTheDiskWholeAtTheEndOfTheOutermostGroup) {
    auto store = Open();
    store->SetInt("before", 1);
    ASSERT_TRUE(store->Save());
    {
        engine::PreferencesStore::Group outer(*store);
        store->SetInt("a", 1);
        EXPECT_TRUE(store->Save());
        {
            engine::PreferencesStore::Group inner(*store);
            store->SetString("b", "two");
            EXPECT_TRUE(store->Save());
        }
        // The inner group folded into the outer one: nothing of either is on disk yet, though the
        // game reads its own writes.
        EXPECT_EQ(KeysOnDisk(File()), (Keys{"before"}));
        EXPECT_EQ(store->GetString("b"), "two");
        store->SetFloat("c", 3.5f);
        EXPECT_TRUE(store->Save());
        EXPECT_EQ(KeysOnDisk(File()), (Keys{"before"}));
        EXPECT_TRUE(outer.End());
        // Flushed before the end returned.
        EXPECT_EQ(KeysOnDisk(File()), (Keys{"a", "b", "before", "c"}));
    }
    // A group with no save in it leaves its writes waiting for the next save, as before.
    {
        engine::PreferencesStore::Group quiet(*store);
        store->SetInt("d", 4);
    }
    EXPECT_EQ(KeysOnDisk(File()).size(), 4u);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(KeysOnDisk(File()).size(), 5u);
}

// A child process is killed in the middle of a group of saves: the next run finds none of the
// group's writes, and everything saved before the group.
TEST_F(SqlitePreferencesTest, AGroupKilledBeforeItsEndLeavesNothingOfItself) {
    KilledAfter(*this, [](engine::PreferencesStore& store, auto killHere) {
        store.SetInt("LEVELS_COMPLETED_1", 2);
        if (!store.Save()) return;
        engine::PreferencesStore::Group finish(store);
        store.SetInt("LEVELS_COMPLETED_1", 3);
        store.Save();
        store.SetInt("LEVELS_UNLOCKED_1", 4);
        store.Save();
        killHere();
    });
    auto store = Open();
    EXPECT_EQ(store->GetInt("LEVELS_COMPLETED_1"), 2);
    EXPECT_FALSE(store->HasKey("LEVELS_UNLOCKED_1"));
}

enum class Damage { Garbage, Truncated, Directory, ForeignTables, ForeignPrefsLayout };

struct DamageCase {
    const char* name;
    Damage damage;
};

class DamagedFileTest : public SqlitePreferencesTest, public ::testing::WithParamInterface<DamageCase> {
protected:
    // Puts the damage at the store's path.
    void Damage() {
        switch (GetParam().damage) {
            case Damage::Garbage:
                WriteFile(File(), std::string(3000, '\x5a') + "not a database at all");
                break;
            case Damage::Truncated: {
                {
                    auto store = Open();
                    for (int i = 0; i < 200; ++i)
                        store->SetString("key " + std::to_string(i), std::string(500, 'v'));
                    ASSERT_TRUE(store->Save());
                }
                const std::string whole = ReadFile(File());
                ASSERT_GT(whole.size(), 16384u);
                WriteFile(File(), whole.substr(0, whole.size() / 2));
                break;
            }
            case Damage::Directory:
                fs::create_directories(File() / "something");
                break;
            case Damage::ForeignTables:
                RunSql(File(),
                       "CREATE TABLE highscores (name TEXT, score INTEGER); INSERT INTO highscores VALUES "
                       "('a', 1);");
                break;
            case Damage::ForeignPrefsLayout:
                RunSql(File(), "CREATE TABLE prefs (k TEXT, v TEXT); INSERT INTO prefs VALUES ('a', 'b');");
                break;
        }
    }
    // What is at `p`, as text to compare: the bytes of a file, or a marker for a folder.
    static std::string Contents(const fs::path& p) { return fs::is_directory(p) ? "<folder>" : ReadFile(p); }
};

TEST_P(DamagedFileTest, IsMovedAsideKeptAndNeverOverwritten) {
    Damage();
    const std::string firstDamage = Contents(File());
    const fs::path aside1 = folder.path() / "prefs.db.corrupt-1";
    const fs::path aside2 = folder.path() / "prefs.db.corrupt-2";
    {
        LogCapture log;
        auto store = Open();
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("prefs.db.corrupt-1"), std::string::npos) << log.lines[0];
        // The game starts with an empty store that works and lasts.
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("key 1"));
        store->SetInt("TIMES_PLAYED2", 3);
        EXPECT_TRUE(store->Save());
    }
    ASSERT_TRUE(fs::exists(aside1));
    EXPECT_EQ(Contents(aside1), firstDamage);
    EXPECT_EQ(Open()->GetInt("TIMES_PLAYED2"), 3);

    // The same damage once more: a second name, the first one untouched.
    fs::remove_all(File());
    fs::remove(folder.path() / "prefs.db-wal");
    fs::remove(folder.path() / "prefs.db-shm");
    Damage();
    const std::string secondDamage = Contents(File());
    {
        LogCapture log;
        auto store = Open();
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("prefs.db.corrupt-2"), std::string::npos) << log.lines[0];
        EXPECT_FALSE(store->HasKey("TIMES_PLAYED2"));
    }
    EXPECT_EQ(Contents(aside1), firstDamage);
    EXPECT_EQ(Contents(aside2), secondDamage);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedFileTest,
                         ::testing::Values(DamageCase{"Garbage", Damage::Garbage},
                                           DamageCase{"Truncated", Damage::Truncated},
                                           DamageCase{"Directory", Damage::Directory},
                                           DamageCase{"ForeignTables", Damage::ForeignTables},
                                           DamageCase{"ForeignPrefsLayout", Damage::ForeignPrefsLayout}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePreferencesTest, NoWritableFolderFallsBackToMemory) {
    // A regular file where the data folder should be: nothing can be created below it.
    WriteFile(folder.path() / "blocked", "a file, not a folder");
    LogCapture log;
    auto store = engine::OpenSqlitePreferences(folder.path() / "blocked" / "ridgeline" / "prefs.db");
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("in memory"), std::string::npos) << log.lines[0];
    store->SetInt("TIMES_PLAYED2", 2);
    EXPECT_EQ(store->GetInt("TIMES_PLAYED2"), 2);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(ReadFile(folder.path() / "blocked"), "a file, not a folder");
}

}  // namespace
