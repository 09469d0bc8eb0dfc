// Any bytes loaded as a picture and as a sound of Content, through the content
// manager as the drawing and sound services load them. A refusal is the
// loaders' own exception; a picture that loads is drawn once.
#include "FuzzSupport.h"

#include "Microsoft/Xna/Framework/Audio/SoundEffect.h"
#include "Microsoft/Xna/Framework/Content/ContentManager.h"
#include "Microsoft/Xna/Framework/Graphics/SpriteBatch.h"
#include "Microsoft/Xna/Framework/Graphics/Texture2D.h"
#include "ServiceHost.h"

#include <SDL3/SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <stdexcept>

namespace {

using namespace Microsoft::Xna::Framework;

class FuzzHost : public Hosting::ServiceHost {
  public:
    FuzzHost() : ServiceHost("Content") {}
    std::string GetTypeName() const override { return "FuzzHost"; }
};

struct Host {
    std::unique_ptr<FuzzHost> host;
    std::unique_ptr<Graphics::SpriteBatch> batch;
    Host()
    {
        // SDL's software renderer on a plain window surface: no GPU driver is
        // loaded, whose own allocations the leak checker would report.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        TorvelFuzz::ScratchDirectory();
        TorvelFuzz::QuietLog();
        host = std::make_unique<FuzzHost>();
        batch = std::make_unique<Graphics::SpriteBatch>(host->getGraphicsDeviceProperty());
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Host host;
    Content::ContentManager& content = host.host->getContentProperty();
    TorvelFuzz::PutFile("Content/icons/sheet.png", data, size);
    TorvelFuzz::PutFile("Content/sounds/sound.wav", data, size);
    try {
        Graphics::Texture2D texture = content.Load<Graphics::Texture2D>("icons/sheet");
        host.batch->Begin();
        host.batch->Draw(texture, Rectangle(0, 0, 64, 64), Rectangle(0, 0, 64, 64), Color(255, 255, 255, 255));
        host.batch->End();
    } catch (const std::runtime_error&) {
    }
    try {
        Audio::SoundEffect sound = content.Load<Audio::SoundEffect>("sounds/sound");
        Audio::SoundEffectInstance instance = sound.CreateInstance();
        instance.Play();
        instance.Stop();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
