// Lives, checkpoints, falling out of the level and the finish.
#include "game/play/SkaterControl.h"

void SkaterControl::UpdateCheckOutOfBounds() {}
bool SkaterControl::CheckReachedFinish() { return false; }
void SkaterControl::OnReachedFinish() {}
void SkaterControl::UpdateFinish() {}
void SkaterControl::CheckReachedCheckpoint() {}
void SkaterControl::SetSkaterPositionAtLastCheckpoint() {}
void SkaterControl::DeleteAllPriorCheckpointsInclusive() {}
void SkaterControl::SubtractLife() {}
