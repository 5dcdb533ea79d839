// The sound effects: rolling and grinding loops, landings and take-offs for each ride, the slam,
// pickups, jingles, hazards and the menus' clicks. Peak levels are planned so that many sounds can
// play at once without clipping: loops sit between -18 and -14 dBFS, one-shots at -6 to -9 dBFS,
// clicks at -12 dBFS.
#include <algorithm>
#include <cmath>

#include "Clips.h"

namespace sfx {

namespace {

// ---- Small building blocks.

Mono Silence(double seconds) {
    return Mono(Samples(seconds), 0.0f);
}

// 1 until `from`, then dying away.
double Release(double t, double from, double tau) {
    return t < from ? 1 : std::exp(-(t - from) / tau);
}

double Time(std::size_t i) {
    return double(i) / kRate;
}

Mono White(std::size_t n, Rng& rng) {
    Mono x(n);
    for (float& v : x)
        v = static_cast<float>(rng.Bipolar());
    return x;
}

Mono Pink(std::size_t n, Rng& rng) {
    PinkNoise pink;
    Mono x(n);
    for (float& v : x)
        v = pink.Next(rng);
    return x;
}

// Runs a chain of filters over a one-shot sound.
Mono Filtered(Mono x, std::vector<Biquad> chain) {
    for (float& v : x)
        for (Biquad& f : chain)
            v = f.Process(v);
    return x;
}

// Runs a chain of filters over a loop, so the filtered loop joins without a seam.
Mono FilteredLoop(Mono x, std::vector<Biquad> chain) {
    ProcessLoop(x, [&](float v) {
        for (Biquad& f : chain)
            v = f.Process(v);
        return v;
    });
    return x;
}

// Multiplies by an envelope of time.
void Shape(Mono& x, const std::function<double(double)>& env) {
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] *= static_cast<float>(env(Time(i)));
}

Mono Sum(std::initializer_list<std::pair<float, const Mono*>> layers) {
    std::size_t n = 0;
    for (const auto& l : layers)
        n = std::max(n, l.second->size());
    Mono out(n, 0.0f);
    for (const auto& l : layers)
        AddAt(out, *l.second, 0, l.first);
    return out;
}

// A periodic modulation of a loop of n samples: 1 + the sum of sines with whole numbers of cycles
// per loop (so the modulation joins too).
struct Wobble {
    int cycles;
    double depth, phase;
};
double LoopWobble(std::size_t i, std::size_t n, std::initializer_list<Wobble> parts) {
    double m = 1;
    for (const Wobble& w : parts)
        m += w.depth * std::sin(kTwoPi * (w.cycles * double(i) / double(n) + w.phase));
    return m;
}

// One vibrating mode of a struck object.
struct Mode {
    double hz, decay, gain;
};

// Rings a set of modes with an excitation signal; each mode peaks at its gain.
Mono Ring(const Mono& excite, std::initializer_list<Mode> modes, bool loop = false) {
    Mono out(excite.size(), 0.0f);
    for (const Mode& m : modes) {
        Resonator r(m.hz, m.decay);
        Mono part = excite;
        if (loop)
            ProcessLoop(part, [&](float v) { return r.Process(v); });
        else
            for (float& v : part)
                v = r.Process(v);
        NormalisePeak(part, 20 * std::log10(m.gain));
        AddAt(out, part, 0);
    }
    return out;
}

// A short noise burst: the excitation of a knock or click.
Mono Burst(double seconds, double tau, Rng& rng) {
    Mono x = White(Samples(seconds), rng);
    Shape(x, [&](double t) { return Hit(t, 0.0003, tau); });
    return x;
}

// A low body thump: a sine that falls in pitch.
Mono Thump(double seconds, double fromHz, double toHz, double sweepTau, double decayTau,
           double attack = 0.002) {
    Mono x(Samples(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = Time(i);
        const double hz = toHz + (fromHz - toHz) * std::exp(-t / sweepTau);
        phase += hz / kRate;
        x[i] = static_cast<float>(std::sin(kTwoPi * phase) * Hit(t, attack, decayTau));
    }
    return x;
}

// A bell-like tone: inharmonic partials, the higher ones dying sooner.
Mono Bell(double seconds, double hz, double decay, std::initializer_list<Mode> partials) {
    Mono x(Samples(seconds), 0.0f);
    for (const Mode& p : partials) {
        const double f = hz * p.hz;
        if (f > 0.45 * kRate) continue;
        for (std::size_t i = 0; i < x.size(); ++i) {
            const double t = Time(i);
            x[i] += static_cast<float>(p.gain * std::sin(kTwoPi * f * t) * Hit(t, 0.002, decay * p.decay));
        }
    }
    return x;
}

// A glassy chime: the partials of a small struck bar.
Mono Chime(double seconds, double hz, double decay) {
    return Bell(seconds, hz, decay, {{1, 1, 1}, {2.0, 0.55, 0.35}, {3.01, 0.3, 0.12}, {4.17, 0.22, 0.1}});
}

// Grains scattered over [t0, t1) of a sound: `grain` makes each one (given its index), `gain` its
// level. With `wrap` grains that run past the end continue at the start (loops).
void Scatter(Mono& dst, Rng& rng, int count, double t0, double t1,
             const std::function<Mono(int, Rng&)>& grain, const std::function<double(double)>& gain,
             bool wrap = false) {
    for (int k = 0; k < count; ++k) {
        const double t = rng.Range(t0, t1);
        const Mono g = grain(k, rng);
        AddAt(dst, g, Samples(t), static_cast<float>(gain(t)), wrap);
    }
}

// Ends a one-shot cleanly and sets its planned peak.
Clip Finish(Mono x, double peakDb) {
    FadeOut(x, 0.012);
    NormalisePeak(x, peakDb);
    return MonoClip(std::move(x));
}

// Sets a loop's planned peak (its ends already join).
Clip FinishLoop(Mono x, double peakDb) {
    NormalisePeak(x, peakDb);
    return MonoClip(std::move(x));
}

// ---- Rolling loops: what the ride sounds like on the ground, speed following through pitch.

Clip RollingSnow() {
    Rng rng(11);
    const std::size_t n = Samples(3.0);
    Mono hiss = FilteredLoop(White(n, rng), {HighPass(1400), BandPass(3800, 0.45), LowPass(9000)});
    Mono body = FilteredLoop(Pink(n, rng), {BandPass(700, 0.6)});
    Mono rumble = FilteredLoop(Pink(n, rng), {LowPass(260)});
    // Packed snow crunches under the edge: a dense train of tiny grains.
    Mono crunch(n, 0.0f);
    Scatter(
        crunch, rng, 900, 0, 3.0, [](int, Rng& r) { return Burst(0.006, r.Range(0.0006, 0.0018), r); },
        [&](double) { return rng.Range(0.1, 1.0); }, true);
    crunch = FilteredLoop(std::move(crunch), {BandPass(1600, 0.7)});
    Mono out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double swell = LoopWobble(i, n, {{1, 0.18, 0.1}, {2, 0.1, 0.6}, {5, 0.07, 0.3}});
        const double carve = LoopWobble(i, n, {{3, 0.25, 0.8}, {7, 0.1, 0.2}});
        out[i] = static_cast<float>(swell * (1.0 * hiss[i] + 0.6 * crunch[i]) + carve * 0.9 * body[i] +
                                    0.5 * rumble[i]);
    }
    return FinishLoop(std::move(out), -18);
}

Clip RollingSki() {
    Rng rng(12);
    const std::size_t n = Samples(3.0);
    // Two thin edges: a brighter, narrower hiss than a board's, with a little chatter.
    Mono edgeA = FilteredLoop(White(n, rng), {BandPass(5200, 1.3)});
    Mono edgeB = FilteredLoop(White(n, rng), {BandPass(7400, 1.6)});
    Mono body = FilteredLoop(Pink(n, rng), {BandPass(1100, 0.9)});
    Mono out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double chatter = LoopWobble(i, n, {{27, 0.12, 0}, {41, 0.08, 0.3}});
        const double swell = LoopWobble(i, n, {{2, 0.2, 0.2}, {3, 0.12, 0.7}});
        out[i] = static_cast<float>(swell * chatter * (edgeA[i] + 0.7 * edgeB[i]) +
                                    LoopWobble(i, n, {{1, 0.3, 0.5}}) * 0.8 * body[i]);
    }
    return FinishLoop(std::move(out), -18);
}

