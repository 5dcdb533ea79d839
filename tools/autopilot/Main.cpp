// autopilot: proves levels. For each level and ride it searches the player's taps for a run that
// finishes the level (with the snowboard: all five tokens, the score target and no crash), replays
// the run through the real program on a fresh data folder to confirm it, and writes it as an input
// timeline to the proofs folder.
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "BeamSearch.h"
#include "Replay.h"
#include "Session.h"
#include "engine/core/Log.h"
#include "game/persistence/GlobalSettings.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The level file's tile ids of a token and of the finish.
constexpr int kTokenTile = 99, kFinishTile = 96;

// The attempts at a level, each searching differently when the last found no proof: a wider beam
// (times the first), a schedule that asks for more or fewer points per stretch of course, less or
// more trust in a combo that has not landed yet, and decision points twice as close together (for
// a jump or a gap in the traffic that only a tap on the right frame catches).
struct AttemptPlan {
    int beamTimes;
    double schedule;
    double comboWeight;
    bool finerSteps;
};
// Attempt n uses row n - 1, and the number of rows is also the upper limit of --attempts. With the
// default beams the widths run 48, 96, 96, 96, 192 for the snowboard and 16, 32, 32, 32, 64 for
// the other rides.
constexpr AttemptPlan kAttempts[] = {{1, 1.0, 0.8, false},
                                     {2, 1.3, 0.8, false},
                                     {2, 0.8, 0.5, false},
                                     {2, 1.0, 0.8, true},
                                     {4, 1.6, 0.6, false}};

// Serves three purposes: the names --ride accepts, the default list, and the order of rides within
// a level in the final table.
const char* const kRides[] = {"snowboard", "sled", "ski", "snowskate", "dazezedi", "bmx"};

// ParseArgs fills this once; the forked jobs inherit it and read it only. Empty lists, an empty
// proofs path and jobs of 0 mean "not given" and get their defaults at the end of ParseArgs, while
// an empty report path means no report file.
struct Config {
    std::vector<std::pair<int, int>> levels;  // location, level
    std::vector<std::string> rides;
    fs::path assets = RIDGELINE_SOURCE_ASSETS;
    bool assetsGiven = false;  // --assets: the game plays its levels from there too
    fs::path proofs;
    fs::path program = RIDGELINE_BINARY;
    fs::path report;
    int jobs = 0;
    int attempts = static_cast<int>(std::size(kAttempts));
    autopilot::SearchSettings search;  // its beam is the snowboard's, which must also score
    // A finish alone needs far fewer runs kept: a third of the beam proves one about three times
    // sooner, and a later attempt still widens it.
    int finishBeamWidth = 16;
};

const char* kUsage =
    "Usage: autopilot [options]\n"
    "Searches for a run that proves each level with each ride and writes it as an input timeline.\n"
    "With the snowboard a proof finishes with all five tokens, the score target and no crash; with\n"
    "the other rides it finishes.\n"
    "\n"
    "  --level L-N        a level to prove (repeatable); default every level in the assets\n"
    "  --ride RIDE        a ride (repeatable): snowboard, sled, ski, snowskate, dazezedi, bmx;\n"
    "                     default all six\n"
    "  --jobs N           levels and rides searched at once; default the number of cores\n"
    "  --beam N           runs kept at each decision point in the first attempt (later attempts\n"
    "                     keep two or four times as many); default 48 with the snowboard and 16\n"
    "                     with the other rides, which only have to finish\n"
    "  --attempts N       attempts before a level is reported unproven (1-5); default 5\n"
    "  --decision-frames N  frames between decision points; default 4\n"
    "  --max-seconds S    give up on a run that has not finished after S seconds of play; default 300\n"
    "  --assets DIR       where the levels are; default the source tree's assets\n"
    "  --proofs DIR       where proofs are written; default <assets>/Proofs\n"
    "  --program PATH     the game that replays each proof; default this build's ridgeline\n"
    "  --report FILE      also write the table of results to FILE\n";

// Zero must be refused here, because location and level less one later index levelScoresToBeat.
bool ParseLevelName(const std::string& s, int& location, int& level) {
    return std::sscanf(s.c_str(), "%d-%d", &location, &level) == 2 && location >= 1 && location <= 4 &&
           level >= 1 && level <= 30;
}

