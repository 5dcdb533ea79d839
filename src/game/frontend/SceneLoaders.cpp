/*
 * Requests the play scene from the scene manager directly, not through a SceneFlow road, so
 * neither loader resets the run first.
 */
#include "game/frontend/SceneLoaders.h"

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "game/persistence/GlobalSettings.h"

void LoadingSceneScript::Start() {
    loadingTextMesh = loading3DText ? loading3DText->textLabel() : nullptr;
    context().scenes.LoadSceneAsync(GlobalSettings::SCENE_INGAME);
}

void CutsceneLoader::Start() {
    context().scenes.LoadScene(GlobalSettings::SCENE_INGAME);
}
