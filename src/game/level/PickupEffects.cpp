/*
 * Turns pickups on the spot and throws out a short burst of sparks where one is taken. PlayCopy
 * takes a shelved copy from a list that the template shares with its clones, or makes a new clone,
 * and starts it with Play. Update then moves, shrinks and fades the sparks until the lifetime is
 * over, and PutAway shelves the copy and lists it again.
 */
#include "game/level/PickupEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

bool PickupSpin::IsVisible(const engine::SceneObject& object) {
    const engine::MeshRenderer* renderer = object.meshRenderer();
    return renderer && renderer->enabled && object.scene() && object.scene()->IsOnScreen(object);
}

void PickupSpin::Update() {
    engine::SceneObject* o = gameObject();
    // Scaled by frame time, so the rate holds at any frame rate: 125 degrees per second over a
    // 0.02 s frame turns 2.5 degrees.
    const double degrees = context().time.deltaTime() * degreesPerSecond;
    // Post-multiplied: the turn is about the object's own axis, whatever way it already faces.
    o->SetLocalRotation(o->localRotation() * glm::angleAxis(glm::radians(degrees), glm::normalize(axis)));
}

std::unique_ptr<engine::Component> PickupBurst::Clone() const {
    auto copy = std::make_unique<PickupBurst>();
    copy->material = material;
    copy->sparkCount = sparkCount;
    copy->sparkSize = sparkSize;
    copy->speed = speed;
    copy->gravity = gravity;
    copy->lifetime = lifetime;
    // Shares the list itself, not its contents, so it must exist before cloning. Sparks, age and
    // playing state are left out: each clone makes its own.
    copy->ready_ = ready_;
    return copy;
}

void PickupBurst::MakeSparks() {
    engine::SceneObject* self = gameObject();
    engine::Scene* scene = self->scene();
    // Copied by value, because Update lowers the alpha and would otherwise fade every user of the
    // template's material. The sparks of one burst share this copy.
    fading_ = std::make_shared<engine::Material>(material ? *material : engine::Material{});
    const engine::MeshPtr quad =
        engine::MakeQuadMesh(static_cast<float>(sparkSize), static_cast<float>(sparkSize));
    sparks_.reserve(static_cast<std::size_t>(std::max(sparkCount, 0)));
    for (int i = 0; i < sparkCount; ++i) {
        engine::SceneObject* spark = scene->CreateObject("Spark", self);
        auto& renderer = spark->AddMeshRenderer();
        renderer.mesh = quad;
        renderer.sharedMaterial = fading_;
        sparks_.push_back({spark, {0, 0, 0}});
    }
}

void PickupBurst::Play() {
    // A burst already running carries on; its age and sparks are not reset.
    if (playing_) return;
    playing_ = true;
    age_ = 0;
    if (sparks_.empty()) {
        MakeSparks();
    } else if (material) {
        *fading_ = *material;  // full colour again
    } else {
        fading_->color.a = 1;
    }
    // Evenly round a circle, a little in front of the pickup, at full size.
    for (std::size_t i = 0; i < sparks_.size(); ++i) {
        // The half step centres each spark in its slice: with 8 sparks the first leaves at 22.5
        // degrees and the second at 67.5.
        const double angle =
            2.0 * std::numbers::pi * (static_cast<double>(i) + 0.5) / std::max(sparkCount, 1);
        Spark& s = sparks_[i];
        s.object->SetLocalPosition({0, 0, -0.05});
        s.object->SetLocalScale({1, 1, 1});
        s.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0};
    }
}

PickupBurst* PickupBurst::PlayCopy(const engine::Vector3& position) {
    engine::SceneObject* self = gameObject();
    engine::Scene* scene = self->scene();
    if (!ready_) ready_ = std::make_shared<std::vector<PickupBurst*>>();
    PickupBurst* copy = nullptr;
    // A copy that ended this frame is still on its way to the shelf; it waits for a later burst.
    for (std::size_t i = ready_->size(); i-- > 0;) {
        PickupBurst* candidate = (*ready_)[i];
        if (!engine::Scene::OnShelf(*candidate->gameObject())) continue;
        // Unlisted while it plays, so an overlapping burst cannot take the same copy; PutAway
        // lists it again.
        ready_->erase(ready_->begin() + static_cast<std::ptrdiff_t>(i));
        copy = candidate;
        break;
    }
    if (copy) {
        // Placed as a new copy is: the template's turn and scale stay what they were when the copy
        // was made (templates never move).
        scene->Unshelve(copy->gameObject());
        copy->gameObject()->SetLocalPosition(position);
    } else {
        copy = scene->Clone(*self, position)->GetComponent<PickupBurst>();
    }
    copy->Play();
    return copy;
}

void PickupBurst::KeepCopiesReady(int count) {
    engine::SceneObject* self = gameObject();
    if (!ready_) ready_ = std::make_shared<std::vector<PickupBurst*>>();
    ready_->reserve(ready_->size() + static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        PickupBurst* copy = self->scene()->Clone(*self, self->position())->GetComponent<PickupBurst>();
        // Made now so that Play finds sparks_ filled and only resets them.
        copy->MakeSparks();
        copy->PutAway();
    }
}

void PickupBurst::PutAway() {
    playing_ = false;
    engine::SceneObject* self = gameObject();
    // Without a list nobody could pick this object up again, so it is destroyed instead of
    // shelved.
    if (!ready_) {
        sparks_.clear();
        self->scene()->Destroy(self);
        return;
    }
    self->scene()->Shelve(self);
    ready_->push_back(this);
}

void PickupBurst::Update() {
    if (!playing_) return;
    const double dt = context().time.deltaTime();
    age_ += dt;
    // Falls from 1 to 0 over the lifetime and drives both size and alpha: at age 0.15 of 0.6 it is
    // 0.75.
    const double left = std::clamp(1.0 - age_ / lifetime, 0.0, 1.0);
    for (Spark& s : sparks_) {
        s.velocity.y -= gravity * dt;
        s.object->SetLocalPosition(s.object->localPosition() + s.velocity * dt);
        s.object->SetLocalScale({left, left, 1});
    }
    if (fading_) fading_->color.a = static_cast<float>((material ? material->color.a : 1.0f) * left);
    // Kept last, since PutAway may destroy the object this component belongs to.
    if (age_ >= lifetime) PutAway();
}
