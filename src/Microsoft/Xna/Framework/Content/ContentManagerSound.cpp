#include "Microsoft/Xna/Framework/Audio/SoundEffect.h"
#include "Microsoft/Xna/Framework/Content/ContentManager.h"
#include "XELO/Logger.h"

#include <string_view>

namespace Microsoft::Xna::Framework::Content {

// Sounds need no graphics device.
template <> Audio::SoundEffect ContentManager::Load<Audio::SoundEffect>(const std::string& assetName)
{
    std::string path = BuildAssetPath(assetName);
    XELO::Logger::Debug("Loading asset: " + path, XELO::LogCategory::APPLICATION);
#ifdef __EMSCRIPTEN__
    // A page downloads its sounds compressed, as Ogg Vorbis files of the same
    // names (tools/web.sh makes them from the WAV files).
    constexpr std::string_view wave = ".wav";
    if (assetName.find('.') == std::string::npos) {
        path += ".ogg";
    } else if (path.size() > wave.size() && path.compare(path.size() - wave.size(), wave.size(), wave) == 0) {
        path.replace(path.size() - wave.size(), wave.size(), ".ogg");
    }
#else
    if (assetName.find('.') == std::string::npos) {
        path += ".wav";
    }
#endif
    return Audio::SoundEffect(path);
}

} // namespace Microsoft::Xna::Framework::Content
