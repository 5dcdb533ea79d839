// Large pictures stored as runs beside their PNG: they read back to exactly the pixels of the PNG,
// a runs file that does not match its PNG (or does not read whole) is never shown, and the runs of
// the shipped art give the very surfaces the PNG loader gives.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/PictureRuns.h"
#include "engine/sdl/PictureFile.h"
#include "platform/PlatformSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::PictureRunsHeader;

// The pixels are packed row after row with no padding, so there must be width * height * channels
// bytes of them; Encode passes only the pointer on and checks no size.
struct RunsCase {
    const char* what;
    int width, height, channels;
    std::vector<std::uint8_t> pixels;
};

// With three channels, each byte is 22 more than the same channel of the pixel before (0, 7, 14
// and then 22, 29, 36), so no neighbours match and no run can form.
std::vector<std::uint8_t> Gradient(int width, int height, int channels) {
    std::vector<std::uint8_t> p(static_cast<std::size_t>(width) * height * channels);
    for (std::size_t i = 0; i < p.size(); ++i)
        p[i] = static_cast<std::uint8_t>(i * 7 + i / 3);
    return p;
}

std::vector<std::uint8_t> Flat(int width, int height, int channels, std::uint8_t value) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * channels, value);
}

// Bands of equal pixels of many lengths (1, 2, 3 ... 200), across row ends.
std::vector<std::uint8_t> Bands(int width, int height) {
    // Each band takes the next colour, so two bands never merge into one run. In a 20 by 10
    // picture the bands of 1 to 19 pixels fill 190, and the twentieth is cut to the last 10.
    std::vector<std::uint8_t> p;
    int length = 1, colour = 0;
    while (p.size() < static_cast<std::size_t>(width) * height * 4) {
        for (int k = 0; k < length && p.size() < static_cast<std::size_t>(width) * height * 4; ++k)
            p.insert(p.end(),
                     {std::uint8_t(colour), std::uint8_t(255 - colour), 9, std::uint8_t(colour * 3)});
        // The length climbs to 200 and then starts again at 1.
        length = length % 200 + 1;
        ++colour;
    }
    return p;
}

std::string Encode(const RunsCase& c) {
    PictureRunsHeader h;
    h.width = c.width;
    h.height = c.height;
    h.channels = c.channels;
    // The size and hash belong to no real PNG. They are only marks that the header must carry
    // through unchanged, and the hash uses all 64 bits so that a lost half would show.
    h.pngSize = 1234;
    h.pngHash = 0x0123456789abcdefull;
    return engine::EncodePictureRuns(h, c.pixels.data());
}

TEST(PictureRuns, EveryKindOfPictureReadsBackPixelForPixelIntoPaddedRows) {
    const RunsCase cases[] = {
        {"one pixel", 1, 1, 4, {1, 2, 3, 4}},
        {"no two pixels alike (RGB)", 37, 5, 3, Gradient(37, 5, 3)},
        {"one colour, runs far longer than a run holds", 300, 3, 4, Flat(300, 3, 4, 0)},
        {"runs of every length across row ends", 97, 41, 4, Bands(97, 41)},
    };
    for (const RunsCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each picture makes the whole trip: encoded to a string, its header read back, then its
        // pixels decoded with that same header.
        const std::string file = Encode(c);
        PictureRunsHeader h;
        ASSERT_TRUE(engine::ReadPictureRunsHeader(file, h));
        EXPECT_EQ(h.width, c.width);
        EXPECT_EQ(h.height, c.height);
        EXPECT_EQ(h.channels, c.channels);
        EXPECT_EQ(h.pngSize, 1234u);
        EXPECT_EQ(h.pngHash, 0x0123456789abcdefull);
        // Rows padded by 5 bytes, which stay as they were.
        const std::size_t row = static_cast<std::size_t>(c.width) * c.channels, pitch = row + 5;
        // The filler differs from what the decoder should leave in the rows, and any write past a
        // row's end changes it in the padding.
        std::vector<std::uint8_t> out(pitch * c.height, 0xEE);
        ASSERT_TRUE(engine::DecodePictureRuns(file, h, out.data(), pitch));
        for (int y = 0; y < c.height; ++y) {
            // The two sides step differently, by pitch in the decoded picture and by row in the
            // packed source.
            EXPECT_EQ(std::memcmp(out.data() + y * pitch, c.pixels.data() + y * row, row), 0) << "row " << y;
            for (std::size_t k = row; k < pitch; ++k)
                EXPECT_EQ(out[y * pitch + k], 0xEE);
        }
    }
    // Runs are what make the file small: a flat picture takes a byte and a pixel per 128 pixels.
    EXPECT_LE(Encode(cases[2]).size(), engine::kPictureRunsHeaderBytes + (900 / 128 + 1) * 5);
}

