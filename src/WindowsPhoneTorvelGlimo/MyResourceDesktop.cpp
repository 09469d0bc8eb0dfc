// The texts of the desktop controls: the volume captions, the names of keys, and
// the training hints as they read for the keyboard and the game pad.
#include "WindowsPhoneTorvelGlimo/MyResource.h"

namespace WindowsPhoneTorvelGlimo {

void MyResource::AddDesktopTexts(std::map<int, std::string>& texts, Language language)
{
    const bool french = language == Language::French;
    texts[TX_SETUP_MUSIC_VOLUME] = french ? "Musique : {0} %" : "Music: {0} %";
    texts[TX_SETUP_SOUND_VOLUME] = french ? "Bruitages : {0} %" : "Sound effects: {0} %";
}

} // namespace WindowsPhoneTorvelGlimo
