#pragma once
// How the game's sounds are heard: the playback the sound service gives each
// one, the measures taken of them as played, and the loudness each role is
// meant to have. Header-only, so the content tests judge the files by the same
// ear the generator authored them for.
#include "Microsoft/Xna/Framework/Audio/AudioRules.h"
#include "WindowsPhoneTorvelGlimo/GameFacts.h"
#include "WindowsPhoneTorvelGlimo/Sound.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <vector>

namespace contentgen::hearing {

// The files and the review both run at this many samples per second.
constexpr double kRate = 22050.0;

// The volume factor and speed the game plays a sound with: a sound played
// `speed` times faster is that much shorter and higher.
struct Playback {
    double volume = 1.0;
    double speed = 1.0;
};

inline Playback playbackOf(int sound)
{
    using WindowsPhoneTorvelGlimo::Sound;
    const float pitch = static_cast<float>(Sound::GetTablePitch(sound));
    return {Sound::GetTableVolume(sound),
            static_cast<double>(Microsoft::Xna::Framework::Audio::AudioRules::PitchToFrequencyRatio(pitch))};
}

// The stored samples as the mixer plays them: read `speed` samples per heard
// sample (cubic interpolation between them) and scaled by the volume.
inline std::vector<float> atGameSpeed(const std::vector<float>& stored, Playback p)
{
    std::vector<float> out;
    if (stored.empty() || p.speed <= 0.0) {
        return out;
    }
    const auto n = static_cast<std::ptrdiff_t>(stored.size());
    auto at = [&](std::ptrdiff_t i) {
        return i < 0 || i >= n ? 0.0 : static_cast<double>(stored[static_cast<std::size_t>(i)]);
    };
    const auto count = static_cast<std::size_t>(std::floor(static_cast<double>(n - 1) / p.speed)) + 1;
    out.reserve(count);
    for (std::size_t j = 0; j < count; ++j) {
        const double x = static_cast<double>(j) * p.speed;
        const auto i = static_cast<std::ptrdiff_t>(std::floor(x));
        const double f = x - static_cast<double>(i);
        const double y0 = at(i - 1), y1 = at(i), y2 = at(i + 1), y3 = at(i + 2);
        // Catmull-Rom: passes through the samples, so the speed 1 is the file itself.
        const double y =
            y1 + 0.5 * f * (y2 - y0 + f * (2.0 * y0 - 5.0 * y1 + 4.0 * y2 - y3 + f * (3.0 * (y1 - y2) + y3 - y0)));
        out.push_back(static_cast<float>(p.volume * y));
    }
    return out;
}

// In-place radix-2 transform; the size must be a power of two.
inline void fft(std::vector<std::complex<double>>& a)
{
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(a[i], a[j]);
        }
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * 3.14159265358979323846 / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0, 0.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

// Power spectra of Hann-windowed frames of `size` samples, one every `hop`;
// bin k is k · kRate / size Hz. A sound shorter than a frame is padded.
inline std::vector<std::vector<double>> powerFrames(const std::vector<float>& s, std::size_t size, std::size_t hop)
{
    std::vector<std::vector<double>> frames;
    for (std::size_t from = 0; from == 0 || from + size / 2 < s.size(); from += hop) {
        std::vector<std::complex<double>> a(size);
        for (std::size_t i = 0; i < size; ++i) {
            const double w =
                0.5 - 0.5 * std::cos(2.0 * 3.14159265358979323846 * static_cast<double>(i) / static_cast<double>(size));
            a[i] = from + i < s.size() ? w * s[from + i] : 0.0;
        }
        fft(a);
        std::vector<double> power(size / 2);
        for (std::size_t k = 0; k < size / 2; ++k) {
            power[k] = std::norm(a[k]);
        }
        frames.push_back(std::move(power));
    }
    return frames;
}

struct Measures {
    double seconds = 0.0;
    double peak = 0.0;
    // Over the whole sound.
    double rms = 0.0;
    // The loudest 50 ms window: how loud a short effect sounds.
    double loudness = 0.0;
    // Energy-weighted mean frequency, Hz: dull below 1 kHz, bright above 3.
    double centroid = 0.0;
};

// The sound's samples are taken samplesPerSecond apart (the generator renders at
// other rates while it authors a sound for its playback speed).
inline double loudestWindow(const std::vector<float>& s, double windowSeconds = 0.05,
                            double samplesPerSecond = kRate)
{
    const auto window = static_cast<std::size_t>(std::lround(windowSeconds * samplesPerSecond));
    double sum = 0.0;
    double best = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        sum += static_cast<double>(s[i]) * s[i];
        if (i >= window) {
            sum -= static_cast<double>(s[i - window]) * s[i - window];
        }
        // Silence before the start counts, so a sharp attack is not taken for a loud sound.
        best = std::max(best, sum / static_cast<double>(window));
    }
    return std::sqrt(std::max(best, 0.0));
}

