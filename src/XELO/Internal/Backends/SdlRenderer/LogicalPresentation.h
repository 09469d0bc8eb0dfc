#pragma once

#include "XELO/Internal/Backends/XeloPresentationMode.h"

#include <SDL3/SDL.h>

namespace XELO::Internal::Backends::SdlRenderer {

SDL_RendererLogicalPresentation ToSdlLogicalPresentation(XeloPresentationMode mode);

// Logical width that keeps the fixed logical height and the output's aspect ratio, rounded half up.
int ComputeDynamicWidth(int logicalHeight, int outputWidth, int outputHeight);

// Applies the logical presentation; in FixedHeightDynamicWidth mode the width is recomputed from the
// renderer's output size first and written back. A refusal by SDL is only logged.
void applyLogicalPresentation(SDL_Renderer* renderer, int& logicalWidth, int& logicalHeight, XeloPresentationMode mode);

} // namespace XELO::Internal::Backends::SdlRenderer
