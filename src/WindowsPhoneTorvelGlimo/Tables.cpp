#include "WindowsPhoneTorvelGlimo/Tables.h"

namespace WindowsPhoneTorvelGlimo {
} // namespace WindowsPhoneTorvelGlimo
