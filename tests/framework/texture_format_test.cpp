/*
 * Writes two small PNG files, loads them as textures on a headless renderer, draws them side by
 * side and compares every drawn pixel with the formula that made the files. The same two pixel
 * functions serve as source and as expected result, so a channel swap or rounding on the way shows
 * up as a mismatch.
 */
#include "HeadlessSdl.h"
#include "LogicalDevice.h"

#include "Microsoft/Xna/Framework/Graphics/SpriteBatch.h"

#include <gtest/gtest.h>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using TestSupport::Rgba;

// At 8 the largest coordinate is 7, which keeps the products of 30 below within a byte: 7 * 30 + 2
// = 212.
constexpr int Side = 8;
// The expected value for see-through pixels repeats these numbers, so the two must change
// together.
const Color Backdrop(20, 40, 60, 255);

Rgba opaquePixel(int x, int y)
{
    // Pixel (3, 2) gives 91, 62, 168: three different channels, so swapped red and blue cannot
    // pass.
    return Rgba{static_cast<std::uint8_t>(x * 30 + 1), static_cast<std::uint8_t>(y * 30 + 2),
                static_cast<std::uint8_t>(200 - x * 10 - y), 255};
}

// Colours that tell every channel apart, and a transparent column.
Rgba cutOutPixel(int x, int y)
{
    // The transparent column is strongly red, so a draw that ignored alpha would show 250 instead
    // of the backdrop.
    return x == 0 ? Rgba{250, 0, 0, 0}
                  : Rgba{static_cast<std::uint8_t>(x * 30), 7, static_cast<std::uint8_t>(y * 30), 255};
}

SDL_PixelFormat FormatOf(const Texture2D& texture)
{
    return static_cast<SDL_PixelFormat>(SDL_GetNumberProperty(
        SDL_GetTextureProperties(texture.GetNativeTextureInternal()), SDL_PROP_TEXTURE_FORMAT_NUMBER, 0));
}

// Pictures are uploaded in the renderer's own layout (no channel swap on every
// draw), opaque ones without alpha so that they are copied; both must still show
// exactly the decoded colours.
TEST(TextureFormat, PicturesKeepTheirColoursInTheRenderersOwnLayout)
{
    TestSupport::UseHeadlessDrivers();
    TestSupport::TempDir dir{"torvel-texture-format"};
    ASSERT_TRUE(TestSupport::WritePng(dir.file("opaque.png"), Side, Side, opaquePixel)) << SDL_GetError();
    ASSERT_TRUE(TestSupport::WritePng(dir.file("cutout.png"), Side, Side, cutOutPixel)) << SDL_GetError();
    TestSupport::LogicalDevice logical(dir.path());
    GraphicsDevice& device = logical.device;
    SDL_Renderer* renderer = logical.renderer();
    const Texture2D opaque = logical.Load("opaque");
    const Texture2D cutOut = logical.Load("cutout");

    EXPECT_TRUE(opaque.IsOpaqueInternal());
    EXPECT_FALSE(cutOut.IsOpaqueInternal());
    SDL_Surface* window = SDL_GetWindowSurface(SDL_GetRenderWindow(renderer));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(FormatOf(opaque), window->format);
    EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(FormatOf(cutOut)));
    // Compares two conditions rather than two formats: an XRGB window asks for ARGB here, and a
    // window in another order asks for something else.
    EXPECT_EQ(SDL_PIXELORDER(FormatOf(cutOut)) == SDL_PACKEDORDER_ARGB,
              SDL_PIXELORDER(window->format) == SDL_PACKEDORDER_XRGB);

    device.Clear(Backdrop);
    SpriteBatch batch(device);
    batch.Begin(SpriteSortMode::BackToFront, BlendState());
    batch.Draw(opaque, Rectangle(0, 0, Side, Side), Rectangle(0, 0, Side, Side), White);
    batch.Draw(cutOut, Rectangle(Side, 0, Side, Side), Rectangle(0, 0, Side, Side), White);
    batch.End();
    const TestSupport::Snapshot shot(renderer);
    ASSERT_TRUE(shot.valid()) << SDL_GetError();
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            EXPECT_EQ(shot.at(x, y), opaquePixel(x, y)) << x << "," << y;
            const Rgba c = cutOutPixel(x, y);
            // Alpha 0 must let the cleared backdrop through; the other columns are fully opaque
            // and arrive unchanged.
            const Rgba expected = c.a == 0 ? Rgba{20, 40, 60, 255} : c;
            EXPECT_EQ(shot.at(Side + x, y), expected) << x << "," << y;
        }
    }
}

} // namespace
