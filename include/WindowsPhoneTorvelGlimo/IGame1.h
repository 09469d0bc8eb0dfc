#pragma once

#include "System/EventArgs.h"
#include "WindowsPhoneTorvelGlimo/Def.h"

#include <any>
#include <string>

namespace Microsoft::Xna::Framework {
class ExitingEventArgs;
class GameTime;
} // namespace Microsoft::Xna::Framework

namespace Microsoft::Xna::Framework::Content {
class ContentManager;
}

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
class GraphicsDeviceManager;
} // namespace Microsoft::Xna::Framework::Graphics

namespace WindowsPhoneTorvelGlimo {

// What the game's services need from the game object without knowing its class.
// The game class derives from the framework host as well; the host hooks below
// carry the host's names and signatures so that one override serves both.
class IGame1 {
  public:
    virtual ~IGame1() = default;

    virtual void Initialize() = 0;
    virtual void LoadContent() = 0;
    virtual void UnloadContent() = 0;
    virtual void OnDeactivated(std::any sender, System::EventArgs args) = 0;
    virtual void OnActivated(std::any sender, System::EventArgs args) = 0;
    virtual void OnExiting(Microsoft::Xna::Framework::ExitingEventArgs args) = 0;
    virtual void Update(Microsoft::Xna::Framework::GameTime& gameTime) = 0;
    virtual void MissionBack() = 0;
    virtual void StartMission(int mission) = 0;
    virtual void ContinueMission() = 0;
    virtual void CheatAction(Def::ButtonGlyph glyph) = 0;
    virtual void Draw(const Microsoft::Xna::Framework::GameTime& gameTime) = 0;
    virtual void DrawBackgroundFade() = 0;
    virtual void DrawButtonsBackground() = 0;
    virtual void DrawButtonsText() = 0;
    virtual void DrawButtonGamerText(Def::ButtonGlyph glyph, int gamer) = 0;
    virtual void DrawTextRightButton(Def::ButtonGlyph glyph, int res) = 0;
    virtual void DrawTextRightButton(Def::ButtonGlyph glyph, std::string text) = 0;
    virtual void DrawTextUnderButton(Def::ButtonGlyph glyph, int res) = 0;
    virtual void DrawWaitProgress() = 0;
    virtual void SetGamer(int gamer) = 0;
    virtual void SetPhase(Def::Phase phase) = 0;
    virtual void SetPhase(Def::Phase phase, int mission) = 0;
    virtual void MemorizeGamerProgress() = 0;
    virtual void ToggleFullScreen() = 0;
    virtual bool IsFullScreen() = 0;
    // Valid only once the host has created its graphics device.
    virtual Microsoft::Xna::Framework::Graphics::GraphicsDeviceManager& getGraphics() = 0;
    virtual Microsoft::Xna::Framework::Content::ContentManager& getContentProperty() = 0;
    virtual Microsoft::Xna::Framework::Graphics::GraphicsDevice& getGraphicsDeviceProperty() = 0;
};

} // namespace WindowsPhoneTorvelGlimo
