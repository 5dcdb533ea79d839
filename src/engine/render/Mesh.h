// A run-time mesh of textured triangles in the object's local space.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Material.h"

namespace engine {

// A box in the mesh's own space.
struct MeshBox {
    glm::vec3 min{0}, max{0};
};

// A run of the mesh's triangles, in order, and the vertices they use.
struct MeshPiece {
    int firstIndex = 0, indexCount = 0;    // into Mesh::triangles
    int firstVertex = 0, vertexCount = 0;  // the vertices its triangles use
};

// A mesh cut into pieces of up to kPieceTriangles triangles (in their order), with the box of every
// piece and, level by level, the boxes of pairs of neighbouring boxes up to one box around the
// whole mesh: a frame finds the pieces in view by going down from the top box.
struct MeshPieces {
    static constexpr int kPieceTriangles = 16;
    std::vector<MeshPiece> pieces;
    std::vector<std::vector<MeshBox>> levels;  // levels[0][i] is piece i's box; the last level has one
    bool empty() const { return pieces.empty(); }
};

struct Mesh {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    std::vector<int> triangles;
    std::vector<glm::vec3> normals;

    void RecalculateNormals();
    void Clear();

    // The mesh's pieces and boxes, made when first asked for and made again whenever the numbers
    // of vertices or triangles have changed since. A mesh whose vertices are moved in place calls
    // RecalculateBounds. Triangles with a vertex index out of range are left out.
    const MeshPieces& Pieces() const;
    void RecalculateBounds();

private:
    mutable MeshPieces pieces_;
    mutable std::size_t piecesVertices_ = 0, piecesTriangles_ = 0;
    mutable bool piecesMade_ = false;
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
