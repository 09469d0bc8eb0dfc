/*
 * Collects the recipe groups once, on the first call, into a list where a recipe's index equals
 * its sound number, and throws if the groups don't cover the numbers exactly.
 */
#include "Recipes.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace contentgen::sounds {

const std::vector<Recipe>& allRecipes()
{
    static const std::vector<Recipe> list = [] {
        std::vector<Recipe> all;
        addInterfaceSounds(all);
        addHeroSounds(all);
        addPickupSounds(all);
        addWorldSounds(all);
        addVehicleSounds(all);
        addMaterialSounds(all);
        std::sort(all.begin(), all.end(), [](const Recipe& a, const Recipe& b) { return a.number < b.number; });
        if (all.size() != static_cast<std::size_t>(WindowsPhoneTorvelGlimo::kSoundCount)) {
            throw std::logic_error("sound recipes: " + std::to_string(all.size()) + " made, the game plays " +
                                   std::to_string(WindowsPhoneTorvelGlimo::kSoundCount));
        }
        // This relies on the sort above. Numbers 0, 1, 1, 3 have the right count but fail at index
        // 2, where 1 stands instead of 2.
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].number != static_cast<int>(i)) {
                throw std::logic_error("sound recipes: number " + std::to_string(i) + " missing or doubled");
            }
        }
        return all;
    }();
    return list;
}

} // namespace contentgen::sounds
