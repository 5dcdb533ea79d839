/*
 * Prepares the GlobalSettings state a road calls for, then asks the scene manager for the target
 * scene, so the state is in place before the new scene's scripts start. Asynchronous roads also
 * hand back the load's operation, which a caller may ignore.
 */
#include "game/frontend/SceneFlow.h"

#include "engine/core/Context.h"
#include "engine/core/SceneManager.h"
#include "game/persistence/GlobalSettings.h"

namespace {

engine::SceneManager& Scenes() {
    return engine::Context::Get().scenes;
}

}  // namespace

std::shared_ptr<engine::AsyncOperation> SceneFlow::StartToMainMenu() {
    return Scenes().LoadSceneAsync(GlobalSettings::SCENE_MENU_A);
}

std::shared_ptr<engine::AsyncOperation> SceneFlow::MainMenuToLevelSelect() {
    return Scenes().LoadSceneAsync(GlobalSettings::SCENE_MENU_B);
}

void SceneFlow::MainMenuToRedirect() {
    GlobalSettings::ResetLevelSelectGame();
    Scenes().LoadScene(GlobalSettings::SCENE_REDIRECT);
}

void SceneFlow::MainMenuToCredits() {
    Scenes().LoadScene(GlobalSettings::SCENE_ENDGAME);
}

std::shared_ptr<engine::AsyncOperation> SceneFlow::LevelSelectToPlay() {
    GlobalSettings::ResetLevelSelectGame();
    return Scenes().LoadSceneAsync(GlobalSettings::SCENE_INGAME);
}

std::shared_ptr<engine::AsyncOperation> SceneFlow::LevelSelectToMainMenu() {
    // Stays true across the scene change; PlaceholderMenuScript::Start() clears it on the main
    // menu.
    GlobalSettings::loadingMenuAFromB = true;
    GlobalSettings::ResetLevelSelectGame();
    return Scenes().LoadSceneAsync(GlobalSettings::SCENE_MENU_A);
}

// Does no reset of its own, since MainMenuToRedirect() has already done it on the way into the
// redirect.
std::shared_ptr<engine::AsyncOperation> SceneFlow::RedirectToPlay() {
    return Scenes().LoadSceneAsync(GlobalSettings::SCENE_INGAME);
}

void SceneFlow::PlayToPlay() {
    Scenes().LoadScene(GlobalSettings::SCENE_INGAME);
}

// The page follows from the current level number, so level 15 opens page 1 and level 16 page 2.
void SceneFlow::PlayToLevelSelect() {
    // Levels 1 to 15 are on the first page of the level select, 16 to 30 on the second.
    GlobalSettings::currentPageNumber = GlobalSettings::levelSelectCurrentLevelNumber < 16 ? 1 : 2;
    Scenes().LoadScene(GlobalSettings::SCENE_MENU_B);
}

void SceneFlow::PlayToCredits() {
    Scenes().LoadScene(GlobalSettings::SCENE_ENDGAME);
}

void SceneFlow::CreditsToMainMenu() {
    Scenes().LoadScene(GlobalSettings::SCENE_MENU_A);
}
