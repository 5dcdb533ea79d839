// The in-game menu panel from the keyboard and a gamepad: the focused button, its ring, and the keys
// that move the focus and press the button.
#include <algorithm>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "game/ads/AdsManager.h"
#include "game/layout/FocusNavigation.h"
#include "game/layout/OutOfSight.h"
#include "game/play/SkaterControl.h"
#include "game/tricks/KeyBindings.h"

namespace {

// The ring is drawn just in front of the button it surrounds.
constexpr double kRingLift = 0.1;

// Depth is left out because the panel's elements show and hide along the view axis: a hidden
// button keeps its x and y, so distances from it still mean something. The points compare only
// between objects with the same parent, and the object must not be null.
engine::Vector2 PanelPoint(const engine::SceneObject* o) {
    const engine::Vector3 p = o->localPosition();
    return {p.x, p.y};
}

}  // namespace

// The player's bindings win once they are handed over. Until then a default set, built on the
// first call and kept, stands in, so callers can use the reference without a null check.
const KeyBindings& SkaterControl::Keys() const {
    static const KeyBindings defaults = KeyBindings::Defaults();
    return menu.keyBindings ? *menu.keyBindings : defaults;
}

// Only the pointer changes here; the ring follows at the next UpdateMenuFocusRing. Null means that
// no button has the focus.
void SkaterControl::FocusMenuButton(engine::SceneObject* button) {
    menu.menuFocusButton = button;
}

// Takes the mode asked for, not the one in force: the finish arrives as MENU_LEVEL_COMPLETE, never
// as MENU_ENDGAME_WIN. ShowEndgameMenu calls it after placing the menu's elements, since the sight
// test below depends on them.
void SkaterControl::FocusMainAction(int displayMenuMode) {
    if (displayMenuMode == MENU_LEVEL_COMPLETE) {
        FocusMenuButton(menuPanel.popupButtonNext);
    } else if (displayMenuMode == MENU_PAUSE) {
        FocusMenuButton(menuPanel.popupButtonResume);
    } else {
        // Game over: the continue when a video can be watched for it, else another go.
        AdsManager* ads = AdsManager::Instance();
        const bool video =
            ads && ads->RewardedVideoAvailable() && outofsight::IsInSight(menuPanel.popupButtonVideoContinue);
        FocusMenuButton(video ? menuPanel.popupButtonVideoContinue : menuPanel.popupButtonReplay);
    }
}

void SkaterControl::MoveMenuFocus(engine::Vector2 direction) {
    if (!outofsight::IsInSight(menu.menuFocusButton)) return;
    std::vector<engine::SceneObject*> others;
    // Runs parallel to the list of buttons: the index found among the points picks the button, so
    // both must be filled together.
    std::vector<engine::Vector2> points;
    for (const auto& [button, item] : EndgameMenuButtons()) {
        if (button == menu.menuFocusButton || !outofsight::IsInSight(button)) continue;
        others.push_back(button);
        points.push_back(PanelPoint(button));
    }
    const int best = focusnavigation::NearestInDirection(PanelPoint(menu.menuFocusButton), direction, points);
    // A negative index means that no button was picked, and the focus stays where it is.
    if (best >= 0) FocusMenuButton(others[static_cast<std::size_t>(best)]);
}

