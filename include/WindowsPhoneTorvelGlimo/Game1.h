#pragma once

#include "Microsoft/Xna/Framework/Game.h"
#include "Microsoft/Xna/Framework/GameTime.h"
#include "Microsoft/Xna/Framework/Graphics/GraphicsDeviceManager.h"
#include "System/TimeSpan.h"
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/Def.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/IGame1.h"
#include "WindowsPhoneTorvelGlimo/IPixmap.h"
#include "WindowsPhoneTorvelGlimo/ISound.h"
#include "WindowsPhoneTorvelGlimo/InputPad.h"
#include "WindowsPhoneTorvelGlimo/Jauge.h"
#include "WindowsPhoneTorvelGlimo/PlayerSettings.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

namespace WindowsPhoneTorvelGlimo {

// The game: owns every game object and runs the phase machine (start screen,
// setup, play, pause, win, lost, resume) on the host's frame loop. The update
// half lives in Game1.cpp and its mission sources, the drawing half in
// Game1Draw*.cpp.
class Game1 : public Microsoft::Xna::Framework::Game, public IGame1 {
  public:
    // Updates a fade-out lasts; input is ignored meanwhile.
    static constexpr int FadeOutLength = 20;
    // The loading screen lasts this many ticks of game time (five seconds).
    static constexpr std::int64_t WaitScreenTicks = 50000000;
    // Updates between a won mission's end and the next mission: the words, the
    // treasures taken and the fade to the hub.
    static constexpr int WinMomentLength = 30;

    // (threshold, gauge level) pairs of the loading gauge, flattened.
    static constexpr int waitTableLength = 24;
    static const std::array<double, waitTableLength> waitTable;
    // The zones of the hidden gesture that reveals the cheat buttons, in order.
    static constexpr int cheatGesteLength = 10;
    static const std::array<Def::ButtonGlyph, cheatGesteLength> cheatGeste;

    Game1();
    ~Game1() override;
    Game1(const Game1&) = delete;
    Game1& operator=(const Game1&) = delete;

    std::string GetTypeName() const override { return "\"WindowsPhoneTorvelGlimo::Game1\""; }

    void Initialize() override;
    void LoadContent() override;
    void UnloadContent() override;
    void OnDeactivated(std::any sender, System::EventArgs args) override;
    void OnActivated(std::any sender, System::EventArgs args) override;
    void OnExiting(Microsoft::Xna::Framework::ExitingEventArgs args) override;
    void Update(Microsoft::Xna::Framework::GameTime& gameTime) override;
    void MissionBack() override;
    void StartMission(int mission) override;
    void ContinueMission() override;
    void CheatAction(Def::ButtonGlyph glyph) override;
    void Draw(const Microsoft::Xna::Framework::GameTime& gameTime) override;
    void DrawBackgroundFade() override;
    void DrawButtonsBackground() override;
    void DrawButtonsText() override;
    void DrawButtonGamerText(Def::ButtonGlyph glyph, int gamer) override;
    void DrawTextRightButton(Def::ButtonGlyph glyph, int res) override;
    void DrawTextRightButton(Def::ButtonGlyph glyph, std::string text) override;
    void DrawTextUnderButton(Def::ButtonGlyph glyph, int res) override;
    void DrawWaitProgress() override;
    void SetGamer(int gamer) override;
    void SetPhase(Def::Phase phase) override;
    void SetPhase(Def::Phase phase, int mission) override;
    void MemorizeGamerProgress() override;
    void ToggleFullScreen() override;
    bool IsFullScreen() override;
    Microsoft::Xna::Framework::Graphics::GraphicsDeviceManager& getGraphics() override { return graphics; }
    Microsoft::Xna::Framework::Content::ContentManager& getContentProperty() override
    {
        return Game::getContentProperty();
    }
    Microsoft::Xna::Framework::Graphics::GraphicsDevice& getGraphicsDeviceProperty() override
    {
        return Game::getGraphicsDeviceProperty();
    }

