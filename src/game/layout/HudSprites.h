// The in-game screen's generated sprites: where each is cut from the 512 x 512 screen atlas, and the
// quads made from them at scene start and pinned to the screen corners.
#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {
class SceneObject;
}

using AtlasRect = std::array<float, 4>;  // left, top, right, bottom in atlas pixels (origin top-left)

struct HudAtlas {
    AtlasRect guiTokenCoords{2, 2, 68, 68};
    AtlasRect guiSkullCoords{71, 2, 128, 68};
    AtlasRect guiButtonPushUpCoords{1, 74, 146, 158};
    AtlasRect guiButtonPushDownCoords{147, 74, 292, 158};
    AtlasRect guiButtonTrickUpCoords{1, 164, 146, 248};
    AtlasRect guiButtonTrickDownCoords{147, 164, 292, 248};
    AtlasRect guiJoystickKnobCoords{418, 2, 509, 80};
    AtlasRect guiJoystickRingCoords{319, 90, 491, 237};
    AtlasRect guiScoreStarCoords{5, 253, 260, 508};
    AtlasRect guiPauseCoordsLight{402, 273, 497, 368};
    AtlasRect guiPauseCoordsDark{305, 273, 400, 368};
    AtlasRect guiBailedCoords{273, 402, 506, 507};
    AtlasRect guiRaceHourglass{133, 1, 175, 67};
    std::array<AtlasRect, 9> guiScoreStarCoordsSteps{{{5, 253, 90, 338},
                                                      {90, 253, 175, 338},
                                                      {175, 253, 260, 338},
                                                      {5, 338, 90, 423},
                                                      {90, 338, 175, 423},
                                                      {175, 338, 260, 423},
                                                      {5, 423, 90, 508},
                                                      {90, 423, 175, 508},
                                                      {175, 423, 260, 508}}};
    // Where the "bailed" banner sits on the screen.
    float centerX = -16.75f, centerY = -10.25f;
};

inline constexpr HudAtlas kHudAtlas{};

struct HudSprites {
    engine::MaterialPtr inGameGuiAtlasMaterial;
    std::string fastShader = "Unlit/Transparent";

    engine::SceneObject* GUI_pauseTransform = nullptr;
    engine::SceneObject* GUI_skullTransform = nullptr;
    engine::SceneObject* GUI_tokenTransform = nullptr;
    engine::SceneObject* GUI_buttonPushUpTransform = nullptr;
    engine::SceneObject* GUI_buttonPushDownTransform = nullptr;
    engine::SceneObject* GUI_buttonTrickUpTransform = nullptr;
    engine::SceneObject* GUI_buttonTrickDownTransform = nullptr;
    engine::SceneObject* GUI_joystickRingTransform = nullptr;
    engine::SceneObject* GUI_joystickKnobTransform = nullptr;
    engine::SceneObject* GUI_bailedTransform = nullptr;
    std::array<engine::SceneObject*, 9> GUI_stars{};
    engine::Vector3 joystickKnobCenter{0, 0, 0};

    // The window can change size and shape during play: the screen the layout was made for.
    int layoutScreenWidth = 0, layoutScreenHeight = 0;
};