void SkaterControl::StepMenuFocus(int step) {
    std::vector<engine::SceneObject*> order;
    for (const auto& [button, item] : EndgameMenuButtons())
        if (outofsight::IsInSight(button)) order.push_back(button);
    // Also keeps the modulo below from dividing by zero.
    if (order.empty()) return;
    // Top row first (y up), then left to right.
    std::sort(order.begin(), order.end(), [](const engine::SceneObject* a, const engine::SceneObject* b) {
        const engine::Vector2 pa = PanelPoint(a), pb = PanelPoint(b);
        // The heights are compared exactly. Buttons put in the bottom slots tie, because the slots
        // differ in x alone, and so sort left to right.
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    const auto at = std::find(order.begin(), order.end(), menu.menuFocusButton);
    const int n = static_cast<int>(order.size());
    // A focus that is not among the shown buttons lands on the first one, whichever way the step
    // goes.
    const int i = at == order.end() ? 0 : static_cast<int>(at - order.begin()) + step;
    // Wraps at both ends. The remainder of a negative number is negative in C++, hence the added
    // n: with four buttons, -1 gives -1, then 3, the last one; 4 gives 0, the first.
    FocusMenuButton(order[static_cast<std::size_t>(((i % n) + n) % n)]);
}

// UpdateEndgameMenu calls this after the taps, and not while the panel ignores them on waking. One
// kind of key is handled per frame: select before Tab, Tab before the directions.
void SkaterControl::CheckEndgameMenuKeys() {
    if (!EndgameMenuTakesPresses()) return;
    const engine::Input& input = context().input;
    const KeyBindings& keys = Keys();
    if (keys.Pressed(input, DesktopAction::Select)) {
        if (!outofsight::IsInSight(menu.menuFocusButton)) return;
        // The table supplies the item that belongs to the focused button. The press then takes the
        // same path as a tap, with its colour, click and delay.
        for (const auto& [button, item] : EndgameMenuButtons())
            if (button == menu.menuFocusButton) PressEndgameMenuButton(button, item);
        return;
    }
    if (input.GetKeyDown("tab")) {
        StepMenuFocus(input.GetKey("left shift") || input.GetKey("right shift") ? -1 : 1);
        return;
    }
    // Opposite keys cancel out, and two neighbouring ones make a diagonal: left and up give (-1,
    // 1). Up is positive, as in the panel's local positions.
    engine::Vector2 d{0, 0};
    if (keys.Pressed(input, DesktopAction::Left)) d.x -= 1;
    if (keys.Pressed(input, DesktopAction::Right)) d.x += 1;
    if (keys.Pressed(input, DesktopAction::Up)) d.y += 1;
    if (keys.Pressed(input, DesktopAction::Down)) d.y -= 1;
    if (d.x != 0 || d.y != 0) MoveMenuFocus(d);
}

// Runs last in the menu's update, so the ring shows the focus that this frame's taps and keys left
// behind. It also runs when a menu opens or closes; with no menu up, both rings are hidden.
void SkaterControl::UpdateMenuFocusRing() {
    if (menu.showEndgameMenu && menu.menuFocusButton && !outofsight::IsInSight(menu.menuFocusButton)) {
        // The nearest shown button takes the focus over (the other half of the sound switch sits in
        // the same place).
        const engine::Vector2 from = PanelPoint(menu.menuFocusButton);
        engine::SceneObject* nearest = nullptr;
        double nearestDistance = 0;
        for (const auto& [button, item] : EndgameMenuButtons()) {
            if (!outofsight::IsInSight(button)) continue;
            const double distance = glm::length(PanelPoint(button) - from);
            // On equal distances the earlier button in the table keeps the focus.
            if (!nearest || distance < nearestDistance) {
                nearest = button;
                nearestDistance = distance;
            }
        }
        // With no button shown this clears the focus, and both rings go out of sight below.
        FocusMenuButton(nearest);
    }
    const bool focused = menu.showEndgameMenu && outofsight::IsInSight(menu.menuFocusButton);
    const bool big = focused && (menu.menuFocusButton == menuPanel.popupButtonResume ||
                                 menu.menuFocusButton == menuPanel.popupButtonContinue ||
                                 menu.menuFocusButton == menuPanel.popupButtonVideoContinue);
    for (engine::SceneObject* ring : {menuPanel.popupFocusRing, menuPanel.popupFocusRingBig}) {
        if (!ring) continue;
        // True for at most one of the two rings: the big one for a wide button, the other for the
        // rest.
        if (focused && (ring == menuPanel.popupFocusRingBig) == big) {
            const engine::Vector3 b = menu.menuFocusButton->localPosition();
            ring->SetLocalPosition({b.x, b.y, b.z - kRingLift});
        } else {
            HideGUIPart(ring);
        }
    }
}
