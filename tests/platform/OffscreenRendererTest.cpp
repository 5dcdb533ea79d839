// The software renderer that headless runs take pictures with: what lands on which pixel.
#include "engine/headless/OffscreenRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "platform/PlatformSupport.h"

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::headless::OffscreenRenderer;
using namespace platformtest;

// Each channel within `tolerance` of the expected value.
::testing::AssertionResult Near(Rgba got, Rgba want, int tolerance = 2) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a << "), want (" << want.r
           << ", " << want.g << ", " << want.b << ", " << want.a << ")";
}

constexpr Color kGrey{0.25f, 0.25f, 0.25f, 1};
constexpr Rgba kGreyPixel{64, 64, 64, 255};

class OffscreenRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        renderer = OffscreenRenderer::Create(64, 48, error);
        ASSERT_TRUE(renderer) << error;
        dir = TestFolder();
    }

    Picture DrawAndRead(const engine::DrawList& list) {
        renderer->Draw(list);
        const auto png = dir / ("frame" + std::to_string(shots++) + ".png");
        EXPECT_TRUE(renderer->SaveScreenshot(png.string()));
        return LoadPng(png);
    }

    // A 32 x 32 picture in four quarters: red, green on top; blue, yellow below.
    engine::TexturePtr FourColours(engine::FilterMode filter) {
        const auto png = dir / "four.png";
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const bool right = x >= 16, bottom = y >= 16;
                const std::uint8_t r = (!right && !bottom) || (right && bottom) ? 255 : 0;
                const std::uint8_t g = right ? 255 : 0;
                const std::uint8_t b = !right && bottom ? 255 : 0;
                rgba.insert(rgba.end(), {r, g, b, 255});
            }
        EXPECT_TRUE(WritePng(png, 32, 32, rgba));
        auto t = std::make_shared<engine::Texture>();
        t->name = "four";
        t->path = png.string();
        t->filter = filter;
        return t;
    }

    std::unique_ptr<OffscreenRenderer> renderer;
    std::filesystem::path dir;
    int shots = 0;
};

