// The play scene's sound sources: every sound of play on its own object, and the ride's own
// take-off, landing and rolling sources for the ride and the location played.
#pragma once

namespace engine {
class Scene;
}
struct SoundSources;

void BuildPlaySounds(engine::Scene& scene, SoundSources& sounds, int location);
