/*
 * Spreads the redirect over several updates: the first does nothing, the second asks SceneFlow to
 * move on to play, and later ones animate the loading text.
 */
#include "game/frontend/MainGameRedirection.h"

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "game/frontend/LoadingText.h"
#include "game/frontend/SceneFlow.h"

void MainGameRedirection::Start() {
    loadingTextMesh = loadingPanel3DText ? loadingPanel3DText->textLabel() : nullptr;
}

void MainGameRedirection::Update() {
    // The first frame only lets the scene show itself.
    if (!firstRun) {
        firstRun = true;
        return;
    }
    if (!startedLoad) {
        // Set before the call, so the load is requested only once.
        startedLoad = true;
        SceneFlow::RedirectToPlay();
        return;
    }
    AnimateLoadingText(LoadingTextCycle::LoadingScreen, context().time.deltaTime(), animateTimer,
                       animateDelay, dotCount, loadText, loadingTextMesh);
}
