/*
 * Shows one cell of a sheet by shifting and scaling the texture of a material, and steps through
 * animationFrames as time passes. Derived classes pass their frame time to StepFrames, which calls
 * DrawFrame when the frame changes. currentFrameIndex is a place in animationFrames, while
 * DrawFrame takes the sheet's own frame number.
 */
#include "game/level/hazards/SheetAnimation.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"

void SheetAnimation::Start() {
    MovingObject::Start();
    ShowFirstFrame();
}

engine::Material* SheetAnimation::FrameMaterial() {
    if (!material_) {
        engine::MeshRenderer* renderer = gameObject()->meshRenderer();
        if (!renderer || !renderer->sharedMaterial) return nullptr;
        // The copy replaces the renderer's material, so shifting it leaves other objects' pictures
        // alone. This happens once, as material_ is kept afterwards.
        if (ownMaterial_)
            renderer->sharedMaterial = std::make_shared<engine::Material>(*renderer->sharedMaterial);
        material_ = renderer->sharedMaterial;
    }
    return material_.get();
}

void SheetAnimation::DrawFrame(int frameToDraw) {
    engine::Material* material = FrameMaterial();
    if (!material || tileSheetPixelWidth <= 0 || tilesAcross <= 0) return;
    const double S = tileSheetPixelWidth;
    const int column = frameToDraw % tilesAcross, row = frameToDraw / tilesAcross;
    // Rows count from the top but the offset from the bottom. With 83 x 110 cells, two across on
    // 256 pixels, frame 3 is column 1, row 1: offsets 83/256 and 36/256.
    material->textureOffset = {tileWidth * column / S, (S - (tileHeight + tileHeight * row)) / S};
    material->textureScale = {tileWidth / S, tileHeight / S};
}

void SheetAnimation::StepFrames(float dt, bool loop) {
    // A delay of zero or less would keep the loop below running for ever.
    if (animationFrames.empty() || frameDelay <= 0) return;
    animationTimer += dt;
    const int last = static_cast<int>(animationFrames.size()) - 1;
    bool stepped = false;
    // Catches up after a long frame: 0.12 seconds at a delay of 0.05 makes two steps and leaves
    // 0.02. Only the last frame reached is drawn.
    while (animationTimer >= frameDelay) {
        animationTimer -= frameDelay;
        if (currentFrameIndex < last)
            ++currentFrameIndex;
        else if (loop)
            currentFrameIndex = 0;
        stepped = true;
    }
    if (stepped) DrawFrame(animationFrames[static_cast<std::size_t>(currentFrameIndex)]);
}

void SheetAnimation::ShowFirstFrame() {
    currentFrameIndex = 0;
    animationTimer = 0;
    if (!animationFrames.empty()) DrawFrame(animationFrames.front());
}

void SheetAnimation::CopySheetTo(SheetAnimation& copy) const {
    copy.clock = clock;
    copy.animationFrames = animationFrames;
    copy.frameDelay = frameDelay;
    copy.tileWidth = tileWidth;
    copy.tileHeight = tileHeight;
    copy.tileSheetPixelWidth = tileSheetPixelWidth;
    copy.tilesAcross = tilesAcross;
}
