/*
 * Keeps the desktop settings as an ordered list of text lines, so that comments, blank lines and
 * unknown keys survive a load and a save. Load reads the file and LoadText splits it into lines,
 * reporting problems without stopping. The typed getters read through Usable, which hides values
 * the key's rule refuses, so that the default applies. The setters go through Store, which checks
 * a value before it enters the list, and then Save, which rewrites the whole file. Load has to
 * come before the first setter, or Save would replace an existing file with only what was set.
 */
#include "game/persistence/DesktopSettings.h"

#include <charconv>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <system_error>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace fs = std::filesystem;

namespace {

// A settings file is a few hundred bytes; anything this big is not one of ours.
constexpr std::uintmax_t kLargestFile = 1 << 20;

// Strips spaces and tabs only. The result is a view into the caller's text and lives no longer
// than that text.
std::string_view Trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IsSwitch(std::string_view v) {
    return DesktopSettings::ParseSwitch(v).has_value();
}

bool IsIdentifier(std::string_view v) {
    if (v.empty() || v.size() > 256) return false;
    // The cast matters: isalnum is undefined for a negative char, which a byte above 0x7F can be.
    return std::all_of(v.begin(), v.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-' || c == '/' ||
               c == ':' || c == '~';
    });
}

std::vector<std::string> SplitList(std::string_view v) {
    std::vector<std::string> out;
    // Without this, a blank value would give one empty entry instead of an empty list, and
    // IsDeviceList would refuse it.
    if (Trim(v).empty()) return out;
    std::size_t start = 0;
    while (true) {
        // Empty entries are kept: "a,,b" gives three, the middle one empty, so a stray comma makes
        // IsDeviceList refuse the list.
        const std::size_t comma = v.find(',', start);
        out.emplace_back(
            Trim(v.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

bool IsDeviceId(std::string_view id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
           });
}

bool IsDeviceList(std::string_view v) {
    const std::vector<std::string> ids = SplitList(v);
    return std::all_of(ids.begin(), ids.end(), [](const std::string& id) { return IsDeviceId(id); });
}

// "WxH" with both sides from 320 to 16384 pixels.
std::optional<std::pair<int, int>> ParseWindowSize(std::string_view v) {
    const auto x = v.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    int w = 0, h = 0;
    const auto a = std::from_chars(v.data(), v.data() + x, w);
    const auto b = std::from_chars(v.data() + x + 1, v.data() + v.size(), h);
    // Each number must use up its whole side. "800x600px" stops at the p and "800 x600" at the
    // space, so both are refused; from_chars skips no spaces and takes no plus sign.
    if (a.ec != std::errc() || a.ptr != v.data() + x || b.ec != std::errc() || b.ptr != v.data() + v.size())
        return std::nullopt;
    // The limits themselves pass: 320x200 is accepted, 319x200 is not.
    if (w < 320 || h < 200 || w > 16384 || h > 16384) return std::nullopt;
    return std::pair{w, h};
}

bool IsWindowSize(std::string_view v) {
    return ParseWindowSize(v).has_value();
}

// A whole percentage, 0 to 100.
std::optional<int> ParsePercent(std::string_view v) {
    int n = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
    // The end check refuses trailing text such as "50%", and an empty value fails as no number at
    // all.
    if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n < 0 || n > 100) return std::nullopt;
    return n;
}

bool IsPercent(std::string_view v) {
    return ParsePercent(v).has_value();
}

bool IsGhostMode(std::string_view v) {
    return GhostModeNamed(v).has_value();
}

// The rule for one key: the test its value must pass, and the words that finish the message "...
// is not ..." when it fails.
struct KnownKey {
    const char* key;
    bool (*accepts)(std::string_view);
    const char* expects;
};

// Keys not listed here, the bind.<action> ones among them, have no rule: their values are stored
// and returned unchecked by this class. A test here must agree with the parser its getter uses, or
// the getter falls back to its default for a value reported as good.
const KnownKey kKnownKeys[] = {
    {DesktopSettings::kAdverts, IsSwitch, "on or off"},
    {DesktopSettings::kAdvertApplication, IsIdentifier, "an identifier (letters, digits and . _ - / : ~)"},
    {DesktopSettings::kAdvertInterstitialUnit, IsIdentifier,
     "an identifier (letters, digits and . _ - / : ~)"},
    {DesktopSettings::kAdvertRewardedVideoUnit, IsIdentifier,
     "an identifier (letters, digits and . _ - / : ~)"},
    {DesktopSettings::kAdvertBannerUnit, IsIdentifier, "an identifier (letters, digits and . _ - / : ~)"},
    {DesktopSettings::kAdvertTestDevices, IsDeviceList,
     "a comma-separated list of device ids of 32 upper-case hexadecimal digits"},
    {DesktopSettings::kWindowSize, IsWindowSize, "a window size WxH, from 320x200 to 16384x16384"},
    {DesktopSettings::kWindowFullscreen, IsSwitch, "on or off"},
    {DesktopSettings::kVolume, IsPercent, "a whole number from 0 to 100"},
    {DesktopSettings::kGhost, IsGhostMode, "best, demo or off"},
};

// Returns a pointer into the static table, or nullptr for a key without a rule, which callers take
// as "any value goes".
const KnownKey* FindKnown(std::string_view key) {
    for (const KnownKey& k : kKnownKeys)
        if (key == k.key) return &k;
    return nullptr;
}

// Each line starts with #, so LoadText reads the header back as comments and keeps it as it
// stands.
const char* const kHeader[] = {
    "# Ridgeline desktop settings: one `key = value` a line; lines starting with # are comments.",
    "# adverts = on|off turns the adverts on or off.",
    "# window.size = WxH and window.fullscreen = on|off are how the window opens (F11 switches).",
    "# volume = 0..100 is the loudness of everything the game plays, in percent.",
    "# ghost = best|demo|off: the ghost rider shows your best run (or the demo run until you have one),",
    "# the level's demo run, or nothing (G switches it in play).",
    "# bind.<action> = keys: the keys of push, jump, up, down, left, right, pause, back, select and ghost.",
};

}  // namespace

