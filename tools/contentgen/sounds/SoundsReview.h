#pragma once
#include "Hearing.h"
#include "Recipes.h"

#include <filesystem>
#include <string>
#include <vector>

namespace contentgen::sounds {

// One sound as it goes on a review sheet, with its measures and role.
struct ReviewedSound {
    std::vector<float> samples;
    hearing::Measures measures;
    std::string role;
};

// One picture of every sound's waveform, labelled with its role, loudness and
// length, for people to look over the set at a glance.
void saveWaveformReview(const std::filesystem::path& file, const std::vector<const Recipe*>& recipes,
                        const std::vector<ReviewedSound>& sounds);
// The same sounds as spectrograms on a log-frequency axis (60 Hz at the
// bottom, 11 kHz at the top), to see pitch, slides and hiss.
void saveSpectrogramReview(const std::filesystem::path& file, const std::vector<const Recipe*>& recipes,
                           const std::vector<ReviewedSound>& sounds);

} // namespace contentgen::sounds
