/*
 * Writes the tune for a Style as a list of timed notes. The free compose() checks the style's
 * tables and hands it to a Composer, which fixes the loop length, draws six short motifs and walks
 * the sections chord by chord. At each chord the pad, bass, harp, drum and melody methods append
 * to the shared score.notes, so the list is grouped by chord and part rather than sorted by time.
 * Harmony and melody are reckoned in scale degrees, which pitch() turns into MIDI numbers; times
 * are in seconds. The random draws depend on style.seed alone, so a style gives the same tune
 * again.
 */
#include "music/Score.h"

#include "Rng.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace contentgen::music {

namespace {

constexpr int kBeatsPerBar = 4;
// Drum patterns give a bar in sixteenths.
constexpr std::size_t kStepsPerBar = 16;
constexpr int kBarsPerChord = 2;
constexpr int kChordsPerSection = 4;
constexpr int kBarsPerSection = kBarsPerChord * kChordsPerSection;
// A loop the player can hear a few times through a mission, never so short it nags.
constexpr double kShortestLoop = 40.0;
constexpr double kLongestLoop = 90.0;
// A melody phrase spans one chord, counted in eighths.
constexpr int kPhraseEighths = kBarsPerChord * kBeatsPerBar * 2;

// Rhythms of a phrase: 'x' starts a note, '.' holds it.
constexpr std::array<const char*, 8> kRhythms{
    "x.x.x...x.x.x...", "x..x..x.x.......", "x...x.x.x...x...", "x.xx..x.x.x.x...",
    "x..x..x...x.x...", "x.x.x.x.x...x...", "x...x...x.x.x.x.", "x.x...x.x..x....",
};
// The phrase that closes a section: it comes to rest on a long note.
constexpr const char* kCadence = "x.x.x...x.......";

// phrase() and newMotif() index a rhythm from 0 to 15 without looking for its end, so a shorter
// string would be read past its terminator. Checked while compiling, a mistyped rhythm stops the
// build.
constexpr bool EveryRhythmFillsAPhrase()
{
    for (const char* rhythm : kRhythms) {
        if (std::char_traits<char>::length(rhythm) != kPhraseEighths) {
            return false;
        }
    }
    return std::char_traits<char>::length(kCadence) == kPhraseEighths;
}
static_assert(EveryRhythmFillsAPhrase());

// Holds the style by reference, so the style must outlive the composer. It is filled as an
// aggregate in member order: style, rng, beat in seconds, then the empty score.
struct Composer {
    const Style& style;
    Rng rng;
    double beat;
    Score score;

    // MIDI pitch of a scale degree, where 0 is the tonic and 7 the tonic an octave up. Degrees may
    // be negative or span several octaves.
    double pitch(int degree) const
    {
        // Integer division rounds towards zero, so negative degrees need their own branch to round
        // down. Degree -1 gives octave -1 and step 6, the seventh just below the tonic; degree -7
        // gives octave -1 and step 0.
        const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
        const int step = degree - octave * 7;
        return style.tonic + 12 * octave + style.mode[static_cast<std::size_t>(step)];
    }

    // Stacks thirds by taking alternate degrees of the mode, so the mode decides whether a chord
    // is major or minor. The degrees may run past 6; pitch() carries them into the next octave.
    std::vector<int> chordTones(int root) const
    {
        std::vector<int> tones{root, root + 2, root + 4};
        if (style.sevenths) {
            tones.push_back(root + 6);
        }
        return tones;
    }

    // The chord tone, in any octave, nearest to a degree.
    int nearestChordTone(int degree, int root) const
    {
        int best = degree;
        int distance = 1000;
        for (int tone : chordTones(root)) {
            for (int octave = -3; octave <= 3; ++octave) {
                const int candidate = tone + 7 * octave;
                // A strict comparison lets the first candidate win a tie. With root 0, degree 1
                // lies one step from both 0 and 2, and 0 is kept because it is tried first.
                if (std::abs(candidate - degree) < distance) {
                    distance = std::abs(candidate - degree);
                    best = candidate;
                }
            }
        }
        return best;
    }

