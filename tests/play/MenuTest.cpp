// The in-game menu panel through the real play scene: the back key, what each menu shows and
// where, the badge reveals, the lock after an application pause, the sound switch, and every
// button's action reaching its scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLabel.h"
#include "game/ads/AdsManager.h"
#include "game/persistence/GlobalSettings.h"
#include "play/MenuTestSupport.h"

namespace {

using menutest::kDt;
using menutest::MenuTest;
using menutest::Shown;

// Drives the in-game menu panel of a running play scene and checks the result on the scene's own
// objects, the global settings and the stored preferences. Tests start a level, open a menu with
// the back key, a direct call or an application pause, then tap buttons at their projected screen
// position. Time moves only when a test runs frames, so each wait is a frame count at 1/60 s
// unless a step is given. A tap first marks an item as pressed and most actions follow a quarter
// second later, so many tests check both before and after that wait.
engine::Color ColourOf(const engine::SceneObject* button) {
    return button->meshRenderer()->sharedMaterial->color;
}
// The comparison is exact on purpose: it matches only a tint set from the same 0.6f value, so a
// slightly different grey, or one channel off, counts as not grey. Alpha is not looked at.
bool IsGrey(const engine::SceneObject* button) {
    const engine::Color c = ColourOf(button);
    return c.r == 0.6f && c.g == 0.6f && c.b == 0.6f;
}
bool IsWhite(const engine::SceneObject* button) {
    const engine::Color c = ColourOf(button);
    return c.r == 1 && c.g == 1 && c.b == 1;
}

// ------------------------------------------------------------------ the back key

TEST_F(MenuTest, TheBackKeyPausesPlayAndResumesIt) {
    StartPlaying();
    // Twenty frames get the skater moving, so that the later checks compare a run that was really
    // under way.
    Frames(20);
    Key("escape");
    EXPECT_TRUE(sc().menu.showEndgameMenu);
    EXPECT_EQ(sc().menu.currentMenuMode, sc().MENU_PAUSE);
    EXPECT_EQ(sc().menuPanel.popupTitleMesh->text, "GAME PAUSED");
    // Under the menu the run stands still.
    const double x = sc().theSkater->position().x;
    // The position was read after Key had already run two frames, so the menu was up by then. Half
    // a second more must leave x exactly equal, not just close.
    Frames(30);
    EXPECT_EQ(sc().theSkater->position().x, x);

    Key("escape");
    EXPECT_FALSE(sc().menu.showEndgameMenu);
    EXPECT_EQ(sc().menu.currentMenuMode, sc().MENU_NONE);
    // Closing parks the whole panel far off to the left, besides clearing the flag and the mode.
    EXPECT_EQ(sc().endgameMenuParent->localPosition().x, -99999);
    Frames(5);
    EXPECT_GT(sc().theSkater->position().x, x);
}

TEST_F(MenuTest, TheBackKeyLeavesTheLevelCompleteAndGameOverMenusUp) {
    Start();
    Frames(2);
    // The mode asked for is not the one that stays in force: opening MENU_LEVEL_COMPLETE leaves
    // MENU_ENDGAME_WIN as the current mode, and MENU_GAME_OVER leaves MENU_ENDGAME_LOSE. Code that
    // tests currentMenuMode after opening has to compare with the second of each pair.
    const struct {
        int asked, inForce;
    } cases[] = {{sc().MENU_LEVEL_COMPLETE, sc().MENU_ENDGAME_WIN},
                 {sc().MENU_GAME_OVER, sc().MENU_ENDGAME_LOSE}};
    // Both cases run in one scene. The back key does not close the first menu, so the second is
    // opened over it.
    for (const auto& c : cases) {
        Open(c.asked);
        Key("escape");
        EXPECT_TRUE(sc().menu.showEndgameMenu);
        EXPECT_EQ(sc().menu.currentMenuMode, c.inForce);
    }
}

TEST_F(MenuTest, AMenuOpenedBeforeTheLevelLoadsLeavesForTheLevelBeingLoaded) {
    // The back key on the scene's first frame opens the pause menu before the level numbers are
    // taken (they are still -1); the menu's roads use the level the frame would have loaded.
    const struct {
        const char* name;
        // The button is fetched through a function because every case starts a new scene; a
        // pointer taken from an earlier one would no longer be valid.
        std::function<engine::SceneObject*(SkaterControl&)> button;
        int scene;
    } cases[] = {
        {"main menu", [](SkaterControl& s) { return s.menuPanel.popupButtonMainMenu; },
         GlobalSettings::SCENE_MENU_B},
        {"replay", [](SkaterControl& s) { return s.menuPanel.popupButtonReplay; },
         GlobalSettings::SCENE_INGAME},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start({menutest::FlatLevel(), 3, 12});
        // The key is driven by hand here because Key would run a second frame after the release,
        // and the asserts below need the state right after the first frame, with the level numbers
        // still at -1.
        input().KeyDown("escape");
        Frames(1);
        input().KeyUp("escape");
        ASSERT_EQ(sc().menu.currentMenuMode, sc().MENU_PAUSE);
        ASSERT_EQ(sc().levelValues.locationNumberAtStart, -1);
        // One more frame with the menu already open, so that the tap below finds the panel and its
        // button in place.
        Frames(1);
        Tap(c.button(sc()));
        RunFor(0.3);
        // Both roads must carry location 3 and level 12 from the setup, not the -1 still held by
        // the scene. The panel number written to the preferences is the location, 3, as well.
        EXPECT_EQ(scene(), c.scene);
        EXPECT_EQ(GlobalSettings::levelSelectCurrentLocationNumber, 3);
        EXPECT_EQ(GlobalSettings::levelSelectCurrentLevelNumber, 12);
        EXPECT_EQ(h->context().preferences().GetInt("MENU_PANEL_NUMBER"), 3);
    }
}

// ------------------------------------------------------------------ what each menu shows

TEST_F(MenuTest, EachMenuShowsItsOwnElementsAndPutsTheButtonsInTheirSlots) {
    // Level 2-7 is chosen so that the location and level can be told apart in the title, "LEVEL
    // 2-7 COMPLETE!".
    Start({menutest::FlatLevel(), 2, 7});
    Frames(2);
    SkaterControl& s = sc();
    // Slot 1 is the main-menu button's own place in the scene; the others follow 14 and 28 along.
    EXPECT_EQ(s.menu.popupButton1Pos, s.menuPanel.popupButtonMainMenu->localPosition());
    EXPECT_EQ(s.menu.popupButton2Pos, s.menu.popupButton1Pos + engine::Vector3(14, 0, 0));
    EXPECT_EQ(s.menu.popupButton3Pos, s.menu.popupButton1Pos + engine::Vector3(28, 0, 0));
    // The resume button has no numbered slot. Its place is read before any menu opens and must be
    // the same when the pause menu shows it.
    const engine::Vector3 resumeHome = s.menuPanel.popupButtonResume->localPosition();

    // Every element whose visibility is checked must be listed here. The loop below requires each
    // one missing from a case's shown list to be hidden, so an element left out of this array is
    // not checked at all.
    engine::SceneObject* const all[] = {s.menuPanel.popupTitle,
                                        s.menuPanel.popupTitleShadow,
                                        s.menuPanel.popupLevelCompleteBackPanelLHS,
                                        s.menuPanel.popupLevelCompleteBackPanelRHS,
                                        s.menuPanel.popupTextScore,
                                        s.menuPanel.popupTextScoreShadow,
                                        s.menuPanel.popupTextHighScore,
                                        s.menuPanel.popupTextHighScoreShadow,
                                        s.menuPanel.popupButtonMainMenu,
                                        s.menuPanel.popupButtonReplay,
                                        s.menuPanel.popupButtonNext,
                                        s.menuPanel.popupButtonResume,
                                        s.menuPanel.popupButtonSoundOn,
                                        s.menuPanel.popupButtonSoundOff,
                                        s.menuPanel.popupButtonVideoContinue,
                                        s.menuPanel.popupButtonTryAgain,
                                        s.menuPanel.popupButtonContinue,
                                        s.menuPanel.popupButtonInstantReplay,
                                        s.menuPanel.popupLevelCompleteNoSlamsAchievement,
                                        s.menuPanel.popupLevelCompleteAllTokensAchievement,
                                        s.menuPanel.popupLevelCompleteHighScoreAchievement,
                                        s.menuPanel.popupRaceFlag1,
                                        s.menuPanel.popupRaceFlag2,
                                        s.menuPanel.popupRaceFlag3,
                                        s.menuPanel.popupRaceBackPanelLHS,
                                        s.menuPanel.popupRaceBackPanelRHS,
                                        s.hud.loadingIcon};

    struct Slot {
        engine::SceneObject* button;
        engine::Vector3 at;
    };
    // The shown list is complete with respect to the array above, while slots holds only the
    // positions worth checking in that case. The same button can change slot between menus: replay
    // sits in slot 2 after a completed level but in slot 3 when paused or after a game over, where
    // the sound button takes slot 2.
    const struct Case {
        const char* name;
        int mode;
        bool sound;
        bool hadScore;
        std::string title;
        std::vector<engine::SceneObject*> shown;
        std::vector<Slot> slots;
    } cases[] = {
        {"level complete",
         s.MENU_LEVEL_COMPLETE,
         true,
         false,
         "LEVEL 2-7 COMPLETE!",
         {s.menuPanel.popupTitle, s.menuPanel.popupTitleShadow, s.menuPanel.popupLevelCompleteBackPanelLHS,
          s.menuPanel.popupLevelCompleteBackPanelRHS, s.menuPanel.popupTextScore,
          s.menuPanel.popupTextScoreShadow, s.menuPanel.popupTextHighScore,
          s.menuPanel.popupTextHighScoreShadow, s.menuPanel.popupButtonMainMenu,
          s.menuPanel.popupButtonReplay, s.menuPanel.popupButtonNext},
         {{s.menuPanel.popupButtonMainMenu, s.menu.popupButton1Pos},
          {s.menuPanel.popupButtonReplay, s.menu.popupButton2Pos},
          {s.menuPanel.popupButtonNext, s.menu.popupButton3Pos}}},
        {"game over",
         s.MENU_GAME_OVER,
         true,
         false,
         "GAME OVER",
         {s.menuPanel.popupTitle, s.menuPanel.popupTitleShadow, s.menuPanel.popupLevelCompleteBackPanelRHS,
          s.menuPanel.popupButtonMainMenu, s.menuPanel.popupButtonReplay,
          s.menuPanel.popupButtonVideoContinue, s.menuPanel.popupButtonSoundOn},
         {{s.menuPanel.popupButtonMainMenu, s.menu.popupButton1Pos},
          {s.menuPanel.popupButtonSoundOn, s.menu.popupButton2Pos},
          {s.menuPanel.popupButtonReplay, s.menu.popupButton3Pos}}},
        {"pause",
         s.MENU_PAUSE,
         true,
         false,
         "GAME PAUSED",
         {s.menuPanel.popupTitle, s.menuPanel.popupTitleShadow, s.menuPanel.popupLevelCompleteBackPanelRHS,
          s.menuPanel.popupButtonMainMenu, s.menuPanel.popupButtonReplay, s.menuPanel.popupButtonResume,
          s.menuPanel.popupButtonSoundOn},
         {{s.menuPanel.popupButtonMainMenu, s.menu.popupButton1Pos},
          {s.menuPanel.popupButtonSoundOn, s.menu.popupButton2Pos},
          {s.menuPanel.popupButtonReplay, s.menu.popupButton3Pos},
          {s.menuPanel.popupButtonResume, resumeHome}}},
        {"pause, sound off, a badge held",
         s.MENU_PAUSE,
         false,
         true,
         "GAME PAUSED",
         {s.menuPanel.popupTitle, s.menuPanel.popupTitleShadow, s.menuPanel.popupLevelCompleteBackPanelRHS,
          s.menuPanel.popupButtonMainMenu, s.menuPanel.popupButtonReplay, s.menuPanel.popupButtonResume,
          s.menuPanel.popupButtonSoundOff, s.menuPanel.popupLevelCompleteHighScoreAchievement},
         {{s.menuPanel.popupButtonSoundOff, s.menu.popupButton2Pos}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sound and the held badge are set before the menu opens, since they decide what it shows:
        // with sound off the pause menu shows the sound-off button, and with the high score
        // already held it shows that badge too.
        GlobalSettings::soundEnabled = c.sound;
        s.menu.alreadyHadScore = c.hadScore;
        Open(c.mode);
        EXPECT_EQ(s.menuPanel.popupTitleMesh->text, c.title);
        EXPECT_EQ(s.menuPanel.popupTitleShadowMesh->text, c.title);
        // Walks the full list rather than the shown one, so an element that appears in the wrong
        // menu fails just as one that is missing does.
        for (engine::SceneObject* o : all) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), o) != c.shown.end();
            EXPECT_EQ(Shown(o), expected) << o->name();
        }
        for (const Slot& slot : c.slots)
            EXPECT_EQ(slot.button->localPosition(), slot.at) << slot.button->name();
        // The menu is closed and a frame run before the next case, so each menu opens from the
        // hidden state and leftovers of the previous one are not taken for its own.
        s.HideEndgameMenu();
        Frames(1);
    }
}

