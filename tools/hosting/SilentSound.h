#pragma once

#include "WindowsPhoneTorvelGlimo/ISound.h"

namespace Hosting {

// A sound service with no device that accepts every call and plays nothing.
// Recorders override only the calls they write down.
class SilentSound : public WindowsPhoneTorvelGlimo::ISound {
  public:
    void LoadContent() override {}
    bool Create() override { return true; }
    bool SetState(bool) override { return true; }
    bool SetCDAudio(bool) override { return true; }
    bool GetEnable() override { return true; }
    void SetAudioVolume(int) override {}
    int GetAudioVolume() override { return 20; }
    void SetMidiVolume(int) override {}
    int GetMidiVolume() override { return 20; }
    void StopAll() override {}
    bool PlayImage(int, WindowsPhoneTorvelGlimo::TinyPoint, int, bool) override { return true; }
    bool PosImage(int, WindowsPhoneTorvelGlimo::TinyPoint) override { return true; }
    bool Stop(int) override { return true; }
    void SetMusic(int track) override { music = track; }
    int GetMusic() override { return music; }
    void SetMusicPaused(bool paused) override { musicPaused = paused; }
    void SetMusicVolume(int percent) override { musicVolume = percent; }
    int GetMusicVolume() override { return musicVolume; }
    void SetEffectsVolume(int percent) override { effectsVolume = percent; }
    int GetEffectsVolume() override { return effectsVolume; }
    void UpdateMusic() override {}

    // What the game asked of the music, for tests and tools to read.
    int music = -1;
    bool musicPaused = false;
    int musicVolume = 100;
    int effectsVolume = 100;
};

} // namespace Hosting
