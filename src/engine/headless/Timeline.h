// Scripted input for headless runs: a text timeline, one event a line.
//
//   <seconds> down|move|up <finger> <x> <y>    a touch, in pixels with y up
//   <seconds> key <name> down|up               a key; '_' stands for a space ("left_shift")
//   <seconds> wheel <notches>                  the mouse wheel (positive: away from the player)
//   <seconds> pause|resume                     the application is paused or resumed
//
// Blank lines and lines starting with '#' are skipped; times never go back.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace engine::headless {

struct TimelineEvent {
    enum class Kind { Down, Move, Up, KeyDown, KeyUp, Wheel, Pause, Resume };
    double time = 0;
    Kind kind = Kind::Down;
    int finger = 0;
    double x = 0, y = 0;  // a touch's position; x is the wheel's notches
    std::string key;      // the engine's key name, with spaces
    int line = 0;         // where it was written
};

class Timeline {
public:
    // Nullopt on the first bad line, with `error` = "line N: what is wrong".
    static std::optional<Timeline> Parse(std::string_view text, std::string& error);

    // Delivers, in order, every event not yet delivered whose time is at most `now` (a frame clock
    // that has summed many steps may read a hair under an event's exact time; that still counts).
    void Apply(double now, Input& input, const std::function<void(bool paused)>& onPause);

    const std::vector<TimelineEvent>& events() const { return events_; }
    std::size_t delivered() const { return next_; }
    bool finished() const { return next_ == events_.size(); }

    static constexpr double kTimeTolerance = 1e-9;

private:
    std::vector<TimelineEvent> events_;
    std::size_t next_ = 0;
};

}  // namespace engine::headless
