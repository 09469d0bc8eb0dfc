#pragma once
#include <string>
#include <vector>

// The game's music as notes: a few voices per track, composed from a style
// (key, mode, tempo, chords and instruments) by a seeded, repeatable hand.
namespace contentgen::music {

enum class Instrument { Pad, Bass, Harp, Flute, Reed, Bell, Kick, Snare, Hat, Shaker, Tom };

struct Note {
    double start = 0.0;   // seconds from the loop's start
    double length = 0.0;  // seconds the key is held; the sound may ring on
    double midi = 60.0;   // pitch; drums ignore it but for the tom
    double velocity = 1.0;
    double pan = 0.0;     // -1 left ... 1 right
    Instrument instrument = Instrument::Pad;
};

// What one track sounds like. Scale degrees count from 0 (the tonic) and go
// past 6 into the next octave.
struct Style {
    const char* name;
    int tonic;              // MIDI note of the key
    std::vector<int> mode;  // seven semitone steps from the tonic
    double bpm;
    std::vector<int> chordsA; // four chords (scale degrees of their roots), two bars each
    std::vector<int> chordsB;
    bool sevenths;
    Instrument leadVoice;
    int leadOctave;         // octaves above the tonic the melody moves around
    double lead;            // levels of the voices; 0 leaves a voice out
    double pad;
    double bass;
    double harp;
    int harpSteps;          // harp notes per beat: 2 or 4
    double drums;
    const char* kick;       // sixteen steps of a bar: 'x' strong, 'o' soft, '.' rest
    const char* snare;
    const char* hat;
    double echo;            // wet level of the dotted-eighth echo
    double padBrightness;   // cutoff of the pad, Hz
    unsigned seed;
};

struct Score {
    double seconds = 0.0; // length of the loop
    double beatSeconds = 0.0;
    std::vector<Note> notes;
};

// The styles, by track number (0 the start screen, then the worlds' music numbers).
const std::vector<Style>& styles();

Score compose(const Style& style);

} // namespace contentgen::music
