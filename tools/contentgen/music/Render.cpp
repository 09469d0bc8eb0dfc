/*
 * Turns a score into stereo samples that repeat without a gap. voice() synthesises each note as a
 * mono buffer, and Bus mixes it at its start time into a buffer longer than the loop. The echo
 * runs over that whole buffer, and render() then folds the part beyond the loop back onto its
 * start, so ringing notes and echoes carry over the join. One generator seeded from the style
 * supplies the noise in note order, which makes the result repeatable.
 */
#include "music/Render.h"

#include "Rng.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace contentgen::music {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = kMusicRate;
// Long enough for the longest ring and the echo to die away.
constexpr double kTailSeconds = 4.0;

// A sine read from a table: the synthesis runs in every build of the game,
// the sanitizer build included, and std::sin per sample would dominate it.
class SineTable {
  public:
    SineTable()
    {
        for (std::size_t i = 0; i <= kSize; ++i) {
            table_[i] = static_cast<float>(std::sin(2.0 * kPi * static_cast<double>(i) / kSize));
        }
    }
    // Phase in cycles.
    float operator()(double phase) const
    {
        // Dropping the whole cycles also brings negative phases into range: -0.25 becomes 0.75,
        // table position 3072. The bell needs this, because its modulation can push the phase
        // below zero.
        const double x = (phase - std::floor(phase)) * kSize;
        const auto i = static_cast<std::size_t>(x);
        const float f = static_cast<float>(x - static_cast<double>(i));
        return table_[i] + f * (table_[i + 1] - table_[i]);
    }

  private:
    static constexpr std::size_t kSize = 4096;
    // One entry more than the size: the last repeats the start of the cycle, so interpolating from
    // entry 4095 has a neighbour to read.
    std::array<float, kSize + 1> table_{};
};

const SineTable& sine()
{
    static const SineTable table;
    return table;
}

// MIDI 69 is 440 Hz and twelve semitones double it, so 81 gives 880. Fractions of a semitone work
// too.
double hz(double midi)
{
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// Attack, hold for the note, then release: a keyboard's envelope.
double keyEnvelope(double t, double length, double attack, double release)
{
    if (t < attack) {
        return t / attack;
    }
    if (t < length) {
        return 1.0;
    }
    // The release comes after the note's length. Voices using this envelope therefore make their
    // buffer length + release long, and the sound reaches zero as the buffer ends.
    return std::max(0.0, 1.0 - (t - length) / release);
}

// Adds a mono voice into the stereo bus at equal power.
struct Bus {
    Stereo& out;
    void add(std::size_t at, const std::vector<float>& voice, double gain, double pan) const
    {
        // Pan -1 to 1 becomes an angle from 0 to a quarter turn. With the factor of root two, a
        // centred voice reaches both channels at its plain gain, while one panned hard left gets
        // 1.41 on the left and nothing on the right.
        const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
        const auto l = static_cast<float>(gain * std::cos(angle) * std::sqrt(2.0));
        const auto r = static_cast<float>(gain * std::sin(angle) * std::sqrt(2.0));
        // Cuts off a voice that would run past the buffer. A start beyond the end leaves n at 0,
        // so nothing is written.
        const std::size_t n = std::min(voice.size(), out.left.size() - std::min(at, out.left.size()));
        for (std::size_t i = 0; i < n; ++i) {
            out.left[at + i] += l * voice[i];
            out.right[at + i] += r * voice[i];
        }
    }
};

// Rounds to the nearest frame. A negative time gives 0 instead of a huge unsigned count.
std::size_t frames(double seconds)
{
    return static_cast<std::size_t>(std::max(0.0, std::lround(seconds * kRate) * 1.0));
}

// Two detuned saws through a gentle two-pole low-pass: a warm, slow chord.
std::vector<float> pad(const Note& n, double brightness)
{
    constexpr double attack = 0.35;
    constexpr double release = 0.9;
    std::vector<float> v(frames(n.length + release));
    const double f = hz(n.midi);
    double p1 = 0.0, p2 = 0.31;
    // The saws sit 0.4% above and below the note, about 7 cents each way, so at 220 Hz they beat
    // 1.76 times a second. The second starts at phase 0.31, so the two don't begin in step.
    const double d1 = f * 1.004 / kRate, d2 = f * 0.996 / kRate;
    // State-variable low-pass.
    const double g = 2.0 * std::sin(kPi * std::min(brightness, kRate / 6) / kRate);
    // The cutoff above is capped at a sixth of the rate, where g reaches 2 sin(pi/6) = 1. Larger
    // values would bring this filter closer to instability.
    double low = 0.0, band = 0.0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double saw = (2.0 * p1 - 1.0) + (2.0 * p2 - 1.0);
        p1 += d1;
        p2 += d2;
        p1 -= std::floor(p1);
        p2 -= std::floor(p2);
        // low is updated first and band then uses the new value. Computing both from the old
        // values would make the filter less stable.
        low += g * band;
        band += g * (saw - low - 0.8 * band);
        v[i] = static_cast<float>(0.25 * low * keyEnvelope(t, n.length, attack, release));
    }
    return v;
}

