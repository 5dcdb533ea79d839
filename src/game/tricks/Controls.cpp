// Touch controls: pushes, jumps, swipes and grinds in both control schemes.
//
// The screen is split at half its larger dimension: touches at or left of the split push, touches
// right of it jump and do tricks. In the automatic scheme a tap on the right does a random trick (or a
// random grind near a rail); in the manual scheme a tap jumps and a swipe picks one of eight
// directional tricks, or one of four grinds, shown on the joystick picture.
#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

namespace {

// Swipe angles are compared against whole degrees; a swipe drawn at exactly a band's edge must not
// fall to the other side by a rounding error of the angle function.
constexpr double kAngleTolerance = 1e-7;

bool Ended(engine::TouchPhase phase) {
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}

}  // namespace

// ------------------------------------------------------------------------------ per frame

void SkaterControl::UpdateControls() {
    const float dt = context().time.deltaTime();
    CountDownPushButton(dt, GlobalSettings::showControls);
    // A slamming rider takes no orders.
    if (currentMoveType == MOVE_SLAMMING) return;

    if (GlobalSettings::levelSelectAutoMode)
        UpdateAutoModeButtons();
    else
        UpdateJoystick();
}

void SkaterControl::CountDownPushButton(float dt, bool show) {
    if (!pushButtonDown) return;
    pushButtonDownTimer += dt;
    if (pushButtonDownTimer <= buttonDownDelay) return;
    pushButtonDown = false;
    pushButtonDownTimer = 0;
    if (show) {
        ShowGUIPart(GUI_buttonPushUpTransform);
        HideGUIPart(GUI_buttonPushDownTransform);
    }
    pushButtonTouchID = -1;
}

void SkaterControl::UpdateJoystick() {
    const engine::Context& ctx = context();
    const float dt = ctx.time.deltaTime();
    const bool show = GlobalSettings::showControls;

    // The pressed push picture counts down here as well, so in play it returns twice as fast.
    CountDownPushButton(dt, show);
    if (movedJoy) {
        joystickTimer += dt;
        if (joystickTimer >= joystickDelay) {
            ResetJoystick();
            movedJoy = false;
            joystickTimer = 0;
        }
    }
    if (startedSwipe) {
        timeSinceSwipeStart += dt;
        if (timeSinceSwipeStart > swipeTimeout) {
            timeSinceSwipeStart = 0;
            startedSwipe = false;
            swipeButtonTouchID = -1;
        }
    }

    const engine::Input& input = ctx.input;
    for (int i = 0; i < input.touchCount(); ++i) {
        const engine::Touch& touch = input.GetTouch(i);
        const engine::Vector2 pos = touch.position;
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                // The pause button takes the whole frame.
                if (CheckButtonHit(GUI_pauseTransform, pos)) {
                    ShowEndgameMenu(MENU_PAUSE);
                    return;
                }
                if (IsSwipeArea(pos) && !startedSwipe) {
                    startedSwipe = true;
                    startSwipePos = pos;
                    swipeButtonTouchID = touch.fingerId;
                    timeSinceSwipeStart = 0;
                    ResetJoystick();
                    movedJoy = false;
                    joystickTimer = 0;
                }
                if (IsPushArea(pos)) RequestPush();
                break;

            case engine::TouchPhase::Moved:
                if (!startedSwipe || touch.fingerId != swipeButtonTouchID) break;
                if (!IsSwipeArea(pos)) {
                    // The finger slid over into the push half: no swipe.
                    startedSwipe = false;
                    swipeButtonTouchID = -1;
                    timeSinceSwipeStart = 0;
                } else if (glm::length(pos - startSwipePos) > minSwipeDistance) {
                    const bool airOrFlat = CanDoFirstLevelTrick();
                    const int direction = GetSwipeDirection(startSwipePos, pos, airOrFlat);
                    const auto d = static_cast<std::size_t>(direction);
                    DoTrick(airOrFlat ? directionalJumpAndFlatTricks[d] : directionalGrindTricks[d]);
                    SetJoystickPosition(direction);
                    startedSwipe = false;
                    timeSinceSwipeStart = 0;
                    swipeButtonTouchID = -1;
                }
                break;

            case engine::TouchPhase::Stationary:
                break;

            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                ResetJoystick();
                if (touch.fingerId == swipeButtonTouchID) swipeButtonTouchID = -1;
                if (touch.fingerId == trickButtonTouchID)
                    trickButtonDown = true;
                else if (touch.fingerId == pushButtonTouchID)
                    pushButtonDown = true;
                // Lifted without travelling far enough: a tap, and a tap jumps. When no air trick
                // is possible right now the swipe waits for its timeout instead.
                if (startedSwipe && IsSwipeArea(pos) && CanDoFirstLevelTrick()) {
                    DoTrick(defaultJumpTrick);
                    startedSwipe = false;
                    timeSinceSwipeStart = 0;
                }
                break;
        }
    }
}

