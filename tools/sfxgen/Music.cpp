// The two menu tracks, composed and played by code: the main menu's bright, driving theme and the
// level select's calmer one. Each is a loop of whole bars rendered into a circular buffer: notes
// that ring past the end continue at the start, and the reverb and delays run as if the track had
// always been looping, so the join is seamless.
#include <algorithm>
#include <cmath>

#include "Clips.h"

namespace sfx {

namespace {

// ---- A small sequencer.

struct Ev {
    double beat;  // from the start of the track
    double len;   // beats
    int note;     // MIDI note
    float vel = 1;
};

// A voice renders one note: its pitch, how long it is held, its velocity.
using Voice = std::function<Mono(double hz, double hold, float vel)>;

class Song {
public:
    Song(double bpm, int bars) : bpm_(bpm), bars_(bars), length_(Samples(bars * 4 * 60.0 / bpm)) {}
    double Seconds(double beats) const { return beats * 60.0 / bpm_; }
    std::size_t At(double beats) const { return Samples(Seconds(beats)); }
    std::size_t length() const { return length_; }
    int bars() const { return bars_; }
    Stereo Bus() const { return Stereo(length_); }

    // Plays the notes with a voice into a bus; tails past the end wrap round to the start.
    void Play(Stereo& bus, const Voice& voice, const std::vector<Ev>& notes, float gain, float pan) const {
        for (const Ev& e : notes) {
            const Mono x = voice(NoteHz(e.note), Seconds(e.len), e.vel);
            AddAt(bus, x, At(e.beat) % length_, gain, pan, true);
        }
    }

private:
    double bpm_;
    int bars_;
    std::size_t length_;
};

void Add(Stereo& dst, const Stereo& src, float gain) {
    for (std::size_t i = 0; i < dst.size(); ++i) {
        dst.l[i] += gain * src.l[i];
        dst.r[i] += gain * src.r[i];
    }
}

// Runs a stereo process over a loop as if it had always been looping (see ProcessLoop).
void ProcessLoopStereo(Stereo& x, const std::function<void(float&, float&)>& process) {
    for (std::size_t i = 0; i < x.size(); ++i) {
        float l = x.l[i], r = x.r[i];
        process(l, r);
    }
    for (std::size_t i = 0; i < x.size(); ++i)
        process(x.l[i], x.r[i]);
}

// The room: a reverb of the send bus.
Stereo Room(const Stereo& send, double size, double damping) {
    Stereo wet = send;
    Reverb reverb(size, damping, 1.0);
    ProcessLoopStereo(wet, [&](float& l, float& r) { reverb.Process(l, r, l, r); });
    return wet;
}

// A ping-pong echo: left repeats on the right and back, each repeat softer and darker.
Stereo Echo(const Stereo& in, std::size_t delay, float feedback) {
    Stereo out = in;
    std::vector<float> dl(delay, 0.0f), dr(delay, 0.0f);
    std::size_t at = 0;
    OnePole toneL(3500), toneR(3500);
    ProcessLoopStereo(out, [&](float& l, float& r) {
        const float el = dl[at], er = dr[at];
        dl[at] = toneL.Process(r + er * feedback);
        dr[at] = toneR.Process(l + el * feedback);
        if (++at == delay) at = 0;
        l = el;
        r = er;
    });
    return out;
}

// A filter over a whole bus, as a loop.
Stereo FilterBus(const Stereo& in, Biquad shape) {
    Stereo out = in;
    Biquad l = shape, r = shape;
    ProcessLoopStereo(out, [&](float& a, float& b) {
        a = l.Process(a);
        b = r.Process(b);
    });
    return out;
}

// Ducks a bus on every beat (the pads breathe with the kick).
void Pump(Stereo& bus, const Song& song, double depth, double tau) {
    const double beat = song.Seconds(1);
    for (std::size_t i = 0; i < bus.size(); ++i) {
        const double t = std::fmod(double(i) / kRate, beat);
        const float k = static_cast<float>(1 - depth * std::exp(-t / tau));
        bus.l[i] *= k;
        bus.r[i] *= k;
    }
}

// ---- Instruments.

double Time(std::size_t i) {
    return double(i) / kRate;
}

Mono Kick(double, double, float vel) {
    Mono x(Samples(0.45));
    double phase = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = Time(i);
        phase += (44 + 110 * std::exp(-t / 0.03)) / kRate;
        const double click = std::exp(-t / 0.002) * 0.3;
        x[i] = static_cast<float>(vel * (std::sin(kTwoPi * phase) * Hit(t, 0.001, 0.16) + click));
    }
    return x;
}

Mono Snare(double, double, float vel) {
    static thread_local Rng rng(501);
    Mono x(Samples(0.3));
    Biquad band(Biquad::Kind::BandPass, 2200, 0.7), high(Biquad::Kind::HighPass, 900, 0.7);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = Time(i);
        const double noise = high.Process(band.Process(static_cast<float>(rng.Bipolar())));
        const double tone = std::sin(kTwoPi * 190 * t) * Hit(t, 0.001, 0.04);
        x[i] = static_cast<float>(vel * (1.6 * noise * Hit(t, 0.001, 0.09) + 0.5 * tone));
    }
    return x;
}

