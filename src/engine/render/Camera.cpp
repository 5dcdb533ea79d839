/*
 * Converts points between pixels, viewport fractions and the world. The screen methods only scale
 * by the pixel size and leave the owner's position and rotation to the viewport methods.
 * SetPixelSize has to come first, since the aspect depends on it as well.
 */
#include "engine/render/Camera.h"

#include "engine/core/SceneObject.h"

namespace engine {

// Sizes below 1 become 1, so later divisions by width or height stay defined.
void Camera::SetPixelSize(int w, int h) {
    pixelWidth_ = w > 0 ? w : 1;
    pixelHeight_ = h > 0 ? h : 1;
}

double Camera::WorldUnitsPerPixel() const {
    return 2.0 * orthographicSize / pixelHeight_;
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& vp) const {
    const double halfH = orthographicSize;
    const double halfW = orthographicSize * aspect();
    // With orthographicSize 5, viewport y 0.75 gives (1.5 - 1) * 5 = 2.5 units above the centre.
    const Vector3 local((vp.x * 2.0 - 1.0) * halfW, (vp.y * 2.0 - 1.0) * halfH, vp.z);
    return owner_->position() + owner_->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    return ViewportToWorldPoint(Vector3(s.x / pixelWidth_, s.y / pixelHeight_, s.z));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = glm::inverse(owner_->rotation()) * (world - owner_->position());
    const double halfH = orthographicSize;
    const double halfW = orthographicSize * aspect();
    return {(local.x / halfW + 1.0) * 0.5, (local.y / halfH + 1.0) * 0.5, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * pixelWidth_, v.y * pixelHeight_, v.z};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Vector3 origin = ScreenToWorldPoint(Vector3(screen.x, screen.y, nearClipPlane));
    const Vector3 dir = glm::normalize(owner_->rotation() * Vector3(0, 0, 1));
    return {origin, dir};
}

}  // namespace engine
