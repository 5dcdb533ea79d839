// Sound playback: clips, sources and the listener volume. The backend is OpenAL when a device
// opens, otherwise a silent backend that still models clip lengths, so is-playing stays honest.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    std::string path;
    double length = 0;  // seconds
    // Backend data (decoded samples), owned by the backend.
    std::shared_ptr<void> data;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// One voice of the backend.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;
    virtual void Play(const AudioClip& clip, bool loop, float volume, float pitch) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetLoop(bool loop) = 0;
};

class SoundSource;

// A source that is playing, as the state lines report it.
struct PlayingSound {
    std::string name;
    float gain = 1, pitch = 1;
};

// The sources made on a backend, in the order they were made. Shared with the sources, which may
// outlive their backend.
struct SoundSourceList {
    std::vector<const SoundSource*> sources;
};

class AudioBackend {
public:
    AudioBackend() : sources_(std::make_shared<SoundSourceList>()) {}
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;
    // Reads the clip's file (WAV) and fills its length and data; false when it cannot.
    virtual bool LoadClip(AudioClip& clip) = 0;
    virtual void SetListenerVolume(float volume) = 0;
    virtual float listenerVolume() const = 0;
    // Advances time-based state (the silent backend's playback clocks) by the real frame time.
    virtual void Tick(double seconds) = 0;

    // The sources playing now, in the order they were made, each by its name (or, for a source the
    // game gave no name, its clip's name).
    std::vector<PlayingSound> PlayingSounds() const;
    const std::shared_ptr<SoundSourceList>& sources() const { return sources_; }

private:
    std::shared_ptr<SoundSourceList> sources_;
};

// The backend that plays nothing but keeps every voice's playing state for the clip's length
// (divided by its pitch).
std::unique_ptr<AudioBackend> MakeSilentAudioBackend();

// A sound source: what the game holds and plays.
class SoundSource {
public:
    explicit SoundSource(AudioBackend& backend);
    ~SoundSource();
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;

    // The name the state lines list it by: the field of the scene controller that holds it.
    std::string name;
    AudioClipPtr clip;
    bool loop = false;
    void SetVolume(float v);
    float volume() const { return volume_; }
    void SetPitch(float p);
    float pitch() const { return pitch_; }
    void Play();
    void Stop();
    bool isPlaying() const;

private:
    std::unique_ptr<AudioVoice> voice_;
    std::shared_ptr<SoundSourceList> list_;
    float volume_ = 1, pitch_ = 1;
};

}  // namespace engine
