/*
 * Registers the sounds of the surroundings, such as blasts, water, doors, switches and bridges, as
 * recipes that build their signal when called. Most layer a few parts: one signal is made,
 * filtered while still alone, and then joined by others through mix() at a start time and gain.
 * The order matters, since a filter or saturation touches only what has been mixed in so far.
 * Recipes that use the random generator draw from it in call order, so swapping two noisy parts
 * changes the sound even when the mix looks the same.
 */
#include "Palette.h"
#include "Recipes.h"

namespace contentgen::sounds {

using WindowsPhoneTorvelGlimo::SoundId;
using WindowsPhoneTorvelGlimo::ToInt;

using namespace synth;
using namespace palette;

namespace {

// A toggle switch: a spring click pitched up for on and down for off.
Signal lever(Rng& rng, double f0, double f1)
{
    Signal s = click(rng, 2000.0, 0.05);
    // The blip enters 0.02 s after the click and at half gain, so the click leads. The two switch
    // recipes differ only in swapping f0 and f1, 500 and 1000.
    mix(s, chirp(0.12, f0, f1, Shape::Square, 0.04), 0.02, 0.5);
    return s;
}

} // namespace

void addWorldSounds(std::vector<Recipe>& list)
{
    list.push_back({ToInt(SoundId::Explosion), "explosion", false, 0.0,
                    "explosion of dynamite, a creature or a vehicle: a round cartoon boom", [](Rng& rng) {
                        Signal s = noise(0.9, rng, hit(0.003, 0.03, 0.2));
                        // The cutoff falls along with the noise's own decay, so the blast opens
                        // bright and ends as a dull rumble.
                        lowpass(s, slide(3500.0, 200.0, 0.9), 0.9);
                        mix(s, tone(0.9, Shape::Sine, slide(120.0, 40.0, 0.6), hit(0.002, 0.05, 0.18)), 0.0, 0.9);
                        // Debris starts at 0.1 s and lasts 0.7 s, so it ends within the 0.9 s
                        // blast and does not lengthen it.
                        Signal debris = grains(0.7, rng, 60.0, hit(0.05, 0.1, 0.2));
                        lowpass(debris, constant(3000.0));
                        mix(s, debris, 0.1, 0.5);
                        // Saturating after the mix presses blast, body and debris together, so
                        // loud moments of one layer squeeze the others. Done per layer, they would
                        // stay separate.
                        saturate(s, 1.5);
                        return s;
                    }});
    // The three water recipes share splash() and differ in its two numbers: 0.3 and 0.6 for
    // small-splash, 0.35 and 0.8 here, 0.6 and 1.6 for the big one, which also gets a thud.
    list.push_back({ToInt(SoundId::LeaveWater), "leave-water", false, 0.0, "leaving the water: a dripping splash out",
                    [](Rng& rng) { return splash(rng, 0.35, 0.8); }});
    list.push_back(
        {ToInt(SoundId::Splash), "splash", false, 0.0, "big splash (plouf) of a fall into water", [](Rng& rng) {
             Signal s = splash(rng, 0.6, 1.6);
             mix(s, thud(rng, 80.0, 0.2, 0.4, 700.0), 0.0, 0.6);
             return s;
         }});
    list.push_back({ToInt(SoundId::Bubble), "bubble", false, 0.0, "an air bubble rising (blup)", [](Rng&) {
                        Signal s = bubble(350.0, 0.09);
                        // A second, quieter bubble at 0.08 s makes the sound a double blip rather
                        // than a single one.
                        mix(s, bubble(520.0, 0.07), 0.08, 0.6);
                        return s;
                    }});
    list.push_back({ToInt(SoundId::WorldDoor), "world-door", false, 0.0,
                    "entering a world door: a swirling whoosh and chime", [](Rng& rng) {
                        Signal s = whoosh(rng, 0.7, 300.0, 2500.0, 3.0);
                        mix(s, melody({0.0, 7.0, 12.0}, 0.12, 0.35, Shape::Sine), 0.25, 0.6);
                        return s;
                    }});
    list.push_back({ToInt(SoundId::DoorOpen), "door-open", false, 0.0,
                    "a mission door opening: a stony slide upwards with a latch", [](Rng& rng) {
                        Signal s = click(rng, 900.0, 0.08);
                        Signal slideNoise = grains(0.6, rng, 700.0, adsr(0.05, 0.1, 0.8, 0.45, 0.15));
                        // Noise fills the gaps between grains before the band-pass, so both follow
                        // the same sweep from 300 to 600 Hz, one octave up. The latch click in `s`
                        // is added outside that filter and keeps its own tone.
                        mix(slideNoise, noise(0.6, rng, adsr(0.05, 0.1, 0.6, 0.45, 0.15)), 0.0, 0.4);
                        bandpass(slideNoise, slide(300.0, 600.0, 0.6), 1.5);
                        mix(s, slideNoise, 0.05);
                        return s;
                    }});
    list.push_back({ToInt(SoundId::Trap), "trap", false, 0.0, "caught by a trap, a drop or glue: a sticky snap-splat",
                    [](Rng& rng) {
                        Signal s = click(rng, 2800.0, 0.04);
                        Signal goo = noise(0.3, rng, hit(0.005, 0.02, 0.07));
                        // A resonance of 2.0, against the default 0.7, makes the falling cutoff
                        // stand out as a wet downward sweep.
                        lowpass(goo, slide(2000.0, 300.0, 0.3), 2.0);
                        mix(s, goo, 0.02);
                        mix(s, chirp(0.2, 300.0, 120.0, Shape::Sine, 0.06), 0.02, 0.6);
                        return s;
                    }});
    list.push_back({ToInt(SoundId::Electrocute), "electrocute", false, 0.0,
                    "an enemy caught by the electric cloud: a crackling zap", [](Rng& rng) {
                        // Bright arcs and a thin mains-like whine, far above the
                        // hero's low raspberry, which shares the buzz's rhythm.
                        Signal s = grains(0.42, rng, 900.0, adsr(0.003, 0.05, 0.7, 0.28, 0.14));
                        highpass(s, constant(2200.0));
                        // The wobble moves the pitch 4% either way, between 1200 and 1300 Hz, 50
                        // times a second, which is heard as roughness rather than vibrato.
                        Signal whine = tone(0.4, Shape::Saw, product(constant(1250.0), wobble(50.0, 0.04)),
                                            adsr(0.005, 0.05, 0.5, 0.25, 0.15));
                        // Centred near the saw's second harmonic, about 2500 Hz, so the 1250 Hz
                        // fundamental is weakened and the whine stays thin.
                        bandpass(whine, constant(2600.0), 1.5);
                        mix(s, whine, 0.0, 0.6);
                        mix(s, zap(3200.0, 900.0, 0.16), 0.0, 0.7);
                        // A later, softer zap gives the sound a second strike instead of one long
                        // one.
                        mix(s, zap(2600.0, 1000.0, 0.12), 0.17, 0.45);
                        return s;
                    }});
    list.push_back({ToInt(SoundId::SmallSplash), "small-splash", false, 0.0,
                    "a small splash (tiplouf) of the feet in water", [](Rng& rng) { return splash(rng, 0.3, 0.6); }});
    list.push_back({ToInt(SoundId::Crackle), "crackle", false, 0.0,
                    "lightning crackle above a cell: dry electric snaps", [](Rng& rng) {
                        // At 120 grains per second about 54 fall in 0.45 s, few enough to be heard
                        // as separate snaps; electrocute uses 900 per second for a dense fizz.
                        Signal s = grains(0.45, rng, 120.0, adsr(0.01, 0.05, 0.8, 0.3, 0.15));
                        highpass(s, constant(1500.0));
                        // Mixed in after the high-pass, so the buzz keeps the lows that the snaps
                        // have lost.
                        mix(s, buzz(rng, 0.3, 220.0), 0.05, 0.4);
                        return s;
                    }});
    list.push_back(
        {ToInt(SoundId::Teleport), "teleport", false, 0.0, "teleport: a wobbling sci-fi warp up and away", [](Rng&) {
             // Three octaves in 0.6 s, one every 0.2 s: 300, 600, 1200, 2400 Hz, before the wobble
             // bends each by up to 15%.
             const Curve pitch = product(slide(300.0, 2400.0, 0.6), wobble(16.0, 0.15));
             Signal s = tone(0.6, Shape::Triangle, pitch, adsr(0.02, 0.05, 0.8, 0.45, 0.15));
             // Takes the same pitch curve times 1.5, so this tone stays a fifth above the first
             // through both slide and wobble.
             mix(s, tone(0.6, Shape::Sine, product(pitch, constant(1.5)), adsr(0.02, 0.05, 0.4, 0.45, 0.15)), 0.0, 0.4);
             return s;
         }});
    list.push_back({ToInt(SoundId::BridgeCreak), "bridge-creak", false, 0.0,
                    "a bridge starting to collapse: a creak and crack", [](Rng& rng) {
                        Signal creak = grains(0.45, rng, 400.0, adsr(0.05, 0.1, 0.9, 0.3, 0.15));
                        // A high q of 6 leaves a narrow band, which gives the grains a pitch that
                        // sinks from 400 to 250 Hz. The crack is mixed in afterwards so that it
                        // stays sharp.
                        bandpass(creak, slide(400.0, 250.0, 0.45), 6.0);
                        mix(creak, click(rng, 1200.0, 0.08), 0.35, 0.35);
                        return creak;
                    }});
    list.push_back({ToInt(SoundId::BridgeFall), "bridge-fall", false, 0.0,
                    "the bridge breaking away: a crumbling rumble", [](Rng& rng) {
                        Signal s = grains(0.8, rng, 250.0, hit(0.01, 0.2, 0.25));
                        // Only the crumbling grains are dulled here; the thud joins afterwards and
                        // is not filtered again.
                        lowpass(s, constant(2500.0));
                        mix(s, thud(rng, 60.0, 0.5, 0.8, 600.0), 0.0, 0.8);
                        return s;
                    }});
    list.push_back({ToInt(SoundId::SwitchOn), "switch-on", false, 0.0, "switch turned on: a click and a rising blip",
                    [](Rng& rng) { return lever(rng, 500.0, 1000.0); }});
    list.push_back({ToInt(SoundId::SwitchOff), "switch-off", false, 0.0,
                    "switch turned off: a click and a falling blip",
                    [](Rng& rng) { return lever(rng, 1000.0, 500.0); }});
    list.push_back({ToInt(SoundId::FollowerWakes), "follower-wakes", false, 0.0,
                    "a sleeping follower wakes and starts to chase: an alert chirp 'hey!'", [](Rng&) {
                        Signal s = voice(0.22, slide(500.0, 800.0, 0.22), 800.0, 1800.0);
                        // Enters at 0.15 s, while the voice's pitch is still climbing towards 800
                        // Hz, so the chirp carries the rise on.
                        mix(s, chirp(0.1, 1200.0, 1800.0, Shape::Triangle, 0.03), 0.15, 0.4);
                        return s;
                    }});
}

} // namespace contentgen::sounds
