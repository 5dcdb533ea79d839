// The ghost buffers and their files: the recording file, the best runs kept in the data folder and
// the shipped demos.
#include "game/persistence/Ghost.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "game/RideNames.h"
#include "game/persistence/GlobalSettings.h"

namespace fs = std::filesystem;

// --- The switch

std::string_view GhostModeName(GhostMode mode) {
    // GhostModeNamed compares against these spellings, so they work both ways: renaming one
    // changes what it accepts as well as what is shown here.
    switch (mode) {
        case GhostMode::Best:
            return "best";
        case GhostMode::Demo:
            return "demo";
        case GhostMode::Off:
            return "off";
    }
    // Reached only for a value that none of the cases names; it then counts as the best run.
    return "best";
}

// The match is exact and case-sensitive: "demo" gives GhostMode::Demo, while "Demo", "demo " and
// an empty name give nothing. A new mode has to be added to this list as well as to GhostModeName,
// or its name is never recognised.
std::optional<GhostMode> GhostModeNamed(std::string_view name) {
    for (GhostMode m : {GhostMode::Best, GhostMode::Demo, GhostMode::Off})
        if (name == GhostModeName(m)) return m;
    return std::nullopt;
}

// Cycles Best, Demo, Off and back to Best, so three steps return to the starting mode.
GhostMode NextGhostMode(GhostMode mode) {
    switch (mode) {
        case GhostMode::Best:
            return GhostMode::Demo;
        case GhostMode::Demo:
            return GhostMode::Off;
        case GhostMode::Off:
            return GhostMode::Best;
    }
    return GhostMode::Best;
}

// --- The layout

namespace ghostfile {

// Needs four readable bytes at p, lowest byte first; building the number by shifts makes the
// result independent of the machine's byte order and of p's alignment. Infinities and NaN become
// 0, so no position, angle or time read from a file can carry them into the playback buffers.
float ReadFloat(const unsigned char* p) {
    const std::uint32_t bits = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                               static_cast<std::uint32_t>(p[2]) << 16 |
                               static_cast<std::uint32_t>(p[3]) << 24;
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return std::isfinite(value) ? value : 0.0f;
}

// Gives -1 when there is no room for the count itself, and otherwise the number of frames that can
// be read without passing the end of the data. With 64 bytes, (64 - 4) / 20 leaves room for 3
// records, so a stated count of 5 gives 3 and a count of 2.7 gives 2. A partial record at the end
// is dropped.
int FrameCountOf(const unsigned char* bytes, std::size_t size) {
    if (size < kCountBytes) return -1;
    const float count = std::trunc(ReadFloat(bytes));
    const std::size_t held = (size - kCountBytes) / kRecordBytes;
    if (count <= 0) return 0;
    const double most = std::min<double>(kMaxFrames, static_cast<double>(held));
    // The limit is applied while the count is still a double, because converting a huge float
    // straight to int would be undefined.
    return static_cast<int>(std::min<double>(count, most));
}

// The mirror of ReadFloat: lowest byte first, so 1.0 (0x3F800000) is written as 00 00 80 3F.
void AppendFloat(std::string& out, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((bits >> shift) & 0xff));
}

// Drops the fraction, so 41.9 gives 41. The test is written as a negated range so that NaN, which
// fails every comparison, also ends up as 0; converting a value outside the range of int would be
// undefined.
int FrameNumberOf(float value) {
    constexpr float kIntRange = 2147483648.0f;  // 2^31
    if (!(value > -kIntRange && value < kIntRange)) return 0;
    return static_cast<int>(value);
}

}  // namespace ghostfile

