// The ghost rider in play: recording the rider every playing frame, playing a loaded ghost back by
// its time stamps, the switch that chooses which ghost shows, and --replay, where the ghost is the
// only rider.
#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLabel.h"
#include "game/persistence/DesktopSettings.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"
#include "game/tricks/KeyBindings.h"
#include "game/tricks/TrickTable.h"

namespace {

// Two records further apart than this in one step are a restart at a checkpoint, not a movement:
// the ghost jumps rather than sliding across the level between them.
constexpr double kLongestGhostStep = 20;
// The ghost restarts at its first record this close behind the rider's restart point, or past it.
constexpr double kRestartSlack = 0.5;

int LoadedFrames() {
    return std::clamp(static_cast<int>(GlobalSettings::ghostNumberOfFrames), 0,
                      GlobalSettings::maxGhostFrames);
}

void ClearPlayback() {
    GlobalSettings::FlushGhost();
    GlobalSettings::ghostNumberOfFrames = 0;
    GlobalSettings::playbackGhostFrameCount = 0;
    GlobalSettings::ghostFinishTimeLoaded = 0;
    GlobalSettings::playbackGhostIsBest = false;
}

}  // namespace

// --- Recording

void SkaterControl::UpdateGhostRecord() {
    ghost.ghostRecordTimer += currentDelta;
    int& n = GlobalSettings::ghostFrameCount;
    if (!GlobalSettings::recordingGhost || currentGameState == GAME_STATE_LEVEL_FINISHED ||
        n >= GlobalSettings::maxGhostFrames || !theSkater)
        return;
    // At 20000 frames (more than five minutes at 60 a second) the recording silently stops.
    const auto k = static_cast<std::size_t>(n);
    GlobalSettings::recordGhostPositions[k] = theSkater->position();
    GlobalSettings::recordGhostRotations[k] = theSkater->rotation();
    GlobalSettings::recordGhostTimeSlices[k] = ghost.ghostRecordTimer;
    GlobalSettings::recordGhostFrameIndex[k] = GlobalSettings::ghostSkaterFrame;
    ++n;
}

void SkaterControl::StartGhostRecording() {
    if (ghost.recordingEnded || GlobalSettings::replayingGhost) return;
    GlobalSettings::recordingGhost = true;
}

void SkaterControl::EndGhostRecording(bool finished, int levelScore) {
    if (ghost.recordingEnded || GlobalSettings::replayingGhost) return;
    ghost.recordingEnded = true;
    GlobalSettings::recordingGhost = false;
    const int loc = levelValues.locationNumberAtStart, lvl = levelValues.levelNumberAtStart;
    // A level text from disk is not the level of its numbers: its runs are not kept as that level's.
    if (finished && !GlobalSettings::useCustomLevel &&
        GlobalSettings::KeepBestGhost(loc, lvl, GlobalSettings::currentVehicleType, levelScore))
        engine::Log("A new best run of level " + std::to_string(loc) + "-" + std::to_string(lvl) +
                    " is kept (" + std::to_string(levelScore) + " points)");
    GlobalSettings::SaveGhost(lvl);
}

// --- Playback

void SkaterControl::SetUpGhost() {
    GlobalSettings::ResetGhostRecordAndPlayback();
    GlobalSettings::recordingGhost = false;
    GlobalSettings::playbackGhost = false;
    ghost.ghostRecordTimer = 0;
    ghost.ghostPlaybackTimer = 0;
    ghost.recordingEnded = false;
    ghost.playbackOver = false;
    HideGhost();
    HideGUIPart(ghost.GUI_ghostModeText);
    if (GlobalSettings::replayingGhost) {
        // The ghost is the only rider, drawn whole.
        if (theSkater)
            if (engine::MeshRenderer* r = theSkater->meshRenderer()) r->enabled = false;
        if (ghost.ghostSkaterFrames) ghost.ghostSkaterFrames->color.a = 1;
    }
}

