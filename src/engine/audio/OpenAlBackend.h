// Sound through OpenAL (OpenAL Soft on Linux): voices are AL sources, clips are WAV files decoded into
// AL buffers. Without a sound device the game carries on with the silent backend.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"

namespace engine {

// Opens the default sound device; when none opens, logs one line and returns the silent backend.
std::unique_ptr<AudioBackend> OpenAudioBackend();

// Sound mixed on demand rather than by a sound card: each Render call advances every source by the
// given number of frames and hands back the mix (stereo, 16-bit, kRate frames a second). A headless
// run records its sound this way, in step with its fixed frame step and faster than real time.
class LoopbackAudio : public AudioBackend {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    // Mixes the next `frames` frames into `out` (room for frames * kChannels samples).
    virtual void Render(std::int16_t* out, std::size_t frames) = 0;
};

// The loopback device of OpenAL Soft; nothing (with the reason) when it is not available.
std::unique_ptr<LoopbackAudio> OpenLoopbackAudio(std::string& error);

// How many sound frames a run of `frames` frames of `dt` seconds has rendered in all: each frame
// renders dt x rate frames, the fractions carried on to the next frame.
std::size_t AudioFramesThrough(long frames, double dt, int rate = LoopbackAudio::kRate);

}  // namespace engine
