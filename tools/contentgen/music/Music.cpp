/*
 * Produces the game's music tracks, one for each style. makeMusic() composes and renders a track,
 * brings it to the common level and checks that the loop joins smoothly, then writes the Ogg file
 * into the content folder. A WAV, a spectrogram and a row of measurements go to the review folder.
 * Levelling comes before the measuring and saving, so the figures and files describe the same
 * samples. A wrong style count or a clicking join throws and ends the run, leaving the files of
 * earlier tracks in place.
 */
#include "Generators.h"
#include "Canvas.h"
#include "music/Ogg.h"
#include "music/Render.h"
#include "music/Score.h"
#include "sounds/Hearing.h"

#include "WindowsPhoneTorvelGlimo/GameFacts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace contentgen {

namespace {

using music::kMusicRate;
using music::Stereo;

// The tunes sit under the play: the effects are heard over them, and music and
// effects together stay clear of full scale.
constexpr double kMusicRms = 0.056; // about -25 dBFS
constexpr double kMusicPeak = 0.32; // about -10 dBFS
// Vorbis quality: a soft tune at 32 kHz sounds clean from here on.
constexpr float kOggQuality = 0.2f;

// Averages over both channels together, hence twice the frame count. An empty sound gives 0
// instead of dividing by zero. The right channel must be as long as the left, as in the other
// helpers here.
double rms(const Stereo& s)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < s.left.size(); ++i) {
        sum += static_cast<double>(s.left[i]) * s.left[i] + static_cast<double>(s.right[i]) * s.right[i];
    }
    return s.left.empty() ? 0.0 : std::sqrt(sum / (2.0 * static_cast<double>(s.left.size())));
}

double peak(const Stereo& s)
{
    double p = 0.0;
    for (std::size_t i = 0; i < s.left.size(); ++i) {
        p = std::max({p, static_cast<double>(std::fabs(s.left[i])), static_cast<double>(std::fabs(s.right[i]))});
    }
    return p;
}

// Brings a track to the common level unless its peaks would pass the ceiling.
void level(Stereo& s)
{
    // The smaller gain wins. A track with rms 0.1 and peak 0.8 could take 0.56 for loudness but
    // only 0.4 for its peak, so it ends at rms 0.04. The 1e-9 floors keep a silent track from
    // dividing by zero.
    const double gain = std::min(kMusicRms / std::max(rms(s), 1e-9), kMusicPeak / std::max(peak(s), 1e-9));
    for (std::size_t i = 0; i < s.left.size(); ++i) {
        s.left[i] = static_cast<float>(s.left[i] * gain);
        s.right[i] = static_cast<float>(s.right[i] * gain);
    }
}

// The largest step between neighbouring samples inside the loop, and the step
// across its join: a seamless loop's join is no larger than its inside.
struct Seam {
    double inside = 0.0;
    double join = 0.0;
};

// Needs at least one frame, because the join is measured between the last sample and the first.
Seam seam(const Stereo& s)
{
    Seam m;
    const std::size_t n = s.left.size();
    for (std::size_t i = 1; i < n; ++i) {
        m.inside = std::max({m.inside, std::fabs(static_cast<double>(s.left[i]) - s.left[i - 1]),
                             std::fabs(static_cast<double>(s.right[i]) - s.right[i - 1])});
    }
    m.join = std::max(std::fabs(static_cast<double>(s.left[0]) - s.left[n - 1]),
                      std::fabs(static_cast<double>(s.right[0]) - s.right[n - 1]));
    return m;
}

// Writes 16-bit PCM by hand: a 44-byte header, then left and right samples in turn. put() sends
// the low byte first, as the format demands, whatever the byte order of the machine.
void saveStereoWave(const std::filesystem::path& file, const Stereo& s)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const auto put = [&out](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    };
    const auto dataBytes = static_cast<std::uint32_t>(s.left.size() * 4);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first eight bytes: 4 for WAVE, 24 for the format chunk and
    // 8 for the data chunk's heading make 36.
    put(36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    // The format chunk: 16 bytes long, plain PCM, two channels, the rate, bytes per second, 4
    // bytes per frame and 16 bits per sample.
    put(16, 4);
    put(1, 2);
    put(2, 2);
    put(kMusicRate, 4);
    put(kMusicRate * 4, 4);
    put(4, 2);
    put(16, 2);
    out.write("data", 4);
    put(dataBytes, 4);
    for (std::size_t i = 0; i < s.left.size(); ++i) {
        for (float v : {s.left[i], s.right[i]}) {
            // Clamping comes before scaling, so a sample beyond full scale can't wrap to the
            // opposite sign. Going through int16_t keeps the two's complement bits: -1.0 becomes
            // -32767, stored as 0x8001.
            put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f))),
                2);
        }
    }
}

