// A sound of the menus (the button press, the switch): a source on its own scene object, playing the
// clip the menus' sound table gives its field, at the player's sound volume while sound is on.
#pragma once

#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

class MenuSound : public engine::Component {
public:
    // `field`: the controller field the sound belongs to ("soundButtonPress", "soundSwitch").
    explicit MenuSound(std::string_view field);

    // Plays at soundVolume / 100 (times the table's base volume) when sound is on; otherwise not.
    void Play();
    void Stop();
    const engine::SoundSource& source() const { return source_; }

private:
    engine::SoundSource source_;
    float baseVolume_ = 1;
};

// Plays the sound on `object` (the scene's sound object of that field), if it has one.
void PlayMenuSound(engine::SceneObject* object);
