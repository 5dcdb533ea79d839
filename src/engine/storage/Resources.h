// Resources by name, looked up in a list of asset folders (the first folder that has the file
// wins): text ("Levels/Location1/Level1", read from Level1.txt or Level1), textures
// ("location1_tiles_HD", read from Textures/location1_tiles_HD.png), sounds and binary files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/render/Texture.h"

namespace engine {

class Resources {
public:
    // Resource files bigger than this are not read (the largest level is well under 1 MiB).
    static constexpr std::uintmax_t kLargestResource = 64u << 20;

    void SetRoots(std::vector<std::filesystem::path> roots) { roots_ = std::move(roots); }
    const std::vector<std::filesystem::path>& roots() const { return roots_; }

    std::optional<std::string> LoadText(std::string_view name) const;
    std::optional<std::vector<unsigned char>> LoadBinary(std::string_view name) const;
    // The texture of this name; one shared object per name. A texture whose file is missing is
    // still returned (with an empty path, drawn as a plain colour) and the miss is logged once.
    TexturePtr LoadTexture(std::string_view name);
    // The sound clip of this name (Sounds/<name>.wav), or nullptr when absent.
    AudioClipPtr LoadClip(std::string_view name, AudioBackend* backend);

    std::optional<std::filesystem::path> Find(const std::filesystem::path& relative) const;

private:
    std::vector<std::filesystem::path> roots_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
};

// Width and height of a PNG file from its header, or {0, 0}.
std::pair<int, int> PngSize(const std::filesystem::path& file);

}  // namespace engine
