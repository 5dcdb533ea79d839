// Sound effects of play: the play and stop rules, the loops that follow the rider's speed, the
// loudness of a moving object by its distance, and the recovery of a loop that went silent.
#include <algorithm>
#include <array>
#include <utility>

#include "engine/audio/Audio.h"
#include "game/level/Tile.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"
#include "game/play/SoundClips.h"

namespace {

using SourceField = engine::SoundSource* SoundSources::*;
struct NamedField {
    std::string_view name;
    SourceField field;
};

// The shared sources by the names kSoundClips gives them.
constexpr std::array<NamedField, 18> kSharedFields{{
    {"soundMenuButtonHit", &SoundSources::soundMenuButtonHit},
    {"soundRailGrind", &SoundSources::soundRailGrind},
    {"soundRailHit", &SoundSources::soundRailHit},
    {"soundLedgeGrind", &SoundSources::soundLedgeGrind},
    {"soundSlam", &SoundSources::soundSlam},
    {"soundToken", &SoundSources::soundToken},
    {"soundStar", &SoundSources::soundStar},
    {"soundBoost", &SoundSources::soundBoost},
    {"soundExtraLife", &SoundSources::soundExtraLife},
    {"soundCheckPoint", &SoundSources::soundCheckPoint},
    {"soundAchievement", &SoundSources::soundAchievement},
    {"soundCarHorn", &SoundSources::soundCarHorn},
    {"soundEngine", &SoundSources::soundEngine},
    {"soundBoulder", &SoundSources::soundBoulder},
    {"soundSaw", &SoundSources::soundSaw},
    {"soundWhaleSpout", &SoundSources::soundWhaleSpout},
    {"soundSnowballExplode", &SoundSources::soundSnowballExplode},
    {"soundCliffy", &SoundSources::soundCliffy},
}};

constexpr bool EveryClipHasItsField() {
    for (const SoundClipEntry& e : kSoundClips) {
        if (std::none_of(kSharedFields.begin(), kSharedFields.end(),
                         [&](const NamedField& f) { return f.name == e.field; }))
            return false;
    }
    return kSharedFields.size() == kSoundClips.size();
}
static_assert(EveryClipHasItsField(), "every clip of kSoundClips needs its source field");

// The rolling loop's pitch changes twice as fast with speed as the grind loop's; both are 1 at
// kPitchSpeed.
constexpr double kPitchSpeed = 25;
constexpr double kRollPitchPerSpeed = 0.4;
constexpr double kGrindPitchPerSpeed = 0.2;

}  // namespace

engine::SoundSource** SoundSources::Field(std::string_view name) {
    for (const NamedField& f : kSharedFields)
        if (f.name == name) return &(this->*f.field);
    return nullptr;
}

// ----------------------------------------------------------------------------- play and stop rules

void SkaterControl::PlaySound(engine::SoundSource* target) {
    // A sound already playing goes on: a quick repeat of its event does not cut it off.
    if (!GlobalSettings::soundEnabled || !target || target->isPlaying()) return;
    target->Play();
}

void SkaterControl::StopSound(engine::SoundSource* soundSource) {
    // Stops also with sound off: turning sound off must be able to silence what plays.
    if (soundSource) soundSource->Stop();
}

bool SkaterControl::IsPlaying(const engine::SoundSource* source) {
    return source && source->isPlaying();
}

void SkaterControl::PlayDynamicSFX(engine::SoundSource* audioToPlay, float sensitivityThreshold,
                                   float distanceToObject) {
    if (!GlobalSettings::soundEnabled || !audioToPlay) return;
    if (!audioToPlay->isPlaying()) {
        // Starts at the volume it last had; the next call sets it for the distance.
        audioToPlay->Play();
        return;
    }
    audioToPlay->SetVolume(0);
    const float closeness = sensitivityThreshold - distanceToObject;
    if (closeness <= 0) {
        audioToPlay->Stop();
        return;
    }
    audioToPlay->SetVolume(closeness / sensitivityThreshold * GlobalSettings::soundVolume / 100);
}

void SkaterControl::StopAllLoopingSounds() {
    for (engine::SoundSource* s : {sounds.soundLedgeGrind, sounds.soundRailGrind, sounds.soundRolling})
        if (IsPlaying(s)) StopSound(s);
}

void SkaterControl::StopAllMovingObjectSounds() {
    for (engine::SoundSource* s :
         {sounds.soundEngine, sounds.soundBoulder, sounds.soundSaw, sounds.soundWhaleSpout})
        if (IsPlaying(s)) StopSound(s);
}

void SkaterControl::StopAllSounds() {
    for (engine::SoundSource* s : {sounds.soundRolling, sounds.soundRailGrind, sounds.soundLedgeGrind})
        StopSound(s);
    StopAllMovingObjectSounds();
}

// ----------------------------------------------------------------------------- the rider's loops

engine::SoundSource* SkaterControl::GrindLoop() {
    if (sounds.useLedgeSoundOnRails || (ground.currTile && ground.currTile->IsLedge(theSkater)))
        return sounds.soundLedgeGrind;
    return sounds.soundRailGrind;
}

