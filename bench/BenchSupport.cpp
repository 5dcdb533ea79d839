/*
 * Sets up what the benchmarks time, inside this process and outside it. Inside, generated level
 * text goes through StartPlay into a file in the caller's temporary folder, a headless game boots
 * from it, and PlayLoop steps that game and brings it back into play. Outside, Spawn starts the
 * game program, its output and memory are read while it runs, and Reap collects it, directly or
 * through StopAndReap.
 */
#include "BenchSupport.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

#include "app/Game.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/sdl/Window.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

extern char** environ;

namespace bench {

namespace fs = std::filesystem;

// Fills a grid, row 0 first, then writes it as comma-separated lines. The surface row r starts at
// 10, so there must be more rows than that, and each 24-column cycle lowers it by four, one row at
// each of columns 11 to 14.
std::string BusyLevel(int columns, int rows, bool boulders) {
    std::vector<std::vector<int>> g(rows, std::vector<int>(columns, 0));
    int r = 10;
    for (int c = 0; c < columns; ++c) {
        const int phase = c % 24;
        if (phase < 10) {
            g[r][c] = 1;
            if (c % 6 == 3) g[r - 1][c] = 99;
            // This is column 5 of every second cycle, so it never overwrites a 99, which stands at
            // columns 3 and 9.
            if (boulders && c % 48 == 5) g[r - 1][c] = 102;
        } else if (phase == 10) {
            g[r][c] = 29;
        } else if (phase < 14 && r + 1 < rows - 2) {
            ++r;
            g[r][c] = 9;
        } else if (phase == 14) {
            ++r;
            g[r][c] = 31;
        } else {
            g[r][c] = 1;
            if (phase > 17 && phase < 22) g[r - 1][c] = 76;
        }
        for (int below = r + 1; below < rows; ++below)
            g[below][c] = 22;
        // Takes the surface back up before the rows run out: with 90 rows it returns to 10 after
        // reaching 79, first at column 419.
        if (r > rows - 12) r = 10;
    }
    std::string s;
    for (const auto& row : g) {
        for (int i = 0; i < columns; ++i) {
            if (i) s += ',';
            s += std::to_string(row[i]);
        }
        s += "\n";
    }
    return s;
}

TempDir::TempDir() {
    path = fs::temp_directory_path() / ("ridgeline-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(path);
}

TempDir::~TempDir() {
    std::error_code ec;
    // Passing ec keeps a failed removal from throwing a filesystem error out of the destructor.
    fs::remove_all(path, ec);
}

std::unique_ptr<app::Game> StartPlay(const TempDir& dir, const std::string& levelText, int location,
                                     int level) {
    app::Options o;
    o.headless = true;
    o.dataDir = (dir.path / "data").string();
    o.location = location;
    o.level = level;
    if (!levelText.empty()) {
        const fs::path file = dir.path / "level.txt";
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before Boot runs.
        std::ofstream(file) << levelText;
        o.levelFile = file.string();
    }
    auto game = std::make_unique<app::Game>(o);
    std::string error;
    if (!game->Boot(error)) std::fprintf(stderr, "boot failed: %s\n", error.c_str());
    // Play as a player who has seen the first-time tips (they pause play until a tap).
    GlobalSettings::pushTrickTip = GlobalSettings::multiTrickTip = GlobalSettings::customGrind = true;
    GlobalSettings::SavePushTrickTip();
    GlobalSettings::SaveMultiTrickTip();
    GlobalSettings::SaveCustomGrind();
    return game;
}

PlayLoop::PlayLoop(app::Game& game, double lapEnd) : game_(game), lapEnd_(lapEnd) {
    for (int i = 0; i < 120; ++i)
        game_.Frame(kDt, 0);
    sc_ = game_.play();
    Recover();
}

bool PlayLoop::Frame() {
    // The frame is played before the checks, so a false result still stands for one frame done.
    game_.Frame(kDt, 0);
    return sc_->theSkater->position().x <= lapEnd_ && sc_->currentMoveType != sc_->MOVE_SLAMMING &&
           sc_->currentGameState == sc_->GAME_STATE_PLAYING;
}

void PlayLoop::Recover() {
    if (sc_->theSkater->position().x > lapEnd_ || sc_->currentGameState == sc_->GAME_STATE_LEVEL_FINISHED) {
        // Back to the start for another run down the level.
        sc_->theSkater->SetPosition({32, -90, sc_->theSkater->position().z});
        sc_->ResetGame();
    }
    // The limit, about 6.7 seconds of play, keeps a game that does not return to playing from
    // holding the benchmark forever.
    for (int i = 0; i < 400 && sc_->currentGameState != sc_->GAME_STATE_PLAYING; ++i)
        game_.Frame(kDt, 0);
    // A long session fills the recording buffers: start them again, as a new play would.
    if (GlobalSettings::ghostFrameCount >= GlobalSettings::maxGhostFrames) {
        GlobalSettings::FlushRecordedGhost();
        GlobalSettings::ghostFrameCount = 0;
    }
    // A few frames into the ride, so the timing starts in steady play.
    for (int i = 0; i < 10; ++i)
        game_.Frame(kDt, 0);
}

void UseOffscreenDisplay() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
}

std::unique_ptr<engine::sdl::Window> OpenHiddenWindow(std::string& error) {
    UseOffscreenDisplay();
    engine::sdl::WindowOptions options;
    options.width = 1280;
    options.height = 720;
    options.vsync = false;
    return engine::sdl::Window::Open(options, error);
}

std::string GameBinary() {
    if (const char* other = std::getenv("RIDGELINE_BENCH_GAME"); other && *other) return other;
    return RIDGELINE_BINARY;
}

Child Spawn(const std::vector<std::string>& args) {
    Child c;
    int fds[2];
    // Close-on-exec keeps both pipe ends out of the child; the copy that dup2 makes on its
    // standard output does not carry the flag and stays open.
    if (pipe2(fds, O_CLOEXEC) != 0) return c;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> all{GameBinary()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of all, so they are taken only once that vector has
    // stopped growing.
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&c.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) c.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the write end, reading would never reach the end of the output, and
    // Reap would wait forever.
    close(fds[1]);
    c.out = fds[0];
    return c;
}

bool ReadLines(const Child& child, int lines) {
    char ch;
    while (lines > 0) {
        // Reading one byte at a time takes nothing past the last wanted newline, so the next call
        // starts at the following line.
        const ssize_t n = read(child.out, &ch, 1);
        if (n <= 0) return false;
        if (ch == '\n') --lines;
    }
    return true;
}

long ResidentKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (in >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            in >> kb;
            return kb;
        }
        in.ignore(1 << 20, '\n');
    }
    return 0;
}

long StopAndReap(Child& child) {
    // A pid of -1 would make kill signal every process it may, so a child that failed to start or
    // was already reaped stops here.
    if (child.pid <= 0) return 0;
    kill(child.pid, SIGTERM);
    return Reap(child);
}

long Reap(Child& child) {
    if (child.pid <= 0) return 0;
    // Keep the pipe drained so a child writing its last lines never blocks.
    char buf[4096];
    while (read(child.out, buf, sizeof buf) > 0) {
    }
    close(child.out);
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, where getrusage would mix in the others already
    // waited for.
    wait4(child.pid, &status, 0, &usage);
    child.pid = -1;
    return usage.ru_maxrss;
}

}  // namespace bench
