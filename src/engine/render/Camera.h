// An orthographic camera looking along +z from its object's position. Screen points are in pixels
// with the origin at the bottom-left and y up; viewport points run from (0, 0) to (1, 1).
#pragma once

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
};

class Camera {
public:
    explicit Camera(SceneObject* owner) : owner_(owner) {}

    double orthographicSize = 5.0;  // half the view height in world units
    double nearClipPlane = 0.3;
    double farClipPlane = 1000.0;
    bool enabled = true;
    int depth = 0;  // cameras draw in increasing depth
    Color backgroundColor{0.2f, 0.3f, 0.5f, 1};
    bool clearColor = true;

    SceneObject* gameObject() const { return owner_; }
    // The pixel size of the screen this camera draws to; set by the platform every frame.
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    void SetPixelSize(int w, int h);
    double aspect() const { return pixelHeight_ > 0 ? double(pixelWidth_) / pixelHeight_ : 1.0; }

    // A screen point (x, y in pixels, z = distance in front of the camera) as a world point.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // The ray from the near plane through a screen point, along the view direction.
    Ray ScreenPointToRay(const Vector3& screen) const;
    // World units per pixel.
    double WorldUnitsPerPixel() const;

private:
    SceneObject* owner_;
    int pixelWidth_ = 1280, pixelHeight_ = 720;
};

}  // namespace engine
