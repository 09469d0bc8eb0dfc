#pragma once

#include "WindowsPhoneTorvelGlimo/GameFacts.h"
#include "SilentSound.h"

#include <vector>

namespace Hosting {

using WindowsPhoneTorvelGlimo::TinyPoint;

// A sound service with no device: it only writes down what it is asked to play
// or stop. Tests read the calls back; the replay tool clears them every step.
class SoundRecorder : public SilentSound {
  public:
    enum class Kind { Play, Pos, Stop, StopAll };
    struct Call {
        Kind kind;
        int channel;
        TinyPoint pos;
        bool loop;
        // Compares all four fields, so an expected entry must match in position and loop flag too.
        friend bool operator==(const Call&, const Call&) = default;
    };
    std::vector<Call> calls;
    // A sound service that hears every call too (a real one, to listen to a replay).
    WindowsPhoneTorvelGlimo::ISound* forward = nullptr;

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

    using SilentSound::PlayImage;
    using SilentSound::PosImage;
    using SilentSound::Stop;

    void StopAll() override
    {
        calls.push_back({Kind::StopAll, 0, {}, false});
        if (forward != nullptr) {
            forward->StopAll();
        }
    }
    bool PlayImage(int channel, TinyPoint pos, int rank, bool bLoop) override
    {
        calls.push_back({Kind::Play, channel, pos, bLoop});
        return forward == nullptr || forward->PlayImage(channel, pos, rank, bLoop);
    }
    bool PosImage(int channel, TinyPoint pos) override
    {
        calls.push_back({Kind::Pos, channel, pos, false});
        return forward == nullptr || forward->PosImage(channel, pos);
    }
    bool Stop(int channel) override
    {
        calls.push_back({Kind::Stop, channel, {}, false});
        return forward == nullptr || forward->Stop(channel);
    }
};

} // namespace Hosting
