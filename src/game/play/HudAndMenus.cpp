// The heads-up display and the in-game menu panel (pause, level complete, game over).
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
// Elements are hidden by moving them this far back along the view axis, behind the camera.
constexpr double kHideDistance = 9999999;
constexpr double kHiddenBelow = -999999;
// The panel is put out of sight sideways while no menu is up.
constexpr double kPanelAwayX = -99999;
// Where the panel's root sits relative to the camera while a menu is up.
constexpr double kPanelOffsetX = 14.6, kPanelOffsetY = -19.5;
// The bottom slots are this far apart.
constexpr double kSlotSpacing = 14;

AdsManager* Adverts() {
    return AdsManager::Instance();
}
}  // namespace

namespace {
// Moves an element along the view axis by dz world units. The move is made in its parent's space,
// where (for the unturned, unscaled roots of the screen) it is exactly dz along z: x and y are not
// touched at all, so showing after hiding puts the element back exactly where it was.
void MoveAlongViewAxis(engine::SceneObject* t, double dz) {
    if (const engine::SceneObject* parent = t->parent()) {
        const engine::Vector3 scale = parent->lossyScale();
        engine::Vector3 local = glm::inverse(parent->rotation()) * engine::Vector3(0, 0, dz);
        local /= engine::Vector3(scale.x != 0 ? scale.x : 1, scale.y != 0 ? scale.y : 1,
                                 scale.z != 0 ? scale.z : 1);
        t->SetLocalPosition(t->localPosition() + local);
    } else {
        engine::Vector3 p = t->position();
        p.z += dz;
        t->SetPosition(p);
    }
}
}  // namespace

void SkaterControl::HideGUIPart(engine::SceneObject* t) {
    if (t && t->position().z > kHiddenBelow) MoveAlongViewAxis(t, -kHideDistance);
}

void SkaterControl::ShowGUIPart(engine::SceneObject* t) {
    if (t && t->position().z < kHiddenBelow) MoveAlongViewAxis(t, kHideDistance);
}

// ------------------------------------------------------------------ the centre message

void SkaterControl::SetGuiLevelInfoText(const std::string& theText, const std::string& subText) {
    if (levelInfoText) levelInfoText->text = theText;
    if (levelInfoShadowText) levelInfoShadowText->text = theText;
    if (levelInfoSmallerText) levelInfoSmallerText->text = subText;
    if (levelInfoSmallerShadowText) levelInfoSmallerShadowText->text = subText;
}

void SkaterControl::SetGuiLevelInfoText(const std::string& theText, bool append) {
    for (engine::TextLabel* label : {levelInfoText, levelInfoShadowText})
        if (label) label->text = append ? label->text + theText : theText;
}

void SkaterControl::SetGuiLevelInfoSubText(const std::string& subText, bool append) {
    for (engine::TextLabel* label : {levelInfoSmallerText, levelInfoSmallerShadowText})
        if (label) label->text = append ? label->text + subText : subText;
}

void SkaterControl::ShowLevelInfo() {
    ShowGUIPart(GUI_levelInfo);
    ShowGUIPart(GUI_levelInfoShadow);
    ShowGUIPart(GUI_levelInfoSmaller);
    ShowGUIPart(GUI_levelInfoSmallerShadow);
}

void SkaterControl::HideLevelInfo() {
    HideGUIPart(GUI_levelInfo);
    HideGUIPart(GUI_levelInfoShadow);
    HideGUIPart(GUI_levelInfoSmaller);
    HideGUIPart(GUI_levelInfoSmallerShadow);
}

void SkaterControl::RefreshTokenDisplay() {
    if (tokensTextMesh)
        tokensTextMesh->text = std::to_string(GlobalSettings::levelSelectTokensCollectedLevel) + "/5";
}

