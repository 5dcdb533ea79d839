#include "game/scenes/PlaySounds.h"

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SoundClips.h"
#include "game/play/SoundSources.h"

namespace {

// A sound source on its own object under `root`, with its clip, loop and volume (its base volume
// times the player's volume), named by the field that holds it.
engine::SoundSource* MakeSound(engine::Scene& scene, const SoundClipEntry& entry, engine::SceneObject* root) {
    engine::Context& ctx = scene.context();
    engine::SceneObject* o = scene.CreateObject(std::string(entry.field), root);
    engine::SoundSource& s = o->AddComponent<engine::AudioSource>(ctx.audio())->source;
    s.name = entry.field;
    s.clip = ctx.resources.LoadClip(entry.clip, &ctx.audio());
    s.loop = entry.loop;
    s.SetVolume(entry.volume * GlobalSettings::soundVolume / 100);
    return &s;
}

}  // namespace

void BuildPlaySounds(engine::Scene& scene, SoundSources& sounds, int location) {
    engine::SceneObject* root = scene.CreateObject("Sounds");
    for (const SoundClipEntry& e : kSoundClips)
        if (engine::SoundSource** field = sounds.Field(e.field)) *field = MakeSound(scene, e, root);
    // The saw is only ever as loud as its distance makes it. Its first start comes before any
    // distance has set a volume (at the level's start, however far away the saws are): silent.
    sounds.soundSaw->SetVolume(0);
    const std::array<SoundClipEntry, 3> ride =
        RideSoundEntriesFor(GlobalSettings::currentVehicleType, location);
    sounds.sound_SKATER_OllieHit = MakeSound(scene, ride[0], root);
    sounds.sound_SKATER_Land = MakeSound(scene, ride[1], root);
    sounds.sound_SKATER_Rolling = MakeSound(scene, ride[2], root);
}
