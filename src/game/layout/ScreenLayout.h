// Screen classes and corner anchoring: what shape of screen the game is on, and pinning an element
// to a corner of a camera's view so it keeps its distance from the edges on every screen shape.
#pragma once

#include "game/Types.h"

namespace engine {
class SceneObject;
class Camera;
}  // namespace engine

namespace screenlayout {

// The larger of the screen's width and height, in pixels.
float MaxScreenDimension();
// The smaller of width and height divided by the larger (at most 1).
float AspectRatio();
// The classes overlap: a ratio of 0.5 is both wide and ultra-wide.
bool IsWideScreen();       // ratio <= 0.6
bool IsUltraWideScreen();  // ratio <= 0.54
bool IsTablet();           // ratio >= 0.7
// The device class by pixel count: 3 for the two tablet sizes, 1 for the small phone, else 2.
int DeviceClass();

// Moves `element` (keeping its z) to the world point of `corner` on the camera's near plane, moved
// inwards by xPad and yPad world units of the camera. Any other corner value puts it at x = 0, y = 0.
// Without an element or a camera nothing moves (and the log says so).
void AnchorToCorner(GUICorner corner, double xPad, double yPad, engine::SceneObject* element,
                    const engine::Camera* camera);

}  // namespace screenlayout