namespace {

// The number of recorded frames a file is written with: up to the first entry whose x is exactly 0
// (entries not yet recorded are all zero).
int RecordedFrames() {
    int n = 0;
    // The bound is tested first, so a completely full buffer ends the loop without reading past
    // the array.
    while (n < GlobalSettings::maxGhostFrames && GlobalSettings::recordGhostPositions[n].x != 0)
        ++n;
    return n;
}

// Empty when there is no engine context. Joining a name to an empty path would give one relative
// to the working directory, so callers that write test for empty first.
fs::path DataFolder() {
    return engine::Context::Exists() ? engine::Context::Get().dataFolder : fs::path();
}

// Location 2, level 5 gives "2-5-" followed by the ride's name. Both files of a best run are named
// from this, so changing the format or a ride name leaves runs already stored unfound.
std::string LevelAndRide(int locationNumber, int levelNumber, VehicleType ride) {
    return std::to_string(locationNumber) + "-" + std::to_string(levelNumber) + "-" +
           std::string(RideName(ride));
}

// The whole of a small file, or nothing.
std::optional<std::string> ReadWhole(const fs::path& file, std::uintmax_t maxBytes) {
    // The error-code form of exists does not throw. A missing file is an ordinary case and stays
    // silent; only a file that is there but cannot be read is logged.
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    std::string bytes, why;
    if (!engine::ReadRegularFile(file, maxBytes, bytes, why)) {
        engine::Log("Ghost file " + file.string() + " " + why);
        return std::nullopt;
    }
    return bytes;
}

// The largest ghost resource: the count and 20000 records.
constexpr std::uintmax_t kLargestGhost =
    ghostfile::kCountBytes + ghostfile::kRecordBytes * ghostfile::kMaxFrames;

}  // namespace

// --- The buffers

bool GlobalSettings::recordingGhost = false;
bool GlobalSettings::playbackGhost = false;
bool GlobalSettings::hasGhostRecording = false;
int GlobalSettings::ghostFrameCount = 0;
int GlobalSettings::playbackGhostFrameCount = 0;
int GlobalSettings::ghostSkaterFrame = 0;
float GlobalSettings::ghostNumberOfFrames = 0;
float GlobalSettings::ghostFinishTimeLoaded = 0;
// The four recording arrays run in parallel: index i in each belongs to the same frame. The four
// playback arrays below are paired in the same way.
std::array<engine::Vector3, GlobalSettings::maxGhostFrames> GlobalSettings::recordGhostPositions{};
std::array<engine::Quaternion, GlobalSettings::maxGhostFrames> GlobalSettings::recordGhostRotations{};
std::array<float, GlobalSettings::maxGhostFrames> GlobalSettings::recordGhostTimeSlices{};
std::array<int, GlobalSettings::maxGhostFrames> GlobalSettings::recordGhostFrameIndex{};
std::array<engine::Vector3, GlobalSettings::maxGhostFrames> GlobalSettings::ghostPositions{};
std::array<engine::Quaternion, GlobalSettings::maxGhostFrames> GlobalSettings::ghostRotations{};
std::array<float, GlobalSettings::maxGhostFrames> GlobalSettings::ghostTimeSlices{};
std::array<int, GlobalSettings::maxGhostFrames> GlobalSettings::ghostFrameIndex{};
VehicleType GlobalSettings::playbackGhostRide = ghostfile::kDemoRide;
bool GlobalSettings::playbackGhostIsBest = false;
GhostMode GlobalSettings::ghostMode = GhostMode::Best;
std::string GlobalSettings::replayGhostBytes;
bool GlobalSettings::replayingGhost = false;

// Goes further than ResetGhostRecordAndPlayback: it also clears the state flags and puts the
// chosen mode back to Best, so a player's setting has to be applied again afterwards.
void GlobalSettings::ResetGhostSettings() {
    ResetGhostRecordAndPlayback();
    recordingGhost = playbackGhost = hasGhostRecording = false;
    ghostSkaterFrame = 0;
    playbackGhostRide = ghostfile::kDemoRide;
    playbackGhostIsBest = false;
    ghostMode = GhostMode::Best;
    replayGhostBytes.clear();
    replayingGhost = false;
}

// The zeros matter, since RecordedFrames finds the end of a recording by them. Without this, a
// 200-frame run recorded over a 300-frame one would still count 300 frames.
void GlobalSettings::FlushRecordedGhost() {
    recordGhostPositions.fill(engine::Vector3(0, 0, 0));
    recordGhostRotations.fill(engine::Quaternion(0, 0, 0, 0));
    recordGhostTimeSlices.fill(0);
    recordGhostFrameIndex.fill(0);
}

void GlobalSettings::FlushGhost() {
    ghostPositions.fill(engine::Vector3(0, 0, 0));
    ghostRotations.fill(engine::Quaternion(0, 0, 0, 0));
    ghostTimeSlices.fill(0);
    ghostFrameIndex.fill(0);
}

void GlobalSettings::ResetGhostRecordAndPlayback() {
    FlushGhost();
    FlushRecordedGhost();
    ghostNumberOfFrames = 0;
    playbackGhostFrameCount = 0;
    ghostFinishTimeLoaded = 0;
    ghostFrameCount = 0;
}

