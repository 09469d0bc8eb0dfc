// The generated sound effects: format, levels, lengths and seamless loops.
#include "WindowsPhoneTorvelGlimo/GameFacts.h"
#include "art_inventory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kSoundCount = WindowsPhoneTorvelGlimo::kSoundCount;
// The engine loops of the helicopter and of the ground vehicles.
const std::set<int> kLoops = {16, 18, 29, 31};
// One-shots the game lets run long: the win fanfare and the engines starting and stopping.
const std::map<int, double> kLongOneShots = {{14, 2.0}, {15, 1.5}, {17, 1.5}, {28, 1.5}};
constexpr double kOneShotLimit = 1.0;

struct Pcm {
    std::string error; // empty when the file is a valid 16-bit mono PCM WAV at 22 050 Hz
    std::vector<double> samples;
};

std::uint32_t le32(const char* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
std::uint16_t le16(const char* p)
{
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

Pcm ReadWav(const std::string& path)
{
    Pcm pcm;
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        pcm.error = "not a RIFF/WAVE file";
        return pcm;
    }
    std::size_t at = 12;
    bool haveFormat = false;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = le32(b.data() + at + 4);
        const char* body = b.data() + at + 8;
        if (at + 8 + size > b.size()) {
            pcm.error = "chunk runs past the end of the file";
            return pcm;
        }
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0) {
            if (size < 16 || le16(body) != 1 || le16(body + 2) != 1 || le32(body + 4) != 22050 ||
                le16(body + 14) != 16) {
                pcm.error = "format is not 16-bit PCM mono 22050 Hz";
                return pcm;
            }
            haveFormat = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            if (!haveFormat || size % 2 != 0) {
                pcm.error = "data before format, or odd data size";
                return pcm;
            }
            for (std::uint32_t i = 0; i < size; i += 2) {
                pcm.samples.push_back(static_cast<std::int16_t>(le16(body + i)) / 32768.0);
            }
            return pcm;
        }
        at += 8 + size + (size & 1);
    }
    pcm.error = "no data chunk";
    return pcm;
}

std::string SoundPath(int number)
{
    char name[64];
    std::snprintf(name, sizeof name, "/sounds/sound%03d.wav", number);
    return std::string(TORVEL_CONTENT_DIR) + name;
}

// The loudest 50 ms: how loud a short effect is heard.
double Loudness(const std::vector<double>& s)
{
    const std::size_t window = 1102;
    double sum = 0.0;
    double best = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        sum += s[i] * s[i];
        if (i >= window) {
            sum -= s[i - window] * s[i - window];
        }
        best = std::max(best, sum / static_cast<double>(window));
    }
    return std::sqrt(std::max(best, 0.0));
}

double RmsStep(const std::vector<double>& s)
{
    double sum = 0.0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        sum += (s[i] - s[i - 1]) * (s[i] - s[i - 1]);
    }
    return std::sqrt(sum / static_cast<double>(s.size() - 1));
}

class SoundFiles : public ::testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        for (int n = 0; n < kSoundCount; ++n) {
            sounds[n] = ReadWav(SoundPath(n));
        }
    }
    static std::map<int, Pcm> sounds;
};
std::map<int, Pcm> SoundFiles::sounds;

} // namespace

TEST_F(SoundFiles, AllNinetyThreeExistAsMonoPcmAndNoMore)
{
    for (int n = 0; n < kSoundCount; ++n) {
        EXPECT_EQ(sounds[n].error, "") << SoundPath(n);
        EXPECT_GT(sounds[n].samples.size(), 1000u) << SoundPath(n);
    }
    std::ifstream extra(SoundPath(kSoundCount));
    EXPECT_FALSE(extra.good()) << "a sound past the last number exists";
}

TEST_F(SoundFiles, LevelsAreEvenAndNothingReachesFullScale)
{
    for (int n = 0; n < kSoundCount; ++n) {
        const std::vector<double>& s = sounds[n].samples;
        double peak = 0.0;
        for (double v : s) {
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_LT(peak, 0.9) << "sound " << n;
        const double loudness = Loudness(s);
        EXPECT_GT(loudness, 0.12) << "sound " << n << " is much quieter than the rest";
        EXPECT_LT(loudness, 0.3) << "sound " << n << " is much louder than the rest";
    }
}

TEST_F(SoundFiles, OneShotsAreShortAndStartAndEndInSilence)
{
    for (int n = 0; n < kSoundCount; ++n) {
        if (kLoops.count(n) != 0) {
            continue;
        }
        const std::vector<double>& s = sounds[n].samples;
        const double seconds = static_cast<double>(s.size()) / 22050.0;
        const auto longer = kLongOneShots.find(n);
        EXPECT_LE(seconds, longer != kLongOneShots.end() ? longer->second : kOneShotLimit) << "sound " << n;
        ASSERT_FALSE(s.empty());
        EXPECT_LT(std::fabs(s.front()), 0.01) << "sound " << n << " starts with a click";
        EXPECT_LT(std::fabs(s.back()), 0.01) << "sound " << n << " ends with a click";
    }
}

TEST_F(SoundFiles, EngineLoopsJoinWithoutAClick)
{
    for (int n : kLoops) {
        const std::vector<double>& s = sounds[n].samples;
        ASSERT_GT(s.size(), 2000u) << "sound " << n;
        // Played on repeat, the step from the last sample back to the first
        // must look like any other step of the sound.
        const double join = std::fabs(s.front() - s.back());
        EXPECT_LT(join, 4.0 * RmsStep(s)) << "sound " << n;
        // And the level must not dip or jump over the seam.
        const std::size_t edge = 441;
        auto rms = [&s](std::size_t from, std::size_t count) {
            double sum = 0.0;
            for (std::size_t i = from; i < from + count; ++i) {
                sum += s[i] * s[i];
            }
            return std::sqrt(sum / static_cast<double>(count));
        };
        const double whole = rms(0, s.size());
        EXPECT_GT(rms(0, edge), 0.4 * whole) << "sound " << n;
        EXPECT_GT(rms(s.size() - edge, edge), 0.4 * whole) << "sound " << n;
    }
}

TEST(SoundInventory, ListsEverySoundOnceWithItsRole)
{
    const auto rows = contentgen::readTsvRows(TestSupport::artInventoryPath());
    std::map<int, std::string> roles;
    for (const contentgen::TsvRow& row : rows) {
        const std::vector<std::string>& fields = row.fields;
        ASSERT_EQ(fields.size(), 5u) << "line " << row.line;
        if (fields[0] != "sounds")
            continue;
        EXPECT_FALSE(fields[4].empty()) << "line " << row.line;
        const int number = std::stoi(fields[1]);
        EXPECT_TRUE(roles.emplace(number, fields[3]).second) << "sound " << number << " listed twice";
    }
    ASSERT_EQ(roles.size(), static_cast<std::size_t>(kSoundCount));
    for (const auto& [number, role] : roles) {
        EXPECT_GE(number, 0);
        EXPECT_LT(number, kSoundCount);
        EXPECT_EQ(role, kLoops.count(number) != 0 ? "loop" : "oneshot") << "sound " << number;
    }
}
