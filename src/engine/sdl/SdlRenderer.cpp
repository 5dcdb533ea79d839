#include "engine/sdl/SdlRenderer.h"

#include "engine/sdl/PictureFile.h"
#include "engine/sdl/PngRows.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

#ifndef RIDGELINE_FONT_DIRS
#define RIDGELINE_FONT_DIRS "/usr/share/fonts/truetype/dejavu"
#endif

namespace engine::sdl {

namespace {

constexpr const char* kBoldFont = "DejaVuSans-Bold.ttf";
constexpr const char* kRegularFont = "DejaVuSans.ttf";
// Text is rasterised at most this many pixels per line; larger labels stretch the texture.
constexpr int kMaxTextPixels = 160;
// The point size at which a font's line height is measured once, to pick sizes by pixel height.
constexpr int kReferencePoints = 100;

Uint8 ToByte(float c) {
    return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Looks for a font file in the folders of RIDGELINE_FONT_DIRS (separated by ':').
std::string FindFont(const char* file) {
    std::string_view dirs = RIDGELINE_FONT_DIRS;
    while (!dirs.empty()) {
        const std::size_t colon = dirs.find(':');
        const std::string dir(dirs.substr(0, colon));
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
        if (dir.empty()) continue;
        std::error_code ec;
        const std::filesystem::path p = std::filesystem::path(dir) / file;
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

// The pixel format SDL_CreateTextureFromSurface gives a texture made from `surface` on a renderer
// with these formats: the surface's own where the renderer takes it, else the first with alpha if
// the surface has alpha (the first without if not), else the renderer's first.
Uint32 TextureFormatFor(Uint32 own, bool alphaChannel, bool colourKey, const SDL_RendererInfo& info) {
    const bool alpha = alphaChannel || colourKey;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == own && !(!alphaChannel && alpha)) return own;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        const Uint32 f = info.texture_formats[i];
        if (!SDL_ISPIXELFORMAT_FOURCC(f) && SDL_ISPIXELFORMAT_ALPHA(f) == alpha) return f;
    }
    return info.num_texture_formats > 0 ? info.texture_formats[0] : own;
}

Uint32 TextureFormatFor(const SDL_Surface& surface, const SDL_RendererInfo& info) {
    return TextureFormatFor(surface.format->format, surface.format->Amask != 0,
                            SDL_HasColorKey(const_cast<SDL_Surface*>(&surface)), info);
}

// Threads decoding a frame's new pictures at most: a level's first frame reads a dozen, mostly small
// pages; each thread more keeps memory of its own (its stack, its allocator's arena).
constexpr std::size_t kMostDecoders = 4;

// How far texture coordinates may stray past the texture's edge and still count as on it.
constexpr float kEdgeSlack = 1e-4f;
// More repeats of a texture across one triangle than this are drawn stretched (a runaway scale).
constexpr long kMaxRepeats = 4096;

// A mesh vertex while triangles are cut: position, colour and texture coordinates (v up).
struct CutVertex {
    float x, y, r, g, b, a, u, v;
};

CutVertex Lerp(const CutVertex& p, const CutVertex& q, float k) {
    auto mix = [k](float a, float b) { return a + (b - a) * k; };
    return {mix(p.x, q.x), mix(p.y, q.y), mix(p.r, q.r), mix(p.g, q.g),
            mix(p.b, q.b), mix(p.a, q.a), mix(p.u, q.u), mix(p.v, q.v)};
}

// One line of text at one size.
struct TextKey {
    std::string text;
    int pixels;
    bool bold;
};
// The same, to look an entry up by without copying the line.
struct TextKeyView {
    std::string_view text;
    int pixels;
    bool bold;
};
struct TextKeyOrder {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return std::make_tuple(std::string_view(a.text), a.pixels, a.bold) <
               std::make_tuple(std::string_view(b.text), b.pixels, b.bold);
    }
};

// The lines of a text: split at '\n'; a text that ends with '\n' has no empty line after it.
void SplitLines(std::string_view text, std::vector<std::string_view>& lines) {
    lines.clear();
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t nl = text.find('\n', from);
        if (nl == std::string_view::npos) {
            lines.push_back(text.substr(from));
            break;
        }
        lines.push_back(text.substr(from, nl - from));
        from = nl + 1;
    }
}

// Offsets (in pixels) at which the letters are stamped to draw an outline `width` pixels wide:
// a ring of directions, more of them for a wider outline so it has no gaps.
void OutlineStamps(int width, std::vector<std::pair<double, double>>& stamps) {
    stamps.clear();
    const int n = width <= 2 ? 8 : 16;
    for (int k = 0; k < n; ++k) {
        const double a = 2 * 3.14159265358979323846 * k / n;
        stamps.emplace_back(width * std::cos(a), width * std::sin(a));
    }
}

struct TextEntry {
    SDL_Texture* texture = nullptr;  // null when the text could not be rendered
    int width = 0, height = 0;       // texture pixels
    int lineSkip = 1;                // texture pixels per line
    std::uint64_t lastUsed = 0;
};

struct TextureEntry {
    bool made = false;
    std::string path;                // the file it was loaded from (reloaded if the texture's path changes)
    SDL_Texture* texture = nullptr;  // the whole picture (of a paged sheet only if a mesh spans cells)
    bool wholeRead = false;          // the whole picture was read (texture stays null if it failed)
    // A sheet with cell pages: each page becomes a texture the first time a frame draws its cell,
    // and stays.
    bool paged = false;
    AtlasPagesIndex pages;
    std::vector<SDL_Texture*> pageTextures;
    std::vector<bool> pageRead;

    void Clear() {
        if (texture) SDL_DestroyTexture(texture);
        for (SDL_Texture* p : pageTextures)
            if (p) SDL_DestroyTexture(p);
        *this = TextureEntry();
    }
};

// How the software renderer samples a picture `from` pixels long along one axis to draw it `to`
// pixels long: for each pixel drawn, the picture's pixel (and, smoothing, the weight of the next one,
// in 128ths) it takes. The same whole-number steps as the renderer's, pixel for pixel.
struct ScaledAxis {
    struct Sample {
        int index = 0;
        int frac = 0;       // weight of the next pixel, 0-128 (smoothing only)
        bool next = false;  // the next pixel is read at all (past either end it is not)
    };
    int from = 0, to = 0;
    bool smooth = false;
    int start = 0, step = 0, leftPad = 0, rightPad = 0;

