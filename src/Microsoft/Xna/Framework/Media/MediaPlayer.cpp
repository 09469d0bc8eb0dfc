/*
 * Plays one song at a time for the whole program and crossfades between songs on two mixer tracks
 * held in static fields. current_ carries the present song and fading_ the one before it; Play
 * swaps the two, so the older track is reused. Tracks are made when first needed and kept until
 * ForgetTracks. The reported state comes from song_ and paused_ first, and from the mixer only
 * after them.
 */
#include "Microsoft/Xna/Framework/Media/MediaPlayer.h"

#include "Microsoft/Xna/Framework/Audio/AudioMixers.h"
#include "Microsoft/Xna/Framework/Audio/AudioRules.h"

#include <SDL3/SDL.h>
#include <SDL3_mixer/SDL_mixer.h>

#include <utility>

namespace Microsoft::Xna::Framework::Media {

float MediaPlayer::Volume_ = 1.0f;
bool MediaPlayer::IsRepeating_ = true;
MIX_Track* MediaPlayer::current_ = nullptr;
MIX_Track* MediaPlayer::fading_ = nullptr;
std::optional<Song> MediaPlayer::song_;
bool MediaPlayer::paused_ = false;

namespace {

// MIX_StopTrack takes its fade in sample frames, so the milliseconds are converted at the track's
// own rate. Zero or less means a stop without a fade.
Sint64 FramesOf(MIX_Track* track, int milliseconds)
{
    return milliseconds <= 0 ? 0 : MIX_TrackMSToFrames(track, milliseconds);
}

} // namespace

// Two tracks take turns: the one fading out keeps playing while the other starts.
MIX_Track* MediaPlayer::TakeTrack()
{
    MIX_Mixer* mixer = Audio::AudioMixers::PlaybackMixer();
    if (mixer == nullptr) {
        return nullptr;
    }
    if (fading_ == nullptr) {
        fading_ = MIX_CreateTrack(mixer);
    }
    return fading_;
}

void MediaPlayer::Play(const Song& song, int fadeMilliseconds)
{
    // Asking for the song that is already playing or paused does not restart it. One that has run
    // out starts again.
    if (song_ && song_->getNativeAudioHandle() == song.getNativeAudioHandle() &&
        getStateProperty() != MediaState::Stopped) {
        return;
    }
    MIX_Track* next = TakeTrack();
    // Set before the track is checked, so that without a mixer the song still counts as playing.
    song_ = song;
    paused_ = false;
    if (next == nullptr) {
        return;
    }
    if (current_ != nullptr) {
        MIX_StopTrack(current_, FramesOf(current_, fadeMilliseconds));
    }
    // With A current and B fading, B becomes current and A fading. After the very first Play
    // fading_ is null, which makes the next one create the second track.
    fading_ = std::exchange(current_, next);
    // This track may still be fading out an older song, which is cut short here to make room for
    // the new one.
    MIX_StopTrack(next, 0);
    if (!MIX_SetTrackAudio(next, song.getNativeAudioHandle())) {
        SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "[Audio] cannot play %s: %s", song.getNameProperty().c_str(),
                    SDL_GetError());
        return;
    }
    MIX_SetTrackGain(next, Volume_);
    const SDL_PropertiesID options = SDL_CreateProperties();
    if (options == 0) {
        return;
    }
    SDL_SetNumberProperty(options, MIX_PROP_PLAY_LOOPS_NUMBER, IsRepeating_ ? -1 : 0);
    // The new song fades in over the same time as the old one fades out.
    if (fadeMilliseconds > 0) {
        SDL_SetNumberProperty(options, MIX_PROP_PLAY_FADE_IN_MILLISECONDS_NUMBER, fadeMilliseconds);
    }
    if (!MIX_PlayTrack(next, options)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "[Audio] cannot play %s: %s", song.getNameProperty().c_str(),
                    SDL_GetError());
    }
    SDL_DestroyProperties(options);
}

void MediaPlayer::Stop(int fadeMilliseconds)
{
    if (current_ != nullptr) {
        MIX_StopTrack(current_, FramesOf(current_, fadeMilliseconds));
    }
    // A stop without a fade silences both tracks. With a fade, the older song just finishes the
    // one it is in.
    if (fadeMilliseconds <= 0 && fading_ != nullptr) {
        MIX_StopTrack(fading_, 0);
    }
    song_.reset();
    paused_ = false;
}

void MediaPlayer::ForgetTracks()
{
    // Goes through the addresses of the fields so that they are nulled too, and the next Play
    // creates new tracks.
    for (MIX_Track** track : {&current_, &fading_}) {
        if (*track != nullptr) {
            MIX_DestroyTrack(*track);
            *track = nullptr;
        }
    }
    song_.reset();
    paused_ = false;
}

void MediaPlayer::Pause()
{
    if (getStateProperty() != MediaState::Playing) {
        return;
    }
    MIX_PauseTrack(current_);
    // A tune still fading out would go on under the pause.
    if (fading_ != nullptr) {
        MIX_StopTrack(fading_, 0);
    }
    paused_ = true;
}

void MediaPlayer::Resume()
{
    if (!paused_ || current_ == nullptr) {
        return;
    }
    MIX_ResumeTrack(current_);
    paused_ = false;
}

MediaState MediaPlayer::getStateProperty()
{
    if (!song_) {
        return MediaState::Stopped;
    }
    // Asked before the mixer, which does not report a paused track as playing.
    if (paused_) {
        return MediaState::Paused;
    }
    // Without a device the song counts as playing: the game goes on as if heard.
    if (current_ == nullptr || MIX_TrackPlaying(current_)) {
        return MediaState::Playing;
    }
    return MediaState::Stopped;
}

// Points into song_ itself, so the pointer must not be used after Stop or ForgetTracks has cleared
// it.
const Song* MediaPlayer::getQueueProperty()
{
    return song_ ? &*song_ : nullptr;
}

void MediaPlayer::setVolumeProperty(float volume)
{
    Volume_ = Audio::AudioRules::Clamp(volume, 0.0f, 1.0f);
    // Both tracks follow the new volume, so a change during a crossfade does not leave the
    // outgoing song at the old level.
    if (current_ != nullptr) {
        MIX_SetTrackGain(current_, Volume_);
    }
    if (fading_ != nullptr) {
        MIX_SetTrackGain(fading_, Volume_);
    }
}

} // namespace Microsoft::Xna::Framework::Media
