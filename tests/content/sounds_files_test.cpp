// The generated sound effects: format, levels, lengths and seamless loops,
// judged as the game plays them (at the speed and volume of their channel).
#include "../../tools/contentgen/sounds/Hearing.h"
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

namespace hearing = contentgen::hearing;
using WindowsPhoneTorvelGlimo::SoundId;
using WindowsPhoneTorvelGlimo::ToInt;

// Sound numbers run from 0 to kSoundCount - 1, and the tests use that range for file names, map
// keys and inventory rows.
constexpr int kSoundCount = WindowsPhoneTorvelGlimo::kSoundCount;
// The engine loops of the helicopter and of the ground vehicles.
const std::set<int> kLoops = {16, 18, 29, 31};
// One-shots the game lets run long, in heard seconds: the win fanfare and the engines starting and stopping.
const std::map<int, double> kLongOneShots = {{14, 2.0}, {15, 1.5}, {17, 1.5}, {28, 1.5}};
// Applies to each sound that is in neither kLoops nor kLongOneShots, in seconds as heard, not as
// stored.
constexpr double kOneShotLimit = 1.0;

struct Pcm {
    std::string error; // empty when the file is a valid 16-bit mono PCM WAV at 22 050 Hz
    // Scaled to the range -1.0 up to 32767/32768, at the speed and volume of the file itself.
    // Stays empty whenever error is set.
    std::vector<double> samples;
};

// Copies the bytes because a chunk field may sit at any alignment. They are taken in host order,
// so the value matches the little-endian file on a little-endian machine.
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

// Walks the RIFF chunks until it has read "data", which must come after "fmt ". Failures are
// reported in Pcm::error, not thrown; a file that cannot be opened gives an empty buffer and fails
// the first size check.
Pcm ReadWav(const std::string& path)
{
    Pcm pcm;
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 44 bytes is the smallest plain PCM file: 12 for the RIFF header, 24 for the format chunk and
    // 8 for the data header.
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        pcm.error = "not a RIFF/WAVE file";
        return pcm;
    }
    std::size_t at = 12;
    bool haveFormat = false;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = le32(b.data() + at + 4);
        const char* body = b.data() + at + 8;
        // Must come before any look at the body, since the size is whatever the file claims.
        if (at + 8 + size > b.size()) {
            pcm.error = "chunk runs past the end of the file";
            return pcm;
        }
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0) {
            // The size test comes first so that the field reads stay inside the chunk. The offsets
            // are 0 for the format tag (1 is PCM), 2 for channels, 4 for the sample rate and 14
            // for bits per sample.
            if (size < 16 || le16(body) != 1 || le16(body + 2) != 1 || le32(body + 4) != 22050 ||
                le16(body + 14) != 16) {
                pcm.error = "format is not 16-bit PCM mono 22050 Hz";
                return pcm;
            }
            haveFormat = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            // An odd size would make the last two-byte read run one byte past the chunk.
            if (!haveFormat || size % 2 != 0) {
                pcm.error = "data before format, or odd data size";
                return pcm;
            }
            for (std::uint32_t i = 0; i < size; i += 2) {
                // The cast to a signed type restores the sign: the bytes FF FF read as 65535,
                // become -1 and are stored as -1/32768.
                pcm.samples.push_back(static_cast<std::int16_t>(le16(body + i)) / 32768.0);
            }
            return pcm;
        }
        // RIFF pads odd chunks to an even length without counting the pad byte in the size. A
        // chunk of size 5 therefore moves the position on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    pcm.error = "no data chunk";
    return pcm;
}

// The number is padded to three digits, so 7 gives "/sounds/sound007.wav" under the content
// directory.
std::string SoundPath(int number)
{
    char name[64];
    std::snprintf(name, sizeof name, "/sounds/sound%03d.wav", number);
    return std::string(TORVEL_CONTENT_DIR) + name;
}

// The root mean square of the steps between neighbouring samples. For 0, 0.3, -0.1 the steps are
// 0.3 and -0.4, giving sqrt(0.25 / 2), about 0.35. Needs at least two samples, because it divides
// by size() - 1.
double RmsStep(const std::vector<double>& s)
{
    double sum = 0.0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        sum += (s[i] - s[i - 1]) * (s[i] - s[i - 1]);
    }
    return std::sqrt(sum / static_cast<double>(s.size() - 1));
}

