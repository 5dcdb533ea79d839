// Sound effects of play.
#include "game/play/SkaterControl.h"

void SkaterControl::StopAllSounds() {}
void SkaterControl::StopAllLoopingSounds() {}
void SkaterControl::ResumeSounds() {}
void SkaterControl::CheckForSoundDropouts() {}
void SkaterControl::UpdateRollSoundPitch() {}
void SkaterControl::PlayCarHorn() {}
void SkaterControl::PlayLandSound() {}
void SkaterControl::PlayRollSound() {}
void SkaterControl::StopRollSound() {}
void SkaterControl::PlayJumpSound() {}
void SkaterControl::SetJumpSoundVolume(float) {}
void SkaterControl::PlayLedgeGrindSound() {}
void SkaterControl::PlaySlamSound() {}
void SkaterControl::PlayStarSound() {}
void SkaterControl::PlayMenuClick() {}
void SkaterControl::PlayAchievementSound() {}
void SkaterControl::StopAllMovingObjectSounds() {}
void SkaterControl::PlayCheckPointSound() {}
void SkaterControl::PlayTokenSound() {}
void SkaterControl::PlayBoostSound() {}
void SkaterControl::PlayDynamicSFX(MovingObjectSound, float, float) {}
void SkaterControl::PlayMovingObjectSound(MovingObjectSound) {}
void SkaterControl::StopMovingObjectSound(MovingObjectSound) {}
bool SkaterControl::IsMovingObjectSoundPlaying(MovingObjectSound) const {
    return false;
}
