// Moving objects and hazards.
#include "game/play/SkaterControl.h"

void SkaterControl::UpdateMovingObjects() {}
void SkaterControl::ResetMovingItems() {}
