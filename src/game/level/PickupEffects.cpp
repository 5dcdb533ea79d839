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
    return copy;
}

void PickupBurst::Play() {
    if (playing_) return;
    playing_ = true;
    age_ = 0;
    engine::SceneObject* self = gameObject();
    engine::Scene* scene = self->scene();
    fading_ = std::make_shared<engine::Material>(material ? *material : engine::Material{});
    const engine::MeshPtr quad =
        engine::MakeQuadMesh(static_cast<float>(sparkSize), static_cast<float>(sparkSize));
    // Evenly round a circle, a little in front of the pickup.
    for (int i = 0; i < sparkCount; ++i) {
        const double angle = 2.0 * std::numbers::pi * (i + 0.5) / std::max(sparkCount, 1);
        engine::SceneObject* spark = scene->CreateObject("Spark", self);
        spark->SetLocalPosition({0, 0, -0.05});
        auto& renderer = spark->AddMeshRenderer();
        renderer.mesh = quad;
        renderer.sharedMaterial = fading_;
        sparks_.push_back({spark, {std::cos(angle) * speed, std::sin(angle) * speed, 0}});
    }
}

void PickupBurst::Update() {
    if (!playing_) return;
    const double dt = context().time.deltaTime();
    age_ += dt;
    const double left = std::clamp(1.0 - age_ / lifetime, 0.0, 1.0);
    for (Spark& s : sparks_) {
        s.velocity.y -= gravity * dt;
        s.object->SetLocalPosition(s.object->localPosition() + s.velocity * dt);
        s.object->SetLocalScale({left, left, 1});
    }
    if (fading_) fading_->color.a = static_cast<float>((material ? material->color.a : 1.0f) * left);
    if (age_ >= lifetime) {
        sparks_.clear();
        gameObject()->scene()->Destroy(gameObject());
    }
}
