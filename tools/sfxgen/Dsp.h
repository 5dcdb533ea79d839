// The sound generator's building blocks: a seeded noise source, oscillators, filters, envelopes, a
// stereo reverb and the tools that make loops seamless. Everything works on float samples at
// 44.1 kHz; every clip is a pure function of its code and seeds.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace sfx {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

using Mono = std::vector<float>;

struct Stereo {
    Mono l, r;
    explicit Stereo(std::size_t n = 0) : l(n, 0.0f), r(n, 0.0f) {}
    std::size_t size() const { return l.size(); }
};

inline std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kRate));
}
inline double DbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}
// Frequency of a MIDI note (69 = A4 = 440 Hz).
inline double NoteHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// A small, fast, seeded generator (xorshift64*): the same seed gives the same sound.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {
        if (s_ == 0) s_ = 1;
    }
    std::uint64_t Next() {
        s_ ^= s_ >> 12;
        s_ ^= s_ << 25;
        s_ ^= s_ >> 27;
        return s_ * 2685821657736338717ull;
    }
    double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double Bipolar() { return 2 * Uniform() - 1; }                                               // [-1, 1)
    double Range(double a, double b) { return a + (b - a) * Uniform(); }

private:
    std::uint64_t s_;
};

// Pink noise (-3 dB per octave) from white noise.
class PinkNoise {
public:
    float Next(Rng& rng);

private:
    double b0_ = 0, b1_ = 0, b2_ = 0, b3_ = 0, b4_ = 0, b5_ = 0, b6_ = 0;
};

// A second-order filter section (the usual audio-cookbook shapes). Coefficients can be changed
// while it runs, for sweeps.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass, Peak, LowShelf, HighShelf };
    Biquad() = default;
    Biquad(Kind kind, double hz, double q, double gainDb = 0) { Set(kind, hz, q, gainDb); }
    void Set(Kind kind, double hz, double q, double gainDb = 0);
    float Process(float x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return static_cast<float>(y);
    }
    void Reset() { z1_ = z2_ = 0; }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

inline Biquad LowPass(double hz, double q = 0.707) {
    return Biquad(Biquad::Kind::LowPass, hz, q);
}
inline Biquad HighPass(double hz, double q = 0.707) {
    return Biquad(Biquad::Kind::HighPass, hz, q);
}
// Band-pass with 0 dB at its centre.
inline Biquad BandPass(double hz, double q) {
    return Biquad(Biquad::Kind::BandPass, hz, q);
}

// A one-pole low-pass (smoothing) filter.
class OnePole {
public:
    explicit OnePole(double hz = 1000) { SetHz(hz); }
    void SetHz(double hz) { a_ = std::exp(-kTwoPi * hz / kRate); }
    float Process(float x) {
        y_ = x + a_ * (y_ - x);
        return static_cast<float>(y_);
    }

private:
    double a_ = 0, y_ = 0;
};

// A sinusoidal resonator excited by its input: one mode of a struck or scraped object.
class Resonator {
public:
    Resonator(double hz, double decaySeconds);
    float Process(float x) {
        const double y = x + c1_ * y1_ - c2_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y * norm_);
    }

private:
    double c1_, c2_, norm_, y1_ = 0, y2_ = 0;
};

// Oscillators keep their phase in cycles [0, 1); band-limited saw and square (polyBLEP).
class Osc {
public:
    explicit Osc(double phase = 0) : phase_(phase) {}
    float Sine(double hz) { return static_cast<float>(std::sin(kTwoPi * Advance(hz))); }
    float Saw(double hz);
    float Square(double hz, double width = 0.5);
    float Triangle(double hz);
    double phase() const { return phase_; }

private:
    double Advance(double hz) {
        const double p = phase_;
        phase_ += hz / kRate;
        phase_ -= std::floor(phase_);
        return p;
    }
    double phase_;
};

// Envelopes, t in seconds from the start of the sound.
inline double Decay(double t, double tau) {
    return t < 0 ? 0 : std::exp(-t / tau);
}
// A linear attack, then an exponential decay.
inline double Hit(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}
// Attack, sustain at 1, release: a note held for `hold` seconds after its attack.
double Note(double t, double attack, double hold, double release);
// A smooth 0 -> 1 step between a and b.
double Smooth(double x, double a, double b);

// A stereo room reverb (parallel damped combs into series all-passes, per channel).
class Reverb {
public:
    Reverb(double roomSize, double damping, double width);
    void Process(float inL, float inR, float& outL, float& outR);

private:
    struct Comb {
        std::vector<float> buf;
        std::size_t at = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> buf;
        std::size_t at = 0;
    };
    std::vector<Comb> combsL_, combsR_;
    std::vector<AllPass> allL_, allR_;
    float feedback_, damp_, wet1_, wet2_;
};

// Mixing helpers. `AddAt` adds `src` times `gain` into `dst` from sample `at`; with `wrap` the part
// past the end continues at the start (for loops).
void AddAt(Mono& dst, const Mono& src, std::size_t at, float gain = 1, bool wrap = false);
void AddAt(Stereo& dst, const Mono& src, std::size_t at, float gain, float pan, bool wrap);
// Scales so the largest magnitude is `peakDb` dBFS (nothing when silent).
void NormalisePeak(Mono& x, double peakDb);
void NormalisePeak(Stereo& x, double peakDb);
void FadeIn(Mono& x, double seconds);
void FadeOut(Mono& x, double seconds);
// A gentle soft clip (tanh) of a signal scaled by `drive`.
void Saturate(Mono& x, double drive);

// Runs a stateful process over a loop as if it had always been looping: a first pass warms the
// state up on the loop, the second pass writes the output, so the state at the end meets the state
// at the start and the loop joins without a seam.
void ProcessLoop(Mono& x, const std::function<float(float)>& process);

}  // namespace sfx
