/*
 * Lets a test drive the input pad without a window, graphics or sound. A test records mouse, touch
 * or key input, runs an update through Step or pad.Update, and then reads the result from the pad,
 * from the world's steering fields, or from the lists kept by the drawing and sound fakes. The
 * input record keeps its state from one update to the next, so what a test presses stays pressed
 * until it is released or reset.
 */
#pragma once

#include "BlankPixmap.h"
#include "Microsoft/Xna/Framework/Game.h"
#include "Microsoft/Xna/Framework/GameTime.h"
#include "Microsoft/Xna/Framework/Input/Keys.h"
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/IGame1.h"
#include "WindowsPhoneTorvelGlimo/InputPad.h"
#include "SilentSound.h"
#include "XELO/Internal/Input/InputManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace TorvelTest {

using Microsoft::Xna::Framework::Input::Keys;
using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::GameData;
using WindowsPhoneTorvelGlimo::InputPad;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::TinyRect;
using Glyph = WindowsPhoneTorvelGlimo::Def::ButtonGlyph;
using Phase = WindowsPhoneTorvelGlimo::Def::Phase;

// A drawing service with a chosen screen that writes down the icons and buttons it is asked for.
class PadPixmap : public Hosting::BlankPixmap {
  public:
    // Calls that pass a point and no rectangle are stored as TinyRect(pos), and the unnamed double
    // and bool arguments are dropped.
    struct Icon {
        int channel;
        int icon;
        TinyRect rect;
    };
    struct Button {
        TinyRect rect;
        Glyph glyph;
        bool pressed;
        bool selected;
    };
    struct Part {
        int channel;
        TinyPoint dest;
    };

    // The lists keep the order of the calls and nothing here empties them, so a second Draw adds
    // to the entries of the first.
    std::vector<Icon> icons;
    std::vector<Button> buttons;
    std::vector<Part> parts;

    void DrawInputButton(TinyRect rect, Def::ButtonGlyph glyph, bool pressed, bool selected) override
    {
        buttons.push_back({rect, glyph, pressed, selected});
    }
    void HudIcon(int channel, int rank, TinyPoint pos) override { icons.push_back({channel, rank, TinyRect(pos)}); }
    void QuickIcon(int channel, int rank, TinyPoint pos) override { icons.push_back({channel, rank, TinyRect(pos)}); }
    void QuickIcon(int channel, int rank, TinyPoint pos, double, double) override
    {
        icons.push_back({channel, rank, TinyRect(pos)});
    }
    bool DrawPart(int channel, TinyPoint dest, TinyRect) override
    {
        parts.push_back({channel, dest});
        return true;
    }
    bool DrawPart(int channel, TinyPoint dest, TinyRect, double) override
    {
        parts.push_back({channel, dest});
        return true;
    }
    // Both overloads write the same kind of entry, so a test cannot tell from the list which one
    // was used.
    void DrawIcon(int channel, int icon, TinyRect rect, double, bool) override
    {
        icons.push_back({channel, icon, rect});
    }
    void DrawIcon(int channel, int icon, TinyRect rect, double, double, bool) override
    {
        icons.push_back({channel, icon, rect});
    }
};

// A sound service that counts what it is asked to play.
class ClickRecorder : public Hosting::SilentSound {
  public:
    struct Play {
        int channel;
        TinyPoint pos;
        int rank;
        bool loop;
    };
    std::vector<Play> plays;

    bool PlayImage(int channel, TinyPoint pos, int rank, bool loop) override
    {
        plays.push_back({channel, pos, rank, loop});
        return true;
    }
};

// The game as the pad sees it: only full screen is asked of it.
class FullScreenGame : public WindowsPhoneTorvelGlimo::IGame1 {
  public:
    // Serves as both the number of requests and the state: an odd count means full screen, so 0 is
    // windowed, 1 full screen and 2 windowed again.
    int toggles = 0;