void SkaterControl::ColourTextLabels() {
    SetComboColoursForLocation(GlobalSettings::levelSelectCurrentLocationNumber);
    if (livesTextMesh) livesTextMesh->color = guiComboLandedColor;
    if (scoreTextMesh) scoreTextMesh->color = guiComboLandedColor;
    if (tokensTextMesh) tokensTextMesh->color = guiComboLandedColor;
    if (tricksTextMesh) tricksTextMesh->color = guiTextColor;
    const engine::Color text{1, 0.5f, 0, 1}, shadow{0.4f, 0.2f, 0, 1};
    if (levelInfoText) levelInfoText->color = text;
    if (levelInfoSmallerText) levelInfoSmallerText->color = text;
    if (levelInfoShadowText) levelInfoShadowText->color = shadow;
    if (levelInfoSmallerShadowText) levelInfoSmallerShadowText->color = shadow;
}

// ------------------------------------------------------------------ the menu panel

void SkaterControl::SetUpEndgameMenu() {
    if (popupButtonMainMenu) popupButton1Pos = popupButtonMainMenu->localPosition();
    popupButton2Pos = popupButton1Pos + engine::Vector3(kSlotSpacing, 0, 0);
    popupButton3Pos = popupButton1Pos + engine::Vector3(2 * kSlotSpacing, 0, 0);
    HideGUIPart(popupButtonInstantReplay);
    UpdateMenuFocusRing();
    for (engine::SceneObject* o :
         {popupRaceFlag1, popupRaceFlag2, popupRaceFlag3, popupRaceBackPanelLHS, popupRaceBackPanelRHS})
        HideGUIPart(o);
}

void SkaterControl::SetPopupTitleText(const std::string& theText) {
    if (popupTitleMesh) popupTitleMesh->text = theText;
    if (popupTitleShadowMesh) popupTitleShadowMesh->text = theText;
}

void SkaterControl::SetPopupScoreTexts(const std::string& scoreText, const std::string& highScoreText) {
    if (popupTextScoreMesh) popupTextScoreMesh->text = scoreText;
    if (popupTextScoreShadowMesh) popupTextScoreShadowMesh->text = scoreText;
    if (popupTextHighScoreMesh) popupTextHighScoreMesh->text = highScoreText;
    if (popupTextHighScoreShadowMesh) popupTextHighScoreShadowMesh->text = highScoreText;
}

void SkaterControl::SetButtonColor(engine::SceneObject* button, const engine::Color& color) {
    if (!button || !button->meshRenderer() || !button->meshRenderer()->sharedMaterial) return;
    button->meshRenderer()->sharedMaterial->color = color;
}

void SkaterControl::ResetEndgameButtonColors() {
    for (engine::SceneObject* b :
         {popupButtonResume, popupButtonReplay, popupButtonInstantReplay, popupButtonNext,
          popupButtonContinue, popupButtonVideoContinue, popupButtonTryAgain, popupButtonMainMenu,
          popupButtonSoundOn, popupButtonSoundOff})
        SetButtonColor(b, resetButtonColor);
}

