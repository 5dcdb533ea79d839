// How the window's loop is paced: by the display where vsync holds, by waiting out each frame at
// the display's rate where it does not.
#include "engine/sdl/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using engine::sdl::FramePacer;
using Clock = FramePacer::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// A loop on a made-up clock: each frame takes `work` before presenting (and whatever presenting
// itself takes), then waits as the pacer says.
struct Loop {
    FramePacer pacer;
    Clock::time_point now{};
    // Runs `frames` frames; the time they took.
    Clock::duration Run(int frames, Clock::duration work, Clock::duration present = {}) {
        const Clock::time_point start = now;
        for (int i = 0; i < frames; ++i) {
            now += work + present;
            now += pacer.AfterPresent(now);
        }
        return now - start;
    }
};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

TEST(FramePacer, WithoutVsyncFramesComeAtTheDisplaysRateWhateverTheyCost) {
    struct Case {
        double hz;
        double expectedRate;
    };
    for (const Case c : {Case{60, 60}, Case{144, 144}, Case{0, 60}, Case{-5, 60}}) {
        SCOPED_TRACE(c.hz);
        Loop loop{FramePacer(c.hz, /*vsync=*/false)};
        EXPECT_TRUE(loop.pacer.limiting());
        // A second and a bit of cheap frames: the first starts the count.
        const int frames = static_cast<int>(c.expectedRate) + 1;
        EXPECT_NEAR(Seconds(loop.Run(frames, microseconds(300))), 1.0, 1e-3);
    }
}

TEST(FramePacer, ALateFrameIsNotMadeUpForWithAHurry) {
    FramePacer pacer(60, false);
    Clock::time_point now{};
    pacer.AfterPresent(now);
    now += milliseconds(50);  // three periods late
    EXPECT_EQ(pacer.AfterPresent(now), Clock::duration::zero());
    // The frames after it are paced from it, a full period each, not squeezed in.
    now += milliseconds(1);
    const Clock::duration wait = pacer.AfterPresent(now);
    EXPECT_NEAR(Seconds(wait), 1.0 / 60 - 0.001, 1e-6);
}

TEST(FramePacer, VsyncThatHoldsIsLeftToPaceAndOneThatDoesNotIsTakenOver) {
    Loop holding{FramePacer(60, /*vsync=*/true)};
    // Presenting waits for the display: about a period between frames, never a wait of our own.
    EXPECT_EQ(holding.Run(600, milliseconds(2), microseconds(14667)),
              600 * (milliseconds(2) + microseconds(14667)));
    EXPECT_FALSE(holding.pacer.limiting());

    Loop broken{FramePacer(60, /*vsync=*/true)};
    broken.Run(FramePacer::kFastFramesToDistrust, milliseconds(1));
    EXPECT_FALSE(broken.pacer.limiting()) << "a few quick frames are not enough to tell";
    broken.Run(1, milliseconds(1));
    EXPECT_TRUE(broken.pacer.limiting());
    EXPECT_NEAR(Seconds(broken.Run(60, milliseconds(1))), 1.0, 1e-3);
}

}  // namespace
