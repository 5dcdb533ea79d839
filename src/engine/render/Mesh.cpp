#include "engine/render/Mesh.h"

namespace engine {

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), glm::vec3(0));
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        const int n = static_cast<int>(vertices.size());
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        const glm::vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (auto& v : normals) {
        const float len = glm::length(v);
        v = len > 0 ? v / len : glm::vec3(0, 0, -1);
    }
}

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    triangles.clear();
    normals.clear();
}

MeshPtr MakeQuadMesh(float w, float h) {
    auto mesh = std::make_shared<Mesh>();
    const glm::vec3 t(-w / 2, h / 2, 0);
    mesh->vertices = {t, t + glm::vec3(w, 0, 0), t + glm::vec3(w, -h, 0), t + glm::vec3(0, -h, 0)};
    mesh->uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    mesh->triangles = {0, 1, 2, 2, 3, 0};
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace engine
