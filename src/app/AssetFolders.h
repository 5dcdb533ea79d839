// Where the game reads its resources (textures, sounds, level files) from. An installed game keeps
// them in its data folder, found from the program's own place (for example /usr/games/ridgeline
// reads /usr/share/games/ridgeline), so the same package works under any install prefix. A program
// run from its build folder reads the art that build drew and the source tree's committed content.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// The folders to search, first match wins: `assetsOverride` (the --assets folder) when given, then
// the installed data folder beside `programFolder` when there is one, else the build's folders.
std::vector<std::filesystem::path> ResourceRoots(const std::string& assetsOverride,
                                                 const std::filesystem::path& programFolder);

// The installed data folder as seen from a program in `programFolder` (it may not exist).
std::filesystem::path InstalledDataFolder(const std::filesystem::path& programFolder);

// The folder of the running program; empty when the system does not say.
std::filesystem::path ProgramFolder();

}  // namespace app
