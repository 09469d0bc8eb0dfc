/*
 * Gives bounds-checked access to the touches, throwing out_of_range for an index at or past the
 * size.
 */
#include "Microsoft/Xna/Framework/Input/Touch/TouchCollection.h"

#include <stdexcept>

namespace Microsoft::Xna::Framework::Input::Touch {

TouchLocation& TouchCollection::operator[](std::size_t index)
{
    if (index >= touches.size()) {
        throw std::out_of_range("TouchCollection index out of range");
    }
    return touches[index];
}

const TouchLocation& TouchCollection::operator[](std::size_t index) const
{
    // Reuses the checked overload above; that one only reads, so casting const away changes
    // nothing.
    return const_cast<TouchCollection&>(*this)[index];
}

} // namespace Microsoft::Xna::Framework::Input::Touch
