/*
 * Plays sound through OpenAL, either on the default sound device or on a loopback device that
 * mixes into the caller's memory. The two open functions build an AlDevice and hand it to a
 * backend, which shares it with the voices and clips it makes. LoadClip turns a WAV file into an
 * OpenAL buffer and registers it with the device; a voice's Play attaches that buffer to its
 * source only if it is registered there. OpenAL calls act on the current context, so the voices,
 * clips and backends call Use before they touch their sources, buffers or listener.
 */
#include "engine/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct AlClip;

// The device and its context, shared by the backend, its voices and the clips it decoded, so the
// context lives until the last source and buffer are gone (clips often outlive the backend).
struct AlDevice {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Plain pointers, used to recognise a clip and not to own it: a clip already holds its device,
    // and owning it back would keep both alive for good.
    std::set<const AlClip*> clips;  // the clips whose buffers belong to this device

    // The current context is one setting for the whole process, so a second device (a loopback one
    // beside the real one) may have taken it since the last call.
    void Use() const {
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }
    // The order matters: a context must not be current when it is destroyed, and the device can
    // close only once its contexts are gone. Either pointer may be null when opening stopped
    // halfway.
    ~AlDevice() {
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

// A decoded clip: one AL buffer.
struct AlClip {
    std::shared_ptr<AlDevice> device;
    ALuint buffer = 0;
    // Needs the device to be set, which LoadClip does right after making the clip. For a clip that
    // was never registered the erase does nothing.
    ~AlClip() {
        device->clips.erase(this);
        if (buffer) {
            device->Use();
            alDeleteBuffers(1, &buffer);
        }
    }
};

class AlVoice : public AudioVoice {
public:
    explicit AlVoice(std::shared_ptr<AlDevice> device) : device_(std::move(device)) {
        device_->Use();
        // Clears an error left by an earlier call, so that the check below speaks only of
        // alGenSources.
        alGetError();
        alGenSources(1, &source_);
        if (alGetError() != AL_NO_ERROR) {
            // Source 0 marks a voice that could not be made; each method tests for it and does
            // nothing, and IsPlaying answers false.
            source_ = 0;
            Log("audio: no more OpenAL sources; a sound will stay silent");
            return;
        }
        // Sounds play flat at the listener: no positions, no distance fading.
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source_, AL_POSITION, 0, 0, 0);
        alSourcef(source_, AL_ROLLOFF_FACTOR, 0);
        // Stereo clips (the music) play left to left and right to right, not as two virtual
        // speakers mixed into both sides.
        if (alIsExtensionPresent("AL_SOFT_direct_channels"))
            alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    ~AlVoice() override {
        if (!source_) return;
        device_->Use();
        alSourceStop(source_);
        // The buffer is let go before clip_ is released with the members: OpenAL refuses to delete
        // a buffer that a source still uses.
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteSources(1, &source_);
    }

    void Play(const AudioClip& clip, bool loop, float volume, float pitch) override {
        if (!source_) return;
        device_->Use();
        // OpenAL does not let the buffer of a playing source be changed, so the source stops
        // first; playing again therefore starts the clip from its beginning.
        alSourceStop(source_);
        // The clip's data is untyped, so this pointer is only looked up in the device's set at
        // first; it is followed only once it is found there.
        const auto* data = static_cast<const AlClip*>(clip.data.get());
        if (!data || !device_->clips.count(data)) {
            // Not decoded by this device (never loaded, or loaded by another backend).
            alSourcei(source_, AL_BUFFER, 0);
            clip_.reset();
            return;
        }
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(data->buffer));
        // Set after the source has moved to the new buffer: this may drop the last hold on the
        // previous clip, whose buffer is then deleted.
        clip_ = clip.data;  // the buffer stays alive while the source may use it
        alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        SetVolume(volume);
        SetPitch(pitch);
        alSourcePlay(source_);
    }
    void Stop() override {
        if (!source_) return;
        device_->Use();
        alSourceStop(source_);
    }
    bool IsPlaying() const override {
        if (!source_) return false;
        device_->Use();
        // Holds the answer should the query fail and write nothing. A source that has never played
        // is in its initial state, which also counts as not playing.
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }
    void SetVolume(float volume) override {
        if (!source_) return;
        device_->Use();
        alSourcef(source_, AL_GAIN, std::max(0.0f, volume));
    }
    void SetPitch(float pitch) override {
        if (!source_) return;
        device_->Use();
        // OpenAL refuses a negative pitch and would keep the old one; play as slow as it goes.
        alSourcef(source_, AL_PITCH, std::max(0.0f, pitch));
    }
    void SetLoop(bool loop) override {
        if (!source_) return;
        device_->Use();
        alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }

private:
    std::shared_ptr<AlDevice> device_;
    ALuint source_ = 0;
    std::shared_ptr<void> clip_;
};

class AlBackend : public AudioBackend {
public:
    explicit AlBackend(std::shared_ptr<AlDevice> device) : device_(std::move(device)) {}
    const char* name() const override { return "openal"; }
    std::unique_ptr<AudioVoice> CreateVoice() override { return std::make_unique<AlVoice>(device_); }
    bool LoadClip(AudioClip& clip) override;
    void SetListenerVolume(float volume) override {
        // The clamped value is what listenerVolume reports: -0.5 is kept and sent as 0.
        listener_ = std::max(0.0f, volume);
        device_->Use();
        alListenerf(AL_GAIN, listener_);
    }
    float listenerVolume() const override { return listener_; }
    void Tick(double) override {}  // OpenAL keeps its own clock

private:
    std::shared_ptr<AlDevice> device_;
    float listener_ = 1;
};

// Reads the WAV with SDL, converts it if OpenAL cannot take its format, and copies the samples
// into a new buffer. Length and data are emptied first, so a file that cannot be read or converted
// leaves the clip with length 0 and nothing to play. The early returns free whatever SDL has
// allocated up to that point.
bool AlBackend::LoadClip(AudioClip& clip) {
    clip.length = 0;
    clip.data.reset();
    SDL_AudioSpec wavFormat;
    Uint8* wav = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(clip.path.c_str(), &wavFormat, &wav, &bytes)) {
        Log("audio: cannot read the sound '" + clip.name + "' from " + clip.path + ": " + SDL_GetError());
        return false;
    }
    if (wavFormat.freq <= 0 || wavFormat.channels == 0) {
        Log("audio: the sound '" + clip.name + "' in " + clip.path + " has no sample rate or channels");
        SDL_FreeWAV(wav);
        return false;
    }
    // From here on samples, bytes, channels and format describe what goes to OpenAL: the file's
    // own data, or the converted copy once the block below has replaced them.
    Uint8* samples = wav;
    int channels = wavFormat.channels;
    SDL_AudioFormat format = wavFormat.format;
    Uint8* converted = nullptr;
    // OpenAL takes 8-bit unsigned or 16-bit signed, mono or stereo; anything else is converted.
    const bool direct = (format == AUDIO_U8 || format == AUDIO_S16SYS) && (channels == 1 || channels == 2);
    if (!direct) {
        SDL_AudioCVT cvt;
        const int outChannels = channels >= 2 ? 2 : 1;
        // Only the sample format and the channel count change; the rate stays the file's, which
        // the upload and the length below rely on. More than two channels are folded down to
        // stereo.
        if (SDL_BuildAudioCVT(&cvt, format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS, outChannels,
                              wavFormat.freq) < 0) {
            Log("audio: cannot convert the sound '" + clip.name + "': " + SDL_GetError());
            SDL_FreeWAV(wav);
            return false;
        }
        cvt.len = static_cast<int>(bytes);
        // SDL converts in place and may need more room on the way than the input takes, hence
        // len_mult; len_cvt afterwards gives the size of the result. 8000 bytes of 32-bit stereo
        // become 4000 bytes of 16-bit stereo.
        converted = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(bytes) * cvt.len_mult));
        if (!converted) {
            Log("audio: out of memory converting the sound '" + clip.name + "'");
            SDL_FreeWAV(wav);
            return false;
        }
        std::memcpy(converted, wav, bytes);
        cvt.buf = converted;
        if (SDL_ConvertAudio(&cvt) < 0) {
            Log("audio: cannot convert the sound '" + clip.name + "': " + SDL_GetError());
            SDL_free(converted);
            SDL_FreeWAV(wav);
            return false;
        }
        samples = converted;
        bytes = static_cast<Uint32>(cvt.len_cvt);
        channels = outChannels;
        format = AUDIO_S16SYS;
    }
    // One frame is a sample for each channel: 4 bytes for 16-bit stereo, so 10 bytes are cut to 8,
    // which is two frames.
    const int frameBytes = channels * (format == AUDIO_U8 ? 1 : 2);
    bytes -= bytes % static_cast<Uint32>(frameBytes);  // a cut-off last frame is dropped
    const ALenum alFormat = format == AUDIO_U8 ? (channels == 1 ? AL_FORMAT_MONO8 : AL_FORMAT_STEREO8)
                                               : (channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16);

    device_->Use();
    alGetError();
    auto data = std::make_shared<AlClip>();
    data->device = device_;
    alGenBuffers(1, &data->buffer);
    if (alGetError() == AL_NO_ERROR)
        alBufferData(data->buffer, alFormat, samples, static_cast<ALsizei>(bytes), wavFormat.freq);
    const ALenum err = alGetError();
    // alBufferData has copied the samples, so both SDL blocks can go. They have different owners:
    // the copy came from SDL_malloc, the WAV data from SDL_LoadWAV.
    if (converted) SDL_free(converted);
    SDL_FreeWAV(wav);
    if (err != AL_NO_ERROR) {
        Log("audio: OpenAL refused the sound '" + clip.name + "': " + alGetString(err));
        return false;
    }
    // Only now may voices play the clip, as Play turns away data that is not in this set.
    device_->clips.insert(data.get());
    // Frames over rate: 88200 frames at 44100 a second last 2 seconds.
    clip.length = double(bytes / static_cast<Uint32>(frameBytes)) / wavFormat.freq;
    clip.data = std::move(data);
    return true;
}

