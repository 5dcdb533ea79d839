// A run-time mesh of textured triangles in the object's local space.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Material.h"

namespace engine {

struct Mesh {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    std::vector<int> triangles;
    std::vector<glm::vec3> normals;

    void RecalculateNormals();
    void Clear();
};

using MeshPtr = std::shared_ptr<Mesh>;

struct MeshRenderer {
    MeshPtr mesh;
    MaterialPtr sharedMaterial;
    bool enabled = true;
};

// A flat quad of width w and height h centred on the origin: vertices top-left, top-right,
// bottom-right, bottom-left; texture coordinates covering the whole texture.
MeshPtr MakeQuadMesh(float w, float h);

}  // namespace engine
