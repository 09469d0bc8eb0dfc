/*
 * Owns the SDL video subsystem, the window and the rendering backend, and keeps the viewport at
 * the size the backend reports. The constructor builds the three in that order, since each needs
 * the one before it. Drawing goes through the backend, and every Present with a backend ends by
 * reading its size again, so a resized window reaches the viewport without any event handling
 * here. The 2D calls in this part do without a backend quietly instead of throwing.
 */
#include "Microsoft/Xna/Framework/Graphics/GraphicsDevice.h"

#include "Microsoft/Xna/Framework/Graphics/IndexBuffer.h"
#include "Microsoft/Xna/Framework/Graphics/VertexBuffer.h"
#include "XELO/Internal/Backends/IGraphicsBackend.h"
#include "XELO/Internal/Graphics/WindowIcon.h"
#include "XELO/Internal/Graphics/WindowStateLog.h"

#include <SDL3/SDL.h>

#include <iostream>
#include <stdexcept>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

using XELO::Internal::Backends::GraphicsBackendCreateArgs;
using XELO::Internal::Backends::XeloPresentationMode;
using XELO::Internal::Graphics::LogWindowState;
using XELO::Internal::Graphics::WindowStateDetail;

namespace {

const char* orNull(const char* text)
{
    return text ? text : "(null)";
}

void logState(SDL_Window* window, const char* context)
{
    LogWindowState(window, context, WindowStateDetail::Device);
}

} // namespace

// On failure held_ is not set, so the destructor gives back only what was really acquired. SDL
// counts the users of a subsystem, which is why each successful start needs exactly one quit.
void GraphicsDevice::VideoSubsystem::Acquire()
{
    if (!SDL_InitSubSystem(SDL_INIT_VIDEO)) {
        throw std::runtime_error(std::string("SDL video subsystem initialization failed: ") + SDL_GetError());
    }
    held_ = true;
}

