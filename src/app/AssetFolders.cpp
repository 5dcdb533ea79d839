/*
 * Builds the ordered list of folders the game's resources are looked up in, which Game::Boot hands
 * to the resource loader. An installed data folder that exists shuts out the build's folders.
 */
#include "app/AssetFolders.h"

#include <system_error>

namespace app {

namespace fs = std::filesystem;

fs::path InstalledDataFolder(const fs::path& programFolder) {
#ifdef RIDGELINE_DATA_FROM_PROGRAM
    // Resolves ".." by text alone, without reading the disk: /usr/games joined with
    // ../share/games/ridgeline becomes /usr/share/games/ridgeline.
    return (programFolder / RIDGELINE_DATA_FROM_PROGRAM).lexically_normal();
#else
    return {};
#endif
}

std::vector<fs::path> ResourceRoots(const std::string& assetsOverride, const fs::path& programFolder) {
    std::vector<fs::path> roots;
    if (!assetsOverride.empty()) roots.emplace_back(assetsOverride);
    std::error_code ec;
    if (!programFolder.empty()) {
        const fs::path installed = InstalledDataFolder(programFolder);
        // With ec given, a failed lookup counts as no folder instead of throwing.
        if (!installed.empty() && fs::is_directory(installed, ec)) {
            roots.push_back(installed);
            return roots;
        }
    }
#ifdef RIDGELINE_GENERATED_ASSETS
    roots.emplace_back(RIDGELINE_GENERATED_ASSETS);
#endif
#ifdef RIDGELINE_SOURCE_ASSETS
    roots.emplace_back(RIDGELINE_SOURCE_ASSETS);
#endif
    return roots;
}

fs::path ProgramFolder() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // An empty result makes ResourceRoots skip the installed folder.
    return ec ? fs::path() : self.parent_path();
}

}  // namespace app
