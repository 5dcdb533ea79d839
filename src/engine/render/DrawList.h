// What a frame draws, in screen pixels: for each camera (in depth order) the visible meshes and
// text labels, back to front. Building it is portable; a backend only rasterises it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextLabel.h"
#include "engine/render/Texture.h"

namespace engine {

class Scene;

struct DrawVertex {
    float x, y;  // pixels, origin top-left, y down (as the window draws)
    float u, v;  // texture coordinates, v = 0 at the bottom of the image (as meshes store them)
    Color color;
};

struct DrawItem {
    enum class Kind { Mesh, Text };
    Kind kind = Kind::Mesh;
    double depth = 0;  // distance in front of the camera; larger draws first
    std::uint64_t serial = 0;
    std::uint32_t sequence = 0;  // made in this order within its pass (a mesh before its object's text)

    // Mesh: triangles with a texture (nullptr draws the vertex colours only).
    const Texture* texture = nullptr;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;

    // Text: the label's block is laid out in "line units" (one unit = one line's height) with the
    // anchor at (0, 0), x to the right and y down; a point (X, Y) of it lands on the screen at
    // origin + X * axisX + Y * axisY (pixels, y down).
    std::string text;
    Color color;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    bool bold = true;
    double lineSpacing = 1;  // line units from one line's top to the next one's
    TextEffect effect;
    double linePixels = 0;  // height of one line on screen, in pixels
    double wrapLines = 0;   // lines break to fit this width, in line units (0: no breaking)
    Vector2 origin{0, 0}, axisX{1, 0}, axisY{0, 1};
};

struct CameraPass {
    bool clear = true;
    Color clearColor;
    std::vector<DrawItem> items;  // back to front
};

struct DrawList {
    int width = 0, height = 0;
    std::vector<CameraPass> passes;
    std::size_t TriangleCount() const;
    // Items of earlier frames not in use now, kept with their storage for the frames to come.
    std::vector<DrawItem> spare;
};

// Every enabled camera of the scene sees the active objects with an enabled mesh renderer or text
// label whose origin lies between its near and far planes and that reach into its view: a mesh by
// the box around its vertices, and of a large mesh (the terrain) only the pieces in view; a text
// label by a box its letters cannot leave. What is out of view is left out: objects parked far off
// screen cost nothing to draw, and their textures are never read.
//
// `list` is filled in place, using again the storage of what it held: a frame built into the same
// list every time allocates nothing once the list has grown to the frame's size.
void BuildDrawList(const Scene& scene, int width, int height, DrawList& list);
DrawList BuildDrawList(const Scene& scene, int width, int height);

// A backend that can draw a frame.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Draw(const DrawList& list) = 0;
    virtual void Present() = 0;
    // Writes the last drawn frame to a PNG file; false (with a log line) on failure.
    virtual bool SaveScreenshot(const std::string& pngPath) = 0;
};

}  // namespace engine
