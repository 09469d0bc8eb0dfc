#pragma once
#include "Synth.h"

#include "WindowsPhoneTorvelGlimo/GameFacts.h"

#include <functional>
#include <vector>

namespace contentgen::sounds {

// One sound of the game: its number, what it is played for and how it is made.
struct Recipe {
    int number = 0;
    const char* name = "";
    bool loop = false;
    // Length of one seamless cycle; loops only.
    double loopSeconds = 0.0;
    const char* what = "";
    std::function<synth::Signal(Rng&)> make;
};

// Every sound, in number order 0 ... kSoundCount - 1.
const std::vector<Recipe>& allRecipes();

// The recipe groups, each in its own file.
void addInterfaceSounds(std::vector<Recipe>& list);
void addHeroSounds(std::vector<Recipe>& list);
void addPickupSounds(std::vector<Recipe>& list);
void addWorldSounds(std::vector<Recipe>& list);
void addVehicleSounds(std::vector<Recipe>& list);
void addMaterialSounds(std::vector<Recipe>& list);

} // namespace contentgen::sounds
