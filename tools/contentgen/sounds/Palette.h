#pragma once
#include "Synth.h"

#include <vector>

// The game's sound palette: the few gestures every recipe is built from, so
// the whole set shares one friendly, cartoon character.
namespace contentgen::palette {

using synth::Signal;

// Frequency of a note `semitones` above (or below) A4 = 440 Hz.
double note(double semitones);

// A pitched blip sliding from f0 to f1 with a percussive envelope.
Signal chirp(double seconds, double f0, double f1, synth::Shape shape, double decay);
// Notes played one after another, each `step` seconds apart and ringing `ring` seconds.
Signal melody(const std::vector<double>& semitones, double step, double ring, synth::Shape shape);
// Several notes at once with a soft attack: the chord under a jingle.
Signal chord(const std::vector<double>& semitones, double seconds, synth::Shape shape);
// A body thump: a sine dropping from `hz` with filtered noise on top.
Signal thud(Rng& rng, double hz, double seconds, double noiseGain, double noiseCutoff);
// Band-passed noise sweeping between two centre frequencies.
Signal whoosh(Rng& rng, double seconds, double f0, double f1, double q);
// One rising water bubble.
Signal bubble(double f0, double seconds);
// A splash: a burst of dark noise and a few bubbles.
Signal splash(Rng& rng, double seconds, double size);
// A short mechanical click at a given brightness.
Signal click(Rng& rng, double hz, double seconds);
// A glittering cluster of high bell notes.
Signal sparkle(Rng& rng, double seconds, double baseSemitone, int count);
// A springy cartoon boing.
Signal boing(double hz, double seconds);
// A laser-like zap.
Signal zap(double f0, double f1, double seconds);
// An electric buzz: a harsh, wobbling saw through a band-pass.
Signal buzz(Rng& rng, double seconds, double hz);
// A cartoon voice-like "vowel": a saw shaped by two formants.
Signal voice(double seconds, const synth::Curve& hz, double formant1, double formant2);

} // namespace contentgen::palette