TEST(PictureRuns, DamagedFilesAreRefused) {
    // This picture ends in a run of 10 equal pixels, stored as one count byte and one 4-byte
    // pixel. The cuts of 1 and 5 bytes below rely on that.
    const RunsCase c{"bands", 20, 10, 4, Bands(20, 10)};
    const std::string good = Encode(c);
    std::vector<std::uint8_t> out(20 * 10 * 4);
    PictureRunsHeader h;
    // The good header is kept in h and used for every damaged body further down, so those refusals
    // come from the runs and not from the header.
    ASSERT_TRUE(engine::ReadPictureRunsHeader(good, h));

    // Returns a copy of the good file with one 32-bit header field replaced, low byte first. The
    // rest stays valid, so a refusal can only be due to that field.
    auto withField = [&](std::size_t at, std::uint32_t v) {
        std::string f = good;
        for (int i = 0; i < 4; ++i)
            f[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
        return f;
    };
    struct BadHeader {
        const char* what;
        std::string file;
    };
    // Each file breaks one thing. The PNG signature is 8 bytes long and replaces the first 8 of
    // the good file, which leaves the length and the later fields as they were.
    const BadHeader headers[] = {
        {"empty", ""},
        {"shorter than a header", good.substr(0, engine::kPictureRunsHeaderBytes - 1)},
        {"not a runs file", "\x89PNG\r\n\x1a\n" + good.substr(8)},
        {"no width", withField(8, 0)},
        {"a side beyond any picture", withField(12, 1u << 20)},
        {"two bytes a pixel", withField(16, 2)},
    };
    for (const BadHeader& b : headers) {
        PictureRunsHeader ignored;
        EXPECT_FALSE(engine::ReadPictureRunsHeader(b.file, ignored)) << b.what;
    }

    struct BadRuns {
        const char* what;
        std::string file;
    };
    std::string overrun = good;
    // The high bit marks a run and the low bits hold its length less one, so 3 means four pixels.
    // The four bytes added next are the one pixel that is repeated.
    overrun.push_back(static_cast<char>(0x80 | 3));  // four more pixels than the picture has
    overrun.append(4, 'x');
    const BadRuns runs[] = {
        {"cut short in a run's pixels", good.substr(0, good.size() - 1)},
        {"cut short before the last run", good.substr(0, good.size() - 5)},
        {"runs past the picture's end", overrun},
        {"bytes left over", good + "z"},
        {"no runs at all", good.substr(0, engine::kPictureRunsHeaderBytes)},
    };
    // The buffer holds exactly 20 * 10 * 4 = 800 bytes, so the decoder has to notice the extra
    // pixels before it writes them.
    for (const BadRuns& b : runs)
        EXPECT_FALSE(engine::DecodePictureRuns(b.file, h, out.data(), 20 * 4)) << b.what;
}

// The surface's rows, without padding.
std::vector<std::uint8_t> Rows(const SDL_Surface& s) {
    // SDL may pad a row, so pitch can be larger than this. Padding has no defined content, and
    // comparing it could fail two equal pictures.
    const std::size_t row = static_cast<std::size_t>(s.w) * s.format->BytesPerPixel;
    std::vector<std::uint8_t> out(row * s.h);
    for (int y = 0; y < s.h; ++y)
        std::memcpy(out.data() + y * row, static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch, row);
    return out;
}

TEST(PictureRuns, TheShippedArtReadsFromItsRunsAsThePngLoaderGivesIt) {
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(RIDGELINE_GENERATED_ASSETS) / "Textures")) {
        // The loop starts from the runs files, so a PNG without one is passed over.
        if (entry.path().extension() != ".runs") continue;
        fs::path png = entry.path();
        png.replace_extension(".png");
        SCOPED_TRACE(png.string());
        // The loader is given the PNG's path and finds the runs beside it. The asserts below come
        // before any use of the two surfaces, since either may be null.
        SDL_Surface* fromRuns = engine::sdl::LoadPictureRuns(png.string());
        SDL_Surface* fromPng = IMG_Load(png.string().c_str());
        ASSERT_NE(fromRuns, nullptr) << "the runs were not used";
        ASSERT_NE(fromPng, nullptr);
        EXPECT_EQ(fromRuns->format->format, fromPng->format->format);
        EXPECT_EQ(fromRuns->w, fromPng->w);
        EXPECT_EQ(fromRuns->h, fromPng->h);
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing the contents of two large
        // pictures.
        EXPECT_TRUE(Rows(*fromRuns) == Rows(*fromPng)) << "pixels differ";
        // Read in the layout a texture takes a picture with alpha in: what converting it gives.
        if (fromPng->format->Amask != 0) {
            SDL_Surface* asTexture = engine::sdl::LoadPictureRuns(png.string(), SDL_PIXELFORMAT_ARGB8888);
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(fromPng, SDL_PIXELFORMAT_ARGB8888, 0);
            ASSERT_NE(asTexture, nullptr);
            ASSERT_NE(converted, nullptr);
            EXPECT_EQ(asTexture->format->format, SDL_PIXELFORMAT_ARGB8888);
            EXPECT_TRUE(Rows(*asTexture) == Rows(*converted)) << "pixels differ in the texture's layout";
            SDL_FreeSurface(asTexture);
            SDL_FreeSurface(converted);
        }
        // Read straight into a texture's 4-byte pixels: what converting the PNG's picture gives (an
        // opaque one's fourth byte is unused).
        const Uint32 into = fromPng->format->Amask != 0 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
        SDL_Surface* texture = SDL_CreateRGBSurfaceWithFormat(0, fromPng->w, fromPng->h, 32, into);
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(fromPng, into, 0);
        ASSERT_NE(texture, nullptr);
        ASSERT_NE(converted, nullptr);
        ASSERT_TRUE(engine::sdl::LoadPictureRunsInto(png.string(), into, texture->w, texture->h,
                                                     static_cast<std::uint8_t*>(texture->pixels),
                                                     static_cast<std::size_t>(texture->pitch)));
        // In RGB888 the fourth byte of each pixel carries no colour on a little-endian machine and
        // the two routes may fill it differently, so it is zeroed on both sides. With alpha it is
        // compared.
        std::vector<std::uint8_t> got = Rows(*texture), want = Rows(*converted);
        if (into == SDL_PIXELFORMAT_RGB888)
            for (std::size_t i = 3; i < got.size(); i += 4)
                got[i] = want[i] = 0;
        EXPECT_TRUE(got == want) << "pixels differ read straight into a texture";
        // A width off by one must be refused even though the pixels and pitch passed are those of
        // the real size.
        EXPECT_FALSE(engine::sdl::LoadPictureRunsInto(png.string(), into, texture->w + 1, texture->h,
                                                      static_cast<std::uint8_t*>(texture->pixels),
                                                      static_cast<std::size_t>(texture->pitch)))
            << "read into a picture of another size";
        SDL_FreeSurface(texture);
        SDL_FreeSurface(converted);
        SDL_FreeSurface(fromRuns);
        SDL_FreeSurface(fromPng);
        ++checked;
    }
    // The big pictures a level draws first are among them.
    EXPECT_TRUE(fs::exists(fs::path(RIDGELINE_GENERATED_ASSETS) / "Textures" / "location1_tiles_HD.runs"));
    // Without this, a folder holding no runs files would skip the loop and pass with nothing
    // compared.
    EXPECT_GT(checked, 0);
}