// A spectrogram of the whole loop (40 Hz at the bottom, 16 kHz at the top) to
// look the tune over: its notes, its drums and any hiss.
void saveSpectrogram(const std::filesystem::path& file, const Stereo& s)
{
    constexpr std::size_t kFft = 2048;
    constexpr int kHeight = 300;
    constexpr double kLow = 40.0, kHigh = 16000.0;
    std::vector<float> mid(s.left.size());
    for (std::size_t i = 0; i < mid.size(); ++i) {
        mid[i] = 0.5f * (s.left[i] + s.right[i]);
    }
    const auto frames = hearing::powerFrames(mid, kFft, kMusicRate / 20);
    Canvas canvas(static_cast<int>(frames.size()), kHeight);
    // Cairo must finish its pending drawing before the pixels are touched directly, and be told
    // afterwards through mark_dirty. Rows are stepped by the stride in bytes, which can exceed
    // four times the width.
    cairo_surface_flush(canvas.surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    for (std::size_t x = 0; x < frames.size(); ++x) {
        for (int y = 0; y < kHeight; ++y) {
            // Rows are spaced by equal ratios, about 2% apart, so an octave has the same height
            // anywhere in the picture. Row 0 is the top, hence the reversed index.
            const double f0 = kLow * std::pow(kHigh / kLow, static_cast<double>(kHeight - 1 - y) / kHeight);
            const double f1 = kLow * std::pow(kHigh / kLow, static_cast<double>(kHeight - y) / kHeight);
            const auto b0 = static_cast<std::size_t>(f0 * kFft / kMusicRate);
            // Low rows are narrower than one FFT bin: the bottom one spans about 40 to 40.8 Hz.
            // Taking at least one bin keeps them from coming out black.
            const auto b1 = std::max(b0 + 1, static_cast<std::size_t>(f1 * kFft / kMusicRate));
            double power = 0.0;
            for (std::size_t b = b0; b < b1 && b < frames[x].size(); ++b) {
                // Takes the strongest bin rather than the sum, so a high row covering many bins
                // doesn't look brighter merely for being wide.
                power = std::max(power, frames[x][b]);
            }
            const double db = 10.0 * std::log10(power / (kFft * kFft / 16.0) + 1e-12);
            // Maps -80 dB to 0 and 0 dB to 1; the 1e-12 above keeps the logarithm of silence
            // finite. Silence comes out dark blue (0, 0, 51) and the loudest points yellow (255,
            // 255, 0).
            const double v = std::clamp((db + 80.0) / 80.0, 0.0, 1.0);
            const auto r = static_cast<std::uint32_t>(std::lround(255 * std::min(1.0, 2.0 * v)));
            const auto g = static_cast<std::uint32_t>(std::lround(255 * std::clamp(2.0 * v - 0.6, 0.0, 1.0)));
            const auto b = static_cast<std::uint32_t>(std::lround(255 * std::clamp(0.5 - std::fabs(v - 0.3), 0.0, 1.0)));
            *(reinterpret_cast<std::uint32_t*>(data + y * stride) + x) = 0xFF000000u | r << 16 | g << 8 | b;
        }
    }
    cairo_surface_mark_dirty(canvas.surface());
    canvas.save(file);
}

} // namespace

void makeMusic(const Output& out)
{
    const auto& styles = music::styles();
    // The loop below runs over the game's track count and uses it to index the styles, so the two
    // must agree before anything is written.
    if (static_cast<int>(styles.size()) != WindowsPhoneTorvelGlimo::kMusicTrackCount) {
        throw std::logic_error("music: " + std::to_string(styles.size()) + " styles for " +
                               std::to_string(WindowsPhoneTorvelGlimo::kMusicTrackCount) + " tracks");
    }
    const std::filesystem::path folder = out.content / WindowsPhoneTorvelGlimo::kMusicFolder;
    const std::filesystem::path review = out.review / "music";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(review);
    std::ofstream table(out.review / "music.tsv", std::ios::trunc);
    table << "# track\tname\tbpm\tseconds\trms dBFS\tpeak dBFS\tlargest step\tjoin step\togg bytes\n";
    for (int track = 0; track < WindowsPhoneTorvelGlimo::kMusicTrackCount; ++track) {
        const music::Style& style = styles[static_cast<std::size_t>(track)];
        const music::Score score = music::compose(style);
        Stereo sound = music::render(score, style);
        level(sound);
        const Seam join = seam(sound);
        // Tested before this track's files are written, so a loop that clicks doesn't replace an
        // earlier good one.
        if (join.join > join.inside) {
            throw std::logic_error(std::string("music '") + style.name + "': the loop's join clicks");
        }
        const std::string name = WindowsPhoneTorvelGlimo::MusicFileName(track);
        const std::filesystem::path file = folder / name;
        music::saveOgg(file, sound, kMusicRate, kOggQuality);
        const std::string stem = name.substr(0, name.find('.'));
        saveStereoWave(review / (stem + ".wav"), sound);
        saveSpectrogram(review / (stem + ".png"), sound);
        // The Ogg size can be read here because saveOgg() closes its stream on returning.
        table << track << '\t' << style.name << '\t' << style.bpm << '\t' << score.seconds << '\t'
              << 20.0 * std::log10(rms(sound)) << '\t' << 20.0 * std::log10(peak(sound)) << '\t' << join.inside
              << '\t' << join.join << '\t' << std::filesystem::file_size(file) << '\n';
    }
}

} // namespace contentgen
