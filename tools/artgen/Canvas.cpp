/*
 * Owns the Cairo surface a picture is drawn on, supplies the colour, shape, text and random-number
 * helpers used for drawing, and writes the result to disk. The shape helpers only add to the
 * current path; a fill or stroke afterwards uses it up. SavePng turns the pixels into plain rows
 * once and passes them to SaveRuns and SavePages, which have to come after the PNG is written
 * because they read it back for its size and hash. Measuring and drawing text take turns on one
 * lock shared by all canvases.
 */
#include "Canvas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <numbers>
#include <vector>

#include "engine/render/AtlasPages.h"
#include "engine/render/PictureRuns.h"
#include "engine/sdl/PngRows.h"
#include "engine/storage/Files.h"

namespace artgen {

// Pictures of this many pixels or more are also written as runs beside their PNG: the game reads
// those in a few milliseconds, where inflating a 2048x2048 PNG takes tens.
constexpr long kRunsFromPixels = 1024 * 1024;

namespace {
// Height of the capital letters of DejaVu Sans Bold, as a fraction of the em size.
constexpr double kCapHeight = 0.729;
// kCapHeight was measured for this face in bold, so the two have to change together or text will
// sit off centre.
constexpr const char* kFontFamily = "DejaVu Sans";
}  // namespace

// Gives a at t = 0 and b at t = 1, mixing alpha as well. t is not clamped, so values outside that
// range overshoot.
Rgba Mix(const Rgba& a, const Rgba& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Darker(const Rgba& c, double f) {
    return {c.r * (1 - f), c.g * (1 - f), c.b * (1 - f), c.a};
}

// Covers the fraction f of the distance left to white: a channel of 0.8 with f = 0.5 becomes 0.9.
// Alpha is kept.
Rgba Lighter(const Rgba& c, double f) {
    return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a};
}

Rgba WithAlpha(const Rgba& c, double a) {
    return {c.r, c.g, c.b, a};
}

// cr_ is created from surface_, so surface_ has to be declared before it in the class. The surface
// starts fully transparent, and the round joins and caps set here apply to strokes until a caller
// changes them.
Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)),
      width_(width),
      height_(height) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

