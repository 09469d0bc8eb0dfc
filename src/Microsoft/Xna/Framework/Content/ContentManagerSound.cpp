/*
 * Loads sound effects by asset name, using the same path building as textures but with ".wav" as
 * the default extension.
 */
#include "Microsoft/Xna/Framework/Audio/SoundEffect.h"
#include "Microsoft/Xna/Framework/Content/ContentManager.h"
#include "XELO/Logger.h"

namespace Microsoft::Xna::Framework::Content {

// Sounds need no graphics device.
template <> Audio::SoundEffect ContentManager::Load<Audio::SoundEffect>(const std::string& assetName)
{
    std::string path = BuildAssetPath(assetName);
    XELO::Logger::Debug("Loading asset: " + path, XELO::LogCategory::APPLICATION);
    if (assetName.find('.') == std::string::npos) {
        path += ".wav";
    }
    // The constructor throws if the file cannot be read, checked or decoded.
    return Audio::SoundEffect(path);
}

} // namespace Microsoft::Xna::Framework::Content
