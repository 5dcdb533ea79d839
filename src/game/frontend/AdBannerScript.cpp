/*
 * Drives the promotion panel from press to action. Start pairs the button objects with their ids
 * and fits the panel to the window, SetShown switches it in or out, and Update feeds input to
 * menuButtons and acts on the event that comes back. Keys and closing go through
 * callbackMenuScript, so without it Update does nothing.
 */
#include "game/frontend/AdBannerScript.h"

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/frontend/FocusRing.h"
#include "game/frontend/MenuScript_A.h"
#include "game/frontend/MenuSound.h"
#include "game/persistence/GlobalSettings.h"

namespace {

// On wide screens the panel's picture is stretched across and up, and lowered.
constexpr double kWideStretchX = 1.2, kWideStretchY = 1.04, kWideDrop = 8;
// The back button's inset from the top-left corner, in units of the panel's camera.
constexpr float kBackInset = 35;

}  // namespace

void AdBannerScript::Start() {
    menuButtons.waitForRelease = false;
    menuButtons.buttons = {{mainMenuBackButton, BUTTON_BACK}, {mainMenuGetItButton, BUTTON_GET_IT}};
    menuButtons.Focus(BUTTON_GET_IT);
    if (mainMenuBackground && GlobalSettings::IsWideScreenAspect()) {
        // Scale is multiplied, not set: 100 by 50 becomes 120 by 52, and the picture then moves
        // down by 8. Running this twice would stretch it twice, so it belongs in Start and not in
        // AnchorControls.
        const engine::Vector3 s = mainMenuBackground->localScale();
        mainMenuBackground->SetLocalScale({s.x * kWideStretchX, s.y * kWideStretchY, s.z});
        mainMenuBackground->Translate({0, -kWideDrop, 0});
    }
    AnchorControls();
}

void AdBannerScript::AnchorControls() {
    if (adBannerCamera && mainMenuBackButton)
        GlobalSettings::SetTransformRelativeToCorner(GUICorner::CORNER_TOP_LEFT, kBackInset, kBackInset,
                                                     mainMenuBackButton, adBannerCamera);
}

// Each change starts afresh with the focus on the get-it button, whatever was focused before.
void AdBannerScript::SetShown(bool shown) {
    shown_ = shown;
    menuButtons.Clear();
    menuButtons.Focus(BUTTON_GET_IT);
    if (!focusRing) return;
    if (shown)
        menuButtons.DrawFocus(focusRing);
    else
        focusRing->Hide();
}

void AdBannerScript::Update() {
    // Out of sight, its buttons cannot be reached.
    if (!shown_ || !adBannerCamera || !callbackMenuScript) return;
    const MenuButtonEvent e = menuButtons.Update(context().input, callbackMenuScript->Keys(), adBannerCamera,
                                                 context().time.deltaTime());
    // The sound answers the press itself, while the actions below wait for the event's due id.
    if (e.pressed != menuButtons.noButton()) PlayMenuSound(soundButtonPress);
    if (e.due == BUTTON_BACK) {
        callbackMenuScript->CloseADBanner();
        // Leaves before DrawFocus, which would draw the ring again for a panel just closed.
        return;
    }
    if (e.due == BUTTON_GET_IT) {
        if (gameURL.empty())
            engine::Log("Promotion panel: no link to open");
        else if (!context().services().OpenURL(gameURL))
            engine::Log("Promotion panel: could not open " + gameURL);
    }
    menuButtons.DrawFocus(focusRing);
}
