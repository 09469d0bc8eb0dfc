#pragma once

#include <string>

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
class Texture2D;
} // namespace Microsoft::Xna::Framework::Graphics

namespace Microsoft::Xna::Framework::Audio {
class SoundEffect;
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

  private:
    std::string RootDirectory_ = "Content";
    Graphics::GraphicsDevice* graphicsDevice_ = nullptr;
};

template <> Graphics::Texture2D ContentManager::Load<Graphics::Texture2D>(const std::string& assetName);
template <> Audio::SoundEffect ContentManager::Load<Audio::SoundEffect>(const std::string& assetName);

} // namespace Microsoft::Xna::Framework::Content
