/*
 * Creates virtual joysticks in SDL and, after each plug, unplug, button or axis change, pumps
 * SDL's events into the input bridge before the call returns. A test therefore changes a pad and
 * can look at the result at once, without running a loop of its own. The joystick id returned by
 * plugging is the key for later calls, and pads still plugged in are removed on destruction.
 */
#pragma once

// SDL's virtual joysticks standing in for real game pads, fed through the input
// bridge as the host's loop feeds it.

#include "XELO/Internal/Input/SdlInputBridge.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace TestSupport {

class VirtualPads {
  public:
    VirtualPads()
    {
        // Set before the subsystem starts: SDL otherwise ignores joystick input while no window of
        // the process has focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        available_ = XELO::Internal::Input::SdlInputBridge::EnsureGamePadSubsystem();
    }
    ~VirtualPads()
    {
        // Unplug erases the entry it closes, which is what ends this loop.
        while (!joysticks_.empty()) {
            Unplug(SDL_GetJoystickID(joysticks_.back()));
        }
    }
    VirtualPads(const VirtualPads&) = delete;
    VirtualPads& operator=(const VirtualPads&) = delete;

    bool Available() const { return available_; }

    // Plugs in a pad; the helper keeps its own joystick handle to move its buttons.
    SDL_JoystickID Plug(const char* name = "test pad")
    {
        SDL_VirtualJoystickDesc desc;
        // Zeroes the whole struct and records its size as the version, so it must come before the
        // fields are filled in.
        SDL_INIT_INTERFACE(&desc);
        desc.type = SDL_JOYSTICK_TYPE_GAMEPAD;
        desc.naxes = SDL_GAMEPAD_AXIS_COUNT;
        desc.nbuttons = SDL_GAMEPAD_BUTTON_COUNT;
        desc.name = name;
        const SDL_JoystickID id = SDL_AttachVirtualJoystick(&desc);
        EXPECT_NE(id, 0u) << SDL_GetError();
        SDL_Joystick* joystick = SDL_OpenJoystick(id);
        EXPECT_NE(joystick, nullptr) << SDL_GetError();
        joysticks_.push_back(joystick);
        Drain();
        return id;
    }

    void Unplug(SDL_JoystickID id)
    {
        for (auto it = joysticks_.begin(); it != joysticks_.end(); ++it) {
            if (SDL_GetJoystickID(*it) == id) {
                SDL_CloseJoystick(*it);
                // Erasing invalidates the iterator, hence the break straight after.
                joysticks_.erase(it);
                break;
            }
        }
        EXPECT_TRUE(SDL_DetachVirtualJoystick(id)) << SDL_GetError();
        Drain();
    }

    SDL_Joystick* Handle(SDL_JoystickID id) const
    {
        for (SDL_Joystick* joystick : joysticks_) {
            if (SDL_GetJoystickID(joystick) == id) {
                return joystick;
            }
        }
        return nullptr;
    }

    void SetButton(SDL_JoystickID id, SDL_GamepadButton button, bool down)
    {
        EXPECT_TRUE(SDL_SetJoystickVirtualButton(Handle(id), button, down)) << SDL_GetError();
        Drain();
    }
    // push: -1 ... 1 of the axis' travel.
    void SetAxis(SDL_JoystickID id, SDL_GamepadAxis axis, double push)
    {
        // A push of 0.5 gives 16383, the fraction being cut off; -1 gives -32767.
        EXPECT_TRUE(SDL_SetJoystickVirtualAxis(Handle(id), axis, static_cast<Sint16>(push * 32767))) << SDL_GetError();
        Drain();
    }

    // What the host's loop does every frame.
    static void Drain()
    {
        SDL_UpdateJoysticks();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            XELO::Internal::Input::SdlInputBridge::ProcessEvent(event);
        }
    }

  private:
    std::vector<SDL_Joystick*> joysticks_;
    bool available_ = false;
};

} // namespace TestSupport
