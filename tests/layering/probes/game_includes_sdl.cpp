// Must not compile: built as a game source, it cannot see SDL.
#include <SDL3/SDL.h>
