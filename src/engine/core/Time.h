// The frame clock. The platform never clamps the frame time: the game does that itself.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Advances the clock by one frame of `unscaledDelta` seconds; `realNow` is the real-time clock
    // (frozen in headless runs).
    void Advance(double unscaledDelta, double realNow);

    float deltaTime() const { return static_cast<float>(delta_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    float time() const { return static_cast<float>(time_); }
    float realtimeSinceStartup() const { return static_cast<float>(realtime_); }
    float timeScale() const { return static_cast<float>(timeScale_); }
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    std::int64_t frameCount() const { return frameCount_; }

private:
    double delta_ = 0, unscaledDelta_ = 0, time_ = 0, realtime_ = 0, timeScale_ = 1;
    std::int64_t frameCount_ = 0;
};

}  // namespace engine
