// A sound placed in a scene: a component holding one sound source on the scene's sound backend. The
// scene's controller keeps a pointer to the source and plays, stops and tunes it; the source stops
// and goes away with its object.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    explicit AudioSource(AudioBackend& backend) : source(backend) {}
    void OnDestroy() override { source.Stop(); }

    SoundSource source;
};

}  // namespace engine
