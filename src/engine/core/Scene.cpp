/*
 * Owns a scene's objects and runs their components each frame. Update brings the order up to date,
 * sends OnEnable and Start to waiting components, runs the controller, then merges two ordered
 * lists: tickets_, visited every frame, and filed_, on-screen-only components found through a grid
 * of squares. Additions wait in incoming_, while changes that upset the order set orderDirty_ and
 * cause a full rebuild. Destroy and Shelve only mark objects; FlushDestroyed later takes them out
 * of objects_, so they stay in memory until then.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Context.h"
#include "engine/query/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLabel.h"

namespace engine {

Scene::Scene(Context& context, std::string name) : context_(context), name_(std::move(name)) {}

// A live, enabled component is told it is disabled before it goes away.
void Scene::SendDisable(Component& c) {
    // live_ is cleared even when nothing is sent. A second call then does nothing, and a component
    // that returns from the shelf is waiting for OnEnable again, though not for Start.
    if (c.live_ && c.enabled_) c.OnDisable();
    c.live_ = false;
}

// Every OnDisable goes out before the first OnDestroy, while all objects still exist. Shelved
// objects had their OnDisable when they were flushed to the shelf, so they get only OnDestroy.
Scene::~Scene() {
    for (auto& o : objects_)
        for (auto& c : o->components_)
            SendDisable(*c);
    for (auto& o : objects_)
        for (auto& c : o->components_)
            c->OnDestroy();
    for (auto& o : shelf_)
        for (auto& c : o->components_)
            c->OnDestroy();
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(this, std::move(name));
    obj->serial_ = nextSerial_++;
    // The object itself stays put on the heap, so this pointer holds while objects_ grows or is
    // reordered.
    SceneObject* raw = obj.get();
    objects_.push_back(std::move(obj));
    if (parent) raw->SetParent(parent, false);
    return raw;
}

// Copies an object and then its children, depth first. Only the root gets "(Clone)" added to its
// name. The parent link is set directly at the end, so the copied local placement is left as it
// is.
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
        // The camera is built anew for its new owner and its settings are copied one by one, so a
        // setting added to Camera reaches clones only if it is added here too.
        copy->camera_ = std::make_unique<Camera>(copy);
        camerasDirty_ = true;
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

// Marks the object and everything below it. Since nothing is freed here, a component may destroy
// its own object in the middle of its Update.
void Scene::Destroy(SceneObject* object) {
    if (!object || object->destroyed_) return;
    object->destroyed_ = true;
    pendingDestroy_ = true;
    for (SceneObject* c : object->children_)
        Destroy(c);
}

void Scene::Shelve(SceneObject* object) {
    if (!object || object->destroyed_) return;
    // A child put away would leave its parent pointing at it: it goes as a destroyed one does.
    if (object->parent_) {
        Destroy(object);
        return;
    }
    std::vector<SceneObject*>& subtree = shelving_;
    subtree.assign(1, object);
    // The list grows while it is read, so it is walked by index: push_back may move its storage.
    // Children already destroyed stay out and go for good.
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (SceneObject* c : subtree[i]->children_)
            if (!c->destroyed_) subtree.push_back(c);
    // destroyed_ makes these objects count as gone until the flush, and shelving_ tells
    // FlushDestroyed to keep them.
    for (SceneObject* o : subtree)
        o->destroyed_ = o->shelving_ = true;
    pendingDestroy_ = true;
}

bool Scene::Unshelve(SceneObject* object) {
    // onShelf_ is set only by FlushDestroyed, so an object shelved since the last flush cannot
    // come back yet.
    if (!object || !object->onShelf_ || object->scene_ != this) return false;
    auto within = [object](const SceneObject* o) {
        for (; o; o = o->parent_)
            if (o == object) return true;
        return false;
    };
    // The object and its children lie on the shelf in their creation order, and come back in it.
    std::size_t kept = 0;
    // Objects that stay are closed up towards the front: from A, B, child of A, C, taking A out
    // leaves B and C in the first two slots, and the resize drops the emptied rest.
    for (std::size_t i = 0; i < shelf_.size(); ++i) {
        SceneObject* o = shelf_[i].get();
        if (!within(o)) {
            if (kept != i) shelf_[kept] = std::move(shelf_[i]);
            ++kept;
            continue;
        }
        o->onShelf_ = o->destroyed_ = false;
        // It joins the end of objects_ and so gets a new serial, as the newest object.
        o->serial_ = nextSerial_++;
        if (o->camera_) camerasDirty_ = true;
        objects_.push_back(std::move(shelf_[i]));
        // As for a new object's components: the order takes them at the next frame.
        if (!orderDirty_)
            for (const auto& c : o->components_)
                incoming_.push_back(c.get());
    }
    shelf_.resize(kept);
    return true;
}

bool Scene::FlushDestroyed() {
    if (!pendingDestroy_) return false;
    pendingDestroy_ = false;
    context_.scenes.ForgetDestroyedPersistent();
    // The update lists hold bare pointers, and the test for what to drop reads each component's
    // owner, so this must come before any object is freed.
    ForgetDestroyedComponents();
    for (auto& o : objects_)
        if (o->destroyed_)
            for (auto& c : o->components_)
                SendDisable(*c);
    for (auto& o : objects_) {
        // Shelved objects have been sent OnDisable above but skip OnDestroy, as they may return.
        if (!o->destroyed_ || o->shelving_) continue;
        for (auto& c : o->components_)
            c->OnDestroy();
        // A shelved parent is kept, so it lets go of a child that goes for good.
        if (o->parent_ && (!o->parent_->destroyed_ || o->parent_->shelving_))
            o->parent_->RemoveChild(o.get());
    }
    // This covers shelved objects as well: a controller that is put away stops being the
    // controller, and Unshelve does not make it one again.
    if (controller_) {
        for (auto& o : objects_)
            if (o->destroyed_)
                for (auto& c : o->components_)
                    if (c.get() == controller_) controller_ = nullptr;
    }
    // The destroyed go, the shelved go to the shelf, the rest keep their order.
    std::size_t kept = 0;
    // From A, x, B, y with x and y destroyed, B moves into the second slot, which frees x, and the
    // resize to 2 frees y.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        std::unique_ptr<SceneObject>& o = objects_[i];
        if (!o->destroyed_) {
            if (kept != i) objects_[kept] = std::move(o);
            ++kept;
        } else if (o->shelving_) {
            o->shelving_ = false;
            o->onShelf_ = true;
            if (o->camera_) camerasDirty_ = true;
            shelf_.push_back(std::move(o));
        }
    }
    objects_.resize(kept);
    return true;
}

void Scene::TransferTo(SceneObject* object, Scene& target) {
    std::vector<SceneObject*> subtree{object};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (SceneObject* c : subtree[i]->children_)
            subtree.push_back(c);
    // Counts up so that the subtree keeps its own order at the front of the target: the root at 0,
    // its first child at 1.
    long insertAt = 0;
    for (SceneObject* o : subtree) {
        auto it = std::find_if(objects_.begin(), objects_.end(), [o](const auto& p) { return p.get() == o; });
        if (it == objects_.end()) continue;
        std::unique_ptr<SceneObject> owned = std::move(*it);
        objects_.erase(it);
        owned->scene_ = &target;
        // The count and its first index refer to this scene's filed_ and mean nothing in the
        // target.
        owned->filedCount_ = 0;
        // Carried-over objects update before the new scene's own objects.
        target.objects_.insert(target.objects_.begin() + insertAt++, std::move(owned));
    }
    // Both scenes make their order again from objects_, which takes in every component, so the
    // waiting lists can simply be emptied.
    for (Scene* s : {this, &target}) {
        s->orderDirty_ = s->camerasDirty_ = true;
        s->incoming_.clear();
        for (SceneObject* o : s->moved_)
            o->movedPending_ = false;
        s->moved_.clear();
    }
}

SceneObject* Scene::FindObject(std::string_view name) const {
    // Of several active objects with the same name, the first in list order is returned.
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

void Scene::FiledObjectMoved(SceneObject* object) {
    moved_.push_back(object);
}

void Scene::ComponentAdded(SceneObject* object, Component* component) {
    // The coming rebuild takes in every component anyway.
    if (orderDirty_) return;
    // A component of the newest object goes at the end of the order; anywhere else the order is
    // made again.
    if (!objects_.empty() && objects_.back().get() == object)
        incoming_.push_back(component);
    else
        orderDirty_ = true;
}

void Scene::ParentChanged(SceneObject* object) {
    // Only on-screen-only components care: they are filed by position while their object has no
    // parent.
    for (const auto& c : object->components_)
        if (c->UpdatesOnlyOnScreen()) orderDirty_ = true;
}

void Scene::ForgetDestroyedComponents() {
    auto gone = [](const Component* c) { return c->owner_->destroyed_; };
    std::erase_if(tickets_, [&](const Ticket& t) { return gone(t.component); });
    std::erase_if(pending_, gone);
    std::erase_if(incoming_, gone);
    std::erase_if(moved_, [](SceneObject* o) { return o->destroyed_; });
    // Entries of filed_ cannot be erased as the tickets are: squares_ and each object's
    // filedFirst_ refer to them by index, and closing the gap would shift every later one.
    for (std::uint32_t i = 0; i < filed_.size(); ++i) {
        Filed& f = filed_[i];
        if (!f.component || !gone(f.component)) continue;
        std::vector<std::uint32_t>& square = squares_[f.square];
        square.erase(std::find(square.begin(), square.end(), i));
        f.component = nullptr;  // a hole until the order is next made again
    }
    for (SceneObject* o : cameraObjects_)
        if (o->destroyed_) camerasDirty_ = true;
}

std::int64_t Scene::SquareOf(const Vector3& p) {
    auto square = [](double v) {
        // Rounding down rather than towards zero keeps the squares on both sides of zero apart:
        // half a square to the left is -1, not 0. Huge coordinates are held at the int32 ends, and
        // infinite or NaN ones go to 0.
        const double s = std::floor(v / kSquareSize);
        constexpr double lo = std::numeric_limits<std::int32_t>::min(),
                         hi = std::numeric_limits<std::int32_t>::max();
        return static_cast<std::int32_t>(std::isfinite(s) ? std::clamp(s, lo, hi) : 0.0);
    };
    // The x square fills the high 32 bits and the y square the low ones: (2, -1) becomes
    // 0x00000002FFFFFFFF. Going through uint32 keeps the sign of a negative y from overwriting x.
    return (static_cast<std::int64_t>(square(p.x)) << 32) |
           static_cast<std::int64_t>(static_cast<std::uint32_t>(square(p.y)));
}

void Scene::RebuildUpdateOrder() {
    orderDirty_ = false;
    tickets_.clear();
    pending_.clear();
    incoming_.clear();
    filed_.clear();
    // The lists are emptied but kept, so their storage serves again.
    for (auto& [square, entries] : squares_)
        entries.clear();
    for (SceneObject* o : moved_)
        o->movedPending_ = false;
    moved_.clear();
    nextOrder_ = 0;
    // Entered first, the controller gets tickets_[0], which Update relies on.
    if (controller_) Enter(controller_);
    for (const auto& o : objects_) {
        o->filedCount_ = 0;
        for (const auto& c : o->components_)
            if (c.get() != controller_) Enter(c.get());
    }
}

// Gives a component its place in the order, and in pending_ if it still waits for OnEnable or
// Start. Returns false when only a full rebuild can place it; the rebuild also clears the entry
// just made in pending_.
bool Scene::Enter(Component* c) {
    if (!c->live_ || !c->started_) pending_.push_back(c);
    SceneObject* o = c->owner_;
    const bool onlyOnScreen = c->UpdatesOnlyOnScreen();
    if (o->parent_ || !onlyOnScreen || c == controller_) {
        tickets_.push_back({c, nextOrder_++, onlyOnScreen});
        return true;
    }
    // Filed by where the object is, to be found by the squares in view. An object's filed
    // components sit side by side.
    if (o->filedCount_ == 0) {
        o->filedFirst_ = static_cast<std::uint32_t>(filed_.size());
    } else if (o->filedFirst_ + o->filedCount_ != filed_.size()) {
        // For example, with entries 4 and 5 filed for this object and filed_ already at size 9, a
        // new entry would land at 9 instead of 6.
        return false;
    }
    // The local position is the world position here, because the object has no parent.
    const std::int64_t square = SquareOf(o->localPosition_);
    squares_[square].push_back(static_cast<std::uint32_t>(filed_.size()));
    filed_.push_back({c, nextOrder_++, square});
    ++o->filedCount_;
    return true;
}

void Scene::EnterIncoming() {
    for (Component* c : incoming_) {
        if (!Enter(c)) {
            // The rebuild empties incoming_, so the loop over it must end at once.
            RebuildUpdateOrder();
            return;
        }
    }
    incoming_.clear();
}

void Scene::RefileMoved() {
    for (SceneObject* o : moved_) {
        o->movedPending_ = false;
        const std::int64_t square = SquareOf(o->localPosition_);
        for (std::uint32_t i = o->filedFirst_; i < o->filedFirst_ + o->filedCount_; ++i) {
            Filed& f = filed_[i];
            // Holes are passed over, and a move within the same square changes nothing.
            if (!f.component || f.square == square) continue;
            std::vector<std::uint32_t>& from = squares_[f.square];
            from.erase(std::find(from.begin(), from.end(), i));
            squares_[square].push_back(i);
            f.square = square;
        }
    }
    moved_.clear();
}

// Collects the indices of filed components that may be in view. Too many does no harm, since
// UpdateOne tests each object exactly; too few would leave out an update.
void Scene::GatherOnScreen() {
    inView_.clear();
    if (filed_.empty()) return;
    RefileMoved();
    auto takeAll = [&] {
        inView_.clear();
        for (std::uint32_t i = 0; i < filed_.size(); ++i)
            if (filed_[i].component) inView_.push_back(i);
    };
    for (const Camera* cam : Cameras()) {
        const SceneObject* co = cam->gameObject();
        // An orthographic camera looking along z sees a rectangle of the x-y plane; one turned
        // any other way could see anything.
        const Vector3 forward = co->rotation() * Vector3(0, 0, 1);
        if (std::abs(forward.z) < 1 - 1e-9) {
            takeAll();
            break;
        }
        double lo[2] = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
        double hi[2] = {-lo[0], -lo[1]};
        // All four corners are taken because a camera rolled about z sees a tilted rectangle. The
        // margin is the one IsOnScreen uses, so nothing it would accept falls outside.
        for (const double vx : {-kOnScreenMargin, 1 + kOnScreenMargin})
            for (const double vy : {-kOnScreenMargin, 1 + kOnScreenMargin}) {
                const Vector3 w = cam->ViewportToWorldPoint({vx, vy, 0});
                lo[0] = std::min(lo[0], w.x), hi[0] = std::max(hi[0], w.x);
                lo[1] = std::min(lo[1], w.y), hi[1] = std::max(hi[1], w.y);
            }
        const std::int64_t first = SquareOf({lo[0], lo[1], 0}), last = SquareOf({hi[0], hi[1], 0});
        const std::int64_t x0 = first >> 32, x1 = last >> 32;
        // The cast back to int32 restores the sign of the y square.
        const std::int64_t y0 = static_cast<std::int32_t>(first & 0xffffffff),
                           y1 = static_cast<std::int32_t>(last & 0xffffffff);
        // A view of 20 by 12 squares would need 240 lookups; with only 100 filed entries, taking
        // them all is less work.
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > static_cast<std::int64_t>(filed_.size())) {
            takeAll();  // a view wider than the filing: cheaper to look at everything
            break;
        }
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y) {
                const auto it = squares_.find((x << 32) | static_cast<std::uint32_t>(y));
                if (it != squares_.end()) inView_.insert(inView_.end(), it->second.begin(), it->second.end());
            }
    }
    // Squares are gathered in grid order, and two cameras may share some. Sorting the indices
    // restores the update order, and each component is left in once.
    std::sort(inView_.begin(), inView_.end());
    inView_.erase(std::unique(inView_.begin(), inView_.end()), inView_.end());
}

// Sends OnEnable and Start to components whose turn has come and keeps the others waiting in their
// order. Components added by these calls are queued by ComponentAdded for the next frame, so
// pending_ does not grow during the loop.
void Scene::StartPending() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        Component* c = pending_[i];
        if (c->enabled_ && c->owner_->activeInHierarchy() && !c->owner_->destroyed_) {
            if (!c->live_) {
                c->live_ = true;
                c->OnEnable();
            }
            if (!c->started_) {
                c->started_ = true;
                c->Start();
            }
        }
        if (!c->live_ || !c->started_) pending_[kept++] = c;
    }
    pending_.resize(kept);
}

void Scene::UpdateOne(Component* c, bool onlyOnScreen) {
    // Tested right before the call, as a component updated earlier in the same frame may have
    // disabled, destroyed or moved this one.
    if (!c->enabled_ || !c->owner_->activeInHierarchy() || c->owner_->destroyed_) return;
    if (onlyOnScreen && !IsOnScreen(*c->owner_)) return;
    c->Update();
}

void Scene::Update() {
    if (orderDirty_)
        RebuildUpdateOrder();
    else if (!incoming_.empty())
        EnterIncoming();
    StartPending();
    // The controller goes first and may move the cameras; what is on screen is seen after it.
    std::size_t t = 0;
    if (controller_ && !tickets_.empty() && tickets_[0].component == controller_) {
        UpdateOne(controller_, tickets_[0].onlyOnScreen);
        t = 1;
    }
    GatherOnScreen();
    // The rest in order: the every-frame tickets merged with the filed components in view.
    std::size_t v = 0;
    while (t < tickets_.size() || v < inView_.size()) {
        const Filed* f = v < inView_.size() ? &filed_[inView_[v]] : nullptr;
        // Tickets with orders 0, 3, 4 and filed entries with 1, 5 run as 0, 1, 3, 4, 5. Once the
        // tickets run out, the loop condition guarantees that f is set.
        if (t < tickets_.size() && (!f || tickets_[t].order < f->order)) {
            UpdateOne(tickets_[t].component, tickets_[t].onlyOnScreen);
            ++t;
        } else {
            UpdateOne(f->component, true);
            ++v;
        }
    }
}

void Scene::ApplicationPause(bool paused) {
    // The list is made before the first call, so objects created by a callback do not disturb the
    // walk over objects_.
    std::vector<Component*> order;
    if (controller_) order.push_back(controller_);
    for (const auto& o : objects_)
        for (const auto& c : o->components_)
            if (c.get() != controller_) order.push_back(c.get());
    for (Component* c : order)
        if (c->enabled_ && c->owner_->activeInHierarchy()) c->OnApplicationPause(paused);
}

// The list of objects with cameras is cached until camerasDirty_ is set, but enabled, active and
// depth are read afresh on each call. The result is a shared list that the next call refills, so
// callers must not keep it or call this again while walking it.
const std::vector<Camera*>& Scene::Cameras() const {
    if (camerasDirty_) {
        auto& self = const_cast<Scene&>(*this);
        self.camerasDirty_ = false;
        self.cameraObjects_.clear();
        for (const auto& o : objects_)
            if (o->camera_) self.cameraObjects_.push_back(o.get());
    }
    cameras_.clear();
    for (SceneObject* o : cameraObjects_)
        if (o->camera_->enabled && o->activeInHierarchy() && !o->destroyed_)
            cameras_.push_back(o->camera_.get());
    // Insertion sort: stable, and there are only ever a few.
    for (std::size_t i = 1; i < cameras_.size(); ++i)
        for (std::size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
            std::swap(cameras_[j], cameras_[j - 1]);
    return cameras_;
}

bool Scene::IsOnScreen(const SceneObject& object) const {
    const MeshRenderer* mr = object.meshRenderer();
    const TextLabel* tl = object.textLabel();
    // An object with no enabled mesh or text counts as off screen, wherever it is.
    if (!(mr && mr->enabled) && !(tl && tl->enabled)) return false;
    if (!object.activeInHierarchy()) return false;
    const Vector3 p = object.position();
    for (const Camera* camera : Cameras()) {
        const Vector3 v = camera->WorldToViewportPoint(p);
        if (v.z < camera->nearClipPlane || v.z > camera->farClipPlane) continue;
        // The object's position is tested, not its extent; viewport coordinates run from 0 to 1,
        // and the margin widens them on each side.
        if (v.x >= -kOnScreenMargin && v.x <= 1 + kOnScreenMargin && v.y >= -kOnScreenMargin &&
            v.y <= 1 + kOnScreenMargin)
            return true;
    }
    return false;
}

}  // namespace engine