bool SkaterControl::LoadGhostForPlay() {
    const int loc = levelValues.locationNumberAtStart, lvl = levelValues.levelNumberAtStart;
    bool loaded = false;
    if (GlobalSettings::replayingGhost) {
        const std::string& bytes = GlobalSettings::replayGhostBytes;
        loaded = GlobalSettings::LoadGhostResource(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                   bytes.size());
        GlobalSettings::playbackGhostRide = GlobalSettings::currentVehicleType;
    } else if (GlobalSettings::useCustomLevel || GlobalSettings::ghostMode == GhostMode::Off) {
        // No ghost of the level's numbers belongs to a level text from disk.
        ClearPlayback();
    } else if (GlobalSettings::ghostMode == GhostMode::Demo) {
        loaded = GlobalSettings::LoadDemoGhost(loc, lvl);
    } else {
        loaded = GlobalSettings::LoadGhost(loc, lvl);
    }
    GlobalSettings::playbackGhost = loaded && LoadedFrames() > 0;
    if (ghost.ghostSkaterFrames) {
        const auto ride = static_cast<std::size_t>(GlobalSettings::playbackGhostRide);
        const char* sheet = kRideFrames[ride < kRideFrames.size() ? ride : 0].sheet;
        ghost.ghostSkaterFrames->mainTexture = context().resources.LoadTexture(sheet);
    }
    return GlobalSettings::playbackGhost;
}

void SkaterControl::RestartGhostPlayback() {
    ghost.playbackOver = false;
    ghost.ghostPlaybackTimer = 0;
    GlobalSettings::playbackGhostFrameCount = 0;
    const int n = LoadedFrames();
    if (n > 0 && theSkater) {
        // The first moment the ghost was where the rider stands now: its clock starts from there, so
        // the two set off together.
        const double x = theSkater->position().x;
        int i = 0;
        while (i < n && GlobalSettings::ghostPositions[static_cast<std::size_t>(i)].x < x - kRestartSlack)
            ++i;
        const auto& times = GlobalSettings::ghostTimeSlices;
        if (i < n) {
            GlobalSettings::playbackGhostFrameCount = i;
            ghost.ghostPlaybackTimer = times[static_cast<std::size_t>(i)] - times[0];
        } else {
            // The ghost never got this far: it has nothing to show from here.
            ghost.ghostPlaybackTimer = times[static_cast<std::size_t>(n - 1)] + 1;
        }
    }
    PlaceGhost();
}

void SkaterControl::UpdateGhostPlayback() {
    // The clock runs while the rider rides (and on through the finish), shown or not, so a ghost
    // switched on later is where its run has got to; it stands still from the frame that puts the
    // rider back at a checkpoint.
    if (currentGameState != GAME_STATE_PLAYING && currentGameState != GAME_STATE_LEVEL_FINISHED) return;
    ghost.ghostPlaybackTimer += currentDelta;
    if (GlobalSettings::playbackGhost) PlaceGhost();
}

void SkaterControl::PlaceGhost() {
    const int n = LoadedFrames();
    if (!GlobalSettings::playbackGhost || n == 0 || !theGhostSkater) {
        HideGhost();
        return;
    }
    const auto& times = GlobalSettings::ghostTimeSlices;
    const auto& positions = GlobalSettings::ghostPositions;
    const float clock = ghost.ghostPlaybackTimer;
    // The ghost's run is over once its clock passes the last record.
    if (clock > times[static_cast<std::size_t>(n - 1)]) {
        ghost.playbackOver = true;
        HideGhost();
        return;
    }
    // The record at or before the clock; the clock only moves on, so this walks a step or two.
    int& k = GlobalSettings::playbackGhostFrameCount;
    k = std::clamp(k, 0, n - 1);
    while (k + 1 < n && times[static_cast<std::size_t>(k + 1)] <= clock)
        ++k;
    const auto a = static_cast<std::size_t>(k);
    engine::Vector3 p = positions[a];
    engine::Quaternion q = GlobalSettings::ghostRotations[a];
    if (k + 1 < n) {
        // Between two records by the time stamps, so the ghost moves smoothly at any frame rate.
        const auto b = a + 1;
        const double span = static_cast<double>(times[b]) - times[a];
        if (span > 0 && clock > times[a] && glm::length(positions[b] - p) < kLongestGhostStep) {
            const double f = std::clamp((clock - times[a]) / span, 0.0, 1.0);
            p += (positions[b] - p) * f;
            q = engine::Slerp(q, GlobalSettings::ghostRotations[b], f);
        }
    }
    SetGhostSkaterFrame(GlobalSettings::ghostFrameIndex[a]);
    // Drawn just behind the rider.
    const double z = (theSkater ? theSkater->position().z : 0) + GhostState::depthBehindRider;
    theGhostSkater->SetPosition({p.x, p.y, z});
    theGhostSkater->SetRotation(q);
}

