/*
 * Computes a mesh's normals and cuts its triangle list into short runs with a pyramid of bounding
 * boxes above them. The runs are a cache: asking for them rebuilds them when the vertex or
 * triangle count differs from the last build, so an edit that keeps both counts needs an explicit
 * rebuild.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), glm::vec3(0));
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        const int n = static_cast<int>(vertices.size());
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        // Left unnormalised: its length is twice the triangle's area, so larger faces weigh more
        // in a shared vertex's normal.
        const glm::vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (auto& v : normals) {
        const float len = glm::length(v);
        // A vertex without a usable face, or whose faces cancel out, gets -z, the way a quad from
        // MakeQuadMesh faces.
        v = len > 0 ? v / len : glm::vec3(0, 0, -1);
    }
}

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    triangles.clear();
    normals.clear();
    // Without this, a refill with the same counts would get the old boxes back.
    piecesMade_ = false;
}

const MeshPieces& Mesh::Pieces() const {
    if (!piecesMade_ || piecesVertices_ != vertices.size() || piecesTriangles_ != triangles.size())
        const_cast<Mesh*>(this)->RecalculateBounds();
    return pieces_;
}

void Mesh::RecalculateBounds() {
    piecesMade_ = true;
    piecesVertices_ = vertices.size();
    piecesTriangles_ = triangles.size();
    pieces_.pieces.clear();
    pieces_.levels.clear();
    const int n = static_cast<int>(vertices.size());
    std::vector<MeshBox> boxes;
    const std::size_t perPiece = 3 * MeshPieces::kPieceTriangles;
    for (std::size_t first = 0; first + 2 < triangles.size(); first += perPiece) {
        // Whole triangles only: 40 triangles (120 indices) make runs of 48, 48 and 24 indices.
        const std::size_t end = std::min(triangles.size() - triangles.size() % 3, first + perPiece);
        int lo = n, hi = -1;
        MeshBox box{glm::vec3(0), glm::vec3(0)};
        for (std::size_t i = first; i < end; ++i) {
            const int v = triangles[i];
            if (v < 0 || v >= n) continue;
            // The first valid vertex seeds the box, so the zero box does not stretch it to the
            // origin.
            if (hi < 0) box = {vertices[v], vertices[v]};
            lo = std::min(lo, v), hi = std::max(hi, v);
            box.min = glm::min(box.min, vertices[v]);
            box.max = glm::max(box.max, vertices[v]);
        }
        if (hi < 0) continue;  // nothing drawable in this run
        pieces_.pieces.push_back({static_cast<int>(first), static_cast<int>(end - first), lo, hi - lo + 1});
        boxes.push_back(box);
    }
    if (boxes.empty()) return;
    pieces_.levels.push_back(std::move(boxes));
    // Five boxes give levels of 5, 3, 2 and 1; an odd last box moves up unchanged.
    while (pieces_.levels.back().size() > 1) {
        const std::vector<MeshBox>& below = pieces_.levels.back();
        std::vector<MeshBox> above((below.size() + 1) / 2);
        for (std::size_t i = 0; i < above.size(); ++i) {
            above[i] = below[2 * i];
            if (2 * i + 1 < below.size()) {
                above[i].min = glm::min(above[i].min, below[2 * i + 1].min);
                above[i].max = glm::max(above[i].max, below[2 * i + 1].max);
            }
        }
        // `below` refers into `levels`, which this push may reallocate, so it must not be used
        // afterwards.
        pieces_.levels.push_back(std::move(above));
    }
}

MeshPtr MakeQuadMesh(float w, float h) {
    auto mesh = std::make_shared<Mesh>();
    const glm::vec3 t(-w / 2, h / 2, 0);
    mesh->vertices = {t, t + glm::vec3(w, 0, 0), t + glm::vec3(w, -h, 0), t + glm::vec3(0, -h, 0)};
    mesh->uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    mesh->triangles = {0, 1, 2, 2, 3, 0};
    return mesh;
}

}  // namespace engine
