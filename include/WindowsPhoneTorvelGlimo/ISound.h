#pragma once

#include "WindowsPhoneTorvelGlimo/GameFacts.h"
#include "WindowsPhoneTorvelGlimo/TinyPoint.h"

namespace WindowsPhoneTorvelGlimo {

// The game's sound service. A sound is addressed by its number (its channel);
// positions are pixels of the 640 x 480 play area and set volume and balance.
class ISound {
  public:
    virtual ~ISound() = default;

    virtual void LoadContent() = 0;
    virtual bool Create() = 0;
    virtual bool SetState(bool bState) = 0;
    virtual bool SetCDAudio(bool bAudio) = 0;
    virtual bool GetEnable() = 0;
    // Master volume in steps of 0 ... 20; applies to sounds started afterwards.
    virtual void SetAudioVolume(int volume) = 0;
    virtual int GetAudioVolume() = 0;
    virtual void SetMidiVolume(int volume) = 0;
    virtual int GetMidiVolume() = 0;
    virtual void StopAll() = 0;
    virtual bool PlayImage(int channel, TinyPoint pos, int rank, bool bLoop) = 0;
    virtual bool PosImage(int channel, TinyPoint pos) = 0;
    virtual bool Stop(int channel) = 0;

    // --- Music and the player's two volumes -------------------------------------

    // The tune the game wants now: a music track (kStartScreenTrack or a world's
    // MusicTrackOf), or -1 for silence. A change fades one tune into the next;
    // the same track again changes nothing.
    virtual void SetMusic(int track) = 0;
    virtual int GetMusic() = 0;
    virtual void SetMusicPaused(bool paused) = 0;
    // Percent 0 ... 100, the music's at once, the effects' for sounds started afterwards.
    virtual void SetMusicVolume(int percent) = 0;
    virtual int GetMusicVolume() = 0;
    virtual void SetEffectsVolume(int percent) = 0;
    virtual int GetEffectsVolume() = 0;
    // Follows the sound setting: with the sounds off the music stops too and
    // comes back when they are turned on. Called once per update.
    virtual void UpdateMusic() = 0;

    // The same by name; these forward to the numbered slots above and add none.
    bool PlayImage(SoundId sound, TinyPoint pos, int rank, bool bLoop)
    {
        return PlayImage(ToInt(sound), pos, rank, bLoop);
    }
    bool PosImage(SoundId sound, TinyPoint pos) { return PosImage(ToInt(sound), pos); }
    bool Stop(SoundId sound) { return Stop(ToInt(sound)); }
};

} // namespace WindowsPhoneTorvelGlimo
