// First-time tips that pause play and explain a control.
#include "game/play/SkaterControl.h"

void SkaterControl::CheckForFallingTrickTips() {}
void SkaterControl::UpdateTrickTip() {}
