#pragma once

#include "WindowsPhoneTorvelGlimo/Worlds.h"

// The readers take the number of lines to look at; the tests look at all of them.
inline int Count(const WindowsPhoneTorvelGlimo::Worlds::Lines& lines)
{
    return static_cast<int>(lines.size());
}
