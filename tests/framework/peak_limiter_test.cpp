/*
 * Runs generated stereo buffers through PeakLimiter in place and checks the samples and the gain
 * that come out. The buffers are interleaved, and Process is given the number of floats, not of
 * frames. The limiter keeps its gain from one Process call to the next, which the recovery test
 * relies on, so every other case starts with a new limiter.
 */
#include "Microsoft/Xna/Framework/Audio/PeakLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using Microsoft::Xna::Framework::Audio::PeakLimiter;

namespace {

constexpr int Rate = 44100;

// An interleaved stereo sine of the given amplitude, `seconds` long.
std::vector<float> Sine(double amplitude, double seconds, double hz = 440.0)
{
    std::vector<float> pcm;
    for (int i = 0; i < static_cast<int>(seconds * Rate); ++i) {
        const auto v = static_cast<float>(amplitude * std::sin(2.0 * 3.14159265358979323846 * hz * i / Rate));
        pcm.push_back(v);
        pcm.push_back(v);
    }
    return pcm;
}

// The largest magnitude from index `from` on, which counts single floats, not frames. An empty
// range gives 0, and a NaN is passed over because std::max keeps its first argument when the
// comparison is false.
double Peak(const std::vector<float>& pcm, std::size_t from = 0)
{
    double peak = 0.0;
    for (std::size_t i = from; i < pcm.size(); ++i) {
        peak = std::max(peak, static_cast<double>(std::fabs(pcm[i])));
    }
    return peak;
}

} // namespace

TEST(PeakLimiter, NothingPassesTheCeilingAndQuietSoundIsLeftAlone)
{
    const struct {
        double amplitude;
        double expectedPeak;
    } cases[] = {{0.5, 0.5}, {0.88, 0.88}, {1.0, PeakLimiter::Ceiling}, {3.5, PeakLimiter::Ceiling}};
    for (const auto& c : cases) {
        PeakLimiter limiter(2, Rate);
        std::vector<float> pcm = Sine(c.amplitude, 0.5);
        const std::vector<float> before = pcm;
        limiter.Process(pcm.data(), static_cast<int>(pcm.size()));
        EXPECT_LE(Peak(pcm), PeakLimiter::Ceiling) << c.amplitude;
        EXPECT_NEAR(Peak(pcm), c.expectedPeak, 0.01) << c.amplitude;
        if (c.amplitude <= PeakLimiter::Ceiling) {
            // Exact equality, not nearness: below the ceiling the limiter may not even round a
            // sample.
            EXPECT_EQ(pcm, before) << c.amplitude;
        }
    }
}

TEST(PeakLimiter, TheGainComesBackAfterAPeak)
{
    PeakLimiter limiter(2, Rate);
    std::vector<float> burst = Sine(2.0, 0.05);
    limiter.Process(burst.data(), static_cast<int>(burst.size()));
    EXPECT_LT(limiter.getGainProperty(), 0.5f);
    // A second of quiet sound later, a soft tune is heard at its own level again.
    std::vector<float> after = Sine(0.3, 1.0);
    limiter.Process(after.data(), static_cast<int>(after.size()));
    EXPECT_GT(limiter.getGainProperty(), 0.99f);
    // The last 2000 floats are 1000 frames, about 23 ms or ten cycles of the tone, so the slow
    // recovery before them does not count.
    EXPECT_NEAR(Peak(after, after.size() - 2000), 0.3, 0.01);
}

TEST(PeakLimiter, ABrokenSampleBecomesSilenceNotNoise)
{
    PeakLimiter limiter(2, Rate);
    std::vector<float> pcm = {0.2f, 0.2f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                              0.2f, 0.2f};
    limiter.Process(pcm.data(), static_cast<int>(pcm.size()));
    EXPECT_EQ(pcm[2], 0.0f);
    EXPECT_EQ(pcm[3], 0.0f);
    EXPECT_FLOAT_EQ(pcm[4], 0.2f);
    // The infinity must not reach the gain either, or the good samples after it would be turned
    // down.
    EXPECT_FLOAT_EQ(limiter.getGainProperty(), 1.0f);
}
