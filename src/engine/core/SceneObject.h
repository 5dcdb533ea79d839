// A scene object: a name, a tag, a transform (position, rotation, scale, parent and children),
// components, and the optional built-in parts the renderer and the ray queries look at.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Scene;
struct MeshRenderer;
struct TextLabel;
struct Collider;
class Camera;

class SceneObject {
public:
    SceneObject(Scene* scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Scene* scene() const { return scene_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Active in the hierarchy: this object and all its parents are active.
    bool activeInHierarchy() const;
    bool activeSelf() const { return active_; }
    void SetActive(bool on);

    // --- Transform. World values are computed from the parent chain, so children follow a moving
    // parent at once.
    Vector3 position() const;
    void SetPosition(const Vector3& world);
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& local) {
        localPosition_ = OnPositionGrid(local);
        Moved();
    }
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& local) { localRotation_ = glm::normalize(local); }
    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const { return ToEuler(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(FromEuler(degrees)); }
    Vector3 localEulerAngles() const { return ToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) { localScale_ = s; }
    Vector3 lossyScale() const;
    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    // Depths (z) are kept on a grid of 2^-29 units. On it, moving by any whole number of units up to
    // about 16 million and back is exact in double precision, so an element hidden by moving it
    // 9999999 units back along the view axis comes back exactly where it was. x and y are untouched.
    static Vector3 OnPositionGrid(const Vector3& p);
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    void Translate(const Vector3& worldDelta) { SetPosition(position() + worldDelta); }
    // Turns about the world z axis by `degrees`.
    void RotateZ(double degrees);

    SceneObject* parent() const { return parent_; }
    // Re-parents; with `worldPositionStays` the world position, rotation and scale are kept.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    const std::vector<SceneObject*>& children() const { return children_; }
    // A direct child by name, or a path of names separated by '/'; nullptr when absent.
    SceneObject* Find(std::string_view path) const;

    // --- Components, in the order they were added.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- Built-in parts (null when the object has none).
    MeshRenderer* meshRenderer() const { return meshRenderer_.get(); }
    MeshRenderer& AddMeshRenderer();
    TextLabel* textLabel() const { return textLabel_.get(); }
    TextLabel& AddTextLabel();
    Collider* collider() const { return collider_.get(); }
    Collider& AddCollider();
    Camera* camera() const { return camera_.get(); }
    Camera& AddCamera();

    // Creation number within the scene; draws with equal depth keep this order.
    std::uint64_t serial() const { return serial_; }
    // Destroyed and waiting to be freed at the end of the frame.
    bool destroyed() const { return destroyed_; }

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> c);
    void RemoveChild(SceneObject* child);
    // Tells the scene when an object it files by position has moved.
    void Moved() {
        if (filedCount_ > 0 && !movedPending_) FileMoved();
    }
    void FileMoved();

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool destroyed_ = false;
    bool shelving_ = false;  // destroyed_ is set too: leaves the scene at the end of the frame, kept
    bool onShelf_ = false;
    std::uint64_t serial_ = 0;

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;

    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<MeshRenderer> meshRenderer_;
    std::unique_ptr<TextLabel> textLabel_;
    std::unique_ptr<Collider> collider_;
    std::unique_ptr<Camera> camera_;

    // The scene's filing of this object's on-screen-only components (Scene::filed_).
    std::uint32_t filedFirst_ = 0, filedCount_ = 0;
    bool movedPending_ = false;
};

}  // namespace engine