TEST_F(MenuTest, EveryPictureOfThePanelIsDrawnFromAGeneratedTexture) {
    Start();
    int pictures = 0;
    for (const engine::SceneObject* o : sc().endgameMenuParent->children()) {
        const engine::MeshRenderer* r = o->meshRenderer();
        // Children without a renderer, a material or a material name are passed over. The final
        // count keeps this skip honest: if a picture lost its material or name, the total would
        // fall below 1 + 2 + 3 + 10 + 2 + 1 = 19.
        if (!r || !r->sharedMaterial || r->sharedMaterial->name.empty()) continue;  // the race pictures
        ASSERT_TRUE(r->sharedMaterial->mainTexture) << o->name();
        EXPECT_FALSE(r->sharedMaterial->mainTexture->path.empty())
            << o->name() << ": " << r->sharedMaterial->name;
        ++pictures;
    }
    // The shade, two back panels, three badges, ten buttons, two focus rings and the loading icon.
    EXPECT_EQ(pictures, 19);
}

TEST_F(MenuTest, ThePanelRidesInFrontOfTheCameraAndHiddenButtonsCannotBeHit) {
    StartPlaying();
    Open(sc().MENU_LEVEL_COMPLETE);
    const engine::Vector3 cam = sc().mainCamera->position();
    // The panel's origin is a fixed offset from the camera at the camera's own depth. The
    // elements' local z is what brings them into view, and it is also what hides them.
    EXPECT_EQ(sc().endgameMenuParent->position(), engine::Vector3(cam.x + 14.6, cam.y - 19.5, cam.z));
    // Everything shown lies between the near plane and the in-game screen.
    for (const engine::SceneObject* o : sc().endgameMenuParent->children()) {
        if (!Shown(o)) continue;
        EXPECT_GT(o->position().z, cam.z + 0.3) << o->name();
        EXPECT_LT(o->position().z, -1) << o->name();
    }
    // The resume button is hidden here; a tap where it would be finds nothing.
    const engine::Vector3 home = sc().menuPanel.popupButtonResume->localPosition();
    // Hiding moves an element 9999999 back in z and leaves x and y alone, so adding the same
    // amount gives the place where the button would stand if it were shown. Projecting that point
    // aims the tap at the right pixels.
    const engine::Vector3 world = sc().endgameMenuParent->TransformPoint({home.x, home.y, home.z + 9999999});
    const engine::Vector3 p = sc().mainCameraActualCamera->WorldToScreenPoint(world);
    input().FingerDown(0, p.x, p.y);
    Frames(1);
    EXPECT_EQ(sc().menu.menuItemPressed, sc().INGAME_MENU_ITEM_NONE);
    // A button that is shown answers its tap.
    input().FingerUp(0, p.x, p.y);
    Frames(1);
    // Press without Release is enough: the item is taken and the button turns grey in the frame
    // the finger goes down.
    Press(sc().menuPanel.popupButtonNext);
    EXPECT_EQ(sc().menu.menuItemPressed, sc().INGAME_MENU_ITEM_NEXT);
    EXPECT_TRUE(IsGrey(sc().menuPanel.popupButtonNext));
}

