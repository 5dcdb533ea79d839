/*
 * Turns 16-bit PCM samples into the bytes of a WAV file and back. For writing, Open puts down a
 * header with empty sizes, Write appends blocks and counts their frames, and Close goes back to
 * the start to write the header again with the real sizes; WriteWav is that same path with a
 * single block. ReadWav loads the whole file and walks its chunks until it has met a format and
 * then samples. Numbers are split and joined byte by byte, so the machine's own byte order does
 * not matter.
 */
#include "engine/audio/WavFile.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

namespace engine {

namespace {

void Put16(unsigned char* p, unsigned v) {
    p[0] = static_cast<unsigned char>(v & 0xff);
    p[1] = static_cast<unsigned char>((v >> 8) & 0xff);
}
void Put32(unsigned char* p, std::uint32_t v) {
    Put16(p, v & 0xffff);
    Put16(p + 2, v >> 16);
}
unsigned Get16(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}
std::uint32_t Get32(const unsigned char* p) {
    return Get16(p) | (std::uint32_t(Get16(p + 2)) << 16);
}

constexpr std::size_t kHeaderBytes = 44;

std::array<unsigned char, kHeaderBytes> Header(int channels, int rate, std::uint32_t dataBytes) {
    std::array<unsigned char, kHeaderBytes> h{};
    std::memcpy(h.data(), "RIFF", 4);
    // The RIFF size leaves out its own tag and itself, 8 bytes: 44 - 8 = 36, plus the samples.
    Put32(h.data() + 4, 36 + dataBytes);
    std::memcpy(h.data() + 8, "WAVEfmt ", 8);
    Put32(h.data() + 16, 16);
    Put16(h.data() + 20, 1);  // PCM
    Put16(h.data() + 22, static_cast<unsigned>(channels));
    Put32(h.data() + 24, static_cast<std::uint32_t>(rate));
    // Bytes a second, then bytes a frame: 44100 Hz stereo gives 44100 * 2 * 2 = 176400 and 4.
    Put32(h.data() + 28, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(h.data() + 32, static_cast<unsigned>(channels * 2));
    Put16(h.data() + 34, 16);
    std::memcpy(h.data() + 36, "data", 4);
    Put32(h.data() + 40, dataBytes);
    return h;
}

// Little-endian bytes of the samples.
std::vector<unsigned char> Bytes(const std::int16_t* samples, std::size_t count) {
    std::vector<unsigned char> out(count * 2);
    for (std::size_t i = 0; i < count; ++i)
        Put16(&out[2 * i], static_cast<std::uint16_t>(samples[i]));
    return out;
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const WavData& wav) {
    WavStreamWriter out;
    if (!out.Open(file, wav.channels, wav.rate)) return false;
    // A failed write needs no check here: it clears ok_, and Close returns that.
    out.Write(wav.samples.data(), wav.frames());
    return out.Close();
}

std::optional<WavData> ReadWav(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a WAV file";
        return std::nullopt;
    }
    WavData wav;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + at;
        const std::uint32_t size = Get32(chunk + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap, whatever
        // size the chunk claims.
        if (size > bytes.size() - body) {
            error = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            const unsigned format = Get16(chunk + 8), bits = Get16(chunk + 22);
            wav.channels = static_cast<int>(Get16(chunk + 10));
            wav.rate = static_cast<int>(Get32(chunk + 12));
            // Zero channels must be refused, since the sample count below is divided by them.
            if (format != 1 || bits != 16 || wav.channels == 0) {
                error = "not 16-bit PCM";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                error = "the samples come before their format";
                return std::nullopt;
            }
            // Only whole frames are kept: a stereo chunk of 10 bytes holds 5 samples, and the odd
            // one is dropped to leave 4.
            const std::size_t count = size / 2 - (size / 2) % static_cast<std::size_t>(wav.channels);
            wav.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                wav.samples[i] = static_cast<std::int16_t>(Get16(bytes.data() + body + 2 * i));
            return wav;
        }
        // Chunks start on even offsets, so an odd size has one padding byte after it: a body at 20
        // with size 5 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    error = "no samples";
    return std::nullopt;
}

WavStreamWriter::~WavStreamWriter() {
    Close();
}

bool WavStreamWriter::Open(const std::filesystem::path& file, int channels, int rate) {
    Close();
    channels_ = channels;
    frames_ = 0;
    ok_ = channels > 0 && rate > 0;
    if (!ok_) return false;
    file_ = std::fopen(file.string().c_str(), "wb");
    if (!file_) return ok_ = false;
    // This header holds the place of the final one, so that the samples start at byte 44.
    const auto h = Header(channels, rate, 0);
    ok_ = std::fwrite(h.data(), 1, h.size(), file_) == h.size();
    rate_ = rate;
    return ok_;
}

bool WavStreamWriter::Write(const std::int16_t* samples, std::size_t frames) {
    if (!file_) return false;
    const auto bytes = Bytes(samples, frames * static_cast<std::size_t>(channels_));
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) ok_ = false;
    frames_ += frames;
    return ok_;
}

// A second call finds no file and returns the same result again, so the destructor may follow an
// explicit Close.
bool WavStreamWriter::Close() {
    if (!file_) return ok_;
    const std::size_t dataBytes = frames_ * static_cast<std::size_t>(channels_) * 2;
    if (dataBytes > std::numeric_limits<std::uint32_t>::max() - 36) ok_ = false;  // past a WAV's 4 GiB
    const auto h = Header(channels_, rate_, static_cast<std::uint32_t>(dataBytes));
    if (std::fseek(file_, 0, SEEK_SET) != 0 || std::fwrite(h.data(), 1, h.size(), file_) != h.size())
        ok_ = false;
    // Closing flushes what is still buffered, so a full disk may show up only here.
    if (std::fclose(file_) != 0) ok_ = false;
    file_ = nullptr;
    return ok_;
}

}  // namespace engine
