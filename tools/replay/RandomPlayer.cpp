#include "RandomPlayer.h"

namespace Replay {

using WindowsPhoneTorvelGlimo::Def;

FrameInput RandomPlayer::Next()
{
    if (left == 0) {
        left = random.Next(1, 31);
        // Mostly walking somewhere, as a player does; looking up and down is rarer.
        held.steerX = random.Next(10) < 7 ? (random.Next(2) == 0 ? -1 : 1) : 0;
        held.steerY = random.Next(10) < 2 ? (random.Next(2) == 0 ? -1 : 1) : 0;
        held.keys = 0;
        if (random.Next(10) < 3) {
            held.keys |= Def::KEY_JUMP;
        }
        if (random.Next(10) < 1) {
            held.keys |= Def::KEY_DOWN;
        }
    }
    left--;
    FrameInput input = held;
    // A button is released for one update only.
    input.button = random.Next(20) == 0 ? Def::ButtonGlyph::PlayAction : Def::ButtonGlyph::None;
    return input;
}

} // namespace Replay
