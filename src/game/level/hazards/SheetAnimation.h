// An object whose picture is one cell of a sprite sheet: frame f shows the cell in column
// f mod tilesAcross and row f div tilesAcross (row 0 at the top), by the texture offset and scale
// of the object's material. The sheet is square, tileSheetPixelWidth pixels a side.
#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "game/level/hazards/MovingObject.h"

class SheetAnimation : public MovingObject {
public:
    std::vector<int> animationFrames;  // the frames played, in order
    int currentFrameIndex = 0;         // into animationFrames
    float animationTimer = 0;
    float frameDelay = 0.05f;             // seconds a frame is shown
    float tileWidth = 0, tileHeight = 0;  // a cell, in pixels
    float tileSheetPixelWidth = 0;
    int tilesAcross = 1;

    // Shows the first of its frames.
    void Start() override;
    // Shows sheet frame `frameToDraw`.
    void DrawFrame(int frameToDraw);

protected:
    // Whether the object draws on its own copy of its material (true) or on the material it shares
    // with every copy of its template, which then all show the same frame (false).
    explicit SheetAnimation(bool ownMaterial) : ownMaterial_(ownMaterial) {}
    // Counts `dt` and steps through the frames, one every frameDelay; past the last frame it starts
    // again with `loop`, or else keeps showing the last.
    void StepFrames(float dt, bool loop);
    // Back to the first of its frames, its timer cleared.
    void ShowFirstFrame();
    // The sheet settings of this object, for a copy.
    void CopySheetTo(SheetAnimation& copy) const;

private:
    engine::Material* FrameMaterial();
    bool ownMaterial_;
    engine::MaterialPtr material_;
};
