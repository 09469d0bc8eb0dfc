/*
 * Draws a small four-coloured sheet through SpriteBatch on a headless SDL device and probes single
 * pixels of the picture that comes out. The fixture writes the sheet to a temporary folder, loads
 * it through the content manager and clears the device to black; a test then draws between Begin
 * and End, takes a snapshot and compares points chosen away from colour seams. Calls outside a
 * Begin/End pair are checked by their exact exception text, on the batch and on the SDL backend
 * directly. The pivot, angle and flip conversions are static functions and are tested without a
 * device.
 */
#include "HeadlessSdl.h"

#include "Microsoft/Xna/Framework/Content/ContentManager.h"
#include "Microsoft/Xna/Framework/Graphics/GraphicsDevice.h"
#include "Microsoft/Xna/Framework/Graphics/SpriteBatch.h"
#include "XELO/Internal/Backends/SdlRenderer/SdlSpriteBatchBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using TestSupport::Rgba;
using XELO::Internal::Backends::SdlRenderer::SdlSpriteBatchBackend;

// The alpha of these is not compared: near looks at red, green and blue only.
const Rgba kRed{255, 0, 0, 255};
const Rgba kGreen{0, 255, 0, 255};
const Rgba kBlue{0, 0, 255, 255};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kBlack{0, 0, 0, 255};

// The tolerance of 2 absorbs rounding in blending and filtering: 126 to 130 all pass for a wanted
// 128.
bool near(const Rgba& got, const Rgba& want, int tolerance = 2)
{
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

::testing::AssertionResult pixelIs(const TestSupport::Snapshot& shot, int x, int y, const Rgba& want)
{
    const Rgba got = shot.at(x, y);
    // Returning an AssertionResult instead of asserting here lets the failure show up at the
    // caller's line, with the pixel and both colours in the message.
    if (near(got, want)) {
        return ::testing::AssertionSuccess();
    }
    // The int() casts make the channels print as numbers; an 8-bit value would go into the message
    // as a character.
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << int(got.r) << "," << int(got.g)
                                         << "," << int(got.b) << " instead of " << int(want.r) << "," << int(want.g)
                                         << "," << int(want.b);
}

// An 8 x 8 sheet in four 4 x 4 quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
Rgba quadrant(int x, int y)
{
    if (y < 4) {
        return x < 4 ? kRed : kGreen;
    }
    return x < 4 ? kBlue : kWhite;
}

// Each test gets a fresh fixture, and so its own device, folder and black picture.
class SpriteDrawing : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // SDL reads its driver choice when video starts up, so this comes before the device is
        // made.
        TestSupport::UseHeadlessDrivers();
        device = std::make_unique<GraphicsDevice>();
        device->SetPresentationMode(4);
        device->SetVirtualResolution(800, 480);
        content.setRootDirectoryProperty(dir.path().string());
        // An SDL texture belongs to one renderer, so the content manager must have the device
        // before it loads anything.
        content.setGraphicsDevice(*device);
        // The file has to exist before the load below. A failed ASSERT in SetUp also keeps the
        // test body from running on an empty texture.
        ASSERT_TRUE(TestSupport::WritePng(dir.file("quad.png"), 8, 8, quadrant)) << SDL_GetError();
        texture = content.Load<Texture2D>("quad");
        batch = std::make_unique<SpriteBatch>(*device);
        device->Clear(Color(0, 0, 0, 255));
    }

    // Take it after End. No test here presents first, since SDL leaves the contents of the back
    // buffer undefined after a present.
    TestSupport::Snapshot snapshot() const { return TestSupport::Snapshot(device->GetRendererInternal()); }

    // Members are destroyed in reverse order: the batch, the texture and the content manager go
    // before the device they were set up with, and the folder goes last.
    TestSupport::TempDir dir{"torvel-sprite"};
    std::unique_ptr<GraphicsDevice> device;
    Content::ContentManager content;
    Texture2D texture;
    std::unique_ptr<SpriteBatch> batch;
};