    static ScaledAxis Of(int from, int to, SDL_ScaleMode mode) {
        ScaledAxis a;
        a.from = from;
        a.to = to;
        a.smooth = mode != SDL_ScaleModeNearest;
        if (!a.smooth) {
            a.step = static_cast<int>((static_cast<Uint32>(from) << 16) / static_cast<Uint32>(to));
            return a;
        }
        a.step = static_cast<int>((static_cast<Uint32>(from) << 16) / static_cast<Uint32>(to));
        // The first pixel's centre, in the picture's pixels, 16 bits of fraction.
        constexpr int kHalf = 1 << 15;
        const std::int64_t hi = std::int64_t(a.step) * (kHalf >> 16),
                           lo = std::int64_t(a.step) * (kHalf & 0xffff);
        a.start = static_cast<int>(hi + ((lo + 0x8000) >> 16)) - kHalf;
        // Pixels before the picture's first centre, and past its last but one.
        for (int i = 0, fp = a.start; i < to; ++i, fp += a.step) {
            if (fp < 0)
                ++a.leftPad;
            else if (static_cast<int>(static_cast<Uint32>(fp) >> 16) > from - 2)
                ++a.rightPad;
        }
        return a;
    }

    Sample At(int i) const {
        if (!smooth) {
            const Uint32 pos =
                static_cast<Uint32>(step) / 2 + static_cast<Uint32>(i) * static_cast<Uint32>(step);
            return {static_cast<int>(pos >> 16), 0, false};
        }
        if (i < leftPad) return {0, 0, true};
        if (i > to - 1 - rightPad) return {from - 2, 128, true};
        const int fp = start + i * step;
        return {static_cast<int>(static_cast<Uint32>(fp) >> 16),
                static_cast<int>((static_cast<Uint32>(fp) >> 9) & 127), true};
    }
};

// A picture a frame is about to draw for the first time: a texture's whole picture (cell -1) or
// one page of a paged sheet.
struct PictureLoad {
    const Texture* texture = nullptr;
    TextureEntry* entry = nullptr;
    int cell = -1;
    SDL_Surface* surface = nullptr;
    std::string error;
    // On our own picture, the texture made beforehand and locked, its pixels read straight into.
    SDL_Texture* direct = nullptr;
    std::uint8_t* pixels = nullptr;
    int pitch = 0, width = 0, height = 0;
    Uint32 format = 0;
    bool read = false;
};

}  // namespace

struct SdlRenderer::Impl {
    SDL_Renderer* renderer;
    bool keepsFrame;
    bool ttfReady = false;
    std::string fontPath[2];  // [regular, bold]
    int referenceSkip[2] = {0, 0};
    std::map<std::pair<int, bool>, TTF_Font*> fonts;  // by (point size, bold)
    std::map<TextKey, TextEntry, TextKeyOrder> texts;
    std::map<std::pair<const Texture*, FilterMode>, TextureEntry> textures;
    std::vector<SDL_Vertex> vertices;
    std::vector<CutVertex> piece, clipped;
    std::vector<PictureLoad> loads;
    // A paged mesh's cells triangle by triangle, and its vertices' places in the piece being drawn.
    std::vector<int> cells, pieceIndex, pieceIndices;
    // DrawText's working lists, kept so that drawing the same texts again allocates nothing.
    std::vector<std::string_view> lines;
    std::vector<std::string> wrapped;
    std::vector<TextEntry*> lineEntries;
    std::vector<std::pair<double, double>> stamps;
    std::uint64_t frame = 0;
    bool drawn = false, presented = false;
    bool snapToPixels = false;
    bool finishOnPresent = false;
    // The picture a software renderer draws on, when it is ours (headless); null in a window.
    SDL_Surface* target = nullptr;
    bool stripCopies = true;
    SDL_Surface* strip = nullptr;  // rows of a scaled copy, made again when another size or layout
    std::vector<ScaledAxis::Sample> columns;
    float Snap(float c) const { return snapToPixels ? std::round(c) : c; }
    DrawList last;  // kept for screenshots when the target loses the frame on Present
    std::set<std::string> logged;

    void LogOnce(const std::string& line) {
        if (logged.insert(line).second) Log(line);
    }

    ~Impl() {
        for (auto& [key, e] : texts)
            if (e.texture) SDL_DestroyTexture(e.texture);
        for (auto& [key, e] : textures)
            e.Clear();
        if (strip) SDL_FreeSurface(strip);
        for (auto& [key, f] : fonts)
            TTF_CloseFont(f);
        if (ttfReady) TTF_Quit();
    }

    // The entry of a texture, made the first time it is drawn and again when its file changes. A
    // sheet with cell pages beside its PNG is read a page at a time; any other picture whole.
    TextureEntry& EntryFor(const Texture* t) {
        TextureEntry& e = textures[{t, t->filter}];
        if (!e.made || e.path != t->path) {
            e.Clear();
            e.made = true;
            e.path = t->path;
            e.paged = ReadAtlasPages(t->path, e.pages);
            if (e.paged) e.pageTextures.assign(static_cast<std::size_t>(e.pages.cellCount()), nullptr);
            e.pageRead.assign(e.pageTextures.size(), false);
        }
        return e;
    }

    // The cell of the paged sheet that triangle `tri` of a mesh draws from; -1 when its corners
    // are not all in one cell (or a corner is missing).
    static int TriangleCell(const DrawItem& item, std::size_t tri, const AtlasPagesIndex& pages) {
        float lo[2] = {0, 0}, hi[2] = {0, 0};
        for (std::size_t k = 0; k < 3; ++k) {
            const int idx = item.indices[3 * tri + k];
            if (idx < 0 || static_cast<std::size_t>(idx) >= item.vertices.size()) return -1;
            const auto [x, y] = SheetPixel(item.vertices[static_cast<std::size_t>(idx)], pages);
            const float c[2] = {x, y};
            for (int a = 0; a < 2; ++a) {
                lo[a] = k == 0 ? c[a] : std::min(lo[a], c[a]);
                hi[a] = k == 0 ? c[a] : std::max(hi[a], c[a]);
            }
        }
        return pages.CellHolding(lo[0], lo[1], hi[0], hi[1]);
    }

    // Where a vertex samples the sheet, in its pixels (y down), worked out as SDL works it out from
    // the coordinates a whole texture gets.
    static std::pair<float, float> SheetPixel(const DrawVertex& v, const AtlasPagesIndex& pages) {
        const float u = std::clamp(v.u, 0.0f, 1.0f), t = 1.0f - std::clamp(v.v, 0.0f, 1.0f);
        return {u * static_cast<float>(pages.sheetWidth), t * static_cast<float>(pages.sheetHeight)};
    }

