// Sound through OpenAL (OpenAL Soft on Linux): voices are AL sources, clips are WAV files decoded into
// AL buffers. Without a sound device the game carries on with the silent backend.
#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace engine {

// Opens the default sound device; when none opens, logs one line and returns the silent backend.
std::unique_ptr<AudioBackend> OpenAudioBackend();

}  // namespace engine
