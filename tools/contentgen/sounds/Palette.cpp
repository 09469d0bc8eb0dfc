/*
 * Builds short signals from the tones, noise, envelopes and filters of the synthesis layer. Most
 * gestures render a source with its own envelope, filter it in place, layer further parts with mix
 * and return the result by value. The pitched clusters get their frequencies from note, and splash
 * layers copies of bubble. Randomness comes in through the Rng argument, so the number and order
 * of draws are part of how a sound comes out.
 */
#include "Palette.h"

#include <cmath>

namespace contentgen::palette {

using namespace synth;

double note(double semitones)
{
    // Twelve semitones double the frequency: 12 gives 880 Hz, -12 gives 220 Hz and 3 about 523 Hz.
    return 440.0 * std::pow(2.0, semitones / 12.0);
}

Signal chirp(double seconds, double f0, double f1, Shape shape, double decay)
{
    Signal s = tone(seconds, shape, slide(f0, f1, seconds), hit(0.003, 0.0, decay));
    if (shape != Shape::Sine) {
        // A sine has no overtones to tame, so only the other shapes are filtered. A 900 to 600 Hz
        // chirp gets a cutoff of 3600 Hz.
        lowpass(s, constant(std::max(f0, f1) * 4.0));
    }
    return s;
}

Signal melody(const std::vector<double>& semitones, double step, double ring, Shape shape)
{
    Signal out;
    for (std::size_t i = 0; i < semitones.size(); ++i) {
        const double hz = note(semitones[i]);
        Signal n = tone(ring, shape, product(constant(hz), wobble(5.5, 0.004)), hit(0.004, 0.02, ring * 0.35));
        mix(n, tone(ring, Shape::Sine, constant(hz * 2.0), hit(0.002, 0.0, ring * 0.15)), 0.0, 0.25);
        // Notes overlap when ring exceeds step. Two notes with step 0.07 and ring 0.3 start at 0
        // and 0.07 s, so the tail reaches 0.37 s; out starts empty and grows through mix.
        mix(out, n, step * static_cast<double>(i));
    }
    if (shape != Shape::Sine) {
        lowpass(out, constant(4500.0));
    }
    return out;
}

Signal chord(const std::vector<double>& semitones, double seconds, Shape shape)
{
    Signal out;
    for (double semitone : semitones) {
        // Each note gets an equal share of the level, so adding notes doesn't make the chord
        // louder in proportion. An empty list skips the loop and with it the division by zero.
        mix(out, tone(seconds, shape, constant(note(semitone)), adsr(0.02, 0.1, 0.7, seconds * 0.6, seconds * 0.4)),
            0.0, 1.0 / static_cast<double>(semitones.size()));
    }
    lowpass(out, constant(3000.0));
    return out;
}

Signal thud(Rng& rng, double hz, double seconds, double noiseGain, double noiseCutoff)
{
    // The sweep passes through hz instead of starting there: 140 Hz slides from 252 down to 84 Hz
    // during the first half of the sound.
    Signal s = tone(seconds, Shape::Sine, slide(hz * 1.8, hz * 0.6, seconds * 0.5), hit(0.002, 0.005, seconds * 0.25));
    // The noise is rendered even when noiseGain is 0, so the gain has no influence on later draws
    // from the same Rng.
    Signal n = noise(seconds, rng, hit(0.001, 0.0, seconds * 0.12));
    lowpass(n, constant(noiseCutoff));
    mix(s, n, 0.0, noiseGain);
    return s;
}

Signal whoosh(Rng& rng, double seconds, double f0, double f1, double q)
{
    Signal s = noise(seconds, rng, adsr(seconds * 0.35, seconds * 0.2, 0.6, seconds * 0.55, seconds * 0.45));
    bandpass(s, slide(f0, f1, seconds), q);
    return s;
}

Signal bubble(double f0, double seconds)
{
    return tone(seconds, Shape::Sine, slide(f0, f0 * 2.2, seconds), hit(0.004, seconds * 0.3, seconds * 0.3));
}

Signal splash(Rng& rng, double seconds, double size)
{
    Signal s = noise(seconds, rng, hit(0.004, 0.02 * size, seconds * 0.3));
    lowpass(s, slide(5000.0, 900.0 / size, seconds));
    // A bigger size means more and deeper bubbles and a darker tail. The count is cut to a whole
    // number, so 1.5 gives 6 bubbles and anything below 0.25 gives none. Size must not be zero,
    // because it also divides.
    const int bubbles = static_cast<int>(4 * size);
    for (int i = 0; i < bubbles; ++i) {
        const double at = rng.range(0.03, seconds * 0.7);
        mix(s, bubble(rng.range(300.0, 700.0) / size, rng.range(0.04, 0.08)), at, 0.35);
    }
    return s;
}

Signal click(Rng& rng, double hz, double seconds)
{
    Signal s = noise(seconds, rng, hit(0.0005, 0.0, seconds * 0.15));
    bandpass(s, constant(hz), 3.0);
    mix(s, tone(seconds, Shape::Sine, constant(hz * 0.5), hit(0.001, 0.0, seconds * 0.2)), 0.0, 0.5);
    return s;
}

Signal sparkle(Rng& rng, double seconds, double baseSemitone, int count)
{
    Signal out(static_cast<std::size_t>(frames(seconds)));
    const double steps[] = {0, 4, 7, 12, 16, 19, 24};
    for (int i = 0; i < count; ++i) {
        // The starts are spread over the first 60% of the length, leaving the last bells time to
        // ring. With 0.45 s and 5 bells they fall at 0, 0.0675, 0.135, 0.2025 and 0.27 s. The max
        // keeps a single bell from dividing by zero.
        const double at = seconds * 0.6 * static_cast<double>(i) / std::max(1, count - 1);
        // The bound passed to below must match the length of steps.
        const double hz = note(baseSemitone + steps[rng.below(7)]);
        mix(out, partials(0.25, {hz, hz * 2.76, hz * 5.4}, {1.0, 0.3, 0.1}, {0.08, 0.04, 0.02}), at, 0.5);
    }
    return out;
}

Signal boing(double hz, double seconds)
{
    const Curve pitch = product(slide(hz * 0.6, hz * 1.6, seconds * 0.6), wobble(14.0, 0.12));
    Signal s = tone(seconds, Shape::Triangle, pitch, hit(0.003, 0.03, seconds * 0.35));
    // The overtone is derived from the same pitch curve, so it wobbles in step with the
    // fundamental, an octave above.
    mix(s, tone(seconds, Shape::Sine, product(pitch, constant(2.0)), hit(0.003, 0.0, seconds * 0.2)), 0.0, 0.3);
    return s;
}

Signal zap(double f0, double f1, double seconds)
{
    // Mostly triangle: a bright square this high would fold back into whistles.
    Signal s = tone(seconds, Shape::Triangle, slide(f0, f1, seconds), hit(0.002, 0.0, seconds * 0.4));
    mix(s, tone(seconds, Shape::Square, slide(f0, f1, seconds), hit(0.002, 0.0, seconds * 0.3)), 0.0, 0.25);
    lowpass(s, slide(f0 * 3.0, f1 * 3.0, seconds));
    return s;
}

Signal buzz(Rng& rng, double seconds, double hz)
{
    Signal s = tone(seconds, Shape::Saw, product(constant(hz), wobble(31.0, 0.25)), constant(1.0));
    mix(s, noise(seconds, rng, constant(0.4)));
    bandpass(s, constant(hz * 6.0), 1.2);
    // The saw and noise are rendered at a flat level and shaped only here, after the band-pass, so
    // both swell and fade as one.
    shape(s, adsr(0.005, 0.05, 0.7, seconds * 0.6, seconds * 0.4));
    return s;
}

Signal voice(double seconds, const Curve& hz, double formant1, double formant2)
{
    const Signal source = tone(seconds, Shape::Saw, hz, adsr(0.02, 0.05, 0.8, seconds * 0.7, seconds * 0.3));
    // The two bands are filtered from separate copies and then added. Filtering one signal twice
    // in a row would keep little more than the overlap of both bands.
    Signal a = source;
    Signal b = source;
    bandpass(a, constant(formant1), 5.0);
    bandpass(b, constant(formant2), 6.0);
    mix(a, b, 0.0, 0.6);
    return a;
}

} // namespace contentgen::palette
