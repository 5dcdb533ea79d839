// The in-game screen elements made from the screen atlas and pinned to the screen corners.
#include "game/play/SkaterControl.h"

void SkaterControl::CreateGeneratedSprites() {}