Clip RollingSled() {
    Rng rng(13);
    const std::size_t n = Samples(3.0);
    // A plastic dish: a broad, lower swish with the shell's hollow resonances.
    Mono swish = FilteredLoop(Pink(n, rng), {BandPass(650, 0.7), Biquad(Biquad::Kind::Peak, 420, 4, 8),
                                             Biquad(Biquad::Kind::Peak, 1080, 5, 6)});
    Mono hiss = FilteredLoop(White(n, rng), {BandPass(3000, 0.6)});
    Mono bumps(n, 0.0f);
    Scatter(
        bumps, rng, 9, 0, 3.0, [](int, Rng& r) { return Thump(0.15, r.Range(120, 160), 70, 0.02, 0.04); },
        [&](double) { return rng.Range(0.3, 0.8); }, true);
    Mono out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double sway = LoopWobble(i, n, {{2, 0.3, 0.1}, {3, 0.15, 0.5}});
        out[i] = static_cast<float>(sway * swish[i] * 1.4 + 0.35 * hiss[i] + 0.5 * bumps[i]);
    }
    return FinishLoop(std::move(out), -17);
}

Clip RollingGravel() {
    Rng rng(14);
    const double seconds = 2.0;
    const std::size_t n = Samples(seconds);
    // Knobbly tyres on grit: many small stones, a low tyre roar and a faint freewheel ticking.
    Mono crunch(n, 0.0f);
    Scatter(
        crunch, rng, 1100, 0, seconds,
        [](int, Rng& r) {
            Mono g = Burst(0.008, r.Range(0.0005, 0.002), r);
            return Filtered(std::move(g), {BandPass(r.Range(1200, 5200), 2.0)});
        },
        [&](double) { return std::pow(rng.Uniform(), 2.0); }, true);
    Mono roar = FilteredLoop(Pink(n, rng), {LowPass(380), HighPass(50)});
    Mono ticks(n, 0.0f);
    for (int k = 0; k < 30; ++k)  // 15 clicks a second of the hub's pawls
        AddAt(ticks, Ring(Burst(0.02, 0.0004, rng), {{4100, 0.004, 1}, {6300, 0.003, 0.6}}),
              Samples(k * seconds / 30), 1, true);
    Mono out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double tread = LoopWobble(i, n, {{70, 0.2, 0}});  // the tread's knobs, 35 a second
        out[i] = static_cast<float>(1.1 * crunch[i] + tread * 1.2 * roar[i] + 0.12 * ticks[i]);
    }
    return FinishLoop(std::move(out), -17);
}

