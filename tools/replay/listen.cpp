// torvel_listen: plays missions from their scripts, or every sound once, through
// the game's real sound service and music, in real time, on SDL's disk audio
// driver, then reads back what reached the device: the peak of the whole mix and
// how loud each role of sound was heard. The figures of the content README's
// mix table come from here.

#include "DiskCapture.h"
#include "FrameInput.h"
#include "PlayerSetup.h"
#include "ServiceHost.h"
#include "Session.h"
#include "WorldFile.h"

#include "Hearing.h"
#include "Microsoft/Xna/Framework/Audio/AudioMixers.h"
#include "WindowsPhoneTorvelGlimo/Def.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/Sound.h"
#include "XELO/Logger.h"

#include <SDL3/SDL.h>
#include <SDL3_mixer/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

using WindowsPhoneTorvelGlimo::Sound;
namespace hearing = contentgen::hearing;

// Sounds started closer together than this are heard as one and not measured.
constexpr double kApart = 0.3;
// The mix must stay under this: -1 dBFS.
constexpr double kMinusOneDb = 0.8912509;

const char* const Usage = "usage: torvel_listen --content DIR --out FILE [--no-music] (--each-sound | WORLD SCRIPT...)\n";

// One effect started, and when, in seconds of the device's output.
struct Event {
    double at;
    int channel;
};

// Seconds since construction. Run makes a single clock, and the event times taken from it are
// later used as positions in the captured output.
class Clock {
  public:
    Clock() : start(SDL_GetTicksNS()) {}
    double Seconds() const { return static_cast<double>(SDL_GetTicksNS() - start) / 1e9; }
    // Waits until `seconds` after the start, so the game runs at its own pace.
    void Until(double seconds) const
    {
        // The deadline is absolute, so one already past returns at once and a late frame is not
        // followed by a full wait.
        const double wait = seconds - Seconds();
        if (wait > 0) {
            SDL_DelayNS(static_cast<Uint64>(wait * 1e9));
        }
    }

  private:
    Uint64 start;
};

// Converts a linear amplitude: 1.0 gives 0 dB and 0.5 about -6 dB. Silence gives -200, as the
// logarithm of zero is not finite.
double Db(double v)
{
    return v > 0 ? 20.0 * std::log10(v) : -200.0;
}

// Both values are linear amplitudes and become decibels only when printed.
struct Heard {
    double peak = 0.0;
    double loudness = 0.0; // the loudest 50 ms, RMS of the louder side
};

Heard Measure(const Hosting::DiskCapture& c, double from, double to)
{
    Heard h;
    // Negative times are raised to zero before the cast, because a negative double has no defined
    // value as an unsigned size.
    const auto a = static_cast<std::size_t>(std::max(0.0, from) * c.rate);
    const auto b = std::min(c.left.size(), static_cast<std::size_t>(std::max(0.0, to) * c.rate));
    for (const std::vector<float>* side : {&c.left, &c.right}) {
        // An empty range, or one past the end of the capture, leaves both values at zero.
        if (a >= b) {
            break;
        }
        const std::vector<float> part(side->begin() + static_cast<std::ptrdiff_t>(a),
                                      side->begin() + static_cast<std::ptrdiff_t>(b));
        for (float v : part) {
            h.peak = std::max(h.peak, static_cast<double>(std::fabs(v)));
        }
        h.loudness = std::max(h.loudness, hearing::loudestWindow(part, 0.05, c.rate));
    }
    return h;
}

class ListeningHost : public Hosting::ServiceHost {
  public:
    using ServiceHost::ServiceHost;
    std::string GetTypeName() const override { return "\"torvel_listen\""; }
};

struct Options {
    std::string content;
    std::string out;
    bool music = true;
    bool eachSound = false;
    std::vector<std::pair<std::string, std::string>> missions;
};

Options Parse(int argc, char** argv)
{
    Options o;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last without its value fails this test and is reported as unknown
        // further down.
        if ((arg == "--content" || arg == "--out") && i + 1 < argc) {
            (arg == "--content" ? o.content : o.out) = argv[++i];
        } else if (arg == "--no-music") {
            o.music = false;
        } else if (arg == "--each-sound") {
            o.eachSound = true;
        } else if (arg.rfind("--", 0) == 0) {
            throw std::runtime_error("unknown option " + arg);
        } else {
            rest.push_back(arg);
        }
    }
    // Demands both folders and files, whole pairs of world and script, and exactly one of the two
    // modes: missions without --each-sound, or --each-sound without missions.
    if (o.content.empty() || o.out.empty() || rest.size() % 2 != 0 || (rest.empty() != o.eachSound)) {
        throw std::runtime_error("bad command line");
    }
    for (std::size_t i = 0; i < rest.size(); i += 2) {
        o.missions.emplace_back(rest[i], rest[i + 1]);
    }
    return o;
}

