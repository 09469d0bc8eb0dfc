/*
 * Adds the recipes for menu clicks, refusals and mission results to the caller's list, in the same
 * form as the hero's sounds. Callbacks render one layer and mix others over it, and those that
 * need randomness take it from the Rng they are given.
 */
#include "Palette.h"
#include "Recipes.h"

namespace contentgen::sounds {

using WindowsPhoneTorvelGlimo::SoundId;
using WindowsPhoneTorvelGlimo::ToInt;

using namespace synth;
using namespace palette;

void addInterfaceSounds(std::vector<Recipe>& list)
{
    list.push_back({ToInt(SoundId::Click), "click", false, 0.0,
                    "button click of the menus and the pad: a soft wooden pop", [](Rng& rng) {
                        Signal s = chirp(0.07, 1300.0, 800.0, Shape::Sine, 0.015);
                        mix(s, click(rng, 2500.0, 0.03), 0.0, 0.6);
                        return s;
                    }});
    list.push_back({ToInt(SoundId::TooEarly), "too-early", false, 0.0,
                    "goal reached with treasure missing: a friendly two-note 'uh-uh', falling", [](Rng&) {
                        Signal s = melody({-5.0, -9.0}, 0.18, 0.22, Shape::Square);
                        // Softens the square wave's harsh upper harmonics, which keeps the falling
                        // pair of notes friendly.
                        lowpass(s, constant(1800.0));
                        return s;
                    }});
    list.push_back({ToInt(SoundId::Win), "win", false, 0.0,
                    "mission won: a bright rising fanfare ending on a held chord", [](Rng& rng) {
                        Signal s = melody({3.0, 7.0, 10.0, 15.0, 10.0, 15.0}, 0.12, 0.3, Shape::Square);
                        // The melody's sixth note starts at 5 x 0.12 = 0.6 s, and the chord enters
                        // with it on the same pitches. Changing the note spacing means moving this
                        // start too.
                        mix(s, chord({3.0, 7.0, 10.0, 15.0}, 0.9, Shape::Triangle), 0.6, 0.8);
                        mix(s, sparkle(rng, 0.6, 27.0, 5), 0.7, 0.5);
                        return s;
                    }});
    list.push_back(
        {ToInt(SoundId::Refusal), "refusal", false, 0.0, "refused action or decoy: a low buzzy 'nuh-uh'", [](Rng&) {
             Signal s = voice(0.14, slide(190.0, 170.0, 0.14), 500.0, 1100.0);
             // Picks up at 170 Hz, where the first syllable ended, after a 0.03 s pause.
             mix(s, voice(0.18, slide(170.0, 120.0, 0.18), 450.0, 1000.0), 0.17);
             return s;
         }});
    list.push_back({ToInt(SoundId::Twinkle), "twinkle", false, 0.0,
                    "spare magic twinkle, a short shimmer of three high bells",
                    [](Rng& rng) { return sparkle(rng, 0.35, 24.0, 3); }});
}

} // namespace contentgen::sounds
