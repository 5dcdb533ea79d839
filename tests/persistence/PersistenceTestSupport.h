// Helpers shared by the persistence tests: a scratch folder, a log capture and a store that records
// the order of its writes.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/PreferencesStore.h"

namespace persistence_test {

// A fresh folder under the system's temporary folder, removed with everything in it afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ridgeline-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create a scratch folder";
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Collects every log line while it lives.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::SetLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { engine::SetLogSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<std::string> lines;

private:
    engine::LogSink previous_;
};

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
    std::error_code ec;
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A memory store that also notes each write ("set KEY"), each delete-all and each flush, in order.
class RecordingStore : public engine::MemoryPreferencesStore {
public:
    void SetInt(std::string_view key, std::int32_t value) override {
        events.push_back("set " + std::string(key));
        MemoryPreferencesStore::SetInt(key, value);
    }
    void SetFloat(std::string_view key, float value) override {
        events.push_back("set " + std::string(key));
        MemoryPreferencesStore::SetFloat(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        events.push_back("set " + std::string(key));
        MemoryPreferencesStore::SetString(key, value);
    }
    void DeleteAll() override {
        events.push_back("delete all");
        MemoryPreferencesStore::DeleteAll();
    }
    std::vector<std::string> events;

protected:
    // A flush that reaches the store: every Save() outside a group, once for a whole group.
    bool Commit() override {
        events.push_back("save");
        return MemoryPreferencesStore::Commit();
    }
};

}  // namespace persistence_test