void SkaterControl::UpdateAutoModeButtons() {
    const engine::Context& ctx = context();
    const float dt = ctx.time.deltaTime();
    const bool show = GlobalSettings::showControls;

    if (trickButtonDown) {
        trickButtonDownTimer += dt;
        if (trickButtonDownTimer > buttonDownDelay) {
            trickButtonDown = false;
            trickButtonDownTimer = 0;
            if (show) {
                ShowGUIPart(GUI_buttonTrickUpTransform);
                HideGUIPart(GUI_buttonTrickDownTransform);
            }
            trickButtonTouchID = -1;
        }
    }
    // The pressed push picture counts down here as well, so in play it returns twice as fast.
    CountDownPushButton(dt, show);

    const engine::Input& input = ctx.input;
    for (int i = 0; i < input.touchCount(); ++i) {
        const engine::Touch& touch = input.GetTouch(i);
        const engine::Vector2 pos = touch.position;
        if (touch.phase == engine::TouchPhase::Began) {
            if (CheckButtonHit(GUI_pauseTransform, pos)) {
                ShowEndgameMenu(MENU_PAUSE);
                return;
            }
            if (IsPushArea(pos)) {
                if (RequestPush()) pushButtonTouchID = touch.fingerId;
            }
            if (IsSwipeArea(pos)) {
                if (CanDoFirstLevelTrick())
                    DoRandomTrick();
                else
                    DoRandomGrind();
                trickButtonDownTimer = 0;
                trickButtonDown = true;
                if (show) {
                    HideGUIPart(GUI_buttonTrickUpTransform);
                    ShowGUIPart(GUI_buttonTrickDownTransform);
                }
                trickButtonTouchID = touch.fingerId;
            }
        } else if (Ended(touch.phase)) {
            if (touch.fingerId == trickButtonTouchID) {
                if (show) ShowGUIPart(GUI_buttonTrickUpTransform);
            } else if (touch.fingerId == pushButtonTouchID) {
                if (show) ShowGUIPart(GUI_buttonPushUpTransform);
            }
        }
    }
}

// ------------------------------------------------------------------------------ requests

bool SkaterControl::RequestPush() {
    const bool pushing = currentTrick == TRICK_PUSH;
    if (CanDoFirstLevelTrick() && currentMoveType != MOVE_GRINDING) {
        if (pushing)
            pushButtonCached = true;  // it starts when the running push ends
        else if (currentMoveType == MOVE_ROLLING)
            DoTrick(TRICK_PUSH);
        pushButtonDownTimer = 0;
        pushButtonDown = true;
        if (GlobalSettings::showControls) {
            HideGUIPart(GUI_buttonPushUpTransform);
            ShowGUIPart(GUI_buttonPushDownTransform);
        }
    }
    return !pushing;
}

int SkaterControl::GetSwipeDirection(engine::Vector2 start, engine::Vector2 current,
                                     bool airOrFlatTrick) const {
    const bool up = current.y > start.y;
    const bool right = current.x > start.x;
    if (!airOrFlatTrick) {
        // Grinds only know the four diagonals.
        if (right) return up ? JOY_NORTH_EAST : JOY_SOUTH_EAST;
        return up ? JOY_NORTH_WEST : JOY_SOUTH_WEST;
    }
    const engine::Vector2 d = current - start;
    // The unsigned angle from the +x axis, 0 to 180 degrees; a level swipe counts as going down.
    const double a = std::atan2(std::abs(d.y), d.x) * engine::kRadToDeg;
    if (a <= 25 + kAngleTolerance) return JOY_EAST;
    if (a <= 65 + kAngleTolerance) return up ? JOY_NORTH_EAST : JOY_SOUTH_EAST;
    if (a <= 115 + kAngleTolerance) return up ? JOY_NORTH : JOY_SOUTH;
    if (a <= 155 + kAngleTolerance) return up ? JOY_NORTH_WEST : JOY_SOUTH_WEST;
    return JOY_WEST;
}

bool SkaterControl::CanDoFirstLevelTrick() {
    // Near a rail with a combo going, the next move should be a grind.
    if (!currentComboList.empty() && IsInCloseRangeOfGrindableTile() && currentMoveType != MOVE_GRINDING &&
        !IsGrindTrick(currentTrick))
        return false;
    if (jumpTrickComboCount > 0 || currentMoveType == MOVE_GRINDING) return true;
    if (IsTricking()) return false;
    if (currentMoveType == MOVE_ROLLING) return true;
    if (currentMoveType != MOVE_FALLING && currentMoveType != MOVE_JUMPING)
        return currentTrick == TRICK_LAND_SOFT || currentTrick == TRICK_LAND_HARD ||
               currentTrick == TRICK_PUSH;

    // In the air: just after leaving the ground one trick is always allowed; later only away from
    // rails, and then the take-off gets no extra lift.
    const float since = currentMoveType == MOVE_FALLING ? lastFallTime : lastJumpTime;
    if (context().time.time() - since < trickTimeBuffer && trickBufferAllowed) {
        trickBufferAllowed = false;
        return true;
    }
    if (IsInCloseRangeOfGrindableTile()) return false;
    preventJumpBoost = true;
    return true;
}