    // --- For tests and tools: what the phase machine holds ---------------------

    Def::Phase getPhaseProperty() const { return phase; }
    Def::Phase getFadeOutPhaseProperty() const { return fadeOutPhase; }
    int getPhaseTimeProperty() const { return phaseTime; }
    int getMissionProperty() const { return mission; }
    int getMissionToStart1Property() const { return missionToStart1; }
    int getMissionToStart2Property() const { return missionToStart2; }
    int getContinueMissionProperty() const { return continueMission; }
    // The mission a won mission leads to while its win moment lasts, else 0.
    int getWinMomentMissionProperty() const { return winMomentMission; }
    int getCheatGesteIndexProperty() const { return cheatGesteIndex; }
    double getWaitProgressProperty() const { return waitProgress; }
    const Jauge& getWaitJaugeProperty() const { return waitJauge; }
    Decor& getDecorProperty() { return decor; }
    GameData& getGameDataProperty() { return gameData; }
    // The key bindings and volumes of the settings file, read with the progress file.
    PlayerSettings& getSettingsProperty() { return settings; }
    InputPad& getInputPadProperty() { return inputPad; }
    IPixmap& getPixmapProperty() { return *pixmap; }
    ISound& getSoundProperty() { return *sound; }

    // How the last mission that ended in play ended, and how many have ended so
    // far: the world is reused at once for the next one, so this is all that is
    // left to see of it afterwards.
    struct MissionEnd {
        int mission = 0;
        int term = 0;
        int heroAction = 0;
        TinyPoint heroPos;
    };
    const MissionEnd& getLastMissionEndProperty() const { return lastMissionEnd; }
    int getMissionEndCountProperty() const { return missionEndCount; }

    // A picture centred at (x, y) at scale s, each edge truncated toward zero.
    static TinyRect PictureRect(double x, double y, double s);
    // The letter of a player: A for player 0.
    static std::string GamerLetter(int gamer);

  private:
    bool IsFadeOutRunning() const { return fadeOutPhase != Def::Phase::None; }
    static bool IsMenuPhase(Def::Phase phase);
    // The game pad's Back button; true when it acted (the update then ends).
    bool HandleBackButton();
    // One released button in a phase that reads the pad; true when the update ends.
    bool HandleButton(Def::ButtonGlyph b);
    void HandleCheatGesture(Def::ButtonGlyph b);
    void PlayStep(Def::ButtonGlyph b);
    void LoadPhaseBackground();
    // The tune of the phase: the start screen's on the menus, the world's in play.
    int PhaseMusic() const;
    void UpdateMusic();

    void DrawInitFade(double t);
    void DrawPauseFade(double t);
    void DrawSetupFade(double t);
    void DrawSpinning(double x, double y, double s, double turns);
    void DrawWinMoment();
    // True while a won mission's moment holds the play; it ends with the next mission.
    bool StepWinMoment();

    Microsoft::Xna::Framework::Graphics::GraphicsDeviceManager graphics;
    std::shared_ptr<IPixmap> pixmap;
    std::shared_ptr<ISound> sound;
    Decor decor;
    GameData gameData;
    PlayerSettings settings;
    InputPad inputPad;
    Def::Phase phase = Def::Phase::None;
    System::TimeSpan startTime;
    int missionToStart1 = -1;
    int missionToStart2 = -1;
    int mission = 0;
    int cheatGesteIndex = 0;
    int continueMission = 0;
    Jauge waitJauge;
    double waitProgress = 0;
    bool playSetup = false;
    int phaseTime = 0;
    Def::Phase fadeOutPhase = Def::Phase::None;
    int fadeOutMission = 0;
    int winMomentMission = 0;
    int winMomentTime = 0;
    // The game pad's Back button was down at the previous update.
    bool backButtonDown = false;
    MissionEnd lastMissionEnd;
    int missionEndCount = 0;
};

} // namespace WindowsPhoneTorvelGlimo
