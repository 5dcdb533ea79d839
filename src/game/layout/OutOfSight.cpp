#include "game/layout/OutOfSight.h"

#include "engine/core/SceneObject.h"

void HideSideways(engine::SceneObject* object, const SidewaysHiding& how) {
    if (!object) return;
    engine::Vector3 p = object->position();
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