TEST_F(SpriteDrawing, LoadedTextureKeepsItsSizeAndSharesTheSdlTexture)
{
    EXPECT_EQ(texture.getWidthProperty(), 8);
    EXPECT_EQ(texture.getHeightProperty(), 8);
    EXPECT_EQ(texture.getBoundsProperty(), Rectangle(0, 0, 8, 8));
    const Texture2D copy = texture;
    EXPECT_NE(copy.GetNativeTextureInternal(), nullptr);
    // Copying a Texture2D copies a handle, not pixels: both objects give the same SDL pointer,
    // while a default-made one gives null.
    EXPECT_EQ(copy.GetNativeTextureInternal(), texture.GetNativeTextureInternal());
    EXPECT_EQ(Texture2D().GetNativeTextureInternal(), nullptr);
}

TEST_F(SpriteDrawing, PlainDrawPutsTheWholeTextureAtItsOwnSize)
{
    batch->Begin();
    // Covers 10..17 by 20..27 with the seams at x = 14 and y = 24, so the first four probes each
    // fall in another quadrant and the last two lie just outside.
    batch->Draw(texture, 10.0f, 20.0f);
    batch->End();
    const auto shot = snapshot();
    ASSERT_TRUE(shot.valid());
    EXPECT_TRUE(pixelIs(shot, 11, 21, kRed));
    EXPECT_TRUE(pixelIs(shot, 16, 21, kGreen));
    EXPECT_TRUE(pixelIs(shot, 11, 26, kBlue));
    EXPECT_TRUE(pixelIs(shot, 16, 26, kWhite));
    EXPECT_TRUE(pixelIs(shot, 19, 29, kBlack));
    EXPECT_TRUE(pixelIs(shot, 9, 19, kBlack));
}

TEST_F(SpriteDrawing, TintedDrawScalesTheSourceAndModulatesColourAndAlpha)
{
    batch->Begin(SpriteSortMode::BackToFront, BlendState());
    // The white quadrant, scaled 4 -> 20, tinted orange.
    batch->Draw(texture, Rectangle(100, 100, 20, 20), Rectangle(4, 4, 4, 4), Color(255, 128, 0, 255));
    // The whole sheet at half alpha over black: colours unchanged, intensity halved.
    batch->Draw(texture, Rectangle(200, 100, 16, 16), Rectangle(0, 0, 8, 8), Color(255, 255, 255, 128));
    // The opacity form the game uses for faded icons: colour and alpha both scaled.
    batch->Draw(texture, Rectangle(300, 100, 16, 16), Rectangle(0, 0, 8, 8),
                Color::FromNonPremultiplied(255, 255, 255, 128));
    batch->End();

    const auto shot = snapshot();
    // Scaled drawing filters linearly, so look inside the quad rather than at its seams.
    EXPECT_TRUE(pixelIs(shot, 110, 110, {255, 128, 0, 255}));
    // The destination ends at pixel 119, so 118 is still tinted and 120 is background.
    EXPECT_TRUE(pixelIs(shot, 118, 118, {255, 128, 0, 255}));
    EXPECT_TRUE(pixelIs(shot, 120, 120, kBlack));
    // Half alpha over black: 255 * 128 / 255 = 128 for a full channel.
    EXPECT_TRUE(pixelIs(shot, 202, 102, {128, 0, 0, 255}));
    EXPECT_TRUE(pixelIs(shot, 213, 102, {0, 128, 0, 255}));
    EXPECT_TRUE(pixelIs(shot, 213, 113, {128, 128, 128, 255}));
    // Halved twice, because the tint is already premultiplied: red becomes 128, and blending at
    // alpha 128 leaves 128 * 128 / 255, about 64.
    EXPECT_TRUE(pixelIs(shot, 302, 102, {64, 0, 0, 255}));
}

