#pragma once

#include "Microsoft/Xna/Framework/Audio/SoundEffect.h"
#include "Microsoft/Xna/Framework/Audio/SoundEffectInstance.h"
#include "Microsoft/Xna/Framework/Media/Song.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/IGame1.h"
#include "WindowsPhoneTorvelGlimo/ISound.h"

#include <array>
#include <list>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <vector>

namespace WindowsPhoneTorvelGlimo {

// The sound service: the game's 93 effects, each started as a voice whose volume
// and balance come from a play-area position, and the music. A sound never
// overlaps itself, except the explosion.
class Sound : public ISound {
  public:
    // One playing voice of one effect. It refers to its effect by address, so the
    // effects must outlive it and stay where they are.
    class Play {
      public:
        Play(Microsoft::Xna::Framework::Audio::SoundEffect& effect, int channel, double volume, double balance,
             bool bLoop);
        Play(const Play&) = delete;
        Play& operator=(const Play&) = delete;

        int getChannelProperty() const { return channel; }
        bool getIsFreeProperty();
        void Stop();

      private:
        Microsoft::Xna::Framework::Audio::SoundEffectInstance sei;
        const int channel;
    };

    static constexpr int MAXVOLUME = 20;
    static constexpr int SOUND_COUNT = kSoundCount;
    static constexpr const char* DOT_WAV = ".wav";
    static constexpr int tableVolumePitchLength = 200;
    // Per channel c: volume factor at 2c, pitch at 2c + 1.
    static const std::array<double, tableVolumePitchLength> tableVolumePitch;
    // The table's entries for a channel; outside it, full volume and pitch 0.
    static double GetTableVolume(int channel);
    static double GetTablePitch(int channel);

    Sound(IGame1* game1, GameData& gameData);
    ~Sound() override;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    void LoadContent() override;
    bool Create() override;
    bool SetState(bool bState) override;
    bool SetCDAudio(bool bAudio) override;
    bool GetEnable() override;
    void SetAudioVolume(int volume) override;
    int GetAudioVolume() override;
    void SetMidiVolume(int volume) override;
    int GetMidiVolume() override;
    void StopAll() override;
    bool PlayImage(int channel, TinyPoint pos, int rank, bool bLoop) override;
    bool PosImage(int channel, TinyPoint pos) override;
    bool Stop(int channel) override;
    void SetMusic(int track) override;
    int GetMusic() override { return wantedTrack; }
    void SetMusicPaused(bool paused) override;
    void SetMusicVolume(int percent) override;
    int GetMusicVolume() override { return musicPercent; }
    void SetEffectsVolume(int percent) override;
    int GetEffectsVolume() override { return effectsPercent; }
    void UpdateMusic() override;
    using ISound::PlayImage;
    using ISound::PosImage;
    using ISound::Stop;

    // Volume 0 ... 1 and balance -1 ... 1 of a sound heard from a play-area position.
    double GetVolume(TinyPoint pos) const;
    static double GetBalance(TinyPoint pos);
    // Number of voices currently held (playing or finished but not yet purged).
    std::size_t getPlayCountProperty() const { return plays.size(); }
    std::size_t getLoadedCountProperty() const { return soundEffects.size(); }

    // The asset name of a sound: "sounds/sound" + three digits + ".wav".
    static std::string GetAssetName(int channel);
    // The asset name of a music track: "music/music" + two digits + ".ogg".
    static std::string GetMusicAssetName(int track);
    // One tune fades into the next over this long.
    static constexpr int MusicFadeMilliseconds = 1500;
    // The track heard now (-1 for none): the wanted one unless the sounds are off.
    int getPlayingMusicProperty() const { return playingTrack; }

  private:
    void PurgeFreePlays();
    // The track's song, opened on first use; none when its file cannot be played.
    const Microsoft::Xna::Framework::Media::Song* SongOf(int track);

    IGame1* game1;
    const GameData& gameData;
    std::vector<Microsoft::Xna::Framework::Audio::SoundEffect> soundEffects;
    std::list<Play> plays;
    double volume = 1.0;
    int effectsPercent = 100;
    int musicPercent = 100;
    int wantedTrack = -1;
    int playingTrack = -1;
    bool musicPaused = false;
    std::map<int, std::optional<Microsoft::Xna::Framework::Media::Song>> songs;
    // Tunes whose file was not there when asked for; they are asked for again.
    std::set<int> absentSongs;
};

} // namespace WindowsPhoneTorvelGlimo
