// The clips the generator writes: each is a named job whose render function synthesises the
// sound. Effects are mono, the music stereo; loops are built so their end runs into their start.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Dsp.h"

namespace sfx {

struct Clip {
    Stereo samples;  // mono clips use only the left channel
    bool stereo = false;
};

struct ClipJob {
    std::string name;
    std::function<Clip()> render;
};

inline Clip MonoClip(Mono x) {
    Clip c;
    c.samples.l = std::move(x);
    return c;
}

std::vector<ClipJob> EffectJobs();
std::vector<ClipJob> MusicJobs();

}  // namespace sfx
