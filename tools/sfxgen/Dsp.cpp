/*
 * Makes and shapes sound one sample at a time, then mixes and levels whole buffers. The noise
 * source, filters, oscillators and reverb keep their past in member variables, so samples must be
 * fed in order and each signal needs its own object. The envelope functions hold no state and
 * depend on their arguments alone. The buffer helpers work in place and never change a buffer's
 * length, which lets callers layer parts by sample index.
 */
#include "Dsp.h"

#include <algorithm>

namespace sfx {

// Sums leaky integrators with staggered decay rates, all fed the same white sample, so their
// overlapping slopes approximate the pink spectrum.
float PinkNoise::Next(Rng& rng) {
    const double w = rng.Bipolar();
    b0_ = 0.99886 * b0_ + w * 0.0555179;
    b1_ = 0.99332 * b1_ + w * 0.0750759;
    b2_ = 0.96900 * b2_ + w * 0.1538520;
    b3_ = 0.86650 * b3_ + w * 0.3104856;
    b4_ = 0.55000 * b4_ + w * 0.5329522;
    b5_ = -0.7616 * b5_ - w * 0.0168980;
    const double y = b0_ + b1_ + b2_ + b3_ + b4_ + b5_ + b6_ + w * 0.5362;
    // Set after the sum, so this term reaches the output one sample late.
    b6_ = w * 0.115926;
    return static_cast<float>(y * 0.11);
}

// Replaces only the coefficients and leaves z1_ and z2_ alone, so a sweep can call it mid-signal
// without restarting the filter. q must not be zero.
void Biquad::Set(Kind kind, double hz, double q, double gainDb) {
    // Keeps w strictly between 0 and pi, where sw is positive; the upper limit is 21609 Hz.
    hz = std::clamp(hz, 10.0, 0.49 * kRate);
    const double w = kTwoPi * hz / kRate;
    const double cw = std::cos(w), sw = std::sin(w);
    const double alpha = sw / (2 * q);
    // Divides by 40, not 20, because A is the square root of the linear gain: a Peak of 8 dB has A
    // = 1.585 and reaches A * A = 2.512 at its centre.
    const double A = std::pow(10.0, gainDb / 40);
    double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (kind) {
        case Kind::LowPass:
            b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case Kind::HighPass:
            b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case Kind::BandPass:
            b0 = alpha, b1 = 0, b2 = -alpha;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case Kind::Peak:
            b0 = 1 + alpha * A, b1 = -2 * cw, b2 = 1 - alpha * A;
            a0 = 1 + alpha / A, a1 = -2 * cw, a2 = 1 - alpha / A;
            break;
        case Kind::LowShelf: {
            const double s = 2 * std::sqrt(A) * alpha;
            b0 = A * ((A + 1) - (A - 1) * cw + s), b1 = 2 * A * ((A - 1) - (A + 1) * cw);
            b2 = A * ((A + 1) - (A - 1) * cw - s);
            a0 = (A + 1) + (A - 1) * cw + s, a1 = -2 * ((A - 1) + (A + 1) * cw);
            a2 = (A + 1) + (A - 1) * cw - s;
            break;
        }
        case Kind::HighShelf: {
            const double s = 2 * std::sqrt(A) * alpha;
            b0 = A * ((A + 1) + (A - 1) * cw + s), b1 = -2 * A * ((A - 1) + (A + 1) * cw);
            b2 = A * ((A + 1) + (A - 1) * cw - s);
            a0 = (A + 1) - (A - 1) * cw + s, a1 = 2 * ((A - 1) - (A + 1) * cw);
            a2 = (A + 1) - (A - 1) * cw - s;
            break;
        }
    }
    // Process has no a0 term, so everything is scaled to make a0 equal 1.
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

Resonator::Resonator(double hz, double decaySeconds) {
    // Per-sample decay: after decaySeconds the ringing has fallen to 1/e, about 37%. decaySeconds
    // must be above zero.
    const double r = std::exp(-1.0 / (decaySeconds * kRate));
    const double w = kTwoPi * std::min(hz, 0.49 * kRate) / kRate;
    c1_ = 2 * r * std::cos(w);
    c2_ = r * r;
    // About unit gain at resonance, so modes of different pitch mix at the levels they are given.
    norm_ = (1 - r) * 2 * std::sin(w);
}

namespace {

// The polyBLEP correction of a step at phase 0 for an oscillator advancing `dt` per sample.
double Blep(double t, double dt) {
    // Just after the step the correction runs from -1 up to 0; just before it, from 0 up to 1.
    // Subtracted from a saw at p = 0, it turns -1 into 0, the middle of the jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

float Osc::Saw(double hz) {
    const double dt = hz / kRate;
    const double p = Advance(hz);
    return static_cast<float>(2 * p - 1 - Blep(p, dt));
}

float Osc::Square(double hz, double width) {
    const double dt = hz / kRate;
    const double p = Advance(hz);
    double v = p < width ? 1 : -1;
    v += Blep(p, dt);
    // Phase measured from the falling edge, wrapped into [0, 1): p = 0.1 with width 0.25 gives
    // -0.15, which becomes 0.85.
    double q = p - width;
    q -= std::floor(q);
    v -= Blep(q, dt);
    return static_cast<float>(v);
}

// Has corners but no jumps, so it needs no Blep; it starts at -1 and peaks at 1 at half a cycle.
float Osc::Triangle(double hz) {
    const double p = Advance(hz);
    return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
}

double Note(double t, double attack, double hold, double release) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    if (t < attack + hold) return 1;
    // release is a time constant, not a length: the level is still 37% after that long and never
    // quite reaches zero.
    return std::exp(-(t - attack - hold) / release);
}

// a and b must differ, since their difference is the divisor.
double Smooth(double x, double a, double b) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

Reverb::Reverb(double roomSize, double damping, double width) {
    static const int combs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int alls[] = {556, 441, 341, 225};
    // The right channel's delays are 23 samples longer, which is the only thing that makes the two
    // sides differ.
    const int spread = 23;
    for (int c : combs) {
        combsL_.push_back({std::vector<float>(static_cast<std::size_t>(c), 0.0f)});
        combsR_.push_back({std::vector<float>(static_cast<std::size_t>(c + spread), 0.0f)});
    }
    for (int a : alls) {
        allL_.push_back({std::vector<float>(static_cast<std::size_t>(a), 0.0f)});
        allR_.push_back({std::vector<float>(static_cast<std::size_t>(a + spread), 0.0f)});
    }
    // Must stay below 1 or the combs would build up without end; roomSize 1 gives 0.98.
    feedback_ = static_cast<float>(0.7 + 0.28 * roomSize);
    damp_ = static_cast<float>(0.4 * damping);
    // Width 1 gives 0.5 and 0, keeping the sides apart; width 0 gives 0.25 and 0.25, so both
    // outputs are equal.
    wet1_ = static_cast<float>(0.5 * (width / 2 + 0.5));
    wet2_ = static_cast<float>(0.5 * ((1 - width) / 2));
}

// Outputs only the reverberated signal; the caller mixes in the dry sound.
void Reverb::Process(float inL, float inR, float& outL, float& outR) {
    const float input = (inL + inR) * 0.015f;
    auto run = [&](std::vector<Comb>& combs, std::vector<AllPass>& alls) {
        float out = 0;
        for (Comb& c : combs) {
            // Read before being overwritten, so the delay equals the buffer's length.
            const float y = c.buf[c.at];
            c.store = y * (1 - damp_) + c.store * damp_;
            c.buf[c.at] = input + c.store * feedback_;
            if (++c.at == c.buf.size()) c.at = 0;
            out += y;
        }
        for (AllPass& a : alls) {
            const float b = a.buf[a.at];
            a.buf[a.at] = out + b * 0.5f;
            out = b - out;
            if (++a.at == a.buf.size()) a.at = 0;
        }
        return out;
    };
    const float l = run(combsL_, allL_);
    const float r = run(combsR_, allR_);
    outL = l * wet1_ + r * wet2_;
    outR = r * wet1_ + l * wet2_;
}

void AddAt(Mono& dst, const Mono& src, std::size_t at, float gain, bool wrap) {
    // Also protects the modulo below from a zero size.
    if (dst.empty()) return;
    for (std::size_t i = 0; i < src.size(); ++i) {
        std::size_t j = at + i;
        if (j >= dst.size()) {
            if (!wrap) break;
            // Modulo rather than one subtraction, so a source longer than the loop can wrap
            // several times. With 10 samples and at = 8, four source samples land on 8, 9, 0 and
            // 1.
            j %= dst.size();
        }
        dst[j] += gain * src[i];
    }
}

void AddAt(Stereo& dst, const Mono& src, std::size_t at, float gain, float pan, bool wrap) {
    // Equal-power pan, -1 left .. 1 right.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * kPi / 4;
    // The root of 2 makes the centre unity gain on both sides; a hard pan reaches 1.414 on one
    // side.
    AddAt(dst.l, src, at, gain * static_cast<float>(std::cos(angle) * std::sqrt(2.0)), wrap);
    AddAt(dst.r, src, at, gain * static_cast<float>(std::sin(angle) * std::sqrt(2.0)), wrap);
}

namespace {

float Peak(const Mono& x) {
    float peak = 0;
    for (float v : x)
        peak = std::max(peak, std::fabs(v));
    return peak;
}

void Scale(Mono& x, float k) {
    for (float& v : x)
        v *= k;
}

}  // namespace

void NormalisePeak(Mono& x, double peakDb) {
    const float peak = Peak(x);
    if (peak > 0) Scale(x, static_cast<float>(DbToGain(peakDb) / peak));
}

void NormalisePeak(Stereo& x, double peakDb) {
    // One shared gain for both channels preserves the stereo balance.
    const float peak = std::max(Peak(x.l), Peak(x.r));
    if (peak <= 0) return;
    const float k = static_cast<float>(DbToGain(peakDb) / peak);
    Scale(x.l, k);
    Scale(x.r, k);
}

void FadeIn(Mono& x, double seconds) {
    const std::size_t n = std::min(x.size(), Samples(seconds));
    for (std::size_t i = 0; i < n; ++i)
        x[i] *= static_cast<float>(Smooth(double(i), 0, double(n)));
}

// Mirrors FadeIn from the end, so the last sample becomes exactly zero; a fade longer than the
// sound is cut to its length.
void FadeOut(Mono& x, double seconds) {
    const std::size_t n = std::min(x.size(), Samples(seconds));
    for (std::size_t i = 0; i < n; ++i)
        x[x.size() - 1 - i] *= static_cast<float>(Smooth(double(i), 0, double(n)));
}

void Saturate(Mono& x, double drive) {
    for (float& v : x)
        v = static_cast<float>(std::tanh(drive * v));
}

void ProcessLoop(Mono& x, const std::function<float(float)>& process) {
    // Results are dropped and x stays unchanged, so the second pass reads the same input. The
    // state must live outside the call, for instance in filters captured by reference.
    for (float v : x)
        process(v);
    for (float& v : x)
        v = process(v);
}

}  // namespace sfx