// --- Writing

std::string GlobalSettings::RecordedGhostBytes(bool withFrameCount) {
    // Each frame becomes five floats in the order LoadGhostResource reads them: x, y, angle about
    // z, time and frame index. With the count in front, 3 frames take 4 + 3 * 20 = 64 bytes.
    const int n = RecordedFrames();
    std::string out;
    out.reserve((withFrameCount ? ghostfile::kCountBytes : 0) +
                ghostfile::kRecordBytes * static_cast<std::size_t>(n));
    using ghostfile::AppendFloat;
    if (withFrameCount) AppendFloat(out, static_cast<float>(n));
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        AppendFloat(out, static_cast<float>(recordGhostPositions[k].x));
        AppendFloat(out, static_cast<float>(recordGhostPositions[k].y));
        AppendFloat(out, static_cast<float>(engine::ToEuler(recordGhostRotations[k]).z));
        AppendFloat(out, recordGhostTimeSlices[k]);
        // Stored as a float like the rest of the record; whole numbers up to 16777216 survive this
        // exactly.
        AppendFloat(out, static_cast<float>(recordGhostFrameIndex[k]));
    }
    return out;
}

fs::path GlobalSettings::GhostRecordingFile() {
    return DataFolder() / "recordfile.bytes";
}

// Writes the frames without a leading count, so the result is not in the layout LoadGhostResource
// expects. Success empties the recording buffers, so KeepBestGhost has to run before this to find
// any frames. After a failure the buffers are kept.
bool GlobalSettings::SaveGhost(int /*ghostLevelNumber*/) {
    const std::string bytes = RecordedGhostBytes(false);
    if (bytes.empty()) {
        // Nothing was recorded: the last recording stays where it is.
        FlushRecordedGhost();
        return true;
    }
    if (DataFolder().empty()) {
        engine::Log("The ghost recording is not written: there is no data folder");
        return false;
    }
    std::string why;
    if (!engine::WriteFileReplacing(GhostRecordingFile(), bytes, why)) {
        engine::Log("The ghost recording " + GhostRecordingFile().string() + " " + why);
        return false;
    }
    hasGhostRecording = true;
    FlushRecordedGhost();
    return true;
}

fs::path GlobalSettings::BestGhostFile(int locationNumber, int levelNumber, VehicleType ride) {
    return DataFolder() / "ghosts" / (LevelAndRide(locationNumber, levelNumber, ride) + ".bytes");
}

fs::path GlobalSettings::BestGhostScoreFile(int locationNumber, int levelNumber, VehicleType ride) {
    return DataFolder() / "ghosts" / (LevelAndRide(locationNumber, levelNumber, ride) + ".score");
}

// A score counts only while its ghost file exists as well. "1200" with a line end gives 1200; an
// empty file, "12a", a leading space or a number too large for int gives nothing, which
// KeepBestGhost treats as no score to beat.
std::optional<int> GlobalSettings::BestGhostScore(int locationNumber, int levelNumber, VehicleType ride) {
    std::error_code ec;
    if (!fs::exists(BestGhostFile(locationNumber, levelNumber, ride), ec)) return std::nullopt;
    const std::optional<std::string> text =
        ReadWhole(BestGhostScoreFile(locationNumber, levelNumber, ride), 64);
    if (!text) return std::nullopt;
    std::string_view digits(*text);
    while (!digits.empty() && (digits.back() == '\n' || digits.back() == '\r' || digits.back() == ' '))
        digits.remove_suffix(1);
    int score = 0;
    const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), score);
    if (err != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return score;
}

bool GlobalSettings::KeepBestGhost(int locationNumber, int levelNumber, VehicleType ride, int levelScore) {
    const std::string bytes = RecordedGhostBytes(true);
    // A size of just the count means that no frames were recorded.
    if (bytes.size() <= ghostfile::kCountBytes || DataFolder().empty()) return false;
    const std::optional<int> best = BestGhostScore(locationNumber, levelNumber, ride);
    // A tie keeps the older run: against a best of 1200, 1200 is refused and 1201 is stored.
    if (best && levelScore <= *best) return false;

    // The score goes first: a run cut off between the two files leaves a best run that is only
    // harder to beat, never one that a lower score can replace.
    const fs::path scoreFile = BestGhostScoreFile(locationNumber, levelNumber, ride);
    const fs::path ghostFile = BestGhostFile(locationNumber, levelNumber, ride);
    // Read before the new score replaces it, so that it can be put back if writing the ghost
    // fails.
    const std::optional<std::string> oldScore = ReadWhole(scoreFile, 64);
    std::string why;
    if (!engine::WriteFileReplacing(scoreFile, std::to_string(levelScore) + "\n", why)) {
        engine::Log("The best run's score " + scoreFile.string() + " " + why);
        return false;
    }
    if (!engine::WriteFileReplacing(ghostFile, bytes, why)) {
        engine::Log("The best run " + ghostFile.string() + " " + why + "; the one before stays");
        std::string ignored;
        if (oldScore) engine::WriteFileReplacing(scoreFile, *oldScore, ignored);
        return false;
    }
    return true;
}

