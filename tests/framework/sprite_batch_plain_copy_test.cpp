#include "HeadlessSdl.h"
#include "LogicalDevice.h"

#include "Microsoft/Xna/Framework/Content/ContentManager.h"
#include "Microsoft/Xna/Framework/Graphics/GraphicsDevice.h"
#include "Microsoft/Xna/Framework/Graphics/SpriteBatch.h"
#include "XELO/Internal/Backends/IGraphicsBackend.h"
#include "XELO/Internal/Backends/SdlRenderer/SdlSpriteBatchBackend.h"

#include <gtest/gtest.h>

// GCC names AddressSanitizer builds with __SANITIZE_ADDRESS__, clang 14 only
// through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define TORVEL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TORVEL_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(TORVEL_ADDRESS_SANITIZER)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using TestSupport::Rgba;

// A 16 x 16 sheet with a gradient, a transparent corner and a half-transparent band,
// so that scaling, filtering and blending all show in the result.
Rgba sheet(int x, int y)
{
    if (x < 4 && y < 4) {
        return Rgba{0, 0, 0, 0};
    }
    const auto a = static_cast<std::uint8_t>(y >= 12 ? 128 : 255);
    return Rgba{static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16),
                static_cast<std::uint8_t>(255 - x * 8), a};
}

struct Sprite {
    Rectangle destination;
    Rectangle source;
    Color color;
};

// The sprites the game draws unturned and unmirrored: icons at their size, stretched,
// shrunk, faded, half off the screen.
const std::vector<Sprite> sprites = {
    {Rectangle(10, 10, 16, 16), Rectangle(0, 0, 16, 16), Color(255, 255, 255, 255)},
    {Rectangle(40, 10, 70, 45), Rectangle(2, 3, 10, 9), Color(255, 255, 255, 255)},
    {Rectangle(120, 10, 7, 5), Rectangle(0, 0, 16, 16), Color(255, 255, 255, 255)},
    {Rectangle(140, 10, 64, 64), Rectangle(0, 0, 16, 16), Color::FromNonPremultiplied(255, 255, 255, 153)},
    {Rectangle(210, 10, 50, 50), Rectangle(4, 4, 8, 8), Color(255, 128, 0, 200)},
    {Rectangle(-20, 100, 60, 60), Rectangle(0, 0, 16, 16), Color(255, 255, 255, 255)},
    {Rectangle(770, 450, 90, 90), Rectangle(0, 0, 16, 16), Color(255, 255, 255, 255)},
    {Rectangle(300, 100, 333, 250), Rectangle(1, 1, 14, 14), Color(200, 255, 255, 230)},
};

// The number of pixels that differ between two pictures of the same size, the first
// few reported.
int CountDifferences(const TestSupport::Snapshot& a, const TestSupport::Snapshot& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Rgba p = a.at(x, y);
            const Rgba q = b.at(x, y);
            if (!(p == q) && differing++ < 5) {
                ADD_FAILURE() << "pixel (" << x << "," << y << ") " << int(p.r) << "," << int(p.g) << "," << int(p.b)
                              << "," << int(p.a) << " against " << int(q.r) << "," << int(q.g) << "," << int(q.b) << ","
                              << int(q.a);
            }
        }
    }
    return differing;
}

// The sprites drawn with SDL's own calls, one by one, as a reference: the plain
// copy, or the rotated call at angle 0 about the pivot (3, 5) in source texels.
void DrawSpritesDirectly(SDL_Renderer* renderer, SDL_Texture* native, bool rotatedCall)
{
    ASSERT_TRUE(SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND));
    for (const Sprite& s : sprites) {
        SDL_SetTextureColorMod(native, s.color.getRProperty(), s.color.getGProperty(), s.color.getBProperty());
        SDL_SetTextureAlphaMod(native, s.color.getAProperty());
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
        const SDL_FRect src{static_cast<float>(s.source.X), static_cast<float>(s.source.Y),
                            static_cast<float>(s.source.Width), static_cast<float>(s.source.Height)};
        const SDL_FRect dst{static_cast<float>(s.destination.X), static_cast<float>(s.destination.Y),
                            static_cast<float>(s.destination.Width), static_cast<float>(s.destination.Height)};
        if (!rotatedCall) {
            ASSERT_TRUE(SDL_RenderTexture(renderer, native, &src, &dst)) << SDL_GetError();
            continue;
        }
        const SDL_FPoint centre{s.destination.Width * 3.0f / s.source.Width,
                                s.destination.Height * 5.0f / s.source.Height};
        ASSERT_TRUE(SDL_RenderTextureRotated(renderer, native, &src, &dst, 0.0, &centre, SDL_FLIP_NONE))
            << SDL_GetError();
    }
}