DesktopSettings::DesktopSettings(fs::path file) : file_(std::move(file)) {}

fs::path DesktopSettings::FileIn(const fs::path& dataFolder) {
    return dataFolder / kFileName;
}

// Leaving out =, #, ; and spaces means a key written by Save is read back as the same key and not
// cut short or taken for a comment.
bool DesktopSettings::IsValidKey(std::string_view key) {
    if (key.empty() || key.size() > 128) return false;
    return std::all_of(key.begin(), key.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
    });
}

// Case is ignored, so "On" and "YES" both mean true. No value means the text is neither on nor
// off, which lets callers tell a bad entry from a plain "off".
std::optional<bool> DesktopSettings::ParseSwitch(std::string_view value) {
    std::string v(value);
    std::transform(v.begin(), v.end(), v.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (v == "on" || v == "true" || v == "yes" || v == "1") return true;
    if (v == "off" || v == "false" || v == "no" || v == "0") return false;
    return std::nullopt;
}

// A line number of 0 marks a problem with the file as a whole, and the number is left out of the
// message. With a summary the message goes there instead of straight to the log; problems_ gets it
// in both cases, last, because the text is moved into it.
void DesktopSettings::Report(int lineNumber, const std::string& what, engine::LogSummary* summary) {
    std::string line = file_.string();
    if (lineNumber > 0) {
        line += ':';
        line += std::to_string(lineNumber);
    }
    line += ": " + what;
    if (summary)
        summary->Add(line);
    else
        engine::Log(line);
    problems_.push_back(std::move(line));
}

// Returns the number of problems found. A missing file is not one: it gives 0 and leaves the list
// empty, so the getters return their defaults.
int DesktopSettings::Load() {
    lines_.clear();
    problems_.clear();
    unreadable_ = false;
    readFromFile_ = false;

    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is missing goes on to the
    // read and is not taken for an absent file.
    if (!fs::exists(fs::symlink_status(file_, ec))) return 0;
    std::string text, why;
    if (!engine::ReadRegularFile(file_, kLargestFile, text, why)) {
        // This depends on the wording of ReadRegularFile's message; any other reason is reported
        // as it comes.
        if (why.rfind("is larger", 0) == 0) why = "is too large to be a settings file";
        Report(0, why + "; the defaults are used and the file is left alone");
        // Makes Save refuse, so that a later setter cannot replace the user's file with defaults.
        unreadable_ = true;
        return static_cast<int>(problems_.size());
    }
    return LoadText(text);
}

int DesktopSettings::LoadText(std::string_view text) {
    lines_.clear();
    problems_.clear();
    // A UTF-8 byte order mark would otherwise become part of the first key and make it invalid.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.remove_prefix(3);

    // One pass over the lines; a key given again is found through the index, not by a search.
    engine::LogSummary summary("problems in " + file_.string());
    // One more than the newlines, to count a last line that does not end in one.
    const auto lineCount = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    std::unordered_map<std::string, std::size_t> lineOfKey;
    lineOfKey.reserve(lineCount);
    lines_.reserve(lineCount);
    std::vector<bool> dropped;
    dropped.reserve(lineCount);
    std::string_view rest = text;
    int number = 0;
    while (!rest.empty()) {
        const std::size_t nl = rest.find('\n');
        std::string_view raw = rest.substr(0, nl);
        rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
        ++number;
        // Set only once there is a line, so an empty file still gets the header from Save.
        readFromFile_ = true;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        Line line;
        // The raw text is what Save writes back for a line without a key, so comments and
        // malformed lines are kept as the user typed them, apart from a carriage return at the
        // end.
        line.text = raw;
        const std::string_view t = Trim(raw);
        if (!t.empty() && t.front() != '#' && t.front() != ';') {
            const std::size_t eq = t.find('=');
            const std::string_view key = eq == std::string_view::npos ? t : Trim(t.substr(0, eq));
            // Only the first = divides the line, so a value may itself contain one.
            const std::string_view value = eq == std::string_view::npos ? t : Trim(t.substr(eq + 1));
            if (eq == std::string_view::npos) {
                Report(number, "not a `key = value` line; ignored", &summary);
            } else if (!IsValidKey(key)) {
                Report(number, "'" + std::string(key) + "' is not a key (letters, digits, _ . -); ignored",
                       &summary);
            } else {
                // A refused value is reported but still stored: Get returns it, Usable hides it,
                // and Save writes it back until a setter replaces it.
                if (const KnownKey* known = FindKnown(key); known && !known->accepts(value))
                    Report(number,
                           std::string(key) + ": '" + std::string(value) + "' is not " + known->expects +
                               "; the default is used",
                           &summary);
                line.key = key;
                line.value = value;
                // A key given twice: the later line counts, and only it is kept.
                auto [at, fresh] = lineOfKey.try_emplace(line.key, lines_.size());
                if (!fresh) {
                    Report(number, std::string(key) + " is given again; this later value is used", &summary);
                    dropped[at->second] = true;
                    at->second = lines_.size();
                }
            }
        }
        lines_.push_back(std::move(line));
        // Grows in step with lines_, since the clean-up below reads both by the same index.
        dropped.push_back(false);
    }
    summary.Finish();
    // The lines of keys given again later go.
    std::size_t kept = 0;
    // Moves the remaining lines forward in one pass and in their order. kept never passes i, so no
    // unread line is overwritten, and the test on kept != i avoids moving a line onto itself.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (dropped[i]) continue;
        if (kept != i) lines_[kept] = std::move(lines_[i]);
        ++kept;
    }
    lines_.resize(kept);
    return static_cast<int>(problems_.size());
}

