#include "game/scenes/SceneTable.h"

#include "engine/core/SceneManager.h"
#include "game/persistence/GlobalSettings.h"
#include "game/scenes/PlayScene.h"

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(GlobalSettings::SCENE_INGAME, "ingame", BuildPlayScene);
}