void SkaterControl::ShowEndgameMenu(int displayMenuMode) {
    ShowInGameMenuAd();
    StopAllSounds();
    StopAllMovingObjectSounds();

    // Everything off first; each menu then shows its own elements.
    for (engine::SceneObject* o : {popupRaceFlag1,
                                   popupRaceFlag2,
                                   popupRaceFlag3,
                                   popupRaceBackPanelLHS,
                                   popupRaceBackPanelRHS,
                                   popupLevelCompleteBackPanelLHS,
                                   popupLevelCompleteBackPanelRHS,
                                   popupLevelCompleteNoSlamsAchievement,
                                   popupLevelCompleteHighScoreAchievement,
                                   popupLevelCompleteAllTokensAchievement,
                                   popupButtonContinue,
                                   popupButtonVideoContinue,
                                   popupButtonTryAgain,
                                   popupButtonResume,
                                   popupButtonNext,
                                   popupButtonMainMenu,
                                   popupButtonSoundOn,
                                   popupButtonSoundOff,
                                   popupButtonReplay,
                                   popupTitle,
                                   popupTitleShadow,
                                   popupTextScore,
                                   popupTextScoreShadow,
                                   popupTextHighScore,
                                   popupTextHighScoreShadow})
        HideGUIPart(o);

    auto atSlot = [](engine::SceneObject* button, const engine::Vector3& slot) {
        if (button) button->SetLocalPosition(slot);
    };
    // The badges the level already had before this play, on the badge panel.
    auto showHeldBadges = [&] {
        ShowGUIPart(popupLevelCompleteBackPanelRHS);
        if (alreadyHadLives) ShowGUIPart(popupLevelCompleteNoSlamsAchievement);
        if (alreadyHadTokens) ShowGUIPart(popupLevelCompleteAllTokensAchievement);
        if (alreadyHadScore) ShowGUIPart(popupLevelCompleteHighScoreAchievement);
    };
    // The sound switch sits in the middle slot and shows the state sound is in.
    auto showSoundButton = [&] {
        atSlot(popupButtonSoundOn, popupButton2Pos);
        atSlot(popupButtonSoundOff, popupButton2Pos);
        HideGUIPart(GlobalSettings::soundEnabled ? popupButtonSoundOff : popupButtonSoundOn);
    };

    if (displayMenuMode == MENU_LEVEL_COMPLETE) {
        SetPopupTitleText("LEVEL " + std::to_string(locationNumberAtStart) + "-" +
                          std::to_string(levelNumberAtStart) + " COMPLETE!");
        ShowGUIPart(popupLevelCompleteBackPanelLHS);
        ShowGUIPart(popupLevelCompleteBackPanelRHS);
        atSlot(popupButtonMainMenu, popupButton1Pos);
        atSlot(popupButtonReplay, popupButton2Pos);
        atSlot(popupButtonNext, popupButton3Pos);
        for (engine::SceneObject* o :
             {popupTextScore, popupTextScoreShadow, popupTextHighScore, popupTextHighScoreShadow})
            ShowGUIPart(o);
    } else if (displayMenuMode == MENU_GAME_OVER) {
        SetPopupTitleText("GAME OVER");
        atSlot(popupButtonMainMenu, popupButton1Pos);
        atSlot(popupButtonReplay, popupButton3Pos);
        ShowGUIPart(popupButtonVideoContinue);
        // Without a video to watch the button is drawn greyed (a tap still asks for one).
        AdsManager* ads = Adverts();
        if (!ads || !ads->RewardedVideoAvailable())
            SetButtonColor(popupButtonVideoContinue, buttonPressedColor);
        showSoundButton();
        showHeldBadges();
    } else if (displayMenuMode == MENU_PAUSE) {
        SetPopupTitleText("GAME PAUSED");
        ShowGUIPart(popupButtonResume);
        showHeldBadges();
        atSlot(popupButtonMainMenu, popupButton1Pos);
        atSlot(popupButtonReplay, popupButton3Pos);
        showSoundButton();
        currentMenuMode = MENU_PAUSE;
    }
    if (displayMenuMode == MENU_LEVEL_COMPLETE || displayMenuMode == MENU_GAME_OVER ||
        displayMenuMode == MENU_PAUSE) {
        ShowGUIPart(popupTitle);
        ShowGUIPart(popupTitleShadow);
    }

    PlayMenuClick();

    if (displayMenuMode == MENU_LEVEL_COMPLETE) {
        currentMenuMode = MENU_ENDGAME_WIN;
        if (AdsManager* ads = Adverts(); ads && ads->InterstitialAvailable()) ads->ShowInterstitial();
    } else if (displayMenuMode == MENU_RACE_WON || displayMenuMode == MENU_RACE_LOST ||
               displayMenuMode == MENU_PAUSE) {
        currentMenuMode = displayMenuMode;
    } else {
        currentMenuMode = MENU_ENDGAME_LOSE;
    }
    showEndgameMenu = true;
    FocusMainAction(displayMenuMode);
    UpdateMenuFocusRing();
}