// Draws the same sprites through the sprite batch's unturned form and through the
// rotated call at angle 0, and compares the two pictures pixel by pixel.
void ExpectPlainCopyMatchesRotatedCall(const char* renderDriver)
{
    if (renderDriver != nullptr) {
        TestSupport::UseHeadlessDrivers();
    } else {
        // The offscreen driver with the renderer SDL picks for it by itself (OpenGL where
        // the machine has it). SDL copies the environment once, so nothing else is set.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
#if defined(TORVEL_ADDRESS_SANITIZER)
        // A GPU driver keeps allocations to the end of the process, from libraries it
        // unloads again, which no suppression can name; this process checks pixels, and
        // the software variant checks the same drawing code for leaks.
        __lsan_disable();
#endif
    }
    TestSupport::TempDir dir{"torvel-plain-copy"};
    ASSERT_TRUE(TestSupport::WritePng(dir.file("sheet.png"), 16, 16, sheet)) << SDL_GetError();
    TestSupport::LogicalDevice logical(dir.path());
    GraphicsDevice& device = logical.device;
    SDL_Renderer* renderer = logical.renderer();
    // A window of another size than the logical space: the sprites are drawn into the
    // frame at the logical size, which is scaled to the window once.
    ASSERT_TRUE(SDL_SetWindowSize(SDL_GetRenderWindow(renderer), 1000, 600)) << SDL_GetError();
    SDL_SyncWindow(SDL_GetRenderWindow(renderer));
    device.UpdateViewportFromWindow();
    Texture2D texture = logical.Load("sheet");
    SpriteBatch batch(device);
    std::printf("renderer: %s\n", SDL_GetRendererName(renderer));
    // One frame first: the renderer takes up the new window size when it presents.
    device.Clear(Color(20, 40, 60, 255));
    device.Present();

    device.Clear(Color(20, 40, 60, 255));
    batch.Begin(SpriteSortMode::BackToFront, BlendState());
    for (const Sprite& s : sprites) {
        batch.Draw(std::optional<Texture2D>(texture), s.destination, s.source, s.color, 0.0f, Vector2(3.0f, 5.0f),
                   SpriteEffects::None, 0.0f);
    }
    batch.End();
    const TestSupport::Snapshot plain(renderer);
    ASSERT_TRUE(plain.valid()) << SDL_GetError();

    device.Clear(Color(20, 40, 60, 255));
    DrawSpritesDirectly(renderer, texture.GetNativeTextureInternal(), true);
    const TestSupport::Snapshot rotated(renderer);
    ASSERT_TRUE(rotated.valid()) << SDL_GetError();

    ASSERT_EQ(plain.width(), rotated.width());
    ASSERT_EQ(plain.height(), rotated.height());
    const int differing = CountDifferences(plain, rotated);
    int drawn = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const Rgba a = plain.at(x, y);
            if (a.r != 20 || a.g != 40 || a.b != 60) {
                drawn++;
            }
        }
    }
    EXPECT_EQ(differing, 0);
    // The comparison means something only if the sprites were drawn at all.
    EXPECT_GT(drawn, 90000);
}

// At the natural size the software renderer draws scaled sprites from copies it
// keeps; the picture must be the one SDL draws sprite by sprite, in the frame that
// makes the copies and in the next, which only reuses them.
TEST(SpriteScaledCopies, SameAsScalingEverySpriteOnItsOwn)
{
    TestSupport::UseHeadlessDrivers();
    TestSupport::TempDir dir{"torvel-scaled-copies"};
    ASSERT_TRUE(TestSupport::WritePng(dir.file("sheet.png"), 16, 16, sheet)) << SDL_GetError();
    TestSupport::LogicalDevice logical(dir.path());
    GraphicsDevice& device = logical.device;
    SDL_Renderer* renderer = logical.renderer();
    Texture2D texture = logical.Load("sheet");
    auto batchBackend = device.GetBackend()->CreateSpriteBatch();
    auto& batch = dynamic_cast<XELO::Internal::Backends::SdlRenderer::SdlSpriteBatchBackend&>(*batchBackend);
    ASSERT_NE(batch.GetScaledSpritesInternal(), nullptr);
    device.Clear(Color(20, 40, 60, 255));
    device.Present();

    device.Clear(Color(20, 40, 60, 255));
    DrawSpritesDirectly(renderer, texture.GetNativeTextureInternal(), false);
    const TestSupport::Snapshot direct(renderer);
    ASSERT_TRUE(direct.valid()) << SDL_GetError();
    device.Present();

    for (const char* frame : {"first frame", "second frame"}) {
        device.Clear(Color(20, 40, 60, 255));
        batch.Begin();
        for (const Sprite& s : sprites) {
            batch.Draw(texture, s.destination, s.source, s.color);
        }
        batch.End();
        const TestSupport::Snapshot drawn(renderer);
        ASSERT_TRUE(drawn.valid()) << SDL_GetError();
        ASSERT_EQ(drawn.width(), 800);
        EXPECT_EQ(CountDifferences(direct, drawn), 0) << frame;
        // Every sprite but the first, drawn at its own size, came from a kept copy.
        EXPECT_EQ(batch.GetScaledSpritesInternal()->Entries(), sprites.size() - 1) << frame;
        device.Present();
    }
}

