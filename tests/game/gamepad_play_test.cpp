// Playing with a game pad: SDL's virtual pads, through the input bridge, steer the
// hero as the arrows do, jump, act and pause; pads come and go while playing.
#include "VirtualPads.h"
#include "input_pad_fixture.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace TorvelTest {
namespace {

class GamePadPlayTest : public InputPadTest {
  protected:
    void SetUp() override
    {
        InputPadTest::SetUp();
        ASSERT_TRUE(pads.Available()) << SDL_GetError();
        pad.setPhaseProperty(Phase::Play);
        pad.StartMission(11);
    }

    SDL_JoystickID Plug() { return pads.Plug(); }
    void Unplug(SDL_JoystickID id) { pads.Unplug(id); }
    // One update; returns the button it released. The directions, like the arrow keys,
    // are also hit-tested in the screen's top-left corner, where the cheat gesture's
    // first zone lies; what that does is not the pad's business, so it reads as none here.
    Glyph Step()
    {
        const Glyph released = InputPadTest::Step();
        return released >= Glyph::Cheat11 && released <= Glyph::Cheat32 ? Glyph::None : released;
    }
    // One update with a button of a pad held or let go.
    Glyph Button(SDL_JoystickID id, SDL_GamepadButton button, bool down)
    {
        pads.SetButton(id, button, down);
        return Step();
    }
    Glyph Stick(SDL_JoystickID id, SDL_GamepadAxis axis, double push)
    {
        pads.SetAxis(id, axis, push);
        return Step();
    }
    void ExpectSpeed(double x, double y, const std::string& what) const
    {
        EXPECT_EQ(decor->m_glimoSpeedX, x) << what;
        EXPECT_EQ(decor->m_glimoSpeedY, y) << what;
    }

    TestSupport::VirtualPads pads;
};

TEST_F(GamePadPlayTest, TheCrossSteersAndTheButtonsJumpActAndPause)
{
    const SDL_JoystickID id = Plug();
    struct Case {
        SDL_GamepadButton button;
        double speedX;
        double speedY;
    };
    const Case crosses[] = {
        {SDL_GAMEPAD_BUTTON_DPAD_RIGHT, 1, 0},
        {SDL_GAMEPAD_BUTTON_DPAD_LEFT, -1, 0},
        {SDL_GAMEPAD_BUTTON_DPAD_UP, 0, -1},
        {SDL_GAMEPAD_BUTTON_DPAD_DOWN, 0, 1},
    };
    for (const Case& c : crosses) {
        EXPECT_EQ(Button(id, c.button, true), Glyph::None);
        ExpectSpeed(c.speedX, c.speedY, SDL_GetGamepadStringForButton(c.button));
        EXPECT_EQ(Button(id, c.button, false), Glyph::None);
        ExpectSpeed(0, 0, "let go");
    }

    // A is held like Left Control: the jump bit while down, and it never fires a button.
    EXPECT_EQ(Button(id, SDL_GAMEPAD_BUTTON_SOUTH, true), Glyph::None);
    EXPECT_EQ(decor->m_keyPress, Def::KEY_JUMP);
    EXPECT_EQ(Button(id, SDL_GAMEPAD_BUTTON_SOUTH, false), Glyph::None);
    EXPECT_EQ(decor->m_keyPress, 0);

    // B and X are the action, Start the pause; each fires once, when let go.
    const std::pair<SDL_GamepadButton, Glyph> presses[] = {
        {SDL_GAMEPAD_BUTTON_EAST, Glyph::PlayAction},
        {SDL_GAMEPAD_BUTTON_WEST, Glyph::PlayAction},
        {SDL_GAMEPAD_BUTTON_START, Glyph::PlayPause},
    };
    for (const auto& [button, fired] : presses) {
        EXPECT_EQ(Button(id, button, true), Glyph::None);
        EXPECT_EQ(Button(id, button, false), fired) << SDL_GetGamepadStringForButton(button);
        EXPECT_EQ(Step(), Glyph::None);
    }
    EXPECT_EQ(pad.getControlsProperty().getLastDeviceProperty(), WindowsPhoneTorvelGlimo::InputDevice::GamePad);
}

TEST_F(GamePadPlayTest, TheStickSteersPastHalfWayAndKeepsSteeringUntilNearlyBack)
{
    const SDL_JoystickID id = Plug();
    struct Case {
        SDL_GamepadAxis axis;
        double push;
        double speedX;
        double speedY;
    };
    // SDL's stick Y grows downwards, as the hero's steering does.
    const Case cases[] = {
        {SDL_GAMEPAD_AXIS_LEFTX, 0.45, 0, 0},  {SDL_GAMEPAD_AXIS_LEFTX, 0.55, 1, 0},
        {SDL_GAMEPAD_AXIS_LEFTX, 0.35, 1, 0},  {SDL_GAMEPAD_AXIS_LEFTX, 0.25, 0, 0},
        {SDL_GAMEPAD_AXIS_LEFTX, -0.8, -1, 0}, {SDL_GAMEPAD_AXIS_LEFTX, 0.0, 0, 0},
        {SDL_GAMEPAD_AXIS_LEFTY, -0.9, 0, -1}, {SDL_GAMEPAD_AXIS_LEFTY, 0.9, 0, 1},
        {SDL_GAMEPAD_AXIS_LEFTY, 0.0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Stick(id, c.axis, c.push), Glyph::None);
        ExpectSpeed(c.speedX, c.speedY, std::to_string(c.axis) + " at " + std::to_string(c.push));
    }
}

TEST_F(GamePadPlayTest, PadsComeAndGoWhilePlayingAndTheFirstConnectedOnePlays)
{
    // A pad plugged in during play steers at once.
    const SDL_JoystickID first = Plug();
    const SDL_JoystickID second = Plug();
    EXPECT_EQ(Button(second, SDL_GAMEPAD_BUTTON_DPAD_RIGHT, true), Glyph::None);
    ExpectSpeed(0, 0, "the second pad waits while the first is there");
    EXPECT_EQ(Button(first, SDL_GAMEPAD_BUTTON_DPAD_LEFT, true), Glyph::None);
    ExpectSpeed(-1, 0, "the first pad plays");

    // Pulling out the pad in use pauses the game, and the next pad takes over.
    Unplug(first);
    EXPECT_EQ(Step(), Glyph::PlayPause);
    ExpectSpeed(1, 0, "the second pad's held cross");
    EXPECT_EQ(Step(), Glyph::None);
    EXPECT_EQ(Button(second, SDL_GAMEPAD_BUTTON_DPAD_RIGHT, false), Glyph::None);

    // The keyboard's player loses nothing when a pad nobody used goes.
    Key(Keys::Right);
    EXPECT_EQ(Step(), Glyph::None);
    Unplug(second);
    EXPECT_EQ(Step(), Glyph::None);
    ExpectSpeed(1, 0, "the keyboard still steers");
    Key(Keys::Right, false);
    EXPECT_EQ(Step(), Glyph::None);
}

} // namespace
} // namespace TorvelTest
