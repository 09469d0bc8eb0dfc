// A framework source that wrongly depends on the game.
#include "WindowsPhoneTorvelGlimo/Def.h"
