// Which tune goes with which screen.

#include "WindowsPhoneTorvelGlimo/Game1.h"

namespace WindowsPhoneTorvelGlimo {

using Phase = Def::Phase;

int Game1::PhaseMusic() const
{
    switch (phase) {
    case Phase::Wait:
    case Phase::Init:
    case Phase::MainSetup:
    case Phase::Win:
        return kStartScreenTrack;
    case Phase::Play:
    case Phase::Pause:
    case Phase::PlaySetup:
    case Phase::Resume:
        return MusicTrackOf(decor.GetMusic());
    default:
        // The lost screen has its own sad sound, and nothing plays before the content is read.
        return -1;
    }
}

void Game1::UpdateMusic()
{
    // The player's volumes, taken every update so a slider is heard as it moves.
    sound->SetMusicVolume(settings.getMusicVolumeProperty());
    sound->SetEffectsVolume(settings.getSoundVolumeProperty());
    // The tune stops with the game and goes on where it was when play goes on.
    const bool held = phase == Phase::Pause || phase == Phase::PlaySetup || phase == Phase::Resume;
    sound->SetMusicPaused(held);
    sound->SetMusic(PhaseMusic());
}

} // namespace WindowsPhoneTorvelGlimo
