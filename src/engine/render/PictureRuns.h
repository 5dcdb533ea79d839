// A large picture stored a second time beside its PNG as runs of pixels: it reads back in a few
// milliseconds where inflating the PNG takes tens, so the first frame of a level does not wait for
// its biggest pictures. The file names the PNG it was made from (its size and a hash of its bytes):
// a PNG changed since is read as a PNG again, never shown with stale pixels.
//
// Layout: the 8 bytes "RLRUNS1\n", then width, height, channels (3 = RGB, 4 = RGBA) as 32-bit and
// the PNG's size and hash as 64-bit little-endian numbers, then the runs. A run starts with one
// byte: with its top bit set, the next pixel repeated (low 7 bits + 1) times; without, that many
// pixels as they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct PictureRunsHeader {
    int width = 0, height = 0;
    int channels = 0;  // 3 or 4 bytes a pixel
    std::uint64_t pngSize = 0;
    std::uint64_t pngHash = 0;
};

constexpr std::size_t kPictureRunsHeaderBytes = 36;

// Numbers of `bytes` bytes, least significant first, as the picture files store them (`in` must
// hold the bytes read).
void PutLittleEndian(std::string& out, std::uint64_t v, int bytes);
std::uint64_t GetLittleEndian(std::string_view in, std::size_t at, int bytes);

// The hash of a PNG's bytes kept in the header.
std::uint64_t PictureSourceHash(std::string_view bytes);

// The file for a picture of `header`'s size whose rows (width * channels bytes each, no padding)
// are `pixels`.
std::string EncodePictureRuns(const PictureRunsHeader& header, const std::uint8_t* pixels);

// Reads the header; false when `file` is not such a file or its size is out of range.
bool ReadPictureRunsHeader(std::string_view file, PictureRunsHeader& header);

// Writes the pixels of `file` (whose header was read into `header`) into rows `pitch` bytes apart
// from `out`, with the first and third byte of each pixel swapped when `swapRedBlue` (B, G, R(, A)
// order). False, with `out` partly written, when the runs are cut short, overrun the picture or
// leave bytes over.
bool DecodePictureRuns(std::string_view file, const PictureRunsHeader& header, std::uint8_t* out,
                       std::size_t pitch, bool swapRedBlue = false);

}  // namespace engine
