#include "HeadlessSdl.h"

#include "XELO/Internal/Backends/SdlRenderer/ScaledSpriteCache.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using XELO::Internal::Backends::SdlRenderer::ScaledSpriteCache;

constexpr int Side = 16;
constexpr std::size_t EntryBytes = Side * Side * 4;

class ScaledSprites : public ::testing::Test {
  protected:
    void SetUp() override
    {
        TestSupport::UseHeadlessDrivers();
        ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
        ASSERT_TRUE(SDL_CreateWindowAndRenderer("cache", 64, 64, 0, &window, &renderer)) << SDL_GetError();
        sheet = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
        ASSERT_NE(sheet, nullptr) << SDL_GetError();
    }
    void TearDown() override
    {
        SDL_DestroyTexture(sheet);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The part of the sheet at column k, 8 x 8, to be drawn at Side x Side.
    SDL_Texture* Scaled(ScaledSpriteCache& cache, int k)
    {
        return cache.Get(sheet, SDL_Rect{k * 8 % 64, k * 8 / 64 * 8, 8, 8}, Side, Side);
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* sheet = nullptr;
};

TEST_F(ScaledSprites, KeepWithinTheBudgetWithoutThrowingOutWhatTheLastFramesDrew)
{
    std::uint64_t frame = 10;
    ScaledSpriteCache cache(renderer, &frame, 8 * EntryBytes);
    SDL_Texture* first = Scaled(cache, 0);
    ASSERT_NE(first, nullptr);
    for (int k = 1; k < 8; ++k) {
        ASSERT_NE(Scaled(cache, k), nullptr) << k;
    }
    EXPECT_EQ(cache.Bytes(), 8 * EntryBytes);
    // Drawn again: the same copy.
    EXPECT_EQ(Scaled(cache, 0), first);
    // Full, and all of it drawn in this frame: the draw goes without a copy.
    EXPECT_EQ(Scaled(cache, 8), nullptr);
    frame += 1;
    EXPECT_EQ(Scaled(cache, 8), nullptr);
    // Two frames on, the least recently drawn (1, not 0, which was drawn again) makes room.
    frame += 1;
    Scaled(cache, 0);
    ASSERT_NE(Scaled(cache, 8), nullptr);
    EXPECT_EQ(cache.Entries(), 8u);
    EXPECT_EQ(cache.Bytes(), 8 * EntryBytes);
    EXPECT_EQ(Scaled(cache, 0), first);
}

TEST_F(ScaledSprites, RefuseWhatIsNotWorthKeeping)
{
    std::uint64_t frame = 0;
    ScaledSpriteCache cache(renderer, &frame, 8 * EntryBytes);
    // Larger than an eighth of the budget: a picture stretched over the screen.
    EXPECT_EQ(cache.Get(sheet, SDL_Rect{0, 0, 8, 8}, Side + 1, Side), nullptr);
    EXPECT_EQ(cache.Get(sheet, SDL_Rect{0, 0, 8, 8}, 0, Side), nullptr);
    EXPECT_EQ(cache.Get(sheet, SDL_Rect{0, 0, 0, 8}, Side, Side), nullptr);
    EXPECT_EQ(cache.Get(nullptr, SDL_Rect{0, 0, 8, 8}, Side, Side), nullptr);
    EXPECT_EQ(cache.Entries(), 0u);
}

} // namespace
