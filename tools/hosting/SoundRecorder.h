/*
 * Turns play, position and stop requests into entries of one list, in the order they arrive. The
 * static builders make entries of the same shape, so a caller can compare the list with what it
 * expects. The list grows until its owner clears it.
 */
#pragma once

#include "WindowsPhoneTorvelGlimo/GameFacts.h"
#include "WindowsPhoneTorvelGlimo/ISound.h"

#include <vector>

namespace Hosting {

using WindowsPhoneTorvelGlimo::TinyPoint;

// A sound service with no device: it only writes down what it is asked to play
// or stop. Tests read the calls back; the replay tool clears them every step.
class SoundRecorder : public WindowsPhoneTorvelGlimo::ISound {
  public:
    enum class Kind { Play, Pos, Stop, StopAll };
    // Fields that a kind has no use for hold fixed fillers: channel 0 for StopAll, an empty point
    // and no loop for both stops.
    struct Call {
        Kind kind;
        int channel;
        TinyPoint pos;
        bool loop;
        // Compares all four fields, so an expected entry must match in position and loop flag too.
        friend bool operator==(const Call&, const Call&) = default;
    };
    std::vector<Call> calls;

    static Call PlayCall(int channel, TinyPoint pos, bool loop = false) { return {Kind::Play, channel, pos, loop}; }
    // Must use the same fillers as Stop below, or an expected stop would never equal a recorded
    // one.
    static Call StopCall(int channel) { return {Kind::Stop, channel, {}, false}; }
    static Call PlayCall(WindowsPhoneTorvelGlimo::SoundId sound, TinyPoint pos, bool loop = false)
    {
        return PlayCall(WindowsPhoneTorvelGlimo::ToInt(sound), pos, loop);
    }
    static Call StopCall(WindowsPhoneTorvelGlimo::SoundId sound) { return StopCall(WindowsPhoneTorvelGlimo::ToInt(sound)); }

    // The channels played, in order.
    std::vector<int> Played() const
    {
        // Repeats are kept and other kinds skipped: play 3, stop 3, play 7, play 3 gives 3, 7, 3.
        std::vector<int> played;
        for (const Call& c : calls) {
            if (c.kind == Kind::Play) {
                played.push_back(c.channel);
            }
        }
        return played;
    }

    void LoadContent() override {}
    bool Create() override { return true; }
    bool SetState(bool) override { return true; }
    bool SetCDAudio(bool) override { return true; }
    bool GetEnable() override { return true; }
    void SetAudioVolume(int) override {}
    // Stays at 20 whatever SetAudioVolume was given, since the setter stores nothing.
    int GetAudioVolume() override { return 20; }
    void SetMidiVolume(int) override {}
    int GetMidiVolume() override { return 20; }
    void StopAll() override { calls.push_back({Kind::StopAll, 0, {}, false}); }
    // The unnamed third argument is not recorded, so two plays that differ only there compare
    // equal.
    bool PlayImage(int channel, TinyPoint pos, int, bool bLoop) override
    {
        calls.push_back({Kind::Play, channel, pos, bLoop});
        return true;
    }
    bool PosImage(int channel, TinyPoint pos) override
    {
        calls.push_back({Kind::Pos, channel, pos, false});
        return true;
    }
    bool Stop(int channel) override
    {
        calls.push_back({Kind::Stop, channel, {}, false});
        return true;
    }
};

} // namespace Hosting