// A round bass: the fundamental with a little of its next two harmonics, plucked.
std::vector<float> bass(const Note& n)
{
    constexpr double release = 0.12;
    std::vector<float> v(frames(n.length + release));
    const double f = hz(n.midi) / kRate;
    const SineTable& s = sine();
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double phase = f * static_cast<double>(i);
        // The second and third harmonics fade within fractions of a second while the fundamental
        // stays, so the note starts bright and turns round.
        const double body = s(phase) + 0.35 * s(2 * phase) * std::exp(-t / 0.25) + 0.12 * s(3 * phase) * std::exp(-t / 0.1);
        const double env = keyEnvelope(t, n.length, 0.006, release) * (0.6 + 0.4 * std::exp(-t / 0.3));
        v[i] = static_cast<float>(0.8 * body * env);
    }
    return v;
}

// A plucked string (Karplus-Strong), tuned finely by an all-pass in the loop.
std::vector<float> harp(const Note& n, Rng& rng)
{
    // A string rings on after a short note: the buffer lasts at least 1.7 s, and longer only when
    // the note exceeds 0.9 s.
    const double ring = std::max(n.length, 0.9) + 0.8;
    std::vector<float> v(frames(ring));
    const double period = kRate / hz(n.midi);
    // One trip round the loop must last exactly a period: the line's whole samples, half a sample
    // from the averaging, and the rest from the all-pass. For 440 Hz at 32 kHz the period is
    // 72.73, so the line holds 72 and the all-pass adds 0.23, giving c = 0.63. Rounding to whole
    // samples would put high notes audibly out of tune.
    const auto length = static_cast<std::size_t>(std::floor(period - 0.5));
    const double fraction = period - static_cast<double>(length) - 0.5;
    const double c = (1.0 - fraction) / (1.0 + fraction);
    std::vector<double> line(length);
    // A soft pluck: noise smoothed once, so the string starts mellow.
    double previous = 0.0;
    // Draws one random number per sample of the line, so a note's pitch decides how far the shared
    // generator moves on. Changing one note alters the noise of those after it.
    for (double& x : line) {
        const double r = rng.range(-1.0, 1.0);
        x = 0.5 * (r + previous);
        previous = r;
    }
    std::size_t at = 0;
    double last = 0.0, apIn = 0.0, apOut = 0.0;
    const double damping = 0.996;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double out = line[at];
        // Averaging neighbouring samples wears away the high partials on each trip, and the factor
        // 0.996 makes the rest die down too.
        const double averaged = damping * 0.5 * (out + last);
        last = out;
        // apIn and apOut still hold the previous sample's values here, so apIn may be replaced
        // only after this line.
        apOut = c * averaged + apIn - c * apOut;
        apIn = averaged;
        line[at] = apOut;
        at = (at + 1) % length;
        const double t = static_cast<double>(i) / kRate;
        // The last 0.3 s fades to zero, since the string may still be sounding when its buffer
        // ends.
        const double fade = t < ring - 0.3 ? 1.0 : std::max(0.0, (ring - t) / 0.3);
        v[i] = static_cast<float>(0.7 * out * fade);
    }
    return v;
}

