// Time per frame of 2000 icons drawn from a 64 x 64 icon sheet through SpriteBatch on the
// offscreen renderer, the way the game's drawing service does it (one begin/draw/end per icon).
// SDL_RENDER_DRIVER=software measures SDL's software renderer.

#include "Microsoft/Xna/Framework/Content/ContentManager.h"
#include "Microsoft/Xna/Framework/Graphics/GraphicsDevice.h"
#include "Microsoft/Xna/Framework/Graphics/SpriteBatch.h"

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;

// Count of icons drawn in one frame; items per second therefore means icons per second, not
// frames.
constexpr int kSprites = 2000;
constexpr int kIcon = 64;
// The sheet is 8 by 8 cells, 512 pixels square, so it holds 64 different icons.
constexpr int kColumns = 8;

// One device, one sheet for the whole run.
struct Scene {
    Scene()
    {
        // Set before the device is made, since SDL chooses its video driver when video starts. The
        // last argument 0 keeps a value already in the environment, so a run can pick another
        // driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        device = std::make_unique<GraphicsDevice>();
        device->SetPresentationMode(4);
        device->SetVirtualResolution(800, 480);
        dir = std::filesystem::temp_directory_path() / ("torvel-bench-" + std::to_string(SDL_GetTicksNS()));
        std::filesystem::create_directories(dir);
        // The picture has to be on disk before the content manager is asked for "sheet" below.
        writeSheet((dir / "sheet.png").string());
        content.setRootDirectoryProperty(dir.string());
        content.setGraphicsDevice(*device);
        sheet = content.Load<Texture2D>("sheet");
        batch = std::make_unique<SpriteBatch>(*device);
    }
    ~Scene()
    {
        // The batch and the texture were made on the device, so they are let go before it.
        batch.reset();
        sheet = Texture2D();
        device.reset();
        std::error_code ignored;
        // The error code form does not throw on a failed delete, which would end the program if it
        // left a destructor.
        std::filesystem::remove_all(dir, ignored);
    }

    static void writeSheet(const std::string& path)
    {
        SDL_Surface* surface = SDL_CreateSurface(kIcon * kColumns, kIcon * kColumns, SDL_PIXELFORMAT_ABGR8888);
        for (int y = 0; y < surface->h; ++y) {
            // Rows are found through pitch, because SDL may pad a row beyond four bytes per pixel.
            auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < surface->w; ++x) {
                const int dx = x % kIcon - kIcon / 2;
                const int dy = y % kIcon - kIcon / 2;
                // Each cell holds an opaque disc of radius 30 on a transparent ground, so blending
                // meets both kinds of pixel. At x = 70, y = 32 the offsets are -26 and 0, and 676
                // < 900 is inside; a cell's corner gives 2048 and is outside.
                const bool inside = dx * dx + dy * dy < (kIcon / 2 - 2) * (kIcon / 2 - 2);
                // Red grows from left to right and green from top to bottom across the whole
                // sheet, which makes the icons differ: x = 256 of 512 gives 127.
                row[x * 4 + 0] = static_cast<Uint8>(x * 255 / surface->w);
                row[x * 4 + 1] = static_cast<Uint8>(y * 255 / surface->h);
                row[x * 4 + 2] = 128;
                row[x * 4 + 3] = inside ? 255 : 0;
            }
        }
        IMG_SavePNG(surface, path.c_str());
        SDL_DestroySurface(surface);
    }

    // Cell of icon i, counted along the rows and starting over after 64. For i = 75 the icon is
    // 11, column 3 of row 1, so the rectangle starts at (192, 64).
    static Rectangle source(int i)
    {
        const int icon = i % (kColumns * kColumns);
        return Rectangle(icon % kColumns * kIcon, icon / kColumns * kIcon, kIcon, kIcon);
    }
    // Spreads the icons over the 800 x 480 picture the same way in every run: i = 21 lands at (37,
    // 273). The places repeat after 420 icons, so 2000 of them overlap and are blended over one
    // another.
    static Rectangle destination(int i, int size = kIcon)
    {
        return Rectangle((i * 37) % 740, (i * 53) % 420, size, size);
    }

    std::filesystem::path dir;
    std::unique_ptr<GraphicsDevice> device;
    Content::ContentManager content;
    Texture2D sheet;
    std::unique_ptr<SpriteBatch> batch;
};

Scene& scene()
{
    // Built by the first benchmark that asks and kept until the process exits, so making the
    // device and loading the sheet stay outside the timed loops.
    static Scene s;
    return s;
}

