/*
 * Renders every recipe into WAV files and writes the tables and pictures used to judge them. The
 * inventory check runs first, so a mismatch stops the run before any sound is written. Each recipe
 * is then rendered for its playback speed and volume, passed through a simulation of that
 * playback, saved and measured. The loop also gathers samples and loudness values, from which the
 * level table and the four review sheets are made at the end.
 */
#include "Generators.h"
#include "Hearing.h"
#include "Recipes.h"
#include "SoundsReview.h"
#include "Synth.h"
#include "Wave.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

namespace contentgen {

namespace {

constexpr double kPeakLimit = 0.89; // about -1 dB, in the stored file

std::string fileName(int number)
{
    char name[32];
    // Numbers are padded to three digits, so 7 becomes sound007.wav and the files sort in number
    // order.
    std::snprintf(name, sizeof name, "sound%03d.wav", number);
    return name;
}

// The inventory documents every sound; it must agree with the recipes.
void checkInventory(const Output& out)
{
    // Without an inventory the check is skipped, not failed.
    if (out.inventory == nullptr) {
        return;
    }
    for (const sounds::Recipe& recipe : sounds::allRecipes()) {
        const char* role = recipe.loop ? "loop" : "oneshot";
        bool listed = false;
        for (const InventoryEntry& e : *out.inventory) {
            // An entry covers a range with both ends included. The search doesn't stop at the
            // first hit, so every entry covering this number must agree with the recipe.
            if (e.sheet == "sounds" && e.first <= recipe.number && recipe.number <= e.last) {
                if (e.name != recipe.name || e.role != role) {
                    throw std::runtime_error("sounds: inventory entry " + std::to_string(recipe.number) + " is '" +
                                             e.name + "' (" + e.role + "), the recipe '" + recipe.name + "' (" + role +
                                             ")");
                }
                listed = true;
            }
        }
        if (!listed) {
            throw std::runtime_error("sounds: sound " + std::to_string(recipe.number) + " is not in the inventory");
        }
    }
}

// A recipe describes the sound as the player hears it. The game plays it
// `speed` times faster and at its volume factor, so it is rendered `speed`
// times slower and lower, and stored louder by the inverse of the factor.
synth::Signal render(const sounds::Recipe& recipe, hearing::Playback playback)
{
    // The rate object has to live through the whole function, since the calls below count in its
    // frames. With a speed of 1.5, a 0.3 s sound gets 1.5 times the frames, lasts 0.45 s at the
    // stored rate and 0.3 s again once the game speeds it up.
    const synth::RenderRate renderRate(synth::kStoredRate * playback.speed);
    // Each sound has its own seed, so changing one recipe leaves the others' bytes alone.
    Rng rng(0x50D5u + static_cast<std::uint64_t>(recipe.number) * 7919u);
    synth::Signal signal = recipe.make(rng);
    if (!recipe.loop) {
        // The offset goes first: subtracting it after the fade would lift the faded ends off zero
        // again. Loops skip both steps, because faded edges would be heard as a dip at every
        // repeat.
        synth::removeDc(signal);
        synth::fadeEdges(signal);
    } else if (signal.size() != static_cast<std::size_t>(synth::frames(recipe.loopSeconds))) {
        throw std::logic_error("sound " + std::to_string(recipe.number) + ": loop has the wrong length");
    }
    // Dividing by the volume factor cancels it out in the game: a target of 0.1 at volume 0.5 is
    // stored at 0.2. The factor must not be zero.
    const hearing::Band band = hearing::bandOf(hearing::roleOf(recipe.number));
    // The loudness window is counted at the render rate, that is in heard time.
    synth::normalise(signal, band.target / playback.volume, kPeakLimit);
    return signal;
}

// The samples are taken by value and moved into the wave; callers that still need their signal
// simply pass it and a copy is made.
void saveWave(const std::filesystem::path& file, std::vector<float> samples)
{
    Wave wave;
    wave.samples = std::move(samples);
    wave.save(file);
}

// Lowest, middle and highest heard loudness of each role, beside its band.
void writeLevels(const std::filesystem::path& file, const std::map<hearing::Role, std::vector<double>>& levels)
{
    std::ofstream out(file, std::ios::trunc);
    out << "# heard loudness (loudest 50 ms RMS, volume factor included) per role\n";
    out << "# role\tsounds\tband\tlowest\tmedian\thighest\n";
    // The binding copies each map entry on purpose of sorting: the order of the caller's values
    // stays untouched. Every role has at least one value, since makeSounds creates a key only by
    // adding to it, so front and back are valid.
    for (auto [role, values] : levels) {
        std::sort(values.begin(), values.end());
        const hearing::Band band = hearing::bandOf(role);
        // For an even count the median is the upper of the two middle values: with 4 values it is
        // the third.
        out << hearing::roleName(role) << '\t' << values.size() << '\t' << band.low << "-" << band.high << '\t'
            << values.front() << '\t' << values[values.size() / 2] << '\t' << values.back() << '\n';
    }
}

} // namespace

void makeSounds(const Output& out)
{
    checkInventory(out);
    const std::filesystem::path gameSpeed = out.review / "sounds-game-speed";
    const std::filesystem::path storedSpeed = out.review / "sounds-stored-speed";
    // This also creates the review folder itself, which must exist before sounds.tsv is opened
    // inside it.
    std::filesystem::create_directories(gameSpeed);
    std::filesystem::create_directories(storedSpeed);
    std::ofstream review(out.review / "sounds.tsv", std::ios::trunc);
    review << "# heard = as the game plays it (speed and volume factor of its channel)\n";
    review << "# number\tname\trole\tvolume\tspeed\tstored seconds\tstored peak\theard seconds\theard peak\theard "
              "rms\theard loudness\theard centroid Hz\twhat\n";
    // The pointers stay valid because allRecipes returns a reference to a list that lives as long
    // as the program. This vector, stored and heard are filled in step, and the review sheets
    // match them by index.
    std::vector<const sounds::Recipe*> reviewed;
    std::vector<sounds::ReviewedSound> stored;
    std::vector<sounds::ReviewedSound> heard;
    std::map<hearing::Role, std::vector<double>> levels;
    for (const sounds::Recipe& recipe : sounds::allRecipes()) {
        const hearing::Playback playback = hearing::playbackOf(recipe.number);
        const synth::Signal signal = render(recipe, playback);
        const std::vector<float> played = hearing::atGameSpeed(signal, playback);
        saveWave(out.content / "sounds" / fileName(recipe.number), signal);
        saveWave(storedSpeed / fileName(recipe.number), signal);
        saveWave(gameSpeed / fileName(recipe.number), played);

        const hearing::Role role = hearing::roleOf(recipe.number);
        const hearing::Measures s = hearing::measure(signal);
        const hearing::Measures h = hearing::measure(played);
        // The level table is about what the player hears, so it takes the loudness after playback,
        // not that of the stored file.
        levels[role].push_back(h.loudness);
        review << recipe.number << '\t' << recipe.name << '\t' << hearing::roleName(role) << '\t' << playback.volume
               << '\t' << playback.speed << '\t' << s.seconds << '\t' << s.peak << '\t' << h.seconds << '\t' << h.peak
               << '\t' << h.rms << '\t' << h.loudness << '\t' << h.centroid << '\t' << recipe.what << '\n';
        reviewed.push_back(&recipe);
        stored.push_back({signal, s, hearing::roleName(role)});
        heard.push_back({played, h, hearing::roleName(role)});
    }
    writeLevels(out.review / "sounds-levels.tsv", levels);
    sounds::saveWaveformReview(out.review / "sounds.png", reviewed, stored);
    sounds::saveWaveformReview(out.review / "sounds-game-speed.png", reviewed, heard);
    sounds::saveSpectrogramReview(out.review / "sounds-spectrogram.png", reviewed, stored);
    sounds::saveSpectrogramReview(out.review / "sounds-game-speed-spectrogram.png", reviewed, heard);
}

} // namespace contentgen
