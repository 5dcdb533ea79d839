/*
 * Start prepares the credits once: it hides the hourglass, settles which music plays and fills the
 * text labels, the shadows copying the labels they lie behind. Update then moves through stages
 * held in flags: the pause, the scroll, one frame with the hourglass up, and the change to the
 * main menu. Scrolling moves a single parent object rather than the separate texts.
 */
#include "game/frontend/EndGameScript.h"

#include <cctype>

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

using outofsight::HideSideways;
using outofsight::kCreditsHiding;
using outofsight::ShowSideways;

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
    GlobalSettings::SetTransformRelativeToCorner(GUICorner::CORNER_TOP_RIGHT, 1, 1, loadingHourglass,
                                                 mainCamera);
    // Update shows the hourglass again with the same kCreditsHiding, so the hiding and showing
    // calls must keep using one value.
    HideSideways(loadingHourglass, kCreditsHiding);

    // The menus' music plays on when it is playing; otherwise, with sound on, this scene's own music
    // becomes the shared one (a shared one that is silent, having no clip, makes way for it).
    const MenuMusic* shared = SharedMusic();
    if (shared && shared->isPlaying()) {
        startMenuMusic = false;
    } else {
        // Set even when sound is off and no music is started, so the flag alone does not mean that
        // music is playing.
        startMenuMusic = true;
        if (GlobalSettings::soundEnabled) {
            MenuMusic::DestroyMenuMusic();
            MenuMusic::StartMenuMusic(soundMenuMusic);
        }
    }

    // The tint goes into the shared material, so anything else drawn with that same material takes
    // it too.
    if (endgameBackground && endgameBackground->meshRenderer() &&
        endgameBackground->meshRenderer()->sharedMaterial)
        endgameBackground->meshRenderer()->sharedMaterial->color = kBackgroundTint;
    titleMesh = textTitle ? textTitle->textLabel() : nullptr;
    bodyMesh = textBody ? textBody->textLabel() : nullptr;
    titleMeshShadow = textTitleShadow ? textTitleShadow->textLabel() : nullptr;
    bodyMeshShadow = textBodyShadow ? textBodyShadow->textLabel() : nullptr;
    for (engine::TextLabel* shadow : {titleMeshShadow, bodyMeshShadow})
        if (shadow) shadow->color = kShadowColour;
    // The body is filled before its shadow copies it. No title is written here, so the title's
    // shadow repeats whatever text the title label already holds.
    if (bodyMesh) bodyMesh->text = credits::kBody;
    if (bodyMesh && bodyMeshShadow) bodyMeshShadow->text = bodyMesh->text;
    if (titleMesh && titleMeshShadow) titleMeshShadow->text = titleMesh->text;
    if (engine::TextLabel* headings = textBodyHeadings ? textBodyHeadings->textLabel() : nullptr)
        headings->text = HeadingsOnly(credits::kBody);
}

// Gathers one line at a time and keeps it if it has a letter and no lower-case one. Line breaks
// are copied whether or not the line was kept, so headings stay level with the same lines of the
// body: "ART\nby us\nMUSIC" becomes "ART\n\nMUSIC".
std::string EndGameScript::HeadingsOnly(const std::string& text) {
    std::string out, line;
    const auto flush = [&] {
        bool letters = false, lower = false;
        for (const char c : line) {
            // The cast matters where char is signed: a negative value other than EOF passed to
            // isalpha or islower is undefined behaviour.
            letters = letters || std::isalpha(static_cast<unsigned char>(c));
            lower = lower || std::islower(static_cast<unsigned char>(c));
        }
        if (letters && !lower) out += line;
        line.clear();
    };
    for (const char c : text) {
        if (c == '\n') {
            flush();
            out += '\n';
        } else {
            line += c;
        }
    }
    // The last line may have no line break after it to flush it.
    flush();
    return out;
}

bool EndGameScript::AnyPress() const {
    const engine::Input& input = context().input;
    if (input.GetMouseButtonDown(0)) return true;
    // Any key but the window's own: fullscreen (F11, Alt+Return) and the picture of the screen (F12).
    const bool alt = input.GetKey("left alt") || input.GetKey("right alt");
    // Alt is passed over by itself as well, since it goes down before Return and would otherwise
    // end the credits before the fullscreen shortcut is complete.
    for (const std::string& key : input.keysDownThisFrame())
        if (key != "f11" && key != "f12" && key != "left alt" && key != "right alt" &&
            !(alt && key == "return"))
            return true;
    return false;
}

void EndGameScript::Update() {
    const float frameTime = context().time.deltaTime();
    firstLoad = false;
    if (!pauseFinished) {
        pauseTimer += frameTime;
        if (pauseTimer > pauseDelay) pauseFinished = true;
    } else {
        // Counts scrolling time only, without the pause: 41 s at 0.7 units a second is about 28.7
        // units of travel.
        timeSinceStart += frameTime;
        if (scrollingTextParent) scrollingTextParent->Translate({0, kScrollSpeed * frameTime, 0});
    }
    // Tested before the presses, so the change of scene waits for the update after the one that
    // showed the hourglass, and a press in that later frame plays no second sound.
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
