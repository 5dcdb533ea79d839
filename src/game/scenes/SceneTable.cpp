/*
 * Ties each scene number from GlobalSettings to a short name and a builder in the scene manager.
 * The builders are handed over uncalled, so registering builds nothing by itself.
 */
#include "game/scenes/SceneTable.h"

#include "engine/core/SceneManager.h"
#include "game/persistence/GlobalSettings.h"
#include "game/scenes/CreditsScene.h"
#include "game/scenes/FrontendScenes.h"
#include "game/scenes/LevelSelectScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/PlayScene.h"

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(GlobalSettings::SCENE_START, "start", BuildStartScene);
    scenes.Register(GlobalSettings::SCENE_INGAME, "ingame", BuildPlayScene);
    // Number and builder names differ from here on: endgame gets the credits, menu_a the main
    // menu.
    scenes.Register(GlobalSettings::SCENE_ENDGAME, "endgame", BuildCreditsScene);
    scenes.Register(GlobalSettings::SCENE_MENU_A, "menu_a", BuildMainMenuScene);
    scenes.Register(GlobalSettings::SCENE_MENU_B, "menu_b", BuildLevelSelectScene);
    scenes.Register(GlobalSettings::SCENE_REDIRECT, "redirect", BuildRedirectScene);
}
