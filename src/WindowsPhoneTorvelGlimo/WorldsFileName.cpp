#include "System/String.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"

namespace WindowsPhoneTorvelGlimo {

// Apart from the reading itself, so that the mission compiler names its
// output by the same rule.
std::string Worlds::GetWorldFilename(int /*gamer*/, int rank)
{
    return System::String::Format("worlds/world{0}.txt", System::String::ToString(rank, 3, '0'));
}

} // namespace WindowsPhoneTorvelGlimo