    // Whether a mesh takes its texture's coordinates in [0, 1] (up to rounding); one that reaches
    // past an edge repeats the texture.
    static bool FitsTexture(const DrawItem& item) {
        for (const DrawVertex& v : item.vertices)
            if (v.u < -kEdgeSlack || v.u > 1 + kEdgeSlack || v.v < -kEdgeSlack || v.v > 1 + kEdgeSlack)
                return false;
        return true;
    }

    // The cells of a paged sheet a mesh draws, triangle by triangle, into `cells`; false when one of
    // its triangles is not within a cell or it repeats the sheet, and it is drawn from the whole
    // sheet instead.
    static bool MeshCells(const DrawItem& item, const AtlasPagesIndex& pages, std::vector<int>& cells) {
        cells.clear();
        if (!FitsTexture(item)) return false;
        for (std::size_t tri = 0; tri + 2 < item.indices.size(); tri += 3) {
            const int c = TriangleCell(item, tri / 3, pages);
            if (c < 0) return false;
            cells.push_back(c);
        }
        return true;
    }

    SDL_Texture* WholeTexture(const Texture* t) {
        if (!t || t->path.empty()) return nullptr;  // drawn white: only the vertex colours show
        TextureEntry& e = EntryFor(t);
        if (!e.wholeRead) {
            std::string error;
            SDL_Surface* surface = LoadPicture(t->path, error);
            MakeTexture(t, e, -1, surface, error);
        }
        return e.texture;
    }

    SDL_Texture* PageTexture(const Texture* t, TextureEntry& e, int cell) {
        const std::size_t c = static_cast<std::size_t>(cell);
        if (!e.pageRead[c]) {
            std::string error;
            SDL_Surface* surface = LoadAtlasPage(t->path, e.pages, cell, error);
            MakeTexture(t, e, cell, surface, error);
        }
        return e.pageTextures[c];
    }

