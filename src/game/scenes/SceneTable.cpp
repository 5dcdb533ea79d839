#include "game/scenes/SceneTable.h"

#include "engine/core/SceneManager.h"
#include "game/persistence/GlobalSettings.h"
#include "game/scenes/FrontendScenes.h"
#include "game/scenes/PlayScene.h"

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(GlobalSettings::SCENE_START, "start", BuildStartScene);
    scenes.Register(GlobalSettings::SCENE_INGAME, "ingame", BuildPlayScene);
    // The credits, main menu and level select are plain stand-in screens for now.
    scenes.Register(GlobalSettings::SCENE_ENDGAME, "endgame", BuildCreditsPlaceholder);
    scenes.Register(GlobalSettings::SCENE_MENU_A, "menu_a", BuildMainMenuPlaceholder);
    scenes.Register(GlobalSettings::SCENE_MENU_B, "menu_b", BuildLevelSelectPlaceholder);
    scenes.Register(GlobalSettings::SCENE_REDIRECT, "redirect", BuildRedirectScene);
}
