// Touch controls: pushes, jumps, swipes and grinds in both control schemes.
#include "game/play/SkaterControl.h"

void SkaterControl::UpdateControls() {}
void SkaterControl::ResetJoystick() {}
void SkaterControl::CheckCachedButtonMoves() {}
void SkaterControl::ResetAutoModeButtons() {}
void SkaterControl::ResetManualModeButtons() {}
