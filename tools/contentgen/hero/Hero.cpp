#include "Generators.h"

namespace contentgen {

// Placeholder until this part of the art is drawn: replace with the real generator.
void makeHero(const Output&) {}

} // namespace contentgen
