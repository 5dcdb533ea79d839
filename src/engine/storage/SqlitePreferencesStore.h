// The preferences store on disk: one SQLite database file in the data folder.
//
// Every write joins an open transaction that Save() commits (or, inside a group of saves, the end of
// the outermost group), so whatever was saved survives the process being killed, a group is either
// wholly on disk or not at all, and reads always see the writes made so far. Floats are kept as their exact
// 32-bit pattern, so they read back bit for bit.
//
// Opening never fails: a file that is not a valid preferences database (garbage, truncated, a
// directory in the way, another program's database) is renamed aside to "<name>.corrupt-N" with the
// first free N, and the game starts with an empty store. When not even a fresh file can be made
// (no writable folder), the store lives in memory for this session. Both cases are logged.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/storage/PreferencesStore.h"

namespace engine {

std::unique_ptr<PreferencesStore> OpenSqlitePreferences(const std::filesystem::path& file);

}  // namespace engine
