// Two small loaders that lead into play, for scenes that only pass through: one loads play in the
// background behind a loading text, the other loads it at once. No scene of the game holds them yet.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
struct TextLabel;
}  // namespace engine

// Loads the play scene asynchronously as its scene starts; nothing runs per frame.
class LoadingSceneScript : public engine::Component {
public:
    engine::SceneObject* loading3DText = nullptr;  // set by the scene
    engine::TextLabel* loadingTextMesh = nullptr;  // taken from loading3DText at start

    void Start() override;
};

// Loads the play scene immediately as its scene starts; nothing runs per frame.
class CutsceneLoader : public engine::Component {
public:
    void Start() override;
};