// Every sound once at the middle of the screen, far enough apart to be heard alone.
void PlayEachSound(Sound& sound, const Clock& clock, std::vector<Event>& events)
{
    // A loop started at 0.5 is stopped at 1.5 and the next sound starts at 2.0; any other sound
    // has two seconds before the next one.
    double at = 0.5;
    for (int channel = 0; channel < Sound::SOUND_COUNT; ++channel) {
        clock.Until(at);
        const bool loop = hearing::roleOf(channel) == hearing::Role::Loop;
        events.push_back({clock.Seconds(), channel});
        sound.PlayImage(channel, WindowsPhoneTorvelGlimo::TinyPoint(WindowsPhoneTorvelGlimo::Def::LXIMAGE / 2, WindowsPhoneTorvelGlimo::Def::LYIMAGE / 2),
                        0, loop);
        at += loop ? 1.5 : 2.0;
        if (loop) {
            clock.Until(at - 0.5);
            sound.Stop(channel);
        }
    }
    // Gives the last sound its full time too.
    clock.Until(at);
}

void PlayMission(Sound& sound, bool music, const Clock& clock, const std::string& worldFile,
                 const std::string& scriptFile, std::vector<Event>& events)
{
    std::ifstream in(scriptFile);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto script = Replay::ParseScript(text);
    const auto world = Replay::ReadWorldFile(worldFile);
    const auto mission = Replay::MissionOfWorldFile(worldFile);
    // Each mission gets its own session with seed 0, so a replay does not depend on the missions
    // played before it.
    Replay::Session session(0);
    // Set before Start, so the real service is already attached when the mission begins.
    session.Sound().forward = &sound;
    // A file name that gives no mission number is played as mission 1. The player has three lives,
    // last world 1 and no listed doors open.
    session.Start(world, mission.value_or(1), Replay::NewPlayer({}, 3, 1));
    if (music) {
        sound.SetMusic(WindowsPhoneTorvelGlimo::MusicTrackOf(session.World().GetMusic()));
    }
    // Twenty steps a second.
    const double frame = 0.05;
    double next = clock.Seconds();
    for (const Replay::ScriptRun& run : script) {
        for (int k = 0; k < run.count && !session.Ended(); ++k) {
            // The deadline moves by a fixed amount per step, so the time spent in Step does not
            // add up over the mission.
            clock.Until(next);
            next += frame;
            session.Step(run.input);
            for (int channel : session.Sound().Played()) {
                // Sounds of the same step get almost the same time, so Run finds them too close
                // together to measure.
                events.push_back({clock.Seconds(), channel});
            }
        }
    }
    // Goes to the error stream, which keeps the tables on standard output apart.
    std::cerr << "torvel_listen: " << worldFile << " " << session.State() << '\n';
    sound.StopAll();
}

