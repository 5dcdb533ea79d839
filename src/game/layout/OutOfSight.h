// Elements of the play screen and the pickups of the level are shown and hidden by moving them out
// of sight rather than by disabling them: kHideDistance back along the view axis, behind the camera.
// The move is made in the parent's space and touches neither x nor y, so showing after hiding puts
// an element back exactly where it was.
#pragma once

namespace engine {
class SceneObject;
}

namespace outofsight {

inline constexpr double kHideDistance = 9999999;
// An element whose world z lies below this is out of sight; one above it is in sight.
inline constexpr double kHiddenBelow = -999999;

bool IsOutOfSight(const engine::SceneObject* object);
bool IsInSight(const engine::SceneObject* object);
// Each does nothing to an element already out of sight (or in sight), or to none.
void MoveOutOfSight(engine::SceneObject* object);
void BringIntoSight(engine::SceneObject* object);

}  // namespace outofsight
