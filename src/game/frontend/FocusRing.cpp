#include "game/frontend/FocusRing.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "game/layout/OutOfSight.h"

using outofsight::HideSideways;
using outofsight::IsShownSideways;
using outofsight::kMenuHiding;

namespace {

// The ring is drawn this much nearer the camera than the button it goes round.
constexpr double kLift = 0.05;

// The pieces in order: the four corners, then the top, bottom, left and right edges. Each is a
// cell of a 3 x 3 cut of the picture (column and row, row 0 at the top).
struct Cell {
    int column, row;
};
constexpr std::array<Cell, 8> kCells{{{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 0}, {1, 2}, {0, 1}, {2, 1}}};

}  // namespace

engine::Vector2 DrawnSize(const engine::SceneObject* object) {
    const engine::MeshRenderer* r = object ? object->meshRenderer() : nullptr;
    if (!r || !r->mesh || r->mesh->vertices.empty()) return {0, 0};
    glm::vec3 lo = r->mesh->vertices.front(), hi = lo;
    for (const glm::vec3& v : r->mesh->vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    const engine::Vector3 s = object->lossyScale();
    return {(hi.x - lo.x) * std::abs(s.x), (hi.y - lo.y) * std::abs(s.y)};
}

FocusRing* FocusRing::Make(engine::Scene& scene, double unitsPerPixel) {
    engine::SceneObject* root = scene.CreateObject("FocusRing");
    auto* ring = root->AddComponent<FocusRing>();
    ring->unitsPerPixel_ = unitsPerPixel;
    const engine::TexturePtr picture = scene.context().resources.LoadTexture(kPicture);
    const double cut = kCorner / kPictureSize;  // a corner's share of the picture's side
    const double from[3] = {0, cut, 1 - cut}, span[3] = {cut, 1 - 2 * cut, cut};
    for (std::size_t i = 0; i < kCells.size(); ++i) {
        engine::SceneObject* piece = scene.CreateObject("FocusRingPiece" + std::to_string(i), root);
        auto& r = piece->AddMeshRenderer();
        r.mesh = engine::MakeQuadMesh(1, 1);
        auto material = std::make_shared<engine::Material>();
        material->name = kPicture;
        material->shader = "Unlit/Transparent";
        material->mainTexture = picture;
        // Texture rows count from the bottom of the picture.
        const Cell c = kCells[i];
        material->textureOffset = {from[c.column], from[2 - c.row]};
        material->textureScale = {span[c.column], span[2 - c.row]};
        r.sharedMaterial = std::move(material);
        ring->pieces_[i] = piece;
    }
    ring->Hide();
    return ring;
}

void FocusRing::Surround(const engine::SceneObject* button) {
    if (!button) {
        Hide();
        return;
    }
    const double k = unitsPerPixel_;
    const engine::Vector2 b = DrawnSize(button);
    // The ring's line runs kGap outside the button's edge; the picture reaches kLineInset beyond.
    const double out = (kGap + kLineInset) * k;
    const double w = b.x + 2 * out, h = b.y + 2 * out;
    const double corner = std::min({kCorner * k, w / 2, h / 2});
    const double edgeW = w - 2 * corner, edgeH = h - 2 * corner;
    const double cx = (w - corner) / 2, cy = (h - corner) / 2;
    const engine::Vector2 place[8] = {{-cx, cy}, {cx, cy}, {-cx, -cy}, {cx, -cy},
                                      {0, cy},   {0, -cy}, {-cx, 0},   {cx, 0}};
    const engine::Vector2 sizes[8] = {{corner, corner}, {corner, corner}, {corner, corner}, {corner, corner},
                                      {edgeW, corner},  {edgeW, corner},  {corner, edgeH},  {corner, edgeH}};
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        pieces_[i]->SetLocalPosition({place[i].x, place[i].y, 0});
        pieces_[i]->SetLocalScale({std::max(sizes[i].x, 1e-6), std::max(sizes[i].y, 1e-6), 1});
    }
    const engine::Vector3 p = button->position();
    gameObject()->SetPosition({p.x, p.y, p.z - kLift});
    size_ = {w, h};
}

void FocusRing::Hide() {
    HideSideways(gameObject(), kMenuHiding);
}

bool FocusRing::shown() const {
    return IsShownSideways(gameObject(), kMenuHiding);
}

engine::Vector2 FocusRing::centre() const {
    const engine::Vector3 p = gameObject()->position();
    return {p.x, p.y};
}