    // Appends in call order. The renderer draws noise for harp and drums in that same order, so
    // reordering the calls changes their sound even when the notes stay the same.
    void add(double start, double length, double midi, double velocity, double pan, Instrument instrument)
    {
        score.notes.push_back({start, length, midi, velocity, pan, instrument});
    }

    // Pad chord tones kept in the octave around the tonic, so the chords move by
    // small steps rather than jumping with their roots.
    void padChord(double start, int root)
    {
        if (style.pad <= 0.0) {
            return;
        }
        const double length = kBarsPerChord * kBeatsPerBar * beat;
        int index = 0;
        for (int tone : chordTones(root)) {
            double midi = pitch(tone);
            // The window from tonic - 7 to tonic + 6 is wider than an octave, so the two loops
            // cannot undo each other. With a tonic of 60, a tone at 67 drops to 55 and stays
            // there.
            while (midi > style.tonic + 6) {
                midi -= 12;
            }
            while (midi < style.tonic - 7) {
                midi += 12;
            }
            const double pan = index % 2 == 0 ? -0.35 : 0.35;
            add(start, length, midi, style.pad, pan, Instrument::Pad);
            ++index;
        }
    }

    void bassLine(double start, int root)
    {
        if (style.bass <= 0.0) {
            return;
        }
        double low = pitch(root);
        // Folds the root into the range tonic - 26 to tonic - 14, one to two octaves below the
        // tonic. With a tonic of 60, a root at 67 goes by way of 55 to 43.
        while (low > style.tonic - 14) {
            low -= 12;
        }
        while (low < style.tonic - 26) {
            low += 12;
        }
        // The interval is measured in the mode instead of being fixed at seven semitones, so the
        // note stays in the scale where the mode has a narrower or wider fifth.
        const double fifth = low + (pitch(root + 4) - pitch(root));
        const bool busy = style.bpm >= 104;
        for (int bar = 0; bar < kBarsPerChord; ++bar) {
            const double b = start + bar * kBeatsPerBar * beat;
            add(b, 1.5 * beat, low, style.bass, 0.0, Instrument::Bass);
            // From 104 bpm up, a weaker repeat of the root fills the half beat between the end of
            // the first note and the note on beat three.
            if (busy) {
                add(b + 1.5 * beat, 0.5 * beat, low, 0.7 * style.bass, 0.0, Instrument::Bass);
            }
            add(b + 2 * beat, 1.5 * beat, bar == 0 ? fifth : low, 0.85 * style.bass, 0.0, Instrument::Bass);
        }
    }

    void harpLine(double start, int root)
    {
        if (style.harp <= 0.0) {
            return;
        }
        std::vector<double> tones;
        for (int tone : chordTones(root)) {
            tones.push_back(pitch(tone));
        }
        // A second copy an octave higher gives the arpeggio six tones, or eight with sevenths.
        // That also keeps tones.size() - 2 below from wrapping round.
        for (int tone : chordTones(root)) {
            tones.push_back(pitch(tone + 7));
        }
        for (double& t : tones) {
            while (t < style.tonic) {
                t += 12;
            }
        }
        std::sort(tones.begin(), tones.end());
        // Up and down again, without repeating the turning notes.
        std::vector<double> cycle(tones.begin(), tones.end());
        // Leaves out both the top and the bottom note, as the next pass starts with the bottom
        // one. Six rising tones and four falling ones make a cycle of ten.
        for (std::size_t i = tones.size() - 2; i > 0; --i) {
            cycle.push_back(tones[i]);
        }
        // harpSteps is the number of notes in a beat: 2 gives 16 notes over the chord's eight
        // beats. The cycle starts afresh at each chord, and each note lasts 1.5 steps, so it rings
        // over into the next.
        const int steps = kBarsPerChord * kBeatsPerBar * style.harpSteps;
        const double step = beat / style.harpSteps;
        for (int i = 0; i < steps; ++i) {
            const bool onBeat = i % style.harpSteps == 0;
            add(start + i * step, 1.5 * step, cycle[static_cast<std::size_t>(i) % cycle.size()],
                style.harp * (onBeat ? 1.0 : 0.7), i % 2 == 0 ? -0.3 : 0.3, Instrument::Harp);
        }
    }