// Returns the stored text even if the key's rule refuses it. Lines without a key are skipped, or
// an empty key would match a comment.
std::optional<std::string> DesktopSettings::Get(std::string_view key) const {
    for (const Line& l : lines_)
        if (!l.key.empty() && l.key == key) return l.value;
    return std::nullopt;
}

std::optional<std::string> DesktopSettings::Usable(std::string_view key) const {
    std::optional<std::string> v = Get(key);
    const KnownKey* known = FindKnown(key);
    if (v && known && !known->accepts(*v)) return std::nullopt;
    return v;
}

// An unchanged value succeeds without touching the disk. If Save fails the answer is false, but
// the new value stays in memory.
bool DesktopSettings::Set(std::string_view key, const std::string& value) {
    bool changed = false;
    if (!Store(key, value, changed)) return false;
    return !changed || Save();
}

// One refused pair does not hold back the others: the rest are stored and saved, and the answer is
// still false.
bool DesktopSettings::SetAll(const std::vector<std::pair<std::string, std::string>>& values) {
    bool stored = true, changed = false;
    for (const auto& [key, value] : values)
        stored = Store(key, value, changed) && stored;
    return (!changed || Save()) && stored;
}

bool DesktopSettings::Store(std::string_view key, const std::string& value, bool& changed) {
    if (!IsValidKey(key)) {
        engine::Log(file_.string() + ": '" + std::string(key) + "' is not a key; not stored");
        return false;
    }
    const bool printable = std::all_of(value.begin(), value.end(), [](char c) {
        // Without the cast, the bytes of non-ASCII UTF-8 text could be negative and count as
        // control characters.
        return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f;
    });
    // LoadText trims values and splits at newlines, so a value with either would not read back as
    // it was stored.
    if (!printable || Trim(value).size() != value.size()) {
        engine::Log(file_.string() + ": " + std::string(key) +
                    ": a value must be one line without spaces at either end; not stored");
        return false;
    }
    if (const KnownKey* known = FindKnown(key); known && !known->accepts(value)) {
        engine::Log(file_.string() + ": " + std::string(key) + ": '" + value + "' is not " + known->expects +
                    "; not stored");
        return false;
    }
    auto it = std::find_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.key == key; });
    // changed is left alone and never reset here, so SetAll can gather it over several calls.
    if (it != lines_.end() && it->value == value) return true;
    if (it != lines_.end()) {
        it->value = value;
    } else {
        Line line;
        line.key = key;
        line.value = value;
        lines_.push_back(std::move(line));
    }
    changed = true;
    return true;
}

