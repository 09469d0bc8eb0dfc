#pragma once
#include "Rng.h"
#include "Wave.h"

#include <functional>
#include <vector>

// A small synthesiser for the game's sound effects: oscillators, noise,
// envelopes, pitch slides and filters, all at the content sample rate.
namespace contentgen::synth {

constexpr double kPi = 3.14159265358979323846;

// Samples per second of the files the sounds are stored in.
constexpr double kStoredRate = Wave::kRate;
// Samples per second the recipes are rendered at. The game plays most sounds
// faster than they are stored; a sound it plays r times faster is rendered at
// r times the stored rate, so that as heard it has the length and pitch its
// recipe gives.
double rate();
// Renders at `samplesPerSecond` while it lives.
class RenderRate {
  public:
    explicit RenderRate(double samplesPerSecond);
    ~RenderRate();
    RenderRate(const RenderRate&) = delete;
    RenderRate& operator=(const RenderRate&) = delete;

  private:
    double previous_;
};

using Signal = std::vector<float>;
// A value that changes over the time t (in seconds) of a sound.
using Curve = std::function<double(double t)>;

int frames(double seconds);

// --- curves -------------------------------------------------------------
Curve constant(double value);
// From a to b over `seconds`, then holding b.
Curve line(double a, double b, double seconds);
// Geometric slide from a to b (both > 0): even steps in pitch.
Curve slide(double a, double b, double seconds);
// Attack to 1, hold, then an exponential decay with time constant `decay`.
Curve hit(double attack, double hold, double decay);
// Attack, decay to the sustain level, release starting at `releaseAt`.
Curve adsr(double attack, double decay, double sustain, double releaseAt, double release);
// 1 + depth · sin(2π · rate · t): tremolo and vibrato.
Curve wobble(double rate, double depth, double phase = 0.0);
Curve product(Curve a, Curve b);
Curve sum(Curve a, Curve b);

// --- sources ------------------------------------------------------------
enum class Shape { Sine, Triangle, Square, Saw, Pulse25 };

// A band-limited oscillator whose frequency and amplitude follow curves.
Signal tone(double seconds, Shape shape, const Curve& hz, const Curve& amp, double phase = 0.0);
// White noise shaped by an amplitude curve.
Signal noise(double seconds, Rng& rng, const Curve& amp);
// Sparse random clicks (grains), `density` per second: crunches and crackles.
Signal grains(double seconds, Rng& rng, double density, const Curve& amp);
// Inharmonic partials with their own decays: bells, clinks and clangs.
Signal partials(double seconds, const std::vector<double>& hz, const std::vector<double>& gains,
                const std::vector<double>& decays);

// --- filters (in place; cutoffs follow curves) ---------------------------
void lowpass(Signal& s, const Curve& hz, double resonance = 0.7);
void highpass(Signal& s, const Curve& hz, double resonance = 0.7);
void bandpass(Signal& s, const Curve& hz, double q);
// Multiplies by an envelope.
void shape(Signal& s, const Curve& amp);
// Takes out any offset and rumble below hearing, which would only cost headroom.
void removeDc(Signal& s);
// Soft saturation for engines and growls; `drive` 1 is gentle.
void saturate(Signal& s, double drive);

// --- assembly -----------------------------------------------------------
// Adds `add` into `into` starting at `at` seconds, growing `into` as needed.
void mix(Signal& into, const Signal& add, double at = 0.0, double gain = 1.0);
Signal concat(const std::vector<Signal>& parts);
// Short fades at both ends so no sound starts or stops with a click.
void fadeEdges(Signal& s, double inSeconds = 0.002, double outSeconds = 0.01);
// Turns `s` (longer than `loopSeconds` + `crossfade`) into a seamless loop
// of exactly `loopSeconds`: the tail past the loop is crossfaded into the head.
Signal seamlessLoop(const Signal& s, double loopSeconds, double crossfade);

// --- levels -------------------------------------------------------------
double peak(const Signal& s);
// The loudest 50 ms window: how loud a short effect sounds.
double loudness(const Signal& s);
// Scales to the common loudness; peaks are rounded off by a soft knee so
// that none reaches `peakLimit`.
void normalise(Signal& s, double targetLoudness, double peakLimit);

} // namespace contentgen::synth
