/*
 * Supplies the fixed table of musical settings from which tracks are composed and rendered; no
 * notes or samples are made here. Scales are kept once as semitone offsets and copied into the
 * entries that name them. The table is built on the first call to styles(), and later calls return
 * the same one. An entry goes to compose() for its notes and, together with that score, to
 * render() for its sound. The scales are initialised at program start, so the first call must come
 * after this file's own static initialisation, not from another file's static initialiser.
 */
#include "music/Score.h"

namespace contentgen::music {

namespace {

// Indexed by scale degree, so a chord number picks a root by lookup: in "start", tonic 60 and
// chords 0, 5, 3, 4 give roots 60, 69, 65 and 67. Each scale needs exactly seven rising entries
// below 12, because degree 7 means the tonic an octave up.
const std::vector<int> kMajor{0, 2, 4, 5, 7, 9, 11};
// Major with degrees 2, 5 and 6 a semitone lower.
const std::vector<int> kMinor{0, 2, 3, 5, 7, 8, 10};
// Minor with degree 5 raised from 8 to 9. That makes the triad on degree 3 major (5, 9, 12), a
// chord both cave tunes use.
const std::vector<int> kDorian{0, 2, 3, 5, 7, 9, 10};
// Major with degree 3 raised from 5 to 6, which turns the triad on degree 1 major (2, 6, 9); "ice"
// leans on that chord.
const std::vector<int> kLydian{0, 2, 4, 6, 7, 9, 11};
// Major with degree 6 lowered from 11 to 10, so the chord on degree 6 in "sky" has its root at 70
// + 10 = 80 and a major triad (10, 14, 17).
const std::vector<int> kMixolydian{0, 2, 4, 5, 7, 9, 10};
// The desert's mode: the fifth mode of the harmonic minor, with its wide step.
const std::vector<int> kDesert{0, 1, 4, 5, 7, 8, 10};
// Minor with degree 6 raised to 11, leaving a three-semitone gap after 8. The triad on degree 4
// becomes major (7, 11, 14) and pulls back to the tonic as the "volcano" loop ends. Counted from
// its degree 4, this scale gives kDesert: 7, 8, 11, 12 less 7 is 0, 1, 4, 5.
const std::vector<int> kHarmonicMinor{0, 2, 3, 5, 7, 8, 11};

using I = Instrument;

} // namespace

// Each world has a tune of its own, in the colour of its landscape: the same
// small band (pad, bass, harp, a melody voice and light drums) in another key,
// mode, tempo and balance. The last three worlds replay a landscape under
// pressure, so their tunes are that landscape's, faster and darker.
const std::vector<Style>& styles()
{
    // An entry's position is its track number, so inserting or reordering entries gives worlds
    // other tunes. Designated initialisers must keep the field order of Style. The melody centres
    // on tonic + 12 * leadOctave, from 64 in "volcano" to 77 in "forest"; check that sum when
    // changing a key. Both cave tunes set harp to 0 because the harp already carries their melody.
    // Tempo and harpSteps together set the harp's pace: 100 bpm with 2 steps is a note every 0.3
    // s, 126 bpm with 4 about every 0.12 s.
    static const std::vector<Style> list{
        {.name = "start", .tonic = 60, .mode = kMajor, .bpm = 100, .chordsA = {0, 5, 3, 4}, .chordsB = {3, 4, 2, 5},
         .sevenths = false, .leadVoice = I::Flute, .leadOctave = 1, .lead = 0.50, .pad = 0.30, .bass = 0.55,
         .harp = 0.32, .harpSteps = 2, .drums = 0.35, .kick = "x.......x.......", .snare = "....o.......o...",
         .hat = "..o...o...o...o.", .echo = 0.28, .padBrightness = 1800, .seed = 11},
        {.name = "meadow", .tonic = 67, .mode = kMajor, .bpm = 112, .chordsA = {0, 3, 4, 0}, .chordsB = {5, 3, 1, 4},
         .sevenths = false, .leadVoice = I::Flute, .leadOctave = 0, .lead = 0.50, .pad = 0.22, .bass = 0.60,
         .harp = 0.30, .harpSteps = 2, .drums = 0.45, .kick = "x.....x.x.......", .snare = "....x.......x...",
         .hat = "o.o.o.o.o.o.o.o.", .echo = 0.18, .padBrightness = 2000, .seed = 21},
        {.name = "ice", .tonic = 62, .mode = kLydian, .bpm = 92, .chordsA = {0, 1, 0, 4}, .chordsB = {5, 1, 3, 4},
         .sevenths = true, .leadVoice = I::Bell, .leadOctave = 1, .lead = 0.42, .pad = 0.34, .bass = 0.40,
         .harp = 0.26, .harpSteps = 4, .drums = 0.18, .kick = "x...............", .snare = "................",
         .hat = "..o...o...o...o.", .echo = 0.40, .padBrightness = 2600, .seed = 31},
        {.name = "underwater", .tonic = 65, .mode = kMajor, .bpm = 80, .chordsA = {0, 2, 3, 1},
         .chordsB = {5, 3, 1, 4}, .sevenths = true, .leadVoice = I::Flute, .leadOctave = 0, .lead = 0.40,
         .pad = 0.40, .bass = 0.45, .harp = 0.30, .harpSteps = 2, .drums = 0.20, .kick = "x.........x.....",
         .snare = "................", .hat = "..o..o..o..o..o.", .echo = 0.45, .padBrightness = 1100, .seed = 41},
        {.name = "caves", .tonic = 57, .mode = kDorian, .bpm = 88, .chordsA = {0, 3, 0, 6}, .chordsB = {5, 3, 6, 4},
         .sevenths = true, .leadVoice = I::Harp, .leadOctave = 1, .lead = 0.50, .pad = 0.30, .bass = 0.55,
         .harp = 0.0, .harpSteps = 2, .drums = 0.30, .kick = "x.......x.o.....", .snare = "........x.......",
         .hat = "....o.......o...", .echo = 0.42, .padBrightness = 900, .seed = 51},
        {.name = "factory", .tonic = 60, .mode = kMinor, .bpm = 120, .chordsA = {0, 5, 6, 4}, .chordsB = {3, 0, 5, 4},
         .sevenths = false, .leadVoice = I::Reed, .leadOctave = 1, .lead = 0.38, .pad = 0.22, .bass = 0.60,
         .harp = 0.26, .harpSteps = 4, .drums = 0.55, .kick = "x...x...x...x...", .snare = "....x.......x..o",
         .hat = "oxoxoxoxoxoxoxox", .echo = 0.15, .padBrightness = 1400, .seed = 61},
        {.name = "sky", .tonic = 70, .mode = kMixolydian, .bpm = 100, .chordsA = {0, 6, 3, 0},
         .chordsB = {1, 3, 6, 4}, .sevenths = false, .leadVoice = I::Flute, .leadOctave = 0, .lead = 0.46,
         .pad = 0.34, .bass = 0.45, .harp = 0.28, .harpSteps = 2, .drums = 0.28, .kick = "x.......x.......",
         .snare = "....o.......o...", .hat = "o...o...o...o...", .echo = 0.35, .padBrightness = 2400, .seed = 71},
        {.name = "desert", .tonic = 62, .mode = kDesert, .bpm = 96, .chordsA = {0, 1, 0, 6}, .chordsB = {5, 6, 1, 0},
         .sevenths = false, .leadVoice = I::Reed, .leadOctave = 1, .lead = 0.40, .pad = 0.24, .bass = 0.55,
         .harp = 0.28, .harpSteps = 2, .drums = 0.42, .kick = "x..x....x.......", .snare = "......o.....x...",
         .hat = "..o...o.o.o...o.", .echo = 0.25, .padBrightness = 1300, .seed = 81},
        {.name = "forest", .tonic = 65, .mode = kMajor, .bpm = 108, .chordsA = {0, 4, 5, 3}, .chordsB = {1, 4, 0, 4},
         .sevenths = false, .leadVoice = I::Flute, .leadOctave = 1, .lead = 0.46, .pad = 0.26, .bass = 0.55,
         .harp = 0.34, .harpSteps = 2, .drums = 0.34, .kick = "x.......x.......", .snare = "....o.......o...",
         .hat = "..o...o...o...oo", .echo = 0.24, .padBrightness = 1700, .seed = 91},
        {.name = "night", .tonic = 57, .mode = kMinor, .bpm = 76, .chordsA = {0, 5, 2, 6}, .chordsB = {3, 0, 5, 4},
         .sevenths = true, .leadVoice = I::Bell, .leadOctave = 1, .lead = 0.40, .pad = 0.36, .bass = 0.45,
         .harp = 0.24, .harpSteps = 2, .drums = 0.15, .kick = "x...............", .snare = "................",
         .hat = "....o.......o...", .echo = 0.45, .padBrightness = 1000, .seed = 101},
        {.name = "volcano", .tonic = 64, .mode = kHarmonicMinor, .bpm = 126, .chordsA = {0, 5, 3, 4},
         .chordsB = {0, 3, 5, 4}, .sevenths = false, .leadVoice = I::Reed, .leadOctave = 0, .lead = 0.40,
         .pad = 0.24, .bass = 0.65, .harp = 0.24, .harpSteps = 4, .drums = 0.60, .kick = "x.x...x.x.x...x.",
         .snare = "....x.......x...", .hat = "o.o.o.o.o.o.o.oo", .echo = 0.15, .padBrightness = 1200, .seed = 111},
        {.name = "deep caves", .tonic = 55, .mode = kDorian, .bpm = 104, .chordsA = {0, 6, 3, 4},
         .chordsB = {5, 6, 0, 4}, .sevenths = true, .leadVoice = I::Harp, .leadOctave = 1, .lead = 0.50,
         .pad = 0.28, .bass = 0.60, .harp = 0.0, .harpSteps = 2, .drums = 0.45, .kick = "x.....x.x.......",
         .snare = "....x.......x...", .hat = "..o...o...o...o.", .echo = 0.38, .padBrightness = 850, .seed = 121},
        {.name = "storm peak", .tonic = 59, .mode = kMinor, .bpm = 116, .chordsA = {0, 5, 6, 4},
         .chordsB = {3, 5, 6, 4}, .sevenths = false, .leadVoice = I::Bell, .leadOctave = 1, .lead = 0.40,
         .pad = 0.32, .bass = 0.60, .harp = 0.26, .harpSteps = 4, .drums = 0.50, .kick = "x.......x.x.....",
         .snare = "....x.......x...", .hat = "oooooooooooooooo", .echo = 0.32, .padBrightness = 1300, .seed = 131},
        {.name = "last desert", .tonic = 64, .mode = kDesert, .bpm = 118, .chordsA = {0, 1, 6, 0},
         .chordsB = {5, 6, 1, 0}, .sevenths = false, .leadVoice = I::Reed, .leadOctave = 1, .lead = 0.42,
         .pad = 0.26, .bass = 0.62, .harp = 0.28, .harpSteps = 4, .drums = 0.55, .kick = "x..x..x.x.......",
         .snare = "....x.......x..o", .hat = "o.oxo.o.o.oxo.o.", .echo = 0.22, .padBrightness = 1400, .seed = 141},
    };
    // The reference stays valid until the program's statics are destroyed, so callers may keep it
    // or pointers to its entries. Nothing checks the index here: valid track numbers run from 0 to
    // 13, or size() - 1.
    return list;
}

} // namespace contentgen::music
