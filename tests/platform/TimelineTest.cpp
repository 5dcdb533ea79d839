// The scripted-input timeline of headless runs: parsing, errors by line, delivery by frame.
#include "engine/headless/Timeline.h"

#include <gtest/gtest.h>

namespace {

using engine::headless::Timeline;
using Kind = engine::headless::TimelineEvent::Kind;

// One text holds every kind of event along with the layout a hand-written file may have: comments,
// blank lines, leading and trailing spaces, a tab, a Windows line end and a last line with no line
// end. The comments and blank lines give no event, so eleven lines make eight events.
TEST(TimelineParse, ReadsEveryKindOfLine) {
    std::string error;
    const auto t = Timeline::Parse(
        "# a tap, a key and a pause\n"
        "\n"
        "0.5 down 0 100 200\n"
        "  0.5   move 0 110.5 190  \n"
        "0.75 up 0 110.5 190\r\n"
        "1 key Left_Shift down\n"
        "1 key escape up\n"
        "\t# indented comment\n"
        "2 pause\n"
        "2.5 resume\n"
        "3 wheel -1.5",
        error);
    // Stops the test here on a parse failure, since everything below dereferences the result.
    ASSERT_TRUE(t) << error;
    const auto& e = t->events();
    ASSERT_EQ(e.size(), 8u);
    EXPECT_EQ(e[7].kind, Kind::Wheel);
    // A wheel event has no position; its signed number of notches travels in x.
    EXPECT_EQ(e[7].x, -1.5);
    EXPECT_EQ(e[0].kind, Kind::Down);
    EXPECT_EQ(e[0].time, 0.5);
    EXPECT_EQ(e[0].finger, 0);
    EXPECT_EQ(e[0].x, 100);
    EXPECT_EQ(e[0].y, 200);
    EXPECT_EQ(e[0].line, 3);
    EXPECT_EQ(e[1].kind, Kind::Move);
    EXPECT_EQ(e[1].x, 110.5);
    EXPECT_EQ(e[2].kind, Kind::Up);
    EXPECT_EQ(e[2].y, 190);  // a Windows line end does not spoil the last number
    EXPECT_EQ(e[3].kind, Kind::KeyDown);
    // Key names are stored in lower case with spaces for underscores. The text needs the
    // underscore because spaces separate the words of a line.
    EXPECT_EQ(e[3].key, "left shift");
    EXPECT_EQ(e[4].kind, Kind::KeyUp);
    EXPECT_EQ(e[4].key, "escape");
    EXPECT_EQ(e[5].kind, Kind::Pause);
    EXPECT_EQ(e[6].kind, Kind::Resume);
    EXPECT_EQ(e[6].line, 10);
}

TEST(TimelineParse, EmptyTextIsAnEmptyTimeline) {
    std::string error;
    const auto t = Timeline::Parse("\n# nothing\n\n", error);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->events().empty());
    // With nothing to deliver, a timeline is finished before the first Apply.
    EXPECT_TRUE(t->finished());
}

struct BadCase {
    const char* text;
    const char* error;  // the whole message
};

class TimelineBadLine : public ::testing::TestWithParam<BadCase> {};

