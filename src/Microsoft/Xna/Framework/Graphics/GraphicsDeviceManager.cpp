/*
 * Passes the preferred back buffer size and presentation mode to the game's graphics device, and
 * switches its window in and out of full screen. The constructor applies the preferences at once,
 * so the device starts out with this manager's values. A null game leaves the manager without a
 * device: ApplyChanges then only logs, while ToggleFullScreen throws.
 */
#include "Microsoft/Xna/Framework/Graphics/GraphicsDeviceManager.h"

#include "Microsoft/Xna/Framework/Game.h"
#include "XELO/Internal/Graphics/WindowStateLog.h"

#include <SDL3/SDL.h>

#include <stdexcept>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

using XELO::Internal::Graphics::LogWindowState;
using XELO::Internal::Graphics::WindowStateDetail;

GraphicsDeviceManager::GraphicsDeviceManager(Game* game)
    : GraphicsDevice_(game != nullptr ? &game->getGraphicsDeviceProperty() : nullptr)
{
    ApplyChanges();
}

void GraphicsDeviceManager::ApplyChanges()
{
    if (GraphicsDevice_ == nullptr) {
        SDL_Log("[WindowDebug] ApplyChanges: GraphicsDevice is null, skipping");
        return;
    }
    const int mode = static_cast<int>(PreferredPresentationMode_);
    SDL_Log("[Presentation] ApplyChanges: PreferredBackBufferWidth=%d PreferredBackBufferHeight=%d PresentationMode=%d",
            PreferredBackBufferWidth_, PreferredBackBufferHeight_, mode);
    // The mode goes first because setting the resolution ends with a viewport update, which then
    // sees both changes. Setting the mode alone does not refresh the viewport.
    GraphicsDevice_->SetPresentationMode(mode);
    GraphicsDevice_->SetVirtualResolution(PreferredBackBufferWidth_, PreferredBackBufferHeight_);
}

void GraphicsDeviceManager::ToggleFullScreen()
{
    if (GraphicsDevice_ == nullptr) {
        throw std::runtime_error("GraphicsDeviceManager::ToggleFullScreen failed: GraphicsDevice is null.");
    }
    // Null when the device has no backend. It is checked before the flag is flipped, so this
    // failure leaves IsFullScreen_ as it was.
    SDL_Window* window = GraphicsDevice_->GetWindowInternal();
    if (window == nullptr) {
        throw std::runtime_error("GraphicsDeviceManager::ToggleFullScreen failed: SDL window is null.");
    }
    IsFullScreen_ = !IsFullScreen_;
    SDL_Log("[WindowDebug] ToggleFullScreen requested -> target_fullscreen=%s", IsFullScreen_ ? "true" : "false");
    LogWindowState(window, "before SDL_SetWindowFullscreen", WindowStateDetail::Manager);
    if (!SDL_SetWindowFullscreen(window, IsFullScreen_)) {
        throw std::runtime_error(std::string(IsFullScreen_ ? "SDL_SetWindowFullscreen(true) failed: "
                                                           : "SDL_SetWindowFullscreen(false) failed: ") +
                                 SDL_GetError());
    }
    LogWindowState(window,
                   IsFullScreen_ ? "after SDL_SetWindowFullscreen(true)" : "after SDL_SetWindowFullscreen(false)",
                   WindowStateDetail::Manager);
    // The switch can change the window size, so the viewport is read again now instead of after
    // the next Present.
    GraphicsDevice_->UpdateViewportFromWindow();
}

} // namespace Microsoft::Xna::Framework::Graphics
