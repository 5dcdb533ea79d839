// Where a finish leads: the tour through the first five levels of every location, then the rest,
// and back to the menus at the end of a location. Each case is the progress before the finish and
// where the progression must go, worked out from the tour's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "play/FinishTestSupport.h"

namespace {

using namespace finishtest;

struct TourCase {
    const char* name;
    int location, level;           // the level just finished
    std::array<int, 4> completed;  // levels finished per location before it
    bool reachedTourEnd;
    // Expected:
    int nextLocation, nextLevel;  // the level the next play starts
    bool backToMenu;              // the next play is chosen in the menus
    int panel;                    // the menus' location panel (the finished location if unchanged)
    bool tourEndAfter;
};

const TourCase kTour[] = {
    {"early levels go on in order", 1, 3, {2, 0, 0, 0}, false, 1, 4, false, 1, false},
    {"1-5 with location 2 untouched goes to 2-1", 1, 5, {4, 0, 0, 0}, false, 2, 1, false, 1, false},
    {"1-5 goes to location 2's first unfinished level", 1, 5, {4, 3, 0, 0}, false, 2, 4, false, 1, false},
    {"1-5 once location 2 has its first five goes to 1-6", 1, 5, {4, 5, 0, 0}, false, 1, 6, false, 1, false},
    {"3-5 goes to 4-1", 3, 5, {5, 5, 4, 0}, false, 4, 1, false, 3, false},
    {"4-5 the first time ends the tour: menus on location 1", 4, 5, {5, 5, 5, 4}, false, 4, 5, true, 1, true},
    {"4-5 the first time, location 1 finished: menus on location 2",
     4,
     5,
     {30, 5, 5, 4},
     false,
     4,
     5,
     true,
     2,
     true},
    {"4-5 the first time, locations 1-3 finished: on to 4-6",
     4,
     5,
     {30, 30, 30, 4},
     false,
     4,
     6,
     false,
     4,
     true},
    {"4-5 after the tour's end goes to 4-6", 4, 5, {5, 5, 5, 5}, true, 4, 6, false, 4, true},
    {"1-7 with location 2 short of five goes to 2-3", 1, 7, {6, 2, 0, 0}, true, 2, 3, false, 1, true},
    {"1-7 with location 2 past five goes to 1-8", 1, 7, {6, 9, 0, 0}, true, 1, 8, false, 1, true},
    {"4-12 goes to 4-13", 4, 12, {30, 30, 30, 11}, true, 4, 13, false, 4, true},
    {"1-30 sends the menus to location 2", 1, 30, {29, 9, 0, 0}, true, 1, 30, true, 2, true},
    {"3-30 sends the menus to location 4", 3, 30, {30, 30, 29, 9}, true, 3, 30, true, 4, true},
    {"4-30 stays on location 4", 4, 30, {30, 30, 30, 29}, true, 4, 30, true, 4, true},
};

TEST(FinishTour, EachFinishLeadsWhereTheTourSays) {
    PlayHarness h({LevelBuilder(40, 4).Row(1, 0, 39, 1).Text()});
    SkaterControl& sc = h.play();
    h.Frames(1);
    for (const TourCase& c : kTour) {
        SCOPED_TRACE(c.name);
        GlobalSettings::numberOfLevelsCompleted = c.completed;
        for (int n = 0; n < 4; ++n)
            GlobalSettings::numberOfLevelsUnlocked[n] = std::min(c.completed[n] + 1, 30);
        GlobalSettings::reachedTourEnd = c.reachedTourEnd;
        GlobalSettings::levelSelectCurrentLocationNumber = sc.levelValues.locationNumberAtStart = c.location;
        GlobalSettings::levelSelectCurrentLevelNumber = sc.levelValues.levelNumberAtStart = c.level;
        sc.finish.nextBackToMenu = false;
        sc.menu.backToMenuPanel = c.location;

        sc.MoveNextLevel();

        EXPECT_EQ(GlobalSettings::levelSelectCurrentLocationNumber, c.nextLocation);
        EXPECT_EQ(GlobalSettings::levelSelectCurrentLevelNumber, c.nextLevel);
        EXPECT_EQ(sc.finish.nextBackToMenu, c.backToMenu);
        EXPECT_EQ(sc.menu.backToMenuPanel, c.panel);
        EXPECT_EQ(GlobalSettings::reachedTourEnd, c.tourEndAfter);
        // The finished level is completed and the one after it unlocked (there is no level 31).
        const int i = c.location - 1;
        EXPECT_GE(GlobalSettings::numberOfLevelsCompleted[i], c.level);
        EXPECT_GE(GlobalSettings::numberOfLevelsUnlocked[i], std::min(c.level + 1, 30));
        EXPECT_LE(GlobalSettings::numberOfLevelsUnlocked[i], 30);
        // Moving to another location opens it.
        if (c.nextLocation != c.location) {
            EXPECT_GE(GlobalSettings::numberOfLevelsUnlocked[c.nextLocation - 1], 1);
        }
        // The choice is stored for the next play.
        EXPECT_EQ(Store().GetInt("LEVEL_SELECT_CURRENT_LEVEL"), c.nextLevel);
        EXPECT_EQ(Store().GetInt("HALF_WAY"), c.tourEndAfter ? 1 : 0);
    }
}

TEST(FinishTour, FinishingLevel30OfTheLastLocationShowsTheCredits) {
    PlaySetup setup{LevelBuilder(40, 4).Row(1, 0, 39, 1).Text()};
    setup.location = 4;
    setup.level = 30;
    PlayHarness h(setup);
    SkaterControl& sc = h.play();
    ASSERT_TRUE(StartRolling(h));
    sc.OnReachedFinish();
    h.Frames(1);
    ASSERT_EQ(sc.currentGameState, sc.GAME_STATE_LEVEL_FINISHED);
    EXPECT_EQ(sc.hud.levelInfoText->text, "LEVEL 4-30 COMPLETE!");
    EXPECT_TRUE(sc.finish.showCredits);
    EXPECT_TRUE(sc.finish.nextBackToMenu);
    EXPECT_EQ(sc.menu.backToMenuPanel, 4);
    EXPECT_EQ(GlobalSettings::numberOfLevelsCompleted[3], 30);
    EXPECT_EQ(GlobalSettings::menuCurrentPanelNumber, 4);
}

TEST(FinishTour, AFinishIntoTheNextLocationSavesItsPanelForTheMenus) {
    PlaySetup setup{LevelBuilder(40, 4).Row(1, 0, 39, 1).Text()};
    setup.level = 5;
    PlayHarness h(setup);
    SkaterControl& sc = h.play();
    ASSERT_TRUE(StartRolling(h));
    sc.OnReachedFinish();
    h.Frames(1);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLocationNumber, 2);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLevelNumber, 1);
    EXPECT_EQ(GlobalSettings::menuCurrentPanelNumber, 2);
    EXPECT_EQ(Store().GetInt("MENU_PANEL_NUMBER"), 2);
    EXPECT_EQ(Store().GetInt("LEVELS_UNLOCKED_2"), 1);
}

}  // namespace