inline double centroid(const std::vector<float>& s)
{
    constexpr std::size_t size = 1024;
    double weighted = 0.0;
    double total = 0.0;
    for (const std::vector<double>& frame : powerFrames(s, size, size / 2)) {
        for (std::size_t k = 1; k < frame.size(); ++k) {
            weighted += frame[k] * static_cast<double>(k) * kRate / static_cast<double>(size);
            total += frame[k];
        }
    }
    return total > 0.0 ? weighted / total : 0.0;
}

inline Measures measure(const std::vector<float>& s)
{
    Measures m;
    m.seconds = static_cast<double>(s.size()) / kRate;
    double sum = 0.0;
    for (float v : s) {
        m.peak = std::max(m.peak, static_cast<double>(std::fabs(v)));
        sum += static_cast<double>(v) * v;
    }
    m.rms = s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size()));
    m.loudness = loudestWindow(s);
    m.centroid = centroid(s);
    return m;
}

// --- loudness by role ----------------------------------------------------------

// What a sound is for decides how loud it is heard: the small gestures and
// clicks sit under the play, the catastrophes and the win stand out of it.
enum class Role { Interface, Idle, Gesture, Foley, Event, Big, Loop };

inline const char* roleName(Role r)
{
    switch (r) {
    case Role::Interface:
        return "interface";
    case Role::Idle:
        return "idle";
    case Role::Gesture:
        return "gesture";
    case Role::Foley:
        return "foley";
    case Role::Event:
        return "event";
    case Role::Big:
        return "big";
    case Role::Loop:
        return "loop";
    }
    return "";
}

// Loudness as heard (loudest 50 ms, volume factor included): the level the
// generator aims at and the band every sound of the role must land in.
struct Band {
    double target;
    double low;
    double high;
};

inline Band bandOf(Role r)
{
    switch (r) {
    case Role::Interface:
    case Role::Idle:
        return {0.085, 0.06, 0.11};
    case Role::Gesture:
        // Heard at every turn and glance: well under the steps and jumps.
        return {0.055, 0.045, 0.07};
    case Role::Foley:
        return {0.15, 0.12, 0.19};
    case Role::Event:
        return {0.20, 0.16, 0.25};
    case Role::Big:
        return {0.32, 0.27, 0.40};
    case Role::Loop:
        // Heard for long stretches under everything else.
        return {0.14, 0.10, 0.18};
    }
    return {0.0, 0.0, 0.0};
}

inline Role roleOf(int sound)
{
    using WindowsPhoneTorvelGlimo::SoundId;
    switch (static_cast<SoundId>(sound)) {
    case SoundId::Click:
        return Role::Interface;
    case SoundId::Teeter:
    case SoundId::HangIdle:
    case SoundId::StandIdle:
    case SoundId::Whistle:
    case SoundId::Giggle:
    case SoundId::Yawn:
    case SoundId::Hum:
    case SoundId::Mock:
        return Role::Idle;
    case SoundId::Turn:
    case SoundId::LookDown:
    case SoundId::LookDownEnd:
    case SoundId::LookUp:
        return Role::Gesture;
    case SoundId::Jump:
    case SoundId::Hop:
    case SoundId::Land:
    case SoundId::Bump:
    case SoundId::Bubble:
    case SoundId::GrabBar:
    case SoundId::LeaveBar:
    case SoundId::Push:
    case SoundId::Pull:
    case SoundId::Bonk:
    case SoundId::NoBullets:
    case SoundId::Drink:
    case SoundId::SmallSplash:
        return Role::Foley;
    case SoundId::Explosion:
    case SoundId::Win:
    case SoundId::Fall:
    case SoundId::Drown:
    case SoundId::Trap:
    case SoundId::Ghost:
    case SoundId::SawCut:
        return Role::Big;
    case SoundId::HelicopterHigh:
    case SoundId::HelicopterLow:
    case SoundId::EngineHigh:
    case SoundId::EngineLow:
        return Role::Loop;
    default:
        break;
    }
    // Landing on and bumping under the materials are footsteps too.
    if (sound >= static_cast<int>(SoundId::LandWood) && sound <= static_cast<int>(SoundId::BumpSnow)) {
        return Role::Foley;
    }
    return Role::Event;
}

} // namespace contentgen::hearing
