// The process-wide input record, driven directly through its writers.
#include "Microsoft/Xna/Framework/Input/GamePad.h"
#include "Microsoft/Xna/Framework/Input/Keyboard.h"
#include "Microsoft/Xna/Framework/Input/Mouse.h"
#include "Microsoft/Xna/Framework/Input/Touch/TouchPanel.h"
#include "XELO/Internal/Input/InputManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Input;
using namespace Microsoft::Xna::Framework::Input::Touch;
using XELO::Internal::Input::GamePadAxis;
using XELO::Internal::Input::GamePadButton;
using XELO::Internal::Input::InputManager;
using XELO::Internal::Input::MouseButton;

TEST(InputState, KeysStayDownUntilReleasedAndSnapshotsAreCopies)
{
    InputManager::SetKeyState(Keys::A, true);
    InputManager::SetKeyState(Keys::Left, true);
    // Taken between the two writes, this snapshot must go on showing A as held after the record
    // itself has released it.
    const KeyboardState held = Keyboard::GetState();

    InputManager::SetKeyState(Keys::A, false);
    const KeyboardState later = Keyboard::GetState();

    EXPECT_TRUE(held.IsKeyDown(Keys::A));
    EXPECT_TRUE(held.IsKeyDown(Keys::Left));
    EXPECT_FALSE(held.IsKeyUp(Keys::A));
    std::vector<Keys> keys = held.GetPressedKeys();
    // Sorting by enum value makes the comparison independent of the order in which the keys are
    // returned.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<Keys>{Keys::Left, Keys::A}));

    EXPECT_TRUE(later.IsKeyUp(Keys::A));
    EXPECT_TRUE(later.IsKeyDown(Keys::Left));
    EXPECT_EQ(later.GetPressedKeys().size(), 1u);
}

TEST(InputState, MouseButtonsPositionAndWheelAccumulate)
{
    // Reads the record before any write, so this test depends on starting with no button down, and
    // further on with a wheel total of zero.
    EXPECT_EQ(Mouse::GetState().getLeftButtonProperty(), ButtonState::Released);
    // A negative coordinate is stored as it is, not clamped to the window.
    InputManager::SetMousePosition(12, -3);
    InputManager::SetMouseButtonState(MouseButton::Right, ButtonState::Pressed);
    // A button value of 7 must not end up in another button's slot. Left and middle are checked
    // below to be still released.
    InputManager::SetMouseButtonState(static_cast<MouseButton>(7), ButtonState::Pressed);
    // Deltas are added up, not stored over each other: 120 - 360 = -240.
    InputManager::AddScrollWheelDelta(120);
    InputManager::AddScrollWheelDelta(-360);

    const MouseState state = Mouse::GetState();
    EXPECT_EQ(state.getXProperty(), 12);
    EXPECT_EQ(state.getYProperty(), -3);
    EXPECT_EQ(state.getRightButtonProperty(), ButtonState::Pressed);
    EXPECT_EQ(state.getLeftButtonProperty(), ButtonState::Released);
    EXPECT_EQ(state.getMiddleButtonProperty(), ButtonState::Released);
    EXPECT_EQ(state.getScrollWheelValueProperty(), -240);
}

