// The in-game menu panel: pause, level complete and game over, its buttons and what they do.
#include <initializer_list>
#include <limits>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/query/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLabel.h"
#include "game/ads/AdsManager.h"
#include "game/frontend/SceneFlow.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"
#include "game/tricks/KeyBindings.h"

namespace {
// The panel is put out of sight sideways while no menu is up (its own elements show and hide along
// the view axis inside it, so the panel itself cannot).
constexpr double kPanelAwayX = -99999;
// Where the panel's root sits relative to the camera while a menu is up.
constexpr double kPanelOffsetX = 14.6, kPanelOffsetY = -19.5;
// The bottom slots are this far apart.
constexpr double kSlotSpacing = 14;

AdsManager* Adverts() {
    return AdsManager::Instance();
}
}  // namespace

void SkaterControl::SetUpEndgameMenu() {
    if (menuPanel.popupButtonMainMenu) menu.popupButton1Pos = menuPanel.popupButtonMainMenu->localPosition();
    menu.popupButton2Pos = menu.popupButton1Pos + engine::Vector3(kSlotSpacing, 0, 0);
    menu.popupButton3Pos = menu.popupButton1Pos + engine::Vector3(2 * kSlotSpacing, 0, 0);
    HideGUIPart(menuPanel.popupButtonInstantReplay);
    UpdateMenuFocusRing();
    for (engine::SceneObject* o :
         {menuPanel.popupRaceFlag1, menuPanel.popupRaceFlag2, menuPanel.popupRaceFlag3,
          menuPanel.popupRaceBackPanelLHS, menuPanel.popupRaceBackPanelRHS})
        HideGUIPart(o);
}

void SkaterControl::SetPopupTitleText(const std::string& theText) {
    if (menuPanel.popupTitleMesh) menuPanel.popupTitleMesh->text = theText;
    if (menuPanel.popupTitleShadowMesh) menuPanel.popupTitleShadowMesh->text = theText;
}

void SkaterControl::SetPopupScoreTexts(const std::string& scoreText, const std::string& highScoreText) {
    if (menuPanel.popupTextScoreMesh) menuPanel.popupTextScoreMesh->text = scoreText;
    if (menuPanel.popupTextScoreShadowMesh) menuPanel.popupTextScoreShadowMesh->text = scoreText;
    if (menuPanel.popupTextHighScoreMesh) menuPanel.popupTextHighScoreMesh->text = highScoreText;
    if (menuPanel.popupTextHighScoreShadowMesh) menuPanel.popupTextHighScoreShadowMesh->text = highScoreText;
}

void SkaterControl::SetButtonColor(engine::SceneObject* button, const engine::Color& color) {
    if (!button || !button->meshRenderer() || !button->meshRenderer()->sharedMaterial) return;
    button->meshRenderer()->sharedMaterial->color = color;
}

void SkaterControl::ResetEndgameButtonColors() {
    for (engine::SceneObject* b :
         {menuPanel.popupButtonResume, menuPanel.popupButtonReplay, menuPanel.popupButtonInstantReplay,
          menuPanel.popupButtonNext, menuPanel.popupButtonContinue, menuPanel.popupButtonVideoContinue,
          menuPanel.popupButtonTryAgain, menuPanel.popupButtonMainMenu, menuPanel.popupButtonSoundOn,
          menuPanel.popupButtonSoundOff})
        SetButtonColor(b, menu.resetButtonColor);
}

void SkaterControl::ShowEndgameMenu(int displayMenuMode) {
    ShowInGameMenuAd();
    StopAllSounds();
    StopAllMovingObjectSounds();
    HideEveryMenuElement();
    if (displayMenuMode == MENU_LEVEL_COMPLETE)
        ShowLevelCompleteElements();
    else if (displayMenuMode == MENU_GAME_OVER)
        ShowGameOverElements();
    else if (displayMenuMode == MENU_PAUSE)
        ShowPauseElements();
    PlayMenuClick();
    EnterMenuMode(displayMenuMode);
    FocusMainAction(displayMenuMode);
    UpdateMenuFocusRing();
}

