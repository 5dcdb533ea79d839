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
    if (!controls.pushButtonDown) return;
    controls.pushButtonDownTimer += dt;
    if (controls.pushButtonDownTimer <= controls.buttonDownDelay) return;
    controls.pushButtonDown = false;
    controls.pushButtonDownTimer = 0;
    if (show) {
        ShowGUIPart(sprites.GUI_buttonPushUpTransform);
        HideGUIPart(sprites.GUI_buttonPushDownTransform);
    }
    controls.pushButtonTouchID = -1;
}

void SkaterControl::UpdateJoystick() {
    const engine::Context& ctx = context();
    const float dt = ctx.time.deltaTime();
    const bool show = GlobalSettings::showControls;

    // The pressed push picture counts down here as well, so in play it returns twice as fast.
    CountDownPushButton(dt, show);
    if (controls.movedJoy) {
        controls.joystickTimer += dt;
        if (controls.joystickTimer >= controls.joystickDelay) {
            ResetJoystick();
            controls.movedJoy = false;
            controls.joystickTimer = 0;
        }
    }
    if (controls.startedSwipe) {
        controls.timeSinceSwipeStart += dt;
        if (controls.timeSinceSwipeStart > controls.swipeTimeout) {
            controls.timeSinceSwipeStart = 0;
            controls.startedSwipe = false;
            controls.swipeButtonTouchID = -1;
        }
    }

    const engine::Input& input = ctx.input;
    for (int i = 0; i < input.touchCount(); ++i) {
        const engine::Touch& touch = input.GetTouch(i);
        const engine::Vector2 pos = touch.position;
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                // The pause button takes the whole frame.
                if (CheckButtonHit(sprites.GUI_pauseTransform, pos)) {
                    ShowEndgameMenu(MENU_PAUSE);
                    return;
                }
                if (IsSwipeArea(pos) && !controls.startedSwipe) {
                    controls.startedSwipe = true;
                    controls.startSwipePos = pos;
                    controls.swipeButtonTouchID = touch.fingerId;
                    controls.timeSinceSwipeStart = 0;
                    ResetJoystick();
                    controls.movedJoy = false;
                    controls.joystickTimer = 0;
                }
                if (IsPushArea(pos)) RequestPush();
                break;

            case engine::TouchPhase::Moved:
                if (!controls.startedSwipe || touch.fingerId != controls.swipeButtonTouchID) break;
                if (!IsSwipeArea(pos)) {
                    // The finger slid over into the push half: no swipe.
                    controls.startedSwipe = false;
                    controls.swipeButtonTouchID = -1;
                    controls.timeSinceSwipeStart = 0;
                } else if (glm::length(pos - controls.startSwipePos) > controls.minSwipeDistance) {
                    const bool airOrFlat = CanDoFirstLevelTrick();
                    const int direction = GetSwipeDirection(controls.startSwipePos, pos, airOrFlat);
                    const auto d = static_cast<std::size_t>(direction);
                    DoTrick(airOrFlat ? rideTricks.directionalJumpAndFlatTricks[d]
                                      : rideTricks.directionalGrindTricks[d]);
                    SetJoystickPosition(direction);
                    controls.startedSwipe = false;
                    controls.timeSinceSwipeStart = 0;
                    controls.swipeButtonTouchID = -1;
                }
                break;

            case engine::TouchPhase::Stationary:
                break;

            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                ResetJoystick();
                if (touch.fingerId == controls.swipeButtonTouchID) controls.swipeButtonTouchID = -1;
                if (touch.fingerId == controls.trickButtonTouchID)
                    controls.trickButtonDown = true;
                else if (touch.fingerId == controls.pushButtonTouchID)
                    controls.pushButtonDown = true;
                // Lifted without travelling far enough: a tap, and a tap jumps. When no air trick
                // is possible right now the swipe waits for its timeout instead.
                if (controls.startedSwipe && IsSwipeArea(pos) && CanDoFirstLevelTrick()) {
                    DoTrick(rideTricks.defaultJumpTrick);
                    controls.startedSwipe = false;
                    controls.timeSinceSwipeStart = 0;
                }
                break;
        }
    }
}

