/*
 * Finds named assets under the root folders and loads them as text, bytes, textures or sound
 * clips. Each load goes through Find; text and binary files are read anew on every call, while
 * textures and clips are kept in maps by name, misses included, so each name is looked up on disk
 * once.
 */
#include "engine/storage/Resources.h"

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {

namespace fs = std::filesystem;

std::optional<fs::path> Resources::Find(const fs::path& relative) const {
    std::error_code ec;
    for (const auto& root : roots_) {
        fs::path p = root / relative;
        // Errors land in ec and are passed over, so an unreadable root just moves the search on to
        // the next one.
        if (fs::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

namespace {

std::optional<std::string> ReadFile(const fs::path& p) {
    std::string bytes, why;
    if (!ReadRegularFile(p, Resources::kLargestResource, bytes, why)) {
        Log("Resource " + p.string() + " " + why);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view name) const {
    const fs::path rel(name);
    // The ending is appended to the name, not swapped in, so "a.b" looks for "a.b.txt" before
    // "a.b".
    auto p = Find(fs::path(std::string(name) + ".txt"));
    if (!p) p = Find(rel);
    if (!p) return std::nullopt;
    return ReadFile(*p);
}

std::optional<std::vector<unsigned char>> Resources::LoadBinary(std::string_view name) const {
    auto p = Find(fs::path(std::string(name) + ".bytes"));
    if (!p) p = Find(fs::path(name));
    if (!p) return std::nullopt;
    auto bytes = ReadFile(*p);
    if (!bytes) return std::nullopt;
    return std::vector<unsigned char>(bytes->begin(), bytes->end());
}

std::pair<int, int> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The first 24 bytes cover the 8-byte signature, the length and type of the first chunk, and
    // then the width at offset 16 and the height at 20, both big-endian: bytes 0, 0, 1, 0 give
    // 256.
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return {0, 0};
    if (h[0] != 0x89 || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
    auto be32 = [&](int o) { return (h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]; };
    return {be32(16), be32(20)};
}

TexturePtr Resources::LoadTexture(std::string_view name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    auto tex = std::make_shared<Texture>();
    tex->name = std::string(name);
    if (auto p = Find(fs::path("Textures") / (std::string(name) + ".png"))) {
        tex->path = p->string();
        auto [w, h] = PngSize(*p);
        tex->width = w;
        tex->height = h;
    } else {
        Log("Texture not found: " + std::string(name));
    }
    // A missing texture is stored as well, which is what keeps its message to one per name.
    textures_.emplace(std::string(name), tex);
    return tex;
}

AudioClipPtr Resources::LoadClip(std::string_view name, AudioBackend* backend) {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    AudioClipPtr clip;
    if (auto p = Find(fs::path("Sounds") / (std::string(name) + ".wav"))) {
        clip = std::make_shared<AudioClip>();
        clip->name = std::string(name);
        clip->path = p->string();
        // The backend is handed a clip only on the first lookup of its name. A clip it cannot read
        // is still kept and returned.
        if (backend && !backend->LoadClip(*clip)) {
            Log("Sound could not be read: " + clip->path);
        }
    } else {
        Log("Sound not found: " + std::string(name));
    }
    // Stores nullptr for a missing sound, so later calls return it without searching or logging
    // again.
    clips_.emplace(std::string(name), clip);
    return clip;
}

}  // namespace engine
