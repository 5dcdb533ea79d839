#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/query/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLabel.h"

namespace engine {

Scene::Scene(Context& context, std::string name) : context_(context), name_(std::move(name)) {}

// A live, enabled component is told it is disabled before it goes away.
void Scene::SendDisable(Component& c) {
    if (c.live_ && c.enabled_) c.OnDisable();
    c.live_ = false;
}

Scene::~Scene() {
    for (auto& o : objects_)
        for (auto& c : o->components_)
            SendDisable(*c);
    for (auto& o : objects_)
        for (auto& c : o->components_)
            c->OnDestroy();
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(this, std::move(name));
    obj->serial_ = nextSerial_++;
    SceneObject* raw = obj.get();
    objects_.push_back(std::move(obj));
    if (parent) raw->SetParent(parent, false);
    return raw;
}

SceneObject* Scene::CloneRecursive(const SceneObject& original, SceneObject* parent) {
    SceneObject* copy = CreateObject(original.name() + (parent ? "" : "(Clone)"));
    copy->tag_ = original.tag_;
    copy->active_ = original.active_;
    copy->localPosition_ = original.localPosition_;
    copy->localRotation_ = original.localRotation_;
    copy->localScale_ = original.localScale_;
    if (original.meshRenderer_) copy->meshRenderer_ = std::make_unique<MeshRenderer>(*original.meshRenderer_);
    if (original.textLabel_) copy->textLabel_ = std::make_unique<TextLabel>(*original.textLabel_);
    if (original.collider_) copy->collider_ = std::make_unique<Collider>(*original.collider_);
    if (original.camera_) {
        copy->camera_ = std::make_unique<Camera>(copy);
        Camera& c = *copy->camera_;
        const Camera& o = *original.camera_;
        c.orthographicSize = o.orthographicSize;
        c.nearClipPlane = o.nearClipPlane;
        c.farClipPlane = o.farClipPlane;
        c.enabled = o.enabled;
        c.depth = o.depth;
        c.backgroundColor = o.backgroundColor;
        c.clearColor = o.clearColor;
    }
    for (const auto& comp : original.components_) {
        if (auto c = comp->Clone()) {
            c->enabled_ = comp->enabled_;
            copy->Attach(std::move(c));
        }
    }
    if (parent) {
        copy->parent_ = parent;
        parent->children_.push_back(copy);
    }
    for (const SceneObject* child : original.children_)
        if (!child->destroyed_) CloneRecursive(*child, copy);
    return copy;
}

SceneObject* Scene::Clone(const SceneObject& original) {
    SceneObject* copy = CloneRecursive(original, nullptr);
    // A clone has no parent: give it the original's world placement.
    copy->localPosition_ = SceneObject::OnPositionGrid(original.position());
    copy->localRotation_ = original.rotation();
    copy->localScale_ = original.lossyScale();
    return copy;
}

SceneObject* Scene::Clone(const SceneObject& original, const Vector3& position) {
    SceneObject* copy = Clone(original);
    copy->localPosition_ = SceneObject::OnPositionGrid(position);
    return copy;
}

void Scene::Destroy(SceneObject* object) {
    if (!object || object->destroyed_) return;
    object->destroyed_ = true;
    pendingDestroy_ = true;
    for (SceneObject* c : object->children_)
        Destroy(c);
}

void Scene::FlushDestroyed() {
    if (!pendingDestroy_) return;
    pendingDestroy_ = false;
    for (auto& o : objects_)
        if (o->destroyed_)
            for (auto& c : o->components_)
                SendDisable(*c);
    for (auto& o : objects_) {
        if (!o->destroyed_) continue;
        for (auto& c : o->components_)
            c->OnDestroy();
        if (o->parent_ && !o->parent_->destroyed_) o->parent_->RemoveChild(o.get());
    }
    if (controller_) {
        for (auto& o : objects_)
            if (o->destroyed_)
                for (auto& c : o->components_)
                    if (c.get() == controller_) controller_ = nullptr;
    }
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyed_; }),
        objects_.end());
}

void Scene::TransferTo(SceneObject* object, Scene& target) {
    std::vector<SceneObject*> subtree{object};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (SceneObject* c : subtree[i]->children_)
            subtree.push_back(c);
    long insertAt = 0;
    for (SceneObject* o : subtree) {
        auto it = std::find_if(objects_.begin(), objects_.end(), [o](const auto& p) { return p.get() == o; });
        if (it == objects_.end()) continue;
        std::unique_ptr<SceneObject> owned = std::move(*it);
        objects_.erase(it);
        owned->scene_ = &target;
        // Carried-over objects update before the new scene's own objects.
        target.objects_.insert(target.objects_.begin() + insertAt++, std::move(owned));
    }
}

SceneObject* Scene::FindObject(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->name() == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Scene::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

void Scene::Update() {
    // Snapshot: objects created during this frame start updating next frame.
    std::vector<Component*> order;
    if (controller_) order.push_back(controller_);
    for (const auto& o : objects_)
        for (const auto& c : o->components_)
            if (c.get() != controller_) order.push_back(c.get());
    for (Component* c : order) {
        if (!c->enabled_ || !c->owner_->activeInHierarchy() || c->owner_->destroyed_) continue;
        if (!c->live_) {
            c->live_ = true;
            c->OnEnable();
        }
        if (!c->started_) {
            c->started_ = true;
            c->Start();
        }
    }
    for (Component* c : order) {
        if (!c->enabled_ || !c->owner_->activeInHierarchy() || c->owner_->destroyed_) continue;
        c->Update();
    }
}

void Scene::ApplicationPause(bool paused) {
    std::vector<Component*> order;
    if (controller_) order.push_back(controller_);
    for (const auto& o : objects_)
        for (const auto& c : o->components_)
            if (c.get() != controller_) order.push_back(c.get());
    for (Component* c : order)
        if (c->enabled_ && c->owner_->activeInHierarchy()) c->OnApplicationPause(paused);
}

std::vector<Camera*> Scene::Cameras() const {
    std::vector<Camera*> out;
    for (const auto& o : objects_)
        if (o->camera_ && o->camera_->enabled && o->activeInHierarchy()) out.push_back(o->camera_.get());
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

}  // namespace engine
