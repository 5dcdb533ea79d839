/*
 * Swaps whole scenes at the frame boundary. LoadScene and LoadSceneAsync only record a request;
 * EndFrame carries it out by handing the scene from Build to Activate, which moves the kept
 * objects across before the old scene is freed. One asynchronous load is held at a time, and a
 * plain load pending at the same EndFrame cancels it.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace engine {

void SceneManager::Register(int number, std::string name, SceneBuilder builder) {
    builders_[number] = Entry{std::move(name), std::move(builder)};
}

void SceneManager::LoadScene(int number) {
    pendingNumber_ = number;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int number) {
    // A scene that asks every frame must not keep pushing its own load back.
    if (asyncOp_ && asyncNumber_ == number) return asyncOp_;
    asyncOp_ = std::make_shared<AsyncOperation>();
    asyncNumber_ = number;
    // The new scene is built after the next frame and activated after the one following, so the
    // old scene keeps running (and drawing its loading screen) meanwhile.
    asyncFramesLeft_ = 2;
    asyncScene_.reset();
    return asyncOp_;
}

void SceneManager::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    // Only the root is listed, since moving it takes its children along; IsKeptOnLoad is therefore
    // false for a child of a kept object.
    while (object->parent())
        object = object->parent();
    if (std::find(persistent_.begin(), persistent_.end(), object) == persistent_.end())
        persistent_.push_back(object);
}

bool SceneManager::IsKeptOnLoad(const SceneObject* object) const {
    return std::find(persistent_.begin(), persistent_.end(), object) != persistent_.end();
}

void SceneManager::ForgetDestroyedPersistent() {
    std::erase_if(persistent_, [](SceneObject* o) { return o->destroyed(); });
}

std::unique_ptr<Scene> SceneManager::Build(int number) {
    auto it = builders_.find(number);
    // An unknown number still yields a scene, named "empty" and without objects, so Activate never
    // receives null from here.
    auto scene = std::make_unique<Scene>(context_, it != builders_.end() ? it->second.name : "empty");
    if (it == builders_.end()) {
        Log("No scene with number " + std::to_string(number));
        return scene;
    }
    it->second.builder(*scene);
    return scene;
}

void SceneManager::Activate(std::unique_ptr<Scene> next, int number) {
    if (active_) {
        // Persistent objects move into the new scene, ahead of its own objects' updates.
        std::vector<SceneObject*> keep;
        for (SceneObject* o : persistent_) {
            bool alive = false;
            // Only addresses are compared, so o is not read through before it is found among the
            // active scene's objects.
            for (const auto& obj : active_->objects())
                if (obj.get() == o) alive = true;
            if (!alive) continue;
            active_->TransferTo(o, *next);
            keep.push_back(o);
        }
        persistent_ = std::move(keep);
    }
    // Frees the old scene with everything still in it, so the transfers above have to come first.
    active_ = std::move(next);
    activeNumber_ = number;
}

void SceneManager::LoadNow(int number) {
    // Cleared before the builder runs, so a LoadScene call made inside it stays pending for the
    // next EndFrame.
    pendingNumber_ = -1;
    Activate(Build(number), number);
}

void SceneManager::EndFrame() {
    if (active_) active_->FlushDestroyed();
    if (pendingNumber_ >= 0) {
        const int n = pendingNumber_;
        pendingNumber_ = -1;
        asyncOp_.reset();
        asyncScene_.reset();
        asyncNumber_ = -1;
        LoadNow(n);
        return;
    }
    if (asyncNumber_ >= 0 && asyncOp_) {
        // The count starts at 2: the first EndFrame makes it 1 and builds, the second makes it 0
        // and swaps. While allowSceneActivation is false it runs on below 0, and the built scene
        // waits in asyncScene_.
        if (--asyncFramesLeft_ == 1) {
            asyncScene_ = Build(asyncNumber_);
            asyncOp_->progress = 0.9f;
        } else if (asyncFramesLeft_ <= 0 && asyncOp_->allowSceneActivation) {
            if (!asyncScene_) asyncScene_ = Build(asyncNumber_);
            asyncOp_->progress = 1.0f;
            asyncOp_->isDone = true;
            const int n = asyncNumber_;
            asyncNumber_ = -1;
            asyncOp_.reset();
            Activate(std::move(asyncScene_), n);
        }
    }
}

void SceneManager::Clear() {
    asyncScene_.reset();
    asyncOp_.reset();
    active_.reset();
    persistent_.clear();
    activeNumber_ = -1;
}

}  // namespace engine
