#include "Generators.h"

namespace contentgen {

// Placeholder until this part of the art is drawn: replace with the real generator.
void makeDecor(const Output&) {}

} // namespace contentgen