// --- Reading

bool GlobalSettings::LoadGhostResource(const unsigned char* bytes, std::size_t size) {
    // The playback side starts empty; a recording in progress is not touched.
    FlushGhost();
    ghostNumberOfFrames = 0;
    playbackGhostFrameCount = 0;
    ghostFinishTimeLoaded = 0;
    playbackGhostIsBest = false;
    const int n = ghostfile::FrameCountOf(bytes, size);
    // Only data too short for a count fails. A count of zero is accepted and leaves an empty ghost
    // with a true result.
    if (n < 0) {
        hasGhostRecording = false;
        return false;
    }
    for (int i = 0; i < n; ++i) {
        const unsigned char* r =
            bytes + ghostfile::kCountBytes + ghostfile::kRecordBytes * static_cast<std::size_t>(i);
        const auto k = static_cast<std::size_t>(i);
        // The record holds no depth, so every frame gets the same fixed z.
        ghostPositions[k] = {ghostfile::ReadFloat(r), ghostfile::ReadFloat(r + 4), -1.01};
        ghostRotations[k] = engine::AngleAxisZ(ghostfile::ReadFloat(r + 8));
        ghostTimeSlices[k] = ghostfile::ReadFloat(r + 12);
        ghostFrameIndex[k] = ghostfile::FrameNumberOf(ghostfile::ReadFloat(r + 16));
        // Overwritten on each pass, so it ends as the time of the last frame, and stays 0 when
        // there are none.
        ghostFinishTimeLoaded = ghostTimeSlices[k];
    }
    ghostNumberOfFrames = static_cast<float>(n);
    return true;
}

// Location 1 has no folder of its own: level 3 is "RecordingsBIN/Record3" there, but
// "RecordingsBIN/Location2/Record3" in location 2.
std::string GlobalSettings::GhostResourceName(int locationNumber, int levelNumber) {
    if (locationNumber == 1) return "RecordingsBIN/Record" + std::to_string(levelNumber);
    return "RecordingsBIN/Location" + std::to_string(locationNumber) + "/Record" +
           std::to_string(levelNumber);
}

bool GlobalSettings::LoadDemoGhost(int ghostLocationNumber, int ghostLevelNumber) {
    std::optional<std::vector<unsigned char>> bytes;
    if (engine::Context::Exists())
        bytes = engine::Context::Get().resources.LoadBinary(
            GhostResourceName(ghostLocationNumber, ghostLevelNumber));
    if (!bytes) {
        // A size of 0 is turned down before the null pointer is read, so this call just empties
        // the playback side and a ghost loaded earlier cannot linger.
        LoadGhostResource(nullptr, 0);
        return false;
    }
    playbackGhostRide = ghostfile::kDemoRide;
    return LoadGhostResource(bytes->data(), bytes->size());
}

// Prefers the player's best run with the current ride and falls back to the shipped demo when
// there is no data folder, no such file, or one that cannot be read or loaded.
bool GlobalSettings::LoadGhost(int ghostLocationNumber, int ghostLevelNumber) {
    if (!DataFolder().empty()) {
        const VehicleType ride = currentVehicleType;
        if (const std::optional<std::string> best =
                ReadWhole(BestGhostFile(ghostLocationNumber, ghostLevelNumber, ride), kLargestGhost)) {
            const auto* data = reinterpret_cast<const unsigned char*>(best->data());
            if (LoadGhostResource(data, best->size())) {
                playbackGhostRide = ride;
                // Has to follow LoadGhostResource, which clears this flag on every call.
                playbackGhostIsBest = true;
                return true;
            }
        }
    }
    return LoadDemoGhost(ghostLocationNumber, ghostLevelNumber);
}