void SkaterControl::HideGhost() {
    HideGUIPart(theGhostSkater);
}

void SkaterControl::SetGhostSkaterFrame(int newFrame) {
    if (!ghost.ghostSkaterFrames) return;
    if (newFrame < 0 || newFrame >= RiderAnimation::framesOnSheet) newFrame = 0;
    ShowSheetFrame(*ghost.ghostSkaterFrames, newFrame, animation.framesAcross);
}

// --- The switch

void SkaterControl::CheckGhostKey() {
    if (GlobalSettings::replayingGhost) return;
    if (Keys().Pressed(context().input, DesktopAction::Ghost)) CycleGhostMode();
}

void SkaterControl::CycleGhostMode() {
    GlobalSettings::ghostMode = NextGhostMode(GlobalSettings::ghostMode);
    // Kept for the next plays too.
    if (!context().dataFolder.empty()) {
        DesktopSettings settings(DesktopSettings::FileIn(context().dataFolder));
        settings.Load();
        settings.SetGhost(GlobalSettings::ghostMode);
    }
    const bool shown = LoadGhostForPlay();
    // Waiting at the start or a checkpoint, the new ghost waits where it was there; in play it is
    // wherever its run had got to by now.
    if (currentGameState == GAME_STATE_READY)
        RestartGhostPlayback();
    else
        PlaceGhost();

    std::string text;
    if (GlobalSettings::ghostMode == GhostMode::Off)
        text = "GHOST: OFF";
    else if (!shown)
        text = "GHOST: NO RUN OF THIS LEVEL YET";
    else if (GlobalSettings::playbackGhostIsBest)
        text = "GHOST: YOUR BEST RUN";
    else if (GlobalSettings::ghostMode == GhostMode::Best)
        text = "GHOST: DEMO RUN (NO BEST RUN YET)";
    else
        text = "GHOST: DEMO RUN";
    ShowGhostModeMessage(text);
}

void SkaterControl::ShowGhostModeMessage(const std::string& text) {
    if (!ghost.ghostModeTextMesh) return;
    ghost.ghostModeTextMesh->text = text;
    ShowGUIPart(ghost.GUI_ghostModeText);
    ghost.ghostModeMessageTimer = GhostState::ghostModeMessageTime;
}

void SkaterControl::UpdateGhostModeMessage() {
    if (ghost.ghostModeMessageTimer <= 0) return;
    ghost.ghostModeMessageTimer -= static_cast<float>(context().time.deltaTime());
    if (ghost.ghostModeMessageTimer <= 0) HideGUIPart(ghost.GUI_ghostModeText);
}

// --- --replay

void SkaterControl::OnDestroy() {
    // A replay is one showing of the play scene: what comes after it (the menus, or Retry to ride
    // the level oneself) is play again.
    GlobalSettings::replayingGhost = false;
    GlobalSettings::replayGhostBytes.clear();
}

void SkaterControl::UpdateReplay() {
    // A file without a frame is over from the start.
    const bool wasOver = ghost.playbackOver;
    UpdateGhostPlayback();
    if (!GlobalSettings::playbackGhost) ghost.playbackOver = true;
    if (ghost.playbackOver) {
        if (!wasOver) {
            SetGuiLevelInfoText("END OF THE REPLAY", "");
            ShowLevelInfo();
        }
        return;
    }
    CameraFollow();
    UpdateMidgroundLayerPosition();
}
