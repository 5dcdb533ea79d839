/*
 * Decides when saves reach the backend and provides the store that lives in memory. Groups and
 * Save() share a depth counter and a flag: a save inside a group only sets the flag, and the group
 * that brings the depth back to 0 calls Commit() once if it is set.
 */
#include "engine/storage/PreferencesStore.h"

namespace engine {

bool PreferencesStore::Save() {
    if (groupDepth_ > 0) {
        saveAsked_ = true;
        return true;
    }
    return Commit();
}

PreferencesStore::Group::Group(PreferencesStore& store) : store_(&store) {
    ++store.groupDepth_;
}

PreferencesStore::Group::~Group() {
    End();
}

bool PreferencesStore::Group::End() {
    if (!store_) return true;
    PreferencesStore& store = *store_;
    // Forgetting the store makes a second End() do nothing, so the destructor cannot lower the
    // depth twice.
    store_ = nullptr;
    // With two groups open, ending the inner one takes the depth from 2 to 1 and leaves the flag
    // for the outer one. Without a Save() nothing is flushed.
    if (--store.groupDepth_ > 0 || !store.saveAsked_) return true;
    store.saveAsked_ = false;
    return store.Commit();
}

std::int32_t MemoryPreferencesStore::GetInt(std::string_view key, std::int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // A value of another type counts as absent: a key written by SetFloat reads here as the
    // fallback.
    if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
    return fallback;
}

float MemoryPreferencesStore::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string MemoryPreferencesStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(fallback);
}

void MemoryPreferencesStore::SetInt(std::string_view key, std::int32_t value) {
    // Replaces the stored type along with the value.
    values_.insert_or_assign(std::string(key), value);
}
void MemoryPreferencesStore::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
}
void MemoryPreferencesStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}
bool MemoryPreferencesStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}
void MemoryPreferencesStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}
void MemoryPreferencesStore::DeleteAll() {
    values_.clear();
}
bool MemoryPreferencesStore::Commit() {
    ++saves_;
    return true;
}

}  // namespace engine