void SkaterControl::CheckCachedButtonMoves() {
    if (pushButtonCached) {
        if (currentMoveType != MOVE_ROLLING) {
            pushButtonCached = false;
        } else if (justFinishedPushing) {
            DoTrick(TRICK_PUSH);
            pushButtonCached = false;
        }
    }
    justFinishedPushing = false;
}

// ------------------------------------------------------------------------------ screen areas

bool SkaterControl::IsPushArea(engine::Vector2 pushPos) const {
    return pushPos.x <= GlobalSettings::GetMaxScreenDimension() * 0.5f;
}

bool SkaterControl::IsSwipeArea(engine::Vector2 swipeStartPos) const {
    return GlobalSettings::GetMaxScreenDimension() * 0.5f < swipeStartPos.x;
}

bool SkaterControl::IsThumbInsideBounds(engine::Vector2 touchPosition, const ScreenRect& analogBounds) {
    return touchPosition.x >= analogBounds.x && touchPosition.x < analogBounds.x + analogBounds.width &&
           touchPosition.y >= analogBounds.y && touchPosition.y < analogBounds.y + analogBounds.height;
}

std::vector<engine::Vector2> SkaterControl::ArrayListToVector2(
    const std::vector<engine::Vector2>& targetList) {
    return std::vector<engine::Vector2>(targetList.begin(), targetList.end());
}

// ------------------------------------------------------------------------------ pictures

void SkaterControl::SetJoystickPosition(int newJoyPos) {
    movedJoy = true;
    if (!GlobalSettings::showControls || !GUI_joystickKnobTransform) return;
    currentJoyPosition = newJoyPos;
    const double D = joystickMoveDist, H = joystickMoveDistHorizOffset, r = diagonalRatio,
                 l = lowerHalfDiagonalRatio;
    double x = 0, y = 0;
    if (newJoyPos == JOY_CENTER) {
    } else if (newJoyPos == JOY_NORTH) {
        y = D;
    } else if (newJoyPos == JOY_EAST) {
        x = D + H;
    } else if (newJoyPos == JOY_SOUTH) {
        y = -D;
    } else if (newJoyPos == JOY_WEST) {
        x = -(D + H);
    } else if (newJoyPos == JOY_NORTH_EAST) {
        x = D * r, y = D * r;
    } else if (newJoyPos == JOY_SOUTH_EAST) {
        x = D * l, y = -D * r;
    } else if (newJoyPos == JOY_SOUTH_WEST) {
        x = -D * l, y = -D * r;
    } else if (newJoyPos == JOY_NORTH_WEST) {
        x = -D * r, y = D * r;
    } else {
        return;  // not a direction: the knob stays where it is
    }
    GUI_joystickKnobTransform->SetLocalPosition(joystickKnobCenter + engine::Vector3(x, y, 0));
}

void SkaterControl::ResetJoystick() {
    if (!GlobalSettings::levelSelectAutoMode && GlobalSettings::showControls && GUI_joystickKnobTransform)
        GUI_joystickKnobTransform->SetLocalPosition(joystickKnobCenter);
}

void SkaterControl::ResetAutoModeButtons() {
    if (!GlobalSettings::showControls) return;
    ShowGUIPart(GUI_buttonTrickUpTransform);
    HideGUIPart(GUI_buttonTrickDownTransform);
    ShowGUIPart(GUI_buttonPushUpTransform);
    HideGUIPart(GUI_buttonPushDownTransform);
}

void SkaterControl::ResetManualModeButtons() {
    if (!GlobalSettings::showControls) return;
    ShowGUIPart(GUI_buttonPushUpTransform);
    HideGUIPart(GUI_buttonPushDownTransform);
}

void SkaterControl::ShowControlOverlays() {
    const bool automatic = GlobalSettings::levelSelectAutoMode;
    const bool show = GlobalSettings::showControls;
    // Everything hidden first, then what the scheme shows.
    for (engine::SceneObject* o :
         {GUI_buttonPushUpTransform, GUI_buttonPushDownTransform, GUI_buttonTrickUpTransform,
          GUI_buttonTrickDownTransform, GUI_joystickRingTransform, GUI_joystickKnobTransform})
        HideGUIPart(o);
    if (!show) return;
    ShowGUIPart(GUI_buttonPushUpTransform);
    if (automatic) {
        ShowGUIPart(GUI_buttonTrickUpTransform);
    } else {
        ShowGUIPart(GUI_joystickRingTransform);
        ShowGUIPart(GUI_joystickKnobTransform);
    }
}

void SkaterControl::ResetControlOverlays() {
    if (GlobalSettings::levelSelectAutoMode)
        ResetAutoModeButtons();
    else
        ResetManualModeButtons();
}
