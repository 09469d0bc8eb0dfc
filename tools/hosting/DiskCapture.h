#pragma once

// What SDL's disk audio driver wrote: the frames the device was fed, read back
// as floats in -1 ... 1, left and right apart.

#include <SDL3/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace Hosting {

struct DiskCapture {
    int rate = 0;
    std::vector<float> left;
    std::vector<float> right;

    // The capture file, in the device's format (stereo, 16-bit or float).
    static DiskCapture Read(const std::filesystem::path& file, const SDL_AudioSpec& format)
    {
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        DiskCapture c;
        c.rate = format.freq;
        if (format.channels != 2) {
            return c;
        }
        const std::size_t size = SDL_AUDIO_BYTESIZE(format.format);
        const std::size_t frames = bytes.size() / (2 * size);
        for (std::size_t f = 0; f < frames; ++f) {
            for (int ch = 0; ch < 2; ++ch) {
                const char* at = bytes.data() + (2 * f + static_cast<std::size_t>(ch)) * size;
                float v = 0.0f;
                if (format.format == SDL_AUDIO_F32) {
                    std::memcpy(&v, at, 4);
                } else {
                    std::int16_t s;
                    std::memcpy(&s, at, 2);
                    v = static_cast<float>(s) / 32768.0f;
                }
                (ch == 0 ? c.left : c.right).push_back(v);
            }
        }
        return c;
    }

    // The largest magnitude on either side between two times, in seconds.
    double Peak(double from = 0.0, double to = 1e9) const
    {
        double peak = 0.0;
        for (std::size_t i = Frame(from); i < Frame(to) && i < left.size(); ++i) {
            peak = std::max({peak, static_cast<double>(std::fabs(left[i])), static_cast<double>(std::fabs(right[i]))});
        }
        return peak;
    }

    // When the left side first passes the level; -1 when it never does.
    double FirstAbove(double level) const
    {
        for (std::size_t i = 0; i < left.size(); ++i) {
            if (std::fabs(left[i]) > level) {
                return static_cast<double>(i) / rate;
            }
        }
        return -1.0;
    }

    // The strength of one frequency on the left side between two times (Goertzel),
    // 1 for a full-scale sine.
    double Tone(double hz, double from, double to) const
    {
        const std::size_t a = Frame(from);
        const std::size_t b = std::min(Frame(to), left.size());
        if (b <= a) {
            return 0.0;
        }
        const double w = 2.0 * 3.14159265358979323846 * hz / rate;
        double s1 = 0.0, s2 = 0.0;
        for (std::size_t i = a; i < b; ++i) {
            const double s = left[i] + 2.0 * std::cos(w) * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        const double power = s1 * s1 + s2 * s2 - 2.0 * std::cos(w) * s1 * s2;
        return 2.0 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(b - a);
    }

    std::size_t Frame(double seconds) const { return static_cast<std::size_t>(std::max(0.0, seconds) * rate); }
};

} // namespace Hosting
