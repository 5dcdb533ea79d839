// Keyboard and gamepad play: each key gesture must do to the game exactly what the matching touch
// gesture does, in the same frames. Every case runs the real play scene twice, once with touches
// and once with keys, and compares what the controls did frame by frame.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/tricks/DesktopInput.h"
#include "tricks/ControlsTestSupport.h"

namespace {

using namespace controlstest;

// What the controls did, as far as the game can tell.
struct Seen {
    int trick, frame, joy, menu;
    bool swiping, pushDown, trickDown, cached;
    engine::Vector3 knob;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Seen& s) {
    return o << "trick " << s.trick << " frame " << s.frame << " joy " << s.joy << " menu " << s.menu
             << " swiping " << s.swiping << " push " << s.pushDown << " trickButton " << s.trickDown
             << " cached " << s.cached << " knob " << s.knob.x << "," << s.knob.y;
}

Seen Look(const SkaterControl& sc) {
    return {sc.currentTrick,
            sc.currentFrame,
            sc.controls.currentJoyPosition,
            sc.menu.currentMenuMode,
            sc.controls.startedSwipe,
            sc.controls.pushButtonDown,
            sc.controls.trickButtonDown,
            sc.controls.pushButtonCached,
            sc.sprites.GUI_joystickKnobTransform->localPosition()};
}

// Input given before frame `n` of a case.
using Feed = std::function<void(Rig&, int n)>;

std::vector<Seen> Play(const RigSetup& setup, const std::function<void(Rig&)>& prepare, const Feed& feed,
                       int frames) {
    Rig r(setup);
    EXPECT_TRUE(r.ready());
    if (prepare) prepare(r);
    std::vector<Seen> seen;
    for (int n = 0; n < frames; ++n) {
        feed(r, n);
        r.Frame();
        seen.push_back(Look(r.sc()));
    }
    return seen;
}

// Where the keys put their virtual fingers on a 1280 x 720 screen.
constexpr double kPushX = 320, kPushY = 180;

// A tap by a finger: down before frame 0, up before frame 1.
Feed TouchTap(double x, double y) {
    return [=](Rig& r, int n) {
        if (n == 0) r.Down(1, x, y);
        if (n == 1) r.Up(1, x, y);
    };
}
// A key pressed before frame 0 and let go before frame `upAt`, with other keys held around it.
Feed KeyPress(const std::string& key, std::vector<std::string> held = {}, int upAt = 1) {
    return [=](Rig& r, int n) {
        if (n == 0) {
            for (const auto& h : held)
                r.Key(h, true);
            r.Key(key, true);
        }
        if (n == upAt) r.Key(key, false);
        if (n == upAt + 1)
            for (const auto& h : held)
                r.Key(h, false);
    };
}
// A swipe by a finger the way the keys make it: 25 pixels in one frame, lifted in the next.
Feed TouchSwipe(double dx, double dy) {
    return [=](Rig& r, int n) {
        const double len = std::hypot(dx, dy);
        const double ex = kSwipeX + 25 * dx / len, ey = kSwipeY + 25 * dy / len;
        if (n == 0) r.Down(1, kSwipeX, kSwipeY);
        if (n == 1) r.Move(1, ex, ey);
        if (n == 2) r.Up(1, ex, ey);
    };
}

void ExpectSame(const std::vector<Seen>& touch, const std::vector<Seen>& keys) {
    ASSERT_EQ(touch.size(), keys.size());
    for (std::size_t i = 0; i < touch.size(); ++i)
        EXPECT_EQ(touch[i], keys[i]) << "frame " << i;
}

TEST(DesktopInput, PushAndJumpKeysTapLikeAFinger) {
    struct Case {
        Scheme scheme;
        const char* key;
        bool push;
    } cases[] = {
        {Scheme::Manual, "left shift", true}, {Scheme::Manual, "x", true},
        {Scheme::Manual, "pad x", true},      {Scheme::Manual, "space", false},
        {Scheme::Manual, "pad a", false},     {Scheme::Automatic, "x", true},
        {Scheme::Automatic, "space", false},  {Scheme::Automatic, "pad a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.key << (c.scheme == Scheme::Automatic ? " automatic" : " manual"));
        const RigSetup setup{c.scheme};
        const auto touch =
            Play(setup, nullptr, c.push ? TouchTap(kPushX, kPushY) : TouchTap(kSwipeX, kSwipeY), 8);
        const auto keys = Play(setup, nullptr, KeyPress(c.key), 8);
        ExpectSame(touch, keys);
        // And the gesture did something: a push, a jump or a trick.
        EXPECT_NE(keys.back().trick, 0);
    }
}

TEST(DesktopInput, DirectionKeysWithJumpSwipeThatWay) {
    struct Direction {
        double dx, dy;
        std::vector<std::string> arrows, letters, pad;
    } directions[] = {
        {0, 1, {"up"}, {"w"}, {"pad up"}},
        {1, 1, {"up", "right"}, {"w", "d"}, {"pad up", "pad right"}},
        {1, 0, {"right"}, {"d"}, {"pad right"}},
        {1, -1, {"down", "right"}, {"s", "d"}, {"pad down", "pad right"}},
        {0, -1, {"down"}, {"s"}, {"pad down"}},
        {-1, -1, {"down", "left"}, {"s", "a"}, {"pad down", "pad left"}},
        {-1, 0, {"left"}, {"a"}, {"pad left"}},
        {-1, 1, {"up", "left"}, {"w", "a"}, {"pad up", "pad left"}},
    };
    const RigSetup setup{Scheme::Manual};
    for (const Direction& d : directions) {
        SCOPED_TRACE(testing::Message() << d.dx << ", " << d.dy);
        const auto touch = Play(setup, nullptr, TouchSwipe(d.dx, d.dy), 6);
        EXPECT_NE(touch[1].joy, 0);
        ExpectSame(touch, Play(setup, nullptr, KeyPress("space", d.arrows, 2), 6));
        ExpectSame(touch, Play(setup, nullptr, KeyPress("space", d.letters, 2), 6));
        ExpectSame(touch, Play(setup, nullptr, KeyPress("pad a", d.pad, 2), 6));
    }
    // Opposite keys cancel: a plain jump.
    ExpectSame(Play(setup, nullptr, TouchTap(kSwipeX, kSwipeY), 6),
               Play(setup, nullptr, KeyPress("space", {"left", "right"}), 6));
}

TEST(DesktopInput, DirectionKeysPickTheGrindNearARail) {
    RigSetup setup{Scheme::Manual, true, FlatLevel(true)};
    const auto wantsGrind = [](Rig& r) { r.WantsAGrind(); };
    for (auto [dx, dy, keys] : {std::tuple{1.0, 1.0, std::vector<std::string>{"up", "right"}},
                                std::tuple{0.0, 1.0, std::vector<std::string>{"up"}},
                                std::tuple{-1.0, -1.0, std::vector<std::string>{"pad down", "pad left"}}}) {
        SCOPED_TRACE(testing::Message() << dx << ", " << dy);
        const auto touch = Play(setup, wantsGrind, TouchSwipe(dx, dy), 4);
        ExpectSame(touch, Play(setup, wantsGrind,
                               KeyPress(keys[0].rfind("pad", 0) == 0 ? "pad a" : "space", keys, 2), 4));
    }
}

TEST(DesktopInput, PauseKeysTapThePauseButton) {
    for (Scheme scheme : {Scheme::Manual, Scheme::Automatic}) {
        const RigSetup setup{scheme};
        const auto touch = Play(
            setup, nullptr,
            [](Rig& r, int n) {
                const engine::Vector2 p = r.PausePoint();
                if (n == 0) r.Down(1, p.x, p.y);
                if (n == 1) r.Up(1, p.x, p.y);
            },
            4);
        ASSERT_EQ(touch[0].menu, 3);
        ExpectSame(touch, Play(setup, nullptr, KeyPress("p"), 4));
        ExpectSame(touch, Play(setup, nullptr, KeyPress("pad start"), 4));
    }
}

TEST(DesktopInput, TheGamepadsBackButtonIsTheBackKey) {
    const RigSetup setup{Scheme::Manual};
    // Pressed twice: pause, then resume.
    auto twice = [](const std::string& key) {
        return [key](Rig& r, int n) {
            if (n == 0 || n == 4) r.Key(key, true);
            if (n == 1 || n == 5) r.Key(key, false);
        };
    };
    const auto escape = Play(setup, nullptr, twice("escape"), 8);
    ASSERT_EQ(escape[0].menu, 3);
    ASSERT_EQ(escape[4].menu, 0);
    ExpectSame(escape, Play(setup, nullptr, twice("pad b"), 8));
}

TEST(DesktopInput, ASwipeStaysDownWhileTheJumpKeyIsHeld) {
    Rig r({Scheme::Manual});
    ASSERT_TRUE(r.ready());
    SkaterControl& sc = r.sc();
    auto phaseOfVirtualFinger = [&]() -> int {
        for (const engine::Touch& t : r.input().touches())
            if (t.fingerId == DesktopInput::kSwipeFinger) return static_cast<int>(t.phase);
        return -1;
    };
    using P = engine::TouchPhase;
    r.Key("right", true);
    r.Key("space", true);
    r.Frame();
    EXPECT_EQ(phaseOfVirtualFinger(), static_cast<int>(P::Began));
    r.Frame();
    EXPECT_EQ(phaseOfVirtualFinger(), static_cast<int>(P::Moved));
    EXPECT_EQ(sc.controls.currentJoyPosition, sc.JOY_EAST);
    const engine::Vector3 pushed = sc.sprites.GUI_joystickKnobTransform->localPosition();
    r.Frame(10);
    EXPECT_EQ(phaseOfVirtualFinger(), static_cast<int>(P::Stationary));
    EXPECT_EQ(sc.sprites.GUI_joystickKnobTransform->localPosition(), pushed);
    r.Key("space", false);
    r.Frame();
    EXPECT_EQ(phaseOfVirtualFinger(), static_cast<int>(P::Ended));
    EXPECT_EQ(sc.sprites.GUI_joystickKnobTransform->localPosition(), sc.sprites.joystickKnobCenter);
    r.Frame();
    EXPECT_EQ(phaseOfVirtualFinger(), -1);
}

TEST(DesktopInput, APressWhileTheFingerIsBusyWaitsItsTurn) {
    Rig r({Scheme::Automatic});
    ASSERT_TRUE(r.ready());
    std::vector<int> phases;
    auto record = [&] {
        int phase = -1;
        for (const engine::Touch& t : r.input().touches())
            if (t.fingerId == DesktopInput::kPushFinger) phase = static_cast<int>(t.phase);
        phases.push_back(phase);
    };
    // A second push key while the first tap is still being lifted: its tap follows.
    r.Key("x", true);
    r.Frame();
    record();
    r.Key("left shift", true);
    for (int i = 0; i < 4; ++i) {
        r.Frame();
        record();
    }
    const int began = static_cast<int>(engine::TouchPhase::Began),
              ended = static_cast<int>(engine::TouchPhase::Ended);
    EXPECT_EQ(phases, (std::vector<int>{began, ended, began, ended, -1}));
}

// The push tip of the first push-off ever, up for longer than its delay; then `press` and one frame.
int StateAfterClosingTheTip(const std::function<void(engine::Input&)>& press) {
    PlayHarness h({FlatLevel()});
    GlobalSettings::pushTrickTip = false;
    GlobalSettings::SavePushTrickTip();
    SkaterControl& sc = h.play();
    for (int i = 0; i < 300 && sc.currentGameState != sc.GAME_STATE_TRICK_TIP; ++i)
        h.Frames(1);
    EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_TRICK_TIP);
    h.Frames(100);  // past the delay before a tap counts
    EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_TRICK_TIP);
    press(h.context().input);
    h.Frames(1);
    return sc.currentGameState;
}

TEST(DesktopInput, AKeyClosesATrickTipAsATapDoes) {
    const int playing = 3, tip = 6;
    EXPECT_EQ(StateAfterClosingTheTip([](engine::Input& in) { in.FingerDown(0, 900, 100); }), playing);
    for (const char* key : {"space", "x", "pad a", "p"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(StateAfterClosingTheTip([&](engine::Input& in) { in.KeyDown(key); }), playing);
    }
    // Only the keys of the game's actions.
    EXPECT_EQ(StateAfterClosingTheTip([](engine::Input& in) { in.KeyDown("up"); }), tip);
}

}  // namespace