// A softer snare for the calm track: a brush swish and a rim knock.
Mono Brush(double, double, float vel) {
    static thread_local Rng rng(502);
    Mono x(Samples(0.3));
    Biquad band(Biquad::Kind::BandPass, 3000, 0.6);
    Resonator rim(820, 0.025);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = Time(i);
        const double noise = band.Process(static_cast<float>(rng.Bipolar())) * Hit(t, 0.006, 0.08);
        const double knock = rim.Process(i < 40 ? static_cast<float>(rng.Bipolar()) : 0.0f) * 18;
        x[i] = static_cast<float>(vel * (1.2 * noise + 0.35 * knock));
    }
    return x;
}

Mono Hat(double, double hold, float vel) {
    static thread_local Rng rng(503);
    Mono x(Samples(hold + 0.1));
    Biquad high(Biquad::Kind::HighPass, 7500, 0.8);
    const double tau = hold > 0.15 ? 0.16 : 0.028;
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = static_cast<float>(vel * high.Process(static_cast<float>(rng.Bipolar())) *
                                  Hit(Time(i), 0.0008, tau));
    return x;
}

Mono Crash(double, double, float vel) {
    static thread_local Rng rng(504);
    Mono x(Samples(2.5));
    Biquad high(Biquad::Kind::HighPass, 4500, 0.7);
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = static_cast<float>(vel * high.Process(static_cast<float>(rng.Bipolar())) *
                                  Hit(Time(i), 0.002, 0.7));
    FadeOut(x, 0.3);
    return x;
}

// A plucked saw bass with a filter that closes after the attack.
Mono SawBass(double hz, double hold, float vel) {
    Mono x(Samples(hold + 0.08));
    Osc saw, sub;
    Biquad lp;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = Time(i);
        if (i % 16 == 0) lp.Set(Biquad::Kind::LowPass, 220 + 1500 * std::exp(-t / 0.07), 1.2);
        const double v = 0.7 * saw.Saw(hz) + 0.6 * sub.Sine(hz / 2);
        x[i] = static_cast<float>(vel * lp.Process(static_cast<float>(v)) * Note(t, 0.003, hold, 0.03));
    }
    return x;
}

// A round bass: a sine with a little of its octave.
Mono RoundBass(double hz, double hold, float vel) {
    Mono x(Samples(hold + 0.2));
    Osc a, b;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = Time(i);
        x[i] = static_cast<float>(vel * (a.Sine(hz) + 0.25 * b.Sine(2 * hz)) * Note(t, 0.01, hold, 0.09));
    }
    return x;
}

