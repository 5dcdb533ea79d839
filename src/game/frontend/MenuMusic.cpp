/*
 * Lets one music object outlive the menu scene that brought it. StartMenuMusic adopts the object,
 * KeepMenuMusicInStep then matches it to the sound setting, and DestroyMenuMusic ends it; all of
 * them go through the pointer in GlobalSettings.
 */
#include "game/frontend/MenuMusic.h"

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SoundClips.h"

namespace {

// Null when there is no shared object or when it carries no MenuMusic.
MenuMusic* SharedMusic() {
    return GlobalSettings::soundMenuMusic ? GlobalSettings::soundMenuMusic->GetComponent<MenuMusic>()
                                          : nullptr;
}

}  // namespace

MenuMusic::MenuMusic(std::string_view field) : source_(engine::Context::Get().audio()) {
    engine::Context& ctx = engine::Context::Get();
    source_.name = std::string(field);
    source_.loop = true;
    if (const SoundClipEntry* e = MenuSoundClipFor(field)) {
        source_.clip = ctx.resources.LoadClip(e->clip, &ctx.audio());
        baseVolume_ = e->volume;
    }
    if (!source_.clip) engine::Log("menu music: no clip for " + std::string(field));
}

void MenuMusic::Play() {
    // The setting is read at each start: a base volume of 0.8 at soundVolume 50 gives 0.4.
    source_.SetVolume(baseVolume_ * GlobalSettings::soundVolume / 100.0f);
    source_.Play();
}

void MenuMusic::Stop() {
    source_.Stop();
}

void MenuMusic::OnDestroy() {
    source_.Stop();
    // Only the shared object may clear the pointer; a scene's own unadopted music also ends here
    // and must leave it alone.
    if (GlobalSettings::soundMenuMusic == gameObject()) GlobalSettings::soundMenuMusic = nullptr;
}

void MenuMusic::StartMenuMusic(engine::SceneObject* sceneMusic) {
    if (!GlobalSettings::soundMenuMusic && sceneMusic) {
        GlobalSettings::soundMenuMusic = sceneMusic;
        engine::Context::Get().scenes.DontDestroyOnLoad(sceneMusic);
    }
    KeepMenuMusicInStep();
}

void MenuMusic::KeepMenuMusicInStep() {
    MenuMusic* music = SharedMusic();
    if (!music) return;
    if (!GlobalSettings::soundEnabled)
        music->Stop();
    else if (!music->isPlaying())
        music->Play();
}

void MenuMusic::DestroyMenuMusic() {
    engine::SceneObject* object = GlobalSettings::soundMenuMusic;
    if (!object) return;
    if (MenuMusic* music = object->GetComponent<MenuMusic>()) music->Stop();
    if (engine::Scene* scene = object->scene()) scene->Destroy(object);
    // Cleared here so the next menu scene can adopt its own object.
    GlobalSettings::soundMenuMusic = nullptr;
}
