// The main menu's location strip: where a drag takes the camera, which stop it slides to and how
// fast, what a tap presses, locked locations, the panels' texts, and the keys and the wheel.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "frontend/FrontendHarness.h"
#include "frontend/MenuDriving.h"
#include "game/frontend/LocationStrip.h"
#include "game/frontend/MenuButtons.h"
#include "game/frontend/MenuScript_A.h"
#include "game/persistence/GlobalSettings.h"

namespace {

using namespace menudriving;

LocationStrip StripWithStops() {
    LocationStrip s;
    for (int k = 0; k < 7; ++k)
        s.locationPanelPositions[static_cast<std::size_t>(k)] = 580.0 * k;
    return s;
}

TEST(LocationStripStops, BetweenTwoStopsTheDragsDirectionPicksTheStopItWasHeadingFor) {
    const LocationStrip s = StripWithStops();
    struct Case {
        double x;
        bool left;
        int target;
    } cases[] = {
        {5, false, 2},    {5, true, 1},      // just past stop 1
        {575, false, 2},  {575, true, 1},    // almost at stop 2
        {1200, false, 4}, {1200, true, 3},   // between 3 and 4
        {3475, false, 7}, {3475, true, 6},   // just short of the last stop
        {580, false, 2},  {580, true, 2},    // resting on a stop stays there
        {0, false, 1},    {-70, true, 1},    // at and before the first stop
        {3480, false, 7}, {3550, false, 7},  // at and after the last
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.TargetStop(c.x, c.left), c.target)
            << "x " << c.x << (c.left ? " going left" : " going right");
}

TEST(LocationStripStops, ADragFollowsTheFingerOverTheDivisionFactorAndStops70PastTheEnds) {
    LocationStrip s = StripWithStops();
    s.divisionFactor = 2;
    s.BeginDrag(0, {600, 300}, 1160);
    EXPECT_DOUBLE_EQ(s.DragTo({500, 300}), 1210);  // the finger went left 100 pixels: 50 units right
    EXPECT_DOUBLE_EQ(s.DragTo({700, 300}), 1110);
    EXPECT_DOUBLE_EQ(s.DragTo({-9000, 300}), 3480 + 70);
    EXPECT_DOUBLE_EQ(s.DragTo({9000, 300}), -70);
    // The camera went left: the drag's momentum is to the left.
    EXPECT_FALSE(s.EndDrag(-70));
    EXPECT_TRUE(s.leftDragMomentum);
    s.BeginDrag(0, {600, 300}, 1160);
    EXPECT_TRUE(s.EndDrag(1169)) << "under 10 units is a tap";
    EXPECT_FALSE(s.leftDragMomentum);
}

TEST(LocationStripStops, ASlideMoves750UnitsASecondAndSnapsOntoItsStop) {
    LocationStrip s = StripWithStops();
    s.SlideTo(3, 400);
    EXPECT_FALSE(s.slidingLeft);
    double x = 400;
    x = s.Slide(x, 0.1);
    EXPECT_DOUBLE_EQ(x, 475);
    EXPECT_TRUE(s.slidingToLocation);
    for (int i = 0; i < 9; ++i)
        x = s.Slide(x, 0.1);
    EXPECT_DOUBLE_EQ(x, 1150) << "750 units in a second";
    EXPECT_TRUE(s.slidingToLocation);
    // 10 left to go: the step that would overshoot lands on the stop.
    x = s.Slide(x, 0.1);
    EXPECT_DOUBLE_EQ(x, 1160);
    EXPECT_FALSE(s.slidingToLocation);
    EXPECT_EQ(s.currentLocationNumber, 3);
    EXPECT_DOUBLE_EQ(s.Slide(x, 0.1), 1160) << "a finished slide stays put";
}

// --- On the real main menu.

class StripScreen : public ::testing::Test {
protected:
    MenuScript_A& Open(const Progress& p) {
        StoreProgress(h, p);
        MenuScript_A& m = OpenMainMenu(h);
        m.SwitchToMenu(MenuScript_A::MENU_LOCATION);
        h.Frames(1);
        return m;
    }
    double CameraX(const MenuScript_A& m) const { return m.locationMenuCamera->gameObject()->position().x; }
    // A press at the middle of the screen dragged `units` of camera travel to the left (the camera
    // goes right) and let go.
    void DragAndLetGo(double units) {
        const double px = units * h.context().screen.height / 720.0;
        h.context().input.FingerDown(0, 640, 360);
        h.Frames(1);
        h.context().input.FingerMove(0, 640 - px, 360);
        h.Frames(1);
        h.context().input.FingerUp(0, 640 - px, 360);
        h.Frames(1);
    }

