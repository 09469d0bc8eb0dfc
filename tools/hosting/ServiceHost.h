/*
 * Joins the framework's Game and the IGame1 interface in one object that can be passed wherever
 * either is expected. Calls that would act on the game have empty bodies, while the getters for
 * graphics, content and device return the framework's real objects. A caller supplies the content
 * folder at construction, then fetches those services through the interface.
 */
#pragma once

// The smallest game object the game's services accept, for tools and tests:
// the framework host with its window and fixed-height presentation, plus the
// game interface, whose phase and menu operations do nothing here because the
// caller composes and drives its screens itself.

#include "Microsoft/Xna/Framework/Game.h"
#include "Microsoft/Xna/Framework/GameTime.h"
#include "Microsoft/Xna/Framework/Graphics/GraphicsDeviceManager.h"
#include "WindowsPhoneTorvelGlimo/IGame1.h"

#include <string>

namespace Hosting {

class ServiceHost : public Microsoft::Xna::Framework::Game, public WindowsPhoneTorvelGlimo::IGame1 {
  public:
    explicit ServiceHost(const std::string& contentRoot) : graphics(this)
    {
        // Set during construction, so the content manager knows its folder before a caller can ask
        // for it.
        Game::getContentProperty().setRootDirectoryProperty(contentRoot);
    }

    // The empty overrides do not call the base versions, so whatever Game does in its own is
    // skipped as well. A derived host that needs that work must call it by name.
    void Initialize() override {}
    void LoadContent() override {}
    void UnloadContent() override {}
    void OnDeactivated(std::any, System::EventArgs) override {}
    void OnActivated(std::any, System::EventArgs) override {}
    void OnExiting(Microsoft::Xna::Framework::ExitingEventArgs) override {}
    void Update(Microsoft::Xna::Framework::GameTime&) override {}
    void MissionBack() override {}
    void StartMission(int) override {}
    void ContinueMission() override {}
    void CheatAction(WindowsPhoneTorvelGlimo::Def::ButtonGlyph) override {}
    void Draw(const Microsoft::Xna::Framework::GameTime&) override {}
    void DrawBackgroundFade() override {}
    void DrawButtonsBackground() override {}
    void DrawButtonsText() override {}
    void DrawButtonGamerText(WindowsPhoneTorvelGlimo::Def::ButtonGlyph, int) override {}
    void DrawTextRightButton(WindowsPhoneTorvelGlimo::Def::ButtonGlyph, int) override {}
    void DrawTextRightButton(WindowsPhoneTorvelGlimo::Def::ButtonGlyph, std::string) override {}
    void DrawTextUnderButton(WindowsPhoneTorvelGlimo::Def::ButtonGlyph, int) override {}
    void DrawWaitProgress() override {}
    void SetGamer(int) override {}
    void SetPhase(WindowsPhoneTorvelGlimo::Def::Phase) override {}
    void SetPhase(WindowsPhoneTorvelGlimo::Def::Phase, int) override {}
    void MemorizeGamerProgress() override {}
    void ToggleFullScreen() override {}
    // A fixed answer: ToggleFullScreen above keeps no state that could change it.
    bool IsFullScreen() override { return false; }

    Microsoft::Xna::Framework::Graphics::GraphicsDeviceManager& getGraphics() override { return graphics; }
    Microsoft::Xna::Framework::Content::ContentManager& getContentProperty() override
    {
        // The Game:: prefix is essential: without it the call would choose this override again and
        // recurse without end. The device getter below follows the same pattern.
        return Game::getContentProperty();
    }
    Microsoft::Xna::Framework::Graphics::GraphicsDevice& getGraphicsDeviceProperty() override
    {
        return Game::getGraphicsDeviceProperty();
    }

  private:
    // Built with this host as its game, once the Game base is complete. getGraphics returns a
    // reference to it, valid only as long as the host lives.
    Microsoft::Xna::Framework::Graphics::GraphicsDeviceManager graphics;
};

} // namespace Hosting