TEST_F(SpriteDrawing, RotatedDrawMirrorsAndRotatesAboutTheScaledOrigin)
{
    // The four colours are those expected on screen after the flip, not those of the source.
    struct Case {
        const char* name;
        SpriteEffects effects;
        Rgba topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {"none", SpriteEffects::None, kRed, kGreen, kBlue, kWhite},
        {"horizontal", SpriteEffects::FlipHorizontally, kGreen, kRed, kWhite, kBlue},
        {"vertical", SpriteEffects::FlipVertically, kBlue, kWhite, kRed, kGreen},
        {"both", SpriteEffects::FlipHorizontally | SpriteEffects::FlipVertically, kWhite, kBlue, kGreen, kRed},
    };
    // The overload with rotation and effects takes an optional texture, unlike the plain ones.
    const std::optional<Texture2D> sheet = texture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case draws on the same spot, so the previous picture must go first.
        device->Clear(Color(0, 0, 0, 255));
        batch->Begin();
        batch->Draw(sheet, Rectangle(40, 40, 16, 16), Rectangle(0, 0, 8, 8), White, 0.0f, Vector2(0, 0), c.effects,
                    0.0f);
        batch->End();
        const auto shot = snapshot();
        // The 16-pixel square at 40 has its seams at 48; 43 and 52 keep clear of the filtered
        // colours around them.
        EXPECT_TRUE(pixelIs(shot, 43, 43, c.topLeft));
        EXPECT_TRUE(pixelIs(shot, 52, 43, c.topRight));
        EXPECT_TRUE(pixelIs(shot, 43, 52, c.bottomLeft));
        EXPECT_TRUE(pixelIs(shot, 52, 52, c.bottomRight));
    }

    // A quarter turn clockwise about the centre (origin 4,4 of an 8 x 8 source = 8,8 of the 16 x 16 destination):
    // red moves to the top right, blue to the top left.
    device->Clear(Color(0, 0, 0, 255));
    batch->Begin();
    // The origin only picks the pivot and does not shift the destination, so the turned sprite
    // still fills 100..115 both ways.
    batch->Draw(sheet, Rectangle(100, 100, 16, 16), Rectangle(0, 0, 8, 8), White, static_cast<float>(M_PI / 2),
                Vector2(4, 4), SpriteEffects::None, 0.0f);
    // About its top-left corner: the corner stays put and the sprite swings to the left of it.
    batch->Draw(sheet, Rectangle(300, 100, 16, 16), Rectangle(0, 0, 8, 8), White, static_cast<float>(M_PI / 2),
                Vector2(0, 0), SpriteEffects::None, 0.0f);
    batch->End();
    const auto shot = snapshot();
    EXPECT_TRUE(pixelIs(shot, 112, 103, kRed));
    EXPECT_TRUE(pixelIs(shot, 103, 103, kBlue));
    EXPECT_TRUE(pixelIs(shot, 112, 112, kGreen));
    EXPECT_TRUE(pixelIs(shot, 103, 112, kWhite));
    // A clockwise quarter turn takes an offset (dx, dy) to (-dy, dx). The sprite now lies in x
    // 284..299: red, nearest the pivot, from 292 on and blue, once below it, left of that. Where
    // the sprite would be unturned, at 304, stays black.
    EXPECT_TRUE(pixelIs(shot, 296, 104, kRed));
    EXPECT_TRUE(pixelIs(shot, 288, 104, kBlue));
    EXPECT_TRUE(pixelIs(shot, 304, 104, kBlack));
}

TEST_F(SpriteDrawing, EmptyTexturesDrawNothing)
{
    batch->Begin();
    // A missing texture and a default-made one are both skipped quietly in all three Draw forms,
    // so the black from SetUp remains.
    batch->Draw(std::optional<Texture2D>(), Rectangle(0, 0, 50, 50), Rectangle(0, 0, 8, 8), White, 0.0f, Vector2(),
                SpriteEffects::None, 0.0f);
    batch->Draw(Texture2D(), Rectangle(0, 0, 50, 50), Rectangle(0, 0, 8, 8), White);
    batch->Draw(Texture2D(), 0.0f, 0.0f);
    batch->End();
    EXPECT_TRUE(pixelIs(snapshot(), 10, 10, kBlack));
}

