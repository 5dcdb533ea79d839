// First-time tips that freeze play and explain a control: the push tip at the first drop-in ever,
// the grind tip at the first fall towards a rail on a level numbered 2.
#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLabel.h"
#include "game/level/Tile.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"
#include "game/tricks/TrickTipKeys.h"

void SkaterControl::ShowTrickTip() {
    currentGameState = GAME_STATE_TRICK_TIP;
    StopAllSounds();
    PlayStarSound();
    if (trickTipBackground) {
        const char* panel = tips.showingPushTrickTip    ? "PUSH_BUTTON_TIP_PANEL"
                            : tips.showingMultiTrickTip ? "MULTI_TRICK_TIP_PANEL"
                                                        : "GRIND_TIP_PANEL";
        if (engine::MeshRenderer* r = trickTipBackground->meshRenderer(); r && r->sharedMaterial)
            r->sharedMaterial->mainTexture = context().resources.LoadTexture(panel);
        if (tips.trickTipKeysText) {
            const TrickTipKind kind = tips.showingPushTrickTip    ? TrickTipKind::Push
                                      : tips.showingMultiTrickTip ? TrickTipKind::MultiTrick
                                                                  : TrickTipKind::Grind;
            tips.trickTipKeysText->text = TrickTipKeysLine(kind, Keys());
        }
        if (mainCamera) {
            const engine::Vector3 c = mainCamera->position();
            trickTipBackground->SetPosition({c.x, c.y, -3.6});
        }
    }
    flow.showTrickTip = false;
}

void SkaterControl::CheckForFallingTrickTips() {
    if (GlobalSettings::customGrind || GlobalSettings::levelSelectCurrentLevelNumber != 2 ||
        currentMoveType != MOVE_FALLING || !IsInRangeOfGrindableTile())
        return;
    GlobalSettings::customGrind = true;
    GlobalSettings::SaveCustomGrind();
    flow.showTrickTip = true;
}

void SkaterControl::UpdateTrickTip() {
    if (!context().input.GetMouseButtonDown(0)) return;
    currentGameState = GAME_STATE_PLAYING;
    HideGUIPart(trickTipBackground);
    if (mainCamera && inGameGuiParent) {
        const engine::Vector3 c = mainCamera->position();
        inGameGuiParent->SetPosition({c.x, c.y, inGameGuiParent->position().z});
    }
    PlayMenuClick();
    if (tips.showingPushTrickTip) {
        tips.showingPushTrickTip = false;
    } else if (tips.showingMultiTrickTip) {
        if (GlobalSettings::currentVehicleType == VehicleType::SNOWBOARD)
            DoTrick(TRICK_SNOWBOARD_SLOB_GRAB);
        else
            DoRandomTrick();
        tips.showingMultiTrickTip = false;
    } else if (GlobalSettings::levelSelectCurrentLocationNumber == 1 &&
               GlobalSettings::levelSelectCurrentLevelNumber == 2) {
        // Closing the grind tip on the level that teaches grinds performs one for the player.
        if (GlobalSettings::currentVehicleType == VehicleType::SNOWBOARD)
            DoTrick(TRICK_SNOWBOARD_BACKLIP);
        else
            DoRandomGrind();
    }
}

bool SkaterControl::CanDoBigJumpTrick() {
    // The same test the random trick choice makes: a slope below -27 under the rear of the board.
    return ground.currTile && motion.rearCollisionPoint &&
           ground.currTile->GetSlopeAtCollisionPoint(motion.rearCollisionPoint) < -27;
}