// The source is left with null handles, which its destructor skips, so surface and context are
// released exactly once.
Canvas::Canvas(Canvas&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)),
      cr_(std::exchange(other.cr_, nullptr)),
      width_(other.width_),
      height_(other.height_) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this != &other) {
        if (cr_) cairo_destroy(cr_);
        if (surface_) cairo_surface_destroy(surface_);
        surface_ = std::exchange(other.surface_, nullptr);
        cr_ = std::exchange(other.cr_, nullptr);
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

namespace {

// The size and hash of a PNG just written, which the files made beside it name.
bool PngIdentity(const std::filesystem::path& pngFile, std::uint64_t& size, std::uint64_t& hash) {
    std::string png, error;
    if (!engine::ReadRegularFile(pngFile, std::uintmax_t(1) << 30, png, error)) return false;
    size = png.size();
    hash = engine::PictureSourceHash(png);
    return true;
}

}  // namespace

bool Canvas::SaveRuns(const std::filesystem::path& pngFile, const std::vector<unsigned char>& rows,
                      int channels) const {
    engine::PictureRunsHeader header;
    // Ties the runs to the exact PNG bytes, so the PNG must already be complete on disk; rewriting
    // it later without this step leaves the recorded size and hash out of date.
    if (!PngIdentity(pngFile, header.pngSize, header.pngHash)) return false;
    header.width = width_;
    header.height = height_;
    header.channels = channels;
    std::filesystem::path runsFile = pngFile;
    runsFile.replace_extension(".runs");
    std::string error;
    return engine::WriteFileReplacing(runsFile, engine::EncodePictureRuns(header, rows.data()), error);
}

bool Canvas::SavePages(const std::filesystem::path& pngFile, const std::vector<unsigned char>& rows,
                       int channels, const CellPages& pages) const {
    engine::AtlasPagesIndex index;
    if (!PngIdentity(pngFile, index.pngSize, index.pngHash)) return false;
    index.sheetWidth = width_;
    index.sheetHeight = height_;
    index.cellPixels = pages.cellPixels;
    index.cellsAcross = pages.cellsAcross;
    index.cellsDown = pages.cellsDown;
    index.pageSide = pages.pageSide;
    // Pages are RGBA whatever the PNG keeps.
    std::vector<unsigned char> rgba;
    if (channels == 4) {
        rgba = rows;
    } else {
        // Three bytes per pixel become four, with 255 added as alpha: 12 bytes of rows for four
        // pixels turn into 16.
        rgba.reserve(rows.size() / 3 * 4);
        for (std::size_t i = 0; i < rows.size(); i += 3)
            rgba.insert(rgba.end(), {rows[i], rows[i + 1], rows[i + 2], 255});
    }
    std::filesystem::path pagesFile = pngFile;
    pagesFile.replace_extension(".pages");
    std::string error;
    return engine::WriteFileReplacing(pagesFile, engine::EncodeAtlasPages(index, rgba.data()), error);
}

bool Canvas::SavePng(const std::filesystem::path& file, const CellPages* pages) const {
    // Cairo may still hold pending drawing, so the surface is flushed before its memory is read
    // directly.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    auto pixel = [&](int x, int y) {
        // Cairo stores each pixel as one 32-bit number in native byte order, so it is copied whole
        // and taken apart with shifts. Rows are found through the stride, which can be larger than
        // 4 * width.
        std::uint32_t p;
        std::memcpy(&p, data + static_cast<std::size_t>(y) * stride + 4 * x, 4);
        return p;
    };
    // An opaque picture is written without its alpha channel.
    bool opaque = true;
    for (int y = 0; y < height_ && opaque; ++y)
        for (int x = 0; x < width_ && opaque; ++x)
            opaque = pixel(x, y) >> 24 == 0xff;
    const int channels = opaque ? 3 : 4;
    std::vector<png_byte> rows(static_cast<std::size_t>(width_) * height_ * channels);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t p = pixel(x, y);
            const unsigned a = p >> 24;
            png_byte* out = &rows[(static_cast<std::size_t>(y) * width_ + x) * channels];
            // Cairo keeps colours multiplied by alpha; the file has them as they are.
            for (int c = 0; c < 3; ++c) {
                const unsigned v = (p >> (16 - 8 * c)) & 0xff;
                // Undoes the multiplication with rounding: v = 64 at a = 128 gives (64 * 255 + 64)
                // / 128 = 128. A fully transparent pixel has no colour to recover and would divide
                // by zero, so it becomes 0.
                out[c] = static_cast<png_byte>(opaque ? v : a == 0 ? 0 : (v * 255 + a / 2) / a);
            }
            if (!opaque) out[3] = static_cast<png_byte>(a);
        }

    // Rows stored as they are, deflated as tightly as zlib can: the game reads these files when it
    // first draws them, and flat-coloured art stored so comes back two to three times faster than
    // with the adaptive row filters (which favour the costly Paeth filter), in files a fifth smaller.
    bool ok = engine::sdl::WritePngRows(file, width_, height_, channels, rows.data(),
                                        static_cast<std::size_t>(width_) * channels, 9);
    // A 2048 x 512 picture has exactly 1024 * 1024 pixels and so gets runs too. Each step runs
    // only if the one before succeeded; after a failure, files already written stay in place.
    if (ok && static_cast<long>(width_) * height_ >= kRunsFromPixels) ok = SaveRuns(file, rows, channels);
    if (ok && pages) ok = SavePages(file, rows, channels, *pages);
    if (!ok) std::fprintf(stderr, "artgen: cannot write %s\n", file.string().c_str());
    return ok;
}

// Points outside the canvas count as transparent, so callers may probe past the edges. The result
// runs from 0 to 255.
int Canvas::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::uint32_t pixel = 0;
    std::copy_n(data + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * 4, 4,
                reinterpret_cast<unsigned char*>(&pixel));
    return static_cast<int>(pixel >> 24);
}

