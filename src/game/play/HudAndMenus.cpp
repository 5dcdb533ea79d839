// The heads-up display and the in-game menu panel (pause, level complete, game over).
#include <limits>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/query/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

namespace {
// Elements are hidden by moving them this far back along the view axis, behind the camera.
constexpr double kHideDistance = 9999999;
constexpr double kHiddenBelow = -999999;
}  // namespace

void SkaterControl::HideGUIPart(engine::SceneObject* t) {
    if (!t) return;
    engine::Vector3 p = t->position();
    if (p.z > kHiddenBelow) {
        p.z -= kHideDistance;
        t->SetPosition(p);
    }
}

void SkaterControl::ShowGUIPart(engine::SceneObject* t) {
    if (!t) return;
    engine::Vector3 p = t->position();
    if (p.z < kHiddenBelow) {
        p.z += kHideDistance;
        t->SetPosition(p);
    }
}

void SkaterControl::SetGuiLevelInfoText(const std::string& theText, const std::string& subText) {
    if (levelInfoText) levelInfoText->text = theText;
    if (levelInfoShadowText) levelInfoShadowText->text = theText;
    if (levelInfoSmallerText) levelInfoSmallerText->text = subText;
    if (levelInfoSmallerShadowText) levelInfoSmallerShadowText->text = subText;
}

void SkaterControl::ShowLevelInfo() {
    ShowGUIPart(GUI_levelInfo);
    ShowGUIPart(GUI_levelInfoShadow);
    ShowGUIPart(GUI_levelInfoSmaller);
    ShowGUIPart(GUI_levelInfoSmallerShadow);
}

void SkaterControl::HideLevelInfo() {
    HideGUIPart(GUI_levelInfo);
    HideGUIPart(GUI_levelInfoShadow);
    HideGUIPart(GUI_levelInfoSmaller);
    HideGUIPart(GUI_levelInfoSmallerShadow);
}

void SkaterControl::RefreshTokenDisplay() {
    if (tokensTextMesh) tokensTextMesh->text = std::to_string(GlobalSettings::levelSelectTokensCollectedLevel) + "/5";
}

void SkaterControl::ColourTextLabels() {
    SetComboColoursForLocation(GlobalSettings::levelSelectCurrentLocationNumber);
    if (livesTextMesh) livesTextMesh->color = guiComboLandedColor;
    if (scoreTextMesh) scoreTextMesh->color = guiComboLandedColor;
    if (tokensTextMesh) tokensTextMesh->color = guiComboLandedColor;
    if (tricksTextMesh) tricksTextMesh->color = guiTextColor;
    const engine::Color text{1, 0.5f, 0, 1}, shadow{0.4f, 0.2f, 0, 1};
    if (levelInfoText) levelInfoText->color = text;
    if (levelInfoSmallerText) levelInfoSmallerText->color = text;
    if (levelInfoShadowText) levelInfoShadowText->color = shadow;
    if (levelInfoSmallerShadowText) levelInfoSmallerShadowText->color = shadow;
}

void SkaterControl::ShowEndgameMenu(int displayMenuMode) {
    StopAllSounds();
    if (displayMenuMode == MENU_LEVEL_COMPLETE)
        currentMenuMode = MENU_ENDGAME_WIN;
    else if (displayMenuMode == MENU_RACE_WON || displayMenuMode == MENU_RACE_LOST || displayMenuMode == MENU_PAUSE)
        currentMenuMode = displayMenuMode;
    else
        currentMenuMode = MENU_ENDGAME_LOSE;
    showEndgameMenu = true;
}

void SkaterControl::HideEndgameMenu() {
    showEndgameMenu = false;
    currentMenuMode = MENU_NONE;
    ResumeSounds();
    if (endgameMenuParent) {
        engine::Vector3 p = endgameMenuParent->localPosition();
        p.x = -99999;
        endgameMenuParent->SetLocalPosition(p);
    }
}

void SkaterControl::UpdateEndgameMenu() {
    if (wakingGameFromExit) {
        if (!allowedOneFrameToDrawEndgameMenu) {
            allowedOneFrameToDrawEndgameMenu = true;
        } else {
            wakingGameTimer += context().time.deltaTime();
            if (wakingGameTimer < wakingGameDelay) return;
            wakingGameFromExit = false;
        }
    }
    if (endgameMenuParent && mainCamera) {
        const engine::Vector3 c = mainCamera->position();
        endgameMenuParent->SetPosition({c.x + 14.6, c.y - 19.5, c.z});
    }
}

void SkaterControl::CheckAndroidBackButton() {
    if (!context().input.GetKeyDown("escape")) return;
    if (currentMenuMode == MENU_NONE) {
        ShowEndgameMenu(MENU_PAUSE);
        engine::Log("Current Menu MODE:" + std::to_string(currentMenuMode));
    } else if (currentMenuMode == MENU_PAUSE) {
        HideEndgameMenu();
    }
}

bool SkaterControl::CheckButtonHit(const engine::SceneObject* buttonCheck, engine::Vector2 touchPos) const {
    if (!buttonCheck || !mainCameraActualCamera || !gameObject()) return false;
    const engine::Ray ray = mainCameraActualCamera->ScreenPointToRay({touchPos.x, touchPos.y, 0});
    engine::RaycastHit hit;
    if (!engine::Raycast(*gameObject()->scene(), ray, std::numeric_limits<double>::infinity(), hit)) return false;
    for (const engine::SceneObject* o = hit.object; o; o = o->parent())
        if (o == buttonCheck) return true;
    return false;
}

bool SkaterControl::CheckButtonHit(const engine::SceneObject* buttonCheck) const {
    return CheckButtonHit(buttonCheck, context().input.mousePosition());
}