// A picture zoomed to many times the screen is cut to what shows of it: on whole
// texels, so that each lands where it did, and the picture is the one of the whole
// draw up to the filtering at the cut edges, which lie outside the screen.
TEST(SpriteHugeDraw, ShowsWhatTheWholeDrawShowsWithoutStretchingAllOfIt)
{
    using Batch = XELO::Internal::Backends::SdlRenderer::SdlSpriteBatchBackend;
    const SDL_Rect view{0, 0, 800, 480};
    SDL_FRect source{0, 0, 16, 16};
    SDL_FRect destination{-700, -900, 2400, 2400};
    ASSERT_EQ(Batch::ClipHugeDestination(source, destination, view), Batch::Clip::Cut);
    // 150 pixels a texel: texels 4 to 9 across, 6 to 9 down.
    EXPECT_EQ(source.x, 4.0f);
    EXPECT_EQ(source.w, 6.0f);
    EXPECT_EQ(source.y, 6.0f);
    EXPECT_EQ(source.h, 4.0f);
    EXPECT_EQ(destination.x, -100.0f);
    EXPECT_EQ(destination.w, 900.0f);
    EXPECT_EQ(destination.y, 0.0f);
    EXPECT_EQ(destination.h, 600.0f);
    SDL_FRect away{0, 0, 16, 16};
    SDL_FRect beyond{900, 0, 2400, 2400};
    EXPECT_EQ(Batch::ClipHugeDestination(away, beyond, view), Batch::Clip::Hidden);
    SDL_FRect icon{0, 0, 16, 16};
    SDL_FRect onScreen{-20, 100, 90, 90};
    EXPECT_EQ(Batch::ClipHugeDestination(icon, onScreen, view), Batch::Clip::Whole);

    TestSupport::UseHeadlessDrivers();
    TestSupport::TempDir dir{"torvel-huge-draw"};
    ASSERT_TRUE(TestSupport::WritePng(dir.file("sheet.png"), 16, 16, sheet)) << SDL_GetError();
    TestSupport::LogicalDevice logical(dir.path());
    SDL_Renderer* renderer = logical.renderer();
    Texture2D texture = logical.Load("sheet");
    SpriteBatch batch(logical.device);
    const Color faded = Color::FromNonPremultiplied(255, 255, 255, 200);
    const Rectangle huge(-700, -900, 2400, 2400);

    logical.device.Clear(Color(20, 40, 60, 255));
    batch.Begin(SpriteSortMode::BackToFront, BlendState());
    batch.Draw(texture, huge, Rectangle(0, 0, 16, 16), faded);
    batch.End();
    const TestSupport::Snapshot cut(renderer);

    logical.device.Clear(Color(20, 40, 60, 255));
    SDL_Texture* native = texture.GetNativeTextureInternal();
    const SDL_FRect whole{-700, -900, 2400, 2400};
    ASSERT_TRUE(SDL_RenderTexture(renderer, native, nullptr, &whole)) << SDL_GetError();
    const TestSupport::Snapshot full(renderer);
    ASSERT_TRUE(cut.valid() && full.valid()) << SDL_GetError();

    // The filter samples a little apart across the cut draw; a texel out of place
    // would differ by a whole step of the sheet's gradient (16 or more).
    int largest = 0;
    for (int y = 0; y < full.height(); ++y) {
        for (int x = 0; x < full.width(); ++x) {
            const Rgba a = cut.at(x, y);
            const Rgba b = full.at(x, y);
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            largest = std::max(largest, d);
        }
    }
    EXPECT_LE(largest, 8);
}

TEST(SpritePlainCopy, SameAsTheRotatedCallOnTheSoftwareRenderer)
{
    ExpectPlainCopyMatchesRotatedCall("software");
}

TEST(SpritePlainCopy, SameAsTheRotatedCallOnTheOffscreenDriversOwnRenderer)
{
    ExpectPlainCopyMatchesRotatedCall(nullptr);
}

} // namespace