Clip RollingTarmac() {
    Rng rng(15);
    const double seconds = 2.4;
    const std::size_t n = Samples(seconds);
    // A smooth street: a steady low roar, fine grit, and a joint in the road now and then.
    Mono roar = FilteredLoop(Pink(n, rng), {LowPass(1100), BandPass(300, 0.5)});
    Mono grit = FilteredLoop(White(n, rng), {HighPass(2500), LowPass(7000)});
    Mono joints(n, 0.0f);
    for (double t : {0.3, 1.5}) {
        Mono thump = Thump(0.1, 140, 80, 0.01, 0.025);
        AddAt(joints, thump, Samples(t), 1, true);
        AddAt(joints, thump, Samples(t + 0.045), 0.7f, true);  // front wheels, then the back
    }
    Mono out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double swell = LoopWobble(i, n, {{1, 0.1, 0.3}, {3, 0.06, 0.1}});
        out[i] = static_cast<float>(swell * roar[i] * 2.2 + 0.12 * grit[i] + 0.35 * joints[i]);
    }
    return FinishLoop(std::move(out), -18);
}

// ---- Grinding.

// A grind loop: noise scraped through the resonances of the metal, with stick-slip bursts.
Mono GrindLoop(std::uint64_t seed, double seconds, std::initializer_list<Mode> modes, double sizzle,
               double slipRate) {
    Rng rng(seed);
    const std::size_t n = Samples(seconds);
    Mono scrape = White(n, rng);
    // Stick-slip: the contact grabs and lets go many times a second.
    Mono slips(n, 0.0f);
    const int count = static_cast<int>(slipRate * seconds);
    Scatter(
        slips, rng, count, 0, seconds,
        [](int, Rng& r) {
            Mono g(Samples(0.03));
            const double tau = r.Range(0.004, 0.012);
            for (std::size_t i = 0; i < g.size(); ++i)
                g[i] = static_cast<float>(Hit(Time(i), 0.001, tau));
            return g;
        },
        [&](double) { return rng.Range(0.2, 1.0); }, true);
    Mono excite(n);
    for (std::size_t i = 0; i < n; ++i)
        excite[i] = scrape[i] * (0.35f + slips[i]);
    Mono metal = Ring(excite, modes, true);
    Mono hiss = FilteredLoop(excite, {HighPass(5000), LowPass(11000)});
    Mono grumble = FilteredLoop(Pink(n, rng), {BandPass(170, 1.0)});
    Mono out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double sway = LoopWobble(i, n, {{2, 0.15, 0.2}, {5, 0.08, 0.7}});
        out[i] = static_cast<float>(sway * (metal[i] * 1.0 + sizzle * hiss[i]) + 0.5 * grumble[i]);
    }
    return out;
}

Clip GrindLedge() {
    // A board's edge on a metal coping: bright, dense modes and plenty of sizzle.
    Mono x = GrindLoop(21, 2.0,
                       {{1230, 0.06, 1.0},
                        {1870, 0.05, 0.8},
                        {2710, 0.04, 0.9},
                        {3560, 0.035, 0.7},
                        {4890, 0.03, 0.6},
                        {6320, 0.025, 0.45},
                        {8150, 0.02, 0.3}},
                       0.25, 90);
    return FinishLoop(std::move(x), -12);
}

Clip GrindRail() {
    // A round rail rings more: a tube's modes, lower and longer.
    Mono x = GrindLoop(22, 2.0, {{700, 0.25, 1.0}, {1932, 0.18, 0.8}, {3780, 0.12, 0.55}, {6251, 0.08, 0.35}},
                       0.2, 60);
    return FinishLoop(std::move(x), -14);
}

Clip RailHit() {
    Rng rng(23);
    Mono strike = Burst(0.9, 0.002, rng);
    Mono ring = Ring(strike, {{520, 0.6, 1.0}, {1435, 0.4, 0.8}, {2808, 0.25, 0.6}, {4644, 0.15, 0.45}});
    Mono knock = Thump(0.9, 180, 90, 0.01, 0.03);
    Mono click = Filtered(Burst(0.9, 0.0015, rng), {HighPass(2500)});
    return Finish(Sum({{1.0f, &ring}, {0.6f, &knock}, {0.3f, &click}}), -9);
}

// ---- Landings and take-offs.

// Packed snow giving way under a landing: a short crunch.
Mono SnowCrunch(double seconds, double tau, Rng& rng) {
    Mono x = Filtered(Pink(Samples(seconds), rng), {LowPass(2600), HighPass(200)});
    Mono grains(x.size(), 0.0f);
    Scatter(
        grains, rng, 60, 0, std::min(seconds, tau * 4),
        [](int, Rng& r) { return Burst(0.005, r.Range(0.0005, 0.0015), r); }, [](double) { return 1.0; });
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = static_cast<float>((x[i] * 1.5 + 0.4 * grains[i]) * Hit(Time(i), 0.002, tau));
    return x;
}

// Snow thrown up by a take-off: a hiss that rises.
Mono Spray(double seconds, double delay, double tau, Rng& rng) {
    Mono x = White(Samples(seconds), rng);
    Biquad bp;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = Time(i) - delay;
        bp.Set(Biquad::Kind::BandPass, 2500 + 4000 * Smooth(t, 0, 0.15), 1.2);
        x[i] = static_cast<float>(bp.Process(x[i]) * Hit(t, 0.012, tau));
    }
    return x;
}

Clip LandSnow() {
    Rng rng(31);
    const double s = 0.5;
    Mono thud = Thump(s, 110, 48, 0.03, 0.08);
    Mono crunch = SnowCrunch(s, 0.07, rng);
    Mono spray = Spray(s, 0.01, 0.1, rng);
    return Finish(Sum({{1.0f, &thud}, {0.8f, &crunch}, {0.25f, &spray}}), -8);
}