    void ToggleFullScreen() override { toggles++; }
    bool IsFullScreen() override { return toggles % 2 == 1; }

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
    void CheatAction(Def::ButtonGlyph) override {}
    void Draw(const Microsoft::Xna::Framework::GameTime&) override {}
    void DrawBackgroundFade() override {}
    void DrawButtonsBackground() override {}
    void DrawButtonsText() override {}
    void DrawButtonGamerText(Def::ButtonGlyph, int) override {}
    void DrawTextRightButton(Def::ButtonGlyph, int) override {}
    void DrawTextRightButton(Def::ButtonGlyph, std::string) override {}
    void DrawTextUnderButton(Def::ButtonGlyph, int) override {}
    void DrawWaitProgress() override {}
    void SetGamer(int) override {}
    void SetPhase(Def::Phase) override {}
    void SetPhase(Def::Phase, int) override {}
    void MemorizeGamerProgress() override {}
    // These must return a reference and there is no device to refer to, so they throw; a pad that
    // came to use one would fail the test.
    Microsoft::Xna::Framework::Graphics::GraphicsDeviceManager& getGraphics() override { throw Unused(); }
    Microsoft::Xna::Framework::Content::ContentManager& getContentProperty() override { throw Unused(); }
    Microsoft::Xna::Framework::Graphics::GraphicsDevice& getGraphicsDeviceProperty() override { throw Unused(); }

  private:
    static std::logic_error Unused() { return std::logic_error("the input pad has no business with the device"); }
};

// A pad on a 640 x 480 screen with every service faked but the world engine and
// the progress block, fed through the framework's process-wide input state.
class InputPadTest : public ::testing::Test {
  protected:
    using Input = XELO::Internal::Input::InputManager;

    FullScreenGame game;
    std::unique_ptr<Decor> decor = std::make_unique<Decor>();
    PadPixmap pixmap;
    ClickRecorder sound;
    GameData gameData;
    // Declared last because it is given pointers to the members above, which must be built before
    // it and outlive it; members are destroyed in reverse order. The unique_ptr keeps owning the
    // world, so replacing it would leave the pad with a dangling pointer.
    InputPad pad{&game, decor.get(), &pixmap, &sound, &gameData};

    // The input record lives for the process: a key or button an earlier test
    // left held would steer this one.
    void SetUp() override
    {
        Input::Reset();
        pad.setPhaseProperty(Phase::Init);
    }

    // Holds the left mouse button at pos, or lets it go.
    static void Mouse(TinyPoint pos, bool down = true)
    {
        // This writes to the input record alone, and the pad notices at its next Update. A click
        // thus takes two updates, one with the button held and one after it is let go.
        Input::SetMousePosition(pos.X, pos.Y);
        Input::SetMouseButtonState(XELO::Internal::Input::MouseButton::Left,
                                   down ? Microsoft::Xna::Framework::Input::ButtonState::Pressed
                                        : Microsoft::Xna::Framework::Input::ButtonState::Released);
    }
    // Also moves the pointer to the top-left corner, so the release is not recorded over the
    // button that was pressed.
    static void MouseUp() { Mouse(TinyPoint{0, 0}, false); }
    // The id tells the fingers apart; lifting one takes another call with the same id and the
    // Released state.
    static void Touch(int id, TinyPoint pos,
                      Microsoft::Xna::Framework::Input::Touch::TouchLocationState state =
                          Microsoft::Xna::Framework::Input::Touch::TouchLocationState::Pressed)
    {
        Input::SetTouchState(id, state, Microsoft::Xna::Framework::Vector2(static_cast<float>(pos.X),
                                                                           static_cast<float>(pos.Y)));
    }
    static void Key(Keys key, bool down = true) { Input::SetKeyState(key, down); }

    // One update, returning the glyph it released.
    Glyph Step()
    {
        pad.Update();
        return pad.getButtonPressedProperty();
    }
    // The centre of a button's rectangle.
    TinyPoint Middle(Glyph glyph) const
    {
        // The division drops halves: edges at 10 and 31 give 20, still inside the button.
        TinyRect r = pad.GetButtonRect(glyph);
        return TinyPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // Counts each sound asked for since the test began, whatever its channel.
    int Clicks() const { return static_cast<int>(sound.plays.size()); }
};

} // namespace TorvelTest
