/*
 * Registers the helicopter and engine sounds as recipes whose lambdas render on demand, at the
 * rate in force when they are called. Two local generators do the main work: rotor() chops noise
 * into bursts, and engine() builds a pop per firing. One-shot recipes return the signal directly,
 * while looping ones render kLoop + kSeam seconds and pass through loopOf(), which folds the extra
 * tail into the head. Start and stop sounds begin or end near the idle loops' pitches, so changing
 * an idle pitch affects how they join.
 */
#include "Palette.h"
#include "Recipes.h"

#include <cmath>

namespace contentgen::sounds {

using WindowsPhoneTorvelGlimo::SoundId;
using WindowsPhoneTorvelGlimo::ToInt;

using namespace synth;
using namespace palette;

namespace {

// Every loop is half a second: every periodic part below runs at a whole
// number of cycles in that time (frequencies in steps of 2 Hz), and the
// noise is crossfaded over the seam.
constexpr double kLoop = 0.5;
// Looping recipes must render this much beyond kLoop, 0.56 s in all, since seamlessLoop() takes
// its crossfade tail from there.
constexpr double kSeam = 0.06;

// Rotor blades: bursts of air at `rate` per second over a turbine whine.
Signal rotor(Rng& rng, double seconds, const Curve& chopRate, const Curve& whine, const Curve& level)
{
    Signal air = noise(seconds, rng, constant(1.0));
    lowpass(air, constant(1800.0));
    Signal out(air.size());
    double phase = 0.0;
    for (std::size_t i = 0; i < air.size(); ++i) {
        const double t = static_cast<double>(i) / rate();
        // The sixth power narrows the cosine into short bursts: 1 at a whole phase, but only about
        // 0.016 a quarter turn away. The 0.15 added below keeps some air between blades. Phase
        // needs no wrapping, because cosine repeats.
        const double chop = std::pow(0.5 + 0.5 * std::cos(2.0 * kPi * phase), 6.0);
        out[i] = static_cast<float>(level(t) * air[i] * (0.15 + chop));
        phase += chopRate(t) / rate();
    }
    // A filtered copy is added back, which strengthens the low end of each chop while the brighter
    // air stays in `out`.
    Signal thump = out;
    lowpass(thump, constant(250.0));
    mix(out, thump, 0.0, 1.5);
    mix(out, tone(seconds, Shape::Triangle, whine, product(level, constant(0.12))));
    fadeEdges(out, 0.002, 0.02);
    return out;
}

// A small petrol engine: one decaying pop per firing, through a warm filter.
Signal engine(Rng& rng, double seconds, const Curve& firing, const Curve& level, double brightness)
{
    Signal grit = noise(seconds, rng, constant(1.0));
    Signal out(grit.size());
    double phase = 0.0;
    for (std::size_t i = 0; i < grit.size(); ++i) {
        const double t = static_cast<double>(i) / rate();
        // Phase runs from 0 to 1 between firings, and the pop has faded to about 0.001, exp(-7),
        // when the next one starts. Unlike a cosine this does not repeat by itself, so the phase
        // must be wrapped below.
        const double pop = std::exp(-phase * 7.0);
        // Noise varies each pop between 0.2 and 1.0 of its height. The pops point one way, so 0.15
        // shifts them down, and removeDc() clears the offset that is left.
        out[i] = static_cast<float>(level(t) * (pop * (0.6 + 0.4 * grit[i]) - 0.15));
        phase += firing(t) / rate();
        phase -= std::floor(phase);
    }
    lowpass(out, constant(brightness), 1.2);
    mix(out, tone(seconds, Shape::Saw, firing, product(level, constant(0.2))));
    lowpass(out, constant(brightness * 1.5));
    saturate(out, 1.8);
    // Comes after saturation, because bending a lopsided wave shifts its average again.
    removeDc(out);
    // Cranks and sputters are cut from a running engine: let each end softly.
    fadeEdges(out, 0.002, 0.02);
    return out;
}

Signal loopOf(const Signal& s)
{
    return seamlessLoop(s, kLoop, kSeam);
}

} // namespace

void addVehicleSounds(std::vector<Recipe>& list)
{
    list.push_back({ToInt(SoundId::HelicopterStart), "heli-start", false, 0.0,
                    "helicopter taken: the rotor spinning up from rest", [](Rng& rng) {
                        // Ends at 12 chops per second and a 620 Hz whine, the same figures as the
                        // heli-low loop and the start of heli-stop.
                        Signal s = rotor(rng, 1.2, slide(2.0, 12.0, 1.1), slide(200.0, 620.0, 1.1),
                                         adsr(0.2, 0.1, 1.0, 1.0, 0.2));
                        return s;
                    }});
    list.push_back({ToInt(SoundId::HelicopterHigh), "heli-high", true, kLoop,
                    "helicopter airborne: fast rotor chop and high whine, looping", [](Rng& rng) {
                        // In half a second this makes 10 chops, 410 whine cycles and one full
                        // vibrato cycle. The vibrato's rises and falls cancel over that cycle, so
                        // the whine still closes on a whole cycle.
                        return loopOf(rotor(rng, kLoop + kSeam, constant(20.0),
                                            product(constant(820.0), wobble(2.0, 0.01)), constant(1.0)));
                    }});
    list.push_back({ToInt(SoundId::HelicopterStop), "heli-stop", false, 0.0,
                    "helicopter left: the rotor winding down to a stop", [](Rng& rng) {
                        return rotor(rng, 1.2, slide(12.0, 2.0, 1.2), slide(620.0, 150.0, 1.2), line(1.0, 0.0, 1.2));
                    }});
    list.push_back({ToInt(SoundId::HelicopterLow), "heli-low", true, kLoop,
                    "helicopter on the ground: slow idle rotor chop, looping", [](Rng& rng) {
                        return loopOf(rotor(rng, kLoop + kSeam, constant(12.0), constant(620.0), constant(1.0)));
                    }});
    list.push_back({ToInt(SoundId::EngineStart), "engine-start", false, 0.0,
                    "jeep, hovercraft or tank taken: starter cranks, then the engine catches", [](Rng& rng) {
                        Signal s;
                        for (int i = 0; i < 2; ++i) {
                            Signal crank = engine(rng, 0.2, constant(9.0), hit(0.02, 0.1, 0.05), 900.0);
                            // The cranks start at 0 and 0.22 s and last 0.2 s each, leaving a
                            // short gap before the engine enters at 0.44 s. That engine settles at
                            // 24 firings per second, the rate of the engine-low loop.
                            mix(s, crank, 0.22 * i, 0.8);
                        }
                        mix(s, engine(rng, 0.65, slide(50.0, 24.0, 0.6), adsr(0.01, 0.1, 0.8, 0.45, 0.2), 1400.0),
                            0.44);
                        return s;
                    }});
    list.push_back({ToInt(SoundId::EngineHigh), "engine-high", true, kLoop,
                    "vehicle driving: an eager revving engine, looping", [](Rng& rng) {
                        // Firing swings 4% around 44 per second, about 42.2 to 45.8, twice per
                        // loop; the level swings 8%, once per loop.
                        return loopOf(engine(rng, kLoop + kSeam, product(constant(44.0), wobble(4.0, 0.04)),
                                             product(constant(1.0), wobble(2.0, 0.08)), 1600.0));
                    }});
    list.push_back({ToInt(SoundId::EngineStop), "engine-stop", false, 0.0,
                    "vehicle left: the engine sputtering out with a last clunk", [](Rng& rng) {
                        Signal s = engine(rng, 0.7, slide(26.0, 6.0, 0.7), line(1.0, 0.1, 0.7), 1000.0);
                        // The clunk starts 0.02 s before the engine part ends, and mix() lengthens
                        // the signal when the click runs past it.
                        mix(s, click(rng, 700.0, 0.08), 0.68, 0.6);
                        return s;
                    }});
    list.push_back({ToInt(SoundId::EngineLow), "engine-low", true, kLoop,
                    "vehicle standing still: a lazy putt-putt idle, looping", [](Rng& rng) {
                        return loopOf(engine(rng, kLoop + kSeam, constant(24.0),
                                             product(constant(1.0), wobble(2.0, 0.1)), 1000.0));
                    }});
}

} // namespace contentgen::sounds