Clip LandSki() {
    Rng rng(32);
    const double s = 0.5;
    // Two skis touch down a moment apart.
    Mono out = Silence(s);
    for (double at : {0.0, 0.022}) {
        Mono thud = Thump(s - at, 130, 60, 0.02, 0.05);
        Mono slap = Ring(Burst(s - at, 0.0012, rng), {{1250, 0.02, 1.0}, {2300, 0.015, 0.6}});
        AddAt(out, thud, Samples(at), 0.8f);
        AddAt(out, slap, Samples(at), 0.5f);
    }
    Mono crunch = SnowCrunch(s, 0.06, rng);
    Mono spray = Spray(s, 0.02, 0.12, rng);
    return Finish(Sum({{1.0f, &out}, {0.7f, &crunch}, {0.35f, &spray}}), -8);
}

Clip LandSled() {
    Rng rng(33);
    const double s = 0.5;
    // A hollow plastic dish: a resonant bonk.
    Mono bonk = Ring(Burst(s, 0.003, rng), {{190, 0.09, 1.0}, {430, 0.06, 0.7}, {870, 0.04, 0.4}});
    Mono thud = Thump(s, 100, 50, 0.03, 0.07);
    Mono crunch = SnowCrunch(s, 0.06, rng);
    return Finish(Sum({{1.0f, &bonk}, {0.7f, &thud}, {0.6f, &crunch}}), -8);
}

Clip LandSnowskate() {
    Rng rng(34);
    const double s = 0.5;
    // A wooden deck slaps the snow.
    Mono clack = Ring(Burst(s, 0.0015, rng), {{650, 0.03, 1.0}, {1480, 0.025, 0.8}, {2300, 0.02, 0.5}});
    Mono thud = Thump(s, 105, 50, 0.03, 0.07);
    Mono crunch = SnowCrunch(s, 0.06, rng);
    return Finish(Sum({{0.8f, &clack}, {1.0f, &thud}, {0.7f, &crunch}}), -8);
}

// A chain slapping the frame: a few bright metal ticks close together.
Mono ChainRattle(double seconds, double t0, double t1, int count, Rng& rng) {
    Mono out = Silence(seconds);
    Scatter(
        out, rng, count, t0, t1,
        [](int, Rng& r) {
            return Ring(Burst(0.08, 0.0004, r),
                        {{r.Range(2800, 3400), 0.012, 1}, {r.Range(4500, 5200), 0.008, 0.7}});
        },
        [&](double t) { return 1.0 - 0.6 * (t - t0) / (t1 - t0); });
    return out;
}

Clip LandBmx() {
    Rng rng(35);
    const double s = 0.55;
    Mono thud = Thump(s, 85, 42, 0.04, 0.1);
    Mono tyre = Ring(Burst(s, 0.004, rng), {{140, 0.1, 1.0}, {310, 0.05, 0.4}});
    Mono rattle = ChainRattle(s, 0.005, 0.14, 7, rng);
    Mono frame = Ring(Burst(s, 0.001, rng), {{910, 0.2, 1.0}, {2240, 0.12, 0.5}});
    Mono grit = SnowCrunch(s, 0.05, rng);
    return Finish(Sum({{1.0f, &thud}, {0.6f, &tyre}, {0.35f, &rattle}, {0.08f, &frame}, {0.45f, &grit}}), -8);
}

// The tail of a board snapping down: a knock and its thump.
Mono Pop(double seconds, std::initializer_list<Mode> wood, double knockGain, Rng& rng) {
    Mono knock = Ring(Burst(seconds, 0.0012, rng), wood);
    Mono thump = Thump(seconds, 160, 90, 0.01, 0.03);
    return Sum({{static_cast<float>(knockGain), &knock}, {0.6f, &thump}});
}

Clip OllieSnow() {
    Rng rng(41);
    const double s = 0.4;
    Mono pop = Pop(s, {{900, 0.022, 1.0}, {1900, 0.016, 0.6}, {3100, 0.01, 0.3}}, 0.8, rng);
    Mono spray = Spray(s, 0.02, 0.08, rng);
    return Finish(Sum({{1.0f, &pop}, {0.6f, &spray}}), -9);
}

Clip OllieSnowskate() {
    Rng rng(42);
    const double s = 0.4;
    // A wooden deck: a sharp, bright pop.
    Mono pop = Pop(s, {{720, 0.035, 1.0}, {1550, 0.03, 0.8}, {2600, 0.02, 0.5}, {4100, 0.01, 0.3}}, 1.2, rng);
    Mono spray = Spray(s, 0.02, 0.07, rng);
    return Finish(Sum({{1.0f, &pop}, {0.45f, &spray}}), -9);
}

Clip OllieSki() {
    Rng rng(43);
    const double s = 0.4;
    // Both skis unweight: two light ticks, then the spray.
    Mono out = Silence(s);
    for (double at : {0.0, 0.03}) {
        Mono tick = Ring(Burst(s - at, 0.0008, rng), {{1800, 0.015, 1.0}, {3300, 0.01, 0.5}});
        AddAt(out, tick, Samples(at), 0.7f);
    }
    Mono spray = Spray(s, 0.015, 0.09, rng);
    return Finish(Sum({{1.0f, &out}, {0.8f, &spray}}), -9);
}

Clip OllieSled() {
    Rng rng(44);
    const double s = 0.4;
    Mono bonk = Ring(Burst(s, 0.002, rng), {{230, 0.05, 1.0}, {520, 0.035, 0.6}, {1040, 0.02, 0.3}});
    Mono spray = Spray(s, 0.02, 0.06, rng);
    return Finish(Sum({{1.0f, &bonk}, {0.5f, &spray}}), -9);
}

