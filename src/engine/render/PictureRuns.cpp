/*
 * Packs a picture's pixels into runs behind a fixed 36-byte header and unpacks them again. Reading
 * takes two steps: the header is checked and parsed first, then its size and channel count steer
 * the decoder, which writes straight into the caller's rows. The decoder does not compare the
 * stored PNG size and hash with anything; that is left to whoever holds the PNG.
 */
#include "engine/render/PictureRuns.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {

namespace {

constexpr char kMagic[8] = {'R', 'L', 'R', 'U', 'N', 'S', '1', '\n'};
// The low 7 bits of a run's first byte hold the count less one, so 0 to 127 stand for 1 to 128
// pixels.
constexpr int kLongestRun = 128;
// Far beyond any picture the game has; keeps width * height * channels well inside 64 bits.
constexpr int kLargestSide = 16384;

}  // namespace

// Writes only the low `bytes` bytes of the value: 300 in 4 bytes becomes 2C 01 00 00.
void PutLittleEndian(std::string& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

std::uint64_t GetLittleEndian(std::string_view in, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended, and
    // widening before the shift lets the eighth byte move up by 56 bits.
    for (int i = 0; i < bytes; ++i)
        v |= std::uint64_t(static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)])) << (8 * i);
    return v;
}

std::uint64_t PictureSourceHash(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;  // 64-bit FNV-1a
    for (const char c : bytes) {
        // The cast gives the same hash whether plain char is signed or not. The result is stored
        // in files, so changing the function makes it disagree with hashes already written.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// Greedy, one pass: at each position it takes a repeat if at least two equal pixels follow each
// other, otherwise a literal run. Rows are ignored, so a run may go on into the next row. RGB
// pixels A A A B C C become 82 A, 00 B, 81 C: 12 bytes in place of 18.
std::string EncodePictureRuns(const PictureRunsHeader& header, const std::uint8_t* pixels) {
    std::string out(kMagic, sizeof kMagic);
    PutLittleEndian(out, static_cast<std::uint32_t>(header.width), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(header.height), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(header.channels), 4);
    PutLittleEndian(out, header.pngSize, 8);
    PutLittleEndian(out, header.pngHash, 8);
    const std::size_t c = static_cast<std::size_t>(header.channels);
    const std::size_t n = static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height);
    auto same = [&](std::size_t a, std::size_t b) {
        return std::memcmp(pixels + a * c, pixels + b * c, c) == 0;
    };
    std::size_t i = 0;
    while (i < n) {
        std::size_t repeat = 1;
        while (i + repeat < n && repeat < kLongestRun && same(i, i + repeat))
            ++repeat;
        if (repeat >= 2) {
            out.push_back(static_cast<char>(0x80 | (repeat - 1)));
            out.append(reinterpret_cast<const char*>(pixels + i * c), c);
            i += repeat;
            continue;
        }
        // Pixels as they are, up to where two equal ones start a repeat.
        std::size_t literal = 1;
        // Pixel i is known to differ from the next one (or to be the last), so it can be taken
        // unchecked; the scan then stops in front of the next equal pair, or at 128 pixels.
        while (i + literal < n && literal < kLongestRun &&
               !(i + literal + 1 < n && same(i + literal, i + literal + 1)))
            ++literal;
        out.push_back(static_cast<char>(literal - 1));
        out.append(reinterpret_cast<const char*>(pixels + i * c), literal * c);
        i += literal;
    }
    return out;
}

bool ReadPictureRunsHeader(std::string_view file, PictureRunsHeader& header) {
    // The length test comes first, since the reads below do no bounds checks of their own.
    if (file.size() < kPictureRunsHeaderBytes || std::memcmp(file.data(), kMagic, sizeof kMagic) != 0)
        return false;
    const std::uint64_t w = GetLittleEndian(file, 8, 4), h = GetLittleEndian(file, 12, 4),
                        c = GetLittleEndian(file, 16, 4);
    // Compared as unsigned 64-bit values before narrowing, so a huge stored number cannot turn
    // into a negative int. `header` is still untouched when this fails.
    if (w < 1 || h < 1 || w > kLargestSide || h > kLargestSide || (c != 3 && c != 4)) return false;
    header.width = static_cast<int>(w);
    header.height = static_cast<int>(h);
    header.channels = static_cast<int>(c);
    header.pngSize = GetLittleEndian(file, 20, 8);
    header.pngHash = GetLittleEndian(file, 28, 8);
    return true;
}

namespace {

// The runs decoded with the pixel size known to the compiler, so each pixel is one plain copy.
template <std::size_t C, bool SwapRedBlue>
bool DecodeRuns(std::string_view file, std::size_t width, std::size_t rows, std::uint8_t* out,
                std::size_t pitch) {
    const std::size_t rowBytes = width * C;
    const unsigned char* in = reinterpret_cast<const unsigned char*>(file.data());
    std::size_t at = kPictureRunsHeaderBytes;
    std::size_t y = 0, x = 0;  // x in bytes along the row
    std::uint8_t* row = out;
    // At the top of each round `at` is at most the file's size, x is a whole number of pixels and
    // x is less than rowBytes. The width must be at least 1, as the header check ensures, or the
    // inner loop would make no progress.
    while (y < rows) {
        if (at >= file.size()) return false;
        const unsigned lead = in[at++];
        const std::size_t count = (lead & 0x7f) + 1u;
        const bool repeat = (lead & 0x80) != 0;
        const std::size_t bytes = repeat ? C : count * C;
        // Subtracting from the size, rather than adding to `at`, cannot wrap around.
        if (file.size() - at < bytes) return false;
        const unsigned char* src = in + at;
        at += bytes;
        std::uint8_t pixel[C] = {};
        if (repeat) {
            std::memcpy(pixel, src, C);
            // A repeated pixel is swapped once here and then copied; literal pixels are swapped
            // one by one as they land.
            if constexpr (SwapRedBlue) std::swap(pixel[0], pixel[2]);
        }
        // The run a row at a time: as many of its pixels as the row still has room for.
        for (std::size_t left = count; left > 0;) {
            if (y == rows) return false;  // past the last row
            // With rows of 4 pixels, a repeat of 6 starting at x = 0 fills one row, then writes 2
            // pixels of the next and leaves x at 2 * C.
            const std::size_t n = std::min(left, (rowBytes - x) / C);
            std::uint8_t* dst = row + x;
            if (repeat) {
                for (std::size_t k = 0; k < n; ++k)
                    std::memcpy(dst + k * C, pixel, C);
            } else if constexpr (SwapRedBlue) {
                for (std::size_t k = 0; k < n; ++k) {
                    std::memcpy(dst + k * C, src + k * C, C);
                    std::swap(dst[k * C], dst[k * C + 2]);
                }
                src += n * C;
            } else {
                std::memcpy(dst, src, n * C);
                src += n * C;
            }
            left -= n;
            x += n * C;
            if (x == rowBytes) {
                x = 0;
                ++y;
                // Steps by pitch, not rowBytes, so padding between the caller's rows is left as it
                // was.
                row += pitch;
            }
        }
    }
    return at == file.size();
}

}  // namespace

bool DecodePictureRuns(std::string_view file, const PictureRunsHeader& header, std::uint8_t* out,
                       std::size_t pitch, bool swapRedBlue) {
    // Expects a header accepted by ReadPictureRunsHeader and room for h rows. Channel count and
    // swap pick one of four compiled decoders here, which keeps both tests out of the pixel loops;
    // another channel count fails with nothing written.
    const std::size_t w = static_cast<std::size_t>(header.width), h = static_cast<std::size_t>(header.height);
    if (header.channels == 4)
        return swapRedBlue ? DecodeRuns<4, true>(file, w, h, out, pitch)
                           : DecodeRuns<4, false>(file, w, h, out, pitch);
    if (header.channels == 3)
        return swapRedBlue ? DecodeRuns<3, true>(file, w, h, out, pitch)
                           : DecodeRuns<3, false>(file, w, h, out, pitch);
    return false;
}

}  // namespace engine
