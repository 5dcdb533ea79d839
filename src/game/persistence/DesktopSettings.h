// Settings of the desktop game that are not part of the saved game: a small text file
// `settings.ini` in the data folder, one `key = value` a line, read at start and written (whole, by
// a temporary file renamed over the old one) whenever a value changes.
//
// Lines that start with '#' or ';' are comments; blank lines are kept. Keys are letters, digits and
// '_', '.', '-' (dotted names group them: "adverts.banner_unit", later "keys.jump" or
// "window.size"). A line we cannot use is reported in the log with its line number and ignored, but
// it stays in the file, as do keys this version does not know, so nothing the player wrote is lost.
// A known key with a value it cannot take keeps its default.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/persistence/Ghost.h"

namespace engine {
class LogSummary;
}

// Adverts: whether there are any, and the identifiers the advert service is asked with.
struct AdvertConfiguration {
    bool enabled = true;
    std::string applicationId = "ridgeline-desktop";
    std::string interstitialUnitId = "ridgeline/interstitial";
    std::string rewardedVideoUnitId = "ridgeline/rewarded-continue";
    std::string bannerUnitId = "sample/banner";
    // Devices served test adverts: 32 upper-case hexadecimal digits each.
    std::vector<std::string> testDeviceIds = {"5C0F3A9D1B7E42C8A6D09F13E27B4A61",
                                              "9E4B71D2C83A5F06B1E7D49A20C6F38B"};
};

class DesktopSettings {
public:
    static constexpr const char* kFileName = "settings.ini";

    // Keys of this version.
    static constexpr const char* kAdverts = "adverts";
    static constexpr const char* kAdvertApplication = "adverts.application_id";
    static constexpr const char* kAdvertInterstitialUnit = "adverts.interstitial_unit";
    static constexpr const char* kAdvertRewardedVideoUnit = "adverts.rewarded_video_unit";
    static constexpr const char* kAdvertBannerUnit = "adverts.banner_unit";
    static constexpr const char* kAdvertTestDevices = "adverts.test_devices";
    static constexpr const char* kWindowSize = "window.size";
    static constexpr const char* kWindowFullscreen = "window.fullscreen";
    static constexpr const char* kVolume = "volume";
    static constexpr const char* kGhost = "ghost";

    explicit DesktopSettings(std::filesystem::path file);
    // The settings file of a data folder.
    static std::filesystem::path FileIn(const std::filesystem::path& dataFolder);

    // Reads the file; no file means every default. Returns the number of lines reported (also in
    // `problems()`). A file that cannot be read at all is reported and then never overwritten.
    int Load();
    // The same from a text already read (what Load does with the file's bytes).
    int LoadText(std::string_view text);
    const std::vector<std::string>& problems() const { return problems_; }
    const std::filesystem::path& file() const { return file_; }

    // The value written for a key, whether this version knows the key or not.
    std::optional<std::string> Get(std::string_view key) const;
    // Sets a value and writes the file if it changed. False, with a log line, when the key or the
    // value cannot be stored (a known key checks its value) or the file cannot be written.
    bool Set(std::string_view key, const std::string& value);
    // Sets several values and writes the file once for all of them (if any changed). False when
    // one of them could not be stored (the others still are) or the file cannot be written.
    bool SetAll(const std::vector<std::pair<std::string, std::string>>& values);

    // Typed values of the known keys, with their defaults.
    bool adverts() const;
    bool SetAdverts(bool on);
    AdvertConfiguration advertConfiguration() const;
    // The window: its size when not fullscreen ("WxH"), and whether the game starts fullscreen.
    std::optional<std::pair<int, int>> windowSize() const;
    bool SetWindowSize(int width, int height);
    bool windowFullscreen() const;
    bool SetWindowFullscreen(bool on);
    // The loudness of everything the game plays, in percent (0 to 100; 100 by default).
    int volume() const;
    bool SetVolume(int percent);
    // The ghost rider: best (the default), demo or off.
    GhostMode ghost() const;
    bool SetGhost(GhostMode mode);

    // Writes the file now (atomically). False, with a log line, when it cannot.
    bool Save();

    // Checks used by the known keys (exposed for the keys that join later).
    static bool IsValidKey(std::string_view key);
    static std::optional<bool> ParseSwitch(std::string_view value);

private:
    struct Line {
        std::string key;  // empty for comments, blank lines and lines we could not use
        std::string value;
        std::string text;  // the line as read, for the ones kept word for word
    };

    // Sets a value without writing the file; `changed` is set when the value is new. False, with a
    // log line, when the key or the value cannot be stored.
    bool Store(std::string_view key, const std::string& value, bool& changed);
    // The value of a known key if it is present and acceptable.
    std::optional<std::string> Usable(std::string_view key) const;
    // Notes a problem; with a summary, its log line goes through it (a file of many bad lines logs
    // the first few and a count).
    void Report(int lineNumber, const std::string& what, engine::LogSummary* summary = nullptr);

    std::filesystem::path file_;
    std::vector<Line> lines_;
    std::vector<std::string> problems_;
    bool unreadable_ = false;  // the file exists but could not be read: never write over it
    bool readFromFile_ = false;
};
