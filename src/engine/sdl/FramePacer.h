// Keeps a window from drawing faster than its display shows. Where presenting waits for the
// display (vsync), that paces the loop and the pacer only watches; where it does not (SDL's
// offscreen display, a driver without vsync), the pacer has the loop wait out the rest of each
// frame at the display's rate. A vsync that was asked for but does not hold (frame after frame
// comes back far quicker than the display could show it) is noticed, and the pacer takes over.
//
// Without pacing, a window on a display that never waits draws thousands of frames a second and
// a GPU driver that queues them grows without bound.
#pragma once

#include <chrono>

namespace engine::sdl {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // `refreshHz` is the display's rate (60 is taken when it is not known); `vsync` whether
    // presenting is expected to wait for the display.
    FramePacer(double refreshHz, bool vsync);

    // Called once a frame, right after presenting, with the time then: how long to wait before the
    // next frame begins (zero while vsync paces the loop, or when the frame was late).
    Clock::duration AfterPresent(Clock::time_point now);
    // Waits that long.
    void Pace();

    bool limiting() const { return limiting_; }
    Clock::duration period() const { return period_; }
    // The frames a second it paces at, rounded.
    int rate() const;

    // Frames in a row that came back in under half a display period before vsync is taken not to
    // hold.
    static constexpr int kFastFramesToDistrust = 30;

private:
    Clock::duration period_;
    bool limiting_;
    int fastFrames_ = 0;
    Clock::time_point last_{}, next_{};
    bool started_ = false;
};

}  // namespace engine::sdl
