// What the touch controls keep between frames: the joystick picture of the manual scheme, the swipe
// under way, and the push and trick buttons.
#pragma once

#include "engine/core/Math.h"

struct ControlsState {
    // The joystick picture of the manual scheme: the knob is pushed towards the direction shown and
    // goes back to rest after joystickDelay.
    int currentJoyPosition = 0;
    float joystickMoveDist = 2.5f;
    float joystickMoveDistHorizOffset = 0.5f;
    float diagonalRatio = 0.6f;
    float lowerHalfDiagonalRatio = 0.8f;
    bool movedJoy = false;
    float joystickTimer = 0, joystickDelay = 0.5f;

    // A touch that began in the swipe area and has not yet given a trick.
    bool startedSwipe = false;
    engine::Vector2 startSwipePos{0, 0};
    int swipeButtonTouchID = -1;
    float minSwipeDistance = 10;  // pixels
    double timeSinceSwipeStart = 0;
    double swipeTimeout = 1.0;

    // The push and trick buttons: a pressed picture shows for buttonDownDelay after a press.
    bool pushButtonDown = false, trickButtonDown = false;
    float pushButtonDownTimer = 0, trickButtonDownTimer = 0;
    float buttonDownDelay = 0.1f;
    int pushButtonTouchID = -1, trickButtonTouchID = -1;  // recorded by the automatic scheme only
    // A push asked for while a push was playing, and the frame in which that push ended.
    bool pushButtonCached = false;
    bool justFinishedPushing = false;
    // The editor's development shortcuts. The desktop game has none: its keys are the bindings.
    bool keysEnabled = false;

    // For a moment after taking off or starting to fall an air trick is always allowed, once.
    float trickTimeBuffer = 0.1f;
};
