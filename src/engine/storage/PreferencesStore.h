// The key-value preferences store: 32-bit ints, 32-bit floats and strings by key. A key that was
// never written reads as 0, 0.0 or "". Save() flushes everything written so far to disk.
//
// Saves that belong together run inside a group (PreferencesStore::Group, scoped): while a group is
// open, Save() only asks for a flush, and the end of the outermost group makes every write of the
// group durable at once, before it returns. A process killed inside a group leaves the store as it
// was before the group began. Groups nest: an inner group folds into the outer one.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Makes every write so far durable. Returns false (and logs) when the disk refused it. Inside a
    // group the flush waits for the end of the outermost group (and this returns true).
    bool Save();

    // A scoped group of saves that commit together or not at all.
    class Group {
    public:
        explicit Group(PreferencesStore& store);
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;
        // Ends the group now (the destructor does it otherwise). For the outermost group: true when
        // everything the group saved is on disk (or nothing was saved in it).
        bool End();

    private:
        PreferencesStore* store_;
    };

    // Groups open right now (0 outside any).
    int groupDepth() const { return groupDepth_; }

protected:
    // The backend's flush: makes every write so far durable, at once.
    virtual bool Commit() = 0;

private:
    int groupDepth_ = 0;
    bool saveAsked_ = false;  // a Save() inside the open group waits for its end
};

// A store in memory only (tests, and the fallback when no data folder can be used).
class MemoryPreferencesStore : public PreferencesStore {
public:
    using Value = std::variant<std::int32_t, float, std::string>;
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view fallback = "") const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Flushes that reached the store (a group's saves count once).
    int saveCount() const { return saves_; }
    const std::map<std::string, Value, std::less<>>& values() const { return values_; }

protected:
    bool Commit() override;

private:
    std::map<std::string, Value, std::less<>> values_;
    int saves_ = 0;
};

}  // namespace engine
