// The game's scenes by number.
#pragma once

namespace engine {
class SceneManager;
}

// Registers the builder of every scene under its scene number.
void RegisterScenes(engine::SceneManager& scenes);
