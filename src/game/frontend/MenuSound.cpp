/*
 * Ties a menu sound to the clip, loop flag and base volume found for its field at construction,
 * and reads the player's sound settings anew at every Play().
 */
#include "game/frontend/MenuSound.h"

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SoundClips.h"

MenuSound::MenuSound(std::string_view field) : source_(engine::Context::Get().audio()) {
    engine::Context& ctx = engine::Context::Get();
    source_.name = std::string(field);
    if (const SoundClipEntry* e = MenuSoundClipFor(field)) {
        source_.clip = ctx.resources.LoadClip(e->clip, &ctx.audio());
        source_.loop = e->loop;
        baseVolume_ = e->volume;
        return;
    }
    engine::Log("menu sound: no clip for " + std::string(field));
}

void MenuSound::Play() {
    if (!GlobalSettings::soundEnabled) return;
    // For example, a base volume of 0.8 with soundVolume 50 gives 0.4. It is worked out here, so a
    // changed setting takes effect from the next play.
    source_.SetVolume(baseVolume_ * GlobalSettings::soundVolume / 100.0f);
    source_.Play();
}

void MenuSound::Stop() {
    source_.Stop();
}

void PlayMenuSound(engine::SceneObject* object) {
    if (MenuSound* sound = object ? object->GetComponent<MenuSound>() : nullptr) sound->Play();
}