TEST(InputState, GamePadReadsOnlyWhenConnectedAndDisconnectReleasesEverything)
{
    // Written while the pad is not connected. The record takes the press, but reading the pad
    // reports it as released until the connection is made.
    InputManager::SetGamePadButtonState(PlayerIndex::Two, GamePadButton::Back, ButtonState::Pressed);
    EXPECT_FALSE(GamePad::GetState(PlayerIndex::Two).getIsConnectedProperty());
    EXPECT_EQ(GamePad::GetState(PlayerIndex::Two).getButtonsProperty().getBackProperty(), ButtonState::Released);

    InputManager::SetGamePadConnection(PlayerIndex::Two, true);
    // Sticks are limited to -1..1 and triggers to 0..1. So 3.0 becomes 1.0, -0.25 passes
    // unchanged, and the trigger values -0.5 and 2.0 become 0.0 and 1.0.
    InputManager::SetGamePadAxisValue(PlayerIndex::Two, GamePadAxis::LeftThumbstickX, 3.0f);
    InputManager::SetGamePadAxisValue(PlayerIndex::Two, GamePadAxis::RightThumbstickY, -0.25f);
    InputManager::SetGamePadAxisValue(PlayerIndex::Two, GamePadAxis::LeftTrigger, -0.5f);
    InputManager::SetGamePadAxisValue(PlayerIndex::Two, GamePadAxis::RightTrigger, 2.0f);
    GamePadState pad = GamePad::GetState(PlayerIndex::Two);
    EXPECT_TRUE(pad.getIsConnectedProperty());
    // A press that arrived before the connection is kept with the record.
    EXPECT_EQ(pad.getButtonsProperty().getBackProperty(), ButtonState::Pressed);
    EXPECT_FLOAT_EQ(pad.getLeftThumbstickProperty().X, 1.0f);
    EXPECT_FLOAT_EQ(pad.getRightThumbstickProperty().Y, -0.25f);
    EXPECT_FLOAT_EQ(pad.getLeftTriggerProperty(), 0.0f);
    EXPECT_FLOAT_EQ(pad.getRightTriggerProperty(), 1.0f);
    // Connecting one player's pad must leave the others' alone.
    EXPECT_FALSE(GamePad::GetState(PlayerIndex::One).getIsConnectedProperty());

    // The pad is connected again before reading because a disconnected pad reads as released
    // anyway. Only after reconnecting can one tell that the button and axis values were really
    // cleared and not just hidden.
    InputManager::SetGamePadConnection(PlayerIndex::Two, false);
    InputManager::SetGamePadConnection(PlayerIndex::Two, true);
    pad = GamePad::GetState(PlayerIndex::Two);
    EXPECT_EQ(pad.getButtonsProperty().getBackProperty(), ButtonState::Released);
    EXPECT_FLOAT_EQ(pad.getLeftThumbstickProperty().X, 0.0f);
    EXPECT_FLOAT_EQ(pad.getRightTriggerProperty(), 0.0f);
}

TEST(InputState, InvalidPlayerIndexAndButtonAreIgnored)
{
    // The values just past either end of the four players, 4 after Four and -1 before One. Both
    // writing and reading with them have to be harmless.
    const auto outside = static_cast<PlayerIndex>(4);
    const auto negative = static_cast<PlayerIndex>(-1);
    InputManager::SetGamePadConnection(outside, true);
    InputManager::SetGamePadConnection(negative, true);
    InputManager::SetGamePadButtonState(outside, GamePadButton::A, ButtonState::Pressed);
    InputManager::SetGamePadAxisValue(negative, GamePadAxis::LeftTrigger, 1.0f);
    EXPECT_FALSE(GamePad::GetState(outside).getIsConnectedProperty());
    EXPECT_FALSE(GamePad::GetState(negative).getIsConnectedProperty());

    // Player four is connected first, since otherwise every button would read as released whatever
    // the write had done.
    InputManager::SetGamePadConnection(PlayerIndex::Four, true);
    InputManager::SetGamePadButtonState(PlayerIndex::Four, static_cast<GamePadButton>(14), ButtonState::Pressed);
    const GamePadButtons buttons = GamePad::GetState(PlayerIndex::Four).getButtonsProperty();
    EXPECT_EQ(buttons.getAProperty(), ButtonState::Released);
    EXPECT_EQ(buttons.getDPadRightProperty(), ButtonState::Released);
}

namespace {

// One row of a sequence, not a case of its own: each row starts from the touches that the rows
// before it left behind.
struct TouchStep {
    const char* what;
    // Writes before the snapshot: id, state; id 0 means no write.
    int id;
    // Not used when the id is 0. Such rows hold Invalid as a filler.
    TouchLocationState state;
    // The snapshot expected after the write, as (id, state) pairs.
    std::vector<std::pair<int, TouchLocationState>> expected;
};

// Not a plain getter: each call takes a new snapshot, which turns Pressed into Moved and drops
// touches already reported as Released. Positions are left out, so the rows can be compared by id
// and state alone.
std::vector<std::pair<int, TouchLocationState>> Snapshot()
{
    std::vector<std::pair<int, TouchLocationState>> result;
    for (const TouchLocation& touch : TouchPanel::GetState()) {
        result.emplace_back(touch.getIdProperty(), touch.getStateProperty());
    }
    return result;
}

} // namespace

