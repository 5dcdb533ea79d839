#include "game/frontend/StartSceneScript.h"

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "game/frontend/LoadingText.h"
#include "game/frontend/SceneFlow.h"
#include "game/layout/OutOfSight.h"
#include "game/persistence/GlobalSettings.h"

using outofsight::HideSideways;
using outofsight::kSplashHiding;
using outofsight::ShowSideways;

namespace {

// The native alert dialogs of the menus use this look.
constexpr int kAlertTheme = 5;

}  // namespace

void StartSceneScript::ShowObject(engine::SceneObject* object) {
    ShowSideways(object, kSplashHiding);
}

void StartSceneScript::HideObject(engine::SceneObject* object) {
    HideSideways(object, kSplashHiding);
}

void StartSceneScript::Start() {
    engine::Context& ctx = context();
    // The loading panel sits in the bottom-right corner, 80 units in from the side and 30 up.
    GlobalSettings::SetTransformRelativeToCorner(GUICorner::CORNER_BOTTOM_RIGHT, 80, 30, loadingPanelParent,
                                                 mainCamera);
    ShowObject(emberfoxLogo);
    HideObject(gritworksLogo);
    HideObject(loadingPanelParent);
    loadingTextMesh = loadingPanel3DText ? loadingPanel3DText->textLabel() : nullptr;
    ctx.targetFrameRate = 60;
    ctx.services().alertTheme = kAlertTheme;
}

void StartSceneScript::Update() {
    const float frameTime = context().time.deltaTime();
    timePass += frameTime;
    if (timePass >= timeDelay) {
        if (!secondSplash) {
            ShowObject(loadingPanelParent);
            secondSplash = true;
        }
        secondTimePass += frameTime;
        // The menu is asked for once, however long it then takes to arrive.
        if (secondTimePass > secondTimeDelay && !loadingScene) {
            loadingScene = true;
            context().screen.neverSleep = true;
            SceneFlow::StartToMainMenu();
        }
    }
    if (secondSplash)
        AnimateLoadingText(LoadingTextCycle::LoadingScreen, frameTime, animateTimer, animateDelay, dotCount,
                           loadText, loadingTextMesh);
}
