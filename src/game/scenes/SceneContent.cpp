#include "game/scenes/SceneContent.h"

#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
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
    if (pictureW <= 0 || pictureH <= 0 || viewW <= 0 || viewH <= 0) return {viewW, viewH};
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

}  // namespace scenes