    // Reads the pictures (whole, or pages of paged sheets) this frame draws for the first time,
    // several files at once, so a frame that brings many (the first of a level) waits for the
    // largest, not for all.
    void LoadNewTextures(const DrawList& list) {
        loads.clear();
        auto want = [&](const Texture* t, TextureEntry& e, int cell) {
            for (const PictureLoad& l : loads)
                if (l.entry == &e && l.cell == cell) return;
            loads.push_back({t, &e, cell});
        };
        for (const CameraPass& pass : list.passes)
            for (const DrawItem& item : pass.items) {
                const Texture* t = item.texture;
                if (item.kind != DrawItem::Kind::Mesh || !t || t->path.empty() || item.indices.empty())
                    continue;
                TextureEntry& e = EntryFor(t);
                if (e.paged && MeshCells(item, e.pages, cells)) {
                    for (const int c : cells)
                        if (!e.pageRead[static_cast<std::size_t>(c)]) want(t, e, c);
                } else if (!e.wholeRead) {
                    want(t, e, -1);
                }
            }
        if (loads.size() < 2) return;  // one is simply read where it is drawn
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        // Each file is decoded, and its pixels put in the layout the texture will have, off this
        // thread; only making the textures is left for it.
        // A picture with alpha read from runs comes straight in the layout its texture takes.
        const Uint32 rgbaAs = TextureFormatFor(SDL_PIXELFORMAT_RGBA32, true, false, info);
        // On our own picture the textures are made first and the files read straight into them:
        // a picture is then never in memory twice.
        if (target)
            for (PictureLoad& l : loads)
                PrepareDirect(l, info, rgbaAs);
        auto readOne = [&](std::size_t i) {
            PictureLoad& l = loads[i];
            if (l.direct) {
                l.read = l.cell < 0 ? LoadPictureRunsInto(l.texture->path, l.format, l.width, l.height,
                                                          l.pixels, static_cast<std::size_t>(l.pitch))
                                    : LoadAtlasPageInto(l.texture->path, l.entry->pages, l.cell, l.format,
                                                        l.pixels, static_cast<std::size_t>(l.pitch), l.error);
                if (l.read) return;
            }
            l.surface = l.cell < 0 ? LoadPicture(l.texture->path, l.error, rgbaAs)
                                   : LoadAtlasPage(l.texture->path, l.entry->pages, l.cell, l.error, rgbaAs);
            if (!l.surface) return;
            const Uint32 format = TextureFormatFor(*l.surface, info);
            if (format != l.surface->format->format)
                if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(l.surface, format, 0)) {
                    SDL_FreeSurface(l.surface);
                    l.surface = converted;
                }
        };
        const std::size_t workers = std::min<std::size_t>(
            {loads.size(), kMostDecoders, std::max(1u, std::thread::hardware_concurrency())});
        std::vector<std::thread> threads;
        for (std::size_t w = 1; w < workers; ++w)
            threads.emplace_back([&, w] {
                for (std::size_t i = w; i < loads.size(); i += workers)
                    readOne(i);
            });
        for (std::size_t i = 0; i < loads.size(); i += workers)
            readOne(i);
        for (std::thread& t : threads)
            t.join();
        // Textures are made here, on the renderer's own thread, in the order the frame needs them.
        for (PictureLoad& l : loads) {
            if (l.direct) SDL_UnlockTexture(l.direct);
            if (l.read) {
                InstallTexture(l.texture, *l.entry, l.cell, l.direct);
                continue;
            }
            if (l.direct) SDL_DestroyTexture(l.direct);
            MakeTexture(l.texture, *l.entry, l.cell, l.surface, l.error);
        }
    }

    // Makes and locks the streaming texture a picture of this load is read into, when its size and
    // layout are known beforehand (a page; a picture with runs); otherwise it is read as usual.
    void PrepareDirect(PictureLoad& l, const SDL_RendererInfo& info, Uint32 rgbaAs) {
        int channels = 4;
        if (l.cell >= 0) {
            l.width = l.height = l.entry->pages.pageSide;
        } else if (!PictureRunsShape(l.texture->path, l.width, l.height, channels)) {
            return;
        }
        l.format = channels == 4 ? rgbaAs : TextureFormatFor(SDL_PIXELFORMAT_RGB24, false, false, info);
        const bool readable = channels == 4
                                  ? l.format == SDL_PIXELFORMAT_RGBA32 || l.format == SDL_PIXELFORMAT_ARGB8888
                                  : l.format == SDL_PIXELFORMAT_RGB888;
        if (!readable) return;
        l.direct = SDL_CreateTexture(renderer, l.format, SDL_TEXTUREACCESS_STREAMING, l.width, l.height);
        void* px = nullptr;
        if (l.direct && SDL_LockTexture(l.direct, nullptr, &px, &l.pitch) == 0) {
            l.pixels = static_cast<std::uint8_t*>(px);
            return;
        }
        if (l.direct) SDL_DestroyTexture(l.direct);
        l.direct = nullptr;
    }

    // Makes the texture of the whole picture (cell -1) or of one page from its picture (and frees
    // the picture); nullptr, logged once, when there is none.
    SDL_Texture* MakeTexture(const Texture* t, TextureEntry& e, int cell, SDL_Surface* surface,
                             const std::string& error) {
        SDL_Texture*& slot = cell < 0 ? e.texture : e.pageTextures[static_cast<std::size_t>(cell)];
        if (cell < 0)
            e.wholeRead = true;
        else
            e.pageRead[static_cast<std::size_t>(cell)] = true;
        if (slot) SDL_DestroyTexture(slot);
        slot = nullptr;
        const std::string what =
            cell < 0 ? "'" + t->name + "'" : "cell " + std::to_string(cell) + " of '" + t->name + "'";
        if (!surface) {
            LogOnce("render: cannot load texture " + what + " from " + t->path + ": " + error +
                    " (drawn white)");
            return nullptr;
        }
        SDL_Texture* made = target ? ReadableTexture(surface) : nullptr;
        if (!made) made = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
        if (!made) {
            LogOnce("render: cannot make a texture of " + what + ": " + SDL_GetError() + " (drawn white)");
            return nullptr;
        }
        return InstallTexture(t, e, cell, made);
    }

    // Puts a texture made for the whole picture (cell -1) or a page in its place, ready to draw.
    SDL_Texture* InstallTexture(const Texture* t, TextureEntry& e, int cell, SDL_Texture* made) {
        SDL_Texture*& slot = cell < 0 ? e.texture : e.pageTextures[static_cast<std::size_t>(cell)];
        if (cell < 0)
            e.wholeRead = true;
        else
            e.pageRead[static_cast<std::size_t>(cell)] = true;
        if (slot && slot != made) SDL_DestroyTexture(slot);
        slot = made;
        SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
        // One SDL texture per filter mode: a batching renderer applies a texture's last scale mode
        // to every draw of it still queued, so the mode of a texture is never changed once made.
        SDL_SetTextureScaleMode(slot,
                                t->filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        return slot;
    }

    TTF_Font* FontFor(int points, bool bold) {
        auto it = fonts.find({points, bold});
        if (it != fonts.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(fontPath[bold].c_str(), points);
        if (!f) LogOnce(std::string("render: cannot open font ") + fontPath[bold] + ": " + TTF_GetError());
        fonts[{points, bold}] = f;
        return f;
    }

    // The font whose line height is closest to `pixels`.
    TTF_Font* FontForLine(int pixels, bool bold) {
        if (!ttfReady) return nullptr;
        if (fontPath[bold].empty()) {
            LogOnce(std::string("render: no font file ") + (bold ? kBoldFont : kRegularFont) + " in " +
                    RIDGELINE_FONT_DIRS + "; text is not drawn");
            return nullptr;
        }
        if (referenceSkip[bold] == 0) {
            TTF_Font* ref = FontFor(kReferencePoints, bold);
            referenceSkip[bold] = ref ? std::max(1, TTF_FontLineSkip(ref)) : -1;
        }
        if (referenceSkip[bold] < 0) return nullptr;
        const int points = std::max(
            1, static_cast<int>(std::lround(double(pixels) * kReferencePoints / referenceSkip[bold])));
        return FontFor(points, bold);
    }

    TextEntry* TextFor(std::string_view text, int pixels, bool bold) {
        auto it = texts.find(TextKeyView{text, pixels, bold});
        if (it != texts.end()) {
            it->second.lastUsed = frame;
            return &it->second;
        }
        TextKey key{std::string(text), pixels, bold};
        const std::string& line = key.text;
        TextEntry e;
        e.lastUsed = frame;
        if (TTF_Font* font = line.empty() ? nullptr : FontForLine(pixels, bold)) {
            const SDL_Color white{255, 255, 255, 255};
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), white);
            if (!s) {
                LogOnce("render: cannot render the text \"" + line + "\": " + TTF_GetError());
            } else {
                e.texture = SDL_CreateTextureFromSurface(renderer, s);
                e.width = s->w;
                e.height = s->h;
                e.lineSkip = std::max(1, TTF_FontLineSkip(font));
                SDL_FreeSurface(s);
                if (e.texture) {
                    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
                } else {
                    LogOnce(std::string("render: cannot make a text texture: ") + SDL_GetError());
                }
            }
        }
        return &texts.emplace(std::move(key), e).first->second;
    }

    // On our own picture, a texture whose pixels can be read back (a streaming one: the software
    // renderer hands out its very pixels), made as SDL_CreateTextureFromSurface would make it; null
    // for a picture it converts some other way (a palette, a colour key).
    SDL_Texture* ReadableTexture(SDL_Surface* surface) {
        if (SDL_HasColorKey(surface) || SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) return nullptr;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        const Uint32 format = TextureFormatFor(*surface, info);
        SDL_Surface* pixels =
            format == surface->format->format ? surface : SDL_ConvertSurfaceFormat(surface, format, 0);
        if (!pixels) return nullptr;
        SDL_Texture* tex =
            SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, pixels->w, pixels->h);
        if (tex && SDL_UpdateTexture(tex, nullptr, pixels->pixels, pixels->pitch) != 0) {
            SDL_DestroyTexture(tex);
            tex = nullptr;
        }
        if (pixels != surface) SDL_FreeSurface(pixels);
        return tex;
    }

    // The software renderer draws a textured rectangle that it has to scale and that reaches past
    // the picture's edge by scaling the whole rectangle into a picture of its own first, then copying
    // the part on screen: for the midground layer, several times the screen. This works out the same
    // pixels for the part on screen only, a few rows at a time: each row and column of the scaled
    // rectangle is sampled exactly as the renderer samples it, and the rows are copied onto the
    // screen by the renderer's own blitter. True when the mesh was drawn so; false when it is not
    // such a rectangle, for the renderer to draw.
    bool DrawScaledCopyInStrips(SDL_Texture* tex, const SDL_Vertex* v, int count, const int* idx,
                                int indexCount) {
        if (!target || !stripCopies || !tex || count != 4 || indexCount != 6) return false;
        // The renderer's test for two triangles making a rectangle: the second shares two corners
        // with the first; its top-left and bottom-right corners and the first's far corner line up.
        const int p[3] = {idx[0], idx[1], idx[2]}, k[3] = {idx[3], idx[4], idx[5]};
        for (int i = 0; i < 6; ++i)
            if (idx[i] < 0 || idx[i] >= count) return false;
        int shared = 0;
        for (int j : p)
            if (j == k[0] || j == k[1] || j == k[2]) ++shared;
        if (shared != 2) return false;
        auto x = [&](int i) { return v[i].position.x; };
        auto y = [&](int i) { return v[i].position.y; };
        int A, B;
        if (x(k[0]) <= x(k[1]) && y(k[0]) <= y(k[1]))
            A = x(k[0]) <= x(k[2]) && y(k[0]) <= y(k[2]) ? k[0] : k[2];
        else
            A = x(k[1]) <= x(k[2]) && y(k[1]) <= y(k[2]) ? k[1] : k[2];
        if (x(k[0]) >= x(k[1]) && y(k[0]) >= y(k[1]))
            B = x(k[0]) >= x(k[2]) && y(k[0]) >= y(k[2]) ? k[0] : k[2];
        else
            B = x(k[1]) >= x(k[2]) && y(k[1]) >= y(k[2]) ? k[1] : k[2];
        const int C = k[0] != A && k[0] != B ? k[0] : k[1] != A && k[1] != B ? k[1] : k[2];
        const int C2 = p[0] != A && p[0] != B ? p[0] : p[1] != A && p[1] != B ? p[1] : p[2];
        for (const int c : {C, C2})
            if (!((x(A) == x(c) && y(B) == y(c)) || (y(A) == y(c) && x(B) == x(c)))) return false;
        auto colour = [&](int i) {
            Uint32 c;
            std::memcpy(&c, &v[i].color, 4);
            return c;
        };
        if (colour(A) != colour(B) || colour(A) != colour(C) || colour(A) != colour(C2)) return false;
        float scaleX = 1, scaleY = 1;
        SDL_RenderGetScale(renderer, &scaleX, &scaleY);
        SDL_Rect view{};
        SDL_RenderGetViewport(renderer, &view);
        if (scaleX != 1 || scaleY != 1 || view.x != 0 || view.y != 0 || view.w != target->w ||
            view.h != target->h)
            return false;
        int texW = 0, texH = 0;
        Uint32 format = 0;
        SDL_QueryTexture(tex, &format, nullptr, &texW, &texH);
        // The rectangle as the renderer makes it a copy of part of the texture.
        SDL_Rect src{static_cast<int>(v[A].tex_coord.x * texW), static_cast<int>(v[A].tex_coord.y * texH), 0,
                     0};
        src.w = static_cast<int>(v[B].tex_coord.x * texW - src.x);
        src.h = static_cast<int>(v[B].tex_coord.y * texH - src.y);
        if (src.w <= 0 || src.h <= 0) return false;  // a mirrored copy goes another way
        const SDL_FRect d{x(A), y(A), x(B) - x(A), y(B) - y(A)};
        const SDL_Rect whole{0, 0, texW, texH};
        SDL_Rect from{};
        const SDL_FRect viewF{0, 0, float(view.w), float(view.h)};
        if (!SDL_IntersectRect(&src, &whole, &from) || !SDL_HasIntersectionF(&d, &viewF)) return false;
        const SDL_Rect to{static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.w),
                          static_cast<int>(d.h)};
        const bool scaledCopy = from.w != to.w || from.h != to.h;
        const bool pastEdge = to.x < 0 || to.y < 0 || to.x + to.w > target->w || to.y + to.h > target->h;
        const int bytes = SDL_BYTESPERPIXEL(format);
        if (!scaledCopy || !pastEdge || bytes != 4 || to.w > 65535 || to.h > 65535 || from.w < 2 ||
            from.h < 2)
            return false;
        SDL_Rect onScreen{};
        const SDL_Rect screen{0, 0, target->w, target->h};
        // The renderer takes the copy's tint from the rectangle's colour, and keeps it.
        const SDL_Color tint = v[A].color;
        SDL_SetTextureAlphaMod(tex, tint.a);
        SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
        if (!SDL_IntersectRect(&to, &screen, &onScreen)) return true;
        void* texPixels = nullptr;
        int texPitch = 0;
        // Everything queued so far lands first; the texture's own pixels are read, never copied.
        if (SDL_RenderFlush(renderer) != 0 || SDL_LockTexture(tex, nullptr, &texPixels, &texPitch) != 0)
            return false;
        SDL_ScaleMode scale = SDL_ScaleModeNearest;
        SDL_GetTextureScaleMode(tex, &scale);
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_GetTextureBlendMode(tex, &blend);
        constexpr int kStripRows = 32;
        if (!strip || strip->w != onScreen.w || strip->format->format != format) {
            if (strip) SDL_FreeSurface(strip);
            strip = SDL_CreateRGBSurfaceWithFormat(0, onScreen.w, kStripRows, 32, format);
        }
        bool ok = strip != nullptr;
        const auto* base = static_cast<const std::uint8_t*>(texPixels) + std::size_t(from.y) * texPitch +
                           std::size_t(from.x) * 4;
        const ScaledAxis across = ScaledAxis::Of(from.w, to.w, scale),
                         down = ScaledAxis::Of(from.h, to.h, scale);
        // Where each column on screen samples the picture, worked out once for every row.
        columns.resize(static_cast<std::size_t>(onScreen.w));
        for (int c = 0; c < onScreen.w; ++c)
            columns[static_cast<std::size_t>(c)] = across.At(onScreen.x + c - to.x);
        for (int row = 0; ok && row < onScreen.h; row += kStripRows) {
            const int rows = std::min(kStripRows, onScreen.h - row);
            for (int r = 0; r < rows; ++r) {
                const ScaledAxis::Sample sy = down.At(onScreen.y + row + r - to.y);
                const std::uint8_t* top = base + std::size_t(sy.index) * texPitch;
                const std::uint8_t* bottom = top + (sy.next ? texPitch : 0);
                auto* out = static_cast<std::uint8_t*>(strip->pixels) + std::size_t(r) * strip->pitch;
                const int up = 128 - sy.frac, downWeight = sy.frac;
                for (int c = 0; c < onScreen.w; ++c, out += 4) {
                    const ScaledAxis::Sample& sx = columns[static_cast<std::size_t>(c)];
                    const std::uint8_t* a = top + std::size_t(sx.index) * 4;
                    const std::uint8_t* b = bottom + std::size_t(sx.index) * 4;
                    if (scale == SDL_ScaleModeNearest) {
                        std::memcpy(out, a, 4);
                        continue;
                    }
                    // Down first, keeping the fraction; then across, and the two fractions dropped.
                    const int wl = 128 - sx.frac, wr = sx.frac;
                    for (int ch = 0; ch < 4; ++ch) {
                        const int left = a[ch] * up + b[ch] * downWeight;
                        const int right = a[4 + ch] * up + b[4 + ch] * downWeight;
                        out[ch] = static_cast<std::uint8_t>((left * wl + right * wr) >> 14);
                    }
                }
            }
            SDL_SetSurfaceBlendMode(strip, blend);
            SDL_SetSurfaceColorMod(strip, tint.r, tint.g, tint.b);
            SDL_SetSurfaceAlphaMod(strip, tint.a);
            SDL_Rect part{0, 0, onScreen.w, rows};
            SDL_Rect at{onScreen.x, onScreen.y + row, onScreen.w, rows};
            ok = SDL_BlitSurface(strip, &part, target, &at) == 0;
        }
        SDL_UnlockTexture(tex);
        if (!ok) LogOnce(std::string("render: a scaled picture was not drawn: ") + SDL_GetError());
        return true;
    }

    void DrawMesh(const DrawItem& item) {
        if (item.indices.empty() || item.vertices.empty()) return;
        const Texture* t = item.texture;
        if (t && !t->path.empty()) {
            TextureEntry& e = EntryFor(t);
            if (e.paged && MeshCells(item, e.pages, cells)) {
                DrawPaged(item, t, e);
                return;
            }
        }
        SDL_Texture* tex = WholeTexture(t);
        // SDL takes texture coordinates in [0, 1] only. Textures repeat, so a mesh reaching past an
        // edge (a scrolled or tiled material) is cut into pieces that each fit; coordinates a hair
        // outside (rounding) are simply clamped.
        if (tex && !FitsTexture(item)) {
            DrawRepeated(item, tex);
            return;
        }
        vertices.resize(item.vertices.size());
        for (std::size_t i = 0; i < item.vertices.size(); ++i) {
            const DrawVertex& v = item.vertices[i];
            // Meshes keep v = 0 at the bottom of the image; SDL's textures start at the top.
            const float u = tex ? std::clamp(v.u, 0.0f, 1.0f) : 0.0f;
            const float t = tex ? 1.0f - std::clamp(v.v, 0.0f, 1.0f) : 0.0f;
            vertices[i] = {{Snap(v.x), Snap(v.y)}, ToSdl(v.color), {u, t}};
        }
        if (DrawScaledCopyInStrips(tex, vertices.data(), static_cast<int>(vertices.size()),
                                   item.indices.data(), static_cast<int>(item.indices.size())))
            return;
        if (SDL_RenderGeometry(renderer, tex, vertices.data(), static_cast<int>(vertices.size()),
                               item.indices.data(), static_cast<int>(item.indices.size())) != 0)
            LogOnce(std::string("render: a mesh was not drawn: ") + SDL_GetError());
    }

    // Draws a mesh from the pages of a sheet (`cells` holds the cell of each of its triangles): each
    // run of triangles on one page is drawn on its own, in the mesh's order, with its coordinates
    // moved from the sheet into the page. A page is a power of two wide, so the moved coordinates
    // land on the very texels the sheet's would.
    void DrawPaged(const DrawItem& item, const Texture* t, TextureEntry& e) {
        pieceIndex.assign(item.vertices.size(), -1);
        const float side = static_cast<float>(e.pages.pageSide);
        for (std::size_t first = 0; first < cells.size();) {
            const int cell = cells[first];
            std::size_t end = first + 1;
            while (end < cells.size() && cells[end] == cell)
                ++end;
            SDL_Texture* page = PageTexture(t, e, cell);
            const float left = static_cast<float>(e.pages.CellX(cell)),
                        top = static_cast<float>(e.pages.CellY(cell));
            vertices.clear();
            pieceIndices.clear();
            for (std::size_t k = 3 * first; k < 3 * end; ++k) {
                const std::size_t idx = static_cast<std::size_t>(item.indices[k]);
                int& local = pieceIndex[idx];
                if (local < 0) {
                    local = static_cast<int>(vertices.size());
                    const DrawVertex& v = item.vertices[idx];
                    const auto [x, y] = SheetPixel(v, e.pages);
                    const float u = page ? (x - left) / side : 0.0f, tv = page ? (y - top) / side : 0.0f;
                    vertices.push_back({{Snap(v.x), Snap(v.y)}, ToSdl(v.color), {u, tv}});
                }
                pieceIndices.push_back(local);
            }
            for (std::size_t k = 3 * first; k < 3 * end; ++k)
                pieceIndex[static_cast<std::size_t>(item.indices[k])] = -1;
            if (SDL_RenderGeometry(renderer, page, vertices.data(), static_cast<int>(vertices.size()),
                                   pieceIndices.data(), static_cast<int>(pieceIndices.size())) != 0)
                LogOnce(std::string("render: a mesh was not drawn: ") + SDL_GetError());
            first = end;
        }
    }

    // Draws a mesh whose texture coordinates leave [0, 1]: every triangle is cut along the whole
    // numbers of u and v, and each piece is moved back into the texture.
    void DrawRepeated(const DrawItem& item, SDL_Texture* tex) {
        vertices.clear();
        const int n = static_cast<int>(item.vertices.size());
        auto emit = [&](const CutVertex& c, float du, float dv) {
            vertices.push_back({{Snap(c.x), Snap(c.y)},
                                ToSdl({c.r, c.g, c.b, c.a}),
                                {std::clamp(c.u - du, 0.0f, 1.0f), 1.0f - std::clamp(c.v - dv, 0.0f, 1.0f)}});
        };
        for (std::size_t i = 0; i + 2 < item.indices.size(); i += 3) {
            CutVertex tri[3];
            bool valid = true;
            for (int k = 0; k < 3; ++k) {
                const int idx = item.indices[i + k];
                if (idx < 0 || idx >= n) {
                    valid = false;
                    break;
                }
                const DrawVertex& v = item.vertices[static_cast<std::size_t>(idx)];
                tri[k] = {v.x, v.y, v.color.r, v.color.g, v.color.b, v.color.a, v.u, v.v};
            }
            if (!valid) {
                LogOnce(
                    "render: a mesh has a triangle with a vertex index out of range; that triangle is "
                    "skipped");
                continue;
            }
            float lo[2] = {tri[0].u, tri[0].v}, hi[2] = {tri[0].u, tri[0].v};
            for (const CutVertex& c : tri) {
                lo[0] = std::min(lo[0], c.u), hi[0] = std::max(hi[0], c.u);
                lo[1] = std::min(lo[1], c.v), hi[1] = std::max(hi[1], c.v);
            }
            int first[2], last[2];
            for (int a = 0; a < 2; ++a) {
                first[a] = static_cast<int>(std::floor(lo[a] + kEdgeSlack));
                last[a] = std::max(first[a], static_cast<int>(std::ceil(hi[a] - kEdgeSlack)) - 1);
            }
            const long cells = long(last[0] - first[0] + 1) * (last[1] - first[1] + 1);
            if (cells > kMaxRepeats) {
                LogOnce("render: a texture repeats more than " + std::to_string(kMaxRepeats) +
                        " times across one triangle; it is drawn stretched instead");
                for (const CutVertex& c : tri)
                    emit(c, float(first[0]), float(first[1]));
                continue;
            }
            for (int cu = first[0]; cu <= last[0]; ++cu)
                for (int cv = first[1]; cv <= last[1]; ++cv) {
                    piece.assign(tri, tri + 3);
                    Clip(piece, true, float(cu), 1);
                    Clip(piece, true, float(cu + 1), -1);
                    Clip(piece, false, float(cv), 1);
                    Clip(piece, false, float(cv + 1), -1);
                    for (std::size_t k = 1; k + 1 < piece.size(); ++k) {
                        emit(piece[0], float(cu), float(cv));
                        emit(piece[k], float(cu), float(cv));
                        emit(piece[k + 1], float(cu), float(cv));
                    }
                }
        }
        if (vertices.empty()) return;
        if (SDL_RenderGeometry(renderer, tex, vertices.data(), static_cast<int>(vertices.size()), nullptr,
                               0) != 0)
            LogOnce(std::string("render: a mesh was not drawn: ") + SDL_GetError());
    }

    // Keeps the part of the polygon on one side of the line u = limit (or v = limit): where
    // side * (coordinate - limit) >= 0.
    void Clip(std::vector<CutVertex>& poly, bool onU, float limit, float side) {
        clipped.clear();
        const std::size_t n = poly.size();
        for (std::size_t i = 0; i < n; ++i) {
            const CutVertex& a = poly[i];
            const CutVertex& b = poly[(i + 1) % n];
            const float da = side * ((onU ? a.u : a.v) - limit), db = side * ((onU ? b.u : b.v) - limit);
            if (da >= 0) clipped.push_back(a);
            if ((da >= 0) != (db >= 0)) clipped.push_back(Lerp(a, b, da / (da - db)));
        }
        poly.swap(clipped);
    }

    // Breaks each of `lines` between words so that none is wider than `wrapLines` line heights (a
    // word wider than that stays whole on a line of its own); the lines made live in `wrapped`. No
    // width, or no font: the lines stay as they are.
    void Wrap(std::vector<std::string_view>& lines, double wrapLines, int pixels, bool bold) {
        TTF_Font* font = wrapLines > 0 ? FontForLine(pixels, bold) : nullptr;
        if (!font) return;
        const double limit = wrapLines * std::max(1, TTF_FontLineSkip(font));
        auto width = [&](const std::string& s) {
            int w = 0, h = 0;
            return TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? w : 0;
        };
        wrapped.clear();
        for (const std::string_view line : lines) {
            std::string current;
            std::size_t pos = 0;
            while (true) {
                const std::size_t space = line.find(' ', pos);
                const std::size_t end = space == std::string_view::npos ? line.size() : space;
                const std::string word(line.substr(pos, end - pos));
                const std::string candidate = current.empty() ? word : current + " " + word;
                if (!current.empty() && width(candidate) > limit) {
                    wrapped.push_back(current);
                    current = word;
                } else {
                    current = candidate;
                }
                if (space == std::string_view::npos) break;
                pos = space + 1;
            }
            wrapped.push_back(current);
        }
        lines.assign(wrapped.begin(), wrapped.end());
    }

    void DrawText(const DrawItem& item) {
        if (item.linePixels < 1.0 || item.color.a <= 0.0f) return;  // nothing anyone could see
        const int pixels = std::min(kMaxTextPixels, static_cast<int>(std::lround(item.linePixels)));
        // Each line is its own texture, placed a line spacing below the one before; the block is
        // measured in line units and placed by its anchor, which sits at (0, 0).
        SplitLines(item.text, lines);
        Wrap(lines, item.wrapLines, pixels, item.bold);
        if (lines.empty()) return;
        std::vector<TextEntry*>& entries = lineEntries;
        entries.clear();
        double blockW = 0;
        for (const std::string_view line : lines) {
            entries.push_back(TextFor(line, pixels, item.bold));
            blockW = std::max(blockW, double(entries.back()->width) / entries.back()->lineSkip);
        }
        const double spacing = item.lineSpacing > 0 ? item.lineSpacing : 1.0;
        const double blockH = spacing * double(lines.size() - 1) + 1.0;
        const int a = static_cast<int>(item.anchor);
        const double left = -blockW * (a % 3) * 0.5, top = -blockH * (a / 3) * 0.5;
        const double toUnits = 1.0 / item.linePixels;  // one screen pixel in line units

        auto drawLines = [&](const Color& color, double dx, double dy) {
            const SDL_Color c = ToSdl(color);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const TextEntry& e = *entries[i];
                if (!e.texture) continue;
                const double w = double(e.width) / e.lineSkip, h = double(e.height) / e.lineSkip;
                const double x = left + dx +
                                 (item.alignment == TextAlignment::Center  ? (blockW - w) * 0.5
                                  : item.alignment == TextAlignment::Right ? blockW - w
                                                                           : 0.0);
                const double y = top + dy + spacing * double(i);
                auto corner = [&](double cx, double cy, float u, float v) {
                    const Vector2 p = item.origin + cx * item.axisX + cy * item.axisY;
                    return SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, c, {u, v}};
                };
                const SDL_Vertex quad[4] = {corner(x, y, 0, 0), corner(x + w, y, 1, 0),
                                            corner(x + w, y + h, 1, 1), corner(x, y + h, 0, 1)};
                static const int kQuad[6] = {0, 1, 2, 2, 3, 0};
                if (SDL_RenderGeometry(renderer, e.texture, quad, 4, kQuad, 6) != 0)
                    LogOnce(std::string("render: a text label was not drawn: ") + SDL_GetError());
            }
        };
        // The letters stamped around themselves make the outline; the shadow is the outlined
        // letters again, further down and to the right, under everything.
        const TextEffect& fx = item.effect;
        const int outline =
            fx.outlineWidth > 0
                ? std::max(1, static_cast<int>(std::lround(fx.outlineWidth * item.linePixels)))
                : 0;
        OutlineStamps(outline, stamps);
        if (fx.shadowOffset > 0 && fx.shadowColor.a > 0) {
            const double d = std::max(1.0, std::round(fx.shadowOffset * item.linePixels));
            drawLines(fx.shadowColor, d * toUnits, d * toUnits);
            if (outline > 0)
                for (auto [sx, sy] : stamps)
                    drawLines(fx.shadowColor, (d + sx) * toUnits, (d + sy) * toUnits);
        }
        if (outline > 0 && fx.outlineColor.a > 0)
            for (auto [sx, sy] : stamps)
                drawLines(fx.outlineColor, sx * toUnits, sy * toUnits);
        drawLines(item.color, 0, 0);
    }

    void DrawFrame(const DrawList& list) {
        LoadNewTextures(list);
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(renderer, &outW, &outH);
        // A list made for another size (the window was just resized) is stretched to fit.
        const bool scaled = list.width > 0 && list.height > 0 && (list.width != outW || list.height != outH);
        SDL_RenderSetScale(renderer, 1, 1);
        // The screen is opaque: start from black and clear with opaque colours whatever a camera's
        // background alpha says, so screenshots never come out see-through.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        if (scaled)
            SDL_RenderSetScale(renderer, float(outW) / float(list.width), float(outH) / float(list.height));
        for (const CameraPass& pass : list.passes) {
            if (pass.clear) {
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                const SDL_Color c = ToSdl(pass.clearColor);
                SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
                SDL_RenderClear(renderer);
            }
            // Untextured geometry blends with the draw blend mode.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            for (const DrawItem& item : pass.items) {
                if (item.kind == DrawItem::Kind::Mesh)
                    DrawMesh(item);
                else
                    DrawText(item);
            }
        }
        if (scaled) SDL_RenderSetScale(renderer, 1, 1);
    }

    void DrawNewFrame(const DrawList& list) {
        ++frame;
        DrawFrame(list);
        EvictTexts();
        drawn = true;
        presented = false;
    }

    void EvictTexts() {
        for (auto it = texts.begin(); it != texts.end();) {
            if (it->second.lastUsed + kTextKeepFrames < frame) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool keepsFrameAfterPresent, SDL_Surface* target)
    : impl_(std::make_unique<Impl>()) {
    impl_->renderer = renderer;
    impl_->target = target;
    impl_->keepsFrame = keepsFrameAfterPresent;
    // The picture loaders start here, once, before any worker thread reads a picture.
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() == 0) {
        impl_->ttfReady = true;
    } else {
        Log(std::string("render: the font library did not start: ") + TTF_GetError() + "; text is not drawn");
    }
    impl_->fontPath[0] = FindFont(kRegularFont);
    impl_->fontPath[1] = FindFont(kBoldFont);
}