    void drumBar(double start, bool fill)
    {
        if (style.drums <= 0.0) {
            return;
        }
        const double step = beat / 4;
        // 'x' is a full hit, 'o' a soft one at 0.55, and other characters are rests. The length is
        // tested first because the loop reads exactly 16 steps. The pitch of 60 has no effect: the
        // kick and noise voices don't read it.
        const auto hits = [&](std::string_view pattern, Instrument instrument, double pan) {
            if (pattern.size() != kStepsPerBar) {
                throw std::logic_error(std::string("music '") + style.name + "': a drum pattern of " +
                                       std::to_string(pattern.size()) + " steps");
            }
            for (std::size_t i = 0; i < kStepsPerBar; ++i) {
                const char c = pattern[i];
                if (c == 'x' || c == 'o') {
                    add(start + i * step, step, 60, style.drums * (c == 'x' ? 1.0 : 0.55), pan, instrument);
                }
            }
        };
        hits(style.kick, Instrument::Kick, 0.0);
        hits(style.hat, Instrument::Hat, 0.25);
        if (fill) {
            // The last bar of a section rolls into the next on the toms.
            hits("x...x...........", Instrument::Snare, -0.1);
            // Four falling toms on the last beat: pitches 50, 47, 44 and 41, with the pan moving
            // from 0.3 to -0.3.
            for (int i = 12; i < 16; ++i) {
                add(start + i * step, step, 50 - 3 * (i - 12), style.drums * 0.8, 0.3 - 0.2 * (i - 12),
                    Instrument::Tom);
            }
        } else {
            hits(style.snare, Instrument::Snare, -0.1);
        }
        hits("o.......o.......", Instrument::Shaker, -0.3);
    }

    // A tune kept as relative steps, so the same motif can be played over different chords. It
    // must hold one step for each 'x' in its rhythm, because phrase() takes them in turn without a
    // bounds check.
    struct Motif {
        const char* rhythm;
        std::vector<int> steps; // degree steps from note to note; the first from the phrase's start
    };

    Motif newMotif(const char* rhythm)
    {
        Motif m{rhythm, {}};
        // Repeated entries weight the choice: six of the eleven move by a single degree. The
        // entries add up to zero, so a tune has no built-in drift up or down.
        static constexpr std::array<int, 11> kSteps{-2, -1, -1, -1, 0, 1, 1, 1, 2, 3, -3};
        for (int i = 0; i < kPhraseEighths; ++i) {
            if (rhythm[i] == 'x') {
                m.steps.push_back(i == 0 ? 0 : kSteps[static_cast<std::size_t>(rng.below(kSteps.size()))]);
            }
        }
        return m;
    }

    const char* anyRhythm() { return kRhythms[static_cast<std::size_t>(rng.below(kRhythms.size()))]; }

    // Plays a motif over one chord from near the previous note; the notes on the
    // first and third beats are moved to the chord, so the tune follows the harmony.
    int phrase(double start, int root, const Motif& motif, int previous, bool closing)
    {
        // With the lead silent, previous goes back unchanged and the chain from phrase to phrase
        // still holds.
        if (style.lead <= 0.0) {
            return previous;
        }
        const int centre = 7 * style.leadOctave;
        int degree = nearestChordTone(previous, root);
        std::size_t k = 0;
        for (int i = 0; i < kPhraseEighths; ++i) {
            if (motif.rhythm[i] != 'x') {
                continue;
            }
            degree += motif.steps[k++];
            // Keep to a singable range around the voice's centre.
            if (degree > centre + 8) {
                // One octave is enough, since a step is at most three degrees. With a centre of 7,
                // degree 16 folds down to 9. The snap to the chord comes afterwards and may still
                // move a note one degree outside the range.
                degree -= 7;
            }
            if (degree < centre - 3) {
                degree += 7;
            }
            if (i % 4 == 0) {
                degree = nearestChordTone(degree, root);
            }
            int held = 1;
            while (i + held < kPhraseEighths && motif.rhythm[i + held] == '.') {
                ++held;
            }
            // The last note is the one held to the end of the phrase, and it is cut shorter than
            // the others. Held for four eighths it sounds for (4 - 0.8) / 2 = 1.6 beats, while an
            // inner note of two eighths sounds for 0.925.
            const bool last = i + held >= kPhraseEighths;
            if (last && closing) {
                degree = nearestChordTone(degree, root);
            }
            // A breath before the next phrase.
            const double length = (held - (last ? 0.8 : 0.15)) * beat / 2;
            // Accents follow the metre: full on the first beat of a bar, 0.9 on the third, 0.78
            // elsewhere.
            const double velocity = style.lead * (i % 8 == 0 ? 1.0 : i % 4 == 0 ? 0.9 : 0.78);
            add(start + i * beat / 2, length, pitch(degree), velocity, 0.1, style.leadVoice);
        }
        return degree;
    }