GraphicsDevice::VideoSubsystem::~VideoSubsystem()
{
    if (held_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void GraphicsDevice::WindowRelease::operator()(SDL_Window* window) const noexcept
{
    SDL_DestroyWindow(window);
}

GraphicsDevice::GraphicsDevice()
{
    std::cout << "Starting GraphicsDevice()" << std::endl;
    // Comes first because SDL can neither create a window nor name the current video driver before
    // video is initialized.
    video_.Acquire();
    SDL_Log("[WindowDebug] SDL_VIDEODRIVER=%s active_video_driver_after_init=%s", orNull(SDL_getenv("SDL_VIDEODRIVER")),
            orNull(SDL_GetCurrentVideoDriver()));

    const SDL_WindowFlags flags = SDL_WINDOW_RESIZABLE;
    SDL_Log("[WindowDebug] Creating window with flags=0x%llx (borderless_requested=%s)",
            static_cast<unsigned long long>(flags), "false");
    window_.reset(SDL_CreateWindow("Game", 800, 480, flags));
    // A throw from here on skips ~GraphicsDevice, but the members already built are still
    // destroyed, so video_ gives the subsystem back.
    if (window_ == nullptr) {
        throw std::runtime_error(std::string("SDL_CreateWindow failed: ") + SDL_GetError());
    }
    SDL_Window* const window = window_.get();
    logState(window, "after SDL_CreateWindow");
    XELO::Internal::Graphics::ApplyWindowIcon(window);

    SDL_Log("[WindowDebug] Calling SDL_SetWindowBordered(window, true)");
    // A refusal is only logged, as the window can be used either way.
    if (SDL_SetWindowBordered(window, true)) {
        SDL_Log("[WindowDebug] SDL_SetWindowBordered(true) succeeded");
    } else {
        SDL_Log("[WindowDebug] SDL_SetWindowBordered(true) failed: %s", SDL_GetError());
    }
    logState(window, "after SDL_SetWindowBordered(true)");

    SDL_Log("[WindowDebug] Calling SDL_SetWindowResizable(window, true)");
    SDL_SetWindowResizable(window, true);
    logState(window, "after SDL_SetWindowResizable(true)");

    SDL_Log("[WindowDebug] Backend virtual size: width=%d height=%d", virtualWidth_, virtualHeight_);
    // The backend gets the plain window pointer while window_ keeps ownership, so the window must
    // outlive the backend.
    backend_ = XELO::Internal::Backends::CreateGraphicsBackend(GraphicsBackendCreateArgs{
        window, virtualWidth_, virtualHeight_, XeloPresentationMode::FixedHeightDynamicWidth});
    // Gives the viewport its size before the first frame instead of waiting for the first Present.
    UpdateViewportFromWindow();
}

GraphicsDevice::~GraphicsDevice()
{
    std::cout << "Calling ~GraphicsDevice()" << std::endl;
    // The members go in reverse order: the renderer, the window, then the video subsystem.
}

void GraphicsDevice::Clear(const Color& color)
{
    // Scales each byte channel to the range 0 to 1: 255 becomes 1.0 and 51 becomes 0.2.
    Clear(static_cast<float>(color.getRProperty()) / 255.0f, static_cast<float>(color.getGProperty()) / 255.0f,
          static_cast<float>(color.getBProperty()) / 255.0f, static_cast<float>(color.getAProperty()) / 255.0f);
}

void GraphicsDevice::Clear(float r, float g, float b, float a)
{
    if (backend_) {
        backend_->Clear(r, g, b, a);
    }
}

void GraphicsDevice::Present()
{
    if (!backend_) {
        return;
    }
    backend_->Present();
    UpdateViewportFromWindow();
}

void GraphicsDevice::SetVirtualResolution(int width, int height)
{
    // Both sides must be at least 1. Otherwise the old resolution stays in force, here and in the
    // backend.
    if (width < 1 || height < 1) {
        SDL_Log("[Viewport] SetVirtualResolution: ignoring invalid size %dx%d", width, height);
        return;
    }
    // Stored even without a backend; with one, the backend has to learn the new size before the
    // viewport is read back from it.
    virtualWidth_ = width;
    virtualHeight_ = height;
    SDL_Log("[Viewport] SetVirtualResolution: %dx%d", width, height);
    if (backend_) {
        backend_->SetVirtualResolution(width, height);
    }
    UpdateViewportFromWindow();
}

void GraphicsDevice::SetPresentationMode(int mode)
{
    SDL_Log("[Presentation] GraphicsDevice::SetPresentationMode: mode=%d", mode);
    if (backend_) {
        backend_->SetPresentationMode(mode);
    }
}

// Without a backend both sizes stay 0 and the call ends at the first check, leaving the viewport
// alone.
void GraphicsDevice::UpdateViewportFromWindow()
{
    int width = 0;
    int height = 0;
    if (backend_) {
        backend_->GetViewportSize(width, height);
    }
    // One empty side is enough to keep the old viewport: at 800x480, a report of 0x480 changes
    // nothing, so code that divides by the size does not suddenly meet a zero.
    if (width < 1 || height < 1) {
        SDL_Log("[Viewport] Skipping zero-size viewport update (w=%d h=%d); keeping previous w=%d h=%d", width, height,
                Viewport_.Width_, Viewport_.Height_);
        return;
    }
    // Present comes here every frame, so an unchanged size returns before the log line is written.
    if (width == Viewport_.Width_ && height == Viewport_.Height_) {
        return;
    }
    Viewport_.x = 0;
    Viewport_.y = 0;
    Viewport_.minDepth = 0.0f;
    Viewport_.maxDepth = 1.0f;
    Viewport_.Width_ = width;
    Viewport_.Height_ = height;
    SDL_Log("[Viewport] Updated viewport: x=0 y=0 w=%d h=%d", width, height);
}

// The swap leaves the former backend, possibly null, in the parameter, and returning it makes the
// caller its owner. The viewport is not refreshed here and keeps its size until the next update.
std::unique_ptr<XELO::Internal::Backends::IGraphicsBackend>
GraphicsDevice::ExchangeBackendInternal(std::unique_ptr<XELO::Internal::Backends::IGraphicsBackend> backend)
{
    backend_.swap(backend);
    return backend;
}

// Asks the backend, not window_, so the result is null without a backend even while the window
// exists. Callers have to check it.
SDL_Window* GraphicsDevice::GetWindowInternal() const
{
    return backend_ ? backend_->GetWindowInternal() : nullptr;
}

SDL_Renderer* GraphicsDevice::GetRendererInternal() const
{
    return backend_ ? backend_->GetRendererInternal() : nullptr;
}

} // namespace Microsoft::Xna::Framework::Graphics
