#include "Generators.h"
#include "Recipes.h"
#include "SoundsReview.h"
#include "Synth.h"
#include "Wave.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace contentgen {

namespace {

// Every effect sounds about as loud as the others; none comes near full scale.
constexpr double kLoudness = 0.22;
constexpr double kLoopLoudness = 0.16; // heard for long stretches, so a little softer
constexpr double kPeakLimit = 0.89;    // about -1 dB

std::string fileName(int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "sounds/sound%03d.wav", number);
    return name;
}

// The inventory documents every sound; it must agree with the recipes.
void checkInventory(const Output& out)
{
    if (out.inventory == nullptr) {
        return;
    }
    for (const sounds::Recipe& recipe : sounds::allRecipes()) {
        const char* role = recipe.loop ? "loop" : "oneshot";
        bool listed = false;
        for (const InventoryEntry& e : *out.inventory) {
            if (e.sheet == "sounds" && e.first <= recipe.number && recipe.number <= e.last) {
                if (e.name != recipe.name || e.role != role) {
                    throw std::runtime_error("sounds: inventory entry " + std::to_string(recipe.number) + " is '" +
                                             e.name + "' (" + e.role + "), the recipe '" + recipe.name + "' (" + role +
                                             ")");
                }
                listed = true;
            }
        }
        if (!listed) {
            throw std::runtime_error("sounds: sound " + std::to_string(recipe.number) + " is not in the inventory");
        }
    }
}

} // namespace

void makeSounds(const Output& out)
{
    checkInventory(out);
    std::filesystem::create_directories(out.review);
    std::ofstream review(out.review / "sounds.tsv", std::ios::trunc);
    review << "# number\tname\trole\tseconds\tpeak\tloudness\twhat\n";
    std::vector<const sounds::Recipe*> reviewed;
    std::vector<std::vector<float>> reviewWaves;
    for (const sounds::Recipe& recipe : sounds::allRecipes()) {
        // Each sound has its own seed, so changing one recipe leaves the others' bytes alone.
        Rng rng(0x50D5u + static_cast<std::uint64_t>(recipe.number) * 7919u);
        synth::Signal signal = recipe.make(rng);
        if (!recipe.loop) {
            synth::removeDc(signal);
            synth::fadeEdges(signal);
        } else if (signal.size() != static_cast<std::size_t>(synth::frames(recipe.loopSeconds))) {
            throw std::logic_error("sound " + std::to_string(recipe.number) + ": loop has the wrong length");
        }
        synth::normalise(signal, recipe.loop ? kLoopLoudness : kLoudness, kPeakLimit);

        Wave wave;
        wave.samples = std::move(signal);
        wave.save(out.content / fileName(recipe.number));
        review << recipe.number << '\t' << recipe.name << '\t' << (recipe.loop ? "loop" : "oneshot") << '\t'
               << wave.seconds() << '\t' << synth::peak(wave.samples) << '\t' << synth::loudness(wave.samples) << '\t'
               << recipe.what << '\n';
        reviewed.push_back(&recipe);
        reviewWaves.push_back(wave.samples);
    }
    sounds::saveWaveformReview(out.review / "sounds.png", reviewed, reviewWaves);
}

} // namespace contentgen