// Returns false with error filled at the first bad option. Defaults that depend on other options
// are worked out after the loop, so the options may come in any order.
bool ParseArgs(int argc, char** argv, Config& c, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Moves i on to the value, so the loop does not take it for the next option.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        // Accepts a positive number that fills the whole argument: end at the start means no
        // digits, and a character left at end means something like "4x". Fractions pass, and the
        // options that need whole numbers cut them off, so 2.9 jobs becomes 2.
        auto number = [&](double& out) {
            std::string v;
            if (!value(v)) return false;
            char* end = nullptr;
            out = std::strtod(v.c_str(), &end);
            if (end == v.c_str() || *end || out <= 0) {
                error = a + ": '" + v + "' is not a positive number";
                return false;
            }
            return true;
        };
        std::string v;
        double d = 0;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (a == "--level") {
            int l = 0, n = 0;
            if (!value(v)) return false;
            if (!ParseLevelName(v, l, n)) {
                error = "--level: '" + v + "' is not L-N (location 1-4, level 1-30)";
                return false;
            }
            c.levels.emplace_back(l, n);
        } else if (a == "--ride") {
            if (!value(v)) return false;
            if (std::find(std::begin(kRides), std::end(kRides), v) == std::end(kRides)) {
                error = "--ride: no ride '" + v + "'";
                return false;
            }
            c.rides.push_back(v);
        } else if (a == "--jobs") {
            if (!number(d)) return false;
            // A value below 1 becomes 0 here, which the end of ParseArgs turns into the number of
            // cores.
            c.jobs = static_cast<int>(d);
        } else if (a == "--beam") {
            if (!number(d)) return false;
            // An explicit width replaces both defaults, so --beam 20 starts every ride at 20 and
            // loses the smaller beam of the finish-only rides. RunJob still multiplies it in later
            // attempts.
            c.search.beamWidth = std::max(1, static_cast<int>(d));
            c.finishBeamWidth = c.search.beamWidth;
        } else if (a == "--attempts") {
            if (!number(d)) return false;
            // Clamped to the table's length, because RunJob uses the attempt number to index
            // kAttempts.
            c.attempts = std::clamp(static_cast<int>(d), 1, static_cast<int>(std::size(kAttempts)));
        } else if (a == "--decision-frames") {
            if (!number(d)) return false;
            // The same lower limit of 2 applies when RunJob halves the step for a finer attempt.
            c.search.decisionFrames = std::max(2, static_cast<int>(d));
        } else if (a == "--max-seconds") {
            if (!number(d)) return false;
            c.search.maxSeconds = d;
        } else if (a == "--assets") {
            if (!value(v)) return false;
            c.assets = v;
            c.assetsGiven = true;
        } else if (a == "--proofs") {
            if (!value(v)) return false;
            c.proofs = v;
        } else if (a == "--program") {
            if (!value(v)) return false;
            c.program = v;
        } else if (a == "--report") {
            if (!value(v)) return false;
            c.report = v;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    // Done after the loop so that --assets moves the default proofs folder with it, wherever it
    // stood on the command line.
    if (c.proofs.empty()) c.proofs = c.assets / "Proofs";
    if (c.rides.empty()) c.rides.assign(std::begin(kRides), std::end(kRides));
    // Takes just the levels whose file exists, so gaps in the numbering are passed over. Levels
    // named with --level are not checked this way.
    if (c.levels.empty())
        for (int l = 1; l <= 4; ++l)
            for (int n = 1; n <= 30; ++n)
                if (fs::exists(c.assets / "Levels" / ("Location" + std::to_string(l)) /
                               ("Level" + std::to_string(n) + ".txt")))
                    c.levels.emplace_back(l, n);
    // sysconf gives -1 when it cannot tell the number of cores, and the max turns that into one
    // job.
    if (c.jobs <= 0) c.jobs = static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
    return true;
}

// One level with one ride, the unit of work that gets its own process. The ride alone decides how
// much must be proven.
struct Job {
    int location = 1, level = 1;
    std::string ride;
    bool allAchievements() const { return ride == "snowboard"; }
    std::string Name() const { return std::to_string(location) + "-" + std::to_string(level) + " " + ride; }
};

// The columns of the level's cells with tile `id`, left to right.
std::vector<int> ColumnsOf(const fs::path& assets, const Job& job, int id);

// What the game is told to play, in the search and in the replay.
std::vector<std::string> PlayOf(const Job& job, const Config& config) {
    // The search and the replay both build their arguments here, so a run is confirmed on the same
    // level and ride it was found on. The folder is passed on only when the user named one;
    // otherwise the game uses its own default.
    std::vector<std::string> play = autopilot::PlayArguments(job.location, job.level, job.ride);
    if (config.assetsGiven) play.insert(play.end(), {"--assets", config.assets.string()});
    return play;
}

// Builds what a proof must show from the level file and the game's score table. Cells are 10 world
// units wide, so a token in column 37 is placed at x 370.
autopilot::Goal GoalOf(const Job& job, const fs::path& assets) {
    autopilot::Goal g;
    g.allAchievements = job.allAchievements();
    g.location = job.location;
    g.level = job.level;
    g.scoreTarget = GlobalSettings::levelScoresToBeat[job.location - 1][job.level - 1];
    // The grind tip belongs to every location's second level: a new player meets it there.
    g.grindTip = job.level == 2;
    for (int column : ColumnsOf(assets, job, kTokenTile))
        g.tokenX.push_back(10.0 * column);
    // The columns come sorted, so front is the leftmost finish cell. Without a finish cell finishX
    // keeps its 0, which stands for unknown.
    const std::vector<int> finish = ColumnsOf(assets, job, kFinishTile);
    if (!finish.empty()) g.finishX = 10.0 * finish.front();
    return g;
}

// Jobs run at the same time, so the process id and a random number keep their folders apart, and
// the random part also separates the attempts of one job. The folder exists on return, and
// removing it is up to the caller.
fs::path FreshFolder(const char* what) {
    std::random_device rd;
    fs::path p = fs::temp_directory_path() / (std::string("ridgeline-") + what + "-" +
                                              std::to_string(getpid()) + "-" + std::to_string(rd()));
    fs::create_directories(p);
    return p;
}

// --- A job runs in a process of its own and reports through a pipe, one message a line.

std::string ProofText(const Job& job, const autopilot::Session& session, const autopilot::Outcome& o,
                      const autopilot::Goal& goal) {
    // Writes the timeline as text: comment lines for the reader, then the input lines of each tap
    // in order. dt turns the end frame into seconds for the heading. The same text serves for a
    // proof and for the closest finish of a failed search.
    std::ostringstream t;
    const double dt = session.options().dt;
    char line[256];
    t << "# Level " << job.location << "-" << job.level << " on the " << job.ride
      << ": a run found by the autopilot on a fresh data folder";
    if (!o.foundBy.empty()) t << " (" << o.foundBy << ")";
    t << ".\n";
    std::snprintf(line, sizeof line,
                  "# The level is complete at %.2f s with %d tokens and %d points (target %d)%s.\n",
                  static_cast<double>(o.endFrame) * dt, o.tokens, static_cast<int>(o.score), goal.scoreTarget,
                  o.livesLost == 0 ? ", no crash" : "");
    t << line;
    // Replay a little past the finish, so the level is surely complete before the replay stops.
    t << "# frames " << o.endFrame + 60 << "\n";
    for (const autopilot::Decision& d : o.decisions) {
        // Names the tap above its input lines, since one action may need several of them.
        t << "# " << autopilot::ActionName(d.action) << "\n";
        for (const std::string& l : session.TimelineLines(d.action, d.frame))
            t << l << "\n";
    }
    return t.str();
}

// The whole life of a job's process: it tries the attempts in order until one proves the level,
// one fails with an error or none are left, and sends what it learns through fd as lines of a kind
// word and its values. Handle reads those lines in the main process, so both sides must change
// together.
[[noreturn]] void RunJob(const Job& job, const Config& config, int fd) {
    // Ends this job if the main process dies, so that no search runs on with nobody reading its
    // pipe.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Drops the engine's log messages, which would otherwise mix with the main process's progress
    // display.
    engine::SetLogSink([](std::string_view) {});
    FILE* out = fdopen(fd, "w");
    // Line buffering sends each message off at its newline. Progress shows at once, and copies
    // forked during the search do not inherit a half-filled buffer.
    setvbuf(out, nullptr, _IOLBF, 0);
    const autopilot::Goal goal = GoalOf(job, config.assets);
    const auto start = Clock::now();
    // Grows by one entry for each attempt that left points along the course, so each later
    // attempt's schedule takes account of the runs found before it.
    std::vector<std::vector<float>> earlier;
    long runs = 0, copies = 0;  // over all attempts
    for (int attempt = 1; attempt <= config.attempts; ++attempt) {
        const AttemptPlan& plan = kAttempts[attempt - 1];
        autopilot::SearchSettings settings = config.search;
        // The plan multiplies the ride's own first width: in the fifth attempt the snowboard's 48
        // becomes 192 and another ride's 16 becomes 64.
        settings.beamWidth =
            (job.allAchievements() ? config.search.beamWidth : config.finishBeamWidth) * plan.beamTimes;
        settings.schedule = plan.schedule;
        settings.comboWeight = plan.comboWeight;
        // The default step of 4 frames becomes 2; a step already at 2 or 3 ends at 2.
        if (plan.finerSteps) settings.decisionFrames = std::max(2, config.search.decisionFrames / 2);
        std::fprintf(out, "attempt %d %d\n", attempt, settings.beamWidth);
        // Each attempt starts on an empty data folder, so achievements and tips saved by the one
        // before cannot count for it.
        const fs::path data = FreshFolder("autopilot");
        std::string error;
        std::vector<std::string> args = PlayOf(job, config);
        args.insert(args.begin(), "--headless");
        args.insert(args.end(), {"--data-dir", data.string()});
        auto session = autopilot::Session::Start(args, error);
        // An error without a result line is enough: Finish looks at the error first and reports
        // the job as not proven.
        if (!session) {
            std::fprintf(out, "error %s\nend\n", error.c_str());
            std::fflush(out);
            _exit(0);
        }
        // Set ten seconds back so the first progress report passes the half-second limit below
        // instead of being held up by it.
        auto lastReport = Clock::now() - std::chrono::seconds(10);
        const autopilot::Outcome o =
            autopilot::Search(*session, goal, settings, earlier, [&](const autopilot::Progress& p) {
                if (Clock::now() - lastReport < std::chrono::milliseconds(500)) return;
                lastReport = Clock::now();
                std::fprintf(out, "progress %.2f %.1f %d %.0f %d %ld\n", p.time, p.bestX, p.bestTokens,
                             p.bestScore, p.beam, p.runsTried);
            });
        std::error_code ec;
        // The overload with an error code keeps a failed removal from throwing and ending a job
        // whose search has already succeeded.
        fs::remove_all(data, ec);
        const bool last = attempt == config.attempts;
        // A failed search ends the job without trying the remaining attempts, and no result line
        // is sent.
        if (!o.error.empty()) {
            std::fprintf(out, "error %s\n", o.error.c_str());
            break;
        }
        if (!o.pointsAt.empty()) earlier.push_back(o.pointsAt);
        runs += o.runsTried;
        copies += o.copies;
        // A score of -1 tells Handle that no run finished, since 0 points could be a real finish.
        std::fprintf(out, "tried %d %d %d %d %d %.0f %ld\n", attempt, settings.beamWidth, o.proven ? 1 : 0,
                     o.anyFinish ? o.bestFinishScore : -1, o.anyFinish ? o.bestFinishTokens : -1, o.furthestX,
                     o.copies);
        if (o.proven || last) {
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            // Thirteen values in the order Finish scans them, so a change here needs the same
            // change there. Runs, seconds and copies cover all attempts, while the other values
            // describe the last one alone.
            std::fprintf(out, "result %d %ld %.0f %d %d %.1f %d %d %d %d %ld %.2f %ld\n", o.proven ? 1 : 0,
                         o.endFrame, o.score, o.tokens, o.livesLost, o.furthestX, o.bestTokens,
                         o.anyFinish ? 1 : 0, o.bestFinishScore, o.bestFinishTokens, runs, seconds, copies);
            std::fprintf(out, "furthest %s\n", o.furthestEnd.c_str());
            std::fprintf(out, "foundby %s\n", o.foundBy.c_str());
            std::string at;
            // Cut to whole world units; Finish needs them only to find the column.
            for (double x : o.tokensAt)
                at += " " + std::to_string(static_cast<long>(x));
            std::fprintf(out, "tokensat%s\n", at.c_str());
            // Taps may be present without a proof: they are then the finish that came closest,
            // which Finish stores under another name.
            if (!o.decisions.empty()) {
                std::istringstream text(ProofText(job, *session, o, goal));
                std::string l;
                while (std::getline(text, l))
                    std::fprintf(out, "line %s\n", l.c_str());
            }
            break;
        }
    }
    std::fprintf(out, "end\n");
    std::fflush(out);
    // Leaves without the exit handlers and buffers inherited from the main process, which is why
    // out is flushed by hand just before.
    _exit(0);
}

// --- The main process: runs the jobs, shows progress, confirms and writes the proofs.

struct Running {
    // The main process's view of one job: its process, the read end of its pipe, and what its
    // messages have said so far. Handle fills it, and Finish turns it into a Row once the pipe
    // closes.
    Job job;
    pid_t pid = 0;
    int fd = -1;
    // Holds received text that has no newline yet.
    std::string buffer;
    std::string status = "starting";
    std::vector<std::string> lines;  // of the proof
    std::string result, furthest, tokensAt, error, foundBy;
    int attempt = 0, beam = 0;
};

// One line of the final table. The length, score, tokens and lives come from the replay, not from
// the search's own claim, and stay 0 when no replay took place.
struct Row {
    Job job;
    bool proven = false;
    std::string why;  // when not proven
    double length = 0;
    int score = 0, target = 0, tokens = 0, lives = 0;
    double searchSeconds = 0;
    long runs = 0, copies = 0;
    int beam = 0;
    std::string foundBy;
};

// Reads the level as rows of comma-separated tile ids, where a cell's place in its row is its
// column. The rows are read from top to bottom, so the columns need sorting afterwards. Two tokens
// above each other give the same column twice, which Finish relies on to count them apart. A file
// that cannot be opened gives an empty list.
std::vector<int> ColumnsOf(const fs::path& assets, const Job& job, int id) {
    std::ifstream in(assets / "Levels" / ("Location" + std::to_string(job.location)) /
                     ("Level" + std::to_string(job.level) + ".txt"));
    std::vector<int> columns;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream cells(line);
        std::string cell;
        for (int col = 0; std::getline(cells, cell, ','); ++col)
            if (std::atoi(cell.c_str()) == id) columns.push_back(col);
    }
    std::sort(columns.begin(), columns.end());
    return columns;
}

