// Game pads through the bridge, using SDL's virtual joysticks as real pads.
#include "Microsoft/Xna/Framework/Input/GamePad.h"
#include "VirtualPads.h"
#include "XELO/Internal/Input/SdlInputBridge.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Input;
using XELO::Internal::Input::SdlInputBridge;

namespace {

// Offers two ways in. Plug and Handle work on a virtual device whose changes reach the bridge
// through SDL's queue when Drain runs; AxisEvent and ButtonEvent hand a made-up event straight to
// the bridge.
class GamePadBridgeTest : public ::testing::Test {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without
    // virtual pads.
    void SetUp() override { ASSERT_TRUE(pads.Available()) << SDL_GetError(); }

    SDL_JoystickID Plug() { return pads.Plug(); }
    void Unplug(SDL_JoystickID id) { pads.Unplug(id); }
    SDL_Joystick* Handle(SDL_JoystickID id) const { return pads.Handle(id); }
    static void Drain() { TestSupport::VirtualPads::Drain(); }

    // Skips the queue, so the new state can be read at once without Drain. The id need not belong
    // to a plugged pad, which the tests of removed and unknown pads rely on.
    static void AxisEvent(SDL_JoystickID id, SDL_GamepadAxis axis, Sint16 value)
    {
        SDL_Event event{};
        event.type = SDL_EVENT_GAMEPAD_AXIS_MOTION;
        event.gaxis.which = id;
        event.gaxis.axis = static_cast<Uint8>(axis);
        event.gaxis.value = value;
        SdlInputBridge::ProcessEvent(event);
    }

    // The button is a plain int so that tests can also send numbers outside SDL's enum. Event type
    // and `down` flag are kept in agreement.
    static void ButtonEvent(SDL_JoystickID id, int button, bool down)
    {
        SDL_Event event{};
        event.type = down ? SDL_EVENT_GAMEPAD_BUTTON_DOWN : SDL_EVENT_GAMEPAD_BUTTON_UP;
        event.gbutton.which = id;
        event.gbutton.button = static_cast<Uint8>(button);
        event.gbutton.down = down;
        SdlInputBridge::ProcessEvent(event);
    }

    // GoogleTest builds a new fixture for each test, so each one has its own set of pads.
    TestSupport::VirtualPads pads;
};

bool Connected(PlayerIndex index)
{
    return GamePad::GetState(index).getIsConnectedProperty();
}

} // namespace

// Takes the full path from device through queue to player state, for the press and for the
// release. Drain is needed after each change, before the state is read.
TEST_F(GamePadBridgeTest, BackButtonOfARealPadReachesPlayerOne)
{
    const SDL_JoystickID id = Plug();
    ASSERT_TRUE(Connected(PlayerIndex::One));

    ASSERT_TRUE(SDL_SetJoystickVirtualButton(Handle(id), SDL_GAMEPAD_BUTTON_BACK, true));
    Drain();
    EXPECT_EQ(GamePad::GetState(PlayerIndex::One).getButtonsProperty().getBackProperty(), ButtonState::Pressed);

    ASSERT_TRUE(SDL_SetJoystickVirtualButton(Handle(id), SDL_GAMEPAD_BUTTON_BACK, false));
    Drain();
    EXPECT_EQ(GamePad::GetState(PlayerIndex::One).getButtonsProperty().getBackProperty(), ButtonState::Released);
}

TEST_F(GamePadBridgeTest, SlotsAreTakenInOrderAndAFreedSlotIsReused)
{
    const SDL_JoystickID first = Plug();
    const SDL_JoystickID second = Plug();
    EXPECT_TRUE(Connected(PlayerIndex::One));
    EXPECT_TRUE(Connected(PlayerIndex::Two));
    EXPECT_FALSE(Connected(PlayerIndex::Three));

    // Left held on purpose when the pad goes, so that the later check on button A can show whether
    // the slot was cleared for the next pad.
    ButtonEvent(first, SDL_GAMEPAD_BUTTON_SOUTH, true);
    Unplug(first);
    EXPECT_FALSE(Connected(PlayerIndex::One));
    EXPECT_TRUE(Connected(PlayerIndex::Two));

    // Takes the freed first slot although the second is still in use; the pad in slot two does not
    // move up.
    const SDL_JoystickID third = Plug();
    EXPECT_TRUE(Connected(PlayerIndex::One));
    // The new pad starts with nothing held.
    EXPECT_EQ(GamePad::GetState(PlayerIndex::One).getButtonsProperty().getAProperty(), ButtonState::Released);

    // Events of the removed pad no longer reach any player.
    ButtonEvent(first, SDL_GAMEPAD_BUTTON_EAST, true);
    EXPECT_EQ(GamePad::GetState(PlayerIndex::One).getButtonsProperty().getBProperty(), ButtonState::Released);
    // The same button from the new pad does arrive, which shows that the release seen just before
    // came from the stale id and not from a dead slot.
    ButtonEvent(third, SDL_GAMEPAD_BUTTON_EAST, true);
    EXPECT_EQ(GamePad::GetState(PlayerIndex::One).getButtonsProperty().getBProperty(), ButtonState::Pressed);
    (void)second;
}