// ------------------------------------------------------------------ badges

TEST_F(MenuTest, NewBadgesAppearOneASecondAfterTheHeldOnes) {
    // New badges queue up: the first comes at 0.8 s and the next ones a second apart, in the order
    // no slams, all tokens, high score. A badge held before shows at once and uses no turn, so
    // with tokens already held the high score moves up from 2.8 to 1.8.
    struct Case {
        const char* name;
        bool hadLives, hadTokens, hadScore;
        // When each of no-slams, all-tokens and high-score shows (seconds after the menu opens; 0 at
        // once).
        double noSlams, allTokens, highScore;
    };
    const Case cases[] = {
        {"all three new", false, false, false, 0.8, 1.8, 2.8},
        {"tokens held before", false, true, false, 0.8, 0, 1.8},
        {"no slams and high score held", true, false, true, 0, 0.8, 0},
    };
    // A step finer than the usual 1/60 s lets the sample times fall closely on either side of each
    // reveal.
    const double dt = 0.01;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        Frames(2);
        SkaterControl& s = sc();
        // All three achievements are earned in every case; only the already-had flags differ, so
        // they alone decide which badges must wait.
        s.finish.achievedLives = s.finish.achievedTokens = s.finish.achievedScore = true;
        s.menu.alreadyHadLives = c.hadLives;
        s.menu.alreadyHadTokens = c.hadTokens;
        s.menu.alreadyHadScore = c.hadScore;
        // The menu is opened directly because Open would run a frame of 1/60 s, which the time
        // counted here in steps of 0.01 s would miss.
        s.ShowEndgameMenu(s.MENU_LEVEL_COMPLETE);
        const std::pair<engine::SceneObject*, double> badges[] = {
            {s.menuPanel.popupLevelCompleteNoSlamsAchievement, c.noSlams},
            {s.menuPanel.popupLevelCompleteAllTokensAchievement, c.allTokens},
            {s.menuPanel.popupLevelCompleteHighScoreAchievement, c.highScore}};
        Frames(1, dt);
        double t = dt;
        // The sample times stand in pairs around the reveals at 0.8, 1.8 and 2.8: at 0.75 the
        // first new badge must still be hidden and at 0.9 it must show. The 1e-9 absorbs the
        // rounding that builds up from adding 0.01 many times and would otherwise run one frame
        // too many.
        for (double end : {0.75, 0.9, 1.75, 1.9, 2.75, 2.9}) {
            while (t < end - 1e-9) {
                Frames(1, dt);
                t += dt;
            }
            for (const auto& [badge, at] : badges)
                EXPECT_EQ(Shown(badge), at <= t) << badge->name() << " at " << t;
        }
    }
}

