#pragma once

#include "WindowsPhoneTorvelGlimo/Decor.h"

#include <string>

namespace Replay {

// The lines of a frame-by-frame trace. The replay and the game driver write the
// same lines for every step of a mission, so a difference between the model of
// the game and the game itself shows as the first line that differs.

// After a step that left the mission running: the hero's place, gesture and pickups.
std::string TraceStep(const std::string& script, int step, const WindowsPhoneTorvelGlimo::Decor& world);
// The step that ended the mission: its result and where and how the hero stood.
std::string TraceEnd(const std::string& script, int step, int term, int heroAction,
                     WindowsPhoneTorvelGlimo::TinyPoint heroPos);

} // namespace Replay
