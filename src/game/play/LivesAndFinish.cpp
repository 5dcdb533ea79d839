// Lives, checkpoints, falling out of the level and the finish.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"
#include "game/level/LevelSetup.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

void SkaterControl::UpdateCheckOutOfBounds() {}
bool SkaterControl::CheckReachedFinish() { return false; }
void SkaterControl::OnReachedFinish() {}
void SkaterControl::UpdateFinish() {}
void SkaterControl::CheckReachedCheckpoint() {}
void SkaterControl::SetSkaterPositionAtLastCheckpoint() {
    if (!theSkater) return;
    const engine::Vector3 p = theSkater->position();
    theSkater->SetPosition(
        {GlobalSettings::levelSelectCurrentCheckpointXPos, GlobalSettings::levelSelectCurrentCheckpointYPos, p.z});
}

void SkaterControl::DeleteAllPriorCheckpointsInclusive() {
    if (!levelSetupScript) return;
    // The checkpoint resumed from and every one before it do not fire again.
    const float c = GlobalSettings::levelSelectCurrentCheckpointXPos / GlobalSettings::tileWidth;
    auto& points = levelSetupScript->checkPoints;
    points.erase(std::remove_if(points.begin(), points.end(), [c](const glm::vec2& p) { return p.x <= c; }),
                 points.end());
}

void SkaterControl::SubtractLife() {
    // Crashing before the first checkpoint still leaves the no-slams achievement open.
    if (passedFirstCheckpoint) achievedLives = false;
    if (GlobalSettings::levelSelectNumberOfLives > 0) {
        GlobalSettings::levelSelectNumberOfLives -= 1;
        RefreshLives();
    }
}

void SkaterControl::AddLife() {
    GlobalSettings::levelSelectNumberOfLives += 1;
    RefreshLives();
}

void SkaterControl::RefreshLives() {
    if (livesTextMesh) livesTextMesh->text = std::to_string(GlobalSettings::levelSelectNumberOfLives);
}