TEST_F(OffscreenRendererTest, TexturedQuadShowsTheImageUprightOverTheClearColour) {
    auto tex = FourColours(engine::FilterMode::Point);
    const Picture p = DrawAndRead(Frame(64, 48, kGrey, {Quad(8, 8, 40, 40, {1, 1, 1, 1}, tex.get())}));
    ASSERT_EQ(p.width, 64);
    ASSERT_EQ(p.height, 48);
    EXPECT_TRUE(Near(p.At(12, 12), {255, 0, 0, 255}));  // the image's top row is at the top
    EXPECT_TRUE(Near(p.At(36, 12), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(p.At(12, 36), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(p.At(36, 36), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(p.At(4, 4), kGreyPixel));
    EXPECT_TRUE(Near(p.At(50, 44), kGreyPixel));
}

TEST_F(OffscreenRendererTest, VertexColoursTintTheTexture) {
    auto tex = FourColours(engine::FilterMode::Point);
    const Picture p = DrawAndRead(Frame(64, 48, kGrey, {Quad(8, 8, 40, 40, {1, 0, 1, 1}, tex.get())}));
    EXPECT_TRUE(Near(p.At(12, 12), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(p.At(36, 12), {0, 0, 0, 255}));  // green times magenta
    EXPECT_TRUE(Near(p.At(36, 36), {255, 0, 0, 255}));
}

TEST_F(OffscreenRendererTest, UntexturedTriangleFillsOnlyItsInside) {
    engine::DrawItem tri;
    tri.vertices = {{10, 10, 0, 0, {0, 1, 0, 1}}, {54, 10, 0, 0, {0, 1, 0, 1}}, {10, 40, 0, 0, {0, 1, 0, 1}}};
    tri.indices = {0, 1, 2};
    const Picture p = DrawAndRead(Frame(64, 48, kGrey, {tri}));
    EXPECT_TRUE(Near(p.At(14, 14), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(p.At(40, 14), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(p.At(45, 35), kGreyPixel));  // beyond the long side
    EXPECT_TRUE(Near(p.At(5, 5), kGreyPixel));
}

TEST_F(OffscreenRendererTest, HalfTransparentQuadBlendsOverWhatIsBelow) {
    // The camera's background is fully transparent; the screen still comes out opaque.
    const Picture p = DrawAndRead(Frame(
        64, 48, {0, 0, 0, 0}, {Quad(0, 0, 32, 48, {1, 0, 0, 1}), Quad(16, 0, 48, 48, {0, 0, 1, 0.5f})}));
    EXPECT_TRUE(Near(p.At(8, 20), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(p.At(24, 20), {128, 0, 128, 255}, 3));
    EXPECT_TRUE(Near(p.At(40, 20), {0, 0, 128, 255}, 3));
    EXPECT_TRUE(Near(p.At(56, 20), {0, 0, 0, 255}));
}

TEST_F(OffscreenRendererTest, TextureThatCannotBeReadDrawsWhite) {
    engine::Texture noFile;  // a resource that was not found has no path
    noFile.name = "missing";
    engine::Texture badFile;
    badFile.name = "broken";
    badFile.path = (dir / "not-there.png").string();
    LogCapture log;
    const Picture p = DrawAndRead(Frame(
        64, 48, kGrey,
        {Quad(0, 0, 32, 48, {1, 0.5f, 0, 1}, &noFile), Quad(32, 0, 64, 48, {0, 0.5f, 1, 1}, &badFile)}));
    EXPECT_TRUE(Near(p.At(16, 24), {255, 128, 0, 255}));
    EXPECT_TRUE(Near(p.At(48, 24), {0, 128, 255, 255}));
    EXPECT_TRUE(log.Contains("broken"));
    // The failure is reported once, not every frame.
    const std::size_t lines = log.lines.size();
    DrawAndRead(Frame(64, 48, kGrey, {Quad(32, 0, 64, 48, {0, 0.5f, 1, 1}, &badFile)}));
    EXPECT_EQ(log.lines.size(), lines);
}

// Textures repeat: a material's offset and scale may take texture coordinates past the edge.
TEST_F(OffscreenRendererTest, TextureRepeatsBeyondItsEdges) {
    auto tex = FourColours(engine::FilterMode::Point);
    // Across: twice the texture's width, so left and right columns alternate four times.
    auto wide = Quad(0, 8, 64, 40, {1, 1, 1, 1}, tex.get());
    for (auto& v : wide.vertices)
        v.u *= 2;
    Picture p = DrawAndRead(Frame(64, 48, kGrey, {wide}));
    for (int x : {4, 20, 36, 52}) {
        const bool leftColumn = (x / 16) % 2 == 0;
        EXPECT_TRUE(Near(p.At(x, 12), leftColumn ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255})) << x;
        EXPECT_TRUE(Near(p.At(x, 36), leftColumn ? Rgba{0, 0, 255, 255} : Rgba{255, 255, 0, 255})) << x;
    }
    // Up by half the texture: the quad's lower half shows the image's top row, and above it the
    // bottom row comes round again.
    auto shifted = Quad(8, 0, 40, 48, {1, 1, 1, 1}, tex.get());
    for (auto& v : shifted.vertices)
        v.v += 0.5f;
    p = DrawAndRead(Frame(64, 48, kGrey, {shifted}));
    EXPECT_TRUE(Near(p.At(12, 36), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(p.At(12, 12), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(p.At(36, 12), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(p.At(50, 24), kGreyPixel));
    // Just past the edge (a background nudged by a fraction): still drawn, nothing goes missing.
    auto nudged = Quad(0, 0, 64, 48, {1, 1, 1, 1}, tex.get());
    for (auto& v : nudged.vertices)
        v.u += 0.005f, v.v += 0.005f;
    p = DrawAndRead(Frame(64, 48, kGrey, {nudged}));
    EXPECT_TRUE(Near(p.At(10, 10), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(p.At(54, 40), {255, 255, 0, 255}));
}

// Objects of a scene reach the picture in depth order, whatever order they were made in.
TEST_F(OffscreenRendererTest, NearerObjectsCoverFartherOnesFromAScene) {
    engine::Context context;
    engine::Scene scene(context);
    engine::SceneObject* cam = scene.CreateObject("Camera");
    cam->SetPosition({0, 0, -10});
    engine::Camera& camera = cam->AddCamera();
    camera.orthographicSize = 24;  // one world unit per pixel on a 48-pixel-high picture
    camera.backgroundColor = kGrey;
    auto add = [&](const char* name, double x, double z, Color colour) {
        engine::SceneObject* o = scene.CreateObject(name);
        o->SetPosition({x, 0, z});
        auto& mr = o->AddMeshRenderer();
        mr.mesh = engine::MakeQuadMesh(24, 24);
        mr.sharedMaterial = std::make_shared<engine::Material>();
        mr.sharedMaterial->color = colour;
    };
    add("near", -6, 0, {1, 0, 0, 1});  // made first, but nearer the camera
    add("far", 6, 5, {0, 0, 1, 1});
    const Picture p = DrawAndRead(engine::BuildDrawList(scene, 64, 48));
    EXPECT_TRUE(Near(p.At(32, 24), {255, 0, 0, 255}));  // where they overlap
    EXPECT_TRUE(Near(p.At(16, 24), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(p.At(48, 24), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(p.At(2, 2), kGreyPixel));
}

TEST_F(OffscreenRendererTest, ListMadeForAnotherSizeIsStretchedToThePicture) {
    const Picture p = DrawAndRead(Frame(32, 24, kGrey, {Quad(16, 0, 32, 24, {1, 0, 0, 1})}));
    EXPECT_TRUE(Near(p.At(31, 24), kGreyPixel));
    EXPECT_TRUE(Near(p.At(33, 24), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(p.At(63, 47), {255, 0, 0, 255}));
}

// Where a label's text lands for each anchor: the anchor point of the text block sits on the
// label's origin.
struct AnchorCase {
    TextAnchor anchor;
    double ox, oy;               // origin
    int minX, minY, maxX, maxY;  // the ink must stay inside this box
    const char* name;
};

class TextAnchorTest : public OffscreenRendererTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(TextAnchorTest, InkSitsOnTheAnchoredSideOfTheOrigin) {
    const AnchorCase c = GetParam();
    const Picture p =
        DrawAndRead(Frame(64, 48, {0, 0, 0, 1}, {Text("Hi", {c.ox, c.oy}, 16, c.anchor, {1, 0, 0, 1})}));
    const Box b = InkBox(p, {0, 0, 0, 255});
    ASSERT_FALSE(b.empty());
    EXPECT_GE(b.x0, c.minX);
    EXPECT_GE(b.y0, c.minY);
    EXPECT_LE(b.x1, c.maxX);
    EXPECT_LE(b.y1, c.maxY);
    EXPECT_GE(b.x1 - b.x0, 8);  // two letters of a 16-pixel line
    EXPECT_GE(b.y1 - b.y0, 8);
    // The label's colour, not white.
    const Rgba ink = p.At((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2 + 1);
    EXPECT_EQ(ink.g, 0);
    EXPECT_EQ(ink.b, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, TextAnchorTest,
    ::testing::Values(AnchorCase{TextAnchor::UpperLeft, 8, 8, 8, 8, 63, 24, "UpperLeft"},
                      AnchorCase{TextAnchor::LowerRight, 56, 40, 0, 24, 56, 40, "LowerRight"},
                      AnchorCase{TextAnchor::MiddleCenter, 32, 24, 14, 16, 50, 32, "MiddleCenter"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OffscreenRendererTest, MultiLineTextFollowsItsAlignment) {
    std::string error;
    renderer = OffscreenRenderer::Create(160, 48, error);
    ASSERT_TRUE(renderer) << error;
    auto left = Text("I\nIIIIII", {4, 4}, 16, TextAnchor::UpperLeft);
    auto right = Text("I\nIIIIII", {84, 4}, 16, TextAnchor::UpperLeft);
    right.alignment = engine::TextAlignment::Right;
    const Picture p = DrawAndRead(Frame(160, 48, {0, 0, 0, 1}, {left, right}));
    auto rowBox = [&](int x0, int x1, int y0, int y1) {
        Picture part;
        part.width = x1 - x0;
        part.height = y1 - y0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgba c = p.At(x, y);
                part.rgba.insert(part.rgba.end(),
                                 {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), 255});
            }
        return InkBox(part, {0, 0, 0, 255});
    };
    const Box leftTop = rowBox(0, 80, 4, 20), leftBottom = rowBox(0, 80, 20, 36);
    const Box rightTop = rowBox(80, 160, 4, 20), rightBottom = rowBox(80, 160, 20, 36);
    ASSERT_FALSE(leftTop.empty() || leftBottom.empty() || rightTop.empty() || rightBottom.empty());
    EXPECT_NEAR(leftTop.x0, leftBottom.x0, 2);  // lines start together
    EXPECT_GT(leftBottom.x1, leftTop.x1 + 10);
    EXPECT_NEAR(rightTop.x1, rightBottom.x1, 2);  // lines end together
    EXPECT_LT(rightBottom.x0 + 10, rightTop.x0);
}

TEST_F(OffscreenRendererTest, StyledTextHasItsOutlineItsShadowAndItsLineSpacing) {
    std::string error;
    renderer = OffscreenRenderer::Create(96, 96, error);
    ASSERT_TRUE(renderer) << error;
    const Picture p = DrawAndRead(Frame(96, 96, {0, 0, 0, 1}, {StyledText({20, 10})}));
    const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255};
    // The letters of each line, found in the upper and lower halves.
    auto half = [&](int y0, int y1, Rgba colour) {
        Picture part{p.width, y1 - y0, {}};
        part.rgba.assign(p.rgba.begin() + std::ptrdiff_t(y0) * p.width * 4,
                         p.rgba.begin() + std::ptrdiff_t(y1) * p.width * 4);
        Box b = ColourBox(part, colour);
        b.y0 += y0, b.y1 += y0;
        return b;
    };
    // (The strokes are thinner than the outline is wide: red shows only because the fill is
    // drawn last.)
    const Box first = half(0, 45, red), second = half(45, 96, red);
    ASSERT_FALSE(first.empty() || second.empty());
    EXPECT_NEAR(second.y0 - first.y0, 2.5 * 16, 1);
    EXPECT_EQ(second.x0, first.x0);
    // The outline rings the letters, two pixels out; the shadow lies below and to the right.
    const Box outline = half(0, 45, blue), shadow = half(0, 45, green);
    ASSERT_FALSE(outline.empty() || shadow.empty());
    EXPECT_NEAR(first.x0 - outline.x0, 2, 1);
    EXPECT_NEAR(first.y0 - outline.y0, 2, 1);
    EXPECT_NEAR(outline.x1 - first.x1, 2, 1);
    EXPECT_NEAR(shadow.x1 - outline.x1, 4, 1);
    EXPECT_NEAR(shadow.y1 - outline.y1, 4, 1);
}

TEST_F(OffscreenRendererTest, TextWithAWrapWidthBreaksBetweenWordsToFitIt) {
    std::string error;
    renderer = OffscreenRenderer::Create(200, 60, error);
    ASSERT_TRUE(renderer) << error;
    // Lines of 16 pixels, broken to 32 pixels (two line heights): "IIII" fits, "IIII IIII" does not.
    auto wrapped = Text("IIII IIII", {4, 4}, 16, TextAnchor::UpperLeft);
    wrapped.wrapLines = 2;
    auto whole = Text("IIII IIII", {4, 40}, 16, TextAnchor::UpperLeft);
    const Picture p = DrawAndRead(Frame(200, 60, {0, 0, 0, 1}, {wrapped, whole}));
    // The ink of the rows from y0 to y1.
    auto ink = [&](int y0, int y1) {
        Picture part{p.width, y1 - y0, {}};
        part.rgba.assign(p.rgba.begin() + std::ptrdiff_t(y0) * p.width * 4,
                         p.rgba.begin() + std::ptrdiff_t(y1) * p.width * 4);
        return InkBox(part, {0, 0, 0, 255});
    };
    const Box first = ink(4, 20), second = ink(20, 36), unbroken = ink(40, 56);
    ASSERT_FALSE(first.empty() || second.empty() || unbroken.empty());
    EXPECT_LE(first.x1, 4 + 32);
    EXPECT_NEAR(first.x1 - first.x0, second.x1 - second.x0, 2) << "one word a line";
    EXPECT_GT(unbroken.x1 - unbroken.x0, 2 * (first.x1 - first.x0)) << "without a width, one line";
}

TEST_F(OffscreenRendererTest, SameFrameGivesTheSameBytesEveryTime) {
    auto tex = FourColours(engine::FilterMode::Bilinear);
    engine::DrawItem tri;
    tri.vertices = {
        {3, 40, 0, 0, {0, 1, 0, 0.7f}}, {60, 30, 0, 0, {1, 0, 1, 0.7f}}, {30, 2, 0, 0, {0, 0, 1, 0.7f}}};
    tri.indices = {0, 1, 2};
    const auto frame = Frame(64, 48, kGrey,
                             {Quad(5, 5, 45, 30, {1, 1, 1, 1}, tex.get()), tri,
                              Text("Score 120", {2, 30}, 12, TextAnchor::UpperLeft, {1, 1, 0, 1})});
    renderer->Draw(frame);
    ASSERT_TRUE(renderer->SaveScreenshot((dir / "a.png").string()));
    renderer->Draw(frame);
    ASSERT_TRUE(renderer->SaveScreenshot((dir / "b.png").string()));
    std::string error;
    auto fresh = OffscreenRenderer::Create(64, 48, error);
    ASSERT_TRUE(fresh) << error;
    fresh->Draw(frame);
    ASSERT_TRUE(fresh->SaveScreenshot((dir / "c.png").string()));

    const auto a = ReadBytes(dir / "a.png");
    ASSERT_GT(a.size(), 100u);
    EXPECT_EQ(a, ReadBytes(dir / "b.png"));
    EXPECT_EQ(a, ReadBytes(dir / "c.png"));
    EXPECT_EQ(renderer->Pixels(), fresh->Pixels());
}

TEST_F(OffscreenRendererTest, ScreenshotFailuresAreReportedNotHidden) {
    LogCapture log;
    EXPECT_FALSE(renderer->SaveScreenshot((dir / "early.png").string()));  // nothing drawn yet
    EXPECT_EQ(log.lines.size(), 1u);
    renderer->Draw(Frame(64, 48, kGrey, {}));
    EXPECT_FALSE(renderer->SaveScreenshot((dir / "no" / "such" / "folder.png").string()));
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(log.Contains("folder.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "early.png"));
}

TEST_F(OffscreenRendererTest, RejectsPicturesWithNoPixels) {
    for (auto [w, h] : {std::pair{0, 10}, {10, -1}, {100000, 10}}) {
        std::string error;
        EXPECT_EQ(OffscreenRenderer::Create(w, h, error), nullptr);
        EXPECT_NE(error.find(std::to_string(w) + "x" + std::to_string(h)), std::string::npos) << error;
    }
}

TEST_F(OffscreenRendererTest, TextNotDrawnForAWhileLeavesTheCache) {
    auto& cache = renderer->drawing();
    renderer->Draw(Frame(
        64, 48, kGrey,
        {Text("3", {0, 0}, 12, TextAnchor::UpperLeft), Text("kept", {0, 20}, 12, TextAnchor::UpperLeft)}));
    EXPECT_EQ(cache.cachedTextCount(), 2u);
    for (int i = 0; i < engine::sdl::SdlRenderer::kTextKeepFrames + 2; ++i)
        renderer->Draw(Frame(64, 48, kGrey, {Text("kept", {0, 20}, 12, TextAnchor::UpperLeft)}));
    EXPECT_EQ(cache.cachedTextCount(), 1u);
    // The same text at another size is another entry.
    renderer->Draw(Frame(64, 48, kGrey,
                         {Text("kept", {0, 20}, 12, TextAnchor::UpperLeft),
                          Text("kept", {0, 20}, 20, TextAnchor::UpperLeft)}));
    EXPECT_EQ(cache.cachedTextCount(), 2u);
}

}  // namespace

namespace {

// Two textured quads side by side whose shared edge falls between pixels leave no gap in the headless
// picture (as terrain cells meet).
TEST(OffscreenRendererSeams, NeighbouringQuadsMeetWithoutAGap) {
    const auto folder = platformtest::TestFolder();
    const auto file = folder / "white.png";
    ASSERT_TRUE(platformtest::WritePng(file, 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)));
    engine::Texture white;
    white.name = "white";
    white.path = file.string();
    std::string error;
    auto r = engine::headless::OffscreenRenderer::Create(64, 16, error);
    ASSERT_TRUE(r) << error;
    for (float edge = 30.0f; edge < 32.0f; edge += 0.125f) {
        const float top = 0.37f, bottom = 15.81f;
        r->Draw(platformtest::Frame(64, 16, {0, 0, 0, 1},
                                    {platformtest::Quad(3.4f, top, edge, bottom, {1, 1, 1, 1}, &white),
                                     platformtest::Quad(edge, top, 60.3f, bottom, {1, 1, 1, 1}, &white)}));
        const std::vector<std::uint8_t> px = r->Pixels();
        for (int x = 5; x < 58; ++x)
            EXPECT_GT(px[(8 * 64 + x) * 4], 200) << "edge " << edge << ", column " << x;
    }
}

// A textured rectangle scaled past the picture's edge (the midground layer) is drawn only where it
// is on screen, a few rows at a time: with the very pixels the renderer gives when it scales the
// whole rectangle first. Pictures with and without alpha, smoothed and not, tinted and see-through,
// larger and smaller than drawn, past each edge.
TEST(OffscreenRendererScaledCopies, DrawnInStripsTheyHaveTheRenderersOwnPixels) {
    const auto folder = platformtest::TestFolder();
    std::vector<std::uint8_t> rgba, opaque;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x) {
            const auto r = static_cast<std::uint8_t>(x * 5), g = static_cast<std::uint8_t>(y * 6),
                       b = static_cast<std::uint8_t>((x * y) % 256);
            rgba.insert(rgba.end(), {r, g, b, static_cast<std::uint8_t>((x + y) % 3 == 0 ? 0 : 40 + x * 4)});
            opaque.insert(opaque.end(), {r, g, b, 255});
        }
    ASSERT_TRUE(platformtest::WritePng(folder / "alpha.png", 50, 40, rgba));
    ASSERT_TRUE(platformtest::WritePng(folder / "opaque.png", 50, 40, opaque));
    struct Case {
        const char* what;
        float x0, y0, x1, y1;
    };
    const Case cases[] = {
        {"three screens wide", -150.3f, -20.6f, 230.2f, 70.9f},
        {"past the left edge", -30, 5, 70, 60},
        {"past the bottom", 10, 20, 50, 95},
        {"smaller than the picture", -10, -4, 20, 30},
        {"past every edge", -5.5f, -6.5f, 105.5f, 86.5f},
        {"only its corner on screen", -300, -200, 3, 2},
    };
    for (const char* file : {"alpha.png", "opaque.png"})
        for (const auto filter : {engine::FilterMode::Bilinear, engine::FilterMode::Point})
            for (const Color tint : {Color{1, 1, 1, 1}, Color{0.9f, 0.5f, 0.7f, 0.6f}})
                for (const Case& c : cases) {
                    SCOPED_TRACE(std::string(file) + ", " + c.what +
                                 (filter == engine::FilterMode::Point ? ", nearest" : ", smoothed"));
                    engine::Texture t{"t", (folder / file).string(), filter};
                    std::string error;
                    auto strips = OffscreenRenderer::Create(100, 80, error);
                    auto whole = OffscreenRenderer::Create(100, 80, error);
                    ASSERT_TRUE(strips && whole) << error;
                    whole->drawing().SetDrawScaledCopiesInStrips(false);
                    const auto list =
                        platformtest::Frame(100, 80, {0.3f, 0.2f, 0.1f, 1},
                                            {platformtest::Quad(5, 5, 60, 40, {0.2f, 0.8f, 0.4f, 1}),
                                             platformtest::Quad(c.x0, c.y0, c.x1, c.y1, tint, &t),
                                             platformtest::Quad(30, 30, 90, 70, {1, 1, 1, 0.5f}, &t)});
                    strips->Draw(list);
                    whole->Draw(list);
                    EXPECT_TRUE(strips->Pixels() == whole->Pixels());
                }
}

}  // namespace