// A wide pad voice: two detuned saws, softly filtered, slow to rise and fall.
Mono PadVoice(double hz, double hold, float vel, double cents, double cutoff) {
    Mono x(Samples(hold + 0.6));
    Osc a(0.1), b(0.6);
    Biquad lp(Biquad::Kind::LowPass, cutoff, 0.6);
    const double d = std::pow(2.0, cents / 1200);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = Time(i);
        const double v = a.Saw(hz * d) + b.Saw(hz / d);
        x[i] = static_cast<float>(vel * 0.5 * lp.Process(static_cast<float>(v)) * Note(t, 0.12, hold, 0.25));
    }
    return x;
}

Mono PluckArp(double hz, double hold, float vel) {
    Mono x(Samples(hold + 0.25));
    Osc sq;
    Biquad lp;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = Time(i);
        if (i % 16 == 0) lp.Set(Biquad::Kind::LowPass, 700 + 4500 * std::exp(-t / 0.05), 1.0);
        x[i] = static_cast<float>(vel * lp.Process(sq.Square(hz, 0.3)) * Hit(t, 0.002, 0.12));
    }
    return x;
}

// The main theme's lead: saw and square together with a touch of vibrato.
Mono Lead(double hz, double hold, float vel) {
    Mono x(Samples(hold + 0.15));
    Osc saw, sq;
    Biquad lp(Biquad::Kind::LowPass, 3800, 0.9);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = Time(i);
        const double vib = 1 + 0.005 * std::sin(kTwoPi * 5.5 * t) * Smooth(t, 0.15, 0.35);
        const double v = 0.55 * saw.Saw(hz * vib) + 0.45 * sq.Square(hz * vib * 1.002, 0.5);
        x[i] = static_cast<float>(vel * lp.Process(static_cast<float>(v)) * Note(t, 0.008, hold, 0.06));
    }
    return x;
}

// An electric piano: a frequency-modulated tine whose brightness dies away.
Mono EPiano(double hz, double hold, float vel) {
    Mono x(Samples(hold + 0.5));
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = Time(i);
        const double index = 1.6 * std::exp(-t / 0.35) * vel;
        const double mod = std::sin(kTwoPi * hz * t) * index;
        const double tine = std::sin(kTwoPi * hz * 7.0 * t) * 0.08 * std::exp(-t / 0.05);
        const double v = std::sin(kTwoPi * hz * t + mod) + tine;
        x[i] = static_cast<float>(vel * v * Hit(t, 0.003, 1.4) * Note(t, 0, hold, 0.18));
    }
    return x;
}

// A breathy flute-like lead for the calm track.
Mono Flute(double hz, double hold, float vel) {
    static thread_local Rng rng(505);
    Mono x(Samples(hold + 0.25));
    Biquad breathBand(Biquad::Kind::BandPass, hz * 2, 2.0);
    double phase = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = Time(i);
        const double vib = 1 + 0.006 * std::sin(kTwoPi * 5 * t) * Smooth(t, 0.2, 0.5);
        phase += hz * vib / kRate;
        const double p = kTwoPi * phase;
        const double tone = std::sin(p) + 0.22 * std::sin(2 * p) + 0.06 * std::sin(3 * p);
        const double breath = breathBand.Process(static_cast<float>(rng.Bipolar())) * 0.25;
        x[i] = static_cast<float>(vel * (tone + breath) * Note(t, 0.06, hold, 0.12));
    }
    return x;
}

// A vibraphone-like bell for the calm track's answering melody.
Mono Vibes(double hz, double hold, float vel) {
    Mono x(Samples(hold + 1.2));
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = Time(i);
        const double trem = 1 + 0.15 * std::sin(kTwoPi * 4.5 * t);
        const double v = std::sin(kTwoPi * hz * t) +
                         0.25 * std::sin(kTwoPi * hz * 4 * t) * std::exp(-t / 0.15) +
                         0.1 * std::sin(kTwoPi * hz * 10 * t) * std::exp(-t / 0.03);
        x[i] = static_cast<float>(vel * v * trem * Hit(t, 0.002, 0.9));
    }
    FadeOut(x, 0.2);
    return x;
}

