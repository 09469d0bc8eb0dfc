/*
 * Appends the recipes for things the hero takes, fires, lays or switches on and off. Each entry
 * ties a sound number to a lambda that does nothing until a caller hands it an Rng, and all are
 * one-shots with a loop length of 0. The order of the entries is free, because allRecipes sorts
 * them by number. The lambdas share no state; their common ground is the palette and the local
 * shimmer helper.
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

// A shimmer sweeping up or down: shields, hiding and the like.
Signal shimmer(Rng& rng, double seconds, double f0, double f1)
{
    // Two sine sweeps run a fifth apart (ratio 1.5) with different wobble rates, 18 and 13, so
    // they drift against each other instead of sounding like one steady tone. The direction comes
    // from the arguments alone: f0 below f1 rises, f0 above f1 falls.
    Signal s = tone(seconds, Shape::Sine, product(slide(f0, f1, seconds), wobble(18.0, 0.03)),
                    adsr(0.02, 0.05, 0.8, seconds * 0.7, seconds * 0.3));
    mix(s,
        tone(seconds, Shape::Sine, product(slide(f0 * 1.5, f1 * 1.5, seconds), wobble(13.0, 0.03)),
             adsr(0.02, 0.05, 0.6, seconds * 0.7, seconds * 0.3)),
        0.0, 0.5);
    Signal air = noise(seconds, rng, adsr(0.02, 0.05, 0.3, seconds * 0.7, seconds * 0.3));
    // The airy layer follows the sweep at three times its pitch; for 400 to 1200 Hz the band moves
    // from 1200 to 3600 Hz.
    bandpass(air, slide(f0 * 3.0, f1 * 3.0, seconds), 3.0);
    mix(s, air, 0.0, 0.4);
    return s;
}

} // namespace

// The second field of each entry is compared with the inventory by checkInventory, so a renamed
// sound must be renamed there too.
void addPickupSounds(std::vector<Recipe>& list)
{
    list.push_back({ToInt(SoundId::Treasure), "treasure", false, 0.0,
                    "treasure or key taken: a bright two-note coin ding", [](Rng&) {
                        // The notes are about 1319 Hz and 1760 Hz, the second starting 0.07 s
                        // after the first.
                        Signal s = melody({19.0, 24.0}, 0.07, 0.3, Shape::Square);
                        return s;
                    }});
    list.push_back(
        {ToInt(SoundId::Egg), "egg", false, 0.0, "egg taken, one more life: a happy rising arpeggio", [](Rng&) {
             // An E major arpeggio, from E5 up to E6. The last note starts at 0.21 s and ends at
             // 0.46 s.
             return melody({7.0, 11.0, 14.0, 19.0}, 0.07, 0.25, Shape::Triangle);
         }});
    list.push_back({ToInt(SoundId::LastTreasure), "last-treasure", false, 0.0,
                    "last treasure of the mission taken: the coin ding and a sparkling run", [](Rng& rng) {
                        // It opens with the same two notes, step and shape as the treasure sound,
                        // so the two are heard as related; the sparkle comes in at 0.2 s, just
                        // before the fourth note at 0.21 s.
                        Signal s = melody({19.0, 24.0, 28.0, 31.0}, 0.07, 0.3, Shape::Square);
                        mix(s, sparkle(rng, 0.45, 31.0, 5), 0.2, 0.6);
                        return s;
                    }});
    list.push_back({ToInt(SoundId::ShieldOn), "shield-on", false, 0.0, "shield taken: a rising protective shimmer",
                    [](Rng& rng) { return shimmer(rng, 0.5, 400.0, 1200.0); }});
    list.push_back({ToInt(SoundId::ShieldOff), "shield-off", false, 0.0, "shield ending: the shimmer falling away",
                    [](Rng& rng) { return shimmer(rng, 0.45, 1100.0, 350.0); }});
    list.push_back(
        {ToInt(SoundId::PowerOn), "power-on", false, 0.0, "power starts: a strong stepped power-up", [](Rng&) {
             // A minor triad climbed over two octaves in steps of 0.05 s. Power-off plays the same
             // list backwards, so a change to one should be carried over to the other.
             Signal s = melody({0.0, 3.0, 7.0, 12.0, 15.0, 19.0}, 0.05, 0.15, Shape::Square);
             mix(s, tone(0.35, Shape::Saw, slide(110.0, 440.0, 0.35), adsr(0.01, 0.05, 0.6, 0.25, 0.1)), 0.0, 0.25);
             // Filtering after the mix also softens the saw sweep, which, unlike the melody,
             // hasn't been through a low-pass yet.
             lowpass(s, constant(4000.0));
             return s;
         }});
    list.push_back(
        {ToInt(SoundId::PowerOff), "power-off", false, 0.0, "power ending: the power-up steps winding down", [](Rng&) {
             return melody({19.0, 15.0, 12.0, 7.0, 3.0, 0.0}, 0.05, 0.15, Shape::Triangle);
         }});
    list.push_back({ToInt(SoundId::Shot), "shot", false, 0.0,
                    "shot fired (the hero's or a glue bullet): a springy 'pew'",
                    [](Rng&) { return zap(1800.0, 350.0, 0.18); }});
    list.push_back({ToInt(SoundId::NoBullets), "empty", false, 0.0, "no bullets left: a dry empty click", [](Rng& rng) {
                        // Both clicks draw their noise from the same Rng one after the other, so
                        // they differ in grain as well as in pitch.
                        Signal s = click(rng, 2200.0, 0.05);
                        mix(s, click(rng, 1600.0, 0.05), 0.07, 0.7);
                        return s;
                    }});
    list.push_back(
        {ToInt(SoundId::Bullets), "bullets", false, 0.0, "bullets taken: a reloading clack-clack", [](Rng& rng) {
             Signal s = click(rng, 1500.0, 0.07);
             mix(s, click(rng, 2400.0, 0.06), 0.1);
             // The chirp starts together with the second clack at 0.1 s, lending it a rising
             // pitch.
             mix(s, chirp(0.1, 900.0, 1200.0, Shape::Sine, 0.04), 0.1, 0.4);
             return s;
         }});
    list.push_back({ToInt(SoundId::Charged), "charged", false, 0.0, "charge complete: a clear bell ding", [](Rng&) {
                        const double hz = note(15.0);
                        // The three lists run in parallel, one entry per partial. The base is
                        // about 1047 Hz; a ratio of 3.01 instead of 3 puts the top partial
                        // slightly off the harmonic, as in a real bell, and higher partials die
                        // away sooner.
                        return partials(0.6, {hz, hz * 2.0, hz * 3.01}, {1.0, 0.35, 0.15}, {0.2, 0.12, 0.06});
                    }});
    list.push_back(
        {ToInt(SoundId::CloudEnd), "cloud-end", false, 0.0, "the electric cloud ending: a soft puff", [](Rng& rng) {
             Signal s = noise(0.3, rng, hit(0.02, 0.02, 0.08));
             // The cutoff closes while the noise fades, so the puff gets duller as well as
             // quieter.
             lowpass(s, slide(2500.0, 400.0, 0.3));
             return s;
         }});
    list.push_back({ToInt(SoundId::Charge), "charge", false, 0.0, "charge starts: a rising electric whine", [](Rng&) {
                        // The last two envelope values add up to the tone's length, 0.42 + 0.08 =
                        // 0.5 s; keep that sum when changing the duration.
                        Signal s = tone(0.5, Shape::Saw, product(slide(200.0, 1400.0, 0.5), wobble(25.0, 0.02)),
                                        adsr(0.02, 0.05, 0.7, 0.42, 0.08));
                        lowpass(s, constant(3500.0));
                        return s;
                    }});
    list.push_back({ToInt(SoundId::Item), "item", false, 0.0, "dynamite or decoy taken: a quick pick-up pop", [](Rng&) {
                        Signal s = chirp(0.1, 500.0, 1400.0, Shape::Sine, 0.04);
                        // The second chirp enters halfway through the first, starting an octave
                        // above where that one began.
                        mix(s, chirp(0.1, 1000.0, 2000.0, Shape::Triangle, 0.03), 0.05, 0.5);
                        return s;
                    }});
    list.push_back({ToInt(SoundId::Lay), "lay", false, 0.0, "dynamite or decoy laid: a thunk and a hiss of the fuse",
                    [](Rng& rng) {
                        Signal s = thud(rng, 140.0, 0.15, 0.4, 1500.0);
                        Signal fuse = noise(0.3, rng, adsr(0.04, 0.05, 0.5, 0.2, 0.1));
                        highpass(fuse, constant(3500.0));
                        // The fuse starts at 0.08 s, under the tail of the 0.15 s thud, and
                        // carries the sound on to 0.38 s.
                        mix(s, fuse, 0.08, 0.25);
                        return s;
                    }});
    list.push_back({ToInt(SoundId::Hide), "hide", false, 0.0, "hiding starts: a magical whoosh sinking away",
                    [](Rng& rng) { return shimmer(rng, 0.45, 900.0, 250.0); }});
    // The same sweep as hiding with its ends swapped, and slightly shorter.
    list.push_back({ToInt(SoundId::Unhide), "unhide", false, 0.0, "hiding ends: a magical whoosh popping back",
                    [](Rng& rng) { return shimmer(rng, 0.4, 250.0, 900.0); }});
    list.push_back(
        {ToInt(SoundId::Invert), "invert", false, 0.0, "invert potion: a dizzy up-and-down warble", [](Rng&) {
             const Curve pitch = product(constant(600.0), wobble(9.0, 0.35));
             return tone(0.5, Shape::Triangle, pitch, adsr(0.02, 0.05, 0.8, 0.4, 0.1));
         }});
    list.push_back({ToInt(SoundId::InvertEnd), "invert-end", false, 0.0,
                    "invert ends: the warble settling back to normal", [](Rng&) {
                        // The wobble depth itself shrinks over time here, so the pitch curve is
                        // written out by hand. It swings between about 390 and 810 Hz at first and
                        // narrows towards a steady 600 Hz. The depth curve is captured by value,
                        // so the pitch curve doesn't depend on the local variable.
                        const Curve depth = line(0.35, 0.0, 0.45);
                        const Curve pitch = [depth](double t) {
                            return 600.0 * (1.0 + depth(t) * std::sin(2.0 * kPi * 9.0 * t));
                        };
                        return tone(0.45, Shape::Triangle, pitch, adsr(0.02, 0.05, 0.8, 0.35, 0.1));
                    }});
}

} // namespace contentgen::sounds