void SkaterControl::UpdateAutoModeButtons() {
    const engine::Context& ctx = context();
    const float dt = ctx.time.deltaTime();
    const bool show = GlobalSettings::showControls;

    if (controls.trickButtonDown) {
        controls.trickButtonDownTimer += dt;
        if (controls.trickButtonDownTimer > controls.buttonDownDelay) {
            controls.trickButtonDown = false;
            controls.trickButtonDownTimer = 0;
            if (show) {
                ShowGUIPart(sprites.GUI_buttonTrickUpTransform);
                HideGUIPart(sprites.GUI_buttonTrickDownTransform);
            }
            controls.trickButtonTouchID = -1;
        }
    }
    // The pressed push picture counts down here as well, so in play it returns twice as fast.
    CountDownPushButton(dt, show);

    const engine::Input& input = ctx.input;
    for (int i = 0; i < input.touchCount(); ++i) {
        const engine::Touch& touch = input.GetTouch(i);
        const engine::Vector2 pos = touch.position;
        if (touch.phase == engine::TouchPhase::Began) {
            if (CheckButtonHit(sprites.GUI_pauseTransform, pos)) {
                ShowEndgameMenu(MENU_PAUSE);
                return;
            }
            if (IsPushArea(pos)) {
                if (RequestPush()) controls.pushButtonTouchID = touch.fingerId;
            }
            if (IsSwipeArea(pos)) {
                if (CanDoFirstLevelTrick())
                    DoRandomTrick();
                else
                    DoRandomGrind();
                controls.trickButtonDownTimer = 0;
                controls.trickButtonDown = true;
                if (show) {
                    HideGUIPart(sprites.GUI_buttonTrickUpTransform);
                    ShowGUIPart(sprites.GUI_buttonTrickDownTransform);
                }
                controls.trickButtonTouchID = touch.fingerId;
            }
        } else if (Ended(touch.phase)) {
            if (touch.fingerId == controls.trickButtonTouchID) {
                if (show) ShowGUIPart(sprites.GUI_buttonTrickUpTransform);
            } else if (touch.fingerId == controls.pushButtonTouchID) {
                if (show) ShowGUIPart(sprites.GUI_buttonPushUpTransform);
            }
        }
    }
}

// ------------------------------------------------------------------------------ requests

