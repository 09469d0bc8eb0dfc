/*
 * Builds a path from the root directory and an asset name, and loads textures from it with ".png"
 * as the default extension.
 */
#include "Microsoft/Xna/Framework/Content/ContentManager.h"

#include "Microsoft/Xna/Framework/Graphics/Texture2D.h"
#include "XELO/Logger.h"

#include <filesystem>
#include <stdexcept>

namespace Microsoft::Xna::Framework::Content {

std::string ContentManager::BuildAssetPath(const std::string& assetName) const
{
    if (assetName.empty()) {
        return RootDirectory_;
    }
    if (RootDirectory_.empty()) {
        return assetName;
    }
    // By the rules of std::filesystem, an absolute asset name replaces the root directory instead
    // of being appended to it.
    return (std::filesystem::path(RootDirectory_) / assetName).string();
}

template <> Graphics::Texture2D ContentManager::Load<Graphics::Texture2D>(const std::string& assetName)
{
    std::string path = BuildAssetPath(assetName);
    XELO::Logger::Debug("Loading asset: " + path, XELO::LogCategory::APPLICATION);
    if (graphicsDevice_ == nullptr) {
        throw std::runtime_error("ContentManager::Load<Texture2D>() failed: GraphicsDevice is null.");
    }
    // The name is searched rather than the path, so a dot in the root directory does not count:
    // "hero" becomes "hero.png".
    if (assetName.find('.') == std::string::npos) {
        path += ".png";
    }
    return Graphics::Texture2D(path, *graphicsDevice_);
}

} // namespace Microsoft::Xna::Framework::Content