// ------------------------------------------------------------------ back from an application pause

TEST_F(MenuTest, AfterAnApplicationPauseThePauseMenuIgnoresTapsForOneAndAHalfSeconds) {
    StartPlaying();
    // No frame runs between pause and return, so the menu mode and the waking flag are set by
    // these calls themselves and not by a later update.
    h->game().ApplicationPause(true);
    h->game().ApplicationPause(false);
    EXPECT_EQ(sc().menu.currentMenuMode, sc().MENU_PAUSE);
    EXPECT_TRUE(sc().menu.wakingGameFromExit);
    // The first frame draws the menu (the panel comes in front of the camera) but takes no tap:
    // the touch that brought the game back must not press a button, even one on the resume button.
    const engine::Vector3 panel = sc().mainCamera->position() + engine::Vector3(14.6, -19.5, 0);
    const engine::Vector3 p = sc().mainCameraActualCamera->WorldToScreenPoint(
        panel + sc().menuPanel.popupButtonResume->localPosition());
    input().FingerDown(0, p.x, p.y);
    Frames(1);
    ASSERT_EQ(ScreenPoint(sc().menuPanel.popupButtonResume).x, p.x);
    EXPECT_EQ(sc().menu.menuItemPressed, sc().INGAME_MENU_ITEM_NONE);
    input().FingerUp(0, p.x, p.y);
    Frames(1);
    // Two frames plus 78 here make 80, about 1.33 s, so the tap that follows still falls within
    // the 1.5 s lock. Its own two frames and the 18 of the next wait bring the total to 100
    // frames, about 1.67 s, when the lock has ended.
    RunFor(1.3);
    Tap(sc().menuPanel.popupButtonResume);
    EXPECT_EQ(sc().menu.menuItemPressed, sc().INGAME_MENU_ITEM_NONE);
    RunFor(0.3);
    EXPECT_FALSE(sc().menu.wakingGameFromExit);
    Tap(sc().menuPanel.popupButtonResume);
    EXPECT_EQ(sc().menu.menuItemPressed, sc().INGAME_MENU_ITEM_RESUME);
    // Eighteen frames cover the quarter second that the resume press waits before it closes the
    // menu.
    RunFor(0.3);
    EXPECT_FALSE(sc().menu.showEndgameMenu);
}

