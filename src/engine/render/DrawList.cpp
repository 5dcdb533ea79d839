/*
 * Turns a scene into one pass per camera, each a sorted list of meshes and labels already placed
 * in pixels with y down. BuildDrawList hands each camera to FillPass, which drops what is out of
 * view, transforms the remaining vertices and sorts the items back to front. Items left over go to
 * `list.spare` and are taken from there before new ones are made, so passing the same list every
 * frame reuses their storage.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// FillPass leaves the indices of text items empty, so labels add nothing to the count.
std::size_t DrawList::TriangleCount() const {
    std::size_t n = 0;
    for (const auto& p : passes)
        for (const auto& i : p.items)
            n += i.indices.size() / 3;
    return n;
}

namespace {

// The camera's numbers, worked out once per pass. FillPass fills this by position, so the order of
// the members matters.
struct Projection {
    // world -> camera local
    Quaternion invRot;
    Vector3 camPos;
    double halfW, halfH;
    int width, height;

    Vector3 ToView(const Vector3& world) const { return invRot * (world - camPos); }
    // camera local -> pixels (y down)
    glm::vec2 ToPixels(const Vector3& view) const {
        // In a picture 1280 wide, view x 0 lands on pixel 640; view y equal to halfH, the top of
        // the view, lands on 0.
        return {static_cast<float>((view.x / halfW + 1.0) * 0.5 * width),
                static_cast<float>((1.0 - (view.y / halfH + 1.0) * 0.5) * height)};
    }
};

// Where an object's own space lands in pixels, for testing boxes against the picture: pixel =
// linear * local + offset. (Vertices themselves go the exact way of Projection.)
struct BoxTest {
    glm::dmat3x2 linear;  // 3 columns of 2
    Vector2 offset;
    int width, height;

    // Folds the model, camera and pixel scale into one small matrix, so testing a box needs no
    // corner to be projected. The y scale is negative because pixels count downwards. The 3x3 part
    // carries no translation, which is why `t` is computed separately.
    BoxTest(const Matrix4& model, const Projection& pr) : width(pr.width), height(pr.height) {
        const glm::dmat3 r = glm::mat3_cast(pr.invRot) * glm::dmat3(model);
        const Vector3 t = pr.invRot * (Vector3(model[3]) - pr.camPos);
        const double sx = 0.5 * pr.width / pr.halfW, sy = -0.5 * pr.height / pr.halfH;
        for (int c = 0; c < 3; ++c)
            linear[c] = {sx * r[c].x, sy * r[c].y};
        offset = {sx * t.x + 0.5 * pr.width, sy * t.y + 0.5 * pr.height};
    }
    // True when the box may touch the picture (a pixel of slack against rounding).
    bool Reaches(const MeshBox& box) const {
        const Vector3 centre = (Vector3(box.min) + Vector3(box.max)) * 0.5;
        const Vector3 half = (Vector3(box.max) - Vector3(box.min)) * 0.5;
        const Vector2 c = linear * centre + offset;
        // The absolute columns weighted by the half sizes give the half size of the upright
        // rectangle round the turned box: half sizes 3 by 1 turned by 90 degrees become 1 by 3.
        // The rectangle can be larger than the box's outline, so a box just outside may pass, but
        // one in view is not lost.
        const Vector2 e =
            glm::abs(linear[0]) * half.x + glm::abs(linear[1]) * half.y + glm::abs(linear[2]) * half.z;
        return c.x + e.x >= -1 && c.x - e.x <= width + 1 && c.y + e.y >= -1 && c.y - e.y <= height + 1;
    }
};

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The pieces of a mesh in view, in order: down the levels of boxes from the one around it all.
void PiecesInView(const MeshPieces& p, const BoxTest& test, std::size_t level, std::size_t index,
                  std::vector<int>& out) {
    // Box `index` has its children at 2 * index and 2 * index + 1 one level down. When that level
    // has an odd number of boxes the last second child does not exist: of 5 boxes, parent 2 asks
    // for 4 and 5. A box out of view ends the descent, which relies on it enclosing its children.
    if (index >= p.levels[level].size() || !test.Reaches(p.levels[level][index])) return;
    if (level == 0) {
        out.push_back(static_cast<int>(index));
        return;
    }
    // The first child goes first, so piece numbers come out ascending and triangles keep the
    // mesh's order.
    PiecesInView(p, test, level - 1, 2 * index, out);
    PiecesInView(p, test, level - 1, 2 * index + 1, out);
}

// Whether a text label's letters may reach the picture: its block lies within a box around its
// origin as wide as its longest line could be (no letter is wider than two lines' height) and as
// high as its lines (every space a break, when it wraps), on every side, whatever its anchor, turn,
// outline or shadow.
bool TextMayReach(const DrawItem& item, const std::string& text, int width, int height) {
    std::size_t longest = 0, lines = 1, run = 0;
    // This counts bytes, so a letter encoded in several bytes counts more than once, which only
    // widens the estimate. When wrapping, "ab cd\ne" gives 3 lines and a longest run of 5, since a
    // space adds a line without ending the run.
    for (const char c : text) {
        if (c == '\n' || (c == ' ' && item.wrapLines > 0)) ++lines;  // a wrapped line may break at a space
        if (c == '\n') {
            run = 0;
        } else {
            longest = std::max(longest, ++run);
        }
    }
    const double unitX = glm::length(item.axisX), unitY = glm::length(item.axisY);
    const double spacing = std::max(1.0, std::abs(item.lineSpacing));
    const double fx = item.effect.outlineWidth + item.effect.shadowOffset + 1;
    // One distance serves all four directions, and adding both axes covers any turn. Five letters
    // on one line with units of 20 pixels, spacing 1 and no effect give (10 + 1) * 20 + (1 + 1) *
    // 20 + 1 = 261 pixels.
    const double reach = (2.0 * static_cast<double>(longest) + fx) * unitX +
                         (spacing * static_cast<double>(lines) + fx) * unitY + 1;
    return item.origin.x + reach >= 0 && item.origin.x - reach <= width && item.origin.y + reach >= 0 &&
           item.origin.y - reach <= height;
}

// On entry `pass.items` may still hold the previous frame's items. They are overwritten from the
// front, and `used` counts those that belong to this frame.
void FillPass(const Scene& scene, Camera& cam, int width, int height, CameraPass& pass, DrawList& list,
              std::vector<int>& pieces) {
    pass.clear = cam.clearColor;
    pass.clearColor = cam.backgroundColor;
    // Must come before the projection is built, because aspect() reads the pixel size and halfW
    // would otherwise follow the old one.
    cam.SetPixelSize(width, height);
    const SceneObject* co = cam.gameObject();
    const Projection pr{glm::inverse(co->rotation()), co->position(), cam.orthographicSize * cam.aspect(),
                        cam.orthographicSize,         width,          height};
    std::size_t used = 0;
    // Hands out the next slot: an old item of this pass, then a spare one, then a new one. Only
    // the sequence, vertices and indices are reset, so the code below has to set every other field
    // its kind relies on. The reference holds only until the next call, which may move the items.
    auto next = [&]() -> DrawItem& {
        if (used == pass.items.size()) {
            if (!list.spare.empty()) {
                pass.items.push_back(std::move(list.spare.back()));
                list.spare.pop_back();
            } else {
                pass.items.emplace_back();
            }
        }
        DrawItem& item = pass.items[used];
        item.sequence = static_cast<std::uint32_t>(used++);
        item.vertices.clear();
        item.indices.clear();
        return item;
    };

    for (const auto& obj : scene.objects()) {
        const MeshRenderer* mr = obj->meshRenderer();
        const TextLabel* tl = obj->textLabel();
        const bool hasMesh = mr && mr->enabled && mr->mesh && !mr->mesh->vertices.empty();
        const bool hasText = tl && tl->enabled && !tl->text.empty();
        if (!hasMesh && !hasText) continue;
        if (!obj->activeInHierarchy()) continue;
        const Vector3 originView = pr.ToView(obj->position());
        // Only the object's origin is tested against the clip planes, so an object is kept or
        // dropped whole, however far its vertices extend in depth.
        if (originView.z < cam.nearClipPlane || originView.z > cam.farClipPlane) continue;

        if (hasMesh) {
            const Mesh& mesh = *mr->mesh;
            const MeshPieces& p = mesh.Pieces();
            const Matrix4 m = obj->localToWorldMatrix();
            pieces.clear();
            // Starts from the single box at the top level. The check for empty comes first because
            // subtracting 1 from a level count of zero would wrap round.
            if (!p.empty()) PiecesInView(p, BoxTest(m, pr), p.levels.size() - 1, 0, pieces);
            if (!pieces.empty()) {
                DrawItem& item = next();
                item.kind = DrawItem::Kind::Mesh;
                item.depth = originView.z;
                item.serial = obj->serial();
                const Material* mat = mr->sharedMaterial.get();
                // The item only borrows the texture, so the material has to keep it alive until
                // the list has been drawn.
                item.texture = mat && mat->mainTexture ? mat->mainTexture.get() : nullptr;
                const Color tint = mat ? mat->color : Color{};
                const Vector2 off = mat ? mat->textureOffset : Vector2(0, 0);
                const Vector2 scl = mat ? mat->textureScale : Vector2(1, 1);
                auto emitVertices = [&](std::size_t from, std::size_t to) {
                    for (std::size_t i = from; i < to; ++i) {
                        const Vector4 w = m * Vector4(Vector3(mesh.vertices[i]), 1.0);
                        const glm::vec2 px = pr.ToPixels(pr.ToView(Vector3(w)));
                        const glm::vec2 uv = i < mesh.uv.size() ? mesh.uv[i] : glm::vec2(0);
                        // Scale applies before offset: with scale 0.5 and offset 0.5, coordinates
                        // 0 to 1 become 0.5 to 1.
                        item.vertices.push_back({px.x, px.y, static_cast<float>(uv.x * scl.x + off.x),
                                                 static_cast<float>(uv.y * scl.y + off.y), tint});
                    }
                };
                if (p.pieces.size() == 1) {
                    // A small mesh goes whole, as it is.
                    emitVertices(0, mesh.vertices.size());
                    item.indices = mesh.triangles;
                } else {
                    // Each piece in view brings its vertices and its triangles, renumbered.
                    const int n = static_cast<int>(mesh.vertices.size());
                    for (const int k : pieces) {
                        const MeshPiece& piece = p.pieces[static_cast<std::size_t>(k)];
                        // What to add to a mesh index to get its place in this item, negative when
                        // earlier pieces were skipped. If the piece starts at vertex 300 and the
                        // item holds 120, base is -180 and index 305 becomes 125.
                        const int base = static_cast<int>(item.vertices.size()) - piece.firstVertex;
                        emitVertices(static_cast<std::size_t>(piece.firstVertex),
                                     static_cast<std::size_t>(piece.firstVertex + piece.vertexCount));
                        for (int t = piece.firstIndex; t + 2 < piece.firstIndex + piece.indexCount; t += 3) {
                            const int* tri = &mesh.triangles[static_cast<std::size_t>(t)];
                            if (tri[0] < 0 || tri[1] < 0 || tri[2] < 0 || tri[0] >= n || tri[1] >= n ||
                                tri[2] >= n)
                                continue;
                            item.indices.insert(item.indices.end(),
                                                {tri[0] + base, tri[1] + base, tri[2] + base});
                        }
                    }
                }
            }
        }
        if (hasText) {
            // The slot is taken before the label is known to be in view, because the test needs
            // the origin and axes stored in it.
            DrawItem& item = next();
            item.kind = DrawItem::Kind::Text;
            item.depth = originView.z;
            item.serial = obj->serial();
            item.texture = nullptr;
            item.color = tl->color;
            // The renderer's material tints the label even when the renderer is disabled or has no
            // mesh.
            if (mr && mr->sharedMaterial) item.color = Multiply(item.color, mr->sharedMaterial->color);
            item.anchor = tl->anchor;
            item.alignment = tl->alignment;
            item.bold = tl->bold;
            item.lineSpacing = tl->lineSpacing;
            item.effect = tl->effect;
            // Converts the width into line units: wrapWidth 6 with characterSize 0.5 gives 12.
            // Zero means no wrapping.
            item.wrapLines =
                tl->wrapWidth > 0 && tl->characterSize > 0 ? tl->wrapWidth / tl->characterSize : 0;
            // One line unit along the object's local x and -y axes, scaled by characterSize.
            const Vector3 o = obj->position();
            const Vector3 ex = obj->TransformPoint(Vector3(tl->characterSize, 0, 0));
            const Vector3 ey = obj->TransformPoint(Vector3(0, -tl->characterSize, 0));
            const glm::vec2 po = pr.ToPixels(pr.ToView(o));
            const glm::vec2 px = pr.ToPixels(pr.ToView(ex));
            const glm::vec2 py = pr.ToPixels(pr.ToView(ey));
            item.origin = {po.x, po.y};
            // Differences between projected points, so the axes already contain the object's turn
            // and scale and the camera's zoom.
            item.axisX = {px.x - po.x, px.y - po.y};
            item.axisY = {py.x - po.x, py.y - po.y};
            item.linePixels = glm::length(item.axisY);
            if (TextMayReach(item, tl->text, width, height))
                item.text = tl->text;
            else
                --used;  // out of view: the slot is used again
        }
    }
    // What this frame does not use waits for the next.
    while (pass.items.size() > used) {
        list.spare.push_back(std::move(pass.items.back()));
        pass.items.pop_back();
    }
    // Back to front; among equals, the order they were made in.
    std::sort(pass.items.begin(), pass.items.end(), [](const DrawItem& a, const DrawItem& b) {
        // std::sort does not keep equal items in order, so the tie-breaks are needed to stop items
        // at one depth from swapping between frames. The sequence is unique within a pass; it puts
        // an object's mesh before its label.
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.serial != b.serial) return a.serial < b.serial;
        return a.sequence < b.sequence;
    });
}

}  // namespace

void BuildDrawList(const Scene& scene, int width, int height, DrawList& list) {
    list.width = width;
    list.height = height;
    // Scratch space kept between calls to save allocations, one per thread so that lists built on
    // different threads do not share it.
    thread_local std::vector<int> pieces;
    std::size_t passes = 0;
    for (Camera* cam : scene.Cameras()) {
        if (passes == list.passes.size()) list.passes.emplace_back();
        // FillPass receives a reference into `list.passes` along with the list itself, so it must
        // not add or remove passes; it touches only the spare items.
        FillPass(scene, *cam, width, height, list.passes[passes++], list, pieces);
    }
    // With fewer cameras than last time, the surplus passes give their items back before they are
    // removed, so the storage is not lost.
    while (list.passes.size() > passes) {
        for (DrawItem& item : list.passes.back().items)
            list.spare.push_back(std::move(item));
        list.passes.pop_back();
    }
}

// Starts from an empty list, so nothing is reused from earlier frames; the overload above suits
// repeated calls better.
DrawList BuildDrawList(const Scene& scene, int width, int height) {
    DrawList list;
    BuildDrawList(scene, width, height, list);
    return list;
}

}  // namespace engine
