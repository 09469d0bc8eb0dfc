/*
 * Tells whether vertices form separate triangles or lines, or strips whose neighbours share
 * vertices.
 */
#pragma once

namespace Microsoft::Xna::Framework::Graphics {

enum class PrimitiveType : int { TriangleList = 0, TriangleStrip = 1, LineList = 2, LineStrip = 3 };

} // namespace Microsoft::Xna::Framework::Graphics