TEST(PictureRuns, RunsThatDoNotMatchTheirPngAreNotShown) {
    const fs::path dir = platformtest::TestFolder();
    const fs::path png = dir / "picture.png", runsFile = dir / "picture.runs";
    // The PNG now holds red pixels; the runs file beside it was made from another PNG.
    const std::vector<std::uint8_t> red = [] {
        std::vector<std::uint8_t> p;
        for (int i = 0; i < 16; ++i)
            p.insert(p.end(), {255, 0, 0, 255});
        return p;
    }();
    ASSERT_TRUE(platformtest::WritePng(png, 4, 4, red));
    // The hash covers the PNG file's bytes, not its pixels, so they are read back once the file
    // has been written.
    const std::vector<std::uint8_t> pngBytes = platformtest::ReadBytes(png);
    const std::string pngText(pngBytes.begin(), pngBytes.end());
    // Each call replaces the runs file, and the temporary stream closes before the call returns,
    // so the loader sees the whole file. Damage removes only the last byte and leaves the header
    // matching the PNG.
    auto writeRuns = [&](std::uint64_t size, std::uint64_t hash, bool damaged) {
        PictureRunsHeader h{4, 4, 4, size, hash};
        std::string file = engine::EncodePictureRuns(h, Flat(4, 4, 4, 7).data());
        if (damaged) file.pop_back();
        std::ofstream(runsFile, std::ios::binary) << file;
    };
    struct Case {
        const char* what;
        std::uint64_t size, hash;
        bool damaged;
        bool used;
    };
    // Only the first case may use the runs. The others each spoil one thing: the size by one byte,
    // the hash by one bit, or the end of the file.
    const Case cases[] = {
        {"made from this PNG", pngBytes.size(), engine::PictureSourceHash(pngText), false, true},
        {"made from a PNG of another size", pngBytes.size() + 1, engine::PictureSourceHash(pngText), false,
         false},
        {"made from other bytes of the same size", pngBytes.size(), engine::PictureSourceHash(pngText) ^ 1,
         false, false},
        {"cut short", pngBytes.size(), engine::PictureSourceHash(pngText), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeRuns(c.size, c.hash, c.damaged);
        std::string error;
        SDL_Surface* s = engine::sdl::LoadPicture(png.string(), error);
        // A picture is expected in every case, because runs that are turned down make the loader
        // fall back to the PNG rather than fail.
        ASSERT_NE(s, nullptr) << error;
        // RGBA32 names the order of the bytes in memory, so p[0] is red and p[1] is green on any
        // machine.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        ASSERT_NE(rgba, nullptr);
        const std::uint8_t* p = static_cast<const std::uint8_t*>(rgba->pixels);
        // The runs' pixels are (7, 7, 7, 7); the PNG's are red.
        EXPECT_EQ(p[0], c.used ? 7 : 255);
        EXPECT_EQ(p[1], c.used ? 7 : 0);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(s);
    }
    // No runs file, and no PNG: the loader says why.
    fs::remove(runsFile);
    // With the runs already removed, taking the PNG away as well leaves the loader nothing to fall
    // back on.
    fs::remove(png);
    std::string error;
    EXPECT_EQ(engine::sdl::LoadPicture(png.string(), error), nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace
