/*
 * Adds up frame time and, when frameDelay is reached, sets a new random texture offset and turn;
 * both replace the old values, so the picture never drifts away.
 */
#include "game/level/hazards/BackImageJitter.h"

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"

void BackImageJitter::Update() {
    animationTimer += context().time.deltaTime();
    if (animationTimer < frameDelay) return;
    // Keeps the remainder: 0.13 seconds leaves 0.03. A long frame still gives one shake.
    animationTimer -= frameDelay;
    engine::Random& random = context().random;
    const float r1 = random.Value(), r2 = random.Value();
    if (engine::MeshRenderer* renderer = gameObject()->meshRenderer(); renderer && renderer->sharedMaterial)
        renderer->sharedMaterial->textureOffset = {0.005 * r1, 0.005 * r2};
    gameObject()->SetRotation(engine::AngleAxisZ(0.25 * r1));
}

std::unique_ptr<engine::Component> BackImageJitter::Clone() const {
    auto copy = std::make_unique<BackImageJitter>();
    copy->frameDelay = frameDelay;
    return copy;
}