void SkaterControl::HideEveryMenuElement() {
    // Everything off first; each menu then shows its own elements.
    const MenuPanel& p = menuPanel;
    for (engine::SceneObject* o : {p.popupRaceFlag1,
                                   p.popupRaceFlag2,
                                   p.popupRaceFlag3,
                                   p.popupRaceBackPanelLHS,
                                   p.popupRaceBackPanelRHS,
                                   p.popupLevelCompleteBackPanelLHS,
                                   p.popupLevelCompleteBackPanelRHS,
                                   p.popupLevelCompleteNoSlamsAchievement,
                                   p.popupLevelCompleteHighScoreAchievement,
                                   p.popupLevelCompleteAllTokensAchievement,
                                   p.popupButtonContinue,
                                   p.popupButtonVideoContinue,
                                   p.popupButtonTryAgain,
                                   p.popupButtonResume,
                                   p.popupButtonNext,
                                   p.popupButtonMainMenu,
                                   p.popupButtonSoundOn,
                                   p.popupButtonSoundOff,
                                   p.popupButtonReplay,
                                   p.popupTitle,
                                   p.popupTitleShadow,
                                   p.popupTextScore,
                                   p.popupTextScoreShadow,
                                   p.popupTextHighScore,
                                   p.popupTextHighScoreShadow})
        HideGUIPart(o);
}

namespace {
void PlaceAtSlot(engine::SceneObject* button, const engine::Vector3& slot) {
    if (button) button->SetLocalPosition(slot);
}
}  // namespace

void SkaterControl::ShowMenuTitle(const std::string& title) {
    SetPopupTitleText(title);
    ShowGUIPart(menuPanel.popupTitle);
    ShowGUIPart(menuPanel.popupTitleShadow);
}

void SkaterControl::ShowHeldBadges() {
    // The badges the level already had before this play, on the badge panel.
    ShowGUIPart(menuPanel.popupLevelCompleteBackPanelRHS);
    if (menu.alreadyHadLives) ShowGUIPart(menuPanel.popupLevelCompleteNoSlamsAchievement);
    if (menu.alreadyHadTokens) ShowGUIPart(menuPanel.popupLevelCompleteAllTokensAchievement);
    if (menu.alreadyHadScore) ShowGUIPart(menuPanel.popupLevelCompleteHighScoreAchievement);
}

void SkaterControl::ShowSoundSwitch() {
    // The sound switch sits in the middle slot and shows the state sound is in.
    PlaceAtSlot(menuPanel.popupButtonSoundOn, menu.popupButton2Pos);
    PlaceAtSlot(menuPanel.popupButtonSoundOff, menu.popupButton2Pos);
    HideGUIPart(GlobalSettings::soundEnabled ? menuPanel.popupButtonSoundOff : menuPanel.popupButtonSoundOn);
}

void SkaterControl::ShowLevelCompleteElements() {
    const MenuPanel& p = menuPanel;
    ShowMenuTitle("LEVEL " + std::to_string(levelValues.locationNumberAtStart) + "-" +
                  std::to_string(levelValues.levelNumberAtStart) + " COMPLETE!");
    ShowGUIPart(p.popupLevelCompleteBackPanelLHS);
    ShowGUIPart(p.popupLevelCompleteBackPanelRHS);
    PlaceAtSlot(p.popupButtonMainMenu, menu.popupButton1Pos);
    PlaceAtSlot(p.popupButtonReplay, menu.popupButton2Pos);
    PlaceAtSlot(p.popupButtonNext, menu.popupButton3Pos);
    for (engine::SceneObject* o :
         {p.popupTextScore, p.popupTextScoreShadow, p.popupTextHighScore, p.popupTextHighScoreShadow})
        ShowGUIPart(o);
}

void SkaterControl::ShowGameOverElements() {
    ShowMenuTitle("GAME OVER");
    PlaceAtSlot(menuPanel.popupButtonMainMenu, menu.popupButton1Pos);
    PlaceAtSlot(menuPanel.popupButtonReplay, menu.popupButton3Pos);
    ShowGUIPart(menuPanel.popupButtonVideoContinue);
    // Without a video to watch the button is drawn greyed (a tap still asks for one).
    AdsManager* ads = Adverts();
    if (!ads || !ads->RewardedVideoAvailable())
        SetButtonColor(menuPanel.popupButtonVideoContinue, menu.buttonPressedColor);
    ShowSoundSwitch();
    ShowHeldBadges();
}

void SkaterControl::ShowPauseElements() {
    ShowMenuTitle("GAME PAUSED");
    ShowGUIPart(menuPanel.popupButtonResume);
    ShowHeldBadges();
    PlaceAtSlot(menuPanel.popupButtonMainMenu, menu.popupButton1Pos);
    PlaceAtSlot(menuPanel.popupButtonReplay, menu.popupButton3Pos);
    ShowSoundSwitch();
}

