#pragma once

#include "WindowsPhoneTorvelGlimo/Game1.h"
#include "WindowsPhoneTorvelGlimo/TinyPoint.h"

#include <SDL3/SDL.h>

namespace Driver {

using WindowsPhoneTorvelGlimo::TinyPoint;

// How the player plays: with the keyboard (and the mouse for the menu buttons),
// or with fingers on the screen only.
enum class Hands { Keyboard, Touch };

const char* HandsName(Hands hands);

// What the player holds down during one update, in a script's terms.
struct Held {
    int steerX = 0;
    int steerY = 0;
    bool jump = false;
    // The action button, which acts when it is let go at a later update.
    bool action = false;
    friend bool operator==(const Held&, const Held&) = default;
};

// Turns what the player does into real SDL events on SDL's queue, which the
// host's own event pump hands to the framework as a player's would be: arrows,
// Left Control and Space for the keyboard player, fingers on the direction pad
// and the play buttons for the touch player. Menu buttons are clicked with the
// mouse by the one and tapped by the other. Positions are the game's logical
// ones, turned into window coordinates the way SDL sees the pointer.
class InputFeeder {
  public:
    InputFeeder(Hands hands, WindowsPhoneTorvelGlimo::Game1& game);

    Hands GetHands() const { return hands; }
    // Pushes the events that turn what is held now into held.
    void Hold(const Held& held);
    // A press or a release on a menu button at a logical point.
    void Press(TinyPoint logical);
    void Release(TinyPoint logical);
    // The middle of a button of the current screen, in logical coordinates.
    TinyPoint ButtonMiddle(WindowsPhoneTorvelGlimo::Def::ButtonGlyph glyph) const;

  private:
    void Key(SDL_Keycode key, bool down);
    void Finger(SDL_FingerID finger, TinyPoint logical, SDL_EventType type);
    void MouseButton(TinyPoint logical, bool down);
    void Push(SDL_Event& event);
    SDL_FPoint ToWindow(TinyPoint logical) const;
    TinyPoint PadPoint(int steerX, int steerY) const;

    Hands hands;
    WindowsPhoneTorvelGlimo::Game1& game;
    Held current;
};

} // namespace Driver
