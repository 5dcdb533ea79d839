// The rider's animation: which frame list plays for the current trick, the five ways a list is
// played, and showing one cell of the ride's frame sheet.
#include <algorithm>

#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

void SkaterControl::UpdateSkaterFrames() {
    // First match wins: the moves every ride has, then the ride's plain grind and jumps, its other
    // grinds and its flat tricks. Anything else just shows the rider rolling.
    if (currentTrick == TRICK_LAND_SOFT) {
        UpdateLandTrick(animation.landSoftFrames);
    } else if (currentTrick == TRICK_LAND_HARD) {
        UpdateLandTrick(animation.landHardFrames);
    } else if (currentTrick == TRICK_PUSH_OFF) {
        UpdatePushOffTrick(animation.pushOffFrames);
        // The board goes down at this point of the push-off and the rider starts to roll.
        if (currentFrame == animation.pushOffStartFrame && flow.standingStill) DropBoardAndTakeOff();
    } else if (currentTrick == TRICK_VICTORY) {
        UpdatePushTrick(animation.victoryFrames);
    } else if (currentTrick == TRICK_RACE_LOST) {
        UpdatePushTrick(animation.raceLostFrames);
    } else if (currentTrick == TRICK_PUSH) {
        UpdatePushTrick(animation.pushFrames);
    } else if (currentTrick == rideTricks.defaultGrindTrick) {
        UpdateLinkTrick(TrickFramesOf(currentTrick));
    } else if (currentTrick == rideTricks.defaultJumpTrick || IsJumpTrick(currentTrick)) {
        UpdateJumpTrick(TrickFramesOf(currentTrick), animation.contactFrameNumber);
    } else if (IsGrindTrick(currentTrick)) {
        UpdateLinkTrick(TrickFramesOf(currentTrick));
    } else if (IsFlatTrick(currentTrick)) {
        UpdateJumpTrick(TrickFramesOf(currentTrick), animation.contactFrameNumber);
    } else if (currentTrick != TRICK_NONE) {
        SetSkaterFrame(animation.rollingFrame);
    }
    // With no trick the last frame shown stays.
}

bool SkaterControl::AdvanceFrameTimer() {
    // The timer restarts from 0 rather than keeping the overshoot: one step per game frame at most.
    animation.frameTimer += currentDelta;
    if (animation.frameTimer < animation.frameDelay) return false;
    animation.frameTimer = 0;
    return true;
}

namespace {

bool HasEntry(FrameList list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

void SkaterControl::UpdatePushOffTrick(FrameList trickFrames) {
    if (!AdvanceFrameTimer()) return;
    // Once its list has played the push-off keeps showing the rider rolling; it never ends itself.
    SetSkaterFrame(HasEntry(trickFrames, currentFrame) ? trickFrames[static_cast<std::size_t>(currentFrame)]
                                                       : animation.rollingFrame);
    currentFrame += 1;
}

void SkaterControl::UpdatePushTrick(FrameList trickFrames) {
    if (!AdvanceFrameTimer()) return;
    if (currentFrame == 1) OnPushStart();
    if (HasEntry(trickFrames, currentFrame)) {
        SetSkaterFrame(trickFrames[static_cast<std::size_t>(currentFrame)]);
    } else {
        TrickFinished();
        // A push waiting its turn starts this frame; do not flash the rolling pose before it.
        if (!controls.justFinishedPushing) SetSkaterFrame(animation.rollingFrame);
    }
    currentFrame += 1;
}

void SkaterControl::UpdateLandTrick(FrameList trickFrames) {
    if (!AdvanceFrameTimer()) return;
    ShowFrameOrFinish(trickFrames);
}

void SkaterControl::UpdateJumpTrick(FrameList trickFrames, int contactFrame) {
    if (!AdvanceFrameTimer()) return;
    // Air and flat tricks leave the ground on their contact frame.
    if (currentFrame == contactFrame) OnJumpStart(false);
    ShowFrameOrFinish(trickFrames);
}

void SkaterControl::ShowFrameOrFinish(FrameList trickFrames) {
    if (HasEntry(trickFrames, currentFrame)) {
        SetSkaterFrame(trickFrames[static_cast<std::size_t>(currentFrame)]);
    } else {
        TrickFinished();
        SetSkaterFrame(animation.rollingFrame);
    }
    currentFrame += 1;
}

void SkaterControl::UpdateLinkTrick(FrameList trickFrames) {
    if (!AdvanceFrameTimer()) return;
    if (trickFrames.empty()) return;
    // A grind plays its short list once and holds the last frame for as long as it lasts.
    const int last = static_cast<int>(trickFrames.size()) - 1;
    SetSkaterFrame(trickFrames[static_cast<std::size_t>(std::clamp(currentFrame, 0, last))]);
    currentFrame = std::min(currentFrame + 1, last);
}

void SkaterControl::TrickFinished() {
    if (currentTrick == TRICK_PUSH && controls.pushButtonCached) controls.justFinishedPushing = true;
    currentFrame = 0;
    currentTrick = TRICK_NONE;
}

void ShowSheetFrame(engine::Material& material, int frame, int framesAcross) {
    // Cells run left to right, top to bottom; texture v grows upward, so row 0 is at the top.
    const int column = frame % framesAcross;
    const int row = frame / framesAcross;
    const double f = RiderAnimation::frameFraction;
    material.textureOffset = {f * column, 1.0 - f - f * row};
    material.textureScale = {f, f};
}

void SkaterControl::SetSkaterFrame(int newFrame) {
    // The recording takes the rider's frame from here, whether or not there is a rider to show it.
    GlobalSettings::ghostSkaterFrame = newFrame;
    if (!animation.skaterFrames) return;
    ShowSheetFrame(*animation.skaterFrames, newFrame, animation.framesAcross);
}
