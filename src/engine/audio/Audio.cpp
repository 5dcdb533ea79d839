/*
 * Keeps the sound sources' side of playback, which is the same for every backend, and supplies a
 * backend that makes no sound. A SoundSource gets its voice from the backend, holds the volume and
 * pitch, and hands them over when it plays; PlayingSounds walks the shared list of sources and
 * asks each one's voice. In the silent backend LoadClip works out a clip's length and Tick moves
 * the voices' clocks on, so a clip that does not loop stays playing until enough time has been
 * ticked.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

class SilentVoice;

// The voices of a silent backend, shared with the voices, which may outlive their backend.
struct SilentVoices {
    // Not owned: a voice adds itself when made and takes itself out when destroyed, so no pointer
    // here dangles.
    std::vector<SilentVoice*> voices;
};

class SilentBackend : public AudioBackend {
public:
    const char* name() const override { return "silent"; }
    std::unique_ptr<AudioVoice> CreateVoice() override;
    bool LoadClip(AudioClip& clip) override;
    void SetListenerVolume(float v) override { listener_ = v; }
    float listenerVolume() const override { return listener_; }
    void Tick(double seconds) override;

private:
    std::shared_ptr<SilentVoices> voices_ = std::make_shared<SilentVoices>();
    float listener_ = 1;
};

class SilentVoice : public AudioVoice {
public:
    explicit SilentVoice(std::shared_ptr<SilentVoices> list) : list_(std::move(list)) {
        list_->voices.push_back(this);
    }
    ~SilentVoice() override {
        auto& v = list_->voices;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    void Play(const AudioClip& clip, bool loop, float, float pitch) override {
        length_ = clip.length;
        loop_ = loop;
        pitch_ = pitch;
        position_ = 0;
        // A clip of length 0 (one that failed to load, say) never counts as playing unless it
        // loops.
        playing_ = length_ > 0 || loop;
    }
    void Stop() override { playing_ = false; }
    bool IsPlaying() const override { return playing_; }
    void SetVolume(float) override {}
    void SetPitch(float p) override { pitch_ = p; }
    void SetLoop(bool l) override { loop_ = l; }
    void Tick(double s) {
        // A looping voice has no end to reach, so its clock stands still until Stop or
        // SetLoop(false).
        if (!playing_ || loop_) return;
        // At pitch 0.5 a 2 second clip takes 4 seconds of ticks; at 0 or below the clock does not
        // move.
        position_ += s * std::max(0.0f, pitch_);
        if (position_ >= length_) playing_ = false;
    }

private:
    std::shared_ptr<SilentVoices> list_;
    double length_ = 0, position_ = 0;
    float pitch_ = 1;
    bool loop_ = false, playing_ = false;
};

std::unique_ptr<AudioVoice> SilentBackend::CreateVoice() {
    return std::make_unique<SilentVoice>(voices_);
}

bool SilentBackend::LoadClip(AudioClip& clip) {
    // Only the length is needed: read it from the WAV header.
    clip.length = 0;
    FILE* f = std::fopen(clip.path.c_str(), "rb");
    if (!f) return false;
    unsigned char h[44];
    const bool ok = std::fread(h, 1, sizeof h, f) == sizeof h;
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fclose(f);
    if (!ok || h[0] != 'R' || h[8] != 'W') return false;
    const unsigned byteRate = h[28] | (h[29] << 8) | (h[30] << 16) | (unsigned(h[31]) << 24);
    if (byteRate == 0) return false;
    // What follows the 44 header bytes counts as sound: 352844 bytes at 176400 bytes a second give
    // 2 seconds.
    clip.length = double(size - 44) / byteRate;
    return true;
}

void SilentBackend::Tick(double seconds) {
    for (SilentVoice* v : voices_->voices)
        v->Tick(seconds);
}

}  // namespace

std::unique_ptr<AudioBackend> MakeSilentAudioBackend() {
    return std::make_unique<SilentBackend>();
}

std::vector<PlayingSound> AudioBackend::PlayingSounds() const {
    std::vector<PlayingSound> out;
    for (const SoundSource* s : sources_->sources) {
        if (!s->isPlaying()) continue;
        std::string name = s->name;
        if (name.empty()) name = s->clip ? s->clip->name : "sound";
        out.push_back({std::move(name), s->volume(), s->pitch()});
    }
    return out;
}

SoundSource::SoundSource(AudioBackend& backend) : voice_(backend.CreateVoice()), list_(backend.sources()) {
    list_->sources.push_back(this);
}

SoundSource::~SoundSource() {
    auto& v = list_->sources;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void SoundSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    voice_->SetVolume(volume_);
}

// Not clamped here, unlike the volume: the voices themselves treat a negative pitch as 0.
void SoundSource::SetPitch(float p) {
    pitch_ = p;
    voice_->SetPitch(p);
}

void SoundSource::Play() {
    // Without a clip the voice is left as it was, so a sound already playing goes on.
    if (!clip) return;
    // The loop field is read only here, so a change to it counts from the next Play.
    voice_->Play(*clip, loop, volume_, pitch_);
}

void SoundSource::Stop() {
    voice_->Stop();
}

bool SoundSource::isPlaying() const {
    return voice_->IsPlaying();
}

}  // namespace engine
