/*
 * Implements the object tree: each object stores position, rotation and scale relative to its
 * parent, and world values are worked out on request by walking up the parents, with nothing
 * cached. Setters taking world values convert them into the parent's space first. Parent and child
 * links are plain pointers, while components and the renderer, label, collider and camera belong
 * to the object. The scene is told of changes that affect its own lists, such as a new component,
 * parent or camera.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.h"
#include "engine/query/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLabel.h"

namespace engine {

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // Stored before the callback, so a nested call with the same value returns at once.
    enabled_ = on;
    // Before it is live the scene sends the first OnEnable itself, if it is enabled by then.
    if (!live_) return;
    if (on)
        OnEnable();
    else
        OnDisable();
}

SceneObject::SceneObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    // One inactive or destroyed ancestor is enough to make the whole branch below it inactive.
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_ || o->destroyed_) return false;
    return true;
}

void SceneObject::SetActive(bool on) {
    active_ = on;
}

Matrix4 SceneObject::localToWorldMatrix() const {
    // Read from right to left: a point is scaled, then rotated, then moved, and the parent's
    // matrix applies last. TransformPoint keeps the same order.
    Matrix4 m = glm::translate(Matrix4(1.0), localPosition_) * glm::mat4_cast(localRotation_) *
                glm::scale(Matrix4(1.0), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * m : m;
}

Matrix4 SceneObject::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 SceneObject::position() const {
    if (!parent_) return localPosition_;
    return parent_->TransformPoint(localPosition_);
}

Vector3 SceneObject::OnPositionGrid(const Vector3& p) {
    constexpr double kScale = 536870912.0;  // 2^29
    constexpr double kLimit = 16777216.0;   // 2^24: beyond it doubles are coarser than the grid anyway
    auto snap = [](double v) { return std::abs(v) < kLimit ? std::round(v * kScale) / kScale : v; };
    return {p.x, p.y, snap(p.z)};
}

void SceneObject::SetPosition(const Vector3& world) {
    // The rounding applies to the local z, after the conversion, so position() can differ slightly
    // from the value passed in.
    localPosition_ = OnPositionGrid(parent_ ? parent_->InverseTransformPoint(world) : world);
    Moved();
}

void SceneObject::FileMoved() {
    movedPending_ = true;
    scene_->FiledObjectMoved(this);
}

Quaternion SceneObject::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void SceneObject::SetRotation(const Quaternion& world) {
    const Quaternion w = glm::normalize(world);
    // Takes the parent's turn off the left: under a parent at 90 degrees about z, a world rotation
    // of 120 degrees is stored as 30.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * w) : w;
}

Vector3 SceneObject::lossyScale() const {
    // A per-axis product that ignores rotation: a child turned 90 degrees about z under a parent
    // scaled (2, 1, 1) still reports 2 on x.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vector3 SceneObject::TransformPoint(const Vector3& local) const {
    // Translation, rotation and scale are applied directly (not through a matrix) so that a point
    // of a plain object round-trips exactly.
    Vector3 p = localPosition_ + localRotation_ * (localScale_ * local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 SceneObject::InverseTransformPoint(const Vector3& world) const {
    // Undoes the outermost parent first, then this object's move, rotation and scale, the reverse
    // of TransformPoint. An axis with zero scale gives 0 instead of a division by zero.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = glm::inverse(localRotation_) * (p - localPosition_);
    return {localScale_.x != 0 ? p.x / localScale_.x : 0, localScale_.y != 0 ? p.y / localScale_.y : 0,
            localScale_.z != 0 ? p.z / localScale_.z : 0};
}

void SceneObject::RotateZ(double degrees) {
    // Multiplying on the left turns the object about the world's z axis, whatever its present
    // tilt; its position stays.
    SetRotation(AngleAxisZ(degrees) * rotation());
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    for (SceneObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before relinking, because these values depend on the old parent.
    const Vector3 wp = position();
    const Quaternion wr = rotation();
    const Vector3 ws = lossyScale();
    if (parent_) parent_->RemoveChild(this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (scene_) scene_->ParentChanged(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
        // Divides the kept world scale by the new parent's: 6 under a parent of 3 becomes 2. Where
        // the parent's scale is 0, the world value is stored as it is.
        localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                       ps.z != 0 ? ws.z / ps.z : ws.z};
    }
}

void SceneObject::RemoveChild(SceneObject* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (SceneObject* c : children_) {
        if (c->destroyed_ || c->name_ != head) continue;
        if (slash == std::string_view::npos) return c;
        // If this child lacks the rest of the path, the search goes on to later siblings of the
        // same name, so "arm/hand" can be found under a second "arm".
        if (SceneObject* deeper = c->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    components_.push_back(std::move(c));
    // The pointer is taken from the list because c is empty after the move.
    if (scene_) scene_->ComponentAdded(this, components_.back().get());
}

MeshRenderer& SceneObject::AddMeshRenderer() {
    if (!meshRenderer_) meshRenderer_ = std::make_unique<MeshRenderer>();
    return *meshRenderer_;
}
TextLabel& SceneObject::AddTextLabel() {
    if (!textLabel_) textLabel_ = std::make_unique<TextLabel>();
    return *textLabel_;
}
Collider& SceneObject::AddCollider() {
    if (!collider_) collider_ = std::make_unique<Collider>();
    return *collider_;
}
Camera& SceneObject::AddCamera() {
    if (!camera_) {
        camera_ = std::make_unique<Camera>(this);
        // Sent only when a camera is created, so that the scene renews its camera list; a repeated
        // call just returns the existing one.
        if (scene_) scene_->CamerasChanged();
    }
    return *camera_;
}

}  // namespace engine
