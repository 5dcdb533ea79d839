// The credits: after a pause of pauseDelay (2.8 s) they scroll up the screen at 0.7 units a second
// for timeToScrollAll (41 s), then the main menu comes back. A tap, or any key, leaves at once:
// the hourglass shows for one frame and the main menu loads on the next. Reached from the settings
// screen's information button and, once per install, after the last level of the last location.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class SceneObject;
struct TextLabel;
}  // namespace engine

class EndGameScript : public engine::Component {
public:
    static constexpr double kScrollSpeed = 0.7;  // units a second

    // Scene objects (set by the scene).
    const engine::Camera* mainCamera = nullptr;
    engine::SceneObject* loadingHourglass = nullptr;
    engine::SceneObject* soundButtonPress = nullptr;
    engine::SceneObject* soundMenuMusic = nullptr;  // the scene's own music object
    engine::SceneObject* textTitle = nullptr;
    engine::SceneObject* textBody = nullptr;
    engine::SceneObject* textTitleShadow = nullptr;
    engine::SceneObject* textBodyShadow = nullptr;
    // Over the body, the same lines with only the headings written, in the title's colour.
    engine::SceneObject* textBodyHeadings = nullptr;
    engine::SceneObject* scrollingTextParent = nullptr;  // the parent of every credit text
    engine::SceneObject* endgameBackground = nullptr;
    engine::TextLabel* titleMesh = nullptr;
    engine::TextLabel* bodyMesh = nullptr;
    engine::TextLabel* titleMeshShadow = nullptr;
    engine::TextLabel* bodyMeshShadow = nullptr;

    bool firstLoad = true;
    bool loadMenuNextFrame = false;
    float pauseTimer = 0;
    float pauseDelay = 2.8f;
    float timeSinceStart = 0;
    bool pauseFinished = false;
    float timeToScrollAll = 41;
    bool startMenuMusic = false;

    void Start() override;
    void Update() override;

    // The lines of `text` that are headings (letters, all capitals) kept, every other line blank.
    static std::string HeadingsOnly(const std::string& text);

private:
    bool AnyPress() const;
};
