// Screen elements outside play are shown and hidden by sliding them far to the side, off every
// camera's view and out of reach of every ray, and back again. Each kind of screen slides its
// elements its own distance and takes an element left of its own mark to be out of sight; showing
// a shown element or hiding a hidden one does nothing.
#pragma once

namespace engine {
class SceneObject;
}

struct SidewaysHiding {
    double distance;      // how far a hidden element sits to the left of its place
    double hiddenBelowX;  // an element whose x is below this is out of sight
};

// The splash screen: 10000 units, out of sight left of -100.
inline constexpr SidewaysHiding kSplashHiding{10000, -100};
// The credits: 99999 units, out of sight left of -200.
inline constexpr SidewaysHiding kCreditsHiding{99999, -200};
// The main menu and the level select, whose screens lie on both sides of x = 0 and whose strip
// runs a few thousand units to the right: 100000 units, out of sight left of -50000.
inline constexpr SidewaysHiding kMenuHiding{100000, -50000};

void HideSideways(engine::SceneObject* object, const SidewaysHiding& how);
void ShowSideways(engine::SceneObject* object, const SidewaysHiding& how);
void ShowSideways(engine::SceneObject* object, bool shown, const SidewaysHiding& how);
bool IsShownSideways(const engine::SceneObject* object, const SidewaysHiding& how);