void SkaterControl::UpdateRollSoundPitch() {
    // The speed against kPitchSpeed: 0 at 25 units a second, 1 at 50, -1 standing still.
    const double s = (moveVector.x - kPitchSpeed) / kPitchSpeed;
    if (currentMoveType == MOVE_GRINDING && ground.currTile) {
        if (engine::SoundSource* grind = GrindLoop())
            grind->SetPitch(static_cast<float>(1 + kGrindPitchPerSpeed * s));
    } else if (sounds.soundRolling) {
        sounds.soundRolling->SetPitch(static_cast<float>(1 + kRollPitchPerSpeed * s));
    }
}

void SkaterControl::CheckForSoundDropouts() {
    // The loop the rider's move should be heard with; in the air or crashed there is none.
    engine::SoundSource* loop = nullptr;
    if (currentMoveType == MOVE_ROLLING)
        loop = sounds.soundRolling;
    else if (currentMoveType == MOVE_GRINDING)
        loop = GrindLoop();
    if (!loop || loop->isPlaying()) return;
    // A loop the platform or another step stopped, or the switch from rolling to grinding.
    StopAllLoopingSounds();
    PlaySound(loop);
}

void SkaterControl::ResumeSounds() {
    if (currentMoveType == MOVE_ROLLING)
        PlaySound(sounds.soundRolling);
    else if (currentMoveType == MOVE_SLAMMING)
        PlaySlamSound();
    else if (currentMoveType == MOVE_GRINDING)
        PlaySound(GrindLoop());
}

// ----------------------------------------------------------------------------- the events' sounds

void SkaterControl::PlayCarHorn() {
    PlaySound(sounds.soundCarHorn);
}
void SkaterControl::PlayLandSound() {
    PlaySound(sounds.soundLand);
}
void SkaterControl::PlayRollSound() {
    PlaySound(sounds.soundRolling);
}
void SkaterControl::StopRollSound() {
    StopSound(sounds.soundRolling);
}
void SkaterControl::PlayJumpSound() {
    PlaySound(sounds.soundOllieHit);
}

void SkaterControl::SetJumpSoundVolume(float volume) {
    if (sounds.soundOllieHit) sounds.soundOllieHit->SetVolume(volume);
}

void SkaterControl::PlayLedgeGrindSound() {
    PlaySound(sounds.soundLedgeGrind);
}

void SkaterControl::PlaySlamSound() {
    // The cry can be switched off on its own in the settings.
    if (GlobalSettings::screamEnabled) PlaySound(sounds.soundSlam);
}

void SkaterControl::PlayStarSound() {
    PlaySound(sounds.soundStar);
}
void SkaterControl::PlayMenuClick() {
    PlaySound(sounds.soundMenuButtonHit);
}
void SkaterControl::PlayAchievementSound() {
    PlaySound(sounds.soundAchievement);
}
void SkaterControl::PlayCheckPointSound() {
    PlaySound(sounds.soundCheckPoint);
}
void SkaterControl::PlayTokenSound() {
    PlaySound(sounds.soundToken);
}
void SkaterControl::PlayBoostSound() {
    PlaySound(sounds.soundBoost);
}
void SkaterControl::PlayExtraLifeSound() {
    PlaySound(sounds.soundExtraLife);
}

// ----------------------------------------------------------------------------- scene start

void SkaterControl::TakeRideSounds() {
    // The ride's own take-off, landing and rolling sources play as the ride-independent ones, and go
    // by those fields' names.
    sounds.soundOllieHit = sounds.sound_SKATER_OllieHit;
    sounds.soundLand = sounds.sound_SKATER_Land;
    sounds.soundRolling = sounds.sound_SKATER_Rolling;
    for (auto [source, name] :
         {std::pair{sounds.soundOllieHit, "soundOllieHit"}, std::pair{sounds.soundLand, "soundLand"},
          std::pair{sounds.soundRolling, "soundRolling"}})
        if (source) source->name = name;
}

// ----------------------------------------------------------------------------- moving objects

namespace {

// The source of each moving object's sound.
engine::SoundSource* SourceOf(const SoundSources& sounds, MovingObjectSound sound) {
    switch (sound) {
        case MovingObjectSound::Boulder:
            return sounds.soundBoulder;
        case MovingObjectSound::Engine:
            return sounds.soundEngine;
        case MovingObjectSound::Saw:
            return sounds.soundSaw;
        case MovingObjectSound::WhaleSpout:
            return sounds.soundWhaleSpout;
        case MovingObjectSound::SnowballExplode:
            return sounds.soundSnowballExplode;
        case MovingObjectSound::Cliffy:
            return sounds.soundCliffy;
    }
    return nullptr;
}

}  // namespace

void SkaterControl::PlayDynamicSFX(MovingObjectSound audioToPlay, float sensitivityThreshold,
                                   float distanceToObject) {
    PlayDynamicSFX(SourceOf(sounds, audioToPlay), sensitivityThreshold, distanceToObject);
}

void SkaterControl::PlayMovingObjectSound(MovingObjectSound sound) {
    PlaySound(SourceOf(sounds, sound));
}

void SkaterControl::StopMovingObjectSound(MovingObjectSound sound) {
    StopSound(SourceOf(sounds, sound));
}

bool SkaterControl::IsMovingObjectSoundPlaying(MovingObjectSound sound) const {
    return IsPlaying(SourceOf(sounds, sound));
}
