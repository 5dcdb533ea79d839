// 16-bit PCM WAV files: written whole (the sound generator's clips) or streamed (a headless run's
// recorded mix), and read back whole.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct WavData {
    int channels = 0;
    int rate = 0;
    std::vector<std::int16_t> samples;  // interleaved frames
    std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

// Writes the samples as a 16-bit PCM WAV file; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const WavData& wav);

// Reads a 16-bit PCM WAV file (any chunk layout); nothing when it is not one, with the reason.
std::optional<WavData> ReadWav(const std::filesystem::path& file, std::string& error);

// A WAV file written a block at a time; the header's sizes are filled in when it closes.
class WavStreamWriter {
public:
    WavStreamWriter() = default;
    ~WavStreamWriter();
    WavStreamWriter(const WavStreamWriter&) = delete;
    WavStreamWriter& operator=(const WavStreamWriter&) = delete;

    bool Open(const std::filesystem::path& file, int channels, int rate);
    bool Write(const std::int16_t* samples, std::size_t frames);
    // Completes the header; false when any write failed.
    bool Close();
    std::size_t framesWritten() const { return frames_; }

private:
    std::FILE* file_ = nullptr;
    int channels_ = 0, rate_ = 0;
    std::size_t frames_ = 0;
    bool ok_ = true;
};

}  // namespace engine