    void compose()
    {
        const double barSeconds = kBeatsPerBar * beat;
        // Four sections when they fit in the longest loop, otherwise three. At 100 bpm a section
        // lasts 19.2 s and four make 76.8 s; at 80 bpm four would take 96 s, so three make 72 s.
        // Tempos from 64 to 192 bpm pass the check below.
        const int sections = 4 * kBarsPerSection * barSeconds <= kLongestLoop ? 4 : 3;
        score.seconds = sections * kBarsPerSection * barSeconds;
        score.beatSeconds = beat;
        if (score.seconds < kShortestLoop || score.seconds > kLongestLoop) {
            throw std::logic_error(std::string("music '") + style.name + "': a loop of " +
                                   std::to_string(score.seconds) + " s");
        }
        // The A sections share their tunes, so the loop has something to come back to.
        const Motif a1 = newMotif(anyRhythm());
        // The motifs are drawn in a fixed order from one generator, so a draw added or moved here
        // changes the tunes that follow it for the same seed.
        const Motif a2 = newMotif(anyRhythm());
        const Motif b1 = newMotif(anyRhythm());
        const Motif b2 = newMotif(anyRhythm());
        const Motif closeA = newMotif(kCadence);
        const Motif closeB = newMotif(kCadence);
        int previous = 7 * style.leadOctave;
        for (int s = 0; s < sections; ++s) {
            const bool a = s % 2 == 0;
            const std::vector<int>& chords = a ? style.chordsA : style.chordsB;
            const double sectionStart = s * kBarsPerSection * barSeconds;
            for (int c = 0; c < kChordsPerSection; ++c) {
                const int root = chords[static_cast<std::size_t>(c)];
                const double start = sectionStart + c * kBarsPerChord * barSeconds;
                padChord(start, root);
                bassLine(start, root);
                harpLine(start, root);
                for (int bar = 0; bar < kBarsPerChord; ++bar) {
                    drumBar(start + bar * barSeconds, c == kChordsPerSection - 1 && bar == kBarsPerChord - 1);
                }
                // The first two chords share a motif, the third has its own and the fourth takes
                // the cadence. The repeat still differs, because phrase() starts it near the
                // previous note and fits it to the new chord.
                const Motif& motif = c == 3 ? (a ? closeA : closeB) : c == 2 ? (a ? a2 : b2) : (a ? a1 : b1);
                previous = phrase(start, root, motif, previous, c == 3);
            }
        }
    }
};

} // namespace

Score compose(const Style& style)
{
    // Checked before composing, since pitch() indexes the mode from 0 to 6 and the section loop
    // reads four chords without testing the sizes.
    if (style.mode.size() != 7 || style.chordsA.size() != kChordsPerSection ||
        style.chordsB.size() != kChordsPerSection) {
        throw std::logic_error(std::string("music '") + style.name + "': a mode needs seven steps, a part four chords");
    }
    Composer composer{style, Rng(style.seed), 60.0 / style.bpm, {}};
    composer.compose();
    return composer.score;
}

} // namespace contentgen::music