std::vector<float> Floats(const std::vector<double>& s)
{
    return std::vector<float>(s.begin(), s.end());
}

// The part of a heard sound from `from` to `to` seconds.
std::vector<float> Slice(const std::vector<float>& s, double from, double to)
{
    const auto a = std::min(s.size(), static_cast<std::size_t>(from * hearing::kRate));
    const auto b = std::min(s.size(), static_cast<std::size_t>(to * hearing::kRate));
    return std::vector<float>(s.begin() + static_cast<std::ptrdiff_t>(a), s.begin() + static_cast<std::ptrdiff_t>(b));
}

// The strongest frequency below `limitHz` in a frame centred at `at` seconds: the pitch of a tone under noise.
double DominantHz(const std::vector<float>& s, double at, double limitHz)
{
    // The frame length also sets the precision: the result is a multiple of kRate / 2048 Hz.
    constexpr std::size_t size = 2048;
    const std::vector<float> part =
        Slice(s, std::max(0.0, at - 0.5 * size / hearing::kRate), at + size / hearing::kRate);
    // Only the first frame counts. It starts half a frame before `at`, or at the start of the
    // sound when `at` is nearer than that.
    const std::vector<double> power = hearing::powerFrames(part, size, size).front();
    // Bin 0 holds the constant offset, not a tone, so the search starts at bin 1. On a tie the
    // lower frequency stays.
    std::size_t best = 1;
    for (std::size_t k = 1; k < power.size() && k * hearing::kRate / size < limitHz; ++k) {
        if (power[k] > power[best]) {
            best = k;
        }
    }
    return static_cast<double>(best) * hearing::kRate / size;
}

// The share of a sound's energy above `hz`: how much of it is hiss, crackle or sparkle.
double ShareAbove(const std::vector<float>& s, double hz)
{
    constexpr std::size_t size = 512;
    double above = 0.0;
    double total = 0.0;
    // Frames overlap by half. Bin 0 is left out of both sums, so a constant offset does not dilute
    // the share, and a bin exactly at `hz` counts as above.
    for (const std::vector<double>& frame : hearing::powerFrames(s, size, size / 2)) {
        for (std::size_t k = 1; k < frame.size(); ++k) {
            total += frame[k];
            above += static_cast<double>(k) * hearing::kRate / size >= hz ? frame[k] : 0.0;
        }
    }
    // Silence has no energy to share out and gives 0 instead of dividing by zero.
    return total > 0.0 ? above / total : 0.0;
}

// Reads and measures every sound once for the whole suite. The three maps are keyed by sound
// number and are only read by the tests, so the order of the tests does not matter.
class SoundFiles : public ::testing::Test {
  protected:
    // Each step feeds the next: stored samples, then the sound at game speed and volume, then the
    // measures of that. An unreadable file leaves empty samples here, and its error is checked in
    // a test of its own.
    static void SetUpTestSuite()
    {
        for (int n = 0; n < kSoundCount; ++n) {
            sounds[n] = ReadWav(SoundPath(n));
            heard[n] = hearing::atGameSpeed(Floats(sounds[n].samples), hearing::playbackOf(n));
            measures[n] = hearing::measure(heard[n]);
        }
    }
    static std::map<int, Pcm> sounds;
    // As the game plays them.
    static std::map<int, std::vector<float>> heard;
    static std::map<int, hearing::Measures> measures;
};
std::map<int, Pcm> SoundFiles::sounds;
std::map<int, std::vector<float>> SoundFiles::heard;
std::map<int, hearing::Measures> SoundFiles::measures;

} // namespace

TEST_F(SoundFiles, AllNinetyThreeExistAsMonoPcmAndNoMore)
{
    for (int n = 0; n < kSoundCount; ++n) {
        EXPECT_EQ(sounds[n].error, "") << SoundPath(n);
        EXPECT_GT(sounds[n].samples.size(), 1000u) << SoundPath(n);
    }
    // The first number past the end must have no file.
    std::ifstream extra(SoundPath(kSoundCount));
    EXPECT_FALSE(extra.good()) << "a sound past the last number exists";
}