// ---- Writing parts.

// A melody written bar by bar: (beat in bar, length, note) from a given bar.
struct Phrase {
    std::vector<std::vector<Ev>> bars;  // beats relative to the bar
};

void Place(std::vector<Ev>& out, const Phrase& p, int fromBar, int transpose = 0, float vel = 1) {
    for (std::size_t b = 0; b < p.bars.size(); ++b)
        for (Ev e : p.bars[b]) {
            e.beat += 4.0 * (fromBar + static_cast<int>(b));
            e.note += transpose;
            e.vel *= vel;
            out.push_back(e);
        }
}

// Chord tones per bar.
using Chord = std::vector<int>;

// ---- The main menu: bright and driving, D major, 128 beats a minute.

Clip MainTheme() {
    const Song song(128, 40);
    // Chords: D A Bm G, the B section G A F#m Bm G A Bm A, the breakdown G A Bm A.
    const Chord D{62, 66, 69}, A{61, 64, 69}, Bm{62, 66, 71}, G{62, 67, 71}, Fsm{61, 66, 69};
    const int rD = 38, rA = 33, rB = 35, rG = 31, rFs = 30;
    std::vector<std::pair<Chord, int>> chords;
    auto verse = [&] {
        for (auto c : {std::pair{D, rD}, {A, rA}, {Bm, rB}, {G, rG}})
            chords.push_back(c);
    };
    verse();           // 1-4 intro
    verse(), verse();  // 5-12 verse
    for (auto c : {std::pair{G, rG}, {A, rA}, {Fsm, rFs}, {Bm, rB}, {G, rG}, {A, rA}, {Bm, rB}, {A, rA}})
        chords.push_back(c);                                       // 13-20 bridge
    verse(), verse();                                              // 21-28 chorus
    for (auto c : {std::pair{G, rG}, {A, rA}, {Bm, rB}, {A, rA}})  // 29-32 breakdown
        chords.push_back(c);
    verse(), verse();  // 33-40 chorus
    const int bars = song.bars();

    auto inBars = [](int bar, int from, int to) { return bar >= from - 1 && bar <= to - 1; };
    // Drums.
    std::vector<Ev> kicks, snares, hats, openHats, crashes;
    for (int bar = 0; bar < bars; ++bar) {
        const double b0 = 4.0 * bar;
        const bool down = inBars(bar, 29, 32);
        if (!down)
            for (int beat = 0; beat < 4; ++beat)
                kicks.push_back({b0 + beat, 0.5, 36, 1.0f});
        if (bar >= 4 && !down) {
            snares.push_back({b0 + 1, 0.5, 38, 0.9f});
            snares.push_back({b0 + 3, 0.5, 38, 0.9f});
        }
        for (int e = 0; e < 8; ++e) {
            const bool off = e % 2 == 1;
            if (down && !off) continue;
            hats.push_back({b0 + 0.5 * e, 0.05, 42, off ? 0.8f : 0.35f});
        }
        if (bar >= 12 && !down)
            for (int s = 0; s < 4; ++s)
                hats.push_back({b0 + 0.25 + s, 0.05, 42, 0.22f});  // sixteenth ghosts
        if (bar % 2 == 1 && !down) openHats.push_back({b0 + 3.5, 0.3, 46, 0.55f});
        // Fills into the chorus and out of the breakdown.
        if (bar == 19 || bar == 31)
            for (int s = 0; s < 8; ++s)
                snares.push_back({b0 + 2 + 0.25 * s, 0.25, 38, 0.35f + 0.08f * s});
    }
    for (int bar : {0, 4, 20, 32})
        crashes.push_back({4.0 * bar, 2, 49, bar == 0 ? 0.6f : 0.9f});

    // Bass: driving eighths, root with an octave lift at the end of each bar.
    std::vector<Ev> bass;
    for (int bar = 0; bar < bars; ++bar) {
        const int root = chords[bar].second;
        for (int e = 0; e < 8; ++e) {
            const int note = (e == 6) ? root + 12 : root;
            bass.push_back({4.0 * bar + 0.5 * e, 0.42, note, e % 2 == 0 ? 1.0f : 0.8f});
        }
    }

    // Pads: the chord held through each bar, from the verse on.
    std::vector<Ev> pads;
    for (int bar = 4; bar < bars; ++bar)
        for (int n : chords[bar].first)
            pads.push_back({4.0 * bar, 3.9, n, 1.0f});

    // Arpeggio: sixteenths up and down the chord, an octave up.
    std::vector<Ev> arp;
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& c = chords[bar].first;
        const int pattern[] = {0, 1, 2, 3, 2, 1, 0, 1};
        const bool loud = bar < 4 || inBars(bar, 29, 32);
        for (int s = 0; s < 16; ++s) {
            const int step = pattern[s % 8];
            const int note = (step == 3 ? c[0] + 12 : c[step]) + 12;
            arp.push_back({4.0 * bar + 0.25 * s, 0.2, note, loud ? 0.9f : 0.45f});
        }
    }

    // The melodies.
    const Phrase verseTune{{
        {{0, 1, 78}, {1, 1, 81}, {2, 0.5, 81}, {2.5, 0.5, 83}, {3, 1, 81}},
        {{0, 1.5, 76}, {1.5, 0.5, 73}, {2, 2, 76}},
        {{0, 1, 74}, {1, 1, 78}, {2, 1, 83}, {3, 0.5, 81}, {3.5, 0.5, 78}},
        {{0, 2, 79}, {2, 0.5, 78}, {2.5, 0.5, 76}, {3, 1, 74}},
        {{0, 1, 78}, {1, 1, 81}, {2, 1.5, 86}, {3.5, 0.5, 85}},
        {{0, 1, 85}, {1, 0.5, 83}, {1.5, 0.5, 81}, {2, 2, 76}},
        {{0, 1, 78}, {1, 1, 83}, {2, 1, 81}, {3, 1, 78}},
        {{0, 1.5, 79}, {1.5, 0.5, 81}, {2, 2, 78}},
    }};
    const Phrase bridgeTune{{
        {{0, 1.5, 83}, {1.5, 0.5, 81}, {2, 1, 79}, {3, 1, 74}},
        {{0, 1.5, 76}, {1.5, 0.5, 78}, {2, 1, 76}, {3, 1, 73}},
        {{0, 1.5, 85}, {1.5, 0.5, 83}, {2, 1, 81}, {3, 1, 78}},
        {{0, 2.5, 83}, {3, 0.5, 81}, {3.5, 0.5, 83}},
        {{0, 1.5, 86}, {1.5, 0.5, 85}, {2, 1, 83}, {3, 1, 79}},
        {{0, 1.5, 88}, {1.5, 0.5, 86}, {2, 1, 85}, {3, 1, 81}},
        {{0, 1, 86}, {1, 1, 85}, {2, 1, 83}, {3, 1, 78}},
        {{0, 0.5, 76},
         {0.5, 0.5, 78},
         {1, 0.5, 79},
         {1.5, 0.5, 81},
         {2, 0.5, 83},
         {2.5, 0.5, 85},
         {3, 0.5, 86},
         {3.5, 0.5, 88}},
    }};
    const Phrase hook{{
        {{0, 0.5, 81}, {0.5, 0.5, 81}, {1, 1, 86}, {2, 0.5, 85}, {2.5, 0.5, 83}, {3, 1, 81}},
        {{0, 0.5, 85}, {0.5, 0.5, 85}, {1, 1, 88}, {2, 1, 85}, {3, 1, 81}},
        {{0, 0.5, 83}, {0.5, 0.5, 83}, {1, 1, 86}, {2, 0.5, 85}, {2.5, 0.5, 83}, {3, 1, 78}},
        {{0, 0.5, 79}, {0.5, 0.5, 81}, {1, 1, 83}, {2, 2, 81}},
        {{0, 0.5, 81}, {0.5, 0.5, 81}, {1, 1, 86}, {2, 0.5, 85}, {2.5, 0.5, 83}, {3, 1, 81}},
        {{0, 0.5, 85}, {0.5, 0.5, 85}, {1, 1, 88}, {2, 1, 90}, {3, 1, 88}},
        {{0, 0.5, 86}, {0.5, 0.5, 85}, {1, 1, 83}, {2, 0.5, 81}, {2.5, 0.5, 83}, {3, 1, 86}},
        {{0, 1, 83}, {1, 1, 81}, {2, 2, 78}},
    }};
    std::vector<Ev> lead, leadHigh;
    Place(lead, verseTune, 4, 0, 0.8f);
    Place(lead, bridgeTune, 12, 0, 0.85f);
    Place(lead, hook, 20, 0, 1.0f);
    Place(lead, hook, 32, 0, 1.0f);
    Place(leadHigh, hook, 20, 12, 0.35f);
    Place(leadHigh, hook, 32, 12, 0.35f);

    // Render the parts.
    Stereo drums = song.Bus(), music = song.Bus(), send = song.Bus();
    song.Play(drums, Kick, kicks, 0.9f, 0);
    song.Play(drums, Snare, snares, 0.55f, 0.05f);
    song.Play(drums, Hat, hats, 0.3f, 0.35f);
    song.Play(drums, Hat, openHats, 0.25f, 0.35f);
    song.Play(drums, Crash, crashes, 0.2f, -0.3f);

    Stereo bassBus = song.Bus();
    song.Play(bassBus, SawBass, bass, 0.5f, 0);
    Pump(bassBus, song, 0.3, 0.08);

    Stereo padBus = song.Bus();
    song.Play(
        padBus, [](double hz, double hold, float v) { return PadVoice(hz, hold, v, 9, 2200); }, pads, 0.16f,
        -0.5f);
    song.Play(
        padBus, [](double hz, double hold, float v) { return PadVoice(hz * 2, hold, v, -7, 2600); }, pads,
        0.07f, 0.5f);
    Pump(padBus, song, 0.5, 0.12);

    Stereo arpBus = song.Bus();
    song.Play(arpBus, PluckArp, arp, 0.16f, 0);
    Stereo arpEcho = Echo(arpBus, song.At(0.75), 0.35f);

    Stereo leadBus = song.Bus();
    song.Play(leadBus, Lead, lead, 0.32f, 0);
    song.Play(leadBus, Lead, leadHigh, 0.32f, 0.15f);
    Stereo leadEcho = Echo(leadBus, song.At(0.75), 0.25f);

    Add(music, bassBus, 1.0f);
    Add(music, padBus, 1.0f);
    Add(music, arpBus, 1.0f);
    Add(music, arpEcho, 0.45f);
    Add(music, leadBus, 1.0f);
    Add(music, leadEcho, 0.22f);
    Add(send, padBus, 0.6f);
    Add(send, leadBus, 0.5f);
    Add(send, arpBus, 0.4f);
    Add(send, drums, 0.12f);
    Stereo room = Room(send, 0.72, 0.45);

    Stereo mix = song.Bus();
    Add(mix, drums, 1.0f);
    Add(mix, music, 1.0f);
    Add(mix, room, 0.9f);
    mix = FilterBus(mix, HighPass(28));
    // A gentle glue on the whole mix, then the planned peak.
    NormalisePeak(mix, -2);
    Saturate(mix.l, 1.2);
    Saturate(mix.r, 1.2);
    NormalisePeak(mix, -6);
    return {std::move(mix), true};
}