// The plain form of Draw with a partly transparent tint, one pass per icon.
void BM_TintedIconsOnePassEach(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) {
        s.device->Clear(CornflowerBlue);
        for (int i = 0; i < kSprites; ++i) {
            s.batch->Begin(SpriteSortMode::BackToFront, BlendState());
            s.batch->Draw(s.sheet, Scene::destination(i), Scene::source(i),
                          Color::FromNonPremultiplied(255, 255, 255, 200));
            s.batch->End();
        }
        // Presenting belongs to the timed frame: SDL's renderer queues draw calls, and this makes
        // it carry them out.
        s.device->Present();
    }
    state.counters["sprites/frame"] = kSprites;
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_TintedIconsOnePassEach)->Unit(benchmark::kMillisecond);

void BM_RotatedIconsOnePassEach(benchmark::State& state)
{
    Scene& s = scene();
    // Made once before the loop, so that wrapping the texture is not counted for each icon.
    const std::optional<Texture2D> sheet = s.sheet;
    for (auto _ : state) {
        s.device->Clear(CornflowerBlue);
        for (int i = 0; i < kSprites; ++i) {
            s.batch->Begin(SpriteSortMode::BackToFront, BlendState());
            // The angle grows by 0.01 radian per icon, from 0 to 19.99, a little over three full
            // turns, and odd icons are flipped as well. Only icon 0 is drawn without a turn.
            s.batch->Draw(sheet, Scene::destination(i), Scene::source(i), White, 0.01f * static_cast<float>(i),
                          Vector2(0, 0), i % 2 ? SpriteEffects::FlipHorizontally : SpriteEffects::None, 0.0f);
            s.batch->End();
        }
        s.device->Present();
    }
    state.counters["sprites/frame"] = kSprites;
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_RotatedIconsOnePassEach)->Unit(benchmark::kMillisecond);

// The game's usual icon: the rotated form at angle 0 without a flip, which the sprite
// batch draws with the plain copy. The argument is the drawn size: 64 is the sheet's,
// 80 what a window 1.25 times the logical size (or the camera zoom) makes of it.
void BM_UnturnedIconsRotatedForm(benchmark::State& state)
{
    Scene& s = scene();
    const std::optional<Texture2D> sheet = s.sheet;
    // Only the destination takes this size; the source stays 64 x 64, so 80 stretches by 1.25 and
    // 144 by 2.25.
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) {
        s.device->Clear(CornflowerBlue);
        for (int i = 0; i < kSprites; ++i) {
            s.batch->Begin(SpriteSortMode::BackToFront, BlendState());
            s.batch->Draw(sheet, Scene::destination(i, size), Scene::source(i), White, 0.0f, Vector2(0, 0),
                          SpriteEffects::None, 0.0f);
            s.batch->End();
        }
        s.device->Present();
    }
    state.counters["sprites/frame"] = kSprites;
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_UnturnedIconsRotatedForm)->Arg(kIcon)->Arg(80)->Arg(144)->Unit(benchmark::kMillisecond);

// The same icons through SDL's rotated call at angle 0, as every icon was drawn before:
// the figure the plain copy is measured against.
void BM_UnturnedIconsSdlRotatedCall(benchmark::State& state)
{
    Scene& s = scene();
    // Both handles are borrowed; the scene's device and sheet keep them alive.
    SDL_Renderer* renderer = s.device->GetRendererInternal();
    SDL_Texture* native = s.sheet.GetNativeTextureInternal();
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) {
        s.device->Clear(CornflowerBlue);
        for (int i = 0; i < kSprites; ++i) {
            const Rectangle d = Scene::destination(i, size);
            const Rectangle r = Scene::source(i);
            // The texture's state is set again for every icon although it never changes, so its
            // cost is part of the figure.
            SDL_SetTextureColorMod(native, 255, 255, 255);
            SDL_SetTextureAlphaMod(native, 255);
            SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
            const SDL_FRect src{float(r.X), float(r.Y), float(r.Width), float(r.Height)};
            const SDL_FRect dst{float(d.X), float(d.Y), float(d.Width), float(d.Height)};
            // Measured from the destination's top left corner, the same pivot as the zero origin
            // in the benchmark above.
            const SDL_FPoint centre{0.0f, 0.0f};
            SDL_RenderTextureRotated(renderer, native, &src, &dst, 0.0, &centre, SDL_FLIP_NONE);
        }
        s.device->Present();
    }
    state.counters["sprites/frame"] = kSprites;
    state.SetItemsProcessed(state.iterations() * kSprites);
}
// The sizes match those of the benchmark above, so the two can be compared line by line.
BENCHMARK(BM_UnturnedIconsSdlRotatedCall)->Arg(kIcon)->Arg(80)->Arg(144)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
