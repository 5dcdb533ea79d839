// The play scene's sound sources, each held by the field that plays it (the scene builds them, with
// the clips of SoundClips.h; the controller only starts, stops and tunes them). Each source goes by
// its field's name, so the state lines list e.g. "soundRolling".
#pragma once

#include <string_view>

namespace engine {
class SoundSource;
}

struct SoundSources {
    // Menus and tips.
    engine::SoundSource* soundMenuButtonHit = nullptr;
    // The ride: take-off, landing and the rolling loop (taken from the ride's own three at scene
    // start), the grind loops and the slam cry.
    engine::SoundSource* soundOllieHit = nullptr;
    engine::SoundSource* soundLand = nullptr;
    engine::SoundSource* soundRolling = nullptr;
    engine::SoundSource* soundRailGrind = nullptr;
    engine::SoundSource* soundRailHit = nullptr;
    engine::SoundSource* soundLedgeGrind = nullptr;
    engine::SoundSource* soundSlam = nullptr;
    // Pickups and the run's events.
    engine::SoundSource* soundToken = nullptr;
    engine::SoundSource* soundStar = nullptr;
    engine::SoundSource* soundBoost = nullptr;
    engine::SoundSource* soundExtraLife = nullptr;
    engine::SoundSource* soundCheckPoint = nullptr;
    engine::SoundSource* soundAchievement = nullptr;
    engine::SoundSource* soundCarHorn = nullptr;
    // Moving objects and hazards: four loops and two one-shots.
    engine::SoundSource* soundEngine = nullptr;
    engine::SoundSource* soundBoulder = nullptr;
    engine::SoundSource* soundSaw = nullptr;
    engine::SoundSource* soundWhaleSpout = nullptr;
    engine::SoundSource* soundSnowballExplode = nullptr;
    engine::SoundSource* soundCliffy = nullptr;
    // The ride's own take-off, landing and rolling sources, as the scene built them for the ride and
    // the location played.
    engine::SoundSource* sound_SKATER_OllieHit = nullptr;
    engine::SoundSource* sound_SKATER_Land = nullptr;
    engine::SoundSource* sound_SKATER_Rolling = nullptr;

    // Grinding a rail sounds like grinding a ledge: the rail sounds are never played.
    bool useLedgeSoundOnRails = true;

    // The field of this name among the shared ones (those of kSoundClips), or nullptr.
    engine::SoundSource** Field(std::string_view name);
};
