/*
 * Turns a presentation mode into SDL's logical presentation, which scales a drawing area of fixed
 * size to the real output. applyLogicalPresentation first derives the width from the output's
 * shape if the mode asks for it, then passes the size and the mapped mode to SDL. The derived
 * width is written back through the caller's reference, so the caller's own logical size follows
 * the output.
 */
#include "XELO/Internal/Backends/SdlRenderer/LogicalPresentation.h"

#include <limits>

namespace XELO::Internal::Backends::SdlRenderer {

SDL_RendererLogicalPresentation ToSdlLogicalPresentation(XeloPresentationMode mode)
{
    switch (mode) {
    case XeloPresentationMode::Overscan:
        return SDL_LOGICAL_PRESENTATION_OVERSCAN;
    case XeloPresentationMode::Stretch:
        return SDL_LOGICAL_PRESENTATION_STRETCH;
    case XeloPresentationMode::NativeBackBuffer:
        return SDL_LOGICAL_PRESENTATION_DISABLED;
    case XeloPresentationMode::Letterbox:
    // In this mode the width has already been fitted to the output's shape, so letterboxing has
    // hardly any bars to add.
    case XeloPresentationMode::FixedHeightDynamicWidth:
        break;
    }
    return SDL_LOGICAL_PRESENTATION_LETTERBOX;
}

int ComputeDynamicWidth(int logicalHeight, int outputWidth, int outputHeight)
{
    // The 0.5 turns truncation into rounding: height 480 on a 1920 x 1080 output gives 853.33 +
    // 0.5, so 853. The product is formed in double and cannot overflow an int.
    const double width = 0.5 + static_cast<double>(logicalHeight) * outputWidth / outputHeight;
    // An absurd logical height on a wide output must not overflow the conversion.
    constexpr double widest = static_cast<double>(std::numeric_limits<int>::max());
    return width >= widest ? std::numeric_limits<int>::max() : static_cast<int>(width);
}

void applyLogicalPresentation(SDL_Renderer* renderer, int& logicalWidth, int& logicalHeight, XeloPresentationMode mode)
{
    if (mode == XeloPresentationMode::FixedHeightDynamicWidth) {
        int outputW = 0;
        int outputH = 0;
        if (!SDL_GetRenderOutputSize(renderer, &outputW, &outputH)) {
            outputW = outputH = 0;
        }
        // Without a usable output height the previous width stays, and the division by zero is
        // avoided.
        if (outputH > 0 && logicalHeight > 0) {
            logicalWidth = ComputeDynamicWidth(logicalHeight, outputW, outputH);
        }
        SDL_Log("[Renderer] FixedHeightDynamicWidth: outputSize=%dx%d logicalSize=%dx%d", outputW, outputH,
                logicalWidth, logicalHeight);
    }
    if (!SDL_SetRenderLogicalPresentation(renderer, logicalWidth, logicalHeight, ToSdlLogicalPresentation(mode))) {
        SDL_Log("[Renderer] WARNING: SDL_SetRenderLogicalPresentation failed: %s", SDL_GetError());
        return;
    }
    SDL_Log("[Renderer] SDL_SetRenderLogicalPresentation set to %dx%d %s", logicalWidth, logicalHeight, ToString(mode));
}

} // namespace XELO::Internal::Backends::SdlRenderer
