// The play controller's own state: the game states, the frame loop's timers and flags, the camera
// with the parallax layer, and the level being played.
#pragma once

#include <string>

#include "engine/core/Math.h"

struct GameStates {
    static constexpr int GAME_STATE_READY = 2;
    static constexpr int GAME_STATE_PLAYING = 3;
    static constexpr int GAME_STATE_LEVEL_FINISHED = 4;
    static constexpr int GAME_STATE_GAME_OVER = 5;
    static constexpr int GAME_STATE_TRICK_TIP = 6;
};

// The timers and flags of the frame loop (SkaterControl.cpp).
struct PlayFlow {
    float readyTimer = 0, readyDelay = 1;
    float trickTipTimer = 0, trickTipDelay = 1.4f;
    float slamTimer = 0, slamDelay = 2;
    float finishTimer = 0, finishDelay = 2;
    float timeSinceCarHorn = 0;

    bool firstRun = true;
    bool gameStarted = false;
    bool resumingGame = false;
    bool standingStill = false;
    bool showTrickTip = false;
    bool finishNextFrame = false;

    // The level could not be loaded: the scene shows the message, never enters play, and goes back
    // to the level select after a moment (or at once on a tap or a key).
    bool levelLoadFailed = false;
    std::string levelLoadError;
    float levelLoadFailedTimer = 0, levelLoadFailedDelay = 4;
};

// The camera locked to the rider, the screen roots riding with it, and the midground layer that
// slides with the camera's progress through the level.
struct CameraRig {
    engine::Vector3 cameraStartPos{0, 0, 0};
    engine::Vector3 prevSkaterPos{0, 0, 0};
    bool prevSkaterPosSet = false;
    float mainCameraOffsetX = 10, mainCameraOffsetY = -5;
    engine::Vector3 endgameMenuParentStartPosition{0, 0, 0};
    engine::Vector3 inGameGuiParentStartPosition{0, 0, 0};

    float midLayerStartX = 24, midLayerEndX = -15, midLayerStartY = -11, midLayerEndY = 20;
    float mainCamStartX = 0, mainCamStartY = 0, mainCamEndX = 0, mainCamEndY = 0;
    float mainCamFractionX = 0, mainCamFractionY = 0, newLayerXPos = 0, newLayerYPos = 0;
    float ingameMenuOrthoSize = 28;
    bool isIpad = false, isRetina = false;
};

// The level being played, as the first frame loaded it.
struct LevelValues {
    float tileWidth = 10, tileHeight = 10;
    int locationNumberForObjects = 1;
    int levelNumberAtStart = -1, locationNumberAtStart = -1;
};
