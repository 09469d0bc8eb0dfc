#pragma once
#include "Generators.h"

namespace contentgen::hero {

// backgrounds/glimoyoupie: the hero cheering, big, for the win screen.
void makeYoupie(const Output& out);

} // namespace contentgen::hero
