// The level select: which slots are open or locked on each page, where the highlight goes, the
// three badge icons, starting a level and going back, the page buttons and keys, the button
// behaviour and the launch counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLabel.h"
#include "engine/storage/PreferencesStore.h"
#include "frontend/FrontendHarness.h"
#include "frontend/MenuDriving.h"
#include "game/frontend/MenuButtons.h"
#include "game/frontend/MenuMusic.h"
#include "game/frontend/MenuScript_B.h"
#include "game/frontend/SceneFlow.h"
#include "game/persistence/GlobalSettings.h"

namespace {

using namespace menudriving;

// The open levels on the page shown, by slot (0 for a locked slot).
std::vector<int> OpenLevels(const MenuScript_B& m) {
    // The level numbers come from the labels on the buttons, not from the page and slot, so the
    // tests compare what the player reads.
    std::vector<int> levels;
    for (int s = 0; s < MenuScript_B::kSlots; ++s) {
        const auto* button = m.levelSelectButtons[static_cast<std::size_t>(s)];
        const auto* locked = m.levelSelectButtonsLocked[static_cast<std::size_t>(s)];
        // Comparing the two null checks with != accepts exactly one object for the slot. Having
        // both fails, and so does having neither.
        EXPECT_TRUE((button != nullptr) != (locked != nullptr))
            << "slot " << s + 1 << " is open or locked, not both";
        levels.push_back(
            button ? std::stoi(m.levelSelectNumbers[static_cast<std::size_t>(s)]->textLabel()->text) : 0);
    }
    return levels;
}

// The slot the highlight marks (by its place), or -1 when it is out of sight.
int HighlightedSlot(const MenuScript_B& m) {
    if (!MenuButtons::IsShown(m.levelSelectButtonHighlighted)) return -1;
    const engine::Vector3 h = m.levelSelectButtonHighlighted->position();
    for (int s = 0; s < MenuScript_B::kSlots; ++s) {
        const auto* b = m.levelSelectButtons[static_cast<std::size_t>(s)];
        // A locked slot has no open button, so the highlight can't be on it.
        if (!b) continue;
        const engine::Vector3 p = b->position();
        // The highlight sits 0.4 to the left of its button and 0.4 above it: a button at (100, 50)
        // has it at (99.6, 50.4). The tolerance absorbs rounding in the sums.
        if (std::abs(h.x - (p.x - 0.4)) < 1e-9 && std::abs(h.y - (p.y + 0.4)) < 1e-9) return s;
    }
    ADD_FAILURE() << "the highlight is shown but on no button";
    // -2 is neither a slot nor the -1 for out of sight, so it can't match an expected value by
    // chance.
    return -2;
}

// Both ends are included: Range(16, 30) gives the fifteen levels of page 2.
std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

TEST(LevelSelectSlots, LocksAndTheHighlightOnEitherPage) {
    // The highlight belongs on the level after the last finished one, if that level is open and on
    // the page shown. With 16 done it is level 17, which is slot index 17 - 16 = 1 on page 2 and
    // out of sight on page 1. With 30 done there is no level 31, and with 3 open and 3 done level
    // 4 is still locked, so both expect -1.
    struct Case {
        const char* name;
        int unlocked, completed, page;
        std::vector<int> open;  // slot by slot
        int highlight;          // slot, or -1
    } cases[] = {
        {"a fresh location", 1, 0, 1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"nothing open", 0, 0, 1, std::vector<int>(15, 0), -1},
        {"eight open, seven done", 8, 7, 1, {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0}, 7},
        {"17 open, 16 done: page 1", 17, 16, 1, Range(1, 15), -1},
        {"17 open, 16 done: page 2", 17, 16, 2, {16, 17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1},
        {"15 done, 16 open: page 2", 16, 15, 2, {16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"every level done", 30, 30, 2, Range(16, 30), -1},
        {"the next level not open", 3, 3, 1, {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontendHarness h;
        Progress p;
        // The case's numbers go to location 2, while location 1 has 30 and 30. A level select that
        // read the wrong location would show other slots than the case expects.
        p.unlocked = {30, c.unlocked, 0, 0};
        p.completed = {30, c.completed, 0, 0};
        p.panel = 2;
        StoreProgress(h, p);
        // The page is set before the level select opens, because it builds the slots for the page
        // it finds here.
        GlobalSettings::currentPageNumber = c.page;
        MenuScript_B& m = OpenLevelSelect(h);
        EXPECT_EQ(GlobalSettings::levelSelectCurrentLocationNumber, 2);
        EXPECT_EQ(OpenLevels(m), c.open);
        EXPECT_EQ(HighlightedSlot(m), c.highlight);
        // Only the page button to the other page is shown, and the page's dot is marked.
        EXPECT_EQ(MenuButtons::IsShown(m.levelSelectPageNextButton), c.page == 1);
        EXPECT_EQ(MenuButtons::IsShown(m.levelSelectPagePrevButton), c.page == 2);
        const auto* dot = c.page == 1 ? m.levelSelectPageDotPage1 : m.levelSelectPageDotPage2;
        EXPECT_DOUBLE_EQ(m.levelSelectPageDotPageSelected->position().x, dot->position().x);
    }
}

TEST(LevelSelectSlots, SlotsLieOnTheGridOfTheMastersWithTheGaps) {
    FrontendHarness h;
    Progress p;
    // Fifteen open levels fill page 1, so each slot read below has an open button. A locked slot
    // would have a null pointer here.
    p.unlocked = {15, 0, 0, 0};
    StoreProgress(h, p);
    MenuScript_B& m = OpenLevelSelect(h);
    const engine::Vector3 first = m.levelSelectButtons[0]->position();
    const engine::Vector3 last = m.levelSelectButtons[14]->position();
    // The grid has five columns and three rows. Slot 15 is four columns right of slot 1 and two
    // rows below it: 360 in x and -160 in y, since y grows upwards.
    EXPECT_DOUBLE_EQ(last.x - first.x, 4 * 90.0);
    EXPECT_DOUBLE_EQ(last.y - first.y, 2 * -80.0);
    EXPECT_DOUBLE_EQ(m.levelSelectButtons[7]->position().x - first.x, 2 * 90.0);  // slot 8: row 2, column 3
    EXPECT_DOUBLE_EQ(m.levelSelectButtons[7]->position().y - first.y, -80.0);
    EXPECT_DOUBLE_EQ(last.z, first.z);
}

TEST(LevelSelectSlots, EachLevelShowsTheBadgesItHasEarned) {
    FrontendHarness h;
    Progress p;
    p.unlocked = {10, 0, 0, 0};
    p.completed = {9, 0, 0, 0};
    StoreProgress(h, p);
    // The values are sums of bits, 1 for tokens, 2 for score and 4 for no slams, so 7 shows all
    // three icons.
    const int values[5] = {0, 1, 2, 4, 7};  // level 1 none, 2 tokens, 3 score, 4 no slams, 5 all three
    for (int i = 0; i < 5; ++i)
        GlobalSettings::achievementValues[0][static_cast<std::size_t>(i)] = values[i];
    GlobalSettings::SaveAchievements();
    GlobalSettings::achievementValues = {};  // the level select reads them back from the store
    MenuScript_B& m = OpenLevelSelect(h);
    // The sixth slot is a level with no value set, to show that nothing spills over from level 5,
    // which has all three badges.
    for (int s = 0; s < 6; ++s) {
        SCOPED_TRACE("level " + std::to_string(s + 1));
        const int v = s < 5 ? values[s] : 0;
        const auto shown = [&](const std::array<engine::SceneObject*, 15>& list) {
            return MenuButtons::IsShown(list[static_cast<std::size_t>(s)]);
        };
        EXPECT_EQ(shown(m.achievementTokenList), (v & 1) != 0);
        EXPECT_EQ(shown(m.achievementScoreList), (v & 2) != 0);
        EXPECT_EQ(shown(m.achievementLivesList), (v & 4) != 0);
    }
    // On its slot: the icon is where the master is from slot 1, moved by the slot's gaps.
    const auto* icon = m.achievementTokenList[4];
    ASSERT_NE(icon, nullptr);
    // Icon and button of slot 5 are both moved four columns from their masters. Taking one from
    // the other cancels that shift and leaves the distance between the two masters.
    EXPECT_DOUBLE_EQ(
        icon->position().x - m.levelSelectButtons[4]->position().x,
        m.achievementTokenMaster->localPosition().x - m.levelSelectButton_MASTER->localPosition().x);
    // Page 2 has no badges: the icons made for page 1 go out of sight.
    KeyAndWait(h, "pagedown");
    EXPECT_EQ(GlobalSettings::currentPageNumber, 2);
    // The list still holds the icon's pointer after the page turn, so the test asks whether the
    // icon is shown, not whether it is gone.
    EXPECT_FALSE(MenuButtons::IsShown(m.achievementTokenList[4]));
}

TEST(LevelSelect, PressingSlotThreeOnPageTwoStartsAFreshRunOfLevelEighteen) {
    FrontendHarness h;
    Progress p;
    p.unlocked = {30, 30, 30, 30};
    p.completed = {30, 30, 30, 20};
    p.panel = 4;
    StoreProgress(h, p);
    // Page 2 begins at level 16, so its third slot is level 15 + 3 = 18.
    GlobalSettings::currentPageNumber = 2;
    MenuScript_B& m = OpenLevelSelect(h);
    // Leftovers of an earlier run, set after the screen has opened, so that it is the press that
    // has to put them back to 0 points and 5 lives.
    GlobalSettings::levelSelectCurrentScore = 900;
    GlobalSettings::levelSelectNumberOfLives = 1;
    // Play is kept from arriving, so the level select and its hourglass can still be read after
    // the press. The handle is kept to let the scene through at the end.
    const auto play = HoldSceneLoad(h, GlobalSettings::SCENE_INGAME);
    TapAndWait(h, ScreenPointOf(m.levelSelectButtons[2], *m.levelSelectMenuCamera));
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLocationNumber, 4);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLevelNumber, 18);
    EXPECT_EQ(GlobalSettings::resetStartLevel, 18);
    EXPECT_TRUE(GlobalSettings::levelSelectMode);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentScore, 0);
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 5);
    EXPECT_TRUE(m.showLoadingIngame);
    EXPECT_NEAR(m.levelSelectHourglass->position().z, -0.08, 1e-6) << "in front of everything";
    play->allowSceneActivation = true;
    EXPECT_TRUE(h.RunUntilScene(GlobalSettings::SCENE_INGAME, 4));
}

TEST(LevelSelect, ALocationWithNothingOpenCannotStartALevel) {
    FrontendHarness h;
    Progress p;
    p.unlocked = {6, 0, 0, 0};
    // Location 3 has no open level. The focus, which would otherwise go to a level or a page
    // button, falls to the back button.
    p.panel = 3;
    StoreProgress(h, p);
    MenuScript_B& m = OpenLevelSelect(h);
    EXPECT_EQ(m.menuButtons.focusedButtonID(), MenuScript_B::BUTTON_LEVEL_SELECT_BACK);
    TapAndWait(h, ScreenPointOf(m.levelSelectButtonsLocked[0], *m.levelSelectMenuCamera));
    EXPECT_FALSE(m.showLoadingIngame);
    // -1 means that no scene is being loaded, so the tap on the lock did not start anything
    // unseen.
    EXPECT_EQ(h.loadingScene(), -1);
}

TEST(LevelSelect, AHeldFingerKeepsTheButtonGreyAndActsOnlyOnceLifted) {
    FrontendHarness h;
    StoreProgress(h, {});
    MenuScript_B& m = OpenLevelSelect(h);
    engine::SceneObject* button = m.levelSelectButtons[0];
    const engine::Vector2 at = ScreenPointOf(button, *m.levelSelectMenuCamera);
    h.context().input.FingerDown(0, at.x, at.y);
    // Two seconds of holding show that the press waits for the finger to lift, however long that
    // takes.
    h.Frames(120);
    EXPECT_FALSE(m.showLoadingIngame);
    // The grey is read from the button's material. Had the buttons one material in common, the
    // back button checked next would turn grey with it.
    EXPECT_EQ(button->meshRenderer()->sharedMaterial->color, (engine::Color{0.6f, 0.6f, 0.6f, 1}));
    // The other buttons keep their own colour.
    EXPECT_EQ(m.levelSelectBackButton->meshRenderer()->sharedMaterial->color, (engine::Color{1, 1, 1, 1}));
    // Lifting the finger starts the level. Holding the load keeps the scene, and with it the
    // button whose colour is read afterwards.
    HoldSceneLoad(h, GlobalSettings::SCENE_INGAME);
    h.context().input.FingerUp(0, at.x, at.y);
    h.Frames(2);
    EXPECT_TRUE(m.showLoadingIngame);
    EXPECT_EQ(button->meshRenderer()->sharedMaterial->color, (engine::Color{1, 1, 1, 1}));
}

TEST(LevelSelect, TheKeysStartOnTheNextLevelTurnPagesAndGoBack) {
    FrontendHarness h;
    Progress p;
    p.unlocked = {17, 0, 0, 0};
    p.completed = {16, 0, 0, 0};
    StoreProgress(h, p);
    GlobalSettings::currentPageNumber = 1;
    MenuScript_B& m = OpenLevelSelect(h);
    // Level 17 is on the other page: the focus is on the page button that leads there.
    EXPECT_EQ(m.menuButtons.focusedButtonID(), MenuScript_B::BUTTON_LEVEL_SELECT_PAGE_NEXT);
    KeyAndWait(h, "pagedown");
    EXPECT_EQ(GlobalSettings::currentPageNumber, 2);
    // Button numbers count slots, not levels: level 17 is the second slot of page 2, hence the
    // first button's number plus 1.
    EXPECT_EQ(m.menuButtons.focusedButtonID(), MenuScript_B::BUTTON_LEVEL_SELECT_1 + 1);
    KeyAndWait(h, "left");
    EXPECT_EQ(m.menuButtons.focusedButtonID(), MenuScript_B::BUTTON_LEVEL_SELECT_1);
    KeyAndWait(h, "pageup");
    EXPECT_EQ(GlobalSettings::currentPageNumber, 1);
    // The page is already 1 here, so this second press has to leave it as it is, not count down to
    // 0.
    KeyAndWait(h, "pageup");
    EXPECT_EQ(GlobalSettings::currentPageNumber, 1) << "no page before the first";
    // The gamepad's B is the back key: straight back to the main menu's strip.
    HoldSceneLoad(h, GlobalSettings::SCENE_MENU_A);
    KeyAndWait(h, "pad b", 0);
    // The flag is set on the way back to the main menu as well, not just on the way into play, so
    // it can't tell the two apart. The scene being loaded does.
    EXPECT_TRUE(m.showLoadingIngame);
    // This marks that the main menu is entered from the level select, and it has to be set before
    // that scene arrives.
    EXPECT_TRUE(GlobalSettings::loadingMenuAFromB);
    EXPECT_EQ(h.loadingScene(), GlobalSettings::SCENE_MENU_A);
}

TEST(LevelSelect, EveryEntryCountsOneMoreTimePlayed) {
    FrontendHarness h;
    StoreProgress(h, {});
    for (int entry = 1; entry <= 3; ++entry) {
        // The harness stays the same and the scene is opened anew each time, so the count adds up
        // in one store.
        OpenLevelSelect(h);
        // The count stands at 1 before the first entry, so the three entries read 2, 3 and 4.
        EXPECT_EQ(h.context().preferences().GetInt("TIMES_PLAYED2"), 1 + entry);
    }
}

TEST(LevelSelect, TheReviewCounterDoesNotMoveWithoutANetwork) {
    FrontendHarness h;
    Progress p;
    p.unlocked = {30, 30, 0, 0};
    // Thirty finished levels over two locations make sure the counter isn't standing still just
    // for want of progress.
    p.completed = {20, 10, 0, 0};
    StoreProgress(h, p);
    OpenLevelSelect(h);
    h.Frames(2);
    // Both the value in memory and the one in the store are checked, so a change to either would
    // be noticed.
    EXPECT_EQ(GlobalSettings::askedForReviewCount, 0);
    EXPECT_EQ(h.context().preferences().GetInt("ASK_REVIEW"), 0);
}

TEST(LevelSelect, PlaysItsOwnTrackWhenItIsTheFirstMenuAndTheMainMenusOneWhenThatPlaysOn) {
    {
        // From play (which ends the menus' music), the level select's own track starts.
        FrontendHarness h(/*withMusic=*/true);
        StoreProgress(h, {});
        OpenLevelSelect(h);
        // The music object is used through its pointer on the next line, so the test must stop
        // here if it is missing.
        ASSERT_NE(GlobalSettings::soundMenuMusic, nullptr);
        const MenuMusic* music = GlobalSettings::soundMenuMusic->GetComponent<MenuMusic>();
        EXPECT_EQ(music->source().name, MenuMusic::kLevelSelectMusic);
        ASSERT_NE(music->source().clip, nullptr);
        // The source's name and its clip are checked apart, since the right name could still carry
        // the wrong track.
        EXPECT_EQ(music->source().clip->name, "menu_music_b");
        EXPECT_TRUE(music->isPlaying());
    }
    {
        // From the main menu, its track plays on.
        FrontendHarness h(/*withMusic=*/true);
        StoreProgress(h, {});
        OpenMainMenu(h);
        // The level select is entered through the main menu's own way out here. OpenLevelSelect
        // stands for coming from play, where the menus' music has ended, and would start the other
        // track.
        SceneFlow::MainMenuToLevelSelect();
        ASSERT_TRUE(h.RunUntilScene(GlobalSettings::SCENE_MENU_B));
        h.Frames(1);
        const MenuMusic* music = GlobalSettings::soundMenuMusic->GetComponent<MenuMusic>();
        // The scene has changed, but the source still has the main menu's name, so the level
        // select did not replace it with its own.
        EXPECT_EQ(music->source().name, MenuMusic::kMainMenuMusic);
        EXPECT_TRUE(music->isPlaying());
    }
}

}  // namespace
