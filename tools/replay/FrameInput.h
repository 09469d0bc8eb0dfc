#pragma once

#include "WindowsPhoneTorvelGlimo/Def.h"

#include <string>
#include <vector>

namespace Replay {

// What the input pad hands to the world in one update: the steering, the held
// key bits and the button released in that update.
struct FrameInput {
    int steerX = 0;
    int steerY = 0;
    int keys = 0;
    WindowsPhoneTorvelGlimo::Def::ButtonGlyph button = WindowsPhoneTorvelGlimo::Def::ButtonGlyph::None;
};

// One line of a script: the same input for count steps.
struct ScriptRun {
    int line = 0;
    int count = 0;
    FrameInput input;
};

// A script is plain text, one run per line:
//     COUNT DX DY [jump] [down] [action]   # comment
// DX and DY are -1, 0 or 1; "action" (or "press=PlayAction") lets the action
// button go on the step, which a player does once, after holding it on the step
// before: its run has a count of 1 and never follows another. Only what the game
// can be given is read: no "fire", no other button let go. Blank lines and
// everything after "#" are ignored. A malformed line throws std::runtime_error
// naming it.
std::vector<ScriptRun> ParseScript(const std::string& text);

} // namespace Replay
