// The drawing layer every picture family shares: an RGBA canvas on a Cairo image surface, colours,
// a few shape helpers (rounded boxes, stars, polygons), outlined text in DejaVu Sans Bold and a
// seeded random source, so that every run draws the same bytes.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace artgen {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// A colour from 0xRRGGBB.
constexpr Rgba Hex(std::uint32_t rgb, double a = 1.0) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, a};
}
Rgba Mix(const Rgba& a, const Rgba& b, double t);
// Towards black (f = 0 keeps the colour, 1 gives black) and towards white.
Rgba Darker(const Rgba& c, double f);
Rgba Lighter(const Rgba& c, double f);
Rgba WithAlpha(const Rgba& c, double a);

// A picture made of equal square cells (a terrain atlas, a rider's frame sheet), also stored as one
// page per cell so the game loads only the cells it draws (engine/render/AtlasPages.h).
struct CellPages {
    int cellPixels = 0;
    int cellsAcross = 0, cellsDown = 0;
    int pageSide = 0;  // a power of two, at least cellPixels
};

// An image being drawn. Starts fully transparent.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Writes the picture as a PNG (a large one also as runs beside it, and with `pages` its cells
    // as pages beside it); false (with a message on stderr) when a file cannot be written.
    bool SavePng(const std::filesystem::path& file, const CellPages* pages = nullptr) const;
    // Alpha (0-255) of one pixel; 0 outside the picture.
    int AlphaAt(int x, int y) const;
    // Pastes another canvas with its top-left corner at (x, y), scaled by `scale`.
    void Paste(const Canvas& other, double x, double y, double scale = 1.0);

private:
    // The runs file beside a PNG just written, from the rows written into it.
    bool SaveRuns(const std::filesystem::path& pngFile, const std::vector<unsigned char>& rows,
                  int channels) const;
    // The pages file beside a PNG just written, from its rows.
    bool SavePages(const std::filesystem::path& pngFile, const std::vector<unsigned char>& rows, int channels,
                   const CellPages& pages) const;

    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    int width_ = 0, height_ = 0;
};

// Saves and restores the Cairo state around a block.
class Saved {
public:
    explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~Saved() { cairo_restore(cr_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    cairo_t* cr_;
};

void SetColor(cairo_t* cr, const Rgba& c);

// Path builders (they start a new sub-path and leave it for the caller to fill or stroke).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void Circle(cairo_t* cr, double cx, double cy, double radius);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points);
void Polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& points);
// A star with `points` tips, the first pointing straight up.
void StarPath(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius, int points = 5);

// Fills the current path, then strokes it with a round-joined outline (line width 0: no outline).
void FillAndOutline(cairo_t* cr, const Rgba& fill, const Rgba& outline, double lineWidth);
void Outline(cairo_t* cr, const Rgba& outline, double lineWidth);

// Fills a rectangle with a top-to-bottom gradient through the given (offset, colour) stops.
void VerticalGradient(cairo_t* cr, double x, double y, double w, double h,
                      std::initializer_list<std::pair<double, Rgba>> stops);

enum class Align { Left, Centre, Right };

// Text in DejaVu Sans Bold, `size` pixels tall (em size), baseline placed so that the capital
// letters are centred on cy. Drawn with an outline under the fill when outlineWidth > 0.
void Text(cairo_t* cr, const std::string& text, double x, double cy, double size, const Rgba& fill,
          const Rgba& outline = {}, double outlineWidth = 0, Align align = Align::Centre);
// Advance width of the text at the given size.
double TextWidth(cairo_t* cr, const std::string& text, double size);
// Breaks text into lines no wider than maxWidth at the given size (breaking only at spaces).
std::vector<std::string> WrapText(cairo_t* cr, const std::string& text, double size, double maxWidth);

// A small deterministic random source (SplitMix64), so scenery scatter is the same every run.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // Uniform in [0, 1).
    double Uniform();
    // Uniform in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

private:
    std::uint64_t state_;
};

}  // namespace artgen
