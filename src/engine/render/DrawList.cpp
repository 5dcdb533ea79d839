#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

std::size_t DrawList::TriangleCount() const {
    std::size_t n = 0;
    for (const auto& p : passes)
        for (const auto& i : p.items)
            n += i.indices.size() / 3;
    return n;
}

namespace {

struct Projection {
    // world -> camera local
    Quaternion invRot;
    Vector3 camPos;
    double halfW, halfH;
    int width, height;

    Vector3 ToView(const Vector3& world) const { return invRot * (world - camPos); }
    // camera local -> pixels (y down)
    glm::vec2 ToPixels(const Vector3& view) const {
        return {static_cast<float>((view.x / halfW + 1.0) * 0.5 * width),
                static_cast<float>((1.0 - (view.y / halfH + 1.0) * 0.5) * height)};
    }
};

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

DrawList BuildDrawList(const Scene& scene, int width, int height) {
    DrawList list;
    list.width = width;
    list.height = height;
    for (Camera* cam : scene.Cameras()) {
        CameraPass pass;
        pass.clear = cam->clearColor;
        pass.clearColor = cam->backgroundColor;
        cam->SetPixelSize(width, height);
        const SceneObject* co = cam->gameObject();
        Projection pr{glm::inverse(co->rotation()), co->position(), cam->orthographicSize * cam->aspect(),
                      cam->orthographicSize,        width,          height};
        for (const auto& obj : scene.objects()) {
            const MeshRenderer* mr = obj->meshRenderer();
            const TextLabel* tl = obj->textLabel();
            if (!mr && !tl) continue;
            if (!obj->activeInHierarchy()) continue;
            const Vector3 originView = pr.ToView(obj->position());
            if (originView.z < cam->nearClipPlane || originView.z > cam->farClipPlane) continue;

            if (mr && mr->enabled && mr->mesh && !mr->mesh->vertices.empty()) {
                DrawItem item;
                item.kind = DrawItem::Kind::Mesh;
                item.depth = originView.z;
                item.serial = obj->serial();
                const Material* mat = mr->sharedMaterial.get();
                item.texture = mat && mat->mainTexture ? mat->mainTexture.get() : nullptr;
                const Color tint = mat ? mat->color : Color{};
                const Vector2 off = mat ? mat->textureOffset : Vector2(0, 0);
                const Vector2 scl = mat ? mat->textureScale : Vector2(1, 1);
                const Mesh& mesh = *mr->mesh;
                const Matrix4 m = obj->localToWorldMatrix();
                item.vertices.reserve(mesh.vertices.size());
                for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
                    const Vector4 w = m * Vector4(Vector3(mesh.vertices[i]), 1.0);
                    const glm::vec2 px = pr.ToPixels(pr.ToView(Vector3(w)));
                    const glm::vec2 uv = i < mesh.uv.size() ? mesh.uv[i] : glm::vec2(0);
                    item.vertices.push_back({px.x, px.y, static_cast<float>(uv.x * scl.x + off.x),
                                             static_cast<float>(uv.y * scl.y + off.y), tint});
                }
                item.indices = mesh.triangles;
                pass.items.push_back(std::move(item));
            }
            if (tl && tl->enabled && !tl->text.empty()) {
                DrawItem item;
                item.kind = DrawItem::Kind::Text;
                item.depth = originView.z;
                item.serial = obj->serial();
                item.text = tl->text;
                item.color = tl->color;
                if (mr && mr->sharedMaterial) item.color = Multiply(item.color, mr->sharedMaterial->color);
                item.anchor = tl->anchor;
                item.alignment = tl->alignment;
                item.bold = tl->bold;
                item.lineSpacing = tl->lineSpacing;
                item.effect = tl->effect;
                if (tl->wrapWidth > 0 && tl->characterSize > 0)
                    item.wrapLines = tl->wrapWidth / tl->characterSize;
                // One line unit along the object's local x and -y axes, scaled by characterSize.
                const Vector3 o = obj->position();
                const Vector3 ex = obj->TransformPoint(Vector3(tl->characterSize, 0, 0));
                const Vector3 ey = obj->TransformPoint(Vector3(0, -tl->characterSize, 0));
                const glm::vec2 po = pr.ToPixels(pr.ToView(o));
                const glm::vec2 px = pr.ToPixels(pr.ToView(ex));
                const glm::vec2 py = pr.ToPixels(pr.ToView(ey));
                item.origin = {po.x, po.y};
                item.axisX = {px.x - po.x, px.y - po.y};
                item.axisY = {py.x - po.x, py.y - po.y};
                item.linePixels = glm::length(item.axisY);
                pass.items.push_back(std::move(item));
            }
        }
        std::stable_sort(pass.items.begin(), pass.items.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.serial < b.serial;
        });
        list.passes.push_back(std::move(pass));
    }
    return list;
}

}  // namespace engine
