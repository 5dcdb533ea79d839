// Elements of the play screen and the pickups of the level are shown and hidden by moving them out
// of sight rather than by disabling them: kHideDistance back along the view axis, behind the camera.
// The move is made in the parent's space and touches neither x nor y, so showing after hiding puts
// an element back exactly where it was.
//
// The screens outside play slide theirs far to the side instead, off every camera's view and out of
// reach of every ray, and back again: each kind of screen by its own distance, taking an element
// left of its own mark to be out of sight.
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

// --- Sliding to the side (the screens outside play).
struct SidewaysHiding {
    double distance;      // how far a hidden element sits to the left of its place
    double hiddenBelowX;  // an element whose world x is below this is out of sight
};

// The splash screen: 10000 units, out of sight left of -100.
inline constexpr SidewaysHiding kSplashHiding{10000, -100};
// The credits: 99999 units, out of sight left of -200.
inline constexpr SidewaysHiding kCreditsHiding{99999, -200};
// The main menu and the level select, whose screens lie on both sides of x = 0 and whose strip
// runs a few thousand units to the right: 100000 units, out of sight left of -50000.
inline constexpr SidewaysHiding kMenuHiding{100000, -50000};

// Each does nothing to an element already out of sight (or in sight), or to none.
void HideSideways(engine::SceneObject* object, const SidewaysHiding& how);
void ShowSideways(engine::SceneObject* object, const SidewaysHiding& how);
void ShowSideways(engine::SceneObject* object, bool shown, const SidewaysHiding& how);
bool IsShownSideways(const engine::SceneObject* object, const SidewaysHiding& how);

}  // namespace outofsight
