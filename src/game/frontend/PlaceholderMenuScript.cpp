/*
 * Runs one class for three scenes, told apart by sceneNumber. Start() reads the saved state a menu
 * scene needs, Update() waits for a press, and Leave() turns it into a SceneFlow road, on the
 * menus through PressLocationPanel() or StartLevel(). Once a road is taken, showLoadingIngame or
 * leaving_ keeps Update() from reading input again, so it is not taken twice. The static
 * passThroughToPlay outlives the credits' component and is picked up by the next main menu's
 * Start().
 */
#include "game/frontend/PlaceholderMenuScript.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"
#include "game/frontend/LoadingText.h"
#include "game/frontend/MenuMusic.h"
#include "game/frontend/SceneFlow.h"
#include "game/persistence/GlobalSettings.h"

bool PlaceholderMenuScript::passThroughToPlay = false;

bool PlaceholderMenuScript::IsMenuScene() const {
    return sceneNumber == GlobalSettings::SCENE_MENU_A || sceneNumber == GlobalSettings::SCENE_MENU_B;
}

bool PlaceholderMenuScript::GoPressed() const {
    const engine::Input& input = context().input;
    return input.GetMouseButtonDown(0) || input.GetKeyDown("return") || input.GetKeyDown("space") ||
           input.GetKeyDown("keypad enter") || input.GetKeyDown("pad a");
}

int PlaceholderMenuScript::LocationPanelToPress() {
    const int panel = GlobalSettings::menuCurrentPanelNumber;
    // The range test has to come first, because panel - 1 is an array index below.
    if (panel < 1 || panel > GlobalSettings::numberOfLocations) return 1;
    // A locked location cannot be chosen; the first one is always open.
    if (panel != 1 && GlobalSettings::numberOfLevelsUnlocked[panel - 1] <= 0) return 1;
    return panel;
}

int PlaceholderMenuScript::NextLevelToPlay(int locationNumber) {
    if (locationNumber < 1 || locationNumber > GlobalSettings::numberOfLocations) return 0;
    const int unlocked = std::min(GlobalSettings::numberOfLevelsUnlocked[locationNumber - 1],
                                  GlobalSettings::numberOfLevelsPerLocation);
    if (unlocked <= 0) return 0;
    // With 7 levels open, 6 completed gives level 7; 7 completed gives 8, which is not open, so
    // the answer stays 7.
    const int next = GlobalSettings::numberOfLevelsCompleted[locationNumber - 1] + 1;
    return next <= unlocked ? next : unlocked;
}

void PlaceholderMenuScript::Start() {
    loadingTextMesh = loadingPanel3DText ? loadingPanel3DText->textLabel() : nullptr;
    if (sceneNumber == GlobalSettings::SCENE_MENU_A) {
        MenuMusic::StartMenuMusic(menuMusic);
        // What the main menu reads back at its start; on a launch's first visit the first-launch
        // step has already run at boot and does nothing here.
        GlobalSettings::LoadLevelSelectUserData();
        GlobalSettings::LoadAchievements();
        GlobalSettings::RunFirstLaunchStep();
        GlobalSettings::LoadLevelScores();
        // The main menu has used the flag of a return from the level select.
        GlobalSettings::loadingMenuAFromB = false;
        // The flag moves into this instance and is cleared at once, so only this visit to the main
        // menu skips the press; a later one waits as usual.
        passThrough_ = passThroughToPlay;
        passThroughToPlay = false;
    } else if (sceneNumber == GlobalSettings::SCENE_MENU_B) {
        // The level select counts every entry, and shows the location chosen in the main menu.
        GlobalSettings::LoadLevelSelectUserData();
        GlobalSettings::CountTimesPlayed();
        GlobalSettings::SaveTimesPlayed();
        MenuMusic::StartMenuMusic(menuMusic);
        GlobalSettings::LoadAchievements();
        // Panel 5 is not taken over, so the level select's location number then keeps its earlier
        // value.
        if (GlobalSettings::menuCurrentPanelNumber != 5)
            GlobalSettings::levelSelectCurrentLocationNumber = GlobalSettings::menuCurrentPanelNumber;
        GlobalSettings::LoadLevelScores();
        if (engine::TextLabel* label = hint ? hint->textLabel() : nullptr) {
            // The same call as in Leave(), so the hint names the level a press will start.
            const int level = NextLevelToPlay(GlobalSettings::menuCurrentPanelNumber);
            label->text = level > 0 ? "Tap to play level " +
                                          std::to_string(GlobalSettings::menuCurrentPanelNumber) + "-" +
                                          std::to_string(level)
                                    : "No level of this location is open";
        }
    }
}

