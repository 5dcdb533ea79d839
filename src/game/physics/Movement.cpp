// The rider's velocity: gravity, slope gain and loss, friction, pushes and the speed limits.
#include "game/play/SkaterControl.h"

void SkaterControl::CopySkateParameters() {}

void SkaterControl::UpdateMovement() {}
