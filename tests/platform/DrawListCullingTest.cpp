// What a frame's draw list leaves out: objects whose pictures cannot reach the screen, and the
// pieces of a large mesh out of view; the picture stays what drawing everything gives, and a
// texture nothing in view uses is never read.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/OffscreenRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "platform/PlatformSupport.h"

namespace {

using namespace platformtest;

constexpr int kW = 160, kH = 90;

// A camera showing x -80..80 and y -45..45 at one world unit per pixel.
struct ViewScene {
    engine::Context ctx;
    engine::Scene scene{ctx};
    engine::Camera& camera;

    ViewScene() : camera(scene.CreateObject("Camera")->AddCamera()) {
        camera.gameObject()->SetPosition({0, 0, -10});
        camera.orthographicSize = 45;
        camera.backgroundColor = {0.1f, 0.1f, 0.1f, 1};
    }
    engine::SceneObject* Quad(const char* name, engine::Vector3 at, float w, float h, engine::Color colour,
                              engine::TexturePtr texture = nullptr) {
        engine::SceneObject* o = scene.CreateObject(name);
        o->SetPosition(at);
        auto& r = o->AddMeshRenderer();
        r.mesh = engine::MakeQuadMesh(w, h);
        r.sharedMaterial = std::make_shared<engine::Material>();
        r.sharedMaterial->color = colour;
        r.sharedMaterial->mainTexture = std::move(texture);
        return o;
    }
    engine::SceneObject* Label(const char* name, engine::Vector3 at, const std::string& text) {
        engine::SceneObject* o = scene.CreateObject(name);
        o->SetPosition(at);
        auto& t = o->AddTextLabel();
        t.text = text;
        t.characterSize = 8;
        return o;
    }
    std::set<std::uint64_t> Drawn() {
        std::set<std::uint64_t> serials;
        const engine::DrawList list = engine::BuildDrawList(scene, kW, kH);
        for (const auto& item : list.passes.at(0).items)
            serials.insert(item.serial);
        return serials;
    }
};

TEST(DrawListCulling, WhatCannotReachTheScreenIsLeftOut) {
    ViewScene v;
    struct Case {
        const char* name;
        engine::SceneObject* object;
        bool drawn;
    };
    const Case cases[] = {
        {"in view", v.Quad("a", {0, 0, 0}, 10, 10, {1, 0, 0, 1}), true},
        {"its middle beyond the edge, its side in view", v.Quad("b", {100, 0, 0}, 60, 10, {0, 1, 0, 1}),
         true},
        {"wholly beyond the edge", v.Quad("c", {120, 0, 0}, 60, 10, {0, 1, 0, 1}), false},
        {"a panel parked far to the side", v.Quad("d", {-99999, 0, 0}, 60, 40, {0, 0, 1, 1}), false},
        {"below the view", v.Quad("e", {0, -60, 0}, 10, 10, {0, 0, 1, 1}), false},
        {"behind the camera", v.Quad("f", {0, 0, -20}, 10, 10, {0, 0, 1, 1}), false},
        {"a label in view", v.Label("g", {-20, 0, 0}, "SCORE"), true},
        {"a long label starting left of the view", v.Label("h", {-130, 0, 0}, "A LONG LONG LONG LINE"), true},
        {"a label parked far away", v.Label("i", {99999, 0, 0}, "RESUME"), false},
    };
    const std::set<std::uint64_t> drawn = v.Drawn();
    for (const Case& c : cases)
        EXPECT_EQ(drawn.count(c.object->serial()), c.drawn ? 1u : 0u) << c.name;
}

// A 40 x 20 grid of 4-unit quads (like the terrain), far wider than the view: the list carries
// only the quads around the view, and the picture is the one drawing every quad makes.
TEST(DrawListCulling, ALargeMeshSendsOnlyItsPiecesInViewAndLooksTheSame) {
    ViewScene v;
    engine::SceneObject* ground = v.scene.CreateObject("Ground");
    ground->SetPosition({-60, 30, 0});
    auto mesh = std::make_shared<engine::Mesh>();
    for (int row = 0; row < 20; ++row)
        for (int col = 0; col < 160; ++col) {
            const float x = 4.0f * col, y = -4.0f * row;
            const int k = static_cast<int>(mesh->vertices.size());
            mesh->vertices.insert(mesh->vertices.end(),
                                  {{x, y, 0}, {x + 4, y, 0}, {x + 4, y - 4, 0}, {x, y - 4, 0}});
            mesh->uv.insert(mesh->uv.end(), {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
            mesh->triangles.insert(mesh->triangles.end(), {k, k + 1, k + 2, k + 2, k + 3, k});
        }
    auto& r = ground->AddMeshRenderer();
    r.mesh = mesh;
    r.sharedMaterial = std::make_shared<engine::Material>();
    r.sharedMaterial->color = {0.9f, 0.8f, 0.2f, 0.8f};

    const engine::DrawList culled = engine::BuildDrawList(v.scene, kW, kH);
    ASSERT_EQ(culled.passes.at(0).items.size(), 1u);
    // The grid starts 20 units into the view: 35 of its 160 columns are on screen, in all 20 rows
    // (the last a pixel below the view, within its slack). Pieces are runs of 8 quads along a row,
    // so the rows carry 40 quads each.
    EXPECT_EQ(culled.TriangleCount(), 2u * 40 * 20);

    // Every triangle, as it was drawn before anything was left out.
    engine::DrawList everything = culled;
    engine::DrawItem& all = everything.passes[0].items[0];
    all.vertices.clear();
    all.indices = mesh->triangles;
    const engine::Matrix4 m = ground->localToWorldMatrix();
    for (const glm::vec3& p : mesh->vertices) {
        const engine::Vector3 w = engine::Vector3(m * engine::Vector4(engine::Vector3(p), 1.0));
        const engine::Vector3 s = v.camera.WorldToScreenPoint(w);
        all.vertices.push_back(
            {static_cast<float>(s.x), static_cast<float>(kH - s.y), 0, 0, r.sharedMaterial->color});
    }
    std::string error;
    auto a = engine::headless::OffscreenRenderer::Create(kW, kH, error);
    auto b = engine::headless::OffscreenRenderer::Create(kW, kH, error);
    ASSERT_TRUE(a && b) << error;
    a->Draw(culled);
    b->Draw(everything);
    EXPECT_EQ(a->Pixels(), b->Pixels());
}

// Three new textures in one frame (read side by side) and one on an object out of view: the
// three are drawn with their own pictures, the fourth is never read.
TEST(DrawListCulling, OnlyTheTexturesOfWhatIsInViewAreRead) {
    const auto dir = TestFolder();
    ViewScene v;
    const Rgba colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    std::vector<engine::TexturePtr> textures;
    for (int i = 0; i < 4; ++i) {
        const auto png = dir / (std::to_string(i) + ".png");
        std::vector<std::uint8_t> rgba;
        for (int p = 0; p < 4 * 4; ++p)
            rgba.insert(rgba.end(),
                        {static_cast<std::uint8_t>(colours[i].r), static_cast<std::uint8_t>(colours[i].g),
                         static_cast<std::uint8_t>(colours[i].b), 255});
        ASSERT_TRUE(WritePng(png, 4, 4, rgba));
        textures.push_back(std::make_shared<engine::Texture>(engine::Texture{"t", png.string()}));
    }
    v.Quad("red", {-50, 0, 0}, 20, 20, {1, 1, 1, 1}, textures[0]);
    v.Quad("green", {0, 0, 0}, 20, 20, {1, 1, 1, 1}, textures[1]);
    v.Quad("blue", {50, 0, 0}, 20, 20, {1, 1, 1, 1}, textures[2]);
    v.Quad("menu", {99999, 0, 0}, 20, 20, {1, 1, 1, 1}, textures[3]);
    std::string error;
    auto renderer = engine::headless::OffscreenRenderer::Create(kW, kH, error);
    ASSERT_TRUE(renderer) << error;
    renderer->Draw(engine::BuildDrawList(v.scene, kW, kH));
    EXPECT_EQ(renderer->drawing().cachedTextureCount(), 3u);
    const std::vector<std::uint8_t> px = renderer->Pixels();
    auto at = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * kW + x) * 4;
        return Rgba{px[i], px[i + 1], px[i + 2], px[i + 3]};
    };
    for (int i = 0; i < 3; ++i) {
        const Rgba got = at(kW / 2 + (i - 1) * 50, kH / 2);
        EXPECT_EQ(std::tie(got.r, got.g, got.b), std::tie(colours[i].r, colours[i].g, colours[i].b)) << i;
    }
}

}  // namespace
