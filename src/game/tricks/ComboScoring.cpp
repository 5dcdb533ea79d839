// Combos, their score, and the trick and score read-outs.
#include "game/play/SkaterControl.h"

void SkaterControl::UpdateTrickDisplay() {}
void SkaterControl::UpdateScrollingTrickText() {}
void SkaterControl::FlushDisplayTricks() {}
void SkaterControl::UpdateCurrentScore() {}
void SkaterControl::EndTrickCombo() {}
void SkaterControl::CancelCombo() {}
void SkaterControl::AddTrickToCombo(int) {}
