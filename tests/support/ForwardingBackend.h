/*
 * Sits between a device and its backend: a call reaches a derived class's override first, and goes
 * on to inner when nothing overrides it or when the override forwards it. WrapBackend joins the
 * two ends by building the layer, installing it in the device and storing the displaced backend in
 * inner. Ownership then runs from the device to the wrapper to the former backend, so wrapping
 * twice stacks a second layer around the first.
 */
#pragma once

// A graphics backend that passes every call to the real one it wraps; tests override the calls they
// want to watch or bend. Install it with GraphicsDevice::ExchangeBackendInternal.

#include "XELO/Internal/Backends/IGraphicsBackend.h"

#include <memory>
#include <utility>

namespace TestSupport {

class ForwardingBackend : public XELO::Internal::Backends::IGraphicsBackend {
  public:
    using IBufferBackend = XELO::Internal::Backends::IBufferBackend;

    void Clear(float r, float g, float b, float a) override { inner->Clear(r, g, b, a); }
    void Present() override { inner->Present(); }
    void GetViewportSize(int& w, int& h) override { inner->GetViewportSize(w, h); }
    void SetVirtualResolution(int w, int h) override { inner->SetVirtualResolution(w, h); }
    void SetPresentationMode(int mode) override { inner->SetPresentationMode(mode); }
    SDL_Window* GetWindowInternal() const override { return inner->GetWindowInternal(); }
    SDL_Renderer* GetRendererInternal() const override { return inner->GetRendererInternal(); }
    std::unique_ptr<XELO::Internal::Backends::ITextureBackend>
    CreateTexture(const XELO::Internal::Graphics::ImageData& data) override
    {
        return inner->CreateTexture(data);
    }
    std::unique_ptr<XELO::Internal::Backends::ISpriteBatchBackend> CreateSpriteBatch() override
    {
        return inner->CreateSpriteBatch();
    }
    void ClearColorAndDepth(float r, float g, float b, float a, float depth) override
    {
        inner->ClearColorAndDepth(r, g, b, a, depth);
    }
    void SetDepthTestEnabled(bool enabled) override { inner->SetDepthTestEnabled(enabled); }
    std::unique_ptr<IBufferBackend> CreateVertexBuffer(const VertexPositionColor* v, int n) override
    {
        return inner->CreateVertexBuffer(v, n);
    }
    std::unique_ptr<IBufferBackend> CreateIndexBuffer16(const std::uint16_t* i, int n) override
    {
        return inner->CreateIndexBuffer16(i, n);
    }
    // Buffers from the create calls above are inner's own objects, and their pointers go back to
    // it unchanged.
    void DrawColoredPrimitives(PrimitiveType t, const IBufferBackend* v, int start, int n) override
    {
        inner->DrawColoredPrimitives(t, v, start, n);
    }
    void DrawIndexedColoredPrimitives(PrimitiveType t, const IBufferBackend* v, const IBufferBackend* i, int base,
                                      int start, int n) override
    {
        inner->DrawIndexedColoredPrimitives(t, v, i, base, start, n);
    }

    // Null until WrapBackend fills it. The calls above use it without a check, so a derived
    // constructor must not make them.
    std::unique_ptr<XELO::Internal::Backends::IGraphicsBackend> inner;
};

// Wraps the device's current backend in a new T and returns a pointer to it (the device owns it).
template <typename T, typename Device, typename... Args> T* WrapBackend(Device& device, Args&&... args)
{
    auto wrapper = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = wrapper.get();
    // The raw pointer is taken beforehand because the move leaves wrapper empty. inner is filled
    // only after the exchange has returned the old backend.
    raw->inner = device.ExchangeBackendInternal(std::move(wrapper));
    return raw;
}

} // namespace TestSupport
