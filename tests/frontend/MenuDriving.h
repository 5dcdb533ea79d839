// Driving the front end's menus in tests: where a scene object is on the screen, taps and drags on
// it, keys, a progression in the store, and pictures of the screen.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "frontend/FrontendHarness.h"

namespace engine {
struct AsyncOperation;
class Camera;
class SceneObject;
}  // namespace engine
class MenuScript_A;
class MenuScript_B;

namespace menudriving {

// The screen point (pixels, y up) of an object's origin, or of a point beside it (world units).
engine::Vector2 ScreenPointOf(const engine::SceneObject* object, const engine::Camera& camera,
                              engine::Vector2 offset = {0, 0});

// A progression in the store: levels unlocked and completed per location, and the panel last shown.
struct Progress {
    std::array<int, 4> unlocked{1, 0, 0, 0};
    std::array<int, 4> completed{0, 0, 0, 0};
    int panel = 1;
};
// Writes it, as an earlier launch would have (this launch is not the first).
void StoreProgress(FrontendHarness& h, const Progress& p);

// Loads the main menu (or the level select) at once and runs its first frame.
MenuScript_A& OpenMainMenu(FrontendHarness& h);
MenuScript_B& OpenLevelSelect(FrontendHarness& h);

// A press and release of the pointer at a screen point, seen over the next frames, then frames
// until `delay` seconds have passed (the menus act 0.2 s after a press, once it is let go).
void TapAndWait(FrontendHarness& h, engine::Vector2 at, double delay = 0.3);
// A key pressed and let go, then frames until `delay` seconds have passed.
void KeyAndWait(FrontendHarness& h, const std::string& key, double delay = 0.3);

// Starts the load of scene `number` and keeps it from arriving until the returned operation lets it,
// so the scene that asks for it (as it will, the same load) can be looked at meanwhile.
std::shared_ptr<engine::AsyncOperation> HoldSceneLoad(FrontendHarness& h, int number);

// Draws the screen as it is now at width x height and writes <build>/screenshots/<name>.png; false
// when it cannot.
bool Shoot(FrontendHarness& h, const std::string& name, int width, int height);

}  // namespace menudriving
