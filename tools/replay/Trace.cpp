/*
 * Formats the hero's state after a step as one line of text, without a line break, which the
 * caller adds.
 */
#include "Trace.h"

#include <cstdio>

namespace Replay {

std::string TraceStep(const std::string& script, int step, const WindowsPhoneTorvelGlimo::Decor& world)
{
    char line[160];
    std::snprintf(line, sizeof(line), " step=%d pos=%d,%d action=%d treasures=%d keys=%d", step,
                  world.m_glimoPos.X, world.m_glimoPos.Y, world.m_glimoAction, world.m_nbTresor, world.m_glimoCle);
    // The script name is joined outside the fixed buffer, so its length cannot cut the figures
    // short.
    return script + line;
}

std::string TraceEnd(const std::string& script, int step, int term, int heroAction,
                     WindowsPhoneTorvelGlimo::TinyPoint heroPos)
{
    char line[160];
    std::snprintf(line, sizeof(line), " step=%d end term=%d pos=%d,%d action=%d", step, term, heroPos.X, heroPos.Y,
                  heroAction);
    return script + line;
}

} // namespace Replay