SdlRenderer::~SdlRenderer() = default;

SDL_Renderer* SdlRenderer::sdlRenderer() const {
    return impl_->renderer;
}
std::size_t SdlRenderer::cachedTextCount() const {
    return impl_->texts.size();
}
std::size_t SdlRenderer::cachedTextureCount() const {
    std::size_t n = 0;
    for (const auto& [key, e] : impl_->textures)
        n += (e.wholeRead ? 1 : 0) +
             static_cast<std::size_t>(std::count(e.pageRead.begin(), e.pageRead.end(), true));
    return n;
}

void SdlRenderer::Draw(const DrawList& list) {
    impl_->DrawNewFrame(list);
    if (!impl_->keepsFrame) impl_->last = list;  // copy-assigning reuses the storage of the last frame
}

void SdlRenderer::DrawKeeping(DrawList& list) {
    impl_->DrawNewFrame(list);
    if (!impl_->keepsFrame) std::swap(impl_->last, list);
}

void SdlRenderer::Present() {
    SDL_RenderPresent(impl_->renderer);
    if (impl_->finishOnPresent) Finish();
    impl_->presented = true;
}

void SdlRenderer::SetFinishOnPresent(bool on) {
    impl_->finishOnPresent = on;
}

void SdlRenderer::SetDrawScaledCopiesInStrips(bool on) {
    impl_->stripCopies = on;
}