void SkaterControl::EnterMenuMode(int displayMenuMode) {
    // The finish's menu is in force as the win menu (and may show an advert); the pause menu and the
    // race menus as themselves; anything else as the lose menu.
    if (displayMenuMode == MENU_LEVEL_COMPLETE) {
        menu.currentMenuMode = MENU_ENDGAME_WIN;
        if (AdsManager* ads = Adverts(); ads && ads->InterstitialAvailable()) ads->ShowInterstitial();
    } else if (displayMenuMode == MENU_RACE_WON || displayMenuMode == MENU_RACE_LOST ||
               displayMenuMode == MENU_PAUSE) {
        menu.currentMenuMode = displayMenuMode;
    } else {
        menu.currentMenuMode = MENU_ENDGAME_LOSE;
    }
    menu.showEndgameMenu = true;
}

void SkaterControl::PutMenuPanelAway() {
    if (!endgameMenuParent) return;
    engine::Vector3 p = endgameMenuParent->localPosition();
    p.x = kPanelAwayX;
    endgameMenuParent->SetLocalPosition(p);
}

void SkaterControl::HideEndgameMenu() {
    menu.showEndgameMenu = false;
    menu.currentMenuMode = MENU_NONE;
    ResumeSounds();
    PutMenuPanelAway();
    ResetEndgameButtonColors();
    // A press still waiting when the panel closes (a tap and then the back key) is dropped with
    // it; otherwise it would act the next time a menu opens, untouched.
    menu.menuItemPressed = INGAME_MENU_ITEM_NONE;
    menu.menuPressedTimer = 0;
    menu.menuFocusButton = nullptr;
    UpdateMenuFocusRing();
}

void SkaterControl::UpdateEndgameMenu() {
    const float dt = context().time.deltaTime();
    // Back from an application pause: one frame to draw the menu, then no taps until the delay
    // is over. The drawing frame takes no taps either, so the touch that brings the game back
    // cannot press a button.
    bool takeTaps = true;
    if (menu.wakingGameFromExit) {
        if (!menu.allowedOneFrameToDrawEndgameMenu) {
            menu.allowedOneFrameToDrawEndgameMenu = true;
            takeTaps = false;
        } else {
            menu.wakingGameTimer += dt;
            if (menu.wakingGameTimer < menu.wakingGameDelay) return;
            menu.wakingGameFromExit = false;
        }
    }
    // The panel rides in front of the camera.
    if (endgameMenuParent && mainCamera) {
        const engine::Vector3 c = mainCamera->position();
        endgameMenuParent->SetPosition({c.x + kPanelOffsetX, c.y + kPanelOffsetY, c.z});
    }
    // The new badges of a finish, one at a time.
    if (menu.currentMenuMode == MENU_ENDGAME_WIN) UpdateAchievementReveals(dt);
    // A pressed item acts once its delay is over.
    if (menu.menuItemPressed != INGAME_MENU_ITEM_NONE) {
        menu.menuPressedTimer += dt;
        if (menu.menuPressedTimer >= menu.menuPressedDelay) {
            menu.menuPressedTimer = 0;
            if (!PerformMenuItem(menu.menuItemPressed)) menu.menuItemPressed = INGAME_MENU_ITEM_NONE;
        }
    }
    // Taps, and the keyboard and gamepad.
    if (takeTaps) {
        CheckEndgameMenuTaps();
        CheckEndgameMenuKeys();
    }
    UpdateMenuFocusRing();
}

void SkaterControl::UpdateAchievementReveals(float deltaTime) {
    if (menu.alreadyHadLives) ShowGUIPart(menuPanel.popupLevelCompleteNoSlamsAchievement);
    if (menu.alreadyHadTokens) ShowGUIPart(menuPanel.popupLevelCompleteAllTokensAchievement);
    if (menu.alreadyHadScore) ShowGUIPart(menuPanel.popupLevelCompleteHighScoreAchievement);

    // The new ones, in this order, one per revealDelay.
    struct Badge {
        bool earned, held;
        bool* shown;
        engine::SceneObject* picture;
    };
    const Badge badges[] = {
        {finish.achievedLives, menu.alreadyHadLives, &menu.shownLives,
         menuPanel.popupLevelCompleteNoSlamsAchievement},
        {finish.achievedTokens, menu.alreadyHadTokens, &menu.shownTokens,
         menuPanel.popupLevelCompleteAllTokensAchievement},
        {finish.achievedScore, menu.alreadyHadScore, &menu.shownScore,
         menuPanel.popupLevelCompleteHighScoreAchievement},
    };
    menu.revealTimer += deltaTime;
    for (const Badge& b : badges) {
        if (!b.earned || b.held || *b.shown) continue;
        if (menu.revealTimer > menu.revealDelay) {
            ShowGUIPart(b.picture);
            menu.revealTimer = 0;
            PlayAchievementSound();
            *b.shown = true;
        }
        break;
    }
}

