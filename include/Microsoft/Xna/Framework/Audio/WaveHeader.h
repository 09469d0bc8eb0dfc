#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework::Audio {

// What the header of a WAV file declares. SDL_mixer trusts these numbers (a
// header claiming no channels makes it divide by zero), so a sound is only
// handed to it once they describe something it can play.
struct WaveHeader {
    int format = 0; // 1 integer PCM, 3 floating point
    int channels = 0;
    int rate = 0;
    int bitsPerSample = 0;
    std::uint32_t dataBytes = 0;

    static constexpr int MaxChannels = 8;
    static constexpr int MinRate = 1000;
    static constexpr int MaxRate = 384000;

    // Reads and checks the header; on refusal returns false and sets reason.
    static bool Check(const unsigned char* data, std::size_t size, WaveHeader& header, std::string& reason);
};

} // namespace Microsoft::Xna::Framework::Audio