bool SkaterControl::RequestPush() {
    const bool pushing = currentTrick == TRICK_PUSH;
    if (CanDoFirstLevelTrick() && currentMoveType != MOVE_GRINDING) {
        if (pushing)
            controls.pushButtonCached = true;  // it starts when the running push ends
        else if (currentMoveType == MOVE_ROLLING)
            DoTrick(TRICK_PUSH);
        controls.pushButtonDownTimer = 0;
        controls.pushButtonDown = true;
        if (GlobalSettings::showControls) {
            HideGUIPart(sprites.GUI_buttonPushUpTransform);
            ShowGUIPart(sprites.GUI_buttonPushDownTransform);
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
    if (!combo.currentComboList.empty() && IsInCloseRangeOfGrindableTile() &&
        currentMoveType != MOVE_GRINDING && !IsGrindTrick(currentTrick))
        return false;
    if (air.jumpTrickComboCount > 0 || currentMoveType == MOVE_GRINDING) return true;
    if (IsTricking()) return false;
    if (currentMoveType == MOVE_ROLLING) return true;
    if (currentMoveType != MOVE_FALLING && currentMoveType != MOVE_JUMPING)
        return currentTrick == TRICK_LAND_SOFT || currentTrick == TRICK_LAND_HARD ||
               currentTrick == TRICK_PUSH;

    // In the air: just after leaving the ground one trick is always allowed; later only away from
    // rails, and then the take-off gets no extra lift.
    const float since = currentMoveType == MOVE_FALLING ? air.lastFallTime : air.lastJumpTime;
    if (context().time.time() - since < controls.trickTimeBuffer && motion.trickBufferAllowed) {
        motion.trickBufferAllowed = false;
        return true;
    }
    if (IsInCloseRangeOfGrindableTile()) return false;
    air.preventJumpBoost = true;
    return true;
}

void SkaterControl::CheckCachedButtonMoves() {
    if (controls.pushButtonCached) {
        if (currentMoveType != MOVE_ROLLING) {
            controls.pushButtonCached = false;
        } else if (controls.justFinishedPushing) {
            DoTrick(TRICK_PUSH);
            controls.pushButtonCached = false;
        }
    }
    controls.justFinishedPushing = false;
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
    controls.movedJoy = true;
    if (!GlobalSettings::showControls || !sprites.GUI_joystickKnobTransform) return;
    controls.currentJoyPosition = newJoyPos;
    const double D = controls.joystickMoveDist, H = controls.joystickMoveDistHorizOffset,
                 r = controls.diagonalRatio, l = controls.lowerHalfDiagonalRatio;
    double x = 0, y = 0;
    switch (newJoyPos) {
        case JOY_CENTER:
            break;
        case JOY_NORTH:
            y = D;
            break;
        case JOY_EAST:
            x = D + H;
            break;
        case JOY_SOUTH:
            y = -D;
            break;
        case JOY_WEST:
            x = -(D + H);
            break;
        case JOY_NORTH_EAST:
            x = D * r, y = D * r;
            break;
        case JOY_SOUTH_EAST:
            x = D * l, y = -D * r;
            break;
        case JOY_SOUTH_WEST:
            x = -D * l, y = -D * r;
            break;
        case JOY_NORTH_WEST:
            x = -D * r, y = D * r;
            break;
        default:
            return;  // not a direction: the knob stays where it is
    }
    sprites.GUI_joystickKnobTransform->SetLocalPosition(sprites.joystickKnobCenter +
                                                        engine::Vector3(x, y, 0));
}

void SkaterControl::ResetJoystick() {
    if (!GlobalSettings::levelSelectAutoMode && GlobalSettings::showControls &&
        sprites.GUI_joystickKnobTransform)
        sprites.GUI_joystickKnobTransform->SetLocalPosition(sprites.joystickKnobCenter);
}

bool SkaterControl::ControlOverlaysShown() const {
    // A replay has no rider to steer.
    return GlobalSettings::showControls && !GlobalSettings::replayingGhost;
}

void SkaterControl::ResetAutoModeButtons() {
    if (!ControlOverlaysShown()) return;
    ShowGUIPart(sprites.GUI_buttonTrickUpTransform);
    HideGUIPart(sprites.GUI_buttonTrickDownTransform);
    ShowGUIPart(sprites.GUI_buttonPushUpTransform);
    HideGUIPart(sprites.GUI_buttonPushDownTransform);
}

void SkaterControl::ResetManualModeButtons() {
    if (!ControlOverlaysShown()) return;
    ShowGUIPart(sprites.GUI_buttonPushUpTransform);
    HideGUIPart(sprites.GUI_buttonPushDownTransform);
}

void SkaterControl::ShowControlOverlays() {
    const bool automatic = GlobalSettings::levelSelectAutoMode;
    const bool show = ControlOverlaysShown();
    // Everything hidden first, then what the scheme shows.
    for (engine::SceneObject* o : {sprites.GUI_buttonPushUpTransform, sprites.GUI_buttonPushDownTransform,
                                   sprites.GUI_buttonTrickUpTransform, sprites.GUI_buttonTrickDownTransform,
                                   sprites.GUI_joystickRingTransform, sprites.GUI_joystickKnobTransform})
        HideGUIPart(o);
    if (!show) return;
    ShowGUIPart(sprites.GUI_buttonPushUpTransform);
    if (automatic) {
        ShowGUIPart(sprites.GUI_buttonTrickUpTransform);
    } else {
        ShowGUIPart(sprites.GUI_joystickRingTransform);
        ShowGUIPart(sprites.GUI_joystickKnobTransform);
    }
}

void SkaterControl::ResetControlOverlays() {
    if (GlobalSettings::levelSelectAutoMode)
        ResetAutoModeButtons();
    else
        ResetManualModeButtons();
}
