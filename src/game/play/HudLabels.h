// The text of the in-game screen: lives, tokens, score, the trick label and the centre message with
// the smaller line under it (each with its shadow), and the loading icon.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
struct TextLabel;
}  // namespace engine

struct HudLabels {
    engine::SceneObject* GUI_lives3DText = nullptr;
    engine::SceneObject* GUI_tokens3DText = nullptr;
    engine::SceneObject* GUI_score3DText = nullptr;
    engine::SceneObject* GUI_tricks3DText = nullptr;
    engine::SceneObject* GUI_levelInfo = nullptr;
    engine::SceneObject* GUI_levelInfoShadow = nullptr;
    engine::SceneObject* GUI_levelInfoSmaller = nullptr;
    engine::SceneObject* GUI_levelInfoSmallerShadow = nullptr;
    engine::SceneObject* loadingIcon = nullptr;
    engine::TextLabel* livesTextMesh = nullptr;
    engine::TextLabel* tokensTextMesh = nullptr;
    engine::TextLabel* scoreTextMesh = nullptr;
    engine::TextLabel* tricksTextMesh = nullptr;
    engine::TextLabel* levelInfoText = nullptr;
    engine::TextLabel* levelInfoShadowText = nullptr;
    engine::TextLabel* levelInfoSmallerText = nullptr;
    engine::TextLabel* levelInfoSmallerShadowText = nullptr;
    engine::Vector3 trickTextStartPosition{0, 0, 0};
};