Clip OllieBmx() {
    Rng rng(45);
    const double s = 0.4;
    // A bunny hop: the tyre scuffs off, the chain rattles.
    Mono scuff = Filtered(White(Samples(s), rng), {BandPass(620, 1.5)});
    Shape(scuff, [](double t) { return Hit(t, 0.008, 0.03); });
    Mono rattle = ChainRattle(s, 0.01, 0.09, 5, rng);
    Mono thump = Thump(s, 120, 70, 0.02, 0.035);
    return Finish(Sum({{1.0f, &scuff}, {0.5f, &rattle}, {0.7f, &thump}}), -9);
}

// ---- The slam: the body hits the snow and the rider cries out.

// A short voiced cry: a glottal source through four formants gliding from "ah" to "oh".
Mono Cry(double seconds, Rng& rng) {
    const std::size_t n = Samples(seconds);
    Mono out(n, 0.0f);
    struct Formant {
        double from, to, bandwidth, gain;
    };
    const Formant formants[] = {
        {760, 470, 90, 1.0}, {1280, 820, 110, 0.6}, {2550, 2450, 170, 0.25}, {3350, 3300, 250, 0.12}};
    Biquad filters[4];
    OnePole tilt(5000);
    double phase = 0, lastFlow = 0;
    double jitter = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Time(i);
        const double u = t / seconds;
        // Pitch: a quick rise, then falling away.
        double f0 = 235 + 95 * Smooth(t, 0, 0.09) - 135 * Smooth(t, 0.1, seconds);
        f0 *= 1 + 0.018 * std::sin(kTwoPi * 5.5 * t);
        if (i % 441 == 0) jitter = rng.Range(-0.01, 0.01);
        phase += f0 * (1 + jitter) / kRate;
        phase -= std::floor(phase);
        // The glottal flow (opening slowly, closing sharply) and its change, which is what the
        // lips radiate: a pulse rich in harmonics each cycle.
        const double flow = phase < 0.4    ? 0.5 * (1 - std::cos(kPi * phase / 0.4))
                            : phase < 0.56 ? std::cos(kPi / 2 * (phase - 0.4) / 0.16)
                                           : 0;
        const double breath = rng.Bipolar() * 0.06 * (0.3 + flow);
        const double source = tilt.Process(static_cast<float>((flow - lastFlow) * 40 + breath));
        lastFlow = flow;
        if (i % 32 == 0)
            for (int k = 0; k < 4; ++k) {
                const double hz =
                    formants[k].from + (formants[k].to - formants[k].from) * Smooth(u, 0.2, 0.8);
                filters[k].Set(Biquad::Kind::BandPass, hz, hz / formants[k].bandwidth);
            }
        double v = 0;
        for (int k = 0; k < 4; ++k)
            v += formants[k].gain * filters[k].Process(static_cast<float>(source));
        out[i] = static_cast<float>(v * Note(t, 0.03, seconds * 0.4, 0.07));
    }
    FadeOut(out, 0.08);
    return out;
}

Clip SlamCry() {
    Rng rng(51);
    const double s = 1.0;
    Mono thud = Thump(s, 90, 38, 0.04, 0.13);
    Mono crash = SnowCrunch(s, 0.14, rng);
    Mono spray = Spray(s, 0.0, 0.2, rng);
    Mono cry = Silence(s);
    AddAt(cry, Cry(0.58, rng), Samples(0.05), 1.0f);
    return Finish(Sum({{1.0f, &thud}, {0.9f, &crash}, {0.25f, &spray}, {2.2f, &cry}}), -6);
}

// ---- Pickups and jingles.

Clip TokenChime() {
    const double s = 0.75;
    Mono out = Silence(s);
    AddAt(out, Chime(s, NoteHz(88), 0.35), 0, 0.8f);               // E6
    AddAt(out, Chime(s - 0.07, NoteHz(95), 0.45), Samples(0.07));  // B6
    return Finish(std::move(out), -8);
}

Clip StarChime() {
    Rng rng(61);
    const double s = 1.0;
    Mono out = Silence(s);
    const int notes[] = {84, 88, 91, 96, 100};  // C6 E6 G6 C7 E7
    for (int k = 0; k < 5; ++k) {
        const double at = 0.045 * k;
        AddAt(out, Chime(s - at, NoteHz(notes[k]), 0.28), Samples(at), 0.55f + 0.1f * k);
    }
    // Glitter: tiny high sparkles.
    Scatter(
        out, rng, 40, 0.02, 0.7,
        [](int, Rng& r) {
            return Bell(0.06, r.Range(6000, 11000), 0.012, {{1, 1, 1}});
        },
        [](double t) { return 0.25 * (1 - t / 0.8); });
    return Finish(std::move(out), -9);
}

Clip BoostWhoosh() {
    Rng rng(62);
    const double s = 0.95;
    const std::size_t n = Samples(s);
    Mono noise = White(n, rng);
    Mono out(n);
    Biquad band, low;
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Time(i);
        const double sweep = Smooth(t, 0, 0.55);
        band.Set(Biquad::Kind::BandPass, 350 + 3800 * sweep, 1.8);
        low.Set(Biquad::Kind::LowPass, 180 + 300 * sweep, 0.7);
        const double env = Smooth(t, 0, 0.22) * Release(t, 0.3, 0.22);
        phase += (180 + 600 * sweep) / kRate;
        const double tone = std::sin(kTwoPi * phase) * 0.12 * env;
        out[i] =
            static_cast<float>((band.Process(noise[i]) * 1.4 + low.Process(noise[i]) * 0.5) * env + tone);
    }
    return Finish(std::move(out), -9);
}

