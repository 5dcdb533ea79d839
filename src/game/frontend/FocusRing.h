// The glowing ring that marks the keyboard's focus on the menu screens. It goes round a button of
// any size: its picture ("frontend_focus_ring", a ring with rounded corners) is cut into corners
// and edges, the corners shown at their own size and the edges stretched between them, so the
// corners keep their round shape on a wide button and a tall one alike.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

class FocusRing : public engine::Component {
public:
    static constexpr const char* kPicture = "frontend_focus_ring";
    // The picture's size as shown on a 720-line screen, its corners, and how far out from the
    // button's edge the middle of the ring's line lies (all in pixels of a 720-line screen).
    static constexpr double kPictureSize = 64;
    static constexpr double kCorner = 30;
    static constexpr double kLineInset = 16;  // from the picture's edge to the middle of its line
    static constexpr double kGap = 5;         // from the button's edge to the middle of the line

    // Makes the ring's object (hidden) in `scene`; `unitsPerPixel` is the world size of one pixel
    // of a 720-line screen on the screens the ring is used on.
    static FocusRing* Make(engine::Scene& scene, double unitsPerPixel);

    // Round `button` (its picture's size, as drawn), just in front of it.
    void Surround(const engine::SceneObject* button);
    void Hide();
    bool shown() const;
    // Where the ring is and how large, in world units (for tests and screenshots).
    engine::Vector2 centre() const;
    engine::Vector2 size() const { return size_; }

private:
    double unitsPerPixel_ = 1;
    std::array<engine::SceneObject*, 8> pieces_{};
    engine::Vector2 size_{0, 0};
};

// The world size of an object's quad as drawn (its mesh's extent times its scale).
engine::Vector2 DrawnSize(const engine::SceneObject* object);
