/*
 * Steps the frame clock; a negative delta counts as zero, so game time never runs back.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Advance(double unscaledDelta, double realNow) {
    unscaledDelta_ = unscaledDelta < 0 ? 0 : unscaledDelta;
    delta_ = unscaledDelta_ * timeScale_;
    time_ += delta_;
    realtime_ = realNow;
    ++frameCount_;
}

}  // namespace engine