void PlaceholderMenuScript::PressLocationPanel(int locationNumber) {
    // The panel and the fresh run it may start are saved as one.
    const GlobalSettings::SaveGroup together;
    GlobalSettings::SaveMenuCurrentPanel(locationNumber);
    // With 0 or 1 open levels this goes to level 1-1 at once; from 2 open levels on, the level
    // select is loaded.
    if (locationNumber == 1 && GlobalSettings::numberOfLevelsUnlocked[0] <= 1) {
        // A fresh progression: the first level, straight into play.
        GlobalSettings::levelSelectCurrentLocationNumber = 1;
        GlobalSettings::levelSelectCurrentLevelNumber = 1;
        // The redirect road shows no loading text, so leaving_ blocks further input in place of
        // showLoadingIngame.
        leaving_ = true;
        SceneFlow::MainMenuToRedirect();
        return;
    }
    showLoadingIngame = true;
    SceneFlow::MainMenuToLevelSelect();
}

void PlaceholderMenuScript::StartLevel(int levelNumber) {
    GlobalSettings::levelSelectMode = true;
    GlobalSettings::resetStartLevel = levelNumber;
    GlobalSettings::ResetLevelSelectGame();
    // LevelSelectToPlay() runs ResetLevelSelectGame() once more after these two are set, so that
    // reset must leave them alone or the chosen level is lost.
    GlobalSettings::levelSelectCurrentLocationNumber = GlobalSettings::menuCurrentPanelNumber;
    GlobalSettings::levelSelectCurrentLevelNumber = levelNumber;
    showLoadingIngame = true;
    SceneFlow::LevelSelectToPlay();
}

void PlaceholderMenuScript::Leave() {
    if (sceneNumber == GlobalSettings::SCENE_MENU_A) {
        PressLocationPanel(LocationPanelToPress());
    } else if (sceneNumber == GlobalSettings::SCENE_MENU_B) {
        const int level = NextLevelToPlay(GlobalSettings::menuCurrentPanelNumber);
        // With 0 nothing is loaded and no flag is set: the screen stays and keeps taking input,
        // Escape included.
        if (level > 0) {
            StartLevel(level);
        } else {
            engine::Log("Level select: no level of location " +
                        std::to_string(GlobalSettings::menuCurrentPanelNumber) + " is open");
        }
    } else if (sceneNumber == GlobalSettings::SCENE_ENDGAME) {
        leaving_ = true;
        passThroughToPlay = true;
        SceneFlow::CreditsToMainMenu();
    }
}

void PlaceholderMenuScript::Update() {
    // Comes before the early returns, so the music is kept in step while a load is running too.
    if (IsMenuScene()) MenuMusic::KeepMenuMusicInStep();
    if (showLoadingIngame) {
        AnimateLoadingText(LoadingTextCycle::Menu, context().time.deltaTime(), animateTimer, animateDelay,
                           dotCount, loadText, loadingTextMesh);
        return;
    }
    if (leaving_) return;
    // Going on wins over Escape when both arrive in one frame.
    if (passThrough_ || GoPressed()) {
        passThrough_ = false;
        Leave();
    } else if (sceneNumber == GlobalSettings::SCENE_MENU_B && context().input.GetKeyDown("escape")) {
        showLoadingIngame = true;
        SceneFlow::LevelSelectToMainMenu();
    }
}
