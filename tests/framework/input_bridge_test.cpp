// SDL events handed to the bridge, read back through the public input classes.
#include "Microsoft/Xna/Framework/Input/Keyboard.h"
#include "Microsoft/Xna/Framework/Input/Mouse.h"
#include "Microsoft/Xna/Framework/Input/Touch/TouchPanel.h"
#include "XELO/Internal/Input/InputManager.h"
#include "XELO/Internal/Input/SdlInputBridge.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <optional>

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Input;
using namespace Microsoft::Xna::Framework::Input::Touch;
using XELO::Internal::Input::SdlInputBridge;

namespace {

// An offscreen 800 × 480 window whose renderer presents the given logical size.
class InputBridgeTest : public ::testing::Test {
  protected:
    // gtest skips the test body when a fatal assertion fails in here, but still runs TearDown,
    // which must therefore cope with a fixture that is only half built.
    void SetUp() override
    {
        // The input record is shared by the whole process, so what an earlier test left behind
        // would show up here. The wheel test, for one, expects its first step to read exactly
        // -120, which holds only from a total of zero.
        XELO::Internal::Input::InputManager::Reset();
        Open(800, 480);
    }

    // The ASSERT macros return from this function alone, not from its caller. SetUp calls it last,
    // so nothing there goes on to use a missing window or renderer.
    void Open(int logicalWidth, int logicalHeight)
    {
        // The hints have to be set before SDL_InitSubSystem, because SDL picks its video driver
        // during that call. With the offscreen driver the tests need no display.
        SDL_SetHint(SDL_HINT_VIDEO_DRIVER, "offscreen");
        // Mesa, loaded for EGL and unloaded again, leaves leaks that cannot be
        // told apart from ours; this test needs no GL at all.
        SDL_SetHint(SDL_HINT_EGL_LIBRARY, "libtorvel-no-egl.so");
        SDL_SetHint(SDL_HINT_OPENGL_LIBRARY, "libtorvel-no-gl.so");
        ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
        // The window size is the base for the numbers expected below: finger fractions are
        // multiplied by 800 and 480, and mouse positions are scaled from this size to the logical
        // one.
        window = SDL_CreateWindow("input", 800, 480, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, "software");
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        // With a logical size equal to the window's, the scale is 1 and there are no bars, so
        // window coordinates come through unchanged. Any other size makes the renderer convert
        // them.
        ASSERT_TRUE(SDL_SetRenderLogicalPresentation(renderer, logicalWidth, logicalHeight,
                                                     SDL_LOGICAL_PRESENTATION_LETTERBOX));
    }

