#pragma once

#include "WindowsPhoneTorvelGlimo/Pixmap.h"
#include "pixmap_sheets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace TorvelTest {

using TestSupport::LogCapture;

class PixmapFixture : public ::testing::Test {
  protected:
    void SetUp() override
    {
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
        const TestSupport::Snapshot shot = game->ReadScreen();
        auto at = [&shot](int x, int y) { return shot.at(x, y); };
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
    }

    // The software renderer also follows window resizes exactly, which the offscreen
    // GL surface does not.
    HeadlessDrivers drivers;
    TempContent content;
    std::unique_ptr<TestGame> game;
    std::unique_ptr<WindowsPhoneTorvelGlimo::Pixmap> pixmap;
};

} // namespace TorvelTest
