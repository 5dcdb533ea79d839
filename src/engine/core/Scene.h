// A scene: the objects of one screen of the game, updated in a fixed order each frame: the scene's
// controller first, then every other component in the order its object was created (and, within an
// object, the order the components were added).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class Context;
class Camera;

class Scene {
public:
    explicit Scene(Context& context, std::string name = "scene");
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Context& context() const { return context_; }
    const std::string& name() const { return name_; }

    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // A deep copy of `original` and its children at the original's world position, rotation and
    // scale; it gets no parent. Components that can be copied are copied.
    SceneObject* Clone(const SceneObject& original);
    SceneObject* Clone(const SceneObject& original, const Vector3& position);
    // Destroys the object and its children at the end of the frame.
    void Destroy(SceneObject* object);
    // Moves an object (and its children) out of this scene into `target`, keeping it alive.
    void TransferTo(SceneObject* object, Scene& target);

    // First active object with this name anywhere in the scene, or nullptr.
    SceneObject* FindObject(std::string_view name) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

    // The component that updates before all others.
    void SetController(Component* controller) { controller_ = controller; }
    Component* controller() const { return controller_; }

    // One frame: Start for components not yet started, then Update, then pending destructions.
    void Update();
    void ApplicationPause(bool paused);
    void FlushDestroyed();

    // Cameras of active objects, in creation order.
    std::vector<Camera*> Cameras() const;

private:
    static void SendDisable(Component& c);
    SceneObject* CloneRecursive(const SceneObject& original, SceneObject* parent);

    Context& context_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    Component* controller_ = nullptr;
    std::uint64_t nextSerial_ = 1;
    bool pendingDestroy_ = false;
};

}  // namespace engine