    void TearDown() override
    {
        // The renderer belongs to the window, so it goes first. Either pointer is still null when
        // Open stopped at an earlier assertion.
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        // Balances the SDL_InitSubSystem call in Open, as SDL counts how often a subsystem was
        // started.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Hands the event straight to the bridge instead of pushing it on SDL's queue, so its effect
    // can be read as soon as the call returns. The other helpers work the same way.
    static void Key(Uint32 type, SDL_Keycode key, bool repeat = false)
    {
        SDL_Event event{};
        event.type = type;
        event.key.key = key;
        event.key.down = type == SDL_EVENT_KEY_DOWN;
        event.key.repeat = repeat;
        SdlInputBridge::ProcessEvent(event);
    }

    // The window id tells the bridge which window the position refers to. Where no window is
    // found, the coordinates are left unscaled, as the last test in this file checks.
    void MouseButton(Uint32 type, Uint8 button, float x, float y) const
    {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(window);
        event.button.button = button;
        event.button.down = type == SDL_EVENT_MOUSE_BUTTON_DOWN;
        event.button.x = x;
        event.button.y = y;
        SdlInputBridge::ProcessEvent(event);
    }

    // No button field is filled in, so a motion can change the position but says nothing about
    // which buttons are held.
    void MouseMotion(float x, float y) const
    {
        SDL_Event event{};
        event.type = SDL_EVENT_MOUSE_MOTION;
        event.motion.windowID = SDL_GetWindowID(window);
        event.motion.x = x;
        event.motion.y = y;
        SdlInputBridge::ProcessEvent(event);
    }

    // The amount is in wheel steps, with negative values scrolling the other way. No window id is
    // needed, since only the running total is read back.
    static void Wheel(float amount)
    {
        SDL_Event event{};
        event.type = SDL_EVENT_MOUSE_WHEEL;
        event.wheel.y = amount;
        SdlInputBridge::ProcessEvent(event);
    }

    // Unlike the mouse helpers, x and y are fractions of the window from 0 to 1, not pixels: 0.5
    // across the 800 wide window is 400.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) const
    {
        SDL_Event event{};
        event.type = type;
        event.tfinger.windowID = SDL_GetWindowID(window);
        event.tfinger.fingerID = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SdlInputBridge::ProcessEvent(event);
    }

    // Both stay null until Open creates them, and TearDown relies on that to know what exists.
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

} // namespace

TEST_F(InputBridgeTest, KeycodesConvertByTheLayoutDependentKeyOnly)
{
    // An expected value of nullopt means that the key has no counterpart, so pressing it must
    // leave the list of pressed keys empty.
    struct Case {
        SDL_Keycode key;
        std::optional<Keys> expected;
    };
    // Escape and the back key share one target, so the mapping is not one to one. Keypad 5 and
    // keypad Enter must not pass for the main 5 and Enter keys.
    const Case cases[] = {
        {SDLK_Q, Keys::Q},
        {SDLK_A, Keys::A},
        {SDLK_Z, Keys::Z},
        {SDLK_0, Keys::D0},
        {SDLK_9, Keys::D9},
        {SDLK_RETURN, Keys::Enter},
        {SDLK_ESCAPE, Keys::Escape},
        {SDLK_AC_BACK, Keys::Escape},
        {SDLK_SPACE, Keys::Space},
        {SDLK_LEFT, Keys::Left},
        {SDLK_UP, Keys::Up},
        {SDLK_RIGHT, Keys::Right},
        {SDLK_DOWN, Keys::Down},
        {SDLK_F11, Keys::F11},
        {SDLK_LSHIFT, Keys::LeftShift},
        {SDLK_RSHIFT, Keys::RightShift},
        {SDLK_LCTRL, Keys::LeftControl},
        {SDLK_RCTRL, Keys::RightControl},
        {SDLK_TAB, std::nullopt},
        {SDLK_BACKSPACE, std::nullopt},
        {SDLK_KP_5, std::nullopt},
        {SDLK_KP_ENTER, std::nullopt},
        {SDLK_F10, std::nullopt},
        {SDLK_LALT, std::nullopt},
    };
    // Each round ends with the key released and the list checked to be empty, so a key that stuck
    // is reported under its own name and not first under the next one.
    for (const Case& c : cases) {
        Key(SDL_EVENT_KEY_DOWN, c.key);
        const std::vector<Keys> pressed = Keyboard::GetState().GetPressedKeys();
        if (c.expected) {
            // Comparing the whole list, not just asking for one key, also catches a keycode that
            // presses something extra.
            EXPECT_EQ(pressed, std::vector<Keys>{*c.expected}) << SDL_GetKeyName(c.key);
        } else {
            EXPECT_TRUE(pressed.empty()) << SDL_GetKeyName(c.key);
        }
        // The release is sent for keys without a counterpart too, which must pass without effect.
        Key(SDL_EVENT_KEY_UP, c.key);
        EXPECT_TRUE(Keyboard::GetState().GetPressedKeys().empty()) << SDL_GetKeyName(c.key);
    }
}

TEST_F(InputBridgeTest, RepeatedKeyDownsAreIgnoredAndTheKeyHoldsUntilKeyUp)
{
    Key(SDL_EVENT_KEY_DOWN, SDLK_A);
    Key(SDL_EVENT_KEY_DOWN, SDLK_A, true);
    Key(SDL_EVENT_KEY_DOWN, SDLK_A, true);
    EXPECT_TRUE(Keyboard::GetState().IsKeyDown(Keys::A));
    // Asking a second time shows that reading the keyboard does not use up the pressed state.
    EXPECT_TRUE(Keyboard::GetState().IsKeyDown(Keys::A));
    Key(SDL_EVENT_KEY_UP, SDLK_A);
    EXPECT_TRUE(Keyboard::GetState().IsKeyUp(Keys::A));
    // A repeat that arrives after the release must not press the key again.
    Key(SDL_EVENT_KEY_DOWN, SDLK_A, true);
    EXPECT_TRUE(Keyboard::GetState().IsKeyUp(Keys::A));
}

TEST_F(InputBridgeTest, MouseButtonsMapAndPositionsAreLogicalAndTruncated)
{
    // At scale 1 the position only loses its fraction: 400.7 becomes 400 and 240.2 becomes 240.
    // Rounding would give 401.
    MouseButton(SDL_EVENT_MOUSE_BUTTON_DOWN, SDL_BUTTON_LEFT, 400.7f, 240.2f);
    MouseState state = Mouse::GetState();
    EXPECT_EQ(state.getLeftButtonProperty(), ButtonState::Pressed);
    EXPECT_EQ(state.getXProperty(), 400);
    EXPECT_EQ(state.getYProperty(), 240);

    MouseButton(SDL_EVENT_MOUSE_BUTTON_DOWN, SDL_BUTTON_MIDDLE, 10.9f, 20.9f);
    // X1 must not be taken for one of the three buttons that are read back, so the right button is
    // checked to be still up. X moves from 10 to 11 all the same.
    MouseButton(SDL_EVENT_MOUSE_BUTTON_DOWN, SDL_BUTTON_X1, 11.0f, 21.0f);
    state = Mouse::GetState();
    EXPECT_EQ(state.getMiddleButtonProperty(), ButtonState::Pressed);
    EXPECT_EQ(state.getRightButtonProperty(), ButtonState::Released);
    // An unknown button still moves the pointer.
    EXPECT_EQ(state.getXProperty(), 11);

    // Only the left button is let go. The middle one was never released, so it still reads as
    // pressed below, next to the newly pressed right one.
    MouseButton(SDL_EVENT_MOUSE_BUTTON_UP, SDL_BUTTON_LEFT, 5.0f, 6.0f);
    MouseButton(SDL_EVENT_MOUSE_BUTTON_DOWN, SDL_BUTTON_RIGHT, 5.0f, 6.0f);
    state = Mouse::GetState();
    EXPECT_EQ(state.getLeftButtonProperty(), ButtonState::Released);
    EXPECT_EQ(state.getRightButtonProperty(), ButtonState::Pressed);
    EXPECT_EQ(state.getMiddleButtonProperty(), ButtonState::Pressed);

    // Truncation keeps the far edge inside the 800 wide area: 799.9 gives 799, where rounding
    // would give 800.
    MouseMotion(799.9f, 0.4f);
    state = Mouse::GetState();
    EXPECT_EQ(state.getXProperty(), 799);
    EXPECT_EQ(state.getYProperty(), 0);
}

TEST_F(InputBridgeTest, MousePositionFollowsAScaledLogicalPresentation)
{
    // Replaces the size set by Open with half of it, so the scale is 2: 400.7 / 2 = 200.35 gives
    // 200, and 240.2 / 2 = 120.1 gives 120.
    ASSERT_TRUE(SDL_SetRenderLogicalPresentation(renderer, 400, 240, SDL_LOGICAL_PRESENTATION_LETTERBOX));
    MouseMotion(400.7f, 240.2f);
    EXPECT_EQ(Mouse::GetState().getXProperty(), 200);
    EXPECT_EQ(Mouse::GetState().getYProperty(), 120);
}

TEST_F(InputBridgeTest, WheelAddsOneHundredTwentyPerStepTruncatedPerEvent)
{
    // The total carries over between events: -1 × 120 = -120, then 0.5 × 120 = 60 brings it to
    // -60. Each 0.004 step is worth 0.48, which truncates to 0, so the last two events change
    // nothing.
    Wheel(-1.0f);
    EXPECT_EQ(Mouse::GetState().getScrollWheelValueProperty(), -120);
    Wheel(0.5f);
    EXPECT_EQ(Mouse::GetState().getScrollWheelValueProperty(), -60);
    Wheel(0.004f);
    Wheel(0.004f);
    EXPECT_EQ(Mouse::GetState().getScrollWheelValueProperty(), -60);
}

TEST_F(InputBridgeTest, FingerLifecycleKeepsOneIdAndReportsPressAndReleaseOnce)
{
    // This id needs 40 bits and so does not fit a 32-bit int. The id the game sees has to be a
    // number of its own, not a cast of this one.
    const SDL_FingerID finger = 0xABCDEF0123ULL;
    Finger(SDL_EVENT_FINGER_DOWN, finger, 0.5f, 0.25f);

    // Each GetState call here moves the touch on: the first read reports Pressed and the next one
    // Moved, even with no event in between. An extra read would change the later expectations.
    TouchCollection first = TouchPanel::GetState();
    ASSERT_EQ(first.getCountProperty(), 1);
    const int id = first[0].getIdProperty();
    EXPECT_GE(id, 1);
    EXPECT_EQ(first[0].getStateProperty(), TouchLocationState::Pressed);
    // 0.5 × 800 = 400 and 0.25 × 480 = 120.
    EXPECT_EQ(first[0].getPositionProperty(), Vector2(400.0f, 120.0f));

    TouchCollection second = TouchPanel::GetState();
    ASSERT_EQ(second.getCountProperty(), 1);
    EXPECT_EQ(second[0].getIdProperty(), id);
    EXPECT_EQ(second[0].getStateProperty(), TouchLocationState::Moved);

    Finger(SDL_EVENT_FINGER_MOTION, finger, 0.25f, 0.5f);
    TouchCollection moved = TouchPanel::GetState();
    ASSERT_EQ(moved.getCountProperty(), 1);
    EXPECT_EQ(moved[0].getIdProperty(), id);
    EXPECT_EQ(moved[0].getPositionProperty(), Vector2(200.0f, 240.0f));

    Finger(SDL_EVENT_FINGER_UP, finger, 0.25f, 0.5f);
    TouchCollection lifted = TouchPanel::GetState();
    ASSERT_EQ(lifted.getCountProperty(), 1);
    EXPECT_EQ(lifted[0].getIdProperty(), id);
    EXPECT_EQ(lifted[0].getStateProperty(), TouchLocationState::Released);
    // The read above already reported the release, so the touch is now gone.
    EXPECT_TRUE(TouchPanel::GetState().empty());

    // The same SDL finger touching again is a new touch with a new id.
    Finger(SDL_EVENT_FINGER_DOWN, finger, 0.1f, 0.1f);
    TouchCollection again = TouchPanel::GetState();
    ASSERT_EQ(again.getCountProperty(), 1);
    EXPECT_GT(again[0].getIdProperty(), id);
}

TEST_F(InputBridgeTest, FingersNeverTouchTheMouseAndCancelIsIgnored)
{
    Finger(SDL_EVENT_FINGER_DOWN, 1, 0.5f, 0.5f);
    EXPECT_EQ(Mouse::GetState().getLeftButtonProperty(), ButtonState::Released);
    // The reset left the pointer at 0, whereas a finger at the centre leaking into the mouse would
    // put it at 400.
    EXPECT_EQ(Mouse::GetState().getXProperty(), 0);

    // Sent before the first read, so the touch still has its press to report. Had the cancel
    // counted as a lift, the state would be Released.
    Finger(SDL_EVENT_FINGER_CANCELED, 1, 0.5f, 0.5f);
    TouchCollection touches = TouchPanel::GetState();
    ASSERT_EQ(touches.getCountProperty(), 1);
    EXPECT_EQ(touches[0].getStateProperty(), TouchLocationState::Pressed);

    // The opposite direction: a click must not add a second touch. The finger reads Moved only
    // because the previous snapshot already reported its press.
    MouseButton(SDL_EVENT_MOUSE_BUTTON_DOWN, SDL_BUTTON_LEFT, 10.0f, 10.0f);
    touches = TouchPanel::GetState();
    ASSERT_EQ(touches.getCountProperty(), 1);
    EXPECT_EQ(touches[0].getStateProperty(), TouchLocationState::Moved);
}

TEST_F(InputBridgeTest, TwoFingersAreReportedByAscendingIdWhateverTheirOrder)
{
    // Ids follow the order of touching, not the size of SDL's finger id, which is why the larger
    // number 77 goes down first. Its motion comes before any read and replaces the unread press,
    // so it shows as Moved while finger 12 still shows as Pressed.
    Finger(SDL_EVENT_FINGER_DOWN, 77, 0.1f, 0.1f);
    Finger(SDL_EVENT_FINGER_DOWN, 12, 0.9f, 0.9f);
    Finger(SDL_EVENT_FINGER_MOTION, 77, 0.2f, 0.2f);
    const TouchCollection touches = TouchPanel::GetState();
    ASSERT_EQ(touches.getCountProperty(), 2);
    EXPECT_LT(touches[0].getIdProperty(), touches[1].getIdProperty());
    // Finger 77 came first, so it holds the lower id.
    EXPECT_EQ(touches[0].getStateProperty(), TouchLocationState::Moved);
    EXPECT_EQ(touches[1].getStateProperty(), TouchLocationState::Pressed);
    // The position is that of the motion, not of the first contact: 0.2 × 800 = 160 and 0.2 × 480
    // = 96.
    EXPECT_EQ(touches[0].getPositionProperty(), Vector2(160.0f, 96.0f));
}

// Uses no fixture, so the record has to be reset by hand.
TEST(InputBridgeWithoutWindow, PositionsStayInWindowSpaceWhenNoRendererExists)
{
    XELO::Internal::Input::InputManager::Reset();
    SDL_Event event{};
    event.type = SDL_EVENT_MOUSE_MOTION;
    event.motion.windowID = 0;
    event.motion.x = 33.9f;
    event.motion.y = -4.5f;
    SdlInputBridge::ProcessEvent(event);
    // Truncation goes towards zero on both sides: 33.9 gives 33 and -4.5 gives -4, where rounding
    // down would give -5. Negative positions are not clamped.
    EXPECT_EQ(Mouse::GetState().getXProperty(), 33);
    EXPECT_EQ(Mouse::GetState().getYProperty(), -4);

    // Without a window a finger position is scaled by a 1 × 1 window.
    event = SDL_Event{};
    event.type = SDL_EVENT_FINGER_DOWN;
    event.tfinger.fingerID = 9;
    event.tfinger.x = 0.75f;
    event.tfinger.y = 0.5f;
    SdlInputBridge::ProcessEvent(event);
    const TouchCollection touches = TouchPanel::GetState();
    ASSERT_EQ(touches.getCountProperty(), 1);
    // Touch positions keep their fractions, unlike the mouse's whole numbers, so 0.75 × 1 stays
    // 0.75.
    EXPECT_EQ(touches[0].getPositionProperty(), Vector2(0.75f, 0.5f));
}
