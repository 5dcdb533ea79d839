// What the play controller keeps for the ghost rider (persistence/GhostRider.cpp): the recording's
// clock, the clock the loaded ghost is played against, and the short message the ghost switch shows.
#pragma once

#include "engine/render/Material.h"

namespace engine {
class SceneObject;
struct TextLabel;
}  // namespace engine

struct GhostState {
    // The ghost rider's quad material: its texture offset and scale pick the frame of its sheet.
    engine::MaterialPtr ghostSkaterFrames;
    // The running time of the recording: every playing frame's time step, from the first one.
    float ghostRecordTimer = 0;
    // The loaded ghost's own clock: it stands while play stands (the ready state, a trick tip, a
    // menu) and goes back to the time the ghost was where the rider restarts after a crash.
    float ghostPlaybackTimer = 0;
    // A finish or a game over ended this play's recording (a continue after a game over does not
    // start another).
    bool recordingEnded = false;
    // The ghost has run past its last frame (the replay says so once).
    bool playbackOver = false;
    // How far behind the rider the ghost is drawn, along the view axis.
    static constexpr double depthBehindRider = 0.05;

    // "GHOST: BEST RUN" and the like, shown for a moment when the switch turns.
    engine::SceneObject* GUI_ghostModeText = nullptr;
    engine::TextLabel* ghostModeTextMesh = nullptr;
    float ghostModeMessageTimer = 0;
    static constexpr float ghostModeMessageTime = 2;
};
