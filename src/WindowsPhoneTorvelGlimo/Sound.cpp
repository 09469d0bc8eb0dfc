#include "WindowsPhoneTorvelGlimo/Sound.h"

#include "Microsoft/Xna/Framework/Audio/SoundState.h"
#include "Microsoft/Xna/Framework/Content/ContentManager.h"
#include "Microsoft/Xna/Framework/Media/MediaPlayer.h"
#include "WindowsPhoneTorvelGlimo/Def.h"
#include "XELO/Logger.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace WindowsPhoneTorvelGlimo {

using Microsoft::Xna::Framework::Audio::SoundEffect;
using Microsoft::Xna::Framework::Audio::SoundState;
using Microsoft::Xna::Framework::Media::MediaPlayer;
using Microsoft::Xna::Framework::Media::MediaState;
using Microsoft::Xna::Framework::Media::Song;

namespace {

// The explosion may ring several times at once; every other sound waits for itself.
constexpr int OverlappingChannel = ToInt(SoundId::Explosion);
// Free voices are only swept out once this many are held.
constexpr std::size_t PurgeThreshold = 10;

int ClampPercent(int percent)
{
    return std::clamp(percent, 0, 100);
}

} // namespace

// The volume and pitch table lives in SoundTable.cpp, which the content generator builds in too.

Sound::Play::Play(SoundEffect& effect, int playChannel, double volume, double balance, bool bLoop)
    : sei(effect.CreateInstance()), channel(playChannel)
{
    const double pitch = GetTablePitch(channel);
    sei.setVolumeProperty(static_cast<float>(volume * GetTableVolume(channel)));
    sei.setPanProperty(static_cast<float>(balance));
    sei.setPitchProperty(static_cast<float>(pitch));
    sei.setIsLoopedProperty(bLoop);
    sei.Play();
}

bool Sound::Play::getIsFreeProperty()
{
    return sei.getStateProperty() == SoundState::Stopped;
}

void Sound::Play::Stop()
{
    sei.Stop();
}

Sound::Sound(IGame1* game, GameData& progress) : game1(game), gameData(progress)
{
    SoundEffect::setMasterVolumeProperty(1.0f);
}

// The voices go before the effects they point at (member order does the same).
Sound::~Sound()
{
    plays.clear();
    if (playingTrack >= 0) {
        MediaPlayer::Stop(0);
    }
}

std::string Sound::GetAssetName(int channel)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", channel);
    return std::string("sounds/sound") + digits + DOT_WAV;
}

std::string Sound::GetMusicAssetName(int track)
{
    return std::string(kMusicFolder) + "/" + MusicFileName(track);
}

void Sound::LoadContent()
{
    if (!Def::getHasSoundProperty()) {
        return;
    }
    // Held voices refer to the effects about to be replaced.
    StopAll();
    soundEffects.clear();
    soundEffects.reserve(SOUND_COUNT);
    for (int i = 0; i < SOUND_COUNT; ++i) {
        soundEffects.push_back(game1->getContentProperty().Load<SoundEffect>(GetAssetName(i)));
    }
}

bool Sound::Create()
{
    return true;
}

bool Sound::SetState(bool bState)
{
    return bState;
}

bool Sound::SetCDAudio(bool bAudio)
{
    return bAudio;
}

bool Sound::GetEnable()
{
    return true;
}

void Sound::SetAudioVolume(int level)
{
    volume = level / static_cast<double>(MAXVOLUME);
}

int Sound::GetAudioVolume()
{
    return static_cast<int>(MAXVOLUME * volume);
}

void Sound::SetMidiVolume(int /*volume*/) {}

int Sound::GetMidiVolume()
{
    return 0;
}

double Sound::GetVolume(TinyPoint pos) const
{
    // Whole screens away, counted in integer steps: full volume up to one screen off
    // each side, silence two (horizontally) or four thirds (vertically) away.
    double vx = 1.0;
    if (pos.X < 0) {
        vx = 1 + 2 * (pos.X / Def::LXIMAGE);
    } else if (pos.X > Def::LXIMAGE) {
        vx = 1 - 2 * ((pos.X - Def::LXIMAGE) / Def::LXIMAGE);
    }
    double vy = 1.0;
    if (pos.Y < 0) {
        vy = 1 + 3 * (pos.Y / Def::LYIMAGE);
    } else if (pos.Y > Def::LYIMAGE) {
        vy = 1 - 3 * ((pos.Y - Def::LYIMAGE) / Def::LYIMAGE);
    }
    vx = std::clamp(vx, 0.0, 1.0);
    vy = std::clamp(vy, 0.0, 1.0);
    return volume * (effectsPercent / 100.0) * std::min(vx, vy);
}

