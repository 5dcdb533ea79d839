// Sound effects of play.
#include "game/play/SkaterControl.h"

void SkaterControl::StopAllSounds() {}
void SkaterControl::ResumeSounds() {}
void SkaterControl::CheckForSoundDropouts() {}