// A plucked square-wave lead note, softened.
Mono Lead(double seconds, double hz, double hold, double width = 0.25) {
    Mono x(Samples(seconds));
    Osc osc;
    OnePole soft(4500);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = Time(i);
        const double vib = 1 + 0.006 * std::sin(kTwoPi * 6 * t) * Smooth(t, 0.1, 0.25);
        x[i] = static_cast<float>(soft.Process(osc.Square(hz * vib, width)) * Note(t, 0.004, hold, 0.08));
    }
    return x;
}

Clip ExtraLife() {
    const double s = 1.2;
    Mono out = Silence(s);
    const int notes[] = {79, 84, 88, 91, 96};  // G5 C6 E6 G6 C7
    for (int k = 0; k < 5; ++k) {
        const double at = 0.085 * k;
        const bool last = k == 4;
        AddAt(out, Lead(s - at, NoteHz(notes[k]), last ? 0.45 : 0.05), Samples(at), 0.5f);
        AddAt(out, Chime(s - at, NoteHz(notes[k] + 12), last ? 0.6 : 0.2), Samples(at), 0.3f);
    }
    return Finish(std::move(out), -8);
}

Clip Checkpoint() {
    const double s = 1.1;
    Mono out = Silence(s);
    AddAt(out, Bell(s, NoteHz(81), 0.6, {{1, 1, 1}, {2, 0.6, 0.3}, {2.76, 0.4, 0.15}, {5.4, 0.2, 0.06}}), 0);
    AddAt(out,
          Bell(s - 0.13, NoteHz(86), 0.7, {{1, 1, 1}, {2, 0.6, 0.3}, {2.76, 0.4, 0.15}, {5.4, 0.2, 0.06}}),
          Samples(0.13));
    // A soft chord underneath (D major).
    for (int note : {62, 66, 69}) {
        Mono pad(Samples(s));
        Osc osc;
        for (std::size_t i = 0; i < pad.size(); ++i)
            pad[i] = static_cast<float>(osc.Triangle(NoteHz(note)) * Note(Time(i), 0.08, 0.35, 0.2));
        AddAt(out, pad, Samples(0.1), 0.12f);
    }
    return Finish(std::move(out), -8);
}

// A brass-like note: detuned saws through a filter that opens with the attack.
Mono Brass(double seconds, double hz, double hold) {
    Mono x(Samples(seconds));
    Osc a, b(0.3);
    Biquad lp;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = Time(i);
        const double env = Note(t, 0.025, hold, 0.12);
        if (i % 16 == 0) lp.Set(Biquad::Kind::LowPass, 500 + 3500 * env * Decay(t, 0.6), 1.1);
        const double v = a.Saw(hz * 0.997) + b.Saw(hz * 1.003);
        x[i] = static_cast<float>(lp.Process(static_cast<float>(v * 0.5)) * env);
    }
    return x;
}

Clip Achievement() {
    Rng rng(63);
    const double s = 1.9;
    Mono out = Silence(s);
    const int pickup[] = {67, 72, 76};  // G4 C5 E5
    for (int k = 0; k < 3; ++k)
        AddAt(out, Brass(s, NoteHz(pickup[k]), 0.06), Samples(0.1 * k), 0.6f);
    for (int note : {72, 76, 79, 84})  // the C major chord
        AddAt(out, Brass(s - 0.3, NoteHz(note), 0.8), Samples(0.3), 0.45f);
    Mono cymbal = Filtered(White(Samples(s), rng), {HighPass(6500)});
    Shape(cymbal, [](double t) { return Hit(t - 0.3, 0.003, 0.5); });
    Mono boom = Silence(s);
    AddAt(boom, Thump(s - 0.3, 90, 55, 0.05, 0.3), Samples(0.3));
    return Finish(Sum({{1.0f, &out}, {0.15f, &cymbal}, {0.5f, &boom}}), -7);
}

// ---- Vehicles and hazards.

Clip CarHorn() {
    const double s = 0.6;
    const std::size_t n = Samples(s);
    Mono out(n);
    Osc a, b;
    Biquad body(Biquad::Kind::BandPass, 1400, 0.9), low(Biquad::Kind::LowPass, 3500, 0.7);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Time(i);
        const double env = Note(t, 0.012, 0.42, 0.03);
        const double v = a.Square(410) + b.Square(515);
        out[i] = static_cast<float>(low.Process(body.Process(static_cast<float>(v))) * env);
    }
    Saturate(out, 2.5);
    return Finish(std::move(out), -8);
}

Clip EngineLoop() {
    Rng rng(71);
    const double seconds = 1.0;
    const std::size_t n = Samples(seconds);
    // A big engine at a steady cruise: 48 firings a second, the cylinders each a little different,
    // so the exhaust burbles.
    const double cylinder[] = {1.0, 0.72, 0.9, 0.62, 0.97, 0.76, 0.86, 0.66};
    Mono pulses(n, 0.0f);
    const int firings = 48;
    for (int k = 0; k < firings; ++k) {
        Mono p(Samples(0.06));
        const double hz = 105 + rng.Range(-4, 4);
        for (std::size_t i = 0; i < p.size(); ++i)
            p[i] = static_cast<float>(std::sin(kTwoPi * hz * Time(i)) * Hit(Time(i), 0.001, 0.008));
        AddAt(pulses, p, Samples(k * seconds / firings + rng.Range(0, 0.0008)),
              static_cast<float>(cylinder[k % 8] * rng.Range(0.9, 1.1)), true);
    }
    Mono exhaust = FilteredLoop(Pink(n, rng), {LowPass(500)});
    Mono firingEnv = FilteredLoop(pulses, {LowPass(60)});
    Mono body = FilteredLoop(pulses, {Biquad(Biquad::Kind::Peak, 190, 2, 6), LowPass(900)});
    Mono out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double hum = 0.15 * std::sin(kTwoPi * 96 * Time(i)) + 0.07 * std::sin(kTwoPi * 192 * Time(i));
        out[i] = static_cast<float>(body[i] + exhaust[i] * (0.4 + 6 * std::fabs(firingEnv[i])) + hum * 0.4);
    }
    return FinishLoop(std::move(out), -16);
}

