/*
 * Compares what the player should hold now with what was held after the last call, and queues SDL
 * events for the difference. Hold sends those changes through Key or Finger, while Press and
 * Release send a menu press to Finger or MouseButton, depending on hands. Finger and mouse
 * positions pass through ToWindow, and every event leaves through Push, which throws when SDL does
 * not take it. The only state that changes is current, written by Hold alone, so the caller has to
 * pair each Press with its own Release.
 */
#include "InputFeeder.h"

#include <stdexcept>
#include <string>

namespace Driver {

using Glyph = WindowsPhoneTorvelGlimo::Def::ButtonGlyph;

namespace {

// One finger for each thing a thumb holds, and one for the menu taps.
constexpr SDL_FingerID PadFinger = 1;
// Separate ids let the pad, jump and action fingers be down at the same time.
constexpr SDL_FingerID JumpFinger = 2;
constexpr SDL_FingerID ActionFinger = 3;
constexpr SDL_FingerID MenuFinger = 4;
constexpr SDL_TouchID Screen = 1;
// Where the thumb sits on the pad: well past its dead zone, well inside its square.
constexpr int PadReach = 60;

} // namespace

const char* HandsName(Hands hands)
{
    return hands == Hands::Keyboard ? "keyboard" : "touch";
}

InputFeeder::InputFeeder(Hands playerHands, WindowsPhoneTorvelGlimo::Game1& playedGame)
    : hands(playerHands), game(playedGame)
{
}

void InputFeeder::Push(SDL_Event& event)
{
    // SDL copies the event into its queue, so callers can pass a local one. The result is also
    // false when an event filter drops the event, and that throws too.
    if (!SDL_PushEvent(&event)) {
        throw std::runtime_error(std::string("SDL_PushEvent failed: ") + SDL_GetError());
    }
}

SDL_FPoint InputFeeder::ToWindow(TinyPoint logical) const
{
    // Without a renderer the logical point is returned unchanged.
    SDL_Renderer* renderer = game.getGraphicsDeviceProperty().GetRendererInternal();
    SDL_FPoint window{static_cast<float>(logical.X), static_cast<float>(logical.Y)};
    // The middle of the logical pixel, so that the way back truncates onto it.
    if (renderer != nullptr) {
        // At a scale of 2, logical x 100 goes out as 100.5 * 2 = 201, which comes back as 100.5
        // and truncates to 100.
        SDL_RenderCoordinatesToWindow(renderer, static_cast<float>(logical.X) + 0.5f,
                                      static_cast<float>(logical.Y) + 0.5f, &window.x, &window.y);
    }
    return window;
}

TinyPoint InputFeeder::ButtonMiddle(Glyph glyph) const
{
    const WindowsPhoneTorvelGlimo::TinyRect r = game.getInputPadProperty().GetButtonRect(glyph);
    // Integer division: edges 10 and 31 give 20.
    return TinyPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

TinyPoint InputFeeder::PadPoint(int steerX, int steerY) const
{
    const TinyPoint centre = game.getInputPadProperty().getPadCenterProperty();
    // Up is negative y: steering (1, -1) around a centre of (100, 380) gives (160, 320).
    return TinyPoint{centre.X + steerX * PadReach, centre.Y + steerY * PadReach};
}

void InputFeeder::Key(SDL_Keycode key, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_EVENT_KEY_DOWN : SDL_EVENT_KEY_UP;
    event.key.windowID = SDL_GetWindowID(game.getGraphicsDeviceProperty().GetWindowInternal());
    event.key.key = key;
    event.key.scancode = SDL_GetScancodeFromKey(key, nullptr);
    event.key.down = down;
    Push(event);
}

void InputFeeder::Finger(SDL_FingerID finger, TinyPoint logical, SDL_EventType type)
{
    SDL_Window* window = game.getGraphicsDeviceProperty().GetWindowInternal();
    int width = 1;
    int height = 1;
    // The size divides the position below, so a zero must not get through.
    if (window == nullptr || !SDL_GetWindowSize(window, &width, &height) || width <= 0 || height <= 0) {
        throw std::runtime_error("the game has no window to touch");
    }
    const SDL_FPoint at = ToWindow(logical);
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchID = Screen;
    event.tfinger.fingerID = finger;
    // SDL gives finger positions as fractions of the window, unlike mouse positions: x 400 in a
    // window 800 wide becomes 0.5.
    event.tfinger.x = at.x / static_cast<float>(width);
    event.tfinger.y = at.y / static_cast<float>(height);
    event.tfinger.pressure = type == SDL_EVENT_FINGER_UP ? 0.0f : 1.0f;
    event.tfinger.windowID = SDL_GetWindowID(window);
    Push(event);
}

void InputFeeder::Hold(const Held& held)
{
    if (held == current) {
        return;
    }
    if (hands == Hands::Keyboard) {
        // Each direction is a key of its own, so turning from steerX 1 to -1 changes two rows:
        // Left goes down, then Right comes up, within the same call.
        const struct {
            bool was;
            bool is;
            SDL_Keycode key;
        } keys[] = {
            {current.steerX < 0, held.steerX < 0, SDLK_LEFT}, {current.steerX > 0, held.steerX > 0, SDLK_RIGHT},
            {current.steerY < 0, held.steerY < 0, SDLK_UP},   {current.steerY > 0, held.steerY > 0, SDLK_DOWN},
            {current.jump, held.jump, SDLK_LCTRL},            {current.action, held.action, SDLK_SPACE},
        };
        for (const auto& k : keys) {
            if (k.was != k.is) {
                Key(k.key, k.is);
            }
        }
    } else {
        // One finger serves all directions. It goes down when steering starts, slides while any
        // steering remains, and lifts when both axes are back to 0.
        const bool padWas = current.steerX != 0 || current.steerY != 0;
        const bool padIs = held.steerX != 0 || held.steerY != 0;
        const TinyPoint pad = PadPoint(held.steerX, held.steerY);
        if (padIs) {
            Finger(PadFinger, pad, padWas ? SDL_EVENT_FINGER_MOTION : SDL_EVENT_FINGER_DOWN);
        } else if (padWas) {
            // Lifted where it last was, since the new steering is (0, 0) and would give the pad's
            // centre.
            Finger(PadFinger, PadPoint(current.steerX, current.steerY), SDL_EVENT_FINGER_UP);
        }
        const struct {
            bool was;
            bool is;
            SDL_FingerID finger;
            Glyph button;
        } buttons[] = {
            {current.jump, held.jump, JumpFinger, Glyph::PlayJump},
            {current.action, held.action, ActionFinger, Glyph::PlayAction},
        };
        for (const auto& b : buttons) {
            if (b.was != b.is) {
                Finger(b.finger, ButtonMiddle(b.button), b.is ? SDL_EVENT_FINGER_DOWN : SDL_EVENT_FINGER_UP);
            }
        }
    }
    // Stored only after every push has succeeded; if one throws, the next call still compares with
    // the old state.
    current = held;
}

void InputFeeder::MouseButton(TinyPoint logical, bool down)
{
    const SDL_FPoint at = ToWindow(logical);
    SDL_Event event{};
    event.type = down ? SDL_EVENT_MOUSE_BUTTON_DOWN : SDL_EVENT_MOUSE_BUTTON_UP;
    event.button.windowID = SDL_GetWindowID(game.getGraphicsDeviceProperty().GetWindowInternal());
    event.button.button = SDL_BUTTON_LEFT;
    event.button.down = down;
    event.button.clicks = 1;
    event.button.x = at.x;
    event.button.y = at.y;
    Push(event);
}

void InputFeeder::Press(TinyPoint logical)
{
    // Menu presses leave current alone, so they do not disturb what Hold is keeping down.
    if (hands == Hands::Touch) {
        Finger(MenuFinger, logical, SDL_EVENT_FINGER_DOWN);
    } else {
        MouseButton(logical, true);
    }
}

void InputFeeder::Release(TinyPoint logical)
{
    if (hands == Hands::Touch) {
        Finger(MenuFinger, logical, SDL_EVENT_FINGER_UP);
    } else {
        MouseButton(logical, false);
    }
}

} // namespace Driver
