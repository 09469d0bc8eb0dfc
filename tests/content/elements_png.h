#pragma once

// The element tests read the generated sheets through the common reader.

#include "ContentPng.h"

namespace ElementsTest {

using Png = TestSupport::ContentPng;

using Grid = TestSupport::IconGrid;

} // namespace ElementsTest