// A soft flute or a reedy pulse, with a vibrato that comes in as the note is held.
std::vector<float> lead(const Note& n, bool reed)
{
    constexpr double release = 0.15;
    std::vector<float> v(frames(n.length + release));
    const double f = hz(n.midi);
    const SineTable& s = sine();
    double phase = 0.0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // No vibrato for the first 0.15 s, then it grows to 0.4% of the pitch by 0.45 s. Short
        // notes stay plain.
        const double depth = 0.004 * std::min(1.0, std::max(0.0, (t - 0.15) / 0.3));
        // The phase is summed step by step because the frequency keeps changing. Multiplying the
        // current frequency by the time would make the phase jump further the longer the note is
        // held.
        phase += f * (1.0 + depth * s(5.2 * t)) / kRate;
        double x;
        if (reed) {
            // Odd harmonics alone give the hollow, reedy tone; the flute has weaker second and
            // third harmonics.
            x = s(phase) + 0.33 * s(3 * phase) + 0.18 * s(5 * phase) + 0.08 * s(7 * phase);
        } else {
            x = s(phase) + 0.18 * s(2 * phase) + 0.06 * s(3 * phase);
        }
        v[i] = static_cast<float>(0.6 * x * keyEnvelope(t, n.length, reed ? 0.02 : 0.045, release));
    }
    return v;
}

// A frequency-modulated bell: bright when struck, pure as it fades.
std::vector<float> bell(const Note& n)
{
    const double ring = 1.8;
    std::vector<float> v(frames(ring));
    const double f = hz(n.midi);
    const SineTable& s = sine();
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double index = 2.2 * std::exp(-t / 0.25);
        // The modulator runs at 3.5 times the note, which gives partials outside the harmonic
        // series. The index is in radians and the table wants cycles, hence the division by 2 pi:
        // 2.2 at the strike is about 0.35 of a cycle.
        const double x = s(f * t + index * s(3.5 * f * t) / (2 * kPi)) + 0.3 * s(2.0 * f * t) * std::exp(-t / 0.4);
        // A 3 ms rise avoids a click at the start, and the last 0.2 s is drawn down to zero. The
        // note's own length plays no part: a bell rings for 1.8 s.
        const double env = std::min(1.0, t / 0.003) * std::exp(-t / 0.55) * std::min(1.0, (ring - t) / 0.2);
        v[i] = static_cast<float>(0.55 * x * env);
    }
    return v;
}

std::vector<float> kick(const Note& n)
{
    std::vector<float> v(frames(0.35));
    const SineTable& s = sine();
    double phase = 0.0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch drops from 120 Hz towards 45 Hz within a few hundredths of a second, which
        // gives the thump. The note's MIDI number isn't used.
        phase += (45.0 + 75.0 * std::exp(-t / 0.03)) / kRate;
        v[i] = static_cast<float>(n.velocity * s(phase) * std::min(1.0, t / 0.002) * std::exp(-t / 0.12));
    }
    return v;
}

// Noise drums: a snare, a closed hat, a shaker; each a filtered burst.
std::vector<float> noiseDrum(const Note& n, Rng& rng, double seconds, double decay, double colour, double tone)
{
    std::vector<float> v(frames(seconds));
    const SineTable& s = sine();
    double previous = 0.0, low = 0.0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double white = rng.range(-1.0, 1.0);
        // colour 0 keeps the low end, 1 keeps only the hiss.
        const double bright = white - colour * previous;
        previous = white;
        // A one-pole smoothing takes the harshest edge off the noise after the colour filter.
        low += 0.5 * (bright - low);
        double x = low * std::exp(-t / decay);
        // A short sine gives the drum a body under its noise. The snare asks for one at 185 Hz;
        // the hat and shaker pass 0 and stay pure noise.
        if (tone > 0.0) {
            x += 0.6 * s(tone * t) * std::exp(-t / 0.05);
        }
        v[i] = static_cast<float>(n.velocity * x * std::min(1.0, t / 0.001));
    }
    return v;
}

std::vector<float> tom(const Note& n)
{
    std::vector<float> v(frames(0.4));
    const SineTable& s = sine();
    const double f = hz(n.midi);
    double phase = 0.0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Starts at one and a half times the note's pitch and settles on it quickly, like a drum
        // skin that has just been struck.
        phase += f * (1.0 + 0.5 * std::exp(-t / 0.02)) / kRate;
        v[i] = static_cast<float>(n.velocity * 0.8 * s(phase) * std::min(1.0, t / 0.002) * std::exp(-t / 0.16));
    }
    return v;
}

