#pragma once

// A minimal game host for the drawing and sound services: a real window and
// renderer (offscreen under test), a content folder of pictures and sounds made
// by the test in a temporary directory, and pixel read-back.

#include "Microsoft/Xna/Framework/Game.h"
#include "Microsoft/Xna/Framework/GameTime.h"
#include "Microsoft/Xna/Framework/Graphics/GraphicsDeviceManager.h"
#include "WindowsPhoneTorvelGlimo/IGame1.h"
#include "ServiceHost.h"

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

#include "HeadlessSdl.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace TorvelTest {

namespace fs = std::filesystem;

using TestSupport::Rgba;
using TestSupport::WritePng;

// Chooses the headless drivers when constructed; declared before anything that
// touches SDL, because SDL reads the environment only once.
struct HeadlessDrivers {
    explicit HeadlessDrivers(const char* audioDriver = "dummy") { TestSupport::UseHeadlessDrivers(audioDriver); }
};

// A temporary folder with an empty Content folder in it, removed with everything in it.
class TempContent {
  public:
    TempContent() { fs::create_directories(Content()); }

    fs::path Content() const { return dir.path() / "Content"; }
    fs::path Root() const { return dir.path(); }

  private:
    TestSupport::TempDir dir{"torvel-services"};
};

// Writes a mono 16-bit WAV holding `frames` samples of the constant value `level`:
// a flat signal survives resampling unchanged, so voices that overlap add up exactly.
inline void WriteFlatWav(const fs::path& path, int frames, std::int16_t level)
{
    fs::create_directories(path.parent_path());
    const std::uint32_t rate = 44100;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * 2;
    std::vector<std::uint8_t> bytes;
    auto put32 = [&bytes](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    };
    auto put16 = [&bytes](std::uint16_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&bytes](const char* t) { bytes.insert(bytes.end(), t, t + 4); };
    tag("RIFF");
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (int i = 0; i < frames; ++i) {
        put16(static_cast<std::uint16_t>(level));
    }
    SDL_IOStream* io = SDL_IOFromFile(path.string().c_str(), "wb");
    if (io == nullptr) {
        throw std::runtime_error(SDL_GetError());
    }
    SDL_WriteIO(io, bytes.data(), bytes.size());
    SDL_CloseIO(io);
}

class TestGame : public Hosting::ServiceHost {
  public:
    explicit TestGame(const fs::path& contentRoot) : ServiceHost(contentRoot.string()) {}

    // Makes the viewport exactly width x height logical units on a window of that many
    // pixels, so logical coordinates and read-back pixels coincide.
    void SetScreen(int width, int height)
    {
        auto& device = Game::getGraphicsDeviceProperty();
        SDL_SetWindowSize(device.GetWindowInternal(), width, height);
        SDL_SyncWindow(device.GetWindowInternal());
        SDL_PumpEvents();
        device.SetPresentationMode(static_cast<int>(Microsoft::Xna::Framework::Graphics::PresentationMode::Letterbox));
        device.SetVirtualResolution(width, height);
    }

    void ClearTo(Rgba c)
    {
        Game::getGraphicsDeviceProperty().Clear(Microsoft::Xna::Framework::Color(c.r, c.g, c.b, c.a));
    }

    TestSupport::Snapshot ReadScreen()
    {
        return TestSupport::Snapshot(Game::getGraphicsDeviceProperty().GetRendererInternal());
    }

    Rgba Pixel(int x, int y) { return ReadScreen().at(x, y); }

    void SaveScreen(const fs::path& path)
    {
        const TestSupport::Snapshot shot = ReadScreen();
        WritePng(path.string(), shot.width(), shot.height(), [&shot](int x, int y) { return shot.at(x, y); });
    }

    std::string GetTypeName() const override { return "TorvelTest.TestGame"; }
};

} // namespace TorvelTest
