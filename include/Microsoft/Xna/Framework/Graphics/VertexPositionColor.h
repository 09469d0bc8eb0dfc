/*
 * One vertex: a 3D position with its colour.
 */
#pragma once

#include "Microsoft/Xna/Framework/Color.h"
#include "Microsoft/Xna/Framework/Vector3.h"

namespace Microsoft::Xna::Framework::Graphics {

struct VertexPositionColor {
    Vector3 Position;
    // The full qualification lets the member share its type's name.
    Microsoft::Xna::Framework::Color Color;
};

} // namespace Microsoft::Xna::Framework::Graphics
