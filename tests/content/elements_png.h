#pragma once

// Where the element tests find an icon on a generated sheet.

#include "ContentPng.h"

namespace ElementsTest {

using Png = TestSupport::ContentPng;

// Where icon n sits on a sheet of the given pitch and gap.
struct Grid {
    int pitchX;
    int pitchY;
    int gap;
    int columns(const Png& png) const { return (png.width() - gap) / (pitchX + gap); }
    int x(const Png& png, int icon) const { return gap + (icon % columns(png)) * (pitchX + gap); }
    int y(const Png& png, int icon) const { return gap + (icon / columns(png)) * (pitchY + gap); }
};

} // namespace ElementsTest