// Turns a job's collected messages into its row, and for a claimed proof replays the run before
// accepting it. This happens in the main process, so no pipe is read and no new job starts until
// it returns.
Row Finish(const Config& config, Running& r) {
    Row row;
    row.job = r.job;
    row.target = GlobalSettings::levelScoresToBeat[r.job.location - 1][r.job.level - 1];
    row.beam = r.beam;
    row.foundBy = r.foundBy;
    // No result and no error means the job's process ended before it could report. The row then
    // keeps zeros for time and runs.
    if (!r.error.empty() || r.result.empty()) {
        row.why = r.error.empty() ? "the search ended without a result" : r.error;
        return row;
    }
    int proven = 0, anyFinish = 0, bestFinishScore = 0, bestFinishTokens = 0, bestTokens = 0, tokens = 0,
        livesLost = 0;
    long endFrame = 0;
    double score = 0, furthestX = 0;
    // The order and types must match the result line that RunJob prints.
    std::sscanf(r.result.c_str(), "%d %ld %lf %d %d %lf %d %d %d %d %ld %lf %ld", &proven, &endFrame, &score,
                &tokens, &livesLost, &furthestX, &bestTokens, &anyFinish, &bestFinishScore, &bestFinishTokens,
                &row.runs, &row.searchSeconds, &row.copies);
    if (!proven) {
        std::ostringstream why;
        if (!r.lines.empty()) {
            // The finish that came closest, to watch (it is no proof, so the replay test skips it).
            fs::create_directories(config.proofs);
            const fs::path closest =
                config.proofs /
                (autopilot::ProofFileName(r.job.location, r.job.level, r.job.ride) + ".closest");
            std::ofstream file(closest, std::ios::binary);
            for (const std::string& l : r.lines)
                file << l << "\n";
            why << "(its closest finish is in " << closest.string() << ") ";
        }
        why << "furthest x " << static_cast<long>(furthestX) << " (column "
            << static_cast<long>(furthestX / 10) << "): " << r.furthest;
        // Works out which tokens the furthest run missed by pairing the places where it picked
        // tokens up with the token columns of the level.
        const std::vector<int> columns = ColumnsOf(config.assets, r.job, kTokenTile);
        std::istringstream at(r.tokensAt);
        std::vector<long> got;
        for (long x; at >> x;)
            got.push_back(x / 10);
        std::vector<int> missed;
        for (int col : columns) {
            // A pickup within two columns counts: one at x 374 falls in column 37 and matches a
            // token in columns 35 to 39. A matched pickup is then erased, so that one pickup
            // cannot account for two tokens that lie close together.
            auto near = std::find_if(got.begin(), got.end(), [&](long g) { return std::abs(g - col) <= 2; });
            if (near == got.end())
                missed.push_back(col);
            else
                got.erase(near);
        }
        why << "; best run held " << bestTokens << " of 5 tokens";
        // The missed columns belong to the furthest run, while bestTokens is reported separately,
        // so the list is left out when five tokens were held.
        if (!missed.empty() && bestTokens < 5) {
            why << " (missed near column";
            for (int col : missed)
                why << " " << col;
            why << ")";
        }
        // With a target of 5000 and a best finish of 4200 this reads "800 short of 5000"; at 5000
        // or more it reads "reaching 5000".
        if (anyFinish)
            why << "; best finish: " << bestFinishTokens << " tokens, " << bestFinishScore << " points, "
                << (row.target - bestFinishScore > 0
                        ? std::to_string(row.target - bestFinishScore) + " short of "
                        : "reaching ")
                << row.target;
        else
            why << "; no run finished";
        row.why = why.str();
        return row;
    }

    // Confirm the run through the real program before it becomes a proof.
    fs::create_directories(config.proofs);
    const fs::path final = config.proofs / autopilot::ProofFileName(r.job.location, r.job.level, r.job.ride);
    // The run is written under a draft name, so a proof already in the folder stays as it is until
    // the new one has passed its replay.
    const fs::path draft = final.string() + ".new";
    std::string text;
    for (const std::string& l : r.lines)
        text += l + "\n";
    // The unnamed stream closes at the end of this statement, so the whole draft is on disk before
    // the replay opens it.
    std::ofstream(draft, std::ios::binary) << text;
    const autopilot::ReplaySummary s =
        autopilot::ReplayProof(config.program, PlayOf(r.job, config), r.job.location, r.job.level, draft,
                               autopilot::ProofFrames(text, 18000));
    row.length = s.finishTime;
    row.score = s.savedScore;
    row.tokens = s.tokensAtFinish;
    row.lives = s.fewestLives;
    const int all = GlobalSettings::ACHIEVE_TYPE_TOKENS | GlobalSettings::ACHIEVE_TYPE_SCORE |
                    GlobalSettings::ACHIEVE_TYPE_LIVES;
    // Stays empty when the replay confirms the run. The tests go from the general to the
    // particular and the first that fails gives the message. Rides other than the snowboard need
    // only the finish and, on a second level, both tips.
    std::string disagree;
    if (!s.ran)
        disagree = s.error;
    else if (!s.finished)
        disagree = "the replay did not finish";
    else if (r.job.level == 2 && s.tipsShown < 2)
        disagree = "the replay showed no grind tip";
    else if (r.job.allAchievements() && ((s.achievements & all) != all || s.fewestLives < 5 ||
                                         s.tokensAtFinish < 5 || s.savedScore < row.target))
        disagree = "the replay fell short: " + std::to_string(s.tokensAtFinish) + " tokens, " +
                   std::to_string(s.savedScore) + " points, fewest lives " + std::to_string(s.fewestLives);
    std::error_code ec;
    if (!disagree.empty()) {
        // Kept beside the proofs for a look at what went differently.
        const fs::path rejected = final.string() + ".rejected";
        fs::rename(draft, rejected, ec);
        row.why = "found a run, but " + disagree + " (the run is in " + rejected.string() + ")";
        return row;
    }
    // Within one folder the rename replaces an older proof in a single step, so a reader finds the
    // old file or the new one, not a half-written one.
    fs::rename(draft, final, ec);
    if (ec) {
        row.why = "could not write " + final.string() + ": " + ec.message();
        return row;
    }
    // What earlier searches left to look at is of no use now.
    fs::remove(final.string() + ".closest", ec);
    // Files that are not there are no error, and ec keeps any other failure from undoing a proof
    // that is already in place.
    fs::remove(final.string() + ".rejected", ec);
    row.proven = true;
    return row;
}

