#pragma once

// The whole game object, headless, in a fresh working directory that sees the
// built Content and worlds. Tests drive it frame by frame as the host would and
// press buttons through the input state the event bridge feeds.

#include "HeadlessSdl.h"
#include "WindowsPhoneTorvelGlimo/Game1.h"
#include "WorkingDirectoryTest.h"
#include "XELO/Internal/Input/InputManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace TorvelTest {

using WindowsPhoneTorvelGlimo::Game1;
using Glyph = WindowsPhoneTorvelGlimo::Def::ButtonGlyph;
using Phase = WindowsPhoneTorvelGlimo::Def::Phase;
namespace Input = XELO::Internal::Input;

class Game1Test : public WorkingDirectoryTest {
  protected:
    void SetUp() override
    {
        TestSupport::UseHeadlessDrivers();
        WorkingDirectoryTest::SetUp();
        const std::filesystem::path content = TORVEL_CONTENT_DIR;
        std::filesystem::create_directory_symlink(content, "Content");
        std::filesystem::create_directory_symlink(content.parent_path() / "worlds", "worlds");
        Input::InputManager::Reset();
        Input::InputManager::SetGamePadConnection(Input::PlayerIndex::One, true);
        game = std::make_unique<Game1>();
    }

    void TearDown() override
    {
        game.reset();
        WorkingDirectoryTest::TearDown();
    }

    // One frame of the host's loop: update, then draw, 50 ms of game time.
    void Frame()
    {
        game->Update(time);
        game->Draw(time);
        time.setTotalGameTimeProperty(time.getTotalGameTimeProperty() + System::TimeSpan(500000));
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; i++) {
            Frame();
        }
    }

    // Frames until the phase is reached; false after limit frames.
    bool FramesUntil(Phase phase, int limit = 200)
    {
        for (int i = 0; i < limit && game->getPhaseProperty() != phase; i++) {
            Frame();
        }
        return game->getPhaseProperty() == phase;
    }

    // A click on a button: pressed for one frame, released in the next, which
    // is the frame whose update handles the button.
    void Click(Glyph glyph)
    {
        const auto r = game->getInputPadProperty().GetButtonRect(glyph);
        Input::InputManager::SetMousePosition((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        Input::InputManager::SetMouseButtonState(Input::MouseButton::Left, Input::ButtonState::Pressed);
        Frame();
        Input::InputManager::SetMouseButtonState(Input::MouseButton::Left, Input::ButtonState::Released);
        Frame();
    }

    void Key(Input::Keys key)
    {
        Input::InputManager::SetKeyState(key, true);
        Frame();
        Input::InputManager::SetKeyState(key, false);
        Frame();
    }

    void SetBackButton(bool down)
    {
        Input::InputManager::SetGamePadButtonState(Input::PlayerIndex::One, Input::GamePadButton::Back,
                                                   down ? Input::ButtonState::Pressed : Input::ButtonState::Released);
    }

    void ToStartScreen() { ASSERT_TRUE(FramesUntil(Phase::Init)); }

    // From the start screen through the fade and the hand-over into mission 1.
    void ToMissionOne()
    {
        ToStartScreen();
        Frames(Game1::FadeOutLength);
        Click(Glyph::InitPlay);
        ASSERT_TRUE(FramesUntil(Phase::Play, Game1::FadeOutLength + 3));
    }

    std::unique_ptr<Game1> game;
    Microsoft::Xna::Framework::GameTime time;
};

} // namespace TorvelTest
