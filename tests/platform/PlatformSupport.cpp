/*
 * Gives the platform tests their common ground: a headless environment, folders of their own, PNG
 * reading and writing, ready-made draw items, a log recorder and boxes measured from pixels. The
 * environment and the folder cleaner are set up during static initialisation, before main runs a
 * test. TestFolder records each folder in a shared list, which the cleaner empties when the test
 * ends. Quad, Text and StyledText build items that Frame wraps into a draw list, and InkBox and
 * ColourBox report where a loaded picture holds the colours a test looks for.
 */
#include "platform/PlatformSupport.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace platformtest {

namespace {

std::vector<std::filesystem::path>& Folders() {
    // Being local to the function, the list is built on first use and does not depend on the order
    // in which static objects start.
    static std::vector<std::filesystem::path> folders;
    return folders;
}

// Removes a test's folders when it passes; a failing test leaves its pictures to look at.
class FolderCleaner : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& info) override {
        if (info.result() && info.result()->Passed())
            for (const auto& f : Folders()) {
                std::error_code ec;
                // The error code form reports a failed removal without throwing, so it cannot
                // upset the run.
                std::filesystem::remove_all(f, ec);
            }
        // The list is cleared after a failure too; otherwise the next test to pass would delete
        // the folders kept for looking at.
        Folders().clear();
    }
};

// The platform tests run without a display or a sound card (ctest sets these too).
const bool kEnvironment = [] {
    // The final 0 leaves a value that is already set alone, so a driver chosen outside wins.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new FolderCleaner);
    return true;
}();

}  // namespace

Picture LoadPng(const std::filesystem::path& file) {
    Picture p;
    SDL_Surface* s = IMG_Load(file.string().c_str());
    // A file that cannot be read gives back the Picture as it was constructed, so callers should
    // check its size before using pixels.
    if (!s) return p;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return p;
    p.width = c->w;
    p.height = c->h;
    p.rgba.resize(static_cast<std::size_t>(c->w) * c->h * 4);
    // Rows are copied one at a time because the surface's pitch may include padding, while rgba is
    // packed.
    for (int y = 0; y < c->h; ++y)
        std::memcpy(p.rgba.data() + static_cast<std::size_t>(y) * c->w * 4,
                    static_cast<std::uint8_t*>(c->pixels) + y * c->pitch, static_cast<std::size_t>(c->w) * 4);
    SDL_FreeSurface(c);
    return p;
}

bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint8_t>& rgba) {
    // The surface borrows the vector's memory, so rgba must hold width * height * 4 bytes and
    // outlive it. Freeing the surface leaves the vector alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                                        32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path TestFolder() {
    static std::atomic<int> counter{0};
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "_" + info->name() : "platform";
    // Parameterised tests have slashes in their names, which would otherwise turn into nested
    // folders.
    for (char& c : name)
        if (c == '/') c = '_';
    // The process id keeps tests running in parallel apart, and the counter separates several
    // folders asked for by one test.
    const auto dir = std::filesystem::path(testing::TempDir()) /
                     ("rl_" + std::to_string(getpid()) + "_" + std::to_string(counter++) + "_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Folders().push_back(dir);
    return dir;
}

engine::DrawItem Quad(float x0, float y0, float x1, float y1, engine::Color color,
                      const engine::Texture* texture) {
    engine::DrawItem item;
    item.kind = engine::DrawItem::Kind::Mesh;
    item.texture = texture;
    item.vertices = {
        {x0, y0, 0, 1, color}, {x1, y0, 1, 1, color}, {x1, y1, 1, 0, color}, {x0, y1, 0, 0, color}};
    // Two triangles share the diagonal from the first corner to the third.
    item.indices = {0, 1, 2, 2, 3, 0};
    return item;
}

engine::DrawItem Text(const std::string& text, engine::Vector2 origin, double linePixels,
                      engine::TextAnchor anchor, engine::Color color) {
    engine::DrawItem item;
    item.kind = engine::DrawItem::Kind::Text;
    item.text = text;
    item.color = color;
    item.anchor = anchor;
    item.linePixels = linePixels;
    item.origin = origin;
    item.axisX = {linePixels, 0};
    item.axisY = {0, linePixels};
    return item;
}

engine::DrawList Frame(int width, int height, engine::Color clear, std::vector<engine::DrawItem> items) {
    engine::DrawList list;
    list.width = width;
    list.height = height;
    engine::CameraPass pass;
    pass.clearColor = clear;
    pass.items = std::move(items);
    list.passes.push_back(std::move(pass));
    return list;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so it must stay where it is until the destructor puts
    // the previous sink back. Nested captures have to end in reverse order.
    previous_ = engine::SetLogSink([this](std::string_view line) { lines.emplace_back(line); });
}
LogCapture::~LogCapture() {
    engine::SetLogSink(std::move(previous_));
}

bool LogCapture::Contains(const std::string& part) const {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

namespace {

// Alpha is ignored and the threshold is inclusive: with 10, a red of 200 matches 210 but not 211.
bool Near(Rgba a, Rgba b, int threshold) {
    return std::abs(a.r - b.r) <= threshold && std::abs(a.g - b.g) <= threshold &&
           std::abs(a.b - b.b) <= threshold;
}

template <class Keep>
Box BoxWhere(const Picture& p, Keep keep) {
    // The far edges are the last matching column and row, not one past them. If nothing matches,
    // the Box comes back with its starting values.
    Box b;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            if (!keep(p.At(x, y))) continue;
            b.x0 = std::min(b.x0, x);
            b.y0 = std::min(b.y0, y);
            b.x1 = std::max(b.x1, x);
            b.y1 = std::max(b.y1, y);
        }
    return b;
}

}  // namespace

Box InkBox(const Picture& p, Rgba bg, int threshold) {
    return BoxWhere(p, [&](Rgba c) { return !Near(c, bg, threshold); });
}

Box ColourBox(const Picture& p, Rgba colour, int threshold) {
    return BoxWhere(p, [&](Rgba c) { return Near(c, colour, threshold); });
}

engine::DrawItem StyledText(engine::Vector2 origin) {
    // Red letters, a blue outline 2 pixels wide, a green shadow 4 pixels down and right, and the
    // second line two and a half lines below the first.
    engine::DrawItem t = Text("H\nH", origin, 16, engine::TextAnchor::UpperLeft, {1, 0, 0, 1});
    // Spacing, outline and shadow are all fractions of the 16 pixel line: 2.5 * 16 = 40, 0.125 *
    // 16 = 2 and 0.25 * 16 = 4 pixels.
    t.lineSpacing = 2.5;
    t.effect.outlineColor = {0, 0, 1, 1};
    t.effect.outlineWidth = 0.125;
    t.effect.shadowColor = {0, 1, 0, 1};
    t.effect.shadowOffset = 0.25;
    return t;
}

}  // namespace platformtest