TEST_F(SpriteDrawing, DrawOutsideBeginEndThrows)
{
    // Tries the three Draw overloads in turn; each must refuse with the same message, and an
    // exception of another type would fail the test.
    auto expectRefused = [&](const char* when) {
        SCOPED_TRACE(when);
        for (int form = 0; form < 3; ++form) {
            try {
                if (form == 0) {
                    batch->Draw(texture, 0.0f, 0.0f);
                } else if (form == 1) {
                    batch->Draw(texture, Rectangle(0, 0, 8, 8), Rectangle(0, 0, 8, 8), White);
                } else {
                    // The empty texture is deliberate: the Begin check has to come before the one
                    // that skips empty textures, or this form would return silently.
                    batch->Draw(std::optional<Texture2D>(), Rectangle(0, 0, 8, 8), Rectangle(0, 0, 8, 8), White, 0.0f,
                                Vector2(), SpriteEffects::None, 0.0f);
                }
                ADD_FAILURE() << "form " << form << " drew";
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "SpriteBatch::Draw called before Begin().");
            }
        }
    };
    expectRefused("before Begin");
    batch->Begin();
    batch->End();
    expectRefused("after End");
    // Begin twice is allowed and needs no End in between.
    batch->Begin();
    batch->Begin();
    EXPECT_NO_THROW(batch->Draw(texture, 0.0f, 0.0f));
    batch->End();

    // The backend keeps its own begun state: the batch's earlier Begin calls on the same renderer
    // do not count for it.
    SdlSpriteBatchBackend raw(device->GetRendererInternal());
    try {
        raw.Draw(texture, 0.0f, 0.0f);
        ADD_FAILURE() << "backend drew before Begin";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "SdlSpriteBatchBackend::Draw called before Begin().");
    }
    // A null renderer is accepted by the constructor and refused only at Begin, so the constructor
    // stays outside the try.
    SdlSpriteBatchBackend orphan(nullptr);
    try {
        orphan.Begin();
        ADD_FAILURE() << "began without a renderer";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "SdlSpriteBatchBackend::Begin failed: renderer is null.");
    }
}

TEST(SpriteGeometry, RotationCentreAngleAndFlip)
{
    // The pivot is relative to the destination's corner, so 500 and 300 do not enter: 30 * 120 /
    // 60 = 60 on both axes.
    const SDL_FPoint centre =
        SdlSpriteBatchBackend::RotationCentre(Rectangle(500, 300, 120, 120), Rectangle(0, 0, 60, 60), Vector2(30, 30));
    EXPECT_FLOAT_EQ(centre.x, 60.0f);
    EXPECT_FLOAT_EQ(centre.y, 60.0f);
    // 10 * 100 / 40 = 25 and 20 * 50 / 20 = 50: an origin on the source's bottom edge lands on the
    // destination's bottom edge.
    const SDL_FPoint skew =
        SdlSpriteBatchBackend::RotationCentre(Rectangle(0, 0, 100, 50), Rectangle(0, 0, 40, 20), Vector2(10, 20));
    EXPECT_FLOAT_EQ(skew.x, 25.0f);
    EXPECT_FLOAT_EQ(skew.y, 50.0f);
    // An empty source cannot scale an origin: the pivot is the corner, never NaN.
    const SDL_FPoint empty =
        SdlSpriteBatchBackend::RotationCentre(Rectangle(0, 0, 100, 50), Rectangle(0, 0, 0, 0), Vector2(0, 0));
    EXPECT_EQ(empty.x, 0.0f);
    EXPECT_EQ(empty.y, 0.0f);

    // A float cannot hold pi exactly, hence the small tolerance on the degrees.
    EXPECT_NEAR(SdlSpriteBatchBackend::RadiansToDegrees(static_cast<float>(M_PI / 2)), 90.0, 1e-5);
    EXPECT_NEAR(SdlSpriteBatchBackend::RadiansToDegrees(static_cast<float>(-M_PI)), -180.0, 1e-5);

    EXPECT_EQ(SdlSpriteBatchBackend::ToFlipMode(SpriteEffects::None), SDL_FLIP_NONE);
    EXPECT_EQ(SdlSpriteBatchBackend::ToFlipMode(SpriteEffects::FlipHorizontally), SDL_FLIP_HORIZONTAL);
    EXPECT_EQ(SdlSpriteBatchBackend::ToFlipMode(SpriteEffects::FlipVertically), SDL_FLIP_VERTICAL);
    // SDL's horizontal and vertical flips are the bits 1 and 2, so both together must give 3.
    EXPECT_EQ(static_cast<int>(
                  SdlSpriteBatchBackend::ToFlipMode(SpriteEffects::FlipHorizontally | SpriteEffects::FlipVertically)),
              3);
}

} // namespace
