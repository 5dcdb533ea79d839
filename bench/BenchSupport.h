// What the benchmarks share: the busy test level, a private data folder, a game started straight
// in play, a play loop that keeps the rider riding, and child processes of the game itself (for
// start-up times, resident memory and the window's frame rate).
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace app {
class Game;
}
namespace engine::sdl {
class Window;
}
class SkaterControl;

namespace bench {

// Heap allocations made by the whole program so far (every operator new is counted).
long AllocationCount();

// A level of `columns` x `rows` cells as busy on every screen as the game's busiest: rolling ground
// with slopes, a rail and a token every few cells, and solid ground below the surface; with
// `boulders`, a boulder every 48 columns as well.
std::string BusyLevel(int columns = 180, int rows = 90, bool boulders = false);

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::filesystem::path path;
};

// The game, headless, in the play scene of `levelText` (or of the committed level L-N when
// levelText is empty), with the first-time tips already seen so nothing stops the play.
std::unique_ptr<app::Game> StartPlay(const TempDir& dir, const std::string& levelText, int location = 1,
                                     int level = 1);

// Frames of play at 60 frames a second. The rider rolls down the level on its own; when it
// crashes, finishes or leaves the first `lapEnd` units, Recover puts it back at the start.
class PlayLoop {
public:
    static constexpr double kDt = 1.0 / 60;
    PlayLoop(app::Game& game, double lapEnd);
    // One frame; false when the next frames would not be play (call Recover, outside the timing).
    bool Frame();
    void Recover();
    SkaterControl& control() const { return *sc_; }

private:
    app::Game& game_;
    SkaterControl* sc_;
    double lapEnd_;
};

// A hidden 1280 x 720 window (SDL's offscreen display unless another is chosen), drawing as fast
// as it can; nullptr with `error` when it cannot open.
std::unique_ptr<engine::sdl::Window> OpenHiddenWindow(std::string& error);
// Runs the game's child processes on SDL's offscreen display with the null sound device, unless the
// environment already chooses others.
void UseOffscreenDisplay();

// The game program, started with `args` and its standard output on a pipe.
struct Child {
    pid_t pid = -1;
    int out = -1;  // read end of the child's standard output
};
Child Spawn(const std::vector<std::string>& args);
// Reads the child's output until `lines` more lines have come; false at its end.
bool ReadLines(const Child& child, int lines);
// Resident memory of a running process, in kilobytes (0 when it cannot be read).
long ResidentKb(pid_t pid);
// Asks the child to quit (SIGTERM, which a window takes as closing), waits for it and returns its
// peak resident memory in kilobytes.
long StopAndReap(Child& child);
// Waits for the child to end by itself; its peak resident memory in kilobytes.
long Reap(Child& child);
// The game program's path: this build's, or the one RIDGELINE_BENCH_GAME names (to time another
// build of the game with the same benchmarks, say the one before a change).
std::string GameBinary();

}  // namespace bench