void SkaterControl::HideEndgameMenu() {
    showEndgameMenu = false;
    currentMenuMode = MENU_NONE;
    ResumeSounds();
    if (endgameMenuParent) {
        engine::Vector3 p = endgameMenuParent->localPosition();
        p.x = kPanelAwayX;
        endgameMenuParent->SetLocalPosition(p);
    }
    ResetEndgameButtonColors();
    // A press still waiting when the panel closes (a tap and then the back key) is dropped with
    // it; otherwise it would act the next time a menu opens, untouched.
    menuItemPressed = INGAME_MENU_ITEM_NONE;
    menuPressedTimer = 0;
    menuFocusButton = nullptr;
    UpdateMenuFocusRing();
}

void SkaterControl::UpdateEndgameMenu() {
    const float dt = context().time.deltaTime();
    // 1. Back from an application pause: one frame to draw the menu, then no taps until the delay
    // is over. The drawing frame takes no taps either, so the touch that brings the game back
    // cannot press a button.
    bool takeTaps = true;
    if (wakingGameFromExit) {
        if (!allowedOneFrameToDrawEndgameMenu) {
            allowedOneFrameToDrawEndgameMenu = true;
            takeTaps = false;
        } else {
            wakingGameTimer += dt;
            if (wakingGameTimer < wakingGameDelay) return;
            wakingGameFromExit = false;
        }
    }
    // 2. The panel rides in front of the camera.
    if (endgameMenuParent && mainCamera) {
        const engine::Vector3 c = mainCamera->position();
        endgameMenuParent->SetPosition({c.x + kPanelOffsetX, c.y + kPanelOffsetY, c.z});
    }
    // 3
    if (currentMenuMode == MENU_ENDGAME_WIN) UpdateAchievementReveals(dt);
    // 4. A pressed item acts once its delay is over.
    if (menuItemPressed != INGAME_MENU_ITEM_NONE) {
        menuPressedTimer += dt;
        if (menuPressedTimer >= menuPressedDelay) {
            menuPressedTimer = 0;
            if (!PerformMenuItem(menuItemPressed)) menuItemPressed = INGAME_MENU_ITEM_NONE;
        }
    }
    // 5. Taps, and the keyboard and gamepad.
    if (takeTaps) {
        CheckEndgameMenuTaps();
        CheckEndgameMenuKeys();
    }
    UpdateMenuFocusRing();
}

void SkaterControl::UpdateAchievementReveals(float deltaTime) {
    if (alreadyHadLives) ShowGUIPart(popupLevelCompleteNoSlamsAchievement);
    if (alreadyHadTokens) ShowGUIPart(popupLevelCompleteAllTokensAchievement);
    if (alreadyHadScore) ShowGUIPart(popupLevelCompleteHighScoreAchievement);

    // The new ones, in this order, one per revealDelay.
    struct Badge {
        bool earned, held;
        bool* shown;
        engine::SceneObject* picture;
    };
    const Badge badges[] = {
        {achievedLives, alreadyHadLives, &shownLives, popupLevelCompleteNoSlamsAchievement},
        {achievedTokens, alreadyHadTokens, &shownTokens, popupLevelCompleteAllTokensAchievement},
        {achievedScore, alreadyHadScore, &shownScore, popupLevelCompleteHighScoreAchievement},
    };
    revealTimer += deltaTime;
    for (const Badge& b : badges) {
        if (!b.earned || b.held || *b.shown) continue;
        if (revealTimer > revealDelay) {
            ShowGUIPart(b.picture);
            revealTimer = 0;
            PlayAchievementSound();
            *b.shown = true;
        }
        break;
    }
}

