#pragma once

#include "WindowsPhoneTorvelGlimo/Pixmap.h"
#include "pixmap_sheets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace TorvelTest {

// Collects SDL's log lines while alive.
class LogCapture {
  public:
    LogCapture() { SDL_SetLogOutputFunction(&LogCapture::Collect, this); }
    ~LogCapture() { SDL_SetLogOutputFunction(SDL_GetDefaultLogOutputFunction(), nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(const std::string& text) const
    {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> lines;

  private:
    static void SDLCALL Collect(void* self, int, SDL_LogPriority, const char* message)
    {
        static_cast<LogCapture*>(self)->lines.emplace_back(message);
    }
};

class PixmapFixture : public ::testing::Test {
  protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        WriteTestSheets(content.Content());
        game = std::make_unique<TestGame>(content.Content());
    }
    void TearDown() override
    {
        pixmap.reset();
        game.reset();
    }

    // A pixmap loaded on a viewport of width x height, screen cleared to cornflower.
    WindowsPhoneTorvelGlimo::Pixmap& Load(int width, int height)
    {
        game->SetScreen(width, height);
        pixmap = std::make_unique<WindowsPhoneTorvelGlimo::Pixmap>(game.get(), game->getGraphics());
        pixmap->LoadContent();
        pixmap->Start();
        return *pixmap;
    }

    Rgba Pixel(int x, int y) { return game->Pixel(x, y); }

    // Whether the rectangle [left, right) x [top, bottom) was drawn over a cornflower
    // screen and nothing around it: every pixel one step outside each edge still shows
    // the clear colour, every pixel just inside does not.
    void ExpectDrawnExactly(int left, int top, int right, int bottom)
    {
        SDL_Surface* shot = game->ReadScreen();
        auto at = [shot](int x, int y) {
            const auto* p = static_cast<const std::uint8_t*>(shot->pixels) + y * shot->pitch + 4 * x;
            return Rgba{p[0], p[1], p[2], p[3]};
        };
        const int midX = (left + right) / 2;
        const int midY = (top + bottom) / 2;
        const struct {
            int x, y;
            bool drawn;
        } probes[] = {
            {left, midY, true},      {right - 1, midY, true}, {midX, top, true},      {midX, bottom - 1, true},
            {left - 1, midY, false}, {right, midY, false},    {midX, top - 1, false}, {midX, bottom, false},
        };
        for (const auto& p : probes) {
            EXPECT_EQ(at(p.x, p.y) != Cornflower, p.drawn) << "pixel " << p.x << "," << p.y << " of rect (" << left
                                                           << "," << top << ")-(" << right << "," << bottom << ")";
        }
        SDL_DestroySurface(shot);
    }

    TempContent content;
    std::unique_ptr<TestGame> game;
    std::unique_ptr<WindowsPhoneTorvelGlimo::Pixmap> pixmap;
};

} // namespace TorvelTest
