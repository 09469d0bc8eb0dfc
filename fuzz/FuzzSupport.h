#pragma once

// What every fuzz target shares: a scratch working directory of its own (the
// game reads worlds/ and the storage directory relative to it) and services
// that accept every call and draw or play nothing, so that a run costs
// microseconds and the readers and the world step get all the time.

#include "WindowsPhoneTorvelGlimo/IPixmap.h"
#include "WindowsPhoneTorvelGlimo/ISound.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace TorvelFuzz {

using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::TinyRect;

// Moves the process into a fresh directory under the system's temporary folder
// once; returns it.
const std::filesystem::path& ScratchDirectory();

// Replaces the file at path (relative to the scratch directory) with the bytes.
void PutFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size);

// Quiets SDL's log, which the readers write to for every damaged input.
void QuietLog();

class NullPixmap : public WindowsPhoneTorvelGlimo::IPixmap {
  public:
    TinyRect getDrawBoundsProperty() override { return TinyRect(0, Def::LXIMAGE, 0, Def::LYIMAGE); }
    TinyPoint getOriginProperty() override { return TinyPoint(0, 0); }
    TinyPoint HotSpotToHud(TinyPoint pos) override { return pos; }
    void SetHotSpot(double, double, double) override {}
    void DrawInputButton(TinyRect, Def::ButtonGlyph, bool, bool) override {}
    void LoadContent() override {}
    void BackgroundCache(const std::string&) override {}
    bool Start() override { return true; }
    bool Finish() override { return true; }
    void DrawBackground() override {}
    void DrawChar(int, TinyPoint, double) override {}
    void HudIcon(int, int, TinyPoint) override {}
    void QuickIcon(int, int, TinyPoint) override {}
    void QuickIcon(int, int, TinyPoint, double, double) override {}
    bool DrawPart(int, TinyPoint, TinyRect) override { return true; }
    bool DrawPart(int, TinyPoint, TinyRect, double) override { return true; }
    void DrawIcon(int, int, TinyRect, double, bool) override {}
    void DrawIcon(int, int, TinyRect, double, double, bool) override {}
};

class NullSound : public WindowsPhoneTorvelGlimo::ISound {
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
    bool PlayImage(int, TinyPoint, int, bool) override { return true; }
    bool PosImage(int, TinyPoint) override { return true; }
    bool Stop(int) override { return true; }
};

} // namespace TorvelFuzz
