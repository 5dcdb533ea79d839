// One headless play of a level, run exactly as `ridgeline --headless` runs it: the same command line,
// the same frame step, and a timeline's touches delivered on the same frames. What the autopilot
// learns of the run it reads from the game's own state line and its saved records, so the game
// alone decides every outcome.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"

namespace autopilot {

// What the player does at a decision point. Every action is one tap: down and up at the same moment,
// which the game sees as a touch beginning on this frame and ending on the next.
enum class Action : unsigned char {
    Nothing,
    Push,     // a tap in the push half of the screen
    Trick,    // a tap in the trick half: a trick, a jump or a grind, as the controls decide
    CloseTip  // a tap anywhere while a trick tip is up
};

const char* ActionName(Action action);

// The state line's values (see the README's --state keys).
struct Reading {
    bool valid = false;  // the play scene is running
    int state = 0, move = 0, trick = 0, frameIndex = 0, combo = 0;
    int lives = 0, tokens = 0, menu = 0;
    double time = 0, x = 0, y = 0, vx = 0, vy = 0, score = 0;
};

// Reads the keys of one state line.
Reading ParseStateLine(const std::string& line);

// The game's states and moves as the state line numbers them.
constexpr int kStateReady = 2, kStatePlaying = 3, kStateFinished = 4, kStateTrickTip = 6;
constexpr int kMoveSlamming = 4, kMoveRolling = 5, kMoveGrinding = 3;

class Session {
public:
    // Boots the game as `ridgeline <args>` would (the arguments must include --headless), with its
    // saves in memory and no sound card, so the running process can be forked. Null with `error`
    // when the arguments are refused or the game does not start.
    static std::unique_ptr<Session> Start(const std::vector<std::string>& args, std::string& error);

    // The action's touches, delivered to the next frame.
    void Act(Action action);
    // One frame, as the headless run loop steps it.
    void Frame();
    Reading Read() const;

    long frame() const { return game_->frameNumber(); }
    const app::Options& options() const { return options_; }
    app::Game& game() { return *game_; }

    // The timeline lines of an action taken before frame `frame` (0-based), written so that a
    // replay delivers it to that same frame.
    std::vector<std::string> TimelineLines(Action action, long frame) const;

private:
    struct Point {
        double x, y;
    };
    Point Where(Action action) const;

    app::Options options_;
    std::unique_ptr<app::Game> game_;
};

}  // namespace autopilot