std::array<SkaterControl::EndgameButton, 9> SkaterControl::EndgameMenuButtons() const {
    // The continue button is never shown and asks for nothing.
    return {{
        {menuPanel.popupButtonResume, INGAME_MENU_ITEM_RESUME},
        {menuPanel.popupButtonReplay, INGAME_MENU_ITEM_REPLAY},
        {menuPanel.popupButtonInstantReplay, INGAME_MENU_ITEM_INSTANT_REPLAY},
        {menuPanel.popupButtonNext, INGAME_MENU_ITEM_NEXT},
        {menuPanel.popupButtonVideoContinue, INGAME_MENU_ITEM_VIDEO_CONTINUE},
        {menuPanel.popupButtonTryAgain, INGAME_MENU_ITEM_TRY_AGAIN},
        {menuPanel.popupButtonMainMenu, INGAME_MENU_ITEM_MAIN_MENU},
        {menuPanel.popupButtonSoundOn, INGAME_MENU_ITEM_SOUND_ON},
        {menuPanel.popupButtonSoundOff, INGAME_MENU_ITEM_SOUND_OFF},
    }};
}

bool SkaterControl::EndgameMenuTakesPresses() const {
    const int m = menu.currentMenuMode;
    return m == MENU_ENDGAME_WIN || m == MENU_ENDGAME_LOSE || m == MENU_PAUSE || m == MENU_RACE_WON ||
           m == MENU_RACE_LOST;
}

void SkaterControl::CheckEndgameMenuTaps() {
    engine::Input& input = context().input;
    if (!input.GetMouseButtonDown(0) || !EndgameMenuTakesPresses()) return;
    const engine::Vector2 point = input.mousePosition();
    // In this order; the first hit wins.
    for (const auto& [button, item] : EndgameMenuButtons()) {
        if (!button || !CheckButtonHit(button, point)) continue;
        PressEndgameMenuButton(button, item);
        return;
    }
}

void SkaterControl::PressEndgameMenuButton(engine::SceneObject* button, int item) {
    menu.menuItemPressed = item;
    FocusMenuButton(button);
    // Turning sound on is heard at once: the switch goes on before the click.
    if (item == INGAME_MENU_ITEM_SOUND_OFF) GlobalSettings::soundEnabled = true;
    if (item != INGAME_MENU_ITEM_SOUND_ON) PlayMenuClick();
    SetButtonColor(button, menu.buttonPressedColor);
    // Leaving for another play may show an advert, right at the press.
    if (item == INGAME_MENU_ITEM_REPLAY || item == INGAME_MENU_ITEM_INSTANT_REPLAY ||
        item == INGAME_MENU_ITEM_NEXT || item == INGAME_MENU_ITEM_TRY_AGAIN) {
        if (AdsManager* ads = Adverts(); ads && ads->InterstitialAvailable()) ads->ShowInterstitial();
    }
}

void SkaterControl::GoToLevelSelect() {
    // The level select opens on the page of the current level.
    SceneFlow::PlayToLevelSelect();
}

