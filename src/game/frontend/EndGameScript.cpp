#include "game/frontend/EndGameScript.h"

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLabel.h"
#include "game/frontend/CreditsText.h"
#include "game/frontend/MenuMusic.h"
#include "game/frontend/MenuSound.h"
#include "game/frontend/SceneFlow.h"
#include "game/layout/OutOfSight.h"
#include "game/persistence/GlobalSettings.h"

namespace {

// On wide screens the background is stretched across.
constexpr double kWideStretch = 1.3;
const engine::Color kBackgroundTint{0.8f, 0.8f, 0.8f, 1};
const engine::Color kShadowColour{0, 0, 0, 1};

MenuMusic* SharedMusic() {
    return GlobalSettings::soundMenuMusic ? GlobalSettings::soundMenuMusic->GetComponent<MenuMusic>()
                                          : nullptr;
}

}  // namespace

void EndGameScript::Start() {
    if (endgameBackground && GlobalSettings::IsWideScreenAspect()) {
        const engine::Vector3 s = endgameBackground->localScale();
        endgameBackground->SetLocalScale({s.x * kWideStretch, s.y, s.z});
    }
    GlobalSettings::SetTransformRelativeToCorner(GUICorner::CORNER_TOP_RIGHT, 1, 1, loadingHourglass, mainCamera);
    HideSideways(loadingHourglass, kCreditsHiding);

    // The menus' music plays on when it is playing; otherwise, with sound on, this scene's own music
    // becomes the shared one (a shared one that is silent, having no clip, makes way for it).
    const MenuMusic* shared = SharedMusic();
    if (shared && shared->isPlaying()) {
        startMenuMusic = false;
    } else {
        startMenuMusic = true;
        if (GlobalSettings::soundEnabled) {
            MenuMusic::DestroyMenuMusic();
            MenuMusic::StartMenuMusic(soundMenuMusic);
        }
    }

    if (endgameBackground && endgameBackground->meshRenderer() && endgameBackground->meshRenderer()->sharedMaterial)
        endgameBackground->meshRenderer()->sharedMaterial->color = kBackgroundTint;
    titleMesh = textTitle ? textTitle->textLabel() : nullptr;
    bodyMesh = textBody ? textBody->textLabel() : nullptr;
    titleMeshShadow = textTitleShadow ? textTitleShadow->textLabel() : nullptr;
    bodyMeshShadow = textBodyShadow ? textBodyShadow->textLabel() : nullptr;
    for (engine::TextLabel* shadow : {titleMeshShadow, bodyMeshShadow})
        if (shadow) shadow->color = kShadowColour;
    if (bodyMesh) bodyMesh->text = credits::kBody;
    if (bodyMesh && bodyMeshShadow) bodyMeshShadow->text = bodyMesh->text;
    if (titleMesh && titleMeshShadow) titleMeshShadow->text = titleMesh->text;
}

bool EndGameScript::AnyPress() const {
    const engine::Input& input = context().input;
    return input.GetMouseButtonDown(0) || !input.keysDownThisFrame().empty();
}

void EndGameScript::Update() {
    const float frameTime = context().time.deltaTime();
    firstLoad = false;
    if (!pauseFinished) {
        pauseTimer += frameTime;
        if (pauseTimer > pauseDelay) pauseFinished = true;
    } else {
        timeSinceStart += frameTime;
        if (scrollingTextParent) scrollingTextParent->Translate({0, kScrollSpeed * frameTime, 0});
    }
    if (loadMenuNextFrame) {
        SceneFlow::CreditsToMainMenu();
        return;
    }
    if (AnyPress()) {
        ShowSideways(loadingHourglass, kCreditsHiding);
        loadMenuNextFrame = true;
        PlayMenuSound(soundButtonPress);
    } else if (timeSinceStart > timeToScrollAll) {
        ShowSideways(loadingHourglass, kCreditsHiding);
        loadMenuNextFrame = true;
    }
}