void SdlRenderer::SetSnapMeshesToPixels(bool on) {
    impl_->snapToPixels = on;
}

void SdlRenderer::Finish() {
    Uint8 pixel[4];
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(impl_->renderer, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
}

bool SdlRenderer::SaveScreenshot(const std::string& pngPath) {
    if (!impl_->drawn) {
        Log("screenshot: no frame has been drawn yet, nothing written to " + pngPath);
        return false;
    }
    // A window's back buffer is undefined after Present: draw the last frame again to read it.
    if (impl_->presented && !impl_->keepsFrame) impl_->DrawFrame(impl_->last);
    // Our own picture is written as it is, a row at a time, made opaque as it goes.
    if (impl_->target && impl_->target->format->format == SDL_PIXELFORMAT_RGBA32) {
        SDL_RenderFlush(impl_->renderer);
        const SDL_Surface& t = *impl_->target;
        std::vector<Uint8> line(static_cast<std::size_t>(t.w) * 4);
        const bool ok = WritePngRows(
            pngPath, t.w, t.h, 4,
            [&](int y) {
                std::memcpy(line.data(),
                            static_cast<const Uint8*>(t.pixels) + static_cast<std::size_t>(y) * t.pitch,
                            line.size());
                for (std::size_t x = 3; x < line.size(); x += 4)
                    line[x] = 255;
                return line.data();
            },
            1);
        if (!ok) Log("screenshot: cannot write " + pngPath + ": cannot write the file");
        return ok;
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(impl_->renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        Log(std::string("screenshot: the frame has no size: ") + SDL_GetError());
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log(std::string("screenshot: out of memory for a ") + std::to_string(w) + "x" + std::to_string(h) +
            " picture: " + SDL_GetError());
        return false;
    }
    bool ok =
        SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    if (!ok) {
        Log(std::string("screenshot: cannot read the frame's pixels: ") + SDL_GetError());
    } else {
        for (int y = 0; y < h; ++y) {
            Uint8* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < w; ++x)
                row[x * 4 + 3] = 255;
        }
        std::string why;
        ok = SaveScreenPng(*s, pngPath, why);
        if (!ok) Log("screenshot: cannot write " + pngPath + ": " + why);
    }
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine::sdl
