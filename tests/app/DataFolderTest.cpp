// The game's data folder across runs of the real program.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Context.h"
#include "engine/storage/SqlitePreferencesStore.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

int RunHeadless(const fs::path& data, const std::string& extra = "") {
    const std::string cmd = std::string(RIDGELINE_BINARY) + " --headless --frames 3 --data-dir " +
                            data.string() + " " + extra + " > /dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DataFolder, TwoRunsKeepTheirValues) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    ASSERT_EQ(RunHeadless(data, "--ride bmx"), 0);
    ASSERT_EQ(RunHeadless(data, "--ride ski"), 0);
    engine::Context ctx;  // a context of our own for reading the store back
    auto store = engine::OpenSqlitePreferences(data / "preferences.db");
    // Each launch counts itself; the first launch set up the first-run values, which stay.
    EXPECT_EQ(store->GetInt("TIMES_PLAYED2"), 2);
    EXPECT_EQ(store->GetInt("VEHICLE_TYPE"), 2);
    EXPECT_EQ(store->GetInt("SOUND_ENABLED"), 1);
    EXPECT_FLOAT_EQ(store->GetFloat("SOUND_VOLUME"), 95);
    EXPECT_EQ(store->GetInt("MMIPFSess"), 1);
    EXPECT_EQ(store->GetInt("LEVEL_SELECT_NUMBER_OF_LIVES"), 5);
}

TEST(DataFolder, ACorruptStoreIsMovedAsideAndTheGameStarts) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "preferences.db", std::ios::binary) << "this is not a database, it is a note";
    // Long enough to reach the main menu, which counts the launch in the fresh store.
    ASSERT_EQ(RunHeadless(data, "--frames 300"), 0);
    ASSERT_TRUE(fs::exists(data / "preferences.db.corrupt-1"));
    std::ifstream kept(data / "preferences.db.corrupt-1");
    std::string text((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(text, "this is not a database, it is a note");
    engine::Context ctx;
    auto store = engine::OpenSqlitePreferences(data / "preferences.db");
    EXPECT_EQ(store->GetInt("TIMES_PLAYED2"), 1);
}

}  // namespace
