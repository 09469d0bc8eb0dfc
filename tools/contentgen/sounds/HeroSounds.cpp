/*
 * Fills the caller's list with recipes for the hero's sounds, pairing a sound number and short
 * name with a description and a callback that renders the samples. A typical callback makes a main
 * layer, filters it if needed, then mixes further layers into it at a start time and level. The
 * callbacks capture nothing, so they stay valid after addHeroSounds returns. Random layers draw
 * from the Rng passed in, so reordering those calls within a callback changes the samples.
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

// The hero's little grunts and hums share one voice.
Signal glimoVoice(double seconds, double f0, double f1, double vowelLow, double vowelHigh)
{
    // The glide and the wobble are multiplied, so the wavering stays in proportion to the pitch
    // and a low grunt shakes as much as a high hum.
    Signal s = voice(seconds, product(slide(f0, f1, seconds), wobble(6.0, 0.03)), vowelLow, vowelHigh);
    return s;
}

// Rubbing a box over the floor: grainy noise under a low moan.
Signal scrape(Rng& rng, double seconds, double centre)
{
    // The last two envelope values are the start and the length of the fade and add up to the
    // whole duration: 0.35 + 0.15 for a 0.5 s scrape. The other adsr calls here keep to the same
    // sum, so change them together with the length.
    Signal s = grains(seconds, rng, 900.0, adsr(0.03, 0.05, 0.8, seconds * 0.7, seconds * 0.3));
    Signal n = noise(seconds, rng, adsr(0.03, 0.05, 0.5, seconds * 0.7, seconds * 0.3));
    mix(s, n, 0.0, 0.5);
    // Filtering comes after the mix so that grains and noise pass through the same slowly swaying
    // band and are heard as one moan.
    bandpass(s, product(constant(centre), wobble(3.0, 0.15)), 1.5);
    return s;
}

} // namespace

// Appends without looking at what the list already holds, so a second call would add the same
// entries again.
void addHeroSounds(std::vector<Recipe>& list)
{
    list.push_back({ToInt(SoundId::Jump), "jump", false, 0.0, "jump take-off: a quick springy upward 'hup'", [](Rng&) {
                        Signal s = chirp(0.18, 280.0, 900.0, Shape::Square, 0.06);
                        // The sine starts an octave above the square, 560 over 280 Hz, and is 0.06
                        // s shorter, so it brightens the take-off and leaves the tail to the
                        // square.
                        mix(s, chirp(0.12, 560.0, 1500.0, Shape::Sine, 0.04), 0.0, 0.4);
                        return s;
                    }});
    list.push_back({ToInt(SoundId::Hop), "hop", false, 0.0, "small hop: a lighter, shorter take-off blip",
                    [](Rng&) { return chirp(0.12, 420.0, 1100.0, Shape::Triangle, 0.04); }});
    list.push_back({ToInt(SoundId::Land), "land", false, 0.0,
                    "landing on a lift, a vehicle or an unlisted floor: a soft padded thump",
                    [](Rng& rng) { return thud(rng, 110.0, 0.16, 0.5, 1400.0); }});
    list.push_back({ToInt(SoundId::Bump), "bump", false, 0.0, "head bumping a ceiling: a hollow 'bonk'", [](Rng& rng) {
                        Signal s = chirp(0.16, 520.0, 330.0, Shape::Triangle, 0.05);
                        // The thud is shorter than the chirp, 0.1 s against 0.16, so it gives
                        // weight to the hit while the falling tone carries the hollow ring.
                        mix(s, thud(rng, 200.0, 0.1, 0.3, 2500.0), 0.0, 0.6);
                        return s;
                    }});
    list.push_back({ToInt(SoundId::Turn), "turn", false, 0.0, "turning round: a tiny swish of the feet",
                    [](Rng& rng) { return whoosh(rng, 0.12, 1500.0, 3500.0, 2.0); }});
    // glimoVoice fixes its wobble depth at 0.03; this calls voice directly to get 0.12, four times
    // as deep.
    list.push_back(
        {ToInt(SoundId::Teeter), "teeter", false, 0.0, "teetering at a platform edge: a wobbly 'whoa-oa'",
         [](Rng&) { return voice(0.45, product(slide(420.0, 300.0, 0.45), wobble(7.0, 0.12)), 650.0, 1100.0); }});
    list.push_back({ToInt(SoundId::LookDown), "look-down", false, 0.0,
                    "crouching to look down: a short descending slide",
                    [](Rng&) { return chirp(0.2, 700.0, 350.0, Shape::Triangle, 0.08); }});
    list.push_back({ToInt(SoundId::Fall), "fall", false, 0.0,
                    "falling out of the world, into lava or struck by lightning: a sizzling crack, then a long "
                    "falling whistle",
                    [](Rng& rng) {
                        // One sound for three deaths: the crack and sizzle open it (a
                        // lightning strike, a foot in lava), the falling whistle carries
                        // it away (a drop out of the world), and the hiss dies under it.
                        Signal s = noise(0.5, rng, hit(0.001, 0.015, 0.09));
                        // The highpass runs before the whistle is mixed in. Applied later it would
                        // also strip the whistle, which sinks to 230 Hz.
                        highpass(s, constant(2500.0));
                        Signal whistle = tone(0.95, Shape::Sine, product(slide(1500.0, 230.0, 0.9), wobble(5.0, 0.025)),
                                              adsr(0.12, 0.1, 0.8, 0.7, 0.25));
                        // The undertone, about an octave below, joins the whistle first, so the
                        // delay and level of the next mix apply to both. Its final level is 0.3 x
                        // 0.8 = 0.24.
                        mix(whistle,
                            tone(0.95, Shape::Triangle, slide(750.0, 120.0, 0.9), adsr(0.14, 0.1, 0.4, 0.65, 0.3)), 0.0,
                            0.3);
                        // The 0.05 s delay lets the crack speak first. The whistle then lasts
                        // until 1.0 s, past the 0.5 s of noise, so this relies on mix lengthening
                        // its target.
                        mix(s, whistle, 0.05, 0.8);
                        Signal sizzle = grains(0.75, rng, 1400.0, adsr(0.01, 0.1, 0.5, 0.35, 0.4));
                        highpass(sizzle, constant(3000.0));
                        mix(s, sizzle, 0.0, 0.45);
                        mix(s, zap(3400.0, 900.0, 0.12), 0.0, 0.55);
                        return s;
                    }});
    list.push_back({ToInt(SoundId::Restart), "restart", false, 0.0,
                    "a life used to restart: a soft magical upward harp run", [](Rng&) {
                        // Read as semitones, the steps 0, 4, 7, 12, 16 climb a major chord into
                        // the next octave.
                        return melody({0.0, 4.0, 7.0, 12.0, 16.0}, 0.07, 0.3, Shape::Triangle);
                    }});
    // Counterpart of look-down: it starts at 350 Hz, where that slide ended, and rises to 650.
    list.push_back({ToInt(SoundId::LookDownEnd), "look-down-end", false, 0.0,
                    "standing up after looking down: a short rising slide",
                    [](Rng&) { return chirp(0.15, 350.0, 650.0, Shape::Triangle, 0.06); }});
    list.push_back({ToInt(SoundId::LookUp), "look-up", false, 0.0, "looking up: a curious rising 'hm?'",
                    [](Rng&) { return glimoVoice(0.25, 260.0, 420.0, 400.0, 900.0); }});
    list.push_back({ToInt(SoundId::Surface), "surface", false, 0.0, "swimming up to the surface: a splashy gasp of air",
                    [](Rng& rng) {
                        Signal s = splash(rng, 0.25, 0.7);
                        Signal gasp = noise(0.25, rng, adsr(0.05, 0.05, 0.7, 0.15, 0.1));
                        // Only the breath is filtered, before mixing, so the splash keeps its full
                        // range. The rising band makes plain noise sound like air drawn in.
                        bandpass(gasp, slide(1200.0, 2500.0, 0.25), 2.0);
                        mix(s, gasp, 0.08, 0.6);
                        return s;
                    }});
    list.push_back(
        {ToInt(SoundId::Drown), "drown", false, 0.0, "drowning: bubbles rising while a sad tone sinks", [](Rng& rng) {
             Signal s = tone(1.0, Shape::Triangle, product(slide(500.0, 180.0, 1.0), wobble(6.0, 0.05)),
                             adsr(0.02, 0.1, 0.6, 0.7, 0.3));
             // The start times run from 0.05 to 0.85 s, so the last 0.07 s bubble ends at 0.92,
             // inside the 1.0 s tone. A new pitch is drawn for each bubble.
             for (int i = 0; i < 9; ++i) {
                 mix(s, bubble(rng.range(280.0, 600.0), 0.07), 0.05 + 0.1 * i, 0.5);
             }
             return s;
         }});
    list.push_back(
        {ToInt(SoundId::GrabBar), "grab-bar", false, 0.0, "grabbing a bar: a metallic clink with a grunt", [](Rng&) {
             // The three lists match by position: frequency, level, decay. The 1250 Hz partial has
             // 1.0 and 0.06, the 4700 Hz one 0.2 and 0.02, so the clink loses its brightness
             // first. Keep the lists equally long.
             Signal s = partials(0.25, {1250.0, 3100.0, 4700.0}, {1.0, 0.4, 0.2}, {0.06, 0.03, 0.02});
             mix(s, glimoVoice(0.12, 300.0, 260.0, 500.0, 1000.0), 0.0, 0.4);
             return s;
         }});
    list.push_back(
        {ToInt(SoundId::LeaveBar), "leave-bar", false, 0.0, "jumping off a bar: an upward swish", [](Rng& rng) {
             Signal s = whoosh(rng, 0.2, 800.0, 2600.0, 2.5);
             mix(s, chirp(0.14, 400.0, 900.0, Shape::Sine, 0.05), 0.0, 0.4);
             return s;
         }});
    list.push_back({ToInt(SoundId::HangIdle), "hang-idle", false, 0.0,
                    "hanging idle from a bar: a small creak and sway", [](Rng& rng) {
                        Signal s = grains(0.35, rng, 250.0, adsr(0.05, 0.1, 0.8, 0.25, 0.1));
                        // This must come before the chirp is mixed in: the chirp lies near 300 Hz,
                        // below the band, and would be mostly filtered away.
                        bandpass(s, slide(900.0, 1300.0, 0.35), 4.0);
                        mix(s, chirp(0.3, 330.0, 300.0, Shape::Triangle, 0.12), 0.02, 0.3);
                        return s;
                    }});
    list.push_back(
        {ToInt(SoundId::StandIdle), "stand-idle", false, 0.0, "standing idle: two light foot taps", [](Rng& rng) {
             Signal s = click(rng, 1400.0, 0.06);
             // The second tap starts 0.1 s after the 0.06 s first one has ended, and is slightly
             // lower, so the two are heard as separate feet.
             mix(s, click(rng, 1200.0, 0.06), 0.16);
             return s;
         }});
    list.push_back({ToInt(SoundId::Push), "push", false, 0.0, "pushing a box: a heavy scrape along the floor",
                    [](Rng& rng) { return scrape(rng, 0.5, 500.0); }});
    list.push_back({ToInt(SoundId::Pull), "pull", false, 0.0, "gripping or pulling a box: a grunt and a shorter scrape",
                    [](Rng& rng) {
                        // Shorter and higher than the push, 0.4 s around 650 Hz against 0.5 s
                        // around 500, which keeps the two box sounds apart.
                        Signal s = scrape(rng, 0.4, 650.0);
                        mix(s, glimoVoice(0.15, 220.0, 200.0, 450.0, 950.0), 0.0, 0.5);
                        return s;
                    }});
    list.push_back({ToInt(SoundId::Bonk), "bonk", false, 0.0,
                    "hard head bump on a fast jump, or a balloon grabbed: a rubbery pop-bonk", [](Rng& rng) {
                        Signal s = chirp(0.14, 900.0, 450.0, Shape::Sine, 0.04);
                        mix(s, click(rng, 3000.0, 0.03), 0.0, 0.5);
                        return s;
                    }});
    list.push_back({ToInt(SoundId::Boing), "boing", false, 0.0,
                    "spring, balloon burst, end of squashed, sparkles: a cartoon boing",
                    [](Rng&) { return boing(300.0, 0.4); }});
    list.push_back(
        {ToInt(SoundId::Whistle), "whistle", false, 0.0, "idle gesture: a short cheerful whistled tune", [](Rng&) {
             return melody({12.0, 16.0, 19.0, 16.0}, 0.09, 0.14, Shape::Sine);
         }});
    list.push_back(
        {ToInt(SoundId::Giggle), "giggle", false, 0.0, "idle or mocking gesture: a quick giggle 'hee-hee'", [](Rng&) {
             Signal s;
             // Each "hee" starts 40 Hz lower than the one before: 620, 580, 540. They begin 0.11 s
             // apart and last 0.09 s, leaving a 0.02 s gap between them.
             for (int i = 0; i < 3; ++i) {
                 mix(s, voice(0.09, slide(620.0 - 40.0 * i, 520.0 - 40.0 * i, 0.09), 380.0, 2300.0), 0.11 * i);
             }
             return s;
         }});
    list.push_back(
        {ToInt(SoundId::Yawn), "yawn", false, 0.0, "idle gesture: a sleepy yawn, rising then sinking", [](Rng&) {
             // The two pieces meet at t = 0.3, where 220 + 300 x 0.3 = 310, and the pitch then
             // sinks to 210 at 0.7 s. If the first slope changes, 310 must change too, or the
             // pitch jumps.
             const Curve pitch = [](double t) { return t < 0.3 ? 220.0 + 300.0 * t : 310.0 - 250.0 * (t - 0.3); };
             return voice(0.7, pitch, 700.0, 1200.0);
         }});
    list.push_back({ToInt(SoundId::Hum), "hum", false, 0.0, "idle gesture: a contented little hum", [](Rng&) {
                        Signal s = melody({-5.0, -3.0, -5.0}, 0.16, 0.22, Shape::Triangle);
                        // Takes the edge off the triangle wave's overtones, so the tune sounds
                        // hummed through a closed mouth.
                        lowpass(s, constant(1200.0));
                        return s;
                    }});
    list.push_back({ToInt(SoundId::Lollipop), "lollipop", false, 0.0,
                    "lollipop taken: a sweet slurp and a pleased chime", [](Rng& rng) {
                        Signal slurp = noise(0.22, rng, adsr(0.03, 0.05, 0.7, 0.15, 0.07));
                        bandpass(slurp, slide(600.0, 2200.0, 0.22), 4.0);
                        // The chime enters at 0.18 s, just before the slurp ends at 0.22, so the
                        // two overlap without a gap.
                        mix(slurp, melody({12.0, 19.0}, 0.08, 0.2, Shape::Sine), 0.18, 0.7);
                        return slurp;
                    }});
    list.push_back({ToInt(SoundId::Drink), "drink", false, 0.0, "drinking a potion: three gulps", [](Rng&) {
                        Signal s;
                        // The gulps start at 0, 0.13 and 0.26 s and last 0.09 s, so a short
                        // silence separates them.
                        for (int i = 0; i < 3; ++i) {
                            mix(s, chirp(0.09, 300.0, 160.0, Shape::Sine, 0.03), 0.13 * i);
                        }
                        return s;
                    }});
    list.push_back(
        {ToInt(SoundId::Mock), "mock", false, 0.0, "mocking: a cheeky raspberry 'pbbbt'", [](Rng& rng) {
             // Lips flapping: the voice opens and shuts at the flutter rate,
             // through the mouth's low vowel, with a puff of breath on top.
             Signal s = voice(0.45, product(slide(100.0, 130.0, 0.45), wobble(7.0, 0.05)), 550.0, 950.0);
             // The gain swings between 0.35 and 1.0, 26 times a second, so the voice is never cut
             // off completely. Squaring the sine narrows the open part of each flap.
             shape(s, [](double t) { return 0.35 + 0.65 * std::pow(0.5 + 0.5 * std::sin(2.0 * kPi * 26.0 * t), 2.0); });
             Signal breath = noise(0.45, rng, adsr(0.01, 0.05, 0.3, 0.35, 0.1));
             lowpass(breath, constant(1200.0));
             mix(s, breath, 0.0, 0.3);
             // The closing envelope follows the mix so that voice and breath fade out together.
             // The breath was added after the flutter and therefore stays steady.
             shape(s, adsr(0.015, 0.05, 0.85, 0.36, 0.09));
             return s;
         }});
    list.push_back({ToInt(SoundId::Crushed), "crushed", false, 0.0, "crushed by a press: a flat squash with a squeak",
                    [](Rng& rng) {
                        Signal s = thud(rng, 70.0, 0.3, 0.9, 900.0);
                        mix(s, chirp(0.12, 1600.0, 2400.0, Shape::Triangle, 0.04), 0.05, 0.4);
                        return s;
                    }});
    list.push_back({ToInt(SoundId::Ghost), "ghost", false, 0.0,
                    "soul leaving or burnt death: a ghostly wavering 'oooo' falling away", [](Rng&) {
                        Signal s = tone(0.95, Shape::Sine, product(slide(700.0, 250.0, 0.95), wobble(6.0, 0.06)),
                                        adsr(0.1, 0.1, 0.8, 0.6, 0.35));
                        // The second tone stays a fifth above the first, 1050 over 700 Hz down to
                        // 375 over 250. Its wobble runs at 6.5 instead of 6.0, so the two drift
                        // out of step and the sound shimmers.
                        mix(s,
                            tone(0.95, Shape::Sine, product(slide(1050.0, 375.0, 0.95), wobble(6.5, 0.06)),
                                 adsr(0.1, 0.1, 0.5, 0.6, 0.35)),
                            0.0, 0.35);
                        return s;
                    }});
    list.push_back(
        {ToInt(SoundId::SawCut), "saw-cut", false, 0.0, "cut by a saw: a whirring metallic zing", [](Rng& rng) {
             Signal s = buzz(rng, 0.4, 180.0);
             // The ringing partials decay quickly over the steady buzz, putting the metallic zing
             // at the front of the cut.
             mix(s, partials(0.4, {1800.0, 2750.0}, {0.6, 0.4}, {0.1, 0.07}), 0.0, 0.7);
             return s;
         }});
}

} // namespace contentgen::sounds