// Lays the rows out as a Markdown table in the order given, so main sorts them first. A row
// without a proof shows dashes for the values of a run but keeps the target and the cost of the
// search.
std::string Table(const std::vector<Row>& rows) {
    std::ostringstream t;
    t << "| level | ride | proof | length (s) | score / target | tokens | lives | search (s) | runs tried | "
         "copies made | found by |\n";
    t << "|---|---|---|---|---|---|---|---|---|---|---|\n";
    char buf[512];
    for (const Row& r : rows) {
        if (r.proven)
            std::snprintf(buf, sizeof buf,
                          "| %d-%d | %s | %s | %.2f | %d / %d | %d | %d | %.1f | %ld | %ld | %s |\n",
                          r.job.location, r.job.level, r.job.ride.c_str(),
                          r.job.allAchievements() ? "all three" : "finish", r.length, r.score, r.target,
                          r.tokens, r.lives, r.searchSeconds, r.runs, r.copies, r.foundBy.c_str());
        else
            std::snprintf(
                buf, sizeof buf, "| %d-%d | %s | NOT PROVEN | - | - / %d | - | - | %.1f | %ld | %ld | - |\n",
                r.job.location, r.job.level, r.job.ride.c_str(), r.target, r.searchSeconds, r.runs, r.copies);
        t << buf;
    }
    return t.str();
}

