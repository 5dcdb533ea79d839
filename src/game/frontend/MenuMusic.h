// The menus' music. Each menu scene carries a music object of its own; the first one to start
// becomes the shared music of GlobalSettings and survives scene loads, so the music plays on without
// a break from one menu scene to the next. Play ends it; the next menu scene adopts its own again.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

// A looping music source on its own scene object. Without the clip (or a sound device) it plays
// nothing and reports that it is not playing.
class MenuMusic : public engine::Component {
public:
    // The main menu's track and the level select's own calmer one (the menus' sound table gives
    // their clips).
    static constexpr const char* kMainMenuMusic = "soundMenuMusic";
    static constexpr const char* kLevelSelectMusic = "soundMenuMusicB";

    // `field`: the controller field the music belongs to.
    explicit MenuMusic(std::string_view field = kMainMenuMusic);

    // Plays at the track's base volume times soundVolume / 100, as every other sound of the game.
    void Play();
    void Stop();
    bool isPlaying() const { return source_.isPlaying(); }
    const engine::SoundSource& source() const { return source_; }

    // Stops the music; the shared music that goes away leaves GlobalSettings empty.
    void OnDestroy() override;

    // A menu scene's start: when there is no shared music yet, `sceneMusic` (the scene's own music
    // object) becomes it and survives scene loads; then the shared music follows the sound setting.
    static void StartMenuMusic(engine::SceneObject* sceneMusic);
    // Every menu frame: the shared music stops while sound is off, and starts (unless it is playing
    // already) while sound is on.
    static void KeepMenuMusicInStep();
    // Play's start: the shared music stops and its object is destroyed.
    static void DestroyMenuMusic();

private:
    engine::SoundSource source_;
    float baseVolume_ = 1;  // the menus' sound table's volume for the track
};
