// Helpers shared by the platform tests: pictures in and out, draw items, captured log lines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

namespace platformtest {

struct Rgba {
    int r, g, b, a;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    Rgba At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

// Reads a PNG (any pixel format) as RGBA; width 0 when it cannot.
Picture LoadPng(const std::filesystem::path& file);
// Writes RGBA pixels (rows from the top) as a PNG.
bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint8_t>& rgba);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);

// A fresh folder for one test's files.
std::filesystem::path TestFolder();

// A rectangle from (x0, y0) to (x1, y1) in pixels (y down), texture coordinates covering the whole
// texture the way meshes store them (v = 0 at the bottom).
engine::DrawItem Quad(float x0, float y0, float x1, float y1, engine::Color color,
                      const engine::Texture* texture = nullptr);
engine::DrawItem Text(const std::string& text, engine::Vector2 origin, double linePixels,
                      engine::TextAnchor anchor, engine::Color color = {1, 1, 1, 1});
engine::DrawList Frame(int width, int height, engine::Color clear, std::vector<engine::DrawItem> items);

// Collects log lines while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    std::vector<std::string> lines;
    bool Contains(const std::string& part) const;

private:
    engine::LogSink previous_;
};

// The bounding box of pixels that differ from `background` by more than `threshold` on any channel.
struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool empty() const { return x1 < 0; }
};
Box InkBox(const Picture& p, Rgba background, int threshold = 40);
// The bounding box of pixels within `threshold` of `colour` on every channel.
Box ColourBox(const Picture& p, Rgba colour, int threshold = 40);

// Two lines of red text with a blue outline, a green shadow and a line spacing of 2.5, for the
// tests that both renderers draw styled text alike.
engine::DrawItem StyledText(engine::Vector2 origin);

}  // namespace platformtest