// Takes one message from a job, splitting it at the first space into its kind and its values. A
// line without a space, such as the closing "end", is all kind; it matches no branch and changes
// nothing, since the closing of the pipe is what ends a job.
void Handle(Running& r, const std::string& line) {
    const auto space = line.find(' ');
    const std::string kind = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (kind == "attempt") {
        // Each attempt overwrites the last, so the beam that reaches the row is that of the final
        // attempt.
        std::sscanf(rest.c_str(), "%d %d", &r.attempt, &r.beam);
        r.status = "attempt " + std::to_string(r.attempt) + " (beam " + std::to_string(r.beam) + ")";
    } else if (kind == "progress") {
        double t = 0, x = 0, score = 0;
        int tokens = 0, beam = 0;
        long runs = 0;
        std::sscanf(rest.c_str(), "%lf %lf %d %lf %d %ld", &t, &x, &tokens, &score, &beam, &runs);
        char buf[200];
        // The progress line does not carry the attempt number; it comes from the attempt message
        // sent before it.
        std::snprintf(buf, sizeof buf, "attempt %d: %.1f s in, best at x %.0f with %d tokens, %.0f points",
                      r.attempt, t, x, tokens, score);
        r.status = buf;
    } else if (kind == "tried") {
        int attempt = 0, beam = 0, proven = 0, score = 0, tokens = 0;
        double furthest = 0;
        long copies = 0;
        std::sscanf(rest.c_str(), "%d %d %d %d %d %lf %ld", &attempt, &beam, &proven, &score, &tokens,
                    &furthest, &copies);
        // Only a failed attempt is printed here, as main announces a proof itself once the replay
        // has confirmed it.
        if (!proven) {
            std::printf("  %s: attempt %d (beam %d, %ld copies) ", r.job.Name().c_str(), attempt, beam,
                        copies);
            if (score >= 0)
                std::printf("came closest with a finish of %d points and %d tokens\n", score, tokens);
            else
                std::printf("found no finish (furthest x %.0f)\n", furthest);
            std::fflush(stdout);
        }
    } else if (kind == "result") {
        r.result = rest;
    } else if (kind == "furthest") {
        r.furthest = rest;
    } else if (kind == "foundby") {
        r.foundBy = rest;
    } else if (kind == "tokensat") {
        r.tokensAt = rest;
    } else if (kind == "line") {
        // Kept in order and without the leading word, so joining them with newlines gives back the
        // text of ProofText.
        r.lines.push_back(rest);
    } else if (kind == "error") {
        r.error = rest;
    }
}

}  // namespace

