/*
 * Launches the game headless through the shell in a newly named temporary data folder, feeds it a
 * recorded input, and condenses its run into a ReplaySummary. Trace lines from the child's stdout
 * are read as they arrive and give the finish, lives, tokens and tips. The saved achievements and
 * score come from the data folder, and only after the child has exited with status 0. The
 * remaining functions build the play arguments, convert proof file names both ways and find the
 * frame count in a proof's text.
 */
#include "Replay.h"

#include <sys/wait.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "Session.h"
#include "engine/core/Context.h"
#include "engine/storage/SqlitePreferencesStore.h"
#include "game/persistence/GlobalSettings.h"

namespace autopilot {

namespace fs = std::filesystem;

namespace {

// Inside single quotes the shell takes every character literally except the quote itself, so each
// one closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string Quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

// What the game saved for one level in a data folder, read back by the game's own loaders (a row
// whose hash does not match reads as nothing).
void ReadSavedRecords(const fs::path& dataDir, int location, int level, ReplaySummary& out) {
    engine::Context ctx;
    ctx.SetPreferences(engine::OpenSqlitePreferences(dataDir / "preferences.db"));
    GlobalSettings::ResetToDefaults();
    GlobalSettings::LoadAchievements();
    GlobalSettings::LoadLevelScores();
    // The bits are OR-ed into `out`, so its achievements must start at 0.
    for (int type : {GlobalSettings::ACHIEVE_TYPE_TOKENS, GlobalSettings::ACHIEVE_TYPE_SCORE,
                     GlobalSettings::ACHIEVE_TYPE_LIVES})
        if (GlobalSettings::HasAchievement(location, level, type)) out.achievements |= type;
    out.savedScore = GlobalSettings::GetHighScoreForLocationAndLevel(location, level);
}

}  // namespace

std::vector<std::string> PlayArguments(int location, int level, const std::string& ride) {
    return {"--level", std::to_string(location) + "-" + std::to_string(level), "--ride", ride};
}

ReplaySummary ReplayProof(const fs::path& program, const std::vector<std::string>& play, int location,
                          int level, const fs::path& proof, long frames) {
    ReplaySummary out;
    std::random_device rd;
    const fs::path dataDir =
        fs::temp_directory_path() / ("ridgeline-replay-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    // Kept beside the data folder, not in it, so the game's folder holds nothing from the replay.
    const fs::path errorFile = dataDir.string() + ".stderr";
    std::error_code ec;
    fs::create_directories(dataDir, ec);

    std::string cmd = Quoted(program.string()) + " --headless";
    for (const std::string& a : play) {
        cmd += ' ';  // appended apart: GCC 12 at -O3 misreads " " + a string as an overlapping copy
        cmd += Quoted(a);
    }
    // popen captures stdout alone, so stderr goes to a file to be read if the run fails.
    cmd += " --data-dir " + Quoted(dataDir.string()) + " --input " + Quoted(proof.string()) + " --frames " +
           std::to_string(frames) + " --trace 2>" + Quoted(errorFile.string());
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) {
        out.error = "could not start " + program.string();
        fs::remove_all(dataDir, ec);
        fs::remove(errorFile, ec);
        return out;
    }
    std::string line;
    std::array<char, 8192> buf{};
    Reading before;
    bool havePlay = false;
    int lastState = -1;
    // A high start lets the first frame's lives win the min; it is put back to 0 below if no frame
    // before the finish was read.
    out.fewestLives = 1 << 30;
    while (std::fgets(buf.data(), buf.size(), pipe)) {
        line += buf.data();
        // fgets returns at most 8191 characters, so a longer line arrives in pieces and is
        // gathered until its newline.
        if (line.empty() || line.back() != '\n') continue;
        if (line.rfind("{\"frame\":", 0) != 0) {
            line.clear();
            continue;
        }
        const Reading r = ParseStateLine(line);
        line.clear();
        if (!r.valid) continue;
        // Counts entries into the state, not frames: a tip shown for 50 frames in a row adds one.
        if (r.state == kStateTrickTip && lastState != kStateTrickTip) ++out.tipsShown;
        // Only the first finished frame is recorded. `before` still holds the frame ahead of it,
        // which is where the tokens come from.
        if (r.state == kStateFinished && !out.finished) {
            out.finished = true;
            out.finishTime = r.time;
            out.score = r.score;
            if (havePlay) out.tokensAtFinish = before.tokens;
        }
        if (!out.finished) {
            out.fewestLives = std::min(out.fewestLives, r.lives);
            before = r;
            havePlay = true;
        }
        lastState = r.state;
    }
    const int status = pclose(pipe);
    if (!havePlay) out.fewestLives = 0;
    // A program the shell cannot find also lands here, as exit status 127, since popen itself
    // succeeded.
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // The program's last words say why.
        std::ifstream err(errorFile);
        std::string last;
        for (std::string l; std::getline(err, l);)
            if (!l.empty()) last = l;
        out.error = "the program failed" + (last.empty() ? std::string() : ": " + last);
    } else {
        out.ran = true;
        ReadSavedRecords(dataDir, location, level, out);
    }
    // The error_code overloads keep a failed cleanup from throwing and losing the result.
    fs::remove_all(dataDir, ec);
    fs::remove(errorFile, ec);
    return out;
}

std::string ProofFileName(int location, int level, const std::string& ride) {
    return std::to_string(location) + "-" + std::to_string(level) + "-" + ride + ".txt";
}

// For "1-2-bmx.txt" the dashes are at 1 and 3, and the ride is the 11 - 4 - 3 - 1 = 3 characters
// after the second. Later dashes stay in the ride. The outputs may be changed even when this
// returns false.
bool ParseProofFileName(const std::string& name, int& location, int& level, std::string& ride) {
    const auto d1 = name.find('-');
    const auto d2 = d1 == std::string::npos ? d1 : name.find('-', d1 + 1);
    if (d2 == std::string::npos || name.size() < 4 || name.substr(name.size() - 4) != ".txt") return false;
    const std::string a = name.substr(0, d1), b = name.substr(d1 + 1, d2 - d1 - 1);
    ride = name.substr(d2 + 1, name.size() - 4 - d2 - 1);
    const auto ra = std::from_chars(a.data(), a.data() + a.size(), location);
    const auto rb = std::from_chars(b.data(), b.data() + b.size(), level);
    // Checking `ptr` against the end rejects numbers with trailing characters, such as "1x".
    return ra.ec == std::errc() && ra.ptr == a.data() + a.size() && rb.ec == std::errc() &&
           rb.ptr == b.data() + b.size() && !ride.empty();
}

long ProofFrames(const std::string& text, long fallback) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("# frames ", 0) != 0) continue;
        long n = 0;
        const char* b = line.data() + 9;
        const auto [p, ec] = std::from_chars(b, line.data() + line.size(), n);
        // A zero, negative or unreadable count does not end the search; a later line may still
        // supply one.
        if (ec == std::errc() && n > 0) return n;
    }
    return fallback;
}

}  // namespace autopilot