TEST(InputState, TouchPressAndReleaseAreEachReportedInExactlyOneSnapshot)
{
    using S = TouchLocationState;
    // Finger 1 shows the normal course: Pressed once, Moved while held without any event, Released
    // once, then gone. Id 7 is first written as Released, and it still appears in one snapshot
    // before it disappears in the next row. Finger 5 stays down meanwhile, which shows that one
    // finger's release does not disturb another.
    const std::vector<TouchStep> steps = {
        {"press", 1, S::Pressed, {{1, S::Pressed}}},
        {"held without events", 0, S::Invalid, {{1, S::Moved}}},
        {"second finger", 5, S::Pressed, {{1, S::Moved}, {5, S::Pressed}}},
        {"first lifts", 1, S::Released, {{1, S::Released}, {5, S::Moved}}},
        {"first gone", 0, S::Invalid, {{5, S::Moved}}},
        {"down and up between snapshots", 7, S::Released, {{5, S::Moved}, {7, S::Released}}},
        {"move", 5, S::Moved, {{5, S::Moved}}},
        {"last lifts", 5, S::Released, {{5, S::Released}}},
        {"empty", 0, S::Invalid, {}},
    };
    for (const TouchStep& step : steps) {
        // Rows without a write test what taking a snapshot does by itself.
        if (step.id != 0) {
            InputManager::SetTouchState(step.id, step.state, Vector2(1.5f, 2.5f));
        }
        // Exactly one snapshot per row. A second call would use up the states that the next row
        // expects.
        EXPECT_EQ(Snapshot(), step.expected) << step.what;
    }
}

TEST(InputState, TouchIdsAreReportedInAscendingOrderWithTheirPositions)
{
    // Written with the higher id first, so the ascending order cannot come from the order of
    // arrival. The fractions show that positions are not cut to whole numbers.
    InputManager::SetTouchState(3, TouchLocationState::Pressed, Vector2(30.25f, 31.0f));
    InputManager::SetTouchState(2, TouchLocationState::Pressed, Vector2(20.0f, 21.75f));
    const TouchCollection touches = TouchPanel::GetState();
    ASSERT_EQ(touches.getCountProperty(), 2);
    EXPECT_EQ(touches[0].getIdProperty(), 2);
    EXPECT_EQ(touches[0].getPositionProperty(), Vector2(20.0f, 21.75f));
    EXPECT_EQ(touches[1].getIdProperty(), 3);
    EXPECT_EQ(touches[1].getPositionProperty(), Vector2(30.25f, 31.0f));
}

TEST(InputState, TouchCollectionIndexPastTheEndThrows)
{
    // The count of 1 expected below holds only if no touch is on record when the test starts.
    // Index 1 is then the first one out of range.
    InputManager::SetTouchState(1, TouchLocationState::Pressed, Vector2());
    const TouchCollection touches = TouchPanel::GetState();
    ASSERT_EQ(touches.getCountProperty(), 1);
    EXPECT_FALSE(touches.empty());
    try {
        (void)touches[1];
        // Reached only when the access did not throw. Without it, the test would pass without
        // having checked anything.
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        // The exact text is part of what is tested, so rewording the message means changing it
        // here too.
        EXPECT_STREQ(e.what(), "TouchCollection index out of range");
    }
    // A default-constructed collection is empty, so even index 0 is out of range.
    EXPECT_THROW((void)TouchCollection()[0], std::out_of_range);
    // The capabilities report no connected panel even though a touch is on record at this point.
    EXPECT_FALSE(TouchPanel::GetCapabilities().getIsConnectedProperty());
}

// A quick click begins and ends between two reads of the mouse: its press is
// still shown once, where it was made, and a held button reads as before.
TEST(InputState, AClickBetweenTwoSnapshotsIsShownOnceWhereItWasMade)
{
    // The pointer moves on before the button is let go, so the place of the press (40, 50) and the
    // current place (300, 200) can be told apart.
    InputManager::SetMousePosition(40, 50);
    InputManager::SetMouseButtonState(MouseButton::Left, ButtonState::Pressed);
    InputManager::SetMousePosition(300, 200);
    InputManager::SetMouseButtonState(MouseButton::Left, ButtonState::Released);

    // The first read after the click shows the press at its own position, although the button is
    // already up and the pointer elsewhere. This read uses it up, and the next one returns to the
    // current state.
    const MouseState click = Mouse::GetState();
    EXPECT_EQ(click.getLeftButtonProperty(), ButtonState::Pressed);
    EXPECT_EQ(click.getXProperty(), 40);
    EXPECT_EQ(click.getYProperty(), 50);
    const MouseState after = Mouse::GetState();
    EXPECT_EQ(after.getLeftButtonProperty(), ButtonState::Released);
    EXPECT_EQ(after.getXProperty(), 300);

    // This press is read while the button is still held, so it counts as shown. The release that
    // follows is then visible at once, with no extra Pressed snapshot in between.
    InputManager::SetMouseButtonState(MouseButton::Left, ButtonState::Pressed);
    EXPECT_EQ(Mouse::GetState().getLeftButtonProperty(), ButtonState::Pressed);
    EXPECT_EQ(Mouse::GetState().getLeftButtonProperty(), ButtonState::Pressed);
    InputManager::SetMouseButtonState(MouseButton::Left, ButtonState::Released);
    EXPECT_EQ(Mouse::GetState().getLeftButtonProperty(), ButtonState::Released);
}