TEST_F(GamePadBridgeTest, AFifthPadFindsNoSlot)
{
    SDL_JoystickID fifth = 0;
    for (int i = 0; i < 5; ++i) {
        // Only the last id is kept: the first four pads fill the slots for players One to Four.
        fifth = Plug();
    }
    // The press must neither reach a player nor push out a pad that already has a slot.
    ButtonEvent(fifth, SDL_GAMEPAD_BUTTON_BACK, true);
    for (PlayerIndex index : {PlayerIndex::One, PlayerIndex::Two, PlayerIndex::Three, PlayerIndex::Four}) {
        EXPECT_TRUE(Connected(index));
        EXPECT_EQ(GamePad::GetState(index).getButtonsProperty().getBackProperty(), ButtonState::Released);
    }
}

TEST_F(GamePadBridgeTest, ButtonsMapByPositionAndGuideIsIgnored)
{
    const SDL_JoystickID id = Plug();
    // Pairs an SDL button number with the getter that should report it, so one loop can check the
    // whole table.
    struct Case {
        int sdl;
        ButtonState (GamePadButtons::*get)() const;
    };
    const Case cases[] = {
        {SDL_GAMEPAD_BUTTON_SOUTH, &GamePadButtons::getAProperty},
        {SDL_GAMEPAD_BUTTON_EAST, &GamePadButtons::getBProperty},
        {SDL_GAMEPAD_BUTTON_WEST, &GamePadButtons::getXProperty},
        {SDL_GAMEPAD_BUTTON_NORTH, &GamePadButtons::getYProperty},
        {SDL_GAMEPAD_BUTTON_BACK, &GamePadButtons::getBackProperty},
        {SDL_GAMEPAD_BUTTON_START, &GamePadButtons::getStartProperty},
        {SDL_GAMEPAD_BUTTON_LEFT_STICK, &GamePadButtons::getLeftStickProperty},
        {SDL_GAMEPAD_BUTTON_RIGHT_STICK, &GamePadButtons::getRightStickProperty},
        {SDL_GAMEPAD_BUTTON_LEFT_SHOULDER, &GamePadButtons::getLeftShoulderProperty},
        {SDL_GAMEPAD_BUTTON_RIGHT_SHOULDER, &GamePadButtons::getRightShoulderProperty},
        {SDL_GAMEPAD_BUTTON_DPAD_UP, &GamePadButtons::getDPadUpProperty},
        {SDL_GAMEPAD_BUTTON_DPAD_DOWN, &GamePadButtons::getDPadDownProperty},
        {SDL_GAMEPAD_BUTTON_DPAD_LEFT, &GamePadButtons::getDPadLeftProperty},
        {SDL_GAMEPAD_BUTTON_DPAD_RIGHT, &GamePadButtons::getDPadRightProperty},
    };
    // Reads the state afresh on each call and counts the pressed entries of the table. A count of
    // 1 shows that a press did not also set a second button.
    auto pressedCount = [&cases] {
        const GamePadButtons b = GamePad::GetState(PlayerIndex::One).getButtonsProperty();
        int count = 0;
        for (const Case& c : cases) {
            count += (b.*c.get)() == ButtonState::Pressed ? 1 : 0;
        }
        return count;
    };
    for (const Case& c : cases) {
        ButtonEvent(id, c.sdl, true);
        EXPECT_EQ((GamePad::GetState(PlayerIndex::One).getButtonsProperty().*c.get)(), ButtonState::Pressed) << c.sdl;
        EXPECT_EQ(pressedCount(), 1) << c.sdl;
        // Released before the next case, otherwise the count would grow from case to case.
        ButtonEvent(id, c.sdl, false);
        EXPECT_EQ(pressedCount(), 0) << c.sdl;
    }
    // The casts give the list a single type, int, so that 40, which is no named SDL button, can
    // stand beside the enum values.
    for (int ignored : {int(SDL_GAMEPAD_BUTTON_GUIDE), int(SDL_GAMEPAD_BUTTON_MISC1), 40}) {
        ButtonEvent(id, ignored, true);
        EXPECT_EQ(pressedCount(), 0) << ignored;
    }
}