// The message is compared whole, so any change to the parser's wording has to be made in the table
// below too.
TEST_P(TimelineBadLine, IsRejectedNamingItsLine) {
    std::string error;
    EXPECT_FALSE(Timeline::Parse(GetParam().text, error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, TimelineBadLine,
    ::testing::Values(
        BadCase{"0 down 0 1 2\nsoon up 0 1 2", "line 2: bad time 'soon' (seconds from the start, 0 or more)"},
        BadCase{"-1 pause", "line 1: bad time '-1' (seconds from the start, 0 or more)"},
        BadCase{"nan pause", "line 1: bad time 'nan' (seconds from the start, 0 or more)"},
        BadCase{"1.5 pause\n\n# c\n1.25 resume", "line 4: time 1.25 is before the time of the line above"},
        BadCase{"3", "line 1: an event is missing after the time"},
        BadCase{"1 jump 0 1 2", "line 1: unknown event 'jump' (down, move, up, key, wheel, pause or resume)"},
        BadCase{"1 DOWN 0 1 2", "line 1: unknown event 'DOWN' (down, move, up, key, wheel, pause or resume)"},
        BadCase{"1 down 0 1", "line 1: 'down' takes a finger, x and y: <seconds> down <finger> <x> <y>"},
        BadCase{"1 move 0 1 2 3", "line 1: 'move' takes a finger, x and y: <seconds> move <finger> <x> <y>"},
        BadCase{"1 up -1 1 2", "line 1: bad finger '-1' (a whole number, 0 or more)"},
        BadCase{"1 up 1.5 1 2", "line 1: bad finger '1.5' (a whole number, 0 or more)"},
        BadCase{"1 down 0 1x 2", "line 1: bad x '1x'"}, BadCase{"1 down 0 1 inf", "line 1: bad y 'inf'"},
        BadCase{"1 key space", "line 1: 'key' takes a name and down or up: <seconds> key <name> down|up"},
        BadCase{"1 key left shift down",
                "line 1: 'key' takes a name and down or up: <seconds> key <name> down|up"},
        BadCase{"1 key space press", "line 1: a key goes down or up, not 'press'"},
        BadCase{"0 key space down\n1 key nosuchkey down", "line 2: 'nosuchkey' is not the name of a key"},
        BadCase{"1 key left_shfit down",
                "line 1: 'left_shfit' is not the name of a key (did you mean left_shift?)"},
        BadCase{"1 pause now", "line 1: 'pause' takes nothing after it"},
        BadCase{"1 wheel", "line 1: 'wheel' takes the notches turned: <seconds> wheel <notches>"},
        BadCase{"1 wheel up", "line 1: bad notches 'up'"},
        BadCase{"1 down 0 1 2 # tap",
                "line 1: 'down' takes a finger, x and y: <seconds> down <finger> <x> <y>"}));

// Frame 0 takes both turns at time 0, 1 + 2 = 3. Frame 1 is at about 0.017 s, short of 0.02, so it
// reads 0; frame 2, at about 0.033 s, gets the -1.
TEST(TimelineApply, WheelTurnsOfOneFrameAddUpAndLastThatFrameOnly) {
    std::string error;
    auto t = Timeline::Parse("0 wheel 1\n0 wheel 2\n0.02 wheel -1\n", error);
    ASSERT_TRUE(t) << error;
    engine::Input input;
    std::vector<double> turns;
    for (int frame = 0; frame < 3; ++frame) {
        // Apply comes before BeginFrame, which makes what was fed in readable as this frame's
        // input.
        t->Apply(frame / 60.0, input, nullptr);
        input.BeginFrame();
        turns.push_back(input.mouseScrollDelta());
    }
    EXPECT_EQ(turns, (std::vector<double>{3, 0, -1}));
}

TEST(TimelineApply, DeliversEachEventOnTheFirstFrameThatReachesItsTime) {
    std::string error;
    auto t = Timeline::Parse(
        "0 down 0 10 10\n"
        "0.05 move 0 20 10\n"  // frame 3 at 1/60 s
        "0.1 up 0 30 10\n"     // frame 6
        "0.1 key space down\n"
        "0.2 pause\n"     // frame 12
        "0.25 resume\n",  // frame 15
        error);
    ASSERT_TRUE(t) << error;
    engine::Input input;
    std::vector<std::pair<int, bool>> pauses;
    std::map<int, engine::TouchPhase> phases;
    int frameOfSpace = -1;
    // The headless clock: a fixed step summed frame by frame (so 0.1 is reached as 0.09999...).
    double now = 0;
    for (int frame = 0; frame <= 20; ++frame) {
        t->Apply(now, input, [&](bool paused) { pauses.push_back({frame, paused}); });
        input.BeginFrame();
        // Only frames with a touch get an entry, so a missing key means that no finger was down.
        if (input.touchCount() > 0) phases[frame] = input.GetTouch(0).phase;
        if (input.GetKeyDown("space")) frameOfSpace = frame;
        now += 1.0 / 60.0;
    }
    EXPECT_TRUE(t->finished());
    EXPECT_EQ(phases[0], engine::TouchPhase::Began);
    EXPECT_EQ(phases[1], engine::TouchPhase::Stationary);
    EXPECT_EQ(phases[3], engine::TouchPhase::Moved);
    EXPECT_EQ(phases[5], engine::TouchPhase::Stationary);
    EXPECT_EQ(phases[6], engine::TouchPhase::Ended);
    // The touch is still listed on the frame it ends and gone on the next. This asks with count
    // because operator[] would insert an entry for the missing frame.
    EXPECT_EQ(phases.count(7), 0u);
    // The summed clock falls just short of 0.1 on frame 6, yet the key must arrive there and not
    // on frame 7, so delivery has to allow for rounding.
    EXPECT_EQ(frameOfSpace, 6);
    EXPECT_EQ(pauses, (std::vector<std::pair<int, bool>>{{12, true}, {15, false}}));
}

TEST(TimelineApply, ALateCallCatchesUpInOrderAndNeverRepeats) {
    std::string error;
    auto t = Timeline::Parse("1 down 2 5 5\n2 move 2 6 6\n3 up 2 7 7\n", error);
    ASSERT_TRUE(t) << error;
    engine::Input input;
    t->Apply(0.5, input, {});
    EXPECT_EQ(t->delivered(), 0u);
    t->Apply(2.5, input, {});  // a long frame: two events at once, in order
    EXPECT_EQ(t->delivered(), 2u);
    // The same time again delivers nothing new: an event is handed over once, however often Apply
    // is called.
    t->Apply(2.5, input, {});
    EXPECT_EQ(t->delivered(), 2u);
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 2);
    // Press and move arrived before a single BeginFrame, so the frame reports the touch as new,
    // but at the place it had moved to.
    EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, engine::Vector2(6, 6));  // both reached the input
    t->Apply(100, input, {});  // pause events with no listener are simply passed over
    EXPECT_TRUE(t->finished());
}

}  // namespace