bool DesktopSettings::adverts() const {
    const std::optional<std::string> v = Usable(kAdverts);
    return v ? ParseSwitch(*v).value_or(true) : AdvertConfiguration{}.enabled;
}

bool DesktopSettings::SetAdverts(bool on) {
    return Set(kAdverts, on ? "on" : "off");
}

std::optional<std::pair<int, int>> DesktopSettings::windowSize() const {
    const std::optional<std::string> v = Usable(kWindowSize);
    return v ? ParseWindowSize(*v) : std::nullopt;
}

// A size outside the accepted limits is refused by Store and leaves the earlier one in place.
bool DesktopSettings::SetWindowSize(int width, int height) {
    return Set(kWindowSize, std::to_string(width) + "x" + std::to_string(height));
}

bool DesktopSettings::windowFullscreen() const {
    const std::optional<std::string> v = Usable(kWindowFullscreen);
    return v && ParseSwitch(*v).value_or(false);
}

bool DesktopSettings::SetWindowFullscreen(bool on) {
    return Set(kWindowFullscreen, on ? "on" : "off");
}

int DesktopSettings::volume() const {
    const std::optional<std::string> v = Usable(kVolume);
    return v ? ParsePercent(*v).value_or(100) : 100;
}

// Out-of-range values are refused, not clamped: 101 returns false and the old volume stays.
bool DesktopSettings::SetVolume(int percent) {
    return Set(kVolume, std::to_string(percent));
}

GhostMode DesktopSettings::ghost() const {
    const std::optional<std::string> v = Usable(kGhost);
    return v ? GhostModeNamed(*v).value_or(GhostMode::Best) : GhostMode::Best;
}

// The name must be one that GhostModeNamed accepts, or Store refuses it.
bool DesktopSettings::SetGhost(GhostMode mode) {
    return Set(kGhost, std::string(GhostModeName(mode)));
}

// Starts from the structure's own defaults and overwrites only fields whose key is present and
// passes its rule.
AdvertConfiguration DesktopSettings::advertConfiguration() const {
    AdvertConfiguration c;
    c.enabled = adverts();
    if (auto v = Usable(kAdvertApplication)) c.applicationId = *v;
    if (auto v = Usable(kAdvertInterstitialUnit)) c.interstitialUnitId = *v;
    if (auto v = Usable(kAdvertRewardedVideoUnit)) c.rewardedVideoUnitId = *v;
    if (auto v = Usable(kAdvertBannerUnit)) c.bannerUnitId = *v;
    if (auto v = Usable(kAdvertTestDevices)) c.testDeviceIds = SplitList(*v);
    return c;
}

// Writes keyed lines afresh as "key = value", so the user's spacing around = is not kept, while
// other lines go out as they are.
bool DesktopSettings::Save() {
    if (unreadable_) {
        engine::Log(file_.string() + ": could not be read, so it is not written over");
        return false;
    }
    // A file we start ourselves opens with a word on what it is.
    if (!readFromFile_ &&
        std::none_of(lines_.begin(), lines_.end(), [](const Line& l) { return l.key.empty(); })) {
        std::vector<Line> header;
        for (const char* h : kHeader)
            header.push_back(Line{{}, {}, h});
        lines_.insert(lines_.begin(), header.begin(), header.end());
    }
    std::string text;
    for (const Line& l : lines_)
        text += (l.key.empty() ? l.text : l.key + " = " + l.value) + "\n";

    std::string why;
    if (!engine::WriteFileReplacing(file_, text, why)) {
        engine::Log(file_.string() + ": " + why);
        return false;
    }
    return true;
}
