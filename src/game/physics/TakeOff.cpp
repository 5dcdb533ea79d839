// Take-off, falls, landings, grinds, slams and flips.
#include "game/play/SkaterControl.h"

void SkaterControl::OnFallStart() {}

void SkaterControl::UpdateSlam() {}

void SkaterControl::UpdateFlip() {}
