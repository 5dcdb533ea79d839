// Tokens, stars and boost arrows.
#include "game/play/SkaterControl.h"

void SkaterControl::UpdateDetectToken() {}
void SkaterControl::UpdateDetectBoost() {}
void SkaterControl::UpdateDetectStar() {}
void SkaterControl::OnBoostStart() {}
void SkaterControl::ResetTokens() {}
