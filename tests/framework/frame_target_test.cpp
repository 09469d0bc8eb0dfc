#include "HeadlessSdl.h"
#include "LogicalDevice.h"

#include "Microsoft/Xna/Framework/Graphics/SpriteBatch.h"

#include <gtest/gtest.h>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using TestSupport::Rgba;

Rgba red(int, int)
{
    return Rgba{220, 10, 10, 255};
}

Rgba blue(int, int)
{
    return Rgba{10, 10, 220, 255};
}

class FrameTarget : public ::testing::Test {
  protected:
    void SetUp() override
    {
        TestSupport::UseHeadlessDrivers();
        ASSERT_TRUE(TestSupport::WritePng(dir.file("red.png"), 4, 4, red)) << SDL_GetError();
        ASSERT_TRUE(TestSupport::WritePng(dir.file("blue.png"), 4, 4, blue)) << SDL_GetError();
    }

    // One frame: the left half of the logical space red, the right half blue.
    static void DrawHalves(TestSupport::LogicalDevice& logical, SpriteBatch& batch)
    {
        const Texture2D left = logical.Load("red");
        const Texture2D right = logical.Load("blue");
        batch.Begin(SpriteSortMode::BackToFront, BlendState());
        batch.Draw(left, Rectangle(0, 0, 400, 480), Rectangle(0, 0, 4, 4), White);
        batch.Draw(right, Rectangle(400, 0, 400, 480), Rectangle(0, 0, 4, 4), White);
        batch.End();
    }

    TestSupport::TempDir dir{"torvel-frame-target"};
};

TEST_F(FrameTarget, AtTheLogicalSizeTheFrameGoesStraightToTheWindow)
{
    TestSupport::LogicalDevice logical(dir.path());
    SpriteBatch batch(logical.device);
    DrawHalves(logical, batch);
    EXPECT_EQ(SDL_GetRenderTarget(logical.renderer()), nullptr);
    const TestSupport::Snapshot shot(logical.renderer());
    ASSERT_EQ(shot.width(), 800);
    EXPECT_EQ(shot.at(399, 240), red(0, 0));
    EXPECT_EQ(shot.at(400, 240), blue(0, 0));
}

// In a larger window the frame is drawn at the logical size and scaled once; the
// window shows it scaled, and the pointer maps to logical units as before.
TEST_F(FrameTarget, ALargerWindowShowsTheFrameScaledOnceAndThePointerStillMaps)
{
    TestSupport::LogicalDevice logical(dir.path());
    SDL_Renderer* renderer = logical.renderer();
    SDL_Window* window = SDL_GetRenderWindow(renderer);
    ASSERT_TRUE(SDL_SetWindowSize(window, 1000, 600)) << SDL_GetError();
    SDL_SyncWindow(window);
    SpriteBatch batch(logical.device);
    // The first present takes up the new window size.
    logical.device.Present();
    ASSERT_EQ(logical.device.getViewportProperty().getWidthProperty(), 800);

    DrawHalves(logical, batch);
    SDL_Texture* frame = SDL_GetRenderTarget(renderer);
    ASSERT_NE(frame, nullptr);
    float width = 0;
    float height = 0;
    ASSERT_TRUE(SDL_GetTextureSize(frame, &width, &height));
    EXPECT_EQ(width, 800.0f);
    EXPECT_EQ(height, 480.0f);
    logical.device.Present();
    EXPECT_EQ(SDL_GetRenderTarget(renderer), nullptr);

    // The software renderer keeps the window's pixels after the present.
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->w, 1000);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    Uint8 a = 0;
    ASSERT_TRUE(SDL_ReadSurfacePixel(shown, 480, 300, &r, &g, &b, &a));
    EXPECT_EQ((Rgba{r, g, b, 255}), red(0, 0));
    ASSERT_TRUE(SDL_ReadSurfacePixel(shown, 520, 300, &r, &g, &b, &a));
    EXPECT_EQ((Rgba{r, g, b, 255}), blue(0, 0));

    float x = 0;
    float y = 0;
    ASSERT_TRUE(SDL_RenderCoordinatesFromWindow(renderer, 500.0f, 300.0f, &x, &y));
    EXPECT_FLOAT_EQ(x, 400.0f);
    EXPECT_FLOAT_EQ(y, 240.0f);
}

} // namespace