std::vector<float> voice(const Note& n, const Style& style, Rng& rng)
{
    switch (n.instrument) {
    case Instrument::Pad:
        return pad(n, style.padBrightness);
    case Instrument::Bass:
        return bass(n);
    case Instrument::Harp:
        return harp(n, rng);
    case Instrument::Flute:
        return lead(n, false);
    case Instrument::Reed:
        return lead(n, true);
    case Instrument::Bell:
        return bell(n);
    case Instrument::Kick:
        return kick(n);
    case Instrument::Snare:
        return noiseDrum(n, rng, 0.25, 0.07, 0.3, 185.0);
    case Instrument::Hat:
        return noiseDrum(n, rng, 0.08, 0.018, 1.0, 0.0);
    case Instrument::Shaker:
        return noiseDrum(n, rng, 0.12, 0.04, 0.9, 0.0);
    case Instrument::Tom:
        return tom(n);
    }
    // An instrument outside the cases gives an empty buffer, which the bus mixes in as nothing.
    return {};
}

// A dotted-eighth ping-pong echo, darker with every repeat.
void echo(Stereo& s, double beat, double wet)
{
    if (wet <= 0.0) {
        return;
    }
    const std::size_t delay = frames(0.75 * beat);
    constexpr double feedback = 0.38;
    double lowL = 0.0, lowR = 0.0;
    // The copies gather the repeats while s keeps the dry sound. Reading the delayed samples from
    // the copies sends each repeat round again, at about 0.38, 0.14 and 0.05 of the original for
    // low tones.
    std::vector<float> l = s.left, r = s.right;
    for (std::size_t i = delay; i < l.size(); ++i) {
        // The left repeat feeds the right and back: the echo walks across.
        lowL += 0.35 * (r[i - delay] - lowL);
        lowR += 0.35 * (l[i - delay] - lowR);
        l[i] = static_cast<float>(s.left[i] + feedback * lowL);
        r[i] = static_cast<float>(s.right[i] + feedback * lowR);
    }
    for (std::size_t i = 0; i < l.size(); ++i) {
        // The difference is the echo alone, so wet scales the repeats and leaves the dry sound at
        // full level.
        s.left[i] += static_cast<float>(wet * (l[i] - s.left[i]));
        s.right[i] += static_cast<float>(wet * (r[i] - s.right[i]));
    }
}

} // namespace

Stereo render(const Score& score, const Style& style)
{
    // The loop must be at least one frame long, because the folding below takes a remainder by it.
    // compose() refuses scores shorter than 40 s.
    const std::size_t loop = frames(score.seconds);
    Stereo bus{std::vector<float>(loop + frames(kTailSeconds)), std::vector<float>(loop + frames(kTailSeconds))};
    Rng rng(style.seed * 977u + 5u);
    const Bus into{bus};
    for (const Note& n : score.notes) {
        const bool drum = n.instrument == Instrument::Kick || n.instrument == Instrument::Snare ||
                          n.instrument == Instrument::Hat || n.instrument == Instrument::Shaker ||
                          n.instrument == Instrument::Tom;
        // Drums carry their level in the note; the tuned voices are scaled here.
        into.add(frames(n.start), voice(n, style, rng), drum ? 1.0 : n.velocity, n.pan);
    }
    echo(bus, score.beatSeconds, style.echo);
    Stereo out{std::vector<float>(bus.left.begin(), bus.left.begin() + static_cast<std::ptrdiff_t>(loop)),
               std::vector<float>(bus.right.begin(), bus.right.begin() + static_cast<std::ptrdiff_t>(loop))};
    // Adds the tail to the opening instead of cutting it off: in a 40 s loop, a sound at 41.5 s
    // lands at 1.5 s. The remainder also covers a loop shorter than the tail, which then wraps
    // more than once.
    for (std::size_t i = loop; i < bus.left.size(); ++i) {
        out.left[(i - loop) % loop] += bus.left[i];
        out.right[(i - loop) % loop] += bus.right[i];
    }
    return out;
}

} // namespace contentgen::music