TEST_F(MenuTest, AnApplicationPauseOpensNoMenuOutsidePlay) {
    Start();
    Frames(2);  // the level name is up: the ready state
    h->game().ApplicationPause(true);
    Frames(1);
    EXPECT_FALSE(sc().menu.showEndgameMenu);
}

// ------------------------------------------------------------------ sound switch

TEST_F(MenuTest, TheSoundSwitchSwapsItsButtonsAQuarterSecondAfterTheTap) {
    StartPlaying();
    // Set before the menu opens, so that the sound-on button is the one it shows.
    GlobalSettings::soundEnabled = true;
    Key("escape");
    SkaterControl& s = sc();
    engine::PreferencesStore& store = h->context().preferences();

    // Sound on -> off: nothing changes until the press has waited its 0.25 s.
    Press(s.menuPanel.popupButtonSoundOn);
    EXPECT_EQ(s.menu.menuItemPressed, s.INGAME_MENU_ITEM_SOUND_ON);
    EXPECT_TRUE(IsGrey(s.menuPanel.popupButtonSoundOn));
    EXPECT_TRUE(GlobalSettings::soundEnabled);
    Release();
    Frames(9);  // 10 frames after the press: 0.17 s
    EXPECT_TRUE(Shown(s.menuPanel.popupButtonSoundOn));
    // With the ten frames before it this makes 17 after the press, 17 / 60 = 0.283 s, just past
    // the quarter second. The two checks therefore enclose the moment of the swap.
    Frames(7);  // 0.28 s
    EXPECT_FALSE(GlobalSettings::soundEnabled);
    EXPECT_EQ(store.GetInt("SOUND_ENABLED"), 0);
    EXPECT_FALSE(Shown(s.menuPanel.popupButtonSoundOn));
    EXPECT_TRUE(Shown(s.menuPanel.popupButtonSoundOff));
    EXPECT_EQ(s.menuPanel.popupButtonSoundOff->localPosition(), s.menu.popupButton2Pos);
    // The button gets its normal colour back although it is now hidden, so it will not come up
    // grey the next time it is shown.
    EXPECT_TRUE(IsWhite(s.menuPanel.popupButtonSoundOn));

    // Off -> on: sound is on at the tap, so its click is heard; the buttons swap later.
    Press(s.menuPanel.popupButtonSoundOff);
    // The two directions differ: switching off changes the setting only after the wait, switching
    // on changes it in the frame of the press. Only the swap of the buttons is delayed in both.
    EXPECT_TRUE(GlobalSettings::soundEnabled);
    EXPECT_TRUE(Shown(s.menuPanel.popupButtonSoundOff));
    Release();
    Frames(9);
    EXPECT_TRUE(Shown(s.menuPanel.popupButtonSoundOff));
    EXPECT_FALSE(Shown(s.menuPanel.popupButtonSoundOn));
    Frames(7);
    EXPECT_TRUE(Shown(s.menuPanel.popupButtonSoundOn));
    EXPECT_FALSE(Shown(s.menuPanel.popupButtonSoundOff));
    EXPECT_EQ(store.GetInt("SOUND_ENABLED"), 1);
    EXPECT_EQ(s.menu.menuItemPressed, s.INGAME_MENU_ITEM_NONE);
}

