/*
 * Builds mono signals sample by sample: curves give a value for a time in seconds, sources turn
 * curves into samples, and filters, shaping and mixing then work on those samples in place. Time
 * becomes sample counts through frames() and rate(), which read one shared current rate. A signal
 * does not carry its rate, so create, filter, mix and measure it under the same RenderRate. Filter
 * state starts afresh at every call, so filter a whole signal at once, not in pieces.
 */
#include "Synth.h"

#include "Hearing.h"

#include <algorithm>
#include <cmath>

namespace contentgen::synth {

namespace {
double currentRate = kStoredRate;
} // namespace

double rate()
{
    return currentRate;
}

// Keeps the rate in force before it, so nested scopes unwind in order: the inner one puts back the
// outer one's rate, not the stored rate.
RenderRate::RenderRate(double samplesPerSecond) : previous_(currentRate)
{
    currentRate = samplesPerSecond;
}

RenderRate::~RenderRate()
{
    currentRate = previous_;
}

int frames(double seconds)
{
    // Rounds to the nearest sample, so 0.0126 s at 1000 samples per second gives 13. Negative
    // times give 0, which keeps the casts to std::size_t elsewhere from wrapping to huge sizes.
    return std::max(0, static_cast<int>(std::lround(seconds * rate())));
}

Curve constant(double value)
{
    return [value](double) { return value; };
}

Curve line(double a, double b, double seconds)
{
    // The end is tested first, so a length of zero gives b at once and never divides by zero.
    return [=](double t) { return t >= seconds ? b : a + (b - a) * (t / seconds); };
}

Curve slide(double a, double b, double seconds)
{
    // Equal times multiply by equal ratios: from 200 to 800 over 1 s, the value at 0.5 s is 200 *
    // 4^0.5 = 400, not the 500 of a straight line.
    return [=](double t) { return t >= seconds ? b : a * std::pow(b / a, t / seconds); };
}

Curve hit(double attack, double hold, double decay)
{
    return [=](double t) {
        // With an attack of 0 this branch is never taken for t >= 0, so nothing is divided by
        // zero. After the hold the level falls to about 37% for every `decay` seconds and never
        // quite reaches 0.
        if (t < attack) {
            return t / attack;
        }
        if (t < attack + hold) {
            return 1.0;
        }
        return std::exp(-(t - attack - hold) / decay);
    };
}

Curve adsr(double attack, double decay, double sustain, double releaseAt, double release)
{
    return [=](double t) {
        double level;
        if (t < attack) {
            level = t / attack;
        } else if (t < attack + decay) {
            level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
        } else {
            level = sustain;
        }
        // The release scales whatever level the earlier stages give, so it may begin during attack
        // or decay. With releaseAt 1.0 and release 0.2, the factor at 1.1 s is 0.5; from 1.2 s on
        // it is held at 0.
        if (t >= releaseAt) {
            level *= std::max(0.0, 1.0 - (t - releaseAt) / release);
        }
        return level;
    };
}

Curve wobble(double rate, double depth, double phase)
{
    return [=](double t) { return 1.0 + depth * std::sin(2.0 * kPi * rate * t + phase); };
}

Curve product(Curve a, Curve b)
{
    return [a = std::move(a), b = std::move(b)](double t) { return a(t) * b(t); };
}

Curve sum(Curve a, Curve b)
{
    return [a = std::move(a), b = std::move(b)](double t) { return a(t) + b(t); };
}

namespace {

// Smooths the jump of a square or saw wave over one sample on each side, so
// the edges do not alias into whistles at this low sample rate.
double polyBlep(double phase, double step)
{
    // The correction climbs from 0 to 1 in the last step before the wrap, then from -1 back to 0
    // in the first step after it. Added to a jump from -1 to 1, both sides meet at 0; a saw falls
    // at the wrap, so there it is subtracted.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double wrap(double phase)
{
    return phase - std::floor(phase);
}

double oscillator(Shape shape, double phase, double step)
{
    switch (shape) {
    case Shape::Sine:
        return std::sin(2.0 * kPi * phase);
    case Shape::Triangle:
        return 1.0 - 4.0 * std::fabs(phase - 0.5);
    case Shape::Saw:
        return 2.0 * phase - 1.0 - polyBlep(phase, step);
    case Shape::Square:
        // The second correction belongs to the falling edge: adding 0.5 and wrapping moves phase
        // 0.5 to 0, where polyBlep acts. The 25% pulse falls at 0.25, so it adds 0.75 instead.
        return (phase < 0.5 ? 1.0 : -1.0) + polyBlep(phase, step) - polyBlep(wrap(phase + 0.5), step);
    case Shape::Pulse25:
        return (phase < 0.25 ? 1.0 : -1.0) + polyBlep(phase, step) - polyBlep(wrap(phase + 0.75), step);
    }
    return 0.0;
}

} // namespace

Signal tone(double seconds, Shape shape, const Curve& hz, const Curve& amp, double phase)
{
    Signal out(static_cast<std::size_t>(frames(seconds)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate();
        // Phase is summed from per-sample steps rather than worked out as hz * t, so a changing
        // pitch bends without jumps. The clamp holds the frequency below half the sample rate.
        const double step = std::clamp(hz(t) / rate(), 0.0, 0.45);
        out[i] = static_cast<float>(amp(t) * oscillator(shape, phase, std::max(step, 1e-9)));
        phase = wrap(phase + step);
    }
    // Every source ends softly, so a part cut off in a mix cannot click.
    fadeEdges(out);
    return out;
}

Signal noise(double seconds, Rng& rng, const Curve& amp)
{
    Signal out(static_cast<std::size_t>(frames(seconds)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(amp(static_cast<double>(i) / rate()) * rng.range(-1.0, 1.0));
    }
    fadeEdges(out);
    return out;
}

Signal grains(double seconds, Rng& rng, double density, const Curve& amp)
{
    Signal out(static_cast<std::size_t>(frames(seconds)));
    // A chance per sample keeps the density per second the same at any rate: 60 grains per second
    // at 30000 samples per second is 0.002.
    const double chance = density / rate();
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (rng.uniform() >= chance) {
            continue;
        }
        const double strength = amp(static_cast<double>(i) / rate()) * rng.range(0.4, 1.0);
        // Grain lengths are counted at the stored rate, so a grain lasts as long at any render rate.
        const int length = static_cast<int>(std::lround((8 + rng.below(40)) * rate() / kStoredRate));
        for (int k = 0; k < length && i + static_cast<std::size_t>(k) < out.size(); ++k) {
            // By its end a grain has decayed to about 4%, exp(-1 / 0.3). Overlapping grains add
            // up, and one that starts near the end is cut at the signal's length.
            const double decay = std::exp(-k / (length * 0.3));
            out[i + static_cast<std::size_t>(k)] += static_cast<float>(strength * decay * rng.range(-1.0, 1.0));
        }
    }
    fadeEdges(out);
    return out;
}

Signal partials(double seconds, const std::vector<double>& hz, const std::vector<double>& gains,
                const std::vector<double>& decays)
{
    Signal out(static_cast<std::size_t>(frames(seconds)));
    // `gains` and `decays` are read at the same index as `hz`, so both need at least as many
    // entries.
    for (std::size_t p = 0; p < hz.size(); ++p) {
        // A partial above what the sample rate can carry would fold back as a stray whistle.
        if (hz[p] >= 0.45 * rate()) {
            continue;
        }
        mix(out, tone(seconds, Shape::Sine, constant(hz[p]), hit(0.001, 0.0, decays[p])), 0.0, gains[p]);
    }
    return out;
}

namespace {

// A state-variable filter (trapezoidal form), stable for moving cutoffs.
enum class Band { Low, High, Pass };

void svf(Signal& s, const Curve& hz, double q, Band band)
{
    double ic1 = 0.0;
    double ic2 = 0.0;
    const double k = 1.0 / std::max(q, 0.05);
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The tangent below grows without bound towards half the sample rate; stopping at 0.45 of
        // it keeps g finite and positive.
        const double cutoff = std::clamp(hz(static_cast<double>(i) / rate()), 10.0, rate() * 0.45);
        const double g = std::tan(kPi * cutoff / rate());
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v0 = s[i];
        const double v3 = v0 - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        double y = v2;
        if (band == Band::High) {
            // v1 is the band output and v2 the low one, so the high band is what remains of the
            // input without them. Scaling v1 by k below gives the pass band a gain of 1 at its
            // centre, whatever q is.
            y = v0 - k * v1 - v2;
        } else if (band == Band::Pass) {
            y = v1 * k;
        }
        s[i] = static_cast<float>(y);
    }
}

} // namespace

void lowpass(Signal& s, const Curve& hz, double resonance)
{
    svf(s, hz, resonance, Band::Low);
}
void highpass(Signal& s, const Curve& hz, double resonance)
{
    svf(s, hz, resonance, Band::High);
}
void bandpass(Signal& s, const Curve& hz, double q)
{
    svf(s, hz, q, Band::Pass);
}

void shape(Signal& s, const Curve& amp)
{
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = static_cast<float>(s[i] * amp(static_cast<double>(i) / rate()));
    }
}

void removeDc(Signal& s)
{
    highpass(s, constant(25.0), 0.6);
}

void saturate(Signal& s, double drive)
{
    // Dividing by tanh(drive) keeps an input of 1 at 1 while lifting quieter samples: at drive
    // 1.5, 0.5 becomes about 0.70. The drive must not be 0, as that would divide 0 by 0.
    const double norm = std::tanh(drive);
    for (float& v : s) {
        v = static_cast<float>(std::tanh(drive * v) / norm);
    }
}

void mix(Signal& into, const Signal& add, double at, double gain)
{
    const auto offset = static_cast<std::size_t>(frames(at));
    if (into.size() < offset + add.size()) {
        into.resize(offset + add.size(), 0.0f);
    }
    for (std::size_t i = 0; i < add.size(); ++i) {
        into[offset + i] += static_cast<float>(gain * add[i]);
    }
}

Signal concat(const std::vector<Signal>& parts)
{
    Signal out;
    for (const Signal& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

void fadeEdges(Signal& s, double inSeconds, double outSeconds)
{
    const std::size_t in = std::min(s.size(), static_cast<std::size_t>(frames(inSeconds)));
    const std::size_t out = std::min(s.size(), static_cast<std::size_t>(frames(outSeconds)));
    for (std::size_t i = 0; i < in; ++i) {
        s[i] = static_cast<float>(s[i] * static_cast<double>(i) / static_cast<double>(in));
    }
    for (std::size_t i = 0; i < out; ++i) {
        s[s.size() - 1 - i] =
            static_cast<float>(s[s.size() - 1 - i] * static_cast<double>(i) / static_cast<double>(out));
    }
}

Signal seamlessLoop(const Signal& s, double loopSeconds, double crossfade)
{
    const auto n = static_cast<std::size_t>(frames(loopSeconds));
    const auto f = static_cast<std::size_t>(frames(crossfade));
    // `s` must hold at least n samples, and the crossfade may not be longer than the loop. At i =
    // 0 the blend is purely s[n], the sample that follows the loop's last one, s[n - 1].
    Signal loop(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
    for (std::size_t i = 0; i < f && n + i < s.size(); ++i) {
        // Equal-power blend: the head fades in while the tail that would have
        // followed the loop's end fades out, so the seam is the tail's own flow.
        const double x = static_cast<double>(i) / static_cast<double>(f);
        loop[i] = static_cast<float>(s[i] * std::sin(0.5 * kPi * x) + s[n + i] * std::cos(0.5 * kPi * x));
    }
    return loop;
}

double peak(const Signal& s)
{
    double p = 0.0;
    for (float v : s) {
        p = std::max(p, static_cast<double>(std::fabs(v)));
    }
    return p;
}

double loudness(const Signal& s)
{
    return hearing::loudestWindow(s, 0.05, rate());
}

void normalise(Signal& s, double targetLoudness, double peakLimit)
{
    const double level = loudness(s);
    // Silence has no level to scale and would divide by zero below, so it is left as it is.
    if (level <= 0.0) {
        return;
    }
    // Spiky sounds (crackles, clicks) may be pushed up to twice past the
    // limit; the soft knee below then rounds their peaks off.
    const double gain = std::min(targetLoudness / level, 2.0 * peakLimit / peak(s));
    const double knee = 0.7 * peakLimit;
    for (float& v : s) {
        const double x = v * gain;
        const double a = std::fabs(x);
        // Up to the knee the gain is linear; above it the rest is squeezed towards the limit. With
        // a limit of 1.0, a sample scaled to 0.6 stays 0.6, while 1.0 becomes 0.7 + 0.3 * tanh(1),
        // about 0.93.
        const double y = a <= knee ? a : knee + (peakLimit - knee) * std::tanh((a - knee) / (peakLimit - knee));
        v = static_cast<float>(x < 0.0 ? -y : y);
    }
}

} // namespace contentgen::synth
