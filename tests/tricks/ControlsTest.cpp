// The touch controls in both schemes, driven by touches through the real play scene.
#include <cmath>
#include <functional>
#include <set>

#include "tricks/ControlsTestSupport.h"

namespace {

using namespace controlstest;
using Dir = int;  // a joystick direction

constexpr double kPi = 3.14159265358979323846;

// A point `length` pixels from `from` at `degrees` counter-clockwise from +x.
engine::Vector2 At(engine::Vector2 from, double degrees, double length) {
    // The y axis points up here, so a positive angle is an upward swipe. From (960, 360) at 90
    // degrees with length 30 the result is (960, 390), which the manual scheme reads as north.
    const double r = degrees * kPi / 180;
    return {from.x + length * std::cos(r), from.y + length * std::sin(r)};
}

// ------------------------------------------------------------------------------ scene start

TEST(ControlOverlays, SceneStartShowsThePicturesOfTheScheme) {
    // The trick button belongs to the automatic scheme, the joystick ring and knob to the manual
    // one, and the push button to both. The two pressed pictures are hidden at the start in all
    // four rows, since no finger is down yet.
    struct Case {
        Scheme scheme;
        bool showControls;
        bool pushUp, pushDown, trickUp, trickDown, ring, knob;
    } cases[] = {
        {Scheme::Automatic, true, true, false, true, false, false, false},
        {Scheme::Automatic, false, false, false, false, false, false, false},
        {Scheme::Manual, true, true, false, false, false, true, true},
        {Scheme::Manual, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "automatic " << (c.scheme == Scheme::Automatic) << " shown " << c.showControls);
        // The scheme and the overlay switch are saved before the scene starts and read during that
        // start, so each case needs a Rig of its own. Changing the settings on a running Rig would
        // not test the start.
        Rig r({c.scheme, c.showControls});
        const SkaterControl& sc = r.sc();
        EXPECT_EQ(Shown(sc.sprites.GUI_buttonPushUpTransform), c.pushUp);
        EXPECT_EQ(Shown(sc.sprites.GUI_buttonPushDownTransform), c.pushDown);
        EXPECT_EQ(Shown(sc.sprites.GUI_buttonTrickUpTransform), c.trickUp);
        EXPECT_EQ(Shown(sc.sprites.GUI_buttonTrickDownTransform), c.trickDown);
        EXPECT_EQ(Shown(sc.sprites.GUI_joystickRingTransform), c.ring);
        EXPECT_EQ(Shown(sc.sprites.GUI_joystickKnobTransform), c.knob);
        // The pause button is not a control picture: it is always there.
        EXPECT_TRUE(Shown(sc.sprites.GUI_pauseTransform));
    }
}

// ------------------------------------------------------------------------------ manual scheme

TEST(ManualControls, ATapInTheSwipeHalfJumpsWhenItIsLifted) {
    Rig r({Scheme::Manual});
    // ready() is false if play never began or the rider had not settled on the ground within the
    // 300 frames the Rig allows. Stopping here keeps a failed start from looking like a fault in
    // the touch handling.
    ASSERT_TRUE(r.ready());
    SkaterControl& sc = r.sc();
    r.Down(1, kSwipeX, kSwipeY);
    // The press and the lift get separate frames, so the state between them can be checked.
    r.Frame();
    EXPECT_TRUE(sc.controls.startedSwipe);
    EXPECT_EQ(sc.controls.swipeButtonTouchID, 1);
    // At this point the touch may still become a swipe, so no trick may start before the lift
    // settles that it was a tap.
    EXPECT_EQ(sc.currentTrick, sc.TRICK_NONE);
    r.Up(1, kSwipeX, kSwipeY);
    r.Frame();
    EXPECT_EQ(sc.currentTrick, sc.TRICK_SNOWBOARD_OLLIE);
    EXPECT_FALSE(sc.controls.startedSwipe);
    // -1 stands for no finger. The id has to be released together with startedSwipe, or a later
    // touch could be taken for the old one.
    EXPECT_EQ(sc.controls.swipeButtonTouchID, -1);
}

TEST(ManualControls, ASwipeMustTravelMoreThanTenPixels) {
    Rig r({Scheme::Manual});
    ASSERT_TRUE(r.ready());
    SkaterControl& sc = r.sc();
    r.Down(1, kSwipeX, kSwipeY);
    r.Frame();
    // Exactly 10 pixels, straight and as a 6-8-10 diagonal: still a tap in the making.
    for (engine::Vector2 d : {engine::Vector2{10, 0}, engine::Vector2{6, 8}}) {
        // The offsets count from the point of the press, not from the last position. The second
        // move goes from (970, 360) to (966, 368), which is again sqrt(36 + 64) = 10 pixels from
        // the start.
        r.Move(1, kSwipeX + d.x, kSwipeY + d.y);
        r.Frame();
        EXPECT_TRUE(sc.controls.startedSwipe);
        EXPECT_EQ(sc.currentTrick, sc.TRICK_NONE);
    }
    r.Move(1, kSwipeX + 10.01, kSwipeY);
    r.Frame();
    // The trick starts in the frame the travel passes the limit, with the finger still down. That
    // also ends the swipe, so further movement of this finger has no swipe left to complete.
    EXPECT_FALSE(sc.controls.startedSwipe);
    EXPECT_EQ(sc.currentTrick,
              sc.rideTricks.directionalJumpAndFlatTricks[static_cast<std::size_t>(sc.JOY_EAST)]);
    EXPECT_EQ(sc.controls.currentJoyPosition, sc.JOY_EAST);
    // The lift after the trick is no second jump.
    const int trick = sc.currentTrick;
    r.Up(1, kSwipeX + 10.01, kSwipeY);
    r.Frame();
    EXPECT_EQ(sc.currentTrick, trick);
}

TEST(ManualControls, TheSwipeAnglePicksOneOfEightDirections) {
    // The bands around the axes are 50 degrees wide and the diagonal ones 40. On the upward side
    // an edge belongs to the band below it: 65 is still north-east and 65.01 is north, 115 is
    // still north and 115.01 is north-west.
    struct Case {
        double degrees;
        Dir expected;
    } cases[] = {
        {0, SkaterControl::JOY_EAST},
        {25, SkaterControl::JOY_EAST},
        {25.01, SkaterControl::JOY_NORTH_EAST},
        {65, SkaterControl::JOY_NORTH_EAST},
        {65.01, SkaterControl::JOY_NORTH},
        {90, SkaterControl::JOY_NORTH},
        {115, SkaterControl::JOY_NORTH},
        {115.01, SkaterControl::JOY_NORTH_WEST},
        {155, SkaterControl::JOY_NORTH_WEST},
        {155.01, SkaterControl::JOY_WEST},
        {180, SkaterControl::JOY_WEST},
        // Downward swipes mirror the upward bands.
        {-25, SkaterControl::JOY_EAST},
        {-45, SkaterControl::JOY_SOUTH_EAST},
        {-65, SkaterControl::JOY_SOUTH_EAST},
        {-90, SkaterControl::JOY_SOUTH},
        {-135, SkaterControl::JOY_SOUTH_WEST},
        {-160, SkaterControl::JOY_WEST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        // A fresh Rig for each angle, because the trick started by one swipe would still be
        // playing at the next and could block it.
        Rig r({Scheme::Manual});
        ASSERT_TRUE(r.ready());
        SkaterControl& sc = r.sc();
        const int dir = c.expected;
        r.Down(1, kSwipeX, kSwipeY);
        r.Frame();
        // 30 pixels is well past the 10-pixel limit, so only the angle decides the outcome.
        const engine::Vector2 to = At({kSwipeX, kSwipeY}, c.degrees, 30);
        r.Move(1, to.x, to.y);
        r.Frame();
        EXPECT_EQ(sc.controls.currentJoyPosition, dir);
        EXPECT_EQ(sc.currentTrick, sc.rideTricks.directionalJumpAndFlatTricks[static_cast<std::size_t>(dir)]);
    }
}

TEST(ManualControls, NearARailWithAComboGoingASwipePicksAGrindByQuadrant) {
    // A grind direction comes from the signs of dx and dy alone, which leaves just the four
    // diagonals. Zero counts as left or as down, so (0, 30) is north-west and (30, 0) is
    // south-east. The swipe (2, 30) rises at about 86 degrees and would be north in the eight-way
    // table, but here it is north-east.
    struct Case {
        double dx, dy;
        Dir expected;
    } cases[] = {
        {20, 20, SkaterControl::JOY_NORTH_EAST},
        {20, -20, SkaterControl::JOY_SOUTH_EAST},
        {-20, 20, SkaterControl::JOY_NORTH_WEST},
        {-20, -20, SkaterControl::JOY_SOUTH_WEST},
        // Only a move to the right counts as going right, only a move up as going up.
        {0, 30, SkaterControl::JOY_NORTH_WEST},
        {30, 0, SkaterControl::JOY_SOUTH_EAST},
        {0, -30, SkaterControl::JOY_SOUTH_WEST},
        {2, 30, SkaterControl::JOY_NORTH_EAST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        Rig r({Scheme::Manual, true, FlatLevel(true)});
        ASSERT_TRUE(r.ready());
        SkaterControl& sc = r.sc();
        // This must come after the Rig has settled: it resets the rider to rolling and then puts
        // one trick in the combo list. Together with the rail row of the level, that turns the
        // swipe from a jump trick into a grind.
        r.WantsAGrind();
        const int dir = c.expected;
        r.Down(1, kSwipeX, kSwipeY);
        r.Frame();
        r.Move(1, kSwipeX + c.dx, kSwipeY + c.dy);
        r.Frame();
        EXPECT_EQ(sc.controls.currentJoyPosition, dir);
        EXPECT_EQ(sc.currentTrick, sc.rideTricks.directionalGrindTricks[static_cast<std::size_t>(dir)]);
        // Checks the table entry itself. The comparison above would also pass if
        // directionalGrindTricks held a trick that is not a grind.
        EXPECT_TRUE(sc.IsGrindTrick(sc.currentTrick));
    }
}

TEST(ManualControls, ATapWhenNoAirTrickIsPossibleWaitsForTheTimeout) {
    Rig r({Scheme::Manual});
    ASSERT_TRUE(r.ready());
    SkaterControl& sc = r.sc();
    // A trick is playing on the ground: no jump now.
    sc.currentTrick = sc.TRICK_SNOWBOARD_METHOD;
    // The rider is still in the rolling state, so it is the playing trick that blocks the jump,
    // not a lack of ground.
    r.Down(1, kSwipeX, kSwipeY);
    r.Frame();
    r.Up(1, kSwipeX, kSwipeY);
    r.Frame();
    EXPECT_TRUE(sc.controls.startedSwipe);
    // startedSwipe stays set while the finger id is already released: the tap is remembered, but
    // no finger owns it. Code that reads these two fields must allow for that combination.
    EXPECT_EQ(sc.controls.swipeButtonTouchID, -1);
    // Meanwhile a new touch in the swipe half starts nothing (it stays down: lifting it where an air
    // trick is possible would jump and end the wait).
    r.Down(2, kSwipeX + 50, kSwipeY);
    r.Frame();
    // The start position still belongs to the first touch. Had finger 2 restarted the swipe, this
    // would read kSwipeX + 50 and the wait would begin again.
    EXPECT_EQ(sc.controls.startSwipePos, engine::Vector2(kSwipeX, kSwipeY));
    EXPECT_EQ(sc.controls.swipeButtonTouchID, -1);
    // Up to one second after it began the swipe is still waiting, then it is dropped.
    r.Frame(53);  // 55 frames since it began
    EXPECT_TRUE(sc.controls.startedSwipe);
    // After the frame of the press come one for the lift, one for the second finger and 53 more,
    // which makes 55. Another 10 give 65. The two checks therefore lie on either side of one
    // second and do not pin the exact frame.
    r.Frame(10);
    EXPECT_FALSE(sc.controls.startedSwipe);
}

TEST(ManualControls, ASwipeThatSlidesIntoThePushHalfIsDropped) {
    Rig r({Scheme::Manual});
    ASSERT_TRUE(r.ready());
    SkaterControl& sc = r.sc();
    // The split is at 640 in a window 1280 wide, so this touch begins 20 pixels inside the swipe
    // half.
    r.Down(1, 660, kSwipeY);
    r.Frame();
    ASSERT_TRUE(sc.controls.startedSwipe);
    // The finger travels 60 pixels to the left, enough for a west trick by distance alone. No
    // trick may come of it, so crossing the split has to win over the travel.
    r.Move(1, 600, kSwipeY);
    r.Frame();
    EXPECT_FALSE(sc.controls.startedSwipe);
    EXPECT_EQ(sc.controls.swipeButtonTouchID, -1);
    // The slide starts no push either, although the finger is now in the push half: a push needs a
    // touch that begins there.
    EXPECT_EQ(sc.currentTrick, sc.TRICK_NONE);
    // Moving back and lifting in the swipe half is no tap any more.
    r.Move(1, 700, kSwipeY);
    r.Frame();
    r.Up(1, 700, kSwipeY);
    r.Frame();
    EXPECT_EQ(sc.currentTrick, sc.TRICK_NONE);
}

TEST(ManualControls, TheKnobShowsTheDirectionUntilItsDelayOrALift) {
    Rig r({Scheme::Manual});
    ASSERT_TRUE(r.ready());
    SkaterControl& sc = r.sc();
    // The table below holds offsets from this resting place, not absolute positions.
    const engine::Vector3 rest = sc.sprites.joystickKnobCenter;
    ASSERT_EQ(sc.sprites.GUI_joystickKnobTransform->localPosition(), rest);

    // Table of knob offsets: D = 2.5, H = 0.5, diagonals 0.6 of D, lower diagonals 0.8 of D across.
    struct Case {
        // Straight right and left reach D + H = 3. The upper diagonals use 0.6 * 2.5 = 1.5 both
        // ways. The lower ones go 0.8 * 2.5 = 2 across and 1.5 down.
        Dir dir;
        double x, y;
    } cases[] = {
        {SkaterControl::JOY_CENTER, 0, 0},
        {SkaterControl::JOY_NORTH, 0, 2.5},
        {SkaterControl::JOY_EAST, 3, 0},
        {SkaterControl::JOY_SOUTH, 0, -2.5},
        {SkaterControl::JOY_WEST, -3, 0},
        {SkaterControl::JOY_NORTH_EAST, 1.5, 1.5},
        {SkaterControl::JOY_SOUTH_EAST, 2, -1.5},
        {SkaterControl::JOY_SOUTH_WEST, -2, -1.5},
        {SkaterControl::JOY_NORTH_WEST, -1.5, 1.5},
    };
    for (const Case& c : cases) {
        // The knob is set directly and no frame runs inside the loop, so the half-second delay
        // cannot put it back between the call and the checks.
        sc.SetJoystickPosition(c.dir);
        const engine::Vector3 p = sc.sprites.GUI_joystickKnobTransform->localPosition();
        EXPECT_NEAR(p.x - rest.x, c.x, 1e-6) << c.dir;
        EXPECT_NEAR(p.y - rest.y, c.y, 1e-6) << c.dir;
        // Shown() tells a hidden picture by its z, so moving the knob must leave z alone.
        EXPECT_EQ(p.z, rest.z);
    }
    // Not a direction: the knob stays where it is.
    const engine::Vector3 before = sc.sprites.GUI_joystickKnobTransform->localPosition();
    sc.SetJoystickPosition(9);
    EXPECT_EQ(sc.sprites.GUI_joystickKnobTransform->localPosition(), before);
    // Clears what the direct calls above left behind, so the timed part begins with the knob at
    // rest and no movement pending.
    sc.ResetJoystick();
    sc.controls.movedJoy = false;

    // A swipe held down: the knob shows north for half a second, then goes back.
    r.Down(1, kSwipeX, kSwipeY);
    r.Frame();
    r.Move(1, kSwipeX, kSwipeY + 30);
    r.Frame();
    EXPECT_NEAR(sc.sprites.GUI_joystickKnobTransform->localPosition().y - rest.y, 2.5, 1e-6);
    r.Frame(28);  // 29 frames: just under 0.5 s
    EXPECT_NE(sc.sprites.GUI_joystickKnobTransform->localPosition(), rest);
    // The finger is still down here, which shows that the delay alone brings the knob back,
    // without a lift.
    r.Frame(2);
    EXPECT_EQ(sc.sprites.GUI_joystickKnobTransform->localPosition(), rest);
    r.Up(1, kSwipeX, kSwipeY + 30);
    r.Frame();

    // Any lift puts it back at once.
    sc.SetJoystickPosition(sc.JOY_WEST);
    // The tap uses another finger and the push half, so the lift that resets the knob need not
    // come from a swipe.
    r.Tap(2, 200, 200);
    EXPECT_EQ(sc.sprites.GUI_joystickKnobTransform->localPosition(), rest);
}

// ------------------------------------------------------------------------------ automatic scheme

TEST(AutomaticControls, ATapInTheSwipeHalfDoesARandomTrickAtOnce) {
    Rig r({Scheme::Automatic});
    ASSERT_TRUE(r.ready());
    SkaterControl& sc = r.sc();
    r.Down(1, kSwipeX, kSwipeY);
    r.Frame();
    // The trick is drawn at random, so the test can ask only whether it belongs to the flat
    // tricks, not which one it is.
    const std::set<int> flat(sc.rideTricks.randomFlatTricks.begin(), sc.rideTricks.randomFlatTricks.end());
    EXPECT_TRUE(flat.count(sc.currentTrick)) << sc.currentTrick;
    // Unlike in the manual scheme the trick starts on the press, so the flag, the finger id and
    // the pictures have all changed before the lift.
    EXPECT_TRUE(sc.controls.trickButtonDown);
    EXPECT_EQ(sc.controls.trickButtonTouchID, 1);
    EXPECT_TRUE(Shown(sc.sprites.GUI_buttonTrickDownTransform));
    EXPECT_FALSE(Shown(sc.sprites.GUI_buttonTrickUpTransform));
    EXPECT_FALSE(sc.controls.startedSwipe);  // the automatic scheme has no swipes
    r.Up(1, kSwipeX, kSwipeY);
    r.Frame();
    EXPECT_TRUE(Shown(sc.sprites.GUI_buttonTrickUpTransform));
    // The pressed picture goes after 0.1 s.
    r.Frame(6);
    // The released picture is checked one frame after the lift, but the flag, the pressed picture
    // and the finger id get six frames more, because they last until the 0.1 s have run out.
    EXPECT_FALSE(sc.controls.trickButtonDown);
    EXPECT_FALSE(Shown(sc.sprites.GUI_buttonTrickDownTransform));
    EXPECT_EQ(sc.controls.trickButtonTouchID, -1);
}

TEST(AutomaticControls, NearARailWithAComboGoingATapDoesARandomGrind) {
    Rig r({Scheme::Automatic, true, FlatLevel(true)});
    ASSERT_TRUE(r.ready());
    SkaterControl& sc = r.sc();
    r.WantsAGrind();
    r.Down(1, kSwipeX, kSwipeY);
    r.Frame();
    const std::set<int> grinds(sc.rideTricks.randomGrindTricks.begin(),
                               sc.rideTricks.randomGrindTricks.end());
    // The same tap gave a flat trick on the level without rails. The combo and the rail in reach
    // switch the draw to the grind list.
    EXPECT_TRUE(grinds.count(sc.currentTrick)) << sc.currentTrick;
}

// ------------------------------------------------------------------------------ both schemes

TEST(Controls, ATapInThePushHalfPushesAndPressesThePushButton) {
    for (Scheme scheme : {Scheme::Automatic, Scheme::Manual}) {
        SCOPED_TRACE(scheme == Scheme::Automatic ? "automatic" : "manual");
        Rig r({scheme});
        ASSERT_TRUE(r.ready());
        SkaterControl& sc = r.sc();
        r.Down(1, 200, 150);
        r.Frame();
        EXPECT_EQ(sc.currentTrick, sc.TRICK_PUSH);
        EXPECT_TRUE(sc.controls.pushButtonDown);
        EXPECT_TRUE(Shown(sc.sprites.GUI_buttonPushDownTransform));
        EXPECT_FALSE(Shown(sc.sprites.GUI_buttonPushUpTransform));
        // Only the automatic scheme remembers which finger pressed the push button. In the manual
        // scheme the id stays -1 even though the button counts as pressed.
        EXPECT_EQ(sc.controls.pushButtonTouchID, scheme == Scheme::Automatic ? 1 : -1);
        r.Up(1, 200, 150);
        // The lift is handled in the first of these frames. The rest give the pressed picture time
        // to run out, as for the trick button.
        r.Frame(6);
        EXPECT_FALSE(sc.controls.pushButtonDown);
        EXPECT_TRUE(Shown(sc.sprites.GUI_buttonPushUpTransform));
        EXPECT_FALSE(Shown(sc.sprites.GUI_buttonPushDownTransform));
    }
}

TEST(Controls, ATouchAtExactlyHalfTheWidthIsAPush) {
    for (Scheme scheme : {Scheme::Automatic, Scheme::Manual}) {
        SCOPED_TRACE(scheme == Scheme::Automatic ? "automatic" : "manual");
        Rig r({scheme});
        ASSERT_TRUE(r.ready());
        SkaterControl& sc = r.sc();
        // 640 is half of 1280. The push half includes its edge, and the swipe half begins just
        // beyond it, as the touch at 640.5 below shows.
        r.Down(1, 640, 300);
        r.Frame();
        EXPECT_EQ(sc.currentTrick, sc.TRICK_PUSH);
        EXPECT_FALSE(sc.controls.startedSwipe);
        EXPECT_FALSE(sc.controls.trickButtonDown);
        r.Up(1, 640, 300);
        r.Frame();

        // A second Rig, because the push started on the first one would still be the current trick
        // and hide what the new touch does.
        Rig right({scheme});
        SkaterControl& sr = right.sc();
        right.Down(1, 640.5, 300);
        right.Frame();
        EXPECT_NE(sr.currentTrick, sr.TRICK_PUSH);
        // The schemes record a touch in the swipe half in different fields: a waiting swipe in the
        // manual one, a pressed trick button in the automatic one.
        EXPECT_EQ(scheme == Scheme::Manual ? sr.controls.startedSwipe : sr.controls.trickButtonDown, true);
    }
}

TEST(Controls, ThePauseButtonOpensThePauseMenuAndEatsTheFrame) {
    for (Scheme scheme : {Scheme::Automatic, Scheme::Manual}) {
        SCOPED_TRACE(scheme == Scheme::Automatic ? "automatic" : "manual");
        Rig r({scheme});
        ASSERT_TRUE(r.ready());
        SkaterControl& sc = r.sc();
        const engine::Vector2 pause = r.PausePoint();
        r.Down(1, pause.x, pause.y);
        r.Down(2, kSwipeX, kSwipeY);  // after the pause finger: never looked at
        r.Down(3, 300, 150);          // a push: neither
        r.Frame();
        EXPECT_EQ(sc.menu.currentMenuMode, sc.MENU_PAUSE);
        EXPECT_TRUE(sc.menu.showEndgameMenu);
        // From here on the checks make sure that fingers 2 and 3 left no trace, in the fields of
        // either scheme or in the current trick.
        EXPECT_FALSE(sc.controls.startedSwipe);
        EXPECT_FALSE(sc.controls.trickButtonDown);
        EXPECT_FALSE(sc.controls.pushButtonDown);
        EXPECT_EQ(sc.currentTrick, sc.TRICK_NONE);
    }
}

TEST(Controls, BesideThePauseButtonATouchIsAnOrdinaryPush) {
    Rig r({Scheme::Manual});
    ASSERT_TRUE(r.ready());
    SkaterControl& sc = r.sc();
    // The button is 7 units wide: 5 units to its right is off it.
    const double unitsPerPixel = sc.mainCameraActualCamera->WorldUnitsPerPixel();
    const engine::Vector2 pause = r.PausePoint();
    // From its centre the button reaches 7 / 2 = 3.5 units to the side, so 5 units clears the edge
    // by 1.5. Dividing by the units per pixel turns that into screen pixels, which is what a touch
    // needs.
    r.Down(1, pause.x + 5 / unitsPerPixel, pause.y);
    r.Frame();
    EXPECT_EQ(sc.menu.currentMenuMode, sc.MENU_NONE);
    EXPECT_EQ(sc.currentTrick, sc.TRICK_PUSH);
}

TEST(Controls, TwoFingers) {
    // A second finger in the swipe half while a swipe is waiting is not looked at.
    {
        Rig r({Scheme::Manual});
        ASSERT_TRUE(r.ready());
        SkaterControl& sc = r.sc();
        r.Down(1, kSwipeX, kSwipeY);
        r.Frame();
        r.Down(2, kSwipeX + 100, kSwipeY - 100);
        r.Frame();
        r.Move(2, kSwipeX + 100, kSwipeY);  // 100 pixels up: would be a trick of its own
        r.Frame();
        EXPECT_EQ(sc.controls.swipeButtonTouchID, 1);
        EXPECT_EQ(sc.currentTrick, sc.TRICK_NONE);
        // The first finger still owns the swipe, so its own 30 pixels to the left decide the
        // trick. The second finger's travel counts for nothing.
        r.Move(1, kSwipeX - 30, kSwipeY);
        r.Frame();
        EXPECT_EQ(sc.controls.currentJoyPosition, sc.JOY_WEST);
        EXPECT_EQ(sc.currentTrick,
                  sc.rideTricks.directionalJumpAndFlatTricks[static_cast<std::size_t>(sc.JOY_WEST)]);
    }
    // A push with one finger and a swipe with the other, in the same frame: both.
    {
        Rig r({Scheme::Manual});
        ASSERT_TRUE(r.ready());
        SkaterControl& sc = r.sc();
        r.Down(1, 200, 150);
        r.Down(2, kSwipeX, kSwipeY);
        r.Frame();
        // A touch that pushes does not end the handling of the frame the way the pause button
        // does: the next finger still starts its swipe.
        EXPECT_EQ(sc.currentTrick, sc.TRICK_PUSH);
        EXPECT_TRUE(sc.controls.startedSwipe);
        EXPECT_EQ(sc.controls.swipeButtonTouchID, 2);
        // The push is still the current trick when this swipe completes, so a swipe may take over
        // from a push that is playing.
        r.Move(2, kSwipeX, kSwipeY + 30);
        r.Frame();
        EXPECT_EQ(sc.currentTrick,
                  sc.rideTricks.directionalJumpAndFlatTricks[static_cast<std::size_t>(sc.JOY_NORTH)]);
    }
}

TEST(Controls, APushTappedWhilePushingStartsWhenThePushEnds) {
    Rig r({Scheme::Manual});
    ASSERT_TRUE(r.ready());
    SkaterControl& sc = r.sc();
    r.Tap(1, 200, 150);
    ASSERT_EQ(sc.currentTrick, sc.TRICK_PUSH);
    // A push is already playing, so the second tap cannot start one and is kept in
    // pushButtonCached instead.
    r.Tap(1, 200, 150);
    EXPECT_TRUE(sc.controls.pushButtonCached);
    ASSERT_EQ(sc.currentTrick, sc.TRICK_PUSH);
    // The first push plays on; in the frame it ends the cached one starts from its first frame.
    int frames = 0;
    // The limit of 120 frames turns a cached push that never starts into a failed check below
    // instead of an endless loop.
    while (sc.controls.pushButtonCached && frames < 120) {
        EXPECT_EQ(sc.currentTrick, sc.TRICK_PUSH);
        r.Frame();
        ++frames;
    }
    EXPECT_LT(frames, 120);
    EXPECT_EQ(sc.currentTrick, sc.TRICK_PUSH);
    // The current trick is TRICK_PUSH before and after the change, so the frame number is what
    // shows that a new push has begun.
    EXPECT_EQ(sc.currentFrame, 0);
    EXPECT_FALSE(sc.controls.justFinishedPushing);
}

TEST(Controls, ACachedPushIsDroppedOnceTheRiderLeavesTheGround) {
    Rig r({Scheme::Manual});
    ASSERT_TRUE(r.ready());
    SkaterControl& sc = r.sc();
    r.Tap(1, 200, 150);
    r.Tap(1, 200, 150);
    ASSERT_TRUE(sc.controls.pushButtonCached);
    // Off the ground, going up: at the end of this frame the cache is gone, though the push plays on.
    sc.currentMoveType = sc.MOVE_JUMPING;
    // Changing the move type is not enough: the ground lock is released and the rider gets upward
    // speed, so the frame really runs with him off the ground.
    sc.motion.collisionLock = false;
    sc.moveVector.y = 60;
    r.Frame();
    EXPECT_FALSE(sc.controls.pushButtonCached);
}

TEST(Controls, NothingIsTakenWhileSlammingButThePushPictureStillComesBack) {
    for (Scheme scheme : {Scheme::Automatic, Scheme::Manual}) {
        SCOPED_TRACE(scheme == Scheme::Automatic ? "automatic" : "manual");
        Rig r({scheme});
        ASSERT_TRUE(r.ready());
        SkaterControl& sc = r.sc();
        r.Down(1, 200, 150);
        r.Frame();
        ASSERT_TRUE(sc.controls.pushButtonDown);
        sc.OnSlamStart();
        // The slam put the released picture back; the pressed flag still counts down.
        sc.HideGUIPart(sc.sprites.GUI_buttonPushUpTransform);
        // Forces the pressed picture back on, so the picture checks at the end can pass only if
        // the countdown swaps the pictures during the slam, not because OnSlamStart() had already
        // done it.
        sc.ShowGUIPart(sc.sprites.GUI_buttonPushDownTransform);
        const int trick = sc.currentTrick;
        r.Up(1, 200, 150);
        r.Down(2, kSwipeX, kSwipeY);
        r.Down(3, 250, 150);
        r.Frame();
        // 40 pixels would be a full swipe to the east if touches were being taken.
        r.Move(2, kSwipeX + 40, kSwipeY);
        r.Frame();
        r.Up(2, kSwipeX + 40, kSwipeY);
        r.Up(3, 250, 150);
        r.Frame(6);  // while slamming the pressed picture counts down once a frame
        // If the slam had ended by now, the checks below would no longer be about slamming.
        EXPECT_EQ(sc.currentMoveType, sc.MOVE_SLAMMING);
        EXPECT_EQ(sc.currentTrick, trick);
        EXPECT_FALSE(sc.controls.startedSwipe);
        EXPECT_FALSE(sc.controls.trickButtonDown);
        EXPECT_FALSE(sc.controls.pushButtonCached);
        EXPECT_FALSE(sc.controls.pushButtonDown);
        EXPECT_TRUE(Shown(sc.sprites.GUI_buttonPushUpTransform));
        EXPECT_FALSE(Shown(sc.sprites.GUI_buttonPushDownTransform));
    }
}

TEST(Controls, WithTheOverlaysOffTapsAndSwipesWorkAndNothingShows) {
    Rig r({Scheme::Manual, false});
    ASSERT_TRUE(r.ready());
    SkaterControl& sc = r.sc();
    const engine::Vector3 knob = sc.sprites.GUI_joystickKnobTransform->localPosition();
    r.Tap(1, 200, 150);
    EXPECT_EQ(sc.currentTrick, sc.TRICK_PUSH);
    EXPECT_FALSE(Shown(sc.sprites.GUI_buttonPushDownTransform));
    EXPECT_FALSE(Shown(sc.sprites.GUI_buttonPushUpTransform));
    // Clears the push left by the tap, so the swipe starts from a rider with nothing showing.
    r.Rolling();
    r.Down(2, kSwipeX, kSwipeY);
    r.Frame();
    r.Move(2, kSwipeX, kSwipeY - 30);
    r.Frame();
    EXPECT_EQ(sc.currentTrick,
              sc.rideTricks.directionalJumpAndFlatTricks[static_cast<std::size_t>(sc.JOY_SOUTH)]);
    // The flag follows the input and is set even with the overlays off, while the knob itself
    // neither moves nor shows.
    EXPECT_TRUE(sc.controls.movedJoy);
    EXPECT_EQ(sc.sprites.GUI_joystickKnobTransform->localPosition(), knob);
    EXPECT_FALSE(Shown(sc.sprites.GUI_joystickKnobTransform));
    EXPECT_FALSE(Shown(sc.sprites.GUI_joystickRingTransform));

    Rig a({Scheme::Automatic, false});
    a.Tap(1, kSwipeX, kSwipeY);
    EXPECT_NE(a.sc().currentTrick, a.sc().TRICK_NONE);
    EXPECT_FALSE(Shown(a.sc().sprites.GUI_buttonTrickDownTransform));
    EXPECT_FALSE(Shown(a.sc().sprites.GUI_buttonTrickUpTransform));
}

TEST(Controls, ANewAttemptPutsTheReleasedPicturesBack) {
    Rig r({Scheme::Automatic});
    ASSERT_TRUE(r.ready());
    SkaterControl& sc = r.sc();
    r.Down(1, 200, 150);
    r.Down(2, kSwipeX, kSwipeY);
    r.Frame();
    ASSERT_TRUE(Shown(sc.sprites.GUI_buttonPushDownTransform));
    ASSERT_TRUE(Shown(sc.sprites.GUI_buttonTrickDownTransform));
    // Both fingers are still down and no frame runs after this call, so the pictures and flags
    // checked below must be put back by ResetGame() itself, not by a lift or the countdown.
    sc.ResetGame();
    EXPECT_TRUE(Shown(sc.sprites.GUI_buttonPushUpTransform));
    EXPECT_TRUE(Shown(sc.sprites.GUI_buttonTrickUpTransform));
    EXPECT_FALSE(Shown(sc.sprites.GUI_buttonPushDownTransform));
    EXPECT_FALSE(Shown(sc.sprites.GUI_buttonTrickDownTransform));
    EXPECT_FALSE(sc.controls.pushButtonDown || sc.controls.trickButtonDown);
}

// ------------------------------------------------------------------------------ first-level tricks

TEST(CanDoFirstLevelTrick, AnswersByWhatTheRiderIsDoing) {
    Rig r({Scheme::Manual, true, FlatLevel(true)});
    ASSERT_TRUE(r.ready());
    SkaterControl& sc = r.sc();
    // No frame runs between the cases, so this one reading stays valid for all the jump and fall
    // times set from it.
    const float now = r.harness().context().time.time();
    struct Case {
        const char* what;
        // Applied on top of the plain rolling state, so each setter states only what differs from
        // it.
        std::function<void()> set;
        bool expected;
    } cases[] = {
        {"rolling", [] {}, true},
        {"a combo going with a rail in reach: grind",
         [&] { sc.combo.currentComboList = {sc.TRICK_SNOWBOARD_OLLIE}; }, false},
        {"the same while grinding",
         [&] {
             // The combo and the rail refuse the trick in the row above. Being on the rail already
             // lifts that refusal.
             sc.combo.currentComboList = {sc.TRICK_SNOWBOARD_OLLIE};
             sc.currentMoveType = sc.MOVE_GRINDING;
             sc.currentTrick = sc.TRICK_SNOWBOARD_5050_GRIND;
         },
         true},
        {"a combo with a grind showing",
         [&] {
             sc.combo.currentComboList = {sc.TRICK_SNOWBOARD_OLLIE};
             sc.currentTrick = sc.TRICK_SNOWBOARD_NOSE_GRIND;
         },
         true},
        {"a trick playing", [&] { sc.currentTrick = sc.TRICK_SNOWBOARD_METHOD; }, false},
        {"a trick playing after a jump trick in this jump",
         [&] {
             sc.currentTrick = sc.TRICK_SNOWBOARD_METHOD;
             sc.air.jumpTrickComboCount = 1;
         },
         true},
        {"the push-off still showing", [&] { sc.currentTrick = sc.TRICK_PUSH_OFF; }, false},
        {"standing, landed soft",
         [&] {
             sc.currentMoveType = sc.MOVE_NONE;
             sc.currentTrick = sc.TRICK_LAND_SOFT;
         },
         true},
        {"standing, pushing",
         [&] {
             sc.currentMoveType = sc.MOVE_NONE;
             sc.currentTrick = sc.TRICK_PUSH;
         },
         true},
        {"standing, nothing showing", [&] { sc.currentMoveType = sc.MOVE_NONE; }, false},
        {"jumping long ago near a rail",
         [&] {
             // The jump is a second old and so too late for the buffer, and the rail in reach
             // closes the other way to a trick in the air.
             sc.currentMoveType = sc.MOVE_JUMPING;
             sc.air.lastJumpTime = now - 1;
         },
         false},
        {"falling just now near a rail",
         [&] {
             sc.currentMoveType = sc.MOVE_FALLING;
             sc.air.lastFallTime = now - 0.05f;
             // Rolling() does not touch this flag and a successful buffered call clears it, so the
             // case has to set it.
             sc.motion.trickBufferAllowed = true;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resets the move type, trick, combo list and jump trick count, so nothing of these
        // carries over from the case before. The jump and fall times are not reset.
        r.Rolling();
        c.set();
        EXPECT_EQ(sc.CanDoFirstLevelTrick(), c.expected);
    }
}

TEST(CanDoFirstLevelTrick, InTheAirTheBufferGivesOneTrickThenOnlyAwayFromRails) {
    for (bool rails : {false, true}) {
        SCOPED_TRACE(rails ? "rails in reach" : "no rails");
        Rig r({Scheme::Manual, true, FlatLevel(rails)});
        ASSERT_TRUE(r.ready());
        SkaterControl& sc = r.sc();
        const float now = r.harness().context().time.time();
        r.Rolling();
        sc.currentMoveType = sc.MOVE_JUMPING;
        sc.air.lastJumpTime = now - 0.05f;
        sc.motion.trickBufferAllowed = true;
        sc.air.preventJumpBoost = false;
        // The question has a side effect: a yes given through the buffer uses the buffer up. The
        // two calls in a row therefore differ, and their order matters. The first one succeeds
        // even with rails in reach.
        EXPECT_TRUE(sc.CanDoFirstLevelTrick());
        EXPECT_FALSE(sc.motion.trickBufferAllowed);
        EXPECT_FALSE(sc.air.preventJumpBoost);
        // The buffer is used up: now only away from rails, and the take-off loses its lift.
        EXPECT_EQ(sc.CanDoFirstLevelTrick(), !rails);
        // The flag is set only when the trick is granted. Near rails the answer is no and the
        // take-off keeps its lift.
        EXPECT_EQ(sc.air.preventJumpBoost, !rails);
        // Falling counts from the fall's start: long ago, so no buffer either.
        sc.currentMoveType = sc.MOVE_FALLING;
        // lastJumpTime still says 0.05 s ago, which would be inside the buffer. Only if the fall's
        // own start is used does 0.2 s come out as too late, giving the refusal near rails.
        sc.air.lastFallTime = now - 0.2f;
        sc.motion.trickBufferAllowed = true;
        sc.air.preventJumpBoost = false;
        EXPECT_EQ(sc.CanDoFirstLevelTrick(), !rails);
        // The buffer was not what allowed the trick, so it must not be spent.
        EXPECT_TRUE(sc.motion.trickBufferAllowed);
    }
}

// ------------------------------------------------------------------------------ window size

TEST(ScreenLayout, TheHalvesFollowTheWindowAfterAResize) {
    struct Case {
        // In the portrait case the split is at 1280 / 2 = 640 although the window is just 720
        // wide, so the swipe half is only the last 80 pixels.
        int w, h;
        double pushX, swipeX;  // the last push pixel and a first swipe pixel
    } cases[] = {
        {720, 1280, 640, 641},  // portrait: still split at half the larger dimension
        {1600, 900, 800, 801},
        {1280, 720, 640, 641},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        for (bool swipe : {false, true}) {
            Rig r({Scheme::Manual});
            ASSERT_TRUE(r.ready());
            SkaterControl& sc = r.sc();
            // The resize comes after the scene has started, and the frame that follows lets the
            // layout take it up before any touch arrives.
            r.harness().game().SetScreenSize(c.w, c.h);
            r.Frame();
            r.Rolling();
            // A height of 100 lies inside all three windows, so x alone picks the half.
            r.Down(1, swipe ? c.swipeX : c.pushX, 100);
            r.Frame();
            EXPECT_EQ(sc.controls.startedSwipe, swipe);
            EXPECT_EQ(sc.currentTrick == sc.TRICK_PUSH, !swipe);
        }
    }
}

TEST(ScreenLayout, AResizeChoosesTheScreenClassAgainAndRepinsTheCorners) {
    // The class depends on the longer side over the shorter one: 1024 / 768 is about 1.33, 2000 /
    // 1000 is 2, and 1920 / 1080 is about 1.78. Portrait 720 x 1280 also gives 1.78, hence the
    // same size.
    struct Case {
        int w, h;
        double orthoSize;
    } cases[] = {
        {1024, 768, 32},   // a tablet's shape
        {2000, 1000, 21},  // ultra-wide
        {1920, 1080, 22.5},
        {720, 1280, 22.5},  // portrait 16:9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Rig r({Scheme::Manual});
        ASSERT_TRUE(r.ready());
        SkaterControl& sc = r.sc();
        // Done before the resize, so the new layout has to keep the knob's offset as well as move
        // its resting place.
        sc.SetJoystickPosition(sc.JOY_NORTH);
        r.harness().game().SetScreenSize(c.w, c.h);
        r.Frame();
        const engine::Camera& cam = *sc.mainCameraActualCamera;
        EXPECT_DOUBLE_EQ(cam.orthographicSize, c.orthoSize);
        EXPECT_EQ(sc.cameraRig.isIpad, c.orthoSize == 32);
        // Corners of the new view, where the camera is now.
        const engine::Vector3 bottomLeft = cam.ViewportToWorldPoint({0, 0, cam.nearClipPlane});
        const engine::Vector3 topRight = cam.ViewportToWorldPoint({1, 1, cam.nearClipPlane});
        const engine::Vector3 ring = sc.sprites.GUI_joystickRingTransform->position();
        // The distances from the corners are in world units and are the same in all the cases,
        // whatever the camera size.
        EXPECT_NEAR(ring.x, topRight.x - 8, 1e-6);
        EXPECT_NEAR(ring.y, bottomLeft.y + 7, 1e-6);
        const engine::Vector3 pause = sc.sprites.GUI_pauseTransform->position();
        EXPECT_NEAR(pause.x, bottomLeft.x + 5, 1e-6);
        EXPECT_NEAR(pause.y, topRight.y - 4.1, 1e-6);
        const engine::Vector3 push = sc.sprites.GUI_buttonPushUpTransform->position();
        EXPECT_NEAR(push.x, bottomLeft.x + 8, 1e-6);
        EXPECT_NEAR(push.y, bottomLeft.y + 5, 1e-6);
        const engine::Vector3 score = sc.hud.GUI_score3DText->position();
        EXPECT_NEAR(score.x, topRight.x - 4, 1e-6);
        // Hidden pictures stay hidden; the knob keeps showing north from its new rest position.
        EXPECT_FALSE(Shown(sc.sprites.GUI_buttonTrickUpTransform));
        const engine::Vector3 knob = sc.sprites.GUI_joystickKnobTransform->position();
        // The new resting place is 8.1 in from the right and 7.5 up, slightly off the ring's own 8
        // and 7. The last 2.5 is the offset for north.
        EXPECT_NEAR(knob.x, topRight.x - 8.1, 1e-6);
        EXPECT_NEAR(knob.y, bottomLeft.y + 7.5 + 2.5, 1e-6);
        // The pause button is still where a touch finds it.
        const engine::Vector2 p = r.PausePoint();
        // The point is worked out again from the moved button and the new view, so this checks
        // that drawing and hit test still agree.
        EXPECT_TRUE(sc.CheckButtonHit(sc.sprites.GUI_pauseTransform, p));
    }
}

}  // namespace
