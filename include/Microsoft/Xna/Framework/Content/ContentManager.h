#pragma once

#include <memory>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
class Texture2D;
} // namespace Microsoft::Xna::Framework::Graphics

namespace Microsoft::Xna::Framework::Audio {
class SoundEffect;
}
namespace XELO::Internal::Graphics {
struct ImageData;
}

namespace Microsoft::Xna::Framework::Content {

// Turns asset names into paths under the root directory and loads them. Nothing is cached:
// every Load makes a new object.
class ContentManager {
  public:
    ContentManager() = default;

    const std::string& getRootDirectoryProperty() const { return RootDirectory_; }
    void setRootDirectoryProperty(const std::string& root) { RootDirectory_ = root; }
    void setGraphicsDevice(Graphics::GraphicsDevice& device) { graphicsDevice_ = &device; }
    Graphics::GraphicsDevice* getGraphicsDeviceInternal() const { return graphicsDevice_; }

    // Root and asset joined as file-system paths; an absolute asset name replaces the root.
    std::string BuildAssetPath(const std::string& assetName) const;

    // Defined for Graphics::Texture2D (".png" is added to a name without a dot) and
    // Audio::SoundEffect (".wav").
    template <typename T> T Load(const std::string& assetName);

    // Load<Graphics::Texture2D> in two halves, so that a large picture can be
    // decoded away from the frame loop: the first reads and decodes the file and
    // touches neither the device nor this manager's state, so it may run on
    // another thread; the second puts the pixels onto the device, on its thread.
    struct DecodedPicture {
        std::string path;
        std::shared_ptr<const XELO::Internal::Graphics::ImageData> image;
    };
    DecodedPicture DecodeTexture(const std::string& assetName) const;
    Graphics::Texture2D CreateTexture(const DecodedPicture& picture);

  private:
    std::string RootDirectory_ = "Content";
    Graphics::GraphicsDevice* graphicsDevice_ = nullptr;
};

template <> Graphics::Texture2D ContentManager::Load<Graphics::Texture2D>(const std::string& assetName);
template <> Audio::SoundEffect ContentManager::Load<Audio::SoundEffect>(const std::string& assetName);

} // namespace Microsoft::Xna::Framework::Content