std::array<SkaterControl::EndgameButton, 9> SkaterControl::EndgameMenuButtons() const {
    // The continue button is never shown and asks for nothing.
    return {{
        {popupButtonResume, INGAME_MENU_ITEM_RESUME},
        {popupButtonReplay, INGAME_MENU_ITEM_REPLAY},
        {popupButtonInstantReplay, INGAME_MENU_ITEM_INSTANT_REPLAY},
        {popupButtonNext, INGAME_MENU_ITEM_NEXT},
        {popupButtonVideoContinue, INGAME_MENU_ITEM_VIDEO_CONTINUE},
        {popupButtonTryAgain, INGAME_MENU_ITEM_TRY_AGAIN},
        {popupButtonMainMenu, INGAME_MENU_ITEM_MAIN_MENU},
        {popupButtonSoundOn, INGAME_MENU_ITEM_SOUND_ON},
        {popupButtonSoundOff, INGAME_MENU_ITEM_SOUND_OFF},
    }};
}

bool SkaterControl::EndgameMenuTakesPresses() const {
    const int m = currentMenuMode;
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
    menuItemPressed = item;
    FocusMenuButton(button);
    // Turning sound on is heard at once: the switch goes on before the click.
    if (item == INGAME_MENU_ITEM_SOUND_OFF) GlobalSettings::soundEnabled = true;
    if (item != INGAME_MENU_ITEM_SOUND_ON) PlayMenuClick();
    SetButtonColor(button, buttonPressedColor);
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
    const int locationAtStart =
        locationNumberAtStart > 0 ? locationNumberAtStart : GlobalSettings::levelSelectCurrentLocationNumber;
    const int levelAtStart =
        levelNumberAtStart > 0 ? levelNumberAtStart : GlobalSettings::levelSelectCurrentLevelNumber;
    if (item == INGAME_MENU_ITEM_REPLAY) {
        ShowGUIPart(loadingIcon);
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
        ShowGUIPart(loadingIcon);
        if (showCredits && GlobalSettings::DisplayCreditsOnFinish()) {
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
        ShowGUIPart(loadingIcon);
        if (showCredits && GlobalSettings::DisplayCreditsOnFinish()) {
            SceneFlow::PlayToCredits();
        } else if (!nextBackToMenu) {
            // The finish has already moved the level number on.
            GlobalSettings::ResetLevelSelectGame();
            SceneFlow::PlayToPlay();
        } else {
            GlobalSettings::menuCurrentPanelNumber = backToMenuPanel;
            GlobalSettings::SaveMenuCurrentPanel(backToMenuPanel);
            GlobalSettings::ResetLevelSelectGame();
            nextBackToMenu = true;
            GoToLevelSelect();
        }
        return true;
    }
    if (item == INGAME_MENU_ITEM_RESUME) {
        HideEndgameMenu();
        return false;
    }
    if (item == INGAME_MENU_ITEM_TRY_AGAIN) {
        ShowGUIPart(loadingIcon);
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
        HideGUIPart(popupButtonSoundOn);
        ShowGUIPart(popupButtonSoundOff);
        return false;
    }
    if (item == INGAME_MENU_ITEM_SOUND_OFF) {
        GlobalSettings::soundEnabled = true;
        GlobalSettings::SaveSoundSettings();
        ResetEndgameButtonColors();
        HideGUIPart(popupButtonSoundOff);
        ShowGUIPart(popupButtonSoundOn);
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
    if (currentMenuMode == MENU_PAUSE && Keys().Pressed(input, DesktopAction::Pause)) {
        HideEndgameMenu();
        return;
    }
    if (!input.GetKeyDown("escape")) return;
    if (currentMenuMode == MENU_NONE) {
        ShowEndgameMenu(MENU_PAUSE);
        engine::Log("Current Menu MODE:" + std::to_string(currentMenuMode));
    } else if (currentMenuMode == MENU_PAUSE) {
        HideEndgameMenu();
    }
}

void SkaterControl::HideIngameMenu() {
    showIngameMenu = false;
}
void SkaterControl::UpdateIngameMenu() {}
void SkaterControl::ShowInGameMenuAd() {}
