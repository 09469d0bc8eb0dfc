/*
 * Defines the shared all-zero rectangle and the getter that returns a copy of it.
 */
#include "Microsoft/Xna/Framework/Rectangle.h"

namespace Microsoft::Xna::Framework {

const Rectangle Rectangle::emptyRectangle{0, 0, 0, 0};

Rectangle Rectangle::getEmptyProperty()
{
    return emptyRectangle;
}

} // namespace Microsoft::Xna::Framework
