#include "WindowsPhoneTorvelGlimo/Game1.h"

#include "Microsoft/Xna/Framework/Input/Touch/TouchPanel.h"
#include "WindowsPhoneTorvelGlimo/Pixmap.h"
#include "WindowsPhoneTorvelGlimo/Sound.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"
#include "XELO/Logger.h"

#include <exception>
#include <string>

namespace WindowsPhoneTorvelGlimo {

using Glyph = Def::ButtonGlyph;

// Pairs of a progress threshold and the gauge level to show for it. DrawWaitProgress takes the
// first threshold that is not below the progress, so the thresholds must rise and the length must
// stay even.
const std::array<double, Game1::waitTableLength> Game1::waitTable = {
    0.1, 7, 0.2, 20, 0.25, 22, 0.45, 50, 0.6, 53, 0.65, 58, 0.68, 60, 0.8, 70, 0.84, 75, 0.9, 84, 0.94, 91, 1.0, 100,
};

const std::array<Def::ButtonGlyph, Game1::cheatGesteLength> Game1::cheatGeste = {
    Glyph::Cheat31, Glyph::Cheat11, Glyph::Cheat31, Glyph::Cheat12, Glyph::Cheat31,
    Glyph::Cheat11, Glyph::Cheat32, Glyph::Cheat11, Glyph::Cheat31, Glyph::Cheat12,
};

namespace {

std::shared_ptr<Pixmap> MakePixmap(IGame1* game,
                                   Microsoft::Xna::Framework::Graphics::GraphicsDeviceManager& graphics)
{
    auto pixmap = std::make_shared<Pixmap>(game, graphics);
    // The captions of the hidden cheat buttons are the world engine's short names.
    pixmap->setCheatCaptionSourceProperty(&Decor::GetCheatTinyText);
    return pixmap;
}

} // namespace

// The sound service keeps only a reference to the progress block, so it may be
// handed over before the block is built; the pad reads it at once, so it comes after.
Game1::Game1()
    : graphics(this), pixmap(MakePixmap(this, graphics)), sound(std::make_shared<Sound>(this, gameData)),
      inputPad(this, &decor, pixmap.get(), sound.get(), &gameData)
{
    Tables::Init();
    getWindowProperty().setTitleProperty("Torvel Glimo");
    Exiting += [this](System::Object*, const Microsoft::Xna::Framework::ExitingEventArgs& args) {
        OnExiting(args);
    };
    if (!Microsoft::Xna::Framework::Input::Touch::TouchPanel::GetCapabilities().getIsConnectedProperty()) {
        setIsMouseVisibleProperty(true);
    }
    graphics.setIsFullScreenProperty(false);
    Game::getContentProperty().setRootDirectoryProperty("Content");
    setTargetElapsedTimeProperty(System::TimeSpan(500000));
    setInactiveSleepTimeProperty(System::TimeSpan(0, 0, 1));
    missionToStart1 = -1;
    missionToStart2 = -1;
    decor.Create(sound.get(), pixmap.get(), &gameData);
    inputPad.setSettingsProperty(&settings);
    decor.setHintControlsProperty(&inputPad.getControlsProperty(), &settings);
    waitJauge.Create(pixmap.get(), sound.get(), TinyPoint(196, 426), JaugeMode::Yellow, false);
    waitJauge.SetHide(false);
    waitJauge.setZoomProperty(2);
    phase = Def::Phase::None;
    fadeOutPhase = Def::Phase::None;
    SetPhase(Def::Phase::First);
}

Game1::~Game1() = default;

void Game1::Initialize()
{
    Game::Initialize();
}

void Game1::LoadContent()
{
    XELO::Logger::Trace("Game1::LoadContent", XELO::LogCategory::APPLICATION);
    pixmap->BackgroundCache("wait");
}

void Game1::UnloadContent() {}

void Game1::OnDeactivated(std::any sender, System::EventArgs args)
{
    if (phase == Def::Phase::Play) {
        // Losing the saved mission is better than losing the whole game: the
        // platform may be about to end the process anyway.
        try {
            decor.CurrentWrite();
        } catch (const std::exception& e) {
            XELO::Logger::Error(std::string("Game1::OnDeactivated: the mission in progress was not saved: ") +
                                    e.what(),
                                XELO::LogCategory::APPLICATION);
        }
    } else {
        decor.CurrentDelete();
    }
    // No update runs in the background to hold the tune, so it is held here; the
    // first update back gives it the phase's own state again.
    sound->SetMusicPaused(true);
    Game::OnDeactivated(std::move(sender), args);
}

void Game1::OnActivated(std::any sender, System::EventArgs args)
{
    // Draw raises this 1 to 2 on the next frame; while it is not 0, DrawWaitProgress shows no
    // gauge.
    continueMission = 1;
    Game::OnActivated(std::move(sender), args);
}

void Game1::OnExiting(Microsoft::Xna::Framework::ExitingEventArgs)
{
    // Deletes in every phase, even during play, unlike OnDeactivated.
    decor.CurrentDelete();
}

void Game1::ToggleFullScreen()
{
    graphics.ToggleFullScreen();
}

bool Game1::IsFullScreen()
{
    return graphics.getIsFullScreenProperty();
}

void Game1::SetGamer(int gamer)
{
    gameData.setSelectedGamerProperty(gamer);
    // Written right after the selection, so the new choice is part of what is saved.
    gameData.Write();
}

} // namespace WindowsPhoneTorvelGlimo
