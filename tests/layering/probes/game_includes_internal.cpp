// Must not compile: built as a game source, it cannot see the framework's internals.
#include "XELO/Internal/Input/InputManager.h"