double Sound::GetBalance(TinyPoint pos)
{
    return std::clamp(pos.X * 2.0 / Def::LXIMAGE - 1, -1.0, 1.0);
}

void Sound::PurgeFreePlays()
{
    for (auto it = plays.begin(); it != plays.end() && plays.size() >= PurgeThreshold;) {
        it = it->getIsFreeProperty() ? plays.erase(it) : std::next(it);
    }
}

bool Sound::PlayImage(int channel, TinyPoint pos, int /*rank*/, bool bLoop)
{
    if (!gameData.getSoundsProperty()) {
        return true;
    }
    if (channel < 0 || static_cast<std::size_t>(channel) >= soundEffects.size()) {
        return true;
    }
    if (channel != OverlappingChannel) {
        for (Play& play : plays) {
            if (play.getChannelProperty() == channel && !play.getIsFreeProperty()) {
                return true;
            }
        }
    }
    if (plays.size() >= PurgeThreshold) {
        PurgeFreePlays();
    }
    plays.emplace_back(soundEffects[static_cast<std::size_t>(channel)], channel, GetVolume(pos), GetBalance(pos),
                       bLoop);
    return true;
}

bool Sound::PosImage(int /*channel*/, TinyPoint /*pos*/)
{
    return true;
}

bool Sound::Stop(int channel)
{
    for (auto it = plays.begin(); it != plays.end();) {
        if (it->getChannelProperty() == channel) {
            it->Stop();
            it = plays.erase(it);
        } else {
            ++it;
        }
    }
    return true;
}

void Sound::StopAll()
{
    for (Play& play : plays) {
        play.Stop();
    }
    plays.clear();
}


const Song* Sound::SongOf(int track)
{
    const std::string path = game1->getContentProperty().BuildAssetPath(GetMusicAssetName(track));
    auto found = songs.find(track);
    // A tune that was not there may come later (the browser fetches the music
    // while the first world is played), so a missing file is asked for again;
    // a damaged one is not.
    std::error_code error;
    if (found != songs.end() && absentSongs.count(track) != 0 && std::filesystem::is_regular_file(path, error)) {
        songs.erase(found);
        absentSongs.erase(track);
        found = songs.end();
    }
    if (found == songs.end()) {
        std::optional<Song> song;
        try {
            song.emplace(path);
        } catch (const std::exception& e) {
            // The game goes on without this tune; the log says once why it is silent.
            XELO::Logger::Warn(std::string("Sound: no music for track ") + std::to_string(track) + ": " + e.what());
            if (!std::filesystem::is_regular_file(path, error)) {
                absentSongs.insert(track);
            }
        }
        found = songs.emplace(track, std::move(song)).first;
    }
    return found->second ? &*found->second : nullptr;
}

void Sound::SetMusic(int track)
{
    wantedTrack = track >= 0 && track < kMusicTrackCount ? track : -1;
    UpdateMusic();
}

void Sound::SetMusicPaused(bool paused)
{
    musicPaused = paused;
    UpdateMusic();
}

void Sound::SetMusicVolume(int percent)
{
    const int clamped = ClampPercent(percent);
    if (clamped == musicPercent) {
        return;
    }
    musicPercent = clamped;
    MediaPlayer::setVolumeProperty(static_cast<float>(musicPercent / 100.0));
}

void Sound::SetEffectsVolume(int percent)
{
    effectsPercent = ClampPercent(percent);
}

void Sound::UpdateMusic()
{
    const int target = Def::getHasSoundProperty() && gameData.getSoundsProperty() ? wantedTrack : -1;
    if (target != playingTrack) {
        const Song* song = target >= 0 ? SongOf(target) : nullptr;
        if (song != nullptr) {
            MediaPlayer::setVolumeProperty(static_cast<float>(musicPercent / 100.0));
            MediaPlayer::setIsRepeatingProperty(true);
            MediaPlayer::Play(*song, MusicFadeMilliseconds);
        } else if (playingTrack >= 0) {
            MediaPlayer::Stop(MusicFadeMilliseconds);
        }
        playingTrack = target;
    }
    if (playingTrack < 0) {
        return;
    }
    if (musicPaused && MediaPlayer::getStateProperty() == MediaState::Playing) {
        MediaPlayer::Pause();
    } else if (!musicPaused && MediaPlayer::getStateProperty() == MediaState::Paused) {
        MediaPlayer::Resume();
    }
}

} // namespace WindowsPhoneTorvelGlimo