// The loopback device: the same backend, mixed when asked.
class AlLoopback : public LoopbackAudio {
public:
    AlLoopback(std::shared_ptr<AlDevice> device, LPALCRENDERSAMPLESSOFT render)
        : device_(device), inner_(std::move(device)), render_(render) {}
    const char* name() const override { return "openal-loopback"; }
    std::unique_ptr<AudioVoice> CreateVoice() override { return inner_.CreateVoice(); }
    bool LoadClip(AudioClip& clip) override { return inner_.LoadClip(clip); }
    void SetListenerVolume(float volume) override { inner_.SetListenerVolume(volume); }
    float listenerVolume() const override { return inner_.listenerVolume(); }
    void Tick(double) override {}  // time passes as frames are rendered
    // Moves the device's time on by this many frames and writes them as interleaved 16-bit stereo,
    // so out needs room for two values a frame: 1470 for 735 frames.
    void Render(std::int16_t* out, std::size_t frames) override {
        device_->Use();
        render_(device_->device, out, static_cast<ALCsizei>(frames));
    }

private:
    std::shared_ptr<AlDevice> device_;
    // Makes the voices and loads the clips. Sources are listed on the loopback backend they were
    // given, not on this one, so PlayingSounds must be asked of the outer object.
    AlBackend inner_;
    LPALCRENDERSAMPLESSOFT render_;
};

}  // namespace