void Canvas::Paste(const Canvas& other, double x, double y, double scale) {
    Saved s(cr_);
    // Moving before scaling keeps x and y in the target's own units: with x = 100 and scale 0.5,
    // column 40 of the other canvas lands at 120.
    cairo_translate(cr_, x, y);
    cairo_scale(cr_, scale, scale);
    // Cairo fixes a source to the transform in force when it is set, so this has to follow the
    // translate and scale.
    cairo_set_source_surface(cr_, other.surface_, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
    cairo_paint(cr_);
}

void SetColor(cairo_t* cr, const Rgba& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is cut to half the shorter side so the corner arcs cannot overlap: a 120 x 18 bar
    // gets at most 9.
    const double r = std::min({radius, w / 2, h / 2});
    constexpr double kPi = std::numbers::pi;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return;
    // The path outlives the restored transform, so the caller's outline has an even width instead
    // of being stretched with the ellipse. Zero radii return early because Cairo cannot use a
    // scale of 0.
    Saved s(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    Circle(cr, 0, 0, 1);
}

void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
    Polygon(cr, std::vector<std::pair<double, double>>(points));
}

void Polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& points) {
    if (points.empty()) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, points.front().first, points.front().second);
    for (std::size_t i = 1; i < points.size(); ++i)
        cairo_line_to(cr, points[i].first, points[i].second);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius, int points) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outerRadius : innerRadius;
        // Starts straight up, since y grows downwards, and alternates outer and inner corners: 4
        // points give 8 corners, 45 degrees apart.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    Polygon(cr, pts);
}

void FillAndOutline(cairo_t* cr, const Rgba& fill, const Rgba& outline, double lineWidth) {
    SetColor(cr, fill);
    if (lineWidth > 0) {
        cairo_fill_preserve(cr);
        Outline(cr, outline, lineWidth);
    } else {
        cairo_fill(cr);
    }
}

void Outline(cairo_t* cr, const Rgba& outline, double lineWidth) {
    SetColor(cr, outline);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void VerticalGradient(cairo_t* cr, double x, double y, double w, double h,
                      std::initializer_list<std::pair<double, Rgba>> stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y, 0, y + h);
    for (const auto& [offset, c] : stops)
        cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

namespace {
// Cairo's font caches are shared by every surface and are not safe to use from several drawing
// threads at once (they trip an internal assertion now and then), so text is laid out and turned into
// paths one thread at a time. Text is a small part of the drawing; the rest stays parallel.
std::mutex fontMutex;

void SelectFont(cairo_t* cr, double size) {
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
}
}  // namespace

double TextWidth(cairo_t* cr, const std::string& text, double size) {
    // The mutex is not recursive, so this must not be called by code that already holds it; Text
    // therefore measures for itself, and WrapText takes no lock of its own.
    const std::lock_guard lock(fontMutex);
    Saved s(cr);
    SelectFont(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    return ext.x_advance;
}

std::vector<std::string> WrapText(cairo_t* cr, const std::string& text, double size, double maxWidth) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find(' ', pos);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(pos, end - pos);
        const std::string candidate = line.empty() ? word : line + " " + word;
        // Words are added until the next would pass maxWidth. A word that is too wide by itself
        // still gets its own line, because an empty line accepts whatever comes. Empty text gives
        // no lines.
        if (!line.empty() && TextWidth(cr, candidate, size) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        pos = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void Text(cairo_t* cr, const std::string& text, double x, double cy, double size, const Rgba& fill,
          const Rgba& outline, double outlineWidth, Align align) {
    const std::lock_guard lock(fontMutex);
    Saved s(cr);
    SelectFont(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    double left = x;
    if (align == Align::Centre) left = x - ext.x_advance / 2;
    if (align == Align::Right) left = x - ext.x_advance;
    cairo_new_path(cr);
    // cy is the middle of the capital letters, so the baseline goes half their height lower: at
    // size 100 it is cy + 36.45.
    cairo_move_to(cr, left, cy + size * kCapHeight / 2);
    cairo_text_path(cr, text.c_str());
    if (outlineWidth > 0) {
        SetColor(cr, outline);
        // A stroke is centred on the letter's edge and the fill painted next covers its inner
        // half, so doubling leaves outlineWidth showing outside.
        cairo_set_line_width(cr, outlineWidth * 2);
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, fill);
    cairo_fill(cr);
}

std::uint64_t Rng::Next() {
    // The state moves by a fixed step and the mixing works on a copy, so a given seed repeats its
    // sequence. Unsigned overflow wraps, and the method relies on that.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double Rng::Uniform() {
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd, so
    // the result can be 0 but stays below 1.
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace artgen