TEST(SoundHearing, PlayingFasterShortensAndRaisesAndTheVolumeScales)
{
    std::vector<float> sine(22050);
    for (std::size_t i = 0; i < sine.size(); ++i) {
        sine[i] = static_cast<float>(0.5 * std::sin(2.0 * 3.14159265358979 * 500.0 * static_cast<double>(i) / 22050.0));
    }
    // Each playback is volume, then speed. Speed 2.0 at volume 0.5 turns one second of 500 Hz with
    // peak 0.5 into half a second of 1000 Hz with peak 0.25.
    const struct {
        hearing::Playback playback;
        double seconds;
        double hz;
        double peak;
    } cases[] = {{{1.0, 1.0}, 1.0, 500.0, 0.5}, {{1.0, 1.2}, 1.0 / 1.2, 600.0, 0.5}, {{0.5, 2.0}, 0.5, 1000.0, 0.25}};
    for (const auto& c : cases) {
        const hearing::Measures m = hearing::measure(hearing::atGameSpeed(sine, c.playback));
        EXPECT_NEAR(m.seconds, c.seconds, 0.001) << "speed " << c.playback.speed;
        EXPECT_NEAR(m.centroid, c.hz, 0.06 * c.hz) << "speed " << c.playback.speed;
        EXPECT_NEAR(m.peak, c.peak, 0.01) << "speed " << c.playback.speed;
    }
    // The service's own table: the jump is played twice as fast at half volume.
    EXPECT_DOUBLE_EQ(hearing::playbackOf(ToInt(SoundId::Jump)).speed, 2.0);
    EXPECT_DOUBLE_EQ(hearing::playbackOf(ToInt(SoundId::Jump)).volume, 0.5);
}

