#pragma once

// What every fuzz target shares: a scratch working directory of its own (the
// game reads worlds/ and the storage directory relative to it) and services
// that accept every call and draw or play nothing, so that a run costs
// microseconds and the readers and the world step get all the time.

#include "BlankPixmap.h"
#include "SilentSound.h"
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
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

// Puts the bytes into the player folder as the file the game reads by that name,
// in the scratch directory made (with the log quiet) on the first call.
void PutPlayerFile(const std::string& name, const std::uint8_t* data, std::size_t size);

using NullPixmap = Hosting::BlankPixmap;
using NullSound = Hosting::SilentSound;

// The world engine on services that do nothing, made once per process by the
// targets that play what they read.
struct World {
    NullPixmap pixmap;
    NullSound sound;
    WindowsPhoneTorvelGlimo::GameData gameData;
    std::unique_ptr<WindowsPhoneTorvelGlimo::Decor> decor = std::make_unique<WindowsPhoneTorvelGlimo::Decor>();
    World()
    {
        ScratchDirectory();
        QuietLog();
        decor->Create(&sound, &pixmap, &gameData);
    }
};

} // namespace TorvelFuzz