// ------------------------------------------------------------------ the buttons' actions

TEST_F(MenuTest, EachButtonTakesItsRoad) {
    // Mode, set-up step and button are functions of the scene because each case builds a new one.
    // The check runs last, when that scene may already have been replaced, and so reads only the
    // global settings.
    struct Case {
        const char* name;
        int location, level;
        std::function<int(SkaterControl&)> mode;
        std::function<void(SkaterControl&)> before;  // what the finish or the run left behind
        std::function<engine::SceneObject*(SkaterControl&)> button;
        int scene;
        std::function<void()> check;
    };
    const auto none = [](SkaterControl&) {};
    const Case cases[] = {
        {"replay: the same level again, a fresh run", 1, 3, [](SkaterControl& s) { return s.MENU_PAUSE; },
         [](SkaterControl&) {
             // Level 9 and a score of 500 stand for what a finished run leaves in the settings.
             // Replay must go back to the level the scene was started with, 3, and clear the
             // score.
             GlobalSettings::levelSelectCurrentLevelNumber = 9;
             GlobalSettings::levelSelectCurrentScore = 500;
         },
         [](SkaterControl& s) { return s.menuPanel.popupButtonReplay; }, GlobalSettings::SCENE_INGAME,
         [] {
             EXPECT_EQ(GlobalSettings::levelSelectCurrentLevelNumber, 3);
             EXPECT_EQ(GlobalSettings::levelSelectCurrentScore, 0);
         }},
        {"next: the level the finish moved on to", 1, 3,
         [](SkaterControl& s) { return s.MENU_LEVEL_COMPLETE; },
         [](SkaterControl&) { GlobalSettings::levelSelectCurrentLevelNumber = 4; },
         [](SkaterControl& s) { return s.menuPanel.popupButtonNext; }, GlobalSettings::SCENE_INGAME,
         [] { EXPECT_EQ(GlobalSettings::levelSelectCurrentLevelNumber, 4); }},
        {"next into another location: the level select on that location's panel", 1, 30,
         [](SkaterControl& s) { return s.MENU_LEVEL_COMPLETE; },
         [](SkaterControl& s) {
             // With this flag set, next leads to the level select instead of the game, and the
             // panel it opens is the one given here, 2, not the location just played, 1.
             s.finish.nextBackToMenu = true;
             s.menu.backToMenuPanel = 2;
         },
         [](SkaterControl& s) { return s.menuPanel.popupButtonNext; }, GlobalSettings::SCENE_MENU_B,
         [] {
             EXPECT_EQ(GlobalSettings::menuCurrentPanelNumber, 2);
             EXPECT_EQ(GlobalSettings::currentPageNumber, 2);
         }},
        {"main menu from the pause menu: the level select on this location, first page", 3, 15,
         [](SkaterControl& s) { return s.MENU_PAUSE; }, none,
         [](SkaterControl& s) { return s.menuPanel.popupButtonMainMenu; }, GlobalSettings::SCENE_MENU_B,
         [] {
             EXPECT_EQ(GlobalSettings::levelSelectCurrentLocationNumber, 3);
             EXPECT_EQ(GlobalSettings::menuCurrentPanelNumber, 3);
             EXPECT_EQ(GlobalSettings::currentPageNumber, 1);
         }},
        {"main menu from game over at level 20: the second page", 2, 20,
         [](SkaterControl& s) { return s.MENU_GAME_OVER; }, none,
         [](SkaterControl& s) { return s.menuPanel.popupButtonMainMenu; }, GlobalSettings::SCENE_MENU_B,
         [] { EXPECT_EQ(GlobalSettings::currentPageNumber, 2); }},
        {"main menu after the last level: the credits", 4, 30,
         [](SkaterControl& s) { return s.MENU_LEVEL_COMPLETE; },
         [](SkaterControl& s) { s.finish.showCredits = true; },
         [](SkaterControl& s) { return s.menuPanel.popupButtonMainMenu; }, GlobalSettings::SCENE_ENDGAME,
         [] {}},
        {"next after the last level: the credits", 4, 30,
         [](SkaterControl& s) { return s.MENU_LEVEL_COMPLETE; },
         [](SkaterControl& s) {
             // Both flags are set at once to fix their order: the credits win over the return to
             // the level select.
             s.finish.showCredits = true;
             s.finish.nextBackToMenu = true;
         },
         [](SkaterControl& s) { return s.menuPanel.popupButtonNext; }, GlobalSettings::SCENE_ENDGAME, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start({menutest::FlatLevel(), c.location, c.level});
        Frames(2);
        // Kept only to compare addresses later; the scene behind it may be gone by then, so it
        // must not be dereferenced.
        const SkaterControl* before = &sc();
        Open(c.mode(sc()));
        // Applied once the menu is open and before the tap, so the button's action finds these
        // values when it runs.
        c.before(sc());
        Tap(c.button(sc()));
        EXPECT_EQ(scene(), GlobalSettings::SCENE_INGAME);  // the press waits its quarter second
        // Fifteen frames on top of the release frame make 16 after the press, 0.267 s, just enough
        // for the action to have run.
        RunFor(0.25);
        EXPECT_EQ(scene(), c.scene);
        // Replay and next load the same scene number again, so the number alone cannot show that
        // anything happened; a different scene object does.
        if (c.scene == GlobalSettings::SCENE_INGAME) {
            EXPECT_NE(h->game().play(), before);  // a fresh play scene
        }
        c.check();
    }
}

TEST_F(MenuTest, TheCreditsComeOnlyOnce) {
    Start({menutest::FlatLevel(), 4, 30});
    Frames(2);
    // The call itself uses up the one showing, so it is part of the set-up as well as a check: it
    // returns true this first time, and afterwards the main menu button goes to the level select
    // even with showCredits set.
    ASSERT_TRUE(GlobalSettings::DisplayCreditsOnFinish());  // the credits have now been seen
    Open(sc().MENU_LEVEL_COMPLETE);
    sc().finish.showCredits = true;
    Tap(sc().menuPanel.popupButtonMainMenu);
    RunFor(0.3);
    EXPECT_EQ(scene(), GlobalSettings::SCENE_MENU_B);
}

TEST_F(MenuTest, ResumeClosesThePauseMenuAndPlayGoesOn) {
    StartPlaying();
    Frames(20);  // rolling
    Key("escape");
    const double x = sc().theSkater->position().x;
    Tap(sc().menuPanel.popupButtonResume);
    EXPECT_TRUE(sc().menu.showEndgameMenu);
    RunFor(0.25);
    EXPECT_FALSE(sc().menu.showEndgameMenu);
    EXPECT_EQ(sc().menu.currentMenuMode, sc().MENU_NONE);
    // The grey of the press must be gone once the action has run, or the button would still look
    // pressed at the next pause.
    EXPECT_TRUE(IsWhite(sc().menuPanel.popupButtonResume));
    EXPECT_EQ(scene(), GlobalSettings::SCENE_INGAME);
    Frames(5);
    EXPECT_GT(sc().theSkater->position().x, x);
}

TEST_F(MenuTest, APressWaitingWhenTheMenuClosesIsDropped) {
    StartPlaying();
    Key("escape");
    const SkaterControl* play = &sc();
    Press(sc().menuPanel.popupButtonMainMenu);
    Release();
    // Only two frames have passed since the finger went down, far less than the quarter second, so
    // the press is still waiting when the menu closes.
    Key("escape");  // closed before the press acts
    EXPECT_FALSE(sc().menu.showEndgameMenu);
    EXPECT_EQ(sc().menu.menuItemPressed, sc().INGAME_MENU_ITEM_NONE);
    Frames(10);
    Key("escape");
    // Half a second with the menu open again is twice the wait of a press. Had the old main-menu
    // press survived the closing, it would have left the scene by now.
    RunFor(0.5);
    EXPECT_EQ(scene(), GlobalSettings::SCENE_INGAME);
    EXPECT_EQ(h->game().play(), play);
    EXPECT_TRUE(sc().menu.showEndgameMenu);
}

TEST_F(MenuTest, TheVideoContinueIsGreyWithoutAVideoAndShowsOneWhenThereIs) {
    // The rewarded video loads a second after the game starts.
    for (bool videoLoaded : {false, true}) {
        SCOPED_TRACE(videoLoaded ? "video loaded" : "no video yet");
        Start();
        // 0.1 s stays well before the video's load at one second and 1.5 s is safely after it. The
        // assert on availability below makes sure that the case really tests what its name says.
        RunFor(videoLoaded ? 1.5 : 0.1);
        AdsManager* ads = AdsManager::Instance();
        ASSERT_NE(ads, nullptr);
        ASSERT_EQ(ads->RewardedVideoAvailable(), videoLoaded);
        Open(sc().MENU_GAME_OVER);
        EXPECT_EQ(IsGrey(sc().menuPanel.popupButtonVideoContinue), !videoLoaded);
        // A tap is taken either way; without a video it shows nothing.
        Tap(sc().menuPanel.popupButtonVideoContinue);
        EXPECT_EQ(sc().menu.menuItemPressed, sc().INGAME_MENU_ITEM_VIDEO_CONTINUE);
        RunFor(0.3);
        EXPECT_EQ(sc().menu.menuItemPressed, sc().INGAME_MENU_ITEM_NONE);
        // This tells the two cases apart: the press is taken and cleared in both, but an advert
        // runs only if the video had loaded.
        EXPECT_EQ(ads->isPlayingAd, videoLoaded);
        EXPECT_TRUE(sc().menu.showEndgameMenu);  // the continue itself comes with the reward
    }
}

TEST_F(MenuTest, ReplayShowsAnAdvertAtTheTapAndLeavesWhenItCloses) {
    StartPlaying();
    RunFor(1.2);  // the interstitial has loaded
    // Zeroed so that a cooldown still running cannot hold the advert back.
    AdsManager::adCooldownTimer = 0;
    const SkaterControl* play = &sc();
    Key("escape");
    Press(sc().menuPanel.popupButtonReplay);
    AdsManager* ads = AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->isPlayingAd);
    Release();
    // The game is held while the advert is up, the press with it.
    RunFor(1.0);
    EXPECT_EQ(scene(), GlobalSettings::SCENE_INGAME);
    EXPECT_EQ(h->game().play(), play);
    // While the advert is up the back key goes to it and not to the menu. If it closed the menu
    // too, the waiting press would be dropped and the replay below would not happen.
    Key("escape");  // closes the advert
    EXPECT_FALSE(ads->isPlayingAd);
    RunFor(0.3);
    EXPECT_NE(h->game().play(), play);
}

