#pragma once
#include "Recipes.h"

#include <filesystem>
#include <vector>

namespace contentgen::sounds {

// One picture of every sound's waveform, labelled, for people to look over
// the set at a glance: lengths, loudness and loops side by side.
void saveWaveformReview(const std::filesystem::path& file, const std::vector<const Recipe*>& recipes,
                        const std::vector<std::vector<float>>& waves);

} // namespace contentgen::sounds
