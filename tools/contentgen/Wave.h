#pragma once
#include <filesystem>
#include <vector>

namespace contentgen {

// A mono sound at 22 050 samples per second, written as 16-bit PCM WAV.
struct Wave {
    static constexpr int kRate = 22050;
    std::vector<float> samples; // nominally within [-1, 1]

    double seconds() const { return static_cast<double>(samples.size()) / kRate; }
    // Clamps to [-1, 1] on writing; the synthesiser is expected not to need it.
    void save(const std::filesystem::path& file) const;
};

} // namespace contentgen
