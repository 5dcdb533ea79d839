// Scenes by number. A load replaces the active scene at the end of the current frame; an
// asynchronous load keeps the old scene running until the new one has been built, then swaps.
// Objects marked to survive scene loads move into the new scene.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class Context;

using SceneBuilder = std::function<void(Scene&)>;

struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    explicit SceneManager(Context& context) : context_(context) {}

    void Register(int number, std::string name, SceneBuilder builder);
    bool HasScene(int number) const { return builders_.count(number) != 0; }

    // Loads the scene at the end of this frame.
    void LoadScene(int number);
    // Builds the scene over the next frames while the old one keeps running; it becomes active
    // when built and `allowSceneActivation` is set. Asking again for the scene already on its way
    // returns the same operation: the load is not started over.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int number);
    // Keeps the object (a root object) alive across scene loads. An object destroyed later leaves
    // the list at the end of the frame it is destroyed in.
    void DontDestroyOnLoad(SceneObject* object);
    bool IsKeptOnLoad(const SceneObject* object) const;

    Scene* activeScene() const { return active_.get(); }
    int activeSceneNumber() const { return activeNumber_; }
    // The scene an asynchronous load is bringing in, or -1.
    int loadingSceneNumber() const { return asyncNumber_; }
    // Called by the run loop after each frame: performs pending loads.
    void EndFrame();
    // Loads a scene immediately (start-up, tests).
    void LoadNow(int number);
    // Destroys every scene (the persistent objects too).
    void Clear();

private:
    friend class Scene;
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    std::unique_ptr<Scene> Build(int number);
    void Activate(std::unique_ptr<Scene> next, int number);
    // Called by a scene just before it frees its destroyed objects, while they can still be asked.
    void ForgetDestroyedPersistent();

    Context& context_;
    std::map<int, Entry> builders_;
    std::unique_ptr<Scene> active_;
    int activeNumber_ = -1;
    int pendingNumber_ = -1;
    std::vector<SceneObject*> persistent_;

    int asyncNumber_ = -1;
    int asyncFramesLeft_ = 0;
    std::unique_ptr<Scene> asyncScene_;
    std::shared_ptr<AsyncOperation> asyncOp_;
};

}  // namespace engine