// Negative values are divided by 32768 and positive ones by 32767, so both ends reach exactly 1 in
// size: -16384 gives -0.5, while 16384 gives slightly more than 0.5. The Y axes then change sign,
// because SDL counts down as positive and XNA up. A trigger below zero reads as 0.
TEST_F(GamePadBridgeTest, AxesAreNormalisedWithTheStickYFlipped)
{
    const SDL_JoystickID id = Plug();
    struct Case {
        SDL_GamepadAxis axis;
        Sint16 value;
        float expected;
    };
    const Case cases[] = {
        {SDL_GAMEPAD_AXIS_LEFTY, -32768, 1.0f},
        {SDL_GAMEPAD_AXIS_LEFTY, 32767, -1.0f},
        {SDL_GAMEPAD_AXIS_LEFTX, -32768, -1.0f},
        {SDL_GAMEPAD_AXIS_LEFTX, 32767, 1.0f},
        {SDL_GAMEPAD_AXIS_LEFTX, -16384, -0.5f},
        {SDL_GAMEPAD_AXIS_RIGHTX, 0, 0.0f},
        {SDL_GAMEPAD_AXIS_RIGHTY, 16384, -16384.0f / 32767.0f},
        {SDL_GAMEPAD_AXIS_LEFT_TRIGGER, -100, 0.0f},
        {SDL_GAMEPAD_AXIS_RIGHT_TRIGGER, 32767, 1.0f},
    };
    for (const Case& c : cases) {
        AxisEvent(id, c.axis, c.value);
        const GamePadState pad = GamePad::GetState(PlayerIndex::One);
        float got = 0.0f;
        // Picks the one reading that belongs to the axis just sent; the default case is the right
        // trigger.
        switch (c.axis) {
        case SDL_GAMEPAD_AXIS_LEFTX:
            got = pad.getLeftThumbstickProperty().X;
            break;
        case SDL_GAMEPAD_AXIS_LEFTY:
            got = pad.getLeftThumbstickProperty().Y;
            break;
        case SDL_GAMEPAD_AXIS_RIGHTX:
            got = pad.getRightThumbstickProperty().X;
            break;
        case SDL_GAMEPAD_AXIS_RIGHTY:
            got = pad.getRightThumbstickProperty().Y;
            break;
        case SDL_GAMEPAD_AXIS_LEFT_TRIGGER:
            got = pad.getLeftTriggerProperty();
            break;
        default:
            got = pad.getRightTriggerProperty();
            break;
        }
        EXPECT_FLOAT_EQ(got, c.expected) << c.axis << " " << c.value;
    }
}

// The flipped Y value again, but set on the device, so SDL's own event has to carry it to the
// bridge.
TEST_F(GamePadBridgeTest, AStickMovedOnTheRealPadArrivesThroughTheQueue)
{
    const SDL_JoystickID id = Plug();
    ASSERT_TRUE(SDL_SetJoystickVirtualAxis(Handle(id), SDL_GAMEPAD_AXIS_LEFTY, -32768));
    Drain();
    EXPECT_FLOAT_EQ(GamePad::GetState(PlayerIndex::One).getLeftThumbstickProperty().Y, 1.0f);
}

// Sends each kind of event for an id with no device behind it. The added event matters most: a pad
// that cannot be opened must not take up a slot.
TEST_F(GamePadBridgeTest, EventsOfAnUnknownPadAreIgnored)
{
    ButtonEvent(4242, SDL_GAMEPAD_BUTTON_BACK, true);
    AxisEvent(4242, SDL_GAMEPAD_AXIS_LEFTX, 32767);
    SDL_Event removed{};
    removed.type = SDL_EVENT_GAMEPAD_REMOVED;
    removed.gdevice.which = 4242;
    SdlInputBridge::ProcessEvent(removed);
    SDL_Event added{};
    added.type = SDL_EVENT_GAMEPAD_ADDED;
    added.gdevice.which = 4242;
    SdlInputBridge::ProcessEvent(added);
    for (PlayerIndex index : {PlayerIndex::One, PlayerIndex::Two, PlayerIndex::Three, PlayerIndex::Four}) {
        const GamePadState pad = GamePad::GetState(index);
        EXPECT_FALSE(pad.getIsConnectedProperty());
        EXPECT_EQ(pad.getButtonsProperty().getBackProperty(), ButtonState::Released);
    }
}

// Starts only the joystick subsystem and attaches a pad before the bridge has seen any event, the
// state of a player whose pad was plugged in before the game started.
TEST(GamePadSubsystem, TheBridgeStartsItSoAPadPluggedInBeforehandIsSeen)
{
    // Without this hint SDL drops joystick input while no window of the program has the focus, as
    // in a test run.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_JOYSTICK)) << SDL_GetError();
    SDL_VirtualJoystickDesc desc;
    SDL_INIT_INTERFACE(&desc);
    desc.type = SDL_JOYSTICK_TYPE_GAMEPAD;
    desc.naxes = SDL_GAMEPAD_AXIS_COUNT;
    desc.nbuttons = SDL_GAMEPAD_BUTTON_COUNT;
    ASSERT_NE(SDL_AttachVirtualJoystick(&desc), 0u) << SDL_GetError();
    // Shows that the game-pad subsystem is still off, so the later check can credit the bridge
    // with starting it.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_GAMEPAD), 0u);

    // Whatever the first event is, the bridge then runs the game-pad subsystem.
    SDL_Event first{};
    // A user event has nothing to do with pads, so starting the subsystem cannot depend on a pad
    // event coming first.
    first.type = SDL_EVENT_USER;
    SdlInputBridge::ProcessEvent(first);
    EXPECT_NE(SDL_WasInit(SDL_INIT_GAMEPAD), 0u);

    SDL_Event event;
    // Starting the subsystem queues an added event for the pad that was already there. It has to
    // be polled and passed on before player One counts as connected.
    while (SDL_PollEvent(&event)) {
        SdlInputBridge::ProcessEvent(event);
    }
    EXPECT_TRUE(GamePad::GetState(PlayerIndex::One).getIsConnectedProperty());
}
