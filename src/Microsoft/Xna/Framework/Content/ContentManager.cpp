#include "Microsoft/Xna/Framework/Content/ContentManager.h"

#include "Microsoft/Xna/Framework/Graphics/Texture2D.h"
#include "XELO/Internal/Graphics/ImageData.h"
#include "XELO/Internal/Graphics/ImageLoader.h"
#include "XELO/Logger.h"

#include <filesystem>
#include <stdexcept>

namespace Microsoft::Xna::Framework::Content {

namespace {

constexpr const char* noDevice = "ContentManager::Load<Texture2D>() failed: GraphicsDevice is null.";

} // namespace

std::string ContentManager::BuildAssetPath(const std::string& assetName) const
{
    if (assetName.empty()) {
        return RootDirectory_;
    }
    if (RootDirectory_.empty()) {
        return assetName;
    }
    return (std::filesystem::path(RootDirectory_) / assetName).string();
}

template <> Graphics::Texture2D ContentManager::Load<Graphics::Texture2D>(const std::string& assetName)
{
    XELO::Logger::Debug("Loading asset: " + BuildAssetPath(assetName), XELO::LogCategory::APPLICATION);
    // Without a device nothing is decoded in vain.
    if (graphicsDevice_ == nullptr) {
        throw std::runtime_error(noDevice);
    }
    return CreateTexture(DecodeTexture(assetName));
}

ContentManager::DecodedPicture ContentManager::DecodeTexture(const std::string& assetName) const
{
    std::string path = BuildAssetPath(assetName);
    if (assetName.find('.') == std::string::npos) {
        path += ".png";
    }
    auto image = std::make_shared<const XELO::Internal::Graphics::ImageData>(
        XELO::Internal::Graphics::ImageLoader::Load(path));
    return {std::move(path), std::move(image)};
}

Graphics::Texture2D ContentManager::CreateTexture(const DecodedPicture& picture)
{
    if (graphicsDevice_ == nullptr) {
        throw std::runtime_error(noDevice);
    }
    if (!picture.image) {
        throw std::runtime_error("ContentManager::CreateTexture: no picture was decoded for " + picture.path);
    }
    return Graphics::Texture2D(*picture.image, picture.path, *graphicsDevice_);
}

} // namespace Microsoft::Xna::Framework::Content