// The peak is taken from the stored file, but loudness from the sound as heard, so a change to a
// channel's speed or volume can fail this test without any file changing.
TEST_F(SoundFiles, NothingReachesFullScaleAndLoudnessFollowsTheRole)
{
    std::map<hearing::Role, std::pair<double, double>> range; // lowest and highest heard loudness
    for (int n = 0; n < kSoundCount; ++n) {
        double peak = 0.0;
        for (double v : sounds[n].samples) {
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_LT(peak, 0.9) << "sound " << n;
        const hearing::Role role = hearing::roleOf(n);
        const hearing::Band band = hearing::bandOf(role);
        const double loudness = measures[n].loudness;
        EXPECT_GE(loudness, band.low) << "sound " << n << " is too quiet for a " << hearing::roleName(role) << " sound";
        EXPECT_LE(loudness, band.high) << "sound " << n << " is too loud for a " << hearing::roleName(role) << " sound";
        // Inserts only for the first sound of a role; later sounds find the existing pair and
        // widen it.
        auto [it, fresh] = range.emplace(role, std::make_pair(loudness, loudness));
        it->second.first = std::min(it->second.first, loudness);
        it->second.second = std::max(it->second.second, loudness);
    }
    // Clearly apart: at least 4 dB between the quiet roles, the events and the big moments.
    const double event = range.at(hearing::Role::Event).first;
    // Compares the loudest quiet sound with the quietest event, so the whole ranges must be apart.
    // As an amplitude ratio 0.63 is about -4 dB. A role without any sound makes at() throw and
    // fails the test.
    EXPECT_LT(range.at(hearing::Role::Interface).second, 0.63 * event);
    EXPECT_LT(range.at(hearing::Role::Idle).second, 0.63 * event);
    // The quietest big sound against the loudest event: events reaching 0.2 need every big sound
    // above 0.25.
    EXPECT_GT(range.at(hearing::Role::Big).first, 1.25 * range.at(hearing::Role::Event).second);
    // The swish of every turn sits far under the jump: at least 6 dB.
    EXPECT_LT(range.at(hearing::Role::Gesture).second, 0.5 * measures[ToInt(SoundId::Jump)].loudness);
    for (SoundId loud : {SoundId::Explosion, SoundId::Win, SoundId::Fall, SoundId::Ghost}) {
        EXPECT_EQ(hearing::roleOf(ToInt(loud)), hearing::Role::Big) << ToInt(loud);
    }
    for (SoundId quiet : {SoundId::Click, SoundId::StandIdle, SoundId::Whistle, SoundId::Yawn, SoundId::Hum}) {
        const hearing::Role role = hearing::roleOf(ToInt(quiet));
        EXPECT_TRUE(role == hearing::Role::Interface || role == hearing::Role::Idle) << ToInt(quiet);
    }
}

TEST_F(SoundFiles, NearIdenticalPairsSoundApart)
{
    // Pairs that once differed only in small details: now one of each is far brighter.
    const std::pair<SoundId, SoundId> pairs[] = {{SoundId::LandSand, SoundId::LandSnow},
                                                 {SoundId::BumpSand, SoundId::BumpSnow},
                                                 {SoundId::Electrocute, SoundId::Mock}};
    for (const auto& [a, b] : pairs) {
        const double ca = measures[ToInt(a)].centroid;
        const double cb = measures[ToInt(b)].centroid;
        // Either sound of a pair may be the brighter one. Centroids of 900 and 2000 Hz pass, since
        // 2000 is more than 1800.
        EXPECT_GT(std::max(ca, cb), 2.0 * std::min(ca, cb)) << "sounds " << ToInt(a) << " and " << ToInt(b);
    }
}

TEST_F(SoundFiles, FallOpensWithASizzlingCrackAndFallsAway)
{
    // One sound for lava, lightning and the drop out of the world.
    const std::vector<float>& s = heard[ToInt(SoundId::Fall)];
    // The sound must last long enough for the late pitch reading at 0.8 seconds.
    EXPECT_GE(measures[ToInt(SoundId::Fall)].seconds, 0.8);
    const double crack = ShareAbove(Slice(s, 0.0, 0.15), 2500.0);
    EXPECT_GT(crack, 0.3) << "no crack or sizzle at the start";
    // The 2000 Hz limit keeps the hiss above it from being taken for the whistle. An early pitch
    // of 900 Hz needs a late one below 500 Hz.
    const double early = DominantHz(s, 0.3, 2000.0);
    const double late = DominantHz(s, 0.8, 2000.0);
    EXPECT_GT(early, 1.8 * late) << "the whistle does not fall: " << early << " Hz, then " << late << " Hz";
}

TEST_F(SoundFiles, OneShotsAreShortAndStartAndEndInSilence)
{
    for (int n = 0; n < kSoundCount; ++n) {
        if (kLoops.count(n) != 0) {
            continue;
        }
        const std::vector<double>& s = sounds[n].samples;
        const double seconds = measures[n].seconds;
        const auto longer = kLongOneShots.find(n);
        // Judged as heard: a file of 1.2 seconds played at double speed counts as 0.6.
        EXPECT_LE(seconds, longer != kLongOneShots.end() ? longer->second : kOneShotLimit) << "sound " << n;
        // front() and back() need at least one sample, so an empty sound ends the test here.
        ASSERT_FALSE(s.empty());
        // 0.01 of full scale lets a 16-bit sample reach 327 but not 328.
        EXPECT_LT(std::fabs(s.front()), 0.01) << "sound " << n << " starts with a click";
        EXPECT_LT(std::fabs(s.back()), 0.01) << "sound " << n << " ends with a click";
    }
}

TEST_F(SoundFiles, EngineLoopsJoinWithoutAClick)
{
    for (int n : kLoops) {
        const std::vector<double>& s = sounds[n].samples;
        // Guarantees enough samples for RmsStep and for two edge windows of 441 that do not
        // overlap.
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
        // The edge of 441 samples is 20 ms at 22050 Hz. Both ends are held against the level of
        // the whole loop, so a fade in or out at the seam fails.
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
        // Holds for rows of every kind, not only sounds, and must pass before the fields are
        // indexed.
        ASSERT_EQ(fields.size(), 5u) << "line " << row.line;
        if (fields[0] != "sounds")
            continue;
        EXPECT_FALSE(fields[4].empty()) << "line " << row.line;
        const int number = std::stoi(fields[1]);
        EXPECT_TRUE(roles.emplace(number, fields[3]).second) << "sound " << number << " listed twice";
    }
    // The numbers are unique, so the right count together with the range check below proves that
    // none is missing.
    ASSERT_EQ(roles.size(), static_cast<std::size_t>(kSoundCount));
    for (const auto& [number, role] : roles) {
        EXPECT_GE(number, 0);
        EXPECT_LT(number, kSoundCount);
        EXPECT_EQ(role, kLoops.count(number) != 0 ? "loop" : "oneshot") << "sound " << number;
    }
}
