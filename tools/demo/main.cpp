// torvel_demo: opens the game's 800 x 480 window, draws a picture it writes itself, plays a tone on
// Space (and once at start) and ends on Escape or when the window is closed.
//   torvel_demo [--screenshot FILE] [--frames N]
// With --screenshot the frame after N frames (default 10) is saved as a PNG and the demo ends.

#include "DemoAssets.h"

#include "Microsoft/Xna/Framework/Audio/SoundEffect.h"
#include "Microsoft/Xna/Framework/Content/ContentManager.h"
#include "Microsoft/Xna/Framework/Game.h"
#include "Microsoft/Xna/Framework/Graphics/GraphicsDeviceManager.h"
#include "Microsoft/Xna/Framework/Graphics/SpriteBatch.h"
#include "Microsoft/Xna/Framework/Input/Keyboard.h"
#include "XELO/Logger.h"

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using Microsoft::Xna::Framework::Input::Keyboard;
using Microsoft::Xna::Framework::Input::Keys;

// With no screenshot path the demo runs until the player ends it, and frames is not consulted.
struct Options {
    std::string screenshot;
    int frames = 10;
};

// The constructor makes a temporary folder and names it as the content root, LoadContent writes
// the assets there and loads them back through the content manager, and the destructor deletes the
// folder. Update counts frames and reads the keys; Draw takes both the turning angle and the
// moment of the screenshot from that count.
class DemoGame : public Game {
  public:
    explicit DemoGame(const Options& chosen) : options(chosen), graphics(this)
    {
        getWindowProperty().setTitleProperty("Torvel Glimo demo");
        setIsMouseVisibleProperty(true);
        assets = std::filesystem::temp_directory_path() / ("torvel-demo-" + std::to_string(SDL_GetTicksNS()));
        std::filesystem::create_directories(assets);
        // LoadContent asks for its assets by bare name, so the root has to point at the folder
        // before that runs.
        getContentProperty().setRootDirectoryProperty(assets.string());
    }
    ~DemoGame() override
    {
        // This body runs before the members are destroyed, so the batch goes while the graphics
        // manager and the picture still exist.
        batch.reset();
        std::error_code ignored;
        // The error_code form reports a failed delete instead of throwing, since an exception
        // leaving a destructor would end the program.
        std::filesystem::remove_all(assets, ignored);
    }

    std::string GetTypeName() const override { return "\"Demo::DemoGame\""; }

    // Each file must be written before it is loaded. The picture is required, so failing to write
    // it throws; a tone that cannot be written leaves voice null and the demo goes on without
    // sound.
    void LoadContent() override
    {
        if (!Demo::WriteDemoPicture((assets / "picture.png").string())) {
            throw std::runtime_error(std::string("could not write the demo picture: ") + SDL_GetError());
        }
        picture = getContentProperty().Load<Texture2D>("picture");
        batch = std::make_unique<SpriteBatch>(getGraphicsDeviceProperty());
        if (Demo::WriteDemoTone((assets / "tone.wav").string())) {
            tone.emplace(getContentProperty().Load<Audio::SoundEffect>("tone"));
            voice = std::make_unique<Audio::SoundEffectInstance>(tone->CreateInstance());
            voice->Play();
        }
    }

    void Update(GameTime&) override
    {
        ++frame;
        const auto keys = Keyboard::GetState();
        if (keys.IsKeyDown(Keys::Escape)) {
            Exit();
        }
        const bool space = keys.IsKeyDown(Keys::Space);
        // Plays only on the change from up to down: with Space up, down, down, up over four
        // updates, the tone starts once, at the second. The voice test covers a demo without a
        // tone.
        if (space && !spaceWasDown && voice) {
            voice->Play();
        }
        spaceWasDown = space;
    }

    void Draw(const GameTime&) override
    {
        GraphicsDevice& device = getGraphicsDeviceProperty();
        device.Clear(CornflowerBlue);
        const int width = device.getViewportProperty().getWidthProperty();
        const int height = device.getViewportProperty().getHeightProperty();
        const std::optional<Texture2D> sheet = picture;
        batch->Begin(SpriteSortMode::BackToFront, BlendState());
        // The picture at its own size in the top-left corner, a tinted half-size copy beside it, and a large
        // copy turning about its centre in the middle of the logical screen.
        batch->Draw(picture, 16.0f, 16.0f);
        batch->Draw(picture, Rectangle(160, 48, 64, 64), picture.getBoundsProperty(), Color(120, 200, 255, 255));
        batch->Draw(picture, Rectangle(240, 48, 64, 64), picture.getBoundsProperty(), Color(255, 255, 255, 96));
        // The angle grows by 0.05 per update, not per draw, so it stands at 0.5 after ten updates.
        const float angle = 0.05f * static_cast<float>(frame);
        batch->Draw(sheet, Rectangle(width / 2 - 96, height / 2 - 96, 192, 192), picture.getBoundsProperty(), White,
                    angle, Vector2(64, 64), SpriteEffects::FlipHorizontally, 0.0f);
        batch->End();

        // Comes after End so that the batch has been handed over before the pixels are read. The
        // test is >= because the count moves in Update, and it could pass the exact number between
        // two draws.
        if (!options.screenshot.empty() && frame >= options.frames) {
            saveScreenshot(device);
            Exit();
        }
    }

  private:
    void saveScreenshot(GraphicsDevice& device)
    {
        SDL_Surface* shot = SDL_RenderReadPixels(device.GetRendererInternal(), nullptr);
        if (shot == nullptr || !IMG_SavePNG(shot, options.screenshot.c_str())) {
            std::cerr << "screenshot failed: " << SDL_GetError() << std::endl;
        } else {
            std::cout << "screenshot written to " << options.screenshot << std::endl;
        }
        // SDL_RenderReadPixels hands over a new surface that the caller must free;
        // SDL_DestroySurface ignores null, so this one call serves both branches.
        SDL_DestroySurface(shot);
    }

    Options options;
    GraphicsDeviceManager graphics;
    std::filesystem::path assets;
    Texture2D picture;
    std::unique_ptr<SpriteBatch> batch;
    std::optional<Audio::SoundEffect> tone;
    // Declared after tone, so it is destroyed before the effect it was created from.
    std::unique_ptr<Audio::SoundEffectInstance> voice;
    int frame = 0;
    bool spaceWasDown = false;
};

} // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A value is taken by stepping i past it. A flag that comes last has no value, fails this
        // test and ends in the usage message with exit code 2.
        if (arg == "--screenshot" && i + 1 < argc) {
            options.screenshot = argv[++i];
        } else if (arg == "--frames" && i + 1 < argc) {
            // atoi gives 0 for text that is no number, so both "abc" and "-5" become 1 frame.
            options.frames = std::max(1, std::atoi(argv[++i]));
        } else {
            std::cerr << "usage: torvel_demo [--screenshot FILE] [--frames N]" << std::endl;
            return 2;
        }
    }
    try {
        // The game lives inside the try block, so on an exception its destructor has already
        // removed the temporary folder when the handler logs the message.
        DemoGame game(options);
        game.Run();
    } catch (const std::exception& e) {
        XELO::Logger::Error(std::string("torvel_demo: ") + e.what());
        return 1;
    }
    return 0;
}