    FrontendHarness h;
};

TEST_F(StripScreen, AFiveUnitDragOnTheCentredOpenPanelPressesItAndOnALockedOneDoesNot) {
    Progress p;
    p.unlocked = {30, 30, 3, 0};
    p.completed = {30, 30, 2, 0};
    p.panel = 3;
    MenuScript_A& m = Open(p);
    ASSERT_DOUBLE_EQ(CameraX(m), 2 * 580.0);
    DragAndLetGo(5);
    EXPECT_EQ(h.loadingScene(), GlobalSettings::SCENE_MENU_B) << "location 3 was pressed";
    EXPECT_EQ(GlobalSettings::menuCurrentPanelNumber, 3);
    EXPECT_TRUE(m.showLoadingIngame);

    FrontendHarness locked;
    Progress q = p;
    q.unlocked = {30, 30, 0, 0};
    StoreProgress(locked, q);
    MenuScript_A& m2 = OpenMainMenu(locked);
    m2.SwitchToMenu(MenuScript_A::MENU_LOCATION);
    locked.Frames(1);
    locked.context().input.FingerDown(0, 640, 360);
    locked.Frames(1);
    locked.context().input.FingerMove(0, 635, 360);
    locked.Frames(1);
    locked.context().input.FingerUp(0, 635, 360);
    locked.Frames(60);
    EXPECT_EQ(locked.loadingScene(), -1);
    EXPECT_FALSE(m2.showLoadingIngame);
    EXPECT_EQ(locked.scene(), GlobalSettings::SCENE_MENU_A);
}

TEST_F(StripScreen, ALongerDragSlidesOnToTheNextStopTheWayItWentAndSnaps) {
    Progress p;
    p.panel = 2;
    MenuScript_A& m = Open(p);
    DragAndLetGo(150);  // 150 units towards panel 3
    EXPECT_TRUE(m.strip.slidingToLocation);
    EXPECT_EQ(m.strip.slidingToLocationNumber, 3);
    h.Frames(60);
    EXPECT_DOUBLE_EQ(CameraX(m), 2 * 580.0);
    EXPECT_EQ(m.strip.currentLocationNumber, 3);
    // The dot of the centred panel moved to the third dot.
    EXPECT_DOUBLE_EQ(m.locationMenuSelectedDot->localPosition().x, m.locationMenuDot[2]->localPosition().x);

    DragAndLetGo(-30);  // back towards panel 2, not far
    h.Frames(60);
    EXPECT_EQ(m.strip.currentLocationNumber, 2);
}

TEST_F(StripScreen, ATapOnAnOpenPanelBesideTheCentredOneSlidesToItAndOnALockedOneStaysPut) {
    Progress p;
    p.unlocked = {6, 1, 0, 0};
    p.completed = {5, 0, 0, 0};
    MenuScript_A& m = Open(p);
    // Panel 2 shows at the right edge of the screen.
    TapAndWait(h, ScreenPointOf(m.GUI_locationPanel[1], *m.locationMenuCamera, {-200, 0}), 1.0);
    EXPECT_EQ(m.strip.currentLocationNumber, 2);
    EXPECT_DOUBLE_EQ(CameraX(m), 580);
    EXPECT_EQ(h.loadingScene(), -1) << "sliding to a panel is not pressing it";
    // Panel 3, locked, is now at the right edge: a tap on it leaves the camera where it is.
    TapAndWait(h, ScreenPointOf(m.GUI_locationPanelLocked[2], *m.locationMenuCamera, {-200, 0}), 1.0);
    EXPECT_EQ(m.strip.currentLocationNumber, 2);
    EXPECT_DOUBLE_EQ(CameraX(m), 580);
}

TEST_F(StripScreen, OnAFreshInstallLocationsTwoToFourAreLockedAndLocationOneGoesStraightIntoPlay) {
    MenuScript_A& m = Open({});
    for (int location = 2; location <= 4; ++location) {
        const std::size_t i = static_cast<std::size_t>(location - 1);
        EXPECT_FALSE(MenuButtons::IsShown(m.GUI_locationPanel[i])) << location;
        EXPECT_TRUE(MenuButtons::IsShown(m.GUI_locationPanelLocked[i])) << location;
    }
    EXPECT_TRUE(MenuButtons::IsShown(m.GUI_locationPanel[0]));
    GlobalSettings::levelSelectCurrentLocationNumber = 3;
    GlobalSettings::levelSelectCurrentLevelNumber = 9;
    // The focus is on the centred panel: Return presses it.
    EXPECT_EQ(m.menuButtons.focusedButtonID(), MenuScript_A::BUTTON_LOCATION_PANEL_1);
    h.Key("return");
    for (int i = 0; i < 30 && h.scene() == GlobalSettings::SCENE_MENU_A; ++i)
        h.Frames(1);
    EXPECT_EQ(h.scene(), GlobalSettings::SCENE_REDIRECT);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLocationNumber, 1);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLevelNumber, 1);
}

