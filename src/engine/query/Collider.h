// Colliders for hit-testing with rays: an axis-aligned box in the object's local space, or the
// triangles of a mesh (a quad collider is a mesh collider of a quad).
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

namespace engine {

class Scene;
class SceneObject;

struct Collider {
    enum class Kind { Box, Mesh };
    Kind kind = Kind::Box;
    Vector3 center{0, 0, 0};  // box centre, local
    Vector3 size{1, 1, 1};    // box size, local
    MeshPtr mesh;             // for Kind::Mesh
    bool enabled = true;
};

struct RaycastHit {
    SceneObject* object = nullptr;
    Vector3 point{0, 0, 0};
    double distance = 0;
};

// The ray against one object's collider (in world space).
bool RaycastCollider(const SceneObject& object, const Ray& ray, double maxDistance, RaycastHit& hit);
// The first collider of an active object hit by the ray, within maxDistance.
bool Raycast(const Scene& scene, const Ray& ray, double maxDistance, RaycastHit& hit);

}  // namespace engine
