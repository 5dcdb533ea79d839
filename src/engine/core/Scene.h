// A scene: the objects of one screen of the game, updated in a fixed order each frame: the scene's
// controller first, then every other component in the order its object was created (and, within an
// object, the order the components were added). Components that only act on screen take their
// place in that order on the frames their object is on screen.
//
// The order is kept between frames and rebuilt only when components join or objects go, so a frame
// costs what its components do, not what the scene holds: on-screen-only components of objects
// without a parent are filed by where their object is (in squares of the world), and a frame looks
// only at the squares its cameras see.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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

    // Puts an object without a parent (and its children) away at the end of the frame: it leaves
    // the scene as a destroyed one does (its components are told they are disabled), but it is
    // kept, off the scene, for Unshelve to bring back. So an effect played again and again costs no
    // new objects after the first.
    void Shelve(SceneObject* object);
    // Whether the object is on the shelf now (put away, and not yet brought back).
    static bool OnShelf(const SceneObject& object) { return object.onShelf_; }
    // Brings a shelved object and its children back as the scene's newest objects, just as a fresh
    // copy would be: at the end of the creation order, with new creation numbers, its components
    // enabled again at the start of the next frame and updated from then on (they are not started
    // again). False, and nothing changes, when the object is not on this scene's shelf.
    bool Unshelve(SceneObject* object);

    // First active object with this name anywhere in the scene, or nullptr.
    SceneObject* FindObject(std::string_view name) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

    // The component that updates before all others.
    void SetController(Component* controller) {
        controller_ = controller;
        orderDirty_ = true;
    }
    Component* controller() const { return controller_; }

    // One frame: Start for components not yet started, then Update. Components added during the
    // frame start and update from the next frame on.
    void Update();
    void ApplicationPause(bool paused);
    // Frees the objects destroyed since the last call; false when there were none.
    bool FlushDestroyed();

    // Enabled cameras of active objects, in increasing depth (creation order among equal depths).
    // The list is the scene's own and holds until the next call.
    const std::vector<Camera*>& Cameras() const;
    // Whether a camera of the scene shows `object` now: it is active, with an enabled mesh renderer
    // or text label, and its origin lies between a camera's near and far planes and inside its
    // view or just beside it (within a tenth of the view's size), so a thing half out of the
    // picture still counts.
    bool IsOnScreen(const SceneObject& object) const;
    static constexpr double kOnScreenMargin = 0.1;  // of the view's width and height

    // Side of the squares on-screen-only components are filed by, in world units.
    static constexpr double kSquareSize = 64;

private:
    friend class SceneObject;
    static void SendDisable(Component& c);
    SceneObject* CloneRecursive(const SceneObject& original, SceneObject* parent);

    // What objects tell their scene.
    void ComponentAdded(SceneObject* object, Component* component);
    void ParentChanged(SceneObject* object);
    void CamerasChanged() { camerasDirty_ = true; }
    void FiledObjectMoved(SceneObject* object);

    void RebuildUpdateOrder();
    // Puts a component at the end of the update order; false when its object's filed components
    // would no longer sit side by side (the order must then be made again).
    bool Enter(Component* c);
    void EnterIncoming();
    void ForgetDestroyedComponents();
    void StartPending();
    void RefileMoved();
    void GatherOnScreen();
    void UpdateOne(Component* c, bool onlyOnScreen);
    static std::int64_t SquareOf(const Vector3& position);

    Context& context_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<std::unique_ptr<SceneObject>> shelf_;  // shelved objects, in their creation order
    Component* controller_ = nullptr;
    std::uint64_t nextSerial_ = 1;
    bool pendingDestroy_ = false;

    // The update order: every component but the filed ones, by position in the order.
    struct Ticket {
        Component* component;
        std::size_t order;
        bool onlyOnScreen;
    };
    std::vector<Ticket> tickets_;
    // Components not yet started (or not yet live), in update order.
    std::vector<Component*> pending_;
    // Components added since the last frame began, to join the order at the next.
    std::vector<Component*> incoming_;
    std::size_t nextOrder_ = 0;
    // On-screen-only components of objects without a parent, and the squares they are filed in.
    struct Filed {
        Component* component;  // nullptr once its object is destroyed
        std::size_t order;
        std::int64_t square;
    };
    std::vector<Filed> filed_;
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> squares_;  // indexes into filed_
    std::vector<SceneObject*> moved_;     // filed objects moved since they were last filed
    std::vector<std::uint32_t> inView_;   // this frame's filed components in view, by order
    std::vector<SceneObject*> shelving_;  // Shelve's own list of an object and its children
    bool orderDirty_ = true;

    std::vector<SceneObject*> cameraObjects_;  // objects with a camera, in creation order
    mutable std::vector<Camera*> cameras_;
    bool camerasDirty_ = true;
};

}  // namespace engine