Clip BoulderRoll() {
    Rng rng(72);
    const double seconds = 2.0;
    const std::size_t n = Samples(seconds);
    // A great snowball tumbling: low rumble, a thump each time its lumpy side comes round, and the
    // snow it packs on crunching.
    Mono rumble = FilteredLoop(Pink(n, rng), {LowPass(170), HighPass(25)});
    Mono thumps(n, 0.0f);
    for (int k = 0; k < 5; ++k)
        AddAt(thumps, Thump(0.25, 75, 42, 0.03, 0.09), Samples(k * seconds / 5 + rng.Range(0, 0.02)),
              static_cast<float>(rng.Range(0.6, 1.0)), true);
    Mono crunch(n, 0.0f);
    Scatter(
        crunch, rng, 380, 0, seconds, [](int, Rng& r) { return Burst(0.01, r.Range(0.001, 0.003), r); },
        [&](double) { return rng.Range(0.1, 1.0); }, true);
    crunch = FilteredLoop(std::move(crunch), {BandPass(750, 0.8)});
    Mono out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double roll = LoopWobble(i, n, {{5, 0.35, 0.0}});
        out[i] = static_cast<float>(roll * rumble[i] * 3.0 + 0.8 * thumps[i] + 0.5 * crunch[i]);
    }
    return FinishLoop(std::move(out), -14);
}

Clip SawWhine() {
    Rng rng(73);
    const double seconds = 1.0;
    const std::size_t n = Samples(seconds);
    // A spinning blade: the teeth whine (with their harmonics), the motor hums, the air rushes.
    // Every frequency makes whole cycles in the loop, so it joins exactly.
    const double whine = 840, wobbleCycles = 3, wobbleDepth = 6;
    Mono air = FilteredLoop(White(n, rng), {HighPass(3000), LowPass(9000)});
    Mono out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Time(i);
        const double w = kTwoPi * wobbleCycles / seconds;
        const double phase = whine * t + wobbleDepth / w * (1 - std::cos(w * t));
        double teeth = 0;
        for (int h = 1; h <= 9; ++h)
            teeth += std::sin(kTwoPi * h * phase) / (h * 1.3);
        const double spin = LoopWobble(i, n, {{20, 0.25, 0}});  // the blade turning, 20 a second
        const double motor = 0.35 * std::sin(kTwoPi * 120 * t) + 0.15 * std::sin(kTwoPi * 240 * t);
        out[i] = static_cast<float>(0.5 * teeth * spin + motor + 0.25 * air[i] * spin);
    }
    Mono shaped = FilteredLoop(std::move(out), {Biquad(Biquad::Kind::Peak, 2500, 1.2, 5)});
    return FinishLoop(std::move(shaped), -18);
}

Clip WhaleSpout() {
    Rng rng(74);
    const double seconds = 3.2;
    const std::size_t n = Samples(seconds);
    // One blow of the spout each pass of the loop: the whoosh of the blowhole, then the water
    // falling back in drops and splashes, over the sea's wash.
    Mono blow = White(n, rng);
    Biquad band;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Time(i);
        band.Set(Biquad::Kind::BandPass, 900 + 1800 * Smooth(t, 0, 0.5), 0.9);
        blow[i] = static_cast<float>(band.Process(blow[i]) * Smooth(t, 0, 0.08) * Release(t, 0.5, 0.35));
    }
    Mono whoomph = Filtered(Pink(n, rng), {LowPass(160)});
    Shape(whoomph, [](double t) { return Hit(t, 0.05, 0.25); });
    Mono drops(n, 0.0f);
    Scatter(
        drops, rng, 70, 0.55, 2.3,
        [](int, Rng& r) {
            // A drop: a short rising blip.
            Mono d(Samples(0.03));
            const double f = r.Range(900, 2600);
            double phase = 0;
            for (std::size_t i = 0; i < d.size(); ++i) {
                const double t = Time(i);
                phase += f * (1 + 2.5 * t / 0.03) / kRate;
                d[i] = static_cast<float>(std::sin(kTwoPi * phase) * Hit(t, 0.001, 0.007));
            }
            return d;
        },
        [](double t) { return 1.0 - 0.7 * (t - 0.55) / 1.75; });
    Mono splash = Filtered(White(n, rng), {BandPass(3200, 0.8)});
    Shape(splash, [](double t) { return Smooth(t, 0.5, 0.7) * Release(t, 0.7, 0.5); });
    Mono sea = FilteredLoop(Pink(n, rng), {LowPass(420)});
    Mono out(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const double wash = LoopWobble(i, n, {{1, 0.4, 0.6}});
        out[i] = static_cast<float>(wash * 0.8 * sea[i]);
    }
    // The one-off parts start at the head and their tails (the last drops) wrap round.
    for (auto [gain, part] : {std::pair{1.0f, &blow}, {1.2f, &whoomph}, {0.25f, &drops}, {0.35f, &splash}})
        AddAt(out, *part, 0, gain, true);
    return FinishLoop(std::move(out), -14);
}

