// Behaviour attached to a scene object. The scene calls Start once before the first Update of an
// enabled component, then Update every frame; OnApplicationPause when the application loses or
// regains focus.
//
// OnEnable comes when an enabled component first goes live in its scene (its first frame, just
// before Start) and whenever it is enabled again later; OnDisable when a live component is
// disabled, and when its object is destroyed or its scene ends while it is enabled (before
// OnDestroy). So a component that joins something in OnEnable always leaves it in OnDisable.
#pragma once

#include <memory>

namespace engine {

class SceneObject;
class Context;

class Component {
public:
    virtual ~Component() = default;

    virtual void Start() {}
    virtual void Update() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDestroy() {}
    // A copy for a cloned object; components that cannot be copied return nullptr and are left out
    // of the clone.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // A component with work to do only while its object is on screen (a spinning pickup) says so:
    // the scene then calls its Update only on frames when Scene::IsOnScreen holds for its object,
    // and finds those without visiting the others, so a level full of them costs a frame no more
    // than the few in view. Asked once, when the component joins the scene's update order.
    virtual bool UpdatesOnlyOnScreen() const { return false; }

    SceneObject* gameObject() const { return owner_; }
    Context& context() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool live_ = false;  // OnEnable has been sent; enable and disable are reported from then on
};

}  // namespace engine
