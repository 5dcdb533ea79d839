/*
 * Runs a menu screen's buttons with pointer, keyboard and pad sharing one press state. Update is
 * the frame's entry point: it moves the focus, then either counts down the press in progress or
 * looks for a new one through HitTest or the select key. Both ways in go through Press, and the
 * caller learns of the press and of its later action from the returned event. Screens fill the two
 * lists themselves, and every lookup by id or object walks them in list order, so the first match
 * wins.
 */
#include "game/frontend/MenuButtons.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/query/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "game/frontend/FocusRing.h"
#include "game/layout/FocusNavigation.h"
#include "game/layout/OutOfSight.h"
#include "game/tricks/KeyBindings.h"

using outofsight::IsShownSideways;
using outofsight::kMenuHiding;

bool MenuButtons::IsShown(const engine::SceneObject* object) {
    return IsShownSideways(object, kMenuHiding);
}

// The colour is written into the renderer's shared material, so whatever else holds that same
// material changes colour too.
void MenuButtons::SetColor(engine::SceneObject* object, const engine::Color& color) {
    if (engine::MeshRenderer* r = object ? object->meshRenderer() : nullptr)
        if (r->sharedMaterial) r->sharedMaterial->color = color;
}

engine::SceneObject* MenuButtons::ObjectOf(int id) const {
    for (const auto* list : {&buttons, &keyOnlyButtons})
        for (const MenuButton& b : *list)
            if (b.id == id) return b.object;
    return nullptr;
}

int MenuButtons::IdOf(const engine::SceneObject* object) const {
    for (const auto* list : {&buttons, &keyOnlyButtons})
        for (const MenuButton& b : *list)
            if (b.object == object) return b.id;
    return noButton_;
}

std::vector<MenuButton> MenuButtons::Focusable() const {
    std::vector<MenuButton> out;
    for (const auto* list : {&buttons, &keyOnlyButtons})
        for (const MenuButton& b : *list)
            if (IsShown(b.object)) out.push_back(b);
    return out;
}

// List order decides between overlapping buttons, not distance along the ray. Entries without an
// object, slid out of sight or inactive are passed over, and a collider beyond the camera's far
// plane is not reached.
int MenuButtons::HitTest(const engine::Camera& camera, engine::Vector2 screenPoint) const {
    const engine::Ray ray = camera.ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    for (const MenuButton& b : buttons) {
        if (!b.object || !IsShown(b.object) || !b.object->activeInHierarchy()) continue;
        engine::RaycastHit hit;
        if (engine::RaycastCollider(*b.object, ray, camera.farClipPlane, hit)) return b.id;
    }
    return noButton_;
}

// An id that is in neither list changes nothing. The caller sets pressedByKey_ afterwards, since
// this method can't tell which device the press came from.
void MenuButtons::Press(int id) {
    engine::SceneObject* object = ObjectOf(id);
    if (!object) return;
    SetColor(object, buttonPressedColor);
    currentButtonID = id;
    buttonPressed = true;
    buttonPressedTimer = 0;
    focus_ = id;
}

void MenuButtons::ResetColors() {
    for (const auto* list : {&buttons, &keyOnlyButtons})
        for (const MenuButton& b : *list)
            SetColor(b.object, buttonReleasedColor);
}

// The focus stays where it is, so the ring does not jump once a button has acted.
void MenuButtons::Clear() {
    ResetColors();
    buttonPressed = false;
    buttonPressedTimer = 0;
    currentButtonID = noButton_;
}

// The device that made the press is the one that must be let go: holding the mouse does not delay
// a press made by key, nor the reverse.
bool MenuButtons::PressReleased(const engine::Input& input, const KeyBindings& keys) const {
    if (!waitForRelease) return true;
    return pressedByKey_ ? !keys.Held(input, DesktopAction::Select) : !input.GetMouseButton(0);
}

MenuButtonEvent MenuButtons::Update(const engine::Input& input, const KeyBindings& keys,
                                    const engine::Camera* camera, float frameTime) {
    MenuButtonEvent event{noButton_, noButton_};
    engine::Vector2 d{0, 0};
    if (sidewaysFocus && keys.Pressed(input, DesktopAction::Left)) d.x -= 1;
    if (sidewaysFocus && keys.Pressed(input, DesktopAction::Right)) d.x += 1;
    if (keys.Pressed(input, DesktopAction::Up)) d.y += 1;
    if (keys.Pressed(input, DesktopAction::Down)) d.y -= 1;
    // The focus moves before the select key is read, so a direction and select in the same frame
    // press the newly focused button. It also moves while another button is still counting down.
    if (d.x != 0 || d.y != 0) MoveFocus(d);

    if (buttonPressed) {
        buttonPressedTimer += frameTime;
        // Counting starts the frame after the press. With frames of 0.03 s the timer holds 0.18
        // after six and 0.21 after seven, so a button already released falls due on the seventh.
        if (buttonPressedTimer >= buttonPressedDelay && PressReleased(input, keys)) {
            // The id is copied first because Clear puts currentButtonID back to noButton_.
            const int id = currentButtonID;
            Clear();
            event.due = id;
        }
        return event;
    }
    if (input.GetMouseButtonDown(0) && camera) {
        const int hit = HitTest(*camera, input.mousePosition());
        tappedOutsideButtons = hit == noButton_;
        if (hit != noButton_) {
            Press(hit);
            pressedByKey_ = false;
            event.pressed = hit;
        }
        // A pointer press ends the frame even when it missed, so select is not read in the same
        // frame.
        return event;
    }
    if (keys.Pressed(input, DesktopAction::Select)) {
        engine::SceneObject* focused = ObjectOf(focus_);
        if (focused && IsShown(focused)) {
            Press(focus_);
            pressedByKey_ = true;
            event.pressed = focus_;
        }
    }
    return event;
}

void MenuButtons::MoveFocus(engine::Vector2 direction) {
    const std::vector<MenuButton> shown = Focusable();
    engine::SceneObject* from = ObjectOf(focus_);
    if (!from || !IsShown(from)) {
        // Nothing focused yet (or it went out of sight): the first button takes it.
        if (!shown.empty()) focus_ = shown.front().id;
        return;
    }
    std::vector<MenuButton> others;
    std::vector<engine::Vector2> points;
    for (const MenuButton& b : shown) {
        // Skipping the focused button keeps it from being its own nearest neighbour. The others
        // and points lists grow in step, so an index into one fits the other.
        if (b.id == focus_) continue;
        const engine::Vector3 p = b.object->position();
        others.push_back(b);
        points.push_back({p.x, p.y});
    }
    const engine::Vector3 f = from->position();
    const int best = focusnavigation::NearestInDirection({f.x, f.y}, direction, points);
    if (best >= 0) focus_ = others[static_cast<std::size_t>(best)].id;
}

void MenuButtons::DrawFocus(FocusRing* ring) const {
    if (!ring) return;
    engine::SceneObject* focused = ObjectOf(focus_);
    if (focused && IsShown(focused))
        ring->Surround(focused);
    else
        ring->Hide();
}
