/*
 * Builds pieces of scene content: textured quads, text labels, mesh colliders and a picture that
 * keeps filling a camera's view. A material from TextureMaterial goes into MakeQuad, and the quad
 * that comes back can then take a collider or a CoverCameraView. That component reads the
 * picture's size back from the quad's material on each update and leaves the arithmetic to
 * CoverSize.
 */
#include "game/scenes/SceneContent.h"

#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/query/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

namespace scenes {

engine::MaterialPtr TextureMaterial(const std::string& textureName, const std::string& shader) {
    auto m = std::make_shared<engine::Material>();
    m->name = textureName;
    m->shader = shader;
    if (!textureName.empty()) m->mainTexture = engine::Context::Get().resources.LoadTexture(textureName);
    return m;
}

engine::SceneObject* MakeQuad(engine::Scene& scene, const std::string& name, double w, double h,
                              engine::MaterialPtr material, engine::SceneObject* parent) {
    engine::SceneObject* o = scene.CreateObject(name, parent);
    auto& r = o->AddMeshRenderer();
    r.mesh = engine::MakeQuadMesh(static_cast<float>(w), static_cast<float>(h));
    r.sharedMaterial = std::move(material);
    return o;
}

std::pair<double, double> CoverSize(double viewW, double viewH, int pictureW, int pictureH) {
    // Leaving here also keeps a zero height or a zero aspect out of the divisions below.
    if (pictureW <= 0 || pictureH <= 0 || viewW <= 0 || viewH <= 0) return {viewW, viewH};
    // The cast keeps the fraction: 1024 x 768 gives 1.333, not 1. A 16 x 9 view is wider than
    // that, so the result is 16 x 12.
    const double aspect = double(pictureW) / pictureH;
    // A view wider than the picture takes the picture at its width, a narrower one at its height.
    if (viewW / viewH > aspect) return {viewW, viewW / aspect};
    return {viewH * aspect, viewH};
}

engine::SceneObject* MakeText(engine::Scene& scene, const std::string& name, double characterSize,
                              engine::TextAnchor anchor, engine::Color color, engine::SceneObject* parent) {
    engine::SceneObject* o = scene.CreateObject(name, parent);
    auto& t = o->AddTextLabel();
    t.characterSize = characterSize;
    t.anchor = anchor;
    t.color = color;
    return o;
}

void AddQuadCollider(engine::SceneObject* quad) {
    // The collider borrows the renderer's mesh, so an object without a renderer gets none.
    if (!quad || !quad->meshRenderer()) return;
    engine::Collider& c = quad->AddCollider();
    c.kind = engine::Collider::Kind::Mesh;
    c.mesh = quad->meshRenderer()->mesh;
}

void CoverCameraView::Update() {
    if (!camera_) return;
    // orthographicSize is half the view's height: 5 at an aspect of 1.5 gives a view 10 high and
    // 15 wide.
    const double h = 2.0 * camera_->orthographicSize;
    const double w = h * camera_->aspect();
    const engine::MeshRenderer* r = gameObject()->meshRenderer();
    const engine::Texture* picture = r && r->sharedMaterial && r->sharedMaterial->mainTexture
                                         ? r->sharedMaterial->mainTexture.get()
                                         : nullptr;
    const auto [coverW, coverH] =
        CoverSize(w, h, picture ? picture->width : 0, picture ? picture->height : 0);
    // A little larger, so no edge of the picture ever shows.
    gameObject()->SetLocalScale({coverW * 1.02, coverH * 1.02, 1});
}

}  // namespace scenes