// ------------------------------------------------------------------ texts

TEST_F(MenuTest, TheCentreMessageIsSetOrAppendedWithItsShadow) {
    Start();
    Frames(2);
    SkaterControl& s = sc();
    auto expectTexts = [&](const std::string& main, const std::string& sub) {
        EXPECT_EQ(s.hud.levelInfoText->text, main);
        EXPECT_EQ(s.hud.levelInfoShadowText->text, main);
        EXPECT_EQ(s.hud.levelInfoSmallerText->text, sub);
        EXPECT_EQ(s.hud.levelInfoSmallerShadowText->text, sub);
    };
    // In C++ a string literal converts to bool in preference to std::string, and as a non-null
    // pointer it becomes true. Beside an overload taking an append flag, a literal second argument
    // could thus be taken for that flag; this call pins down that it is treated as text.
    s.SetGuiLevelInfoText("LEVEL 1-1 COMPLETE!", "");  // a literal sub-text is a sub-text
    expectTexts("LEVEL 1-1 COMPLETE!", "");
    // With true the text is added at the end of what is there, so the lines stand in the order of
    // the calls. No line break is put in between, which is why each message brings its own.
    s.SetGuiLevelInfoSubText("HIGH SCORE ACHIEVEMENT!\n", true);
    s.SetGuiLevelInfoSubText("NO SLAMS ACHIEVEMENT!\n", true);
    expectTexts("LEVEL 1-1 COMPLETE!", "HIGH SCORE ACHIEVEMENT!\nNO SLAMS ACHIEVEMENT!\n");
    // Appending to the main text leaves the sub-text as it was; the two are changed independently.
    s.SetGuiLevelInfoText(" MORE", true);
    expectTexts("LEVEL 1-1 COMPLETE! MORE", "HIGH SCORE ACHIEVEMENT!\nNO SLAMS ACHIEVEMENT!\n");
    s.SetGuiLevelInfoText("AGAIN", false);
    s.SetGuiLevelInfoSubText("", false);
    expectTexts("AGAIN", "");

    // The score comes first and the high score second. Different values are used so that swapped
    // arguments, or a shadow fed from the wrong one, would show.
    s.SetPopupScoreTexts("12450", "15000");
    EXPECT_EQ(s.menuPanel.popupTextScoreMesh->text, "12450");
    EXPECT_EQ(s.menuPanel.popupTextScoreShadowMesh->text, "12450");
    EXPECT_EQ(s.menuPanel.popupTextHighScoreMesh->text, "15000");
    EXPECT_EQ(s.menuPanel.popupTextHighScoreShadowMesh->text, "15000");
}

}  // namespace
