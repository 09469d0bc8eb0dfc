#include "XELO/Internal/Backends/SdlRenderer/LogicalPresentation.h"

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
    case XeloPresentationMode::FixedHeightDynamicWidth:
        break;
    }
    return SDL_LOGICAL_PRESENTATION_LETTERBOX;
}

int ComputeDynamicWidth(int logicalHeight, int outputWidth, int outputHeight)
{
    return static_cast<int>(0.5 + static_cast<double>(logicalHeight) * outputWidth / outputHeight);
}

void applyLogicalPresentation(SDL_Renderer* renderer, int& logicalWidth, int& logicalHeight, XeloPresentationMode mode)
{
    if (mode == XeloPresentationMode::FixedHeightDynamicWidth) {
        int outputW = 0;
        int outputH = 0;
        if (!SDL_GetRenderOutputSize(renderer, &outputW, &outputH)) {
            outputW = outputH = 0;
        }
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