// Returns null with the reason in error when a step fails; the shared AlDevice then closes
// whatever had been opened.
std::unique_ptr<LoopbackAudio> OpenLoopbackAudio(std::string& error) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "this OpenAL has no loopback device (ALC_SOFT_loopback)";
        return nullptr;
    }
    // Extension functions are not sure to be exported by the library, so they are looked up at run
    // time.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !supported || !render) {
        error = "the loopback device's functions are missing";
        return nullptr;
    }
    auto device = std::make_shared<AlDevice>();
    device->device = open(nullptr);
    if (!device->device) {
        error = "the loopback device did not open";
        return nullptr;
    }
    if (!supported(device->device, LoopbackAudio::kRate, ALC_STEREO_SOFT, ALC_SHORT_SOFT)) {
        error = "the loopback device cannot mix 16-bit stereo at 44100 Hz";
        return nullptr;
    }
    // Pairs of a name and a value, ended by 0. A loopback device has no hardware to take a format
    // from, so the context must be told the channels, sample type and rate that Render will
    // deliver.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 LoopbackAudio::kRate,
                                 0};
    device->context = alcCreateContext(device->device, attributes);
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        error = "the loopback device did not start";
        return nullptr;
    }
    return std::make_unique<AlLoopback>(std::move(device), render);
}

// Gives the total number of audio frames from the start through that many game frames. Taking the
// difference of two totals keeps rounding from adding up: with 1/60 second steps at 22050 a
// second, one frame gives 367 and two give 735, so the second step gets 368.
std::size_t AudioFramesThrough(long frames, double dt, int rate) {
    // A negative total could not be turned into an unsigned size.
    if (frames <= 0) return 0;
    // A hair over, so a whole number of frames that floating point lands just under still counts.
    return static_cast<std::size_t>(std::floor(double(frames) * dt * rate + 1e-6));
}

// Never returns null: with no device or no context the silent backend takes over, and the
// half-opened AlDevice cleans up after itself on return.
std::unique_ptr<AudioBackend> OpenAudioBackend() {
    auto device = std::make_shared<AlDevice>();
    // Null asks for the system's default sound device.
    device->device = alcOpenDevice(nullptr);
    if (!device->device) {
        Log("audio: no sound device could be opened; the game plays without sound");
        return MakeSilentAudioBackend();
    }
    device->context = alcCreateContext(device->device, nullptr);
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        Log("audio: the sound device did not start; the game plays without sound");
        return MakeSilentAudioBackend();
    }
    return std::make_unique<AlBackend>(std::move(device));
}

}  // namespace engine
