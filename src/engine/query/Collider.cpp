/*
 * Hit-tests rays by going through triangles in world space: a box collider is turned into twelve
 * of them, a mesh collider supplies its own, and the nearest crossing is kept. Raycast filters the
 * scene's objects and calls RaycastCollider on each one left. Whether an object is active is
 * checked only in Raycast, so a direct call to RaycastCollider also tests inactive objects.
 */
#include "engine/query/Collider.h"

#include <cmath>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// Möller–Trumbore, both faces.
bool RayTriangle(const Ray& ray, const Vector3& a, const Vector3& b, const Vector3& c, double& t) {
    const Vector3 e1 = b - a, e2 = c - a;
    const Vector3 p = glm::cross(ray.direction, e2);
    const double det = glm::dot(e1, p);
    // A determinant near zero means the ray runs parallel to the triangle or the triangle has no
    // area; dividing by it would give meaningless numbers.
    if (std::abs(det) < 1e-12) return false;
    const double inv = 1.0 / det;
    const Vector3 s = ray.origin - a;
    const double u = glm::dot(s, p) * inv;
    if (u < 0.0 || u > 1.0) return false;
    const Vector3 q = glm::cross(s, e1);
    const double v = glm::dot(ray.direction, q) * inv;
    if (v < 0.0 || u + v > 1.0) return false;
    t = glm::dot(e2, q) * inv;
    return t >= 0.0;
}

}  // namespace

bool RaycastCollider(const SceneObject& object, const Ray& ray, double maxDistance, RaycastHit& hit) {
    const Collider* col = object.collider();
    if (!col || !col->enabled) return false;
    double best = std::numeric_limits<double>::infinity();
    auto consider = [&](const Vector3& a, const Vector3& b, const Vector3& c) {
        double t;
        if (RayTriangle(ray, a, b, c, t) && t < best) best = t;
    };
    if (col->kind == Collider::Kind::Mesh) {
        if (!col->mesh) return false;
        const auto& v = col->mesh->vertices;
        const auto& tri = col->mesh->triangles;
        for (std::size_t i = 0; i + 2 < tri.size(); i += 3) {
            const int ia = tri[i], ib = tri[i + 1], ic = tri[i + 2];
            const int n = static_cast<int>(v.size());
            // A triangle with an index outside the vertex list is dropped, and the rest of the
            // mesh is still tested.
            if (ia < 0 || ib < 0 || ic < 0 || ia >= n || ib >= n || ic >= n) continue;
            consider(object.TransformPoint(Vector3(v[ia])), object.TransformPoint(Vector3(v[ib])),
                     object.TransformPoint(Vector3(v[ic])));
        }
    } else {
        const Vector3 h = col->size * 0.5;
        Vector3 corner[8];
        // Bits 0, 1 and 2 of i pick the sign of x, y and z: corner 5 (binary 101) lies at +x, -y,
        // +z. The face table depends on this numbering.
        for (int i = 0; i < 8; ++i)
            corner[i] = object.TransformPoint(
                col->center + Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
        // Each row walks round the edge of its face, so cutting along the diagonal from the first
        // to the third corner covers the whole face. The winding differs between rows, which is
        // harmless because both sides of a triangle count.
        static const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                        {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
        for (const auto& f : faces) {
            consider(corner[f[0]], corner[f[1]], corner[f[2]]);
            consider(corner[f[2]], corner[f[3]], corner[f[0]]);
        }
    }
    if (best > maxDistance) return false;
    hit.object = const_cast<SceneObject*>(&object);
    hit.distance = best;
    hit.point = ray.origin + ray.direction * best;
    return true;
}

bool Raycast(const Scene& scene, const Ray& ray, double maxDistance, RaycastHit& hit) {
    bool found = false;
    RaycastHit best;
    best.distance = std::numeric_limits<double>::infinity();
    for (const auto& o : scene.objects()) {
        if (!o->collider() || !o->activeInHierarchy()) continue;
        RaycastHit h;
        // The strict comparison lets the earlier object in scene order win when two are equally
        // far.
        if (RaycastCollider(*o, ray, maxDistance, h) && h.distance < best.distance) {
            best = h;
            found = true;
        }
    }
    if (found) hit = best;
    return found;
}

}  // namespace engine