TEST_F(StripScreen, AfterLocationOnesFirstFiveLevelsLocationTwoIsOpenAndReadsNoneOfThirty) {
    Progress p;
    p.unlocked = {6, 1, 0, 0};
    p.completed = {5, 0, 0, 0};
    MenuScript_A& m = Open(p);
    EXPECT_TRUE(MenuButtons::IsShown(m.GUI_locationPanel[1]));
    EXPECT_FALSE(MenuButtons::IsShown(m.GUI_locationPanelLocked[1]));
    EXPECT_EQ(m.locationMenuPanelLevelsUnlocked[1]->textLabel()->text, "0/30");
    EXPECT_EQ(m.locationMenuPanelLevelsUnlocked[0]->textLabel()->text, "5/30");
    EXPECT_EQ(m.locationMenuPanelAchievements[1]->textLabel()->text, "0%");
    EXPECT_EQ(m.locationMenuPanelRacesUnlocked5->textLabel()->text, "0/30");
    // Right slides to it, and Return opens its level select.
    KeyAndWait(h, "right", 1.0);
    EXPECT_EQ(m.strip.currentLocationNumber, 2);
    EXPECT_EQ(m.menuButtons.focusedButtonID(), MenuScript_A::BUTTON_LOCATION_PANEL_2);
    KeyAndWait(h, "return");
    EXPECT_TRUE(h.RunUntilScene(GlobalSettings::SCENE_MENU_B, 4));
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLocationNumber, 2);
}

TEST_F(StripScreen, TheWheelAndTheArrowsSlideOnePanelAtATimeAndStopAtTheEnds) {
    MenuScript_A& m = Open({});
    h.context().input.MouseWheel(-1);
    h.Frames(60);
    EXPECT_EQ(m.strip.currentLocationNumber, 2);
    h.context().input.MouseWheel(1);
    h.Frames(60);
    EXPECT_EQ(m.strip.currentLocationNumber, 1);
    KeyAndWait(h, "left", 1.0);
    EXPECT_EQ(m.strip.currentLocationNumber, 1) << "nothing left of the first panel";
    for (int i = 0; i < 8; ++i)
        KeyAndWait(h, "right", 1.0);
    EXPECT_EQ(m.strip.currentLocationNumber, 7);
    EXPECT_DOUBLE_EQ(CameraX(m), 6 * 580.0);
}

TEST_F(StripScreen, ThePanelsTextsShowCompletedLevelsAndTheAchievementsShare) {
    Progress p;
    p.unlocked = {30, 12, 0, 0};
    p.completed = {30, 11, 0, 0};
    StoreProgress(h, p);
    // 89 of location 1's 90 achievements: 98%.
    for (auto& v : GlobalSettings::achievementValues[0])
        v = 7;
    GlobalSettings::achievementValues[0][29] = 3;
    GlobalSettings::SaveAchievements();
    MenuScript_A& m = OpenMainMenu(h);
    EXPECT_EQ(m.locationMenuPanelLevelsUnlocked[0]->textLabel()->text, "30/30");
    EXPECT_EQ(m.locationMenuPanelAchievements[0]->textLabel()->text, "98%");
    EXPECT_EQ(m.locationMenuPanelLevelsUnlocked[1]->textLabel()->text, "11/30");
}

}  // namespace
