#include "game/frontend/PlaceholderMenuScript.h"

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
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

void PlaceholderMenuScript::Start() {
    loadingTextMesh = loadingPanel3DText ? loadingPanel3DText->textLabel() : nullptr;
    if (IsMenuScene()) MenuMusic::StartMenuMusic(menuMusic);
    if (sceneNumber == GlobalSettings::SCENE_MENU_A) {
        // The main menu has used the flag of a return from the level select.
        GlobalSettings::loadingMenuAFromB = false;
        passThrough_ = passThroughToPlay;
        passThroughToPlay = false;
    }
}

void PlaceholderMenuScript::Leave() {
    if (sceneNumber == GlobalSettings::SCENE_MENU_A) {
        leaving_ = true;
        SceneFlow::MainMenuToRedirect();
    } else if (sceneNumber == GlobalSettings::SCENE_MENU_B) {
        showLoadingIngame = true;
        SceneFlow::LevelSelectToPlay();
    } else if (sceneNumber == GlobalSettings::SCENE_ENDGAME) {
        leaving_ = true;
        passThroughToPlay = true;
        SceneFlow::CreditsToMainMenu();
    }
}

void PlaceholderMenuScript::Update() {
    if (IsMenuScene()) MenuMusic::KeepMenuMusicInStep();
    if (showLoadingIngame) {
        AnimateLoadingText(LoadingTextCycle::Menu, context().time.deltaTime(), animateTimer, animateDelay,
                           dotCount, loadText, loadingTextMesh);
        return;
    }
    if (leaving_) return;
    if (passThrough_ || GoPressed()) {
        passThrough_ = false;
        Leave();
    } else if (sceneNumber == GlobalSettings::SCENE_MENU_B && context().input.GetKeyDown("escape")) {
        showLoadingIngame = true;
        SceneFlow::LevelSelectToMainMenu();
    }
}
