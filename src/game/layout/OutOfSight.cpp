/*
 * Shows and hides elements by shifting them a fixed distance, along z for the play screen and
 * along x for the other screens. No flag is stored: whether an element is hidden is read from its
 * world position against a mark. Each move checks that mark first, so repeating a call does not
 * shift an element twice.
 */
#include "game/layout/OutOfSight.h"

#include "engine/core/SceneObject.h"

namespace outofsight {

namespace {

// Moves an element along the view axis by dz world units. The move is made in its parent's space,
// where (for the unturned, unscaled roots of the screen) it is exactly dz along z.
void MoveAlongViewAxis(engine::SceneObject* t, double dz) {
    if (const engine::SceneObject* parent = t->parent()) {
        const engine::Vector3 scale = parent->lossyScale();
        // Undoes the parent's rotation first and its scale second, the reverse of how they are
        // applied. Under a z scale of 2, a world move of 10 becomes a local move of 5.
        engine::Vector3 local = glm::inverse(parent->rotation()) * engine::Vector3(0, 0, dz);
        // A zero scale counts as 1 to avoid dividing by zero.
        local /= engine::Vector3(scale.x != 0 ? scale.x : 1, scale.y != 0 ? scale.y : 1,
                                 scale.z != 0 ? scale.z : 1);
        t->SetLocalPosition(t->localPosition() + local);
    } else {
        engine::Vector3 p = t->position();
        p.z += dz;
        t->SetPosition(p);
    }
}

}  // namespace

// An element exactly at the mark is neither in nor out of sight, so neither move touches it.
bool IsOutOfSight(const engine::SceneObject* object) {
    return object && object->position().z < kHiddenBelow;
}

bool IsInSight(const engine::SceneObject* object) {
    return object && object->position().z > kHiddenBelow;
}

void MoveOutOfSight(engine::SceneObject* object) {
    if (IsInSight(object)) MoveAlongViewAxis(object, -kHideDistance);
}

void BringIntoSight(engine::SceneObject* object) {
    if (IsOutOfSight(object)) MoveAlongViewAxis(object, kHideDistance);
}

void HideSideways(engine::SceneObject* object, const SidewaysHiding& how) {
    if (!object) return;
    engine::Vector3 p = object->position();
    // With the splash values, x = 0 goes to -10000, and showing brings it back to 0.
    if (p.x > how.hiddenBelowX) {
        p.x -= how.distance;
        object->SetPosition(p);
    }
}

void ShowSideways(engine::SceneObject* object, const SidewaysHiding& how) {
    if (!object) return;
    engine::Vector3 p = object->position();
    if (p.x < how.hiddenBelowX) {
        p.x += how.distance;
        object->SetPosition(p);
    }
}

void ShowSideways(engine::SceneObject* object, bool shown, const SidewaysHiding& how) {
    if (shown)
        ShowSideways(object, how);
    else
        HideSideways(object, how);
}

bool IsShownSideways(const engine::SceneObject* object, const SidewaysHiding& how) {
    return object && object->position().x > how.hiddenBelowX;
}

}  // namespace outofsight