// ---- The level select: calmer, F major, 88 beats a minute, with seventh chords.

Clip LevelSelectTheme() {
    const Song song(88, 24);
    const Chord Fmaj7{53, 57, 60, 64}, Em7{52, 55, 59, 62}, Dm7{50, 53, 57, 60}, Cmaj7{52, 55, 59, 60},
        Bbmaj7{50, 53, 57, 58}, Am7{52, 55, 57, 60}, Gm7{50, 53, 55, 58}, C7sus{48, 53, 55, 58},
        C7{48, 52, 55, 58};
    struct Bar {
        Chord chord;
        int root;
        Chord late;  // the chord's second half, when it changes inside the bar
    };
    const std::vector<Bar> a{{Fmaj7, 41, {}},  {Em7, 40, {}}, {Dm7, 38, {}}, {Cmaj7, 36, {}},
                             {Bbmaj7, 34, {}}, {Am7, 33, {}}, {Gm7, 31, {}}, {C7sus, 36, C7}};
    const std::vector<Bar> b{{Dm7, 38, {}},    {Gm7, 31, {}}, {C7, 36, {}},  {Fmaj7, 41, {}},
                             {Bbmaj7, 34, {}}, {Am7, 33, {}}, {Gm7, 31, {}}, {C7sus, 36, C7}};
    std::vector<Bar> bars;
    for (const auto* part : {&a, &b, &a})
        bars.insert(bars.end(), part->begin(), part->end());

    // Drums: a relaxed kick, brushes on two and four, swung shaker eighths.
    std::vector<Ev> kicks, brushes, shakers;
    for (int bar = 0; bar < song.bars(); ++bar) {
        const double b0 = 4.0 * bar;
        kicks.push_back({b0, 0.5, 36, 0.9f});
        kicks.push_back({b0 + 2.5, 0.5, 36, 0.7f});
        if (bar % 4 == 3) kicks.push_back({b0 + 3.5, 0.5, 36, 0.5f});
        brushes.push_back({b0 + 1, 0.5, 38, 0.8f});
        brushes.push_back({b0 + 3, 0.5, 38, 0.8f});
        for (int e = 0; e < 8; ++e) {
            const bool off = e % 2 == 1;
            shakers.push_back({b0 + 0.5 * e + (off ? 0.08 : 0), 0.05, 42, off ? 0.5f : 0.3f});
        }
    }

    // Electric piano comping: on the one and on the "and" of three.
    std::vector<Ev> keys, pad, bass;
    for (int bar = 0; bar < song.bars(); ++bar) {
        const Bar& x = bars[bar];
        const double b0 = 4.0 * bar;
        const Chord& second = x.late.empty() ? x.chord : x.late;
        for (int n : x.chord)
            keys.push_back({b0, 1.4, n + 12, 0.8f});
        for (int n : second)
            keys.push_back({b0 + 2.5, 1.3, n + 12, 0.6f});
        for (int n : x.chord)
            pad.push_back({b0, 3.9, n, 1.0f});
        // Bass: root, a fifth, back to the root, a step to the next bar.
        const int next = bars[(bar + 1) % bars.size()].root;
        bass.push_back({b0, 1.4, x.root, 1.0f});
        bass.push_back({b0 + 1.5, 0.9, x.root + 7, 0.7f});
        bass.push_back({b0 + 2.5, 0.9, x.root, 0.85f});
        bass.push_back({b0 + 3.5, 0.45, next + (next > x.root ? -1 : 1), 0.6f});
    }

    const Phrase fluteTune{{
        {{0, 2, 76}, {2, 0.5, 74}, {2.5, 0.5, 72}, {3, 1, 69}},
        {{0, 1.5, 71}, {1.5, 0.5, 74}, {2, 1, 76}, {3, 1, 79}},
        {{0, 2, 77}, {2, 0.5, 76}, {2.5, 0.5, 74}, {3, 1, 72}},
        {{0, 1, 79}, {1, 3, 76}},
        {{0, 1.5, 74}, {1.5, 0.5, 77}, {2, 2, 81}},
        {{0, 1, 79}, {1, 1, 76}, {2, 1.5, 72}, {3.5, 0.5, 76}},
        {{0, 1, 77}, {1, 1, 74}, {2, 1, 70}, {3, 1, 74}},
        {{0, 3, 72}},
    }};
    const Phrase vibesTune{{
        {{0, 1, 81}, {1, 0.5, 77}, {1.5, 0.5, 81}, {2, 1, 84}, {3, 1, 81}},
        {{0, 1.5, 82}, {1.5, 0.5, 81}, {2, 1, 79}, {3, 1, 74}},
        {{0, 1, 76}, {1, 1, 79}, {2, 1, 82}, {3, 0.5, 81}, {3.5, 0.5, 79}},
        {{0, 3, 81}},
        {{0, 1, 86}, {1, 0.5, 84}, {1.5, 0.5, 82}, {2, 1, 81}, {3, 1, 77}},
        {{0, 1.5, 79}, {1.5, 0.5, 76}, {2, 1, 72}, {3, 1, 76}},
        {{0, 1, 77}, {1, 1, 79}, {2, 1, 81}, {3, 1, 82}},
        {{0, 2, 84}, {2, 1, 82}, {3, 1, 79}},
    }};
    std::vector<Ev> flute, vibes, answer;
    Place(flute, fluteTune, 0, 0, 0.75f);
    Place(vibes, vibesTune, 8, 0, 0.9f);
    Place(flute, fluteTune, 16, 0, 0.85f);
    Place(answer, vibesTune, 16, -12, 0.35f);  // the bells answer the flute, an octave down

    Stereo drums = song.Bus(), music = song.Bus(), send = song.Bus();
    song.Play(drums, Kick, kicks, 0.6f, 0);
    song.Play(drums, Brush, brushes, 0.4f, 0.1f);
    song.Play(drums, Hat, shakers, 0.14f, 0.4f);
    Stereo drumsSoft = FilterBus(drums, LowPass(6000));

    Stereo keysBus = song.Bus();
    song.Play(keysBus, EPiano, keys, 0.13f, -0.25f);
    Stereo padBus = song.Bus();
    song.Play(
        padBus, [](double hz, double hold, float v) { return PadVoice(hz, hold, v, 6, 1200); }, pad, 0.06f,
        0.3f);
    Stereo bassBus = song.Bus();
    song.Play(bassBus, RoundBass, bass, 0.4f, 0);
    Stereo leadBus = song.Bus();
    song.Play(leadBus, Flute, flute, 0.24f, 0.1f);
    song.Play(leadBus, Vibes, vibes, 0.22f, -0.15f);
    song.Play(leadBus, Vibes, answer, 0.22f, 0.35f);
    Stereo leadEcho = Echo(leadBus, song.At(1.5), 0.3f);

    Add(music, keysBus, 1.0f);
    Add(music, padBus, 1.0f);
    Add(music, bassBus, 1.0f);
    Add(music, leadBus, 1.0f);
    Add(music, leadEcho, 0.25f);
    Add(send, keysBus, 0.6f);
    Add(send, leadBus, 0.7f);
    Add(send, padBus, 0.5f);
    Add(send, drumsSoft, 0.15f);
    Stereo room = Room(send, 0.82, 0.5);

    Stereo mix = song.Bus();
    Add(mix, drumsSoft, 1.0f);
    Add(mix, music, 1.0f);
    Add(mix, room, 1.1f);
    mix = FilterBus(mix, HighPass(28));
    NormalisePeak(mix, -7);
    return {std::move(mix), true};
}

}  // namespace

std::vector<ClipJob> MusicJobs() {
    return {{"menu_music", MainTheme}, {"menu_music_b", LevelSelectTheme}};
}

}  // namespace sfx
