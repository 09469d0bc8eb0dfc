#pragma once

#include "Microsoft/Xna/Framework/Media/Song.h"

#include <optional>

struct MIX_Track;

namespace Microsoft::Xna::Framework::Media {

enum class MediaState : int { Stopped = 0, Playing = 1, Paused = 2 };

// The one music player of the process, on tracks of its own beside the sound
// effects. A new song fades in while the one before fades out, so changing
// tunes never cuts.
class MediaPlayer {
  public:
    MediaPlayer() = delete;

    // Plays the song from its start, looping when IsRepeating. Playing the song
    // that is already playing (or paused) changes nothing.
    static void Play(const Song& song, int fadeMilliseconds = 0);
    // Fades the music out; 0 stops it at once.
    static void Stop(int fadeMilliseconds = 0);
    static void Pause();
    static void Resume();

    static MediaState getStateProperty();
    // The song last given to Play, until Stop.
    static const Song* getQueueProperty();
    // 0 ... 1, applied at once, fades included.
    static float getVolumeProperty() { return Volume_; }
    static void setVolumeProperty(float volume);
    static bool getIsRepeatingProperty() { return IsRepeating_; }
    // Lets go of the player's tracks and song; the mixers call it before they
    // close, since the tracks go with them.
    static void ForgetTracks();
    static void setIsRepeatingProperty(bool repeating) { IsRepeating_ = repeating; }

  private:
    static MIX_Track* TakeTrack();

    static float Volume_;
    static bool IsRepeating_;
    static MIX_Track* current_;
    static MIX_Track* fading_;
    static std::optional<Song> song_;
    static bool paused_;
};

} // namespace Microsoft::Xna::Framework::Media