// Keeps up to config.jobs searches running, reads their messages as they come, and settles each
// job when its pipe closes. It returns 0 when every job was proven, 1 when one was not or a pipe
// or process could not be made, and 2 for bad options or a missing game.
int main(int argc, char** argv) {
    Config config;
    std::string error;
    if (!ParseArgs(argc, argv, config, error)) {
        std::fprintf(stderr, "autopilot: %s\n(autopilot --help lists the options)\n", error.c_str());
        return 2;
    }
    // Checked before the searches begin, because the game is first needed for a replay, after a
    // search may have run for minutes.
    if (!fs::exists(config.program)) {
        std::fprintf(stderr, "autopilot: the game %s is not there (build it, or give --program)\n",
                     config.program.c_str());
        return 2;
    }
    std::vector<Job> jobs;
    for (const auto& [l, n] : config.levels)
        for (const std::string& ride : config.rides)
            jobs.push_back({l, n, ride});
    std::printf("autopilot: %zu levels x %zu rides = %zu proofs to find, %d at a time\n",
                config.levels.size(), config.rides.size(), jobs.size(), config.jobs);
    std::fflush(stdout);

    const auto start = Clock::now();
    std::vector<Running> running;
    std::vector<Row> rows;
    std::size_t next = 0;
    auto lastShown = Clock::now();
    while (next < jobs.size() || !running.empty()) {
        // Fills the free places, so a new job starts as soon as an earlier one has been settled.
        while (next < jobs.size() && static_cast<int>(running.size()) < config.jobs) {
            int fds[2];
            if (pipe(fds) != 0) {
                std::perror("autopilot: pipe");
                return 1;
            }
            // Empties the output buffer before the fork, so the child does not carry a second copy
            // of text still waiting to be printed.
            std::fflush(stdout);
            const pid_t pid = fork();
            if (pid == 0) {
                // The child only writes. It also drops the read ends of the other jobs' pipes,
                // which it inherited; held open here, they would keep those pipes looking as if
                // someone still read them.
                close(fds[0]);
                for (const Running& other : running)
                    close(other.fd);
                RunJob(jobs[next], config, fds[1]);
            }
            // The main process must give up its write end, or the read below would never meet the
            // end of the pipe. That end comes only when the job and any copies still holding the
            // descriptor have closed it.
            close(fds[1]);
            if (pid < 0) {
                close(fds[0]);
                std::perror("autopilot: fork");
                return 1;
            }
            Running r;
            r.job = jobs[next++];
            r.pid = pid;
            r.fd = fds[0];
            running.push_back(std::move(r));
        }
        // Built anew each round in the order of running, so that polls[i] belongs to running[i].
        std::vector<pollfd> polls;
        for (const Running& r : running)
            polls.push_back({r.fd, POLLIN, 0});
        // Waits at most a second, so the status display below keeps going while the jobs are
        // silent.
        poll(polls.data(), polls.size(), 1000);
        for (std::size_t i = 0; i < running.size();) {
            Running& r = running[i];
            bool ended = false;
            // Any event counts, not just POLLIN: a closed pipe with nothing left in it reports a
            // hang-up, and the read then returns 0.
            if (polls[i].revents) {
                char buf[4096];
                // One read a round is enough, since poll returns at once while more is waiting,
                // and the end of the pipe is seen only after all its data.
                const ssize_t n = read(r.fd, buf, sizeof buf);
                if (n <= 0) {
                    ended = true;
                } else {
                    r.buffer.append(buf, static_cast<std::size_t>(n));
                    // Handles each complete line and leaves the rest: "progress 12.5" without its
                    // newline waits in the buffer until the next read brings the remainder.
                    for (auto nl = r.buffer.find('\n'); nl != std::string::npos; nl = r.buffer.find('\n')) {
                        Handle(r, r.buffer.substr(0, nl));
                        r.buffer.erase(0, nl + 1);
                    }
                }
            }
            if (!ended) {
                ++i;
                continue;
            }
            close(r.fd);
            // The closed pipe means the job is done or about to be, so this wait collects its
            // process and leaves no zombie.
            waitpid(r.pid, nullptr, 0);
            Row row = Finish(config, r);
            rows.push_back(row);
            if (row.proven)
                std::printf(
                    "[%zu/%zu] %s: proven in %.1f s: %.2f s run, %d points (target %d), %d tokens, %d "
                    "lives\n",
                    rows.size(), jobs.size(), r.job.Name().c_str(), row.searchSeconds, row.length, row.score,
                    row.target, row.tokens, row.lives);
            else
                std::printf("[%zu/%zu] %s: NOT PROVEN after %.1f s: %s\n", rows.size(), jobs.size(),
                            r.job.Name().c_str(), row.searchSeconds, row.why.c_str());
            std::fflush(stdout);
            // Both lists lose the same entry to stay in step, and i does not move because the next
            // job has slid into its place. r refers into running, so it must not be used after the
            // erase.
            polls.erase(polls.begin() + static_cast<long>(i));
            running.erase(running.begin() + static_cast<long>(i));
        }
        // At most one status display every five seconds, and none once the last job has ended.
        if (Clock::now() - lastShown > std::chrono::seconds(5) && !running.empty()) {
            lastShown = Clock::now();
            std::printf("  %zu of %zu done; searching:\n", rows.size(), jobs.size());
            for (const Running& r : running)
                std::printf("    %s: %s\n", r.job.Name().c_str(), r.status.c_str());
            std::fflush(stdout);
        }
    }

    // Jobs end in any order, so the rows are sorted by location, level and the ride's place in
    // kRides. The lambda compares positions in that array rather than names, which puts snowboard
    // before bmx.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        const auto ride = [](const std::string& s) {
            return std::find(std::begin(kRides), std::end(kRides), s);
        };
        return std::make_tuple(a.job.location, a.job.level, ride(a.job.ride)) <
               std::make_tuple(b.job.location, b.job.level, ride(b.job.ride));
    });
    const double total = std::chrono::duration<double>(Clock::now() - start).count();
    const long provenCount = std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.proven; });
    std::ostringstream summary;
    summary << Table(rows) << "\n"
            << provenCount << " of " << rows.size() << " proven in " << static_cast<long>(total) << " s with "
            << config.jobs << " searches at a time\n";
    // The table has no room for the reasons, so they follow it, one line for each job not proven.
    for (const Row& r : rows)
        if (!r.proven) summary << "  " << r.job.Name() << ": " << r.why << "\n";
    std::printf("\n%s", summary.str().c_str());
    // The report file gets the same text as the screen and replaces what the file held before.
    if (!config.report.empty()) std::ofstream(config.report) << summary.str();
    return provenCount == static_cast<long>(rows.size()) ? 0 : 1;
}