Clip SnowballExplode() {
    Rng rng(75);
    const double s = 1.0;
    Mono boom = Thump(s, 75, 34, 0.05, 0.15);
    Mono burst = Filtered(Pink(Samples(s), rng), {LowPass(4200)});
    Shape(burst, [](double t) { return Hit(t, 0.001, 0.09); });
    Mono chunks = Silence(s);
    Scatter(
        chunks, rng, 24, 0.04, 0.55,
        [](int, Rng& r) {
            Mono g = Filtered(Burst(0.05, r.Range(0.004, 0.012), r), {LowPass(r.Range(500, 1600))});
            return g;
        },
        [](double t) { return 1.2 - t * 1.5; });
    Mono powder = Filtered(White(Samples(s), rng), {HighPass(2500)});
    Shape(powder, [](double t) { return Hit(t, 0.01, 0.3); });
    return Finish(Sum({{1.0f, &boom}, {1.2f, &burst}, {1.5f, &chunks}, {0.2f, &powder}}), -7);
}

Clip IceCrack() {
    Rng rng(76);
    const double s = 1.4;
    Mono out = Silence(s);
    // The ledge cracks: a few sharp snaps, a groan, then it breaks and the icicles tinkle down.
    auto snap = [&](double at, double gain) {
        Mono c =
            Ring(Burst(0.12, 0.0004, rng),
                 {{rng.Range(2500, 3100), 0.02, 1}, {rng.Range(3900, 4400), 0.015, 0.8}, {6500, 0.01, 0.5}});
        AddAt(out, c, Samples(at), static_cast<float>(gain));
    };
    for (auto [at, gain] : {std::pair{0.0, 1.0}, {0.012, 0.6}, {0.031, 0.8}, {0.056, 0.5}})
        snap(at, gain);
    Mono groan(Samples(0.2));
    {
        Resonator body(340, 0.03);
        for (std::size_t i = 0; i < groan.size(); ++i) {
            const double t = Time(i);
            const double pulse = (i % static_cast<std::size_t>(kRate / (38 + 20 * t))) == 0 ? 1.0 : 0.0;
            groan[i] = static_cast<float>(body.Process(static_cast<float>(pulse)) * Note(t, 0.02, 0.1, 0.04));
        }
    }
    AddAt(out, groan, Samples(0.1), 2.5f);
    for (auto [at, gain] : {std::pair{0.33, 1.0}, {0.35, 0.9}, {0.38, 0.7}})
        snap(at, gain);
    Scatter(
        out, rng, 14, 0.36, 1.1,
        [](int, Rng& r) {
            return Bell(0.2, r.Range(3000, 7000), r.Range(0.05, 0.12), {{1, 1, 1}, {2.4, 0.5, 0.3}});
        },
        [](double t) { return 0.35 * (1.2 - t); });
    return Finish(std::move(out), -8);
}

// ---- Menus.

Clip MenuClick() {
    Rng rng(81);
    const double s = 0.07;
    Mono tick(Samples(s));
    double phase = 0;
    for (std::size_t i = 0; i < tick.size(); ++i) {
        const double t = Time(i);
        phase += (1250 + 650 * std::exp(-t / 0.006)) / kRate;
        tick[i] = static_cast<float>(std::sin(kTwoPi * phase) * Hit(t, 0.0005, 0.012));
    }
    Mono body = Thump(s, 600, 420, 0.01, 0.01, 0.0005);
    Mono click = Filtered(Burst(s, 0.0008, rng), {HighPass(3000)});
    return Finish(Sum({{1.0f, &tick}, {0.4f, &body}, {0.25f, &click}}), -12);
}

Clip SwitchToggle() {
    Rng rng(82);
    const double s = 0.14;
    Mono out = Silence(s);
    AddAt(out, Ring(Burst(0.1, 0.0005, rng), {{2400, 0.008, 1}, {5100, 0.005, 0.6}}), 0);
    AddAt(out, Ring(Burst(0.09, 0.0008, rng), {{1600, 0.012, 1}, {3300, 0.008, 0.5}}), Samples(0.045), 0.8f);
    return Finish(std::move(out), -12);
}

}  // namespace

std::vector<ClipJob> EffectJobs() {
    return {
        {"rolling_snow", RollingSnow},
        {"rolling_ski", RollingSki},
        {"rolling_sled", RollingSled},
        {"rolling_gravel", RollingGravel},
        {"rolling_tarmac", RollingTarmac},
        {"grind_ledge", GrindLedge},
        {"grind_rail", GrindRail},
        {"rail_hit", RailHit},
        {"land_snow", LandSnow},
        {"land_ski", LandSki},
        {"land_sled", LandSled},
        {"land_snowskate", LandSnowskate},
        {"land_bmx", LandBmx},
        {"ollie_snow", OllieSnow},
        {"ollie_snowskate", OllieSnowskate},
        {"ollie_ski", OllieSki},
        {"ollie_sled", OllieSled},
        {"ollie_bmx", OllieBmx},
        {"slam_cry", SlamCry},
        {"token_chime", TokenChime},
        {"star_chime", StarChime},
        {"boost_whoosh", BoostWhoosh},
        {"extra_life", ExtraLife},
        {"checkpoint", Checkpoint},
        {"achievement", Achievement},
        {"car_horn", CarHorn},
        {"engine_loop", EngineLoop},
        {"boulder_roll", BoulderRoll},
        {"saw_whine", SawWhine},
        {"whale_spout", WhaleSpout},
        {"snowball_explode", SnowballExplode},
        {"ice_crack", IceCrack},
        {"menu_click", MenuClick},
        {"switch_toggle", SwitchToggle},
    };
}

}  // namespace sfx