bool SkaterControl::PerformMenuItem(int item) {
    const GlobalSettings::SaveGroup together;
    // The level being played. A menu opened by the back key on the scene's very first frame comes
    // before the level is loaded, while these are still -1 ("not known yet"); then it is the level
    // the first frame would have loaded, so no -1 is ever stored as a level or a location.
    const int locationAtStart = levelValues.locationNumberAtStart > 0
                                    ? levelValues.locationNumberAtStart
                                    : GlobalSettings::levelSelectCurrentLocationNumber;
    const int levelAtStart = levelValues.levelNumberAtStart > 0
                                 ? levelValues.levelNumberAtStart
                                 : GlobalSettings::levelSelectCurrentLevelNumber;
    if (item == INGAME_MENU_ITEM_REPLAY) {
        ShowGUIPart(hud.loadingIcon);
        GlobalSettings::levelSelectCurrentLevelNumber = levelAtStart;
        GlobalSettings::levelSelectCurrentLocationNumber = locationAtStart;
        GlobalSettings::ResetLevelSelectGame();
        SceneFlow::PlayToPlay();
        return true;
    }
    if (item == INGAME_MENU_ITEM_INSTANT_REPLAY) {
        ResetEndgameButtonColors();
        return false;
    }
    if (item == INGAME_MENU_ITEM_MAIN_MENU) {
        ShowGUIPart(hud.loadingIcon);
        if (finish.showCredits && GlobalSettings::DisplayCreditsOnFinish()) {
            SceneFlow::PlayToCredits();
        } else {
            GlobalSettings::levelSelectCurrentLocationNumber = locationAtStart;
            GlobalSettings::SaveMenuCurrentPanel(locationAtStart);
            GlobalSettings::ResetLevelSelectGame();
            GoToLevelSelect();
        }
        return true;
    }
    if (item == INGAME_MENU_ITEM_NEXT) {
        ShowGUIPart(hud.loadingIcon);
        if (finish.showCredits && GlobalSettings::DisplayCreditsOnFinish()) {
            SceneFlow::PlayToCredits();
        } else if (!finish.nextBackToMenu) {
            // The finish has already moved the level number on.
            GlobalSettings::ResetLevelSelectGame();
            SceneFlow::PlayToPlay();
        } else {
            GlobalSettings::menuCurrentPanelNumber = menu.backToMenuPanel;
            GlobalSettings::SaveMenuCurrentPanel(menu.backToMenuPanel);
            GlobalSettings::ResetLevelSelectGame();
            finish.nextBackToMenu = true;
            GoToLevelSelect();
        }
        return true;
    }
    if (item == INGAME_MENU_ITEM_RESUME) {
        HideEndgameMenu();
        return false;
    }
    if (item == INGAME_MENU_ITEM_TRY_AGAIN) {
        ShowGUIPart(hud.loadingIcon);
        GlobalSettings::levelSelectCurrentLevelNumber = levelAtStart;
        GlobalSettings::ResetLevelSelectGame();
        SceneFlow::PlayToPlay();
        return true;
    }
    if (item == INGAME_MENU_ITEM_VIDEO_CONTINUE) {
        // The continue itself comes with the reward, once the video has been watched and closed.
        if (AdsManager* ads = Adverts()) ads->ShowRewardedVideo();
        return false;
    }
    if (item == INGAME_MENU_ITEM_SOUND_ON) {
        GlobalSettings::soundEnabled = false;
        GlobalSettings::SaveSoundSettings();
        StopAllSounds();
        StopAllMovingObjectSounds();
        ResetEndgameButtonColors();
        HideGUIPart(menuPanel.popupButtonSoundOn);
        ShowGUIPart(menuPanel.popupButtonSoundOff);
        return false;
    }
    if (item == INGAME_MENU_ITEM_SOUND_OFF) {
        GlobalSettings::soundEnabled = true;
        GlobalSettings::SaveSoundSettings();
        ResetEndgameButtonColors();
        HideGUIPart(menuPanel.popupButtonSoundOff);
        ShowGUIPart(menuPanel.popupButtonSoundOn);
        return false;
    }
    return false;
}

bool SkaterControl::CheckButtonHit(const engine::SceneObject* buttonCheck, engine::Vector2 touchPos) const {
    if (!buttonCheck || !mainCameraActualCamera || !gameObject()) return false;
    const engine::Ray ray = mainCameraActualCamera->ScreenPointToRay({touchPos.x, touchPos.y, 0});
    engine::RaycastHit hit;
    if (!engine::Raycast(*gameObject()->scene(), ray, std::numeric_limits<double>::infinity(), hit))
        return false;
    for (const engine::SceneObject* o = hit.object; o; o = o->parent())
        if (o == buttonCheck) return true;
    return false;
}

bool SkaterControl::CheckButtonHit(const engine::SceneObject* buttonCheck) const {
    return CheckButtonHit(buttonCheck, context().input.mousePosition());
}

void SkaterControl::CheckAndroidBackButton() {
    const engine::Input& input = context().input;
    // The pause key closes the pause menu as the back key does (it opens it by tapping the pause
    // button, which only play takes).
    if (menu.currentMenuMode == MENU_PAUSE && Keys().Pressed(input, DesktopAction::Pause)) {
        HideEndgameMenu();
        return;
    }
    if (!input.GetKeyDown("escape")) return;
    if (menu.currentMenuMode == MENU_NONE) {
        ShowEndgameMenu(MENU_PAUSE);
        engine::Log("Current Menu MODE:" + std::to_string(menu.currentMenuMode));
    } else if (menu.currentMenuMode == MENU_PAUSE) {
        HideEndgameMenu();
    }
}

void SkaterControl::HideIngameMenu() {
    menu.showIngameMenu = false;
}
void SkaterControl::UpdateIngameMenu() {}
void SkaterControl::ShowInGameMenuAd() {}
