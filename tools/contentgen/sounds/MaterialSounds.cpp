#include "Palette.h"
#include "Recipes.h"

#include <functional>

namespace contentgen::sounds {

using WindowsPhoneTorvelGlimo::SoundId;
using WindowsPhoneTorvelGlimo::ToInt;

using namespace synth;
using namespace palette;

namespace {

// How a floor sounds when the hero lands on it (feet) or bumps it (head).
struct Material {
    const char* name;
    double body; // pitch of the thump, Hz
    double bodyGain;
    double noiseGain;         // crunch or rattle
    double noiseHz;           // its brightness
    double grainRate;         // 0 for a smooth surface
    std::vector<double> ring; // resonant partials, Hz; empty for dull stuff
    double ringDecay;
};

Signal materialHit(Rng& rng, const Material& m, bool head)
{
    const double pitch = head ? 1.5 : 1.0;
    const double seconds = head ? 0.22 : 0.3;
    Signal s = thud(rng, m.body * pitch, seconds * 0.7, 0.0, 1000.0);
    for (float& v : s) {
        v = static_cast<float>(v * m.bodyGain);
    }
    if (m.grainRate > 0.0) {
        Signal crunch = grains(seconds, rng, m.grainRate, hit(0.002, 0.02, seconds * 0.25));
        lowpass(crunch, constant(m.noiseHz * pitch));
        mix(s, crunch, 0.0, m.noiseGain);
    } else {
        Signal tap = noise(seconds, rng, hit(0.001, 0.0, 0.02));
        bandpass(tap, constant(m.noiseHz * pitch), 1.5);
        mix(s, tap, 0.0, m.noiseGain);
    }
    if (!m.ring.empty()) {
        std::vector<double> hz;
        std::vector<double> gains;
        std::vector<double> decays;
        for (std::size_t i = 0; i < m.ring.size(); ++i) {
            hz.push_back(m.ring[i] * pitch);
            gains.push_back(1.0 / static_cast<double>(i + 1));
            decays.push_back(m.ringDecay / static_cast<double>(i + 1));
        }
        mix(s, partials(seconds + 2.5 * m.ringDecay, hz, gains, decays), 0.0, 0.5);
    }
    if (head) {
        // A little cartoon "bonk" tells a head bump from a landing.
        mix(s, chirp(0.12, 700.0 * pitch, 420.0 * pitch, Shape::Triangle, 0.04), 0.0, 0.35);
    }
    return s;
}

const Material kWood{"wood", 150.0, 0.8, 0.6, 900.0, 0.0, {420.0, 980.0}, 0.08};
const Material kEarth{"earth", 90.0, 1.0, 0.5, 1200.0, 600.0, {}, 0.0};
const Material kIce{"ice", 200.0, 0.4, 0.4, 3500.0, 0.0, {2100.0, 3300.0, 5200.0}, 0.1};
const Material kMetal{"metal", 130.0, 0.6, 0.3, 2500.0, 0.0, {520.0, 1370.0, 2230.0}, 0.18};
const Material kStone{"stone", 110.0, 0.9, 0.8, 1800.0, 0.0, {}, 0.0};
// Sand and snow are both soft underfoot, so a shared thump made them sound
// alike. Sand is dry and fine: a bright hiss of many tiny grains that trickle
// on after a bump. Snow is packed and damp: a dull thump under a few squeaky
// crunches, and a muffled clump falling off after a bump.
Signal sandHit(Rng& rng, bool head)
{
    const double seconds = head ? 0.34 : 0.26;
    Signal s = thud(rng, head ? 120.0 : 85.0, 0.12, 0.0, 1000.0);
    shape(s, constant(0.35));
    Signal hiss = grains(seconds, rng, 5000.0, hit(0.004, 0.02, head ? 0.04 : 0.07));
    mix(hiss, noise(seconds, rng, hit(0.002, 0.01, head ? 0.03 : 0.05)), 0.0, 0.5);
    highpass(hiss, constant(2600.0));
    lowpass(hiss, constant(head ? 8000.0 : 7000.0));
    mix(s, hiss, 0.0, 1.0);
    if (head) {
        // The grains knocked loose pattering down after the knock.
        Signal trickle = grains(0.3, rng, 700.0, adsr(0.05, 0.05, 0.8, 0.15, 0.15));
        highpass(trickle, constant(3200.0));
        mix(s, trickle, 0.06, 0.7);
        mix(s, chirp(0.08, 900.0, 600.0, Shape::Triangle, 0.03), 0.0, 0.25);
    }
    return s;
}

Signal snowHit(Rng& rng, bool head)
{
    const double seconds = head ? 0.34 : 0.3;
    Signal s = thud(rng, head ? 110.0 : 75.0, 0.22, 0.6, 500.0);
    // Packed snow gives way in a few separate squeaks, each a short low chirp.
    const int squeaks = head ? 3 : 5;
    for (int i = 0; i < squeaks; ++i) {
        const double at = 0.01 + 0.035 * i + rng.range(0.0, 0.012);
        const double hz = rng.range(520.0, 760.0) * (head ? 1.15 : 1.0);
        mix(s, chirp(0.05, hz, hz * 0.8, Shape::Triangle, 0.015), at, 0.45 * (1.0 - 0.12 * i));
    }
    Signal crunch = grains(seconds * 0.6, rng, 600.0, hit(0.003, 0.03, 0.05));
    lowpass(crunch, constant(1100.0));
    mix(s, crunch, 0.0, 0.8);
    if (head) {
        // A clump of snow dropping off the ceiling onto the hat.
        mix(s, thud(rng, 140.0, 0.1, 0.5, 700.0), 0.2, 0.5);
    }
    lowpass(s, constant(1600.0));
    return s;
}

void addPair(std::vector<Recipe>& list, SoundId landing, SoundId bump, std::function<Signal(Rng&, bool head)> make,
             const char* landName, const char* bumpName, const char* landWhat, const char* bumpWhat)
{
    list.push_back({ToInt(landing), landName, false, 0.0, landWhat, [make](Rng& rng) { return make(rng, false); }});
    list.push_back({ToInt(bump), bumpName, false, 0.0, bumpWhat, [make](Rng& rng) { return make(rng, true); }});
}

void addPair(std::vector<Recipe>& list, SoundId landing, SoundId bump, const Material& m, const char* landName,
             const char* bumpName, const char* landWhat, const char* bumpWhat)
{
    addPair(
        list, landing, bump, [m](Rng& rng, bool head) { return materialHit(rng, m, head); }, landName, bumpName,
        landWhat, bumpWhat);
}

} // namespace

void addMaterialSounds(std::vector<Recipe>& list)
{
    addPair(list, SoundId::LandWood, SoundId::BumpWood, kWood, "land-wood", "bump-wood",
            "landing on wooden planks: a hollow knock", "head bump under wooden planks: a higher hollow knock");
    addPair(list, SoundId::LandEarth, SoundId::BumpEarth, kEarth, "land-earth", "bump-earth",
            "landing on grassy earth: a soft crumbly thump", "head bump under earth: a dull thump with falling crumbs");
    addPair(list, SoundId::LandIce, SoundId::BumpIce, kIce, "land-ice", "bump-ice", "landing on ice: a glassy clink",
            "head bump under ice: a bright clink");
    addPair(list, SoundId::LandMetal, SoundId::BumpMetal, kMetal, "land-metal", "bump-metal",
            "landing on metal: a ringing clang", "head bump under metal: a higher ringing clang");
    addPair(list, SoundId::LandStone, SoundId::BumpStone, kStone, "land-stone", "bump-stone",
            "landing on stone: a hard short knock", "head bump under stone: a hard click-knock");
    addPair(list, SoundId::LandSand, SoundId::BumpSand, sandHit, "land-sand", "bump-sand",
            "landing on sand: a soft sandy hiss", "head bump under sand: a trickle of sand");
    addPair(list, SoundId::LandSnow, SoundId::BumpSnow, snowHit, "land-snow", "bump-snow",
            "landing in snow: a muffled crunch", "head bump under snow: a soft crunch");
}

} // namespace contentgen::sounds
