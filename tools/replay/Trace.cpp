#include "Trace.h"

#include <cstdio>

namespace Replay {

std::string TraceStep(int mission, int step, const WindowsPhoneTorvelGlimo::Decor& world)
{
    char line[160];
    std::snprintf(line, sizeof(line), "mission=%d step=%d pos=%d,%d action=%d treasures=%d keys=%d", mission, step,
                  world.m_glimoPos.X, world.m_glimoPos.Y, world.m_glimoAction, world.m_nbTresor, world.m_glimoCle);
    return line;
}

std::string TraceEnd(int mission, int step, int term, int heroAction, WindowsPhoneTorvelGlimo::TinyPoint heroPos)
{
    char line[160];
    std::snprintf(line, sizeof(line), "mission=%d step=%d end term=%d pos=%d,%d action=%d", mission, step, term,
                  heroPos.X, heroPos.Y, heroAction);
    return line;
}

} // namespace Replay