int Run(const Options& o)
{
    // The audio driver and its output file must be chosen before the audio device is opened. The
    // last argument 1 replaces a driver already set in the environment, while 0 leaves the user's
    // video driver alone.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_SetHint(SDL_HINT_AUDIO_DISK_OUTPUT_FILE, o.out.c_str());
    ListeningHost host(o.content);
    WindowsPhoneTorvelGlimo::GameData gameData;
    Sound sound(&host, gameData);
    sound.LoadContent();
    MIX_Mixer* mixer = Microsoft::Xna::Framework::Audio::AudioMixers::PlaybackMixer();
    if (mixer == nullptr) {
        throw std::runtime_error(std::string("no disk audio device: ") + SDL_GetError());
    }
    // Made after the content is loaded, so loading time is not part of the event times.
    const Clock clock;
    const auto device = static_cast<SDL_AudioDeviceID>(
        SDL_GetNumberProperty(MIX_GetMixerProperties(mixer), MIX_PROP_MIXER_DEVICE_NUMBER, 0));
    // The capture is read with this format, so it is asked for while the device is still open.
    SDL_AudioSpec format{};
    SDL_GetAudioDeviceFormat(device, &format, nullptr);
    std::vector<Event> events;
    if (o.eachSound) {
        PlayEachSound(sound, clock, events);
    }
    for (const auto& [world, script] : o.missions) {
        PlayMission(sound, o.music, clock, world, script, events);
    }
    sound.SetMusic(-1);
    // Two more seconds are played out after the last event.
    clock.Until(clock.Seconds() + 2.0);
    const double end = clock.Seconds();
    // The disk driver writes as long as the device is open, so audio is shut down before the file
    // is read.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // The measurements need a left and a right side. The format starts zeroed, so one left
    // unfilled ends here as well.
    if (format.channels != 2) {
        throw std::runtime_error("the device is not stereo");
    }
    const Hosting::DiskCapture capture = Hosting::DiskCapture::Read(o.out, format);

    // The end may lie past the capture; Measure cuts it to the samples there are.
    const Heard all = Measure(capture, 0.0, end + 1.0);
    std::size_t overCeiling = 0, full = 0;
    for (const std::vector<float>* side : {&capture.left, &capture.right}) {
        for (float v : *side) {
            // Sides are counted separately, so a moment too loud on both adds two. A sample at
            // full scale is in both counts.
            overCeiling += std::fabs(v) > kMinusOneDb ? 1 : 0;
            full += std::fabs(v) >= 0.999f ? 1 : 0;
        }
    }
    std::printf("mix\t%.1f s\tpeak %.2f dBFS\tsamples above -1 dBFS: %zu\tat full scale: %zu\n",
                static_cast<double>(capture.left.size()) / capture.rate, Db(all.peak), overCeiling, full);

    // Each effect that starts alone (no other within kApart seconds either side),
    // from its start to the next one's (at most half a second), and what played
    // under it just before it began: the music and any engine still running.
    std::map<std::string, std::vector<Heard>> roles;
    std::map<std::string, std::vector<double>> under;
    std::map<int, std::vector<Heard>> bySound;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const double at = events[i].at;
        // Events are in order of time, so only the neighbours matter. With starts at 1.0, 1.2 and
        // 2.0 the first two are dropped and the third is measured.
        const bool alone = (i == 0 || at - events[i - 1].at >= kApart) &&
                           (i + 1 == events.size() || events[i + 1].at - at >= kApart);
        if (!alone) {
            continue;
        }
        // With the next start 0.4 s later the window ends there; for the last event the end of the
        // run is the limit.
        const double to = std::min(at + 0.5, i + 1 < events.size() ? events[i + 1].at : end);
        // The window opens 30 ms early, exactly where the one for the background closes. For a
        // start at 2.0 the background is 1.7 to 1.97 and the effect 1.97 to 2.5 at most.
        const Heard h = Measure(capture, at - 0.03, to);
        const std::string role = hearing::roleName(hearing::roleOf(events[i].channel));
        roles[role].push_back(h);
        under[role].push_back(Measure(capture, at - kApart, at - 0.03).loudness);
        bySound[events[i].channel].push_back(h);
    }
    // Works on its own copy, so the caller's order is kept. An even count gives the upper of the
    // two middle values: 1, 2, 3, 4 gives 3.
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    std::printf("role\theard alone\tloudness median dBFS\tloudness max dBFS\tpeak max dBFS\tunder it, median dBFS\n");
    // A role is entered only together with a measurement, so the list is never empty and
    // max_element has a value to point to. Roles never heard alone have no row.
    for (auto& [role, list] : roles) {
        std::vector<double> loud;
        double peak = 0.0;
        for (const Heard& h : list) {
            loud.push_back(h.loudness);
            peak = std::max(peak, h.peak);
        }
        std::printf("%s\t%zu\t%.1f\t%.1f\t%.1f\t%.1f\n", role.c_str(), list.size(), Db(median(loud)),
                    Db(*std::max_element(loud.begin(), loud.end())), Db(peak), Db(median(under[role])));
    }
    std::printf("sound\trole\theard\tloudness max dBFS\tpeak max dBFS\n");
    // The same measurements by sound number, with the highest values instead of a median.
    for (auto& [channel, list] : bySound) {
        double loud = 0.0, peak = 0.0;
        for (const Heard& h : list) {
            loud = std::max(loud, h.loudness);
            peak = std::max(peak, h.peak);
        }
        std::printf("%d\t%s\t%zu\t%.1f\t%.1f\n", channel, hearing::roleName(hearing::roleOf(channel)), list.size(),
                    Db(loud), Db(peak));
    }
    return 0;
}

} // namespace

// Any exception, from the command line or from the run itself, prints its text and the usage and
// returns 2.
int main(int argc, char** argv)
{
    XELO::Logger::SetMinimumLevel(XELO::LogLevel::WARN);
    try {
        return Run(Parse(argc, argv));
    } catch (const std::exception& e) {
        std::cerr << "torvel_listen: " << e.what() << '\n' << Usage;
        return 2;
    }
}
