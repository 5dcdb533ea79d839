#include "engine/sdl/FramePacer.h"

#include <cmath>
#include <string>
#include <thread>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

double KnownRate(double hz) {
    return std::isfinite(hz) && hz >= 1 ? hz : 60.0;
}

}  // namespace

FramePacer::FramePacer(double refreshHz, bool vsync)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / KnownRate(refreshHz)))),
      limiting_(!vsync) {}

FramePacer::Clock::duration FramePacer::AfterPresent(Clock::time_point now) {
    if (!started_) {
        started_ = true;
        last_ = next_ = now;
        return Clock::duration::zero();
    }
    if (!limiting_) {
        // Trusting vsync: presenting should have taken us to the next refresh.
        fastFrames_ = now - last_ < period_ / 2 ? fastFrames_ + 1 : 0;
        last_ = now;
        if (fastFrames_ < kFastFramesToDistrust) return Clock::duration::zero();
        limiting_ = true;
        next_ = now;
        Log("window: presenting does not wait for the display; frames are paced at " +
            std::to_string(rate()) + " a second instead");
    }
    last_ = now;
    // The next frame begins a period after this one was due; a late frame starts the count again
    // from now rather than hurrying to catch up.
    next_ += period_;
    if (next_ < now) next_ = now;
    return next_ - now;
}

int FramePacer::rate() const {
    return static_cast<int>(std::lround(1.0 / std::chrono::duration<double>(period_).count()));
}

void FramePacer::Pace() {
    const Clock::duration wait = AfterPresent(Clock::now());
    if (wait > Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

}  // namespace engine::sdl
