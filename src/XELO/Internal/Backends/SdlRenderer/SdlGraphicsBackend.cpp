/*
 * Drives one window through SDL's 2D renderer: it chooses and creates the renderer, clears and
 * presents frames, and makes the texture and sprite batch backends that share it. The constructor
 * settles the renderer first, since the frame target and logical presentation are built on it. In
 * a frame, Clear binds the frame target before clearing, and Present composes that target into the
 * window, follows a changed output size, shows the result and advances presentedFrames_. Failures
 * to create, clear or present are thrown as std::runtime_error.
 */
#include "XELO/Internal/Backends/SdlRenderer/SdlGraphicsBackend.h"

#include "XELO/Internal/Backends/SdlRenderer/LogicalPresentation.h"
#include "XELO/Internal/Backends/SdlRenderer/PresentationPath.h"
#include "XELO/Internal/Backends/SdlRenderer/SdlSpriteBatchBackend.h"
#include "XELO/Internal/Backends/SdlRenderer/SdlTextureBackend.h"

#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace XELO::Internal::Backends {
namespace SdlRenderer {

namespace {

// Reads SDL's error text at the moment of the throw, so call it straight after the failing SDL
// call, before another one can replace the text.
[[noreturn]] void throwSdl(const char* what)
{
    throw std::runtime_error(std::string(what) + SDL_GetError());
}

[[noreturn]] void throwNo3D()
{
    throw std::runtime_error("3D rendering is not supported by the SDL renderer backend.");
}

// On failure both sizes are 0, so callers that ignore the result can test for positive values
// instead.
bool outputSize(SDL_Renderer* renderer, int& w, int& h)
{
    w = 0;
    h = 0;
    if (!SDL_GetRenderOutputSize(renderer, &w, &h)) {
        w = 0;
        h = 0;
        return false;
    }
    return true;
}

// The renderer-driver lines go to SDL's log and, for people running from a terminal, to stdout.
void reportLine(const char* text)
{
    SDL_Log("%s", text);
    std::cout << text << std::endl;
}

void reportLine(const char* prefix, const char* value)
{
    // Kept as a copy: the value may be SDL's error text, which logging is free to overwrite.
    const std::string kept = value != nullptr ? value : "";
    SDL_Log("%s%s", prefix, kept.c_str());
    std::cout << prefix << kept << std::endl;
}

SDL_Renderer* createFramebufferRenderer(SDL_Window* window)
{
    // Without this SDL would hand the window's pixels to a GL texture to show them,
    // which is the very cost this path avoids. Set at normal priority, so that an
    // SDL_FRAMEBUFFER_ACCELERATION in the environment still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, SDL_SOFTWARE_RENDERER);
}

} // namespace

// Leaves a usable renderer and its path behind, or throws. Settings and hardware evidence are
// asked first; if they give no answer, an accelerated renderer is created and then judged.
void SdlGraphicsBackend::createRenderer()
{
    const MachineFacts facts = ReadMachineFacts(window);
    std::optional<PathChoice> choice = ChooseBeforeRenderer(facts);
    if (!facts.forced.empty() && !choice.has_value()) {
        SDL_Log("[Presentation] WARNING: %s=%s is neither \"framebuffer\" nor \"accelerated\"; ignored",
                PresentationEnvironment, facts.forced.c_str());
    }
    if (choice.has_value() && choice->path == PresentationPath::Framebuffer) {
        if (!facts.renderDriver.empty()) {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer.reset(SDL_CreateRenderer(window, nullptr));
        } else {
            renderer.reset(createFramebufferRenderer(window));
        }
    } else {
        renderer.reset(SDL_CreateRenderer(window, nullptr));
        // A path fixed by a setting is not judged: forcing "accelerated" keeps the renderer even
        // when GL turns out to be a software rasteriser.
        if (!choice.has_value()) {
            choice = judgeAcceleratedRenderer();
        }
    }
    // One check covers all the branches above, including a fallback renderer that could not be
    // created.
    if (renderer == nullptr) {
        throwSdl("SDL_CreateRenderer failed: ");
    }
    // choice has a value on every route to this point: either it was made before the renderer or
    // judgeAcceleratedRenderer filled it in.
    path_ = choice->path;
    if (path_ == PresentationPath::Framebuffer && SDL_GetHintBoolean(SDL_HINT_FRAMEBUFFER_ACCELERATION, false)) {
        // Asked for in the environment: the window's pixels still go through a GL texture.
        choice->reason += "; SDL_FRAMEBUFFER_ACCELERATION shows the pixels through SDL's accelerated renderer";
    }
    SDL_Log("[Presentation] Presentation path: %s (renderer %s), because %s", ToString(path_),
            SDL_GetRendererName(renderer.get()), choice->reason.c_str());
}

// Inspects the renderer just created and may replace it with the framebuffer one, so pointers to
// the renderer must not be taken before this has run. The replacement can itself be null, which
// createRenderer checks afterwards.
PathChoice SdlGraphicsBackend::judgeAcceleratedRenderer()
{
    if (renderer == nullptr) {
        // Copied before the fallback is created, as those SDL calls can overwrite the error text.
        const std::string error = SDL_GetError();
        renderer.reset(createFramebufferRenderer(window));
        return PathChoice{PresentationPath::Framebuffer, "no accelerated renderer could be made (" + error + ")"};
    }
    const char* name = SDL_GetRendererName(renderer.get());
    // SDL went down its own driver list and ended at the software renderer, so there is nothing to
    // replace.
    if (name != nullptr && SDL_strcmp(name, SDL_SOFTWARE_RENDERER) == 0) {
        return PathChoice{PresentationPath::Framebuffer, "SDL has no accelerated renderer here"};
    }
    const std::string gl = GlRendererString(renderer.get());
    if (NamesSoftwareRasteriser(gl)) {
        // The GL driver stays loaded, but nothing of it runs from here on.
        renderer.reset();
        renderer.reset(createFramebufferRenderer(window));
        return PathChoice{PresentationPath::Framebuffer, "the GL renderer is " + gl + ", a software rasteriser"};
    }
    // gl is empty for renderers that do not use GL, such as Vulkan, and those are accepted without
    // further tests.
    return PathChoice{PresentationPath::Accelerated,
                      gl.empty() ? std::string("SDL chose it") : "the GL renderer is " + gl};
}

SdlGraphicsBackend::SdlGraphicsBackend(SDL_Window* target, int virtualWidth, int virtualHeight,
                                       XeloPresentationMode mode)
    : window(target), logicalWidth(virtualWidth), logicalHeight(virtualHeight), presentationMode_(mode)
{
    if (window == nullptr) {
        throw std::runtime_error("SdlGraphicsBackend initialized with null window.");
    }
    createRenderer();
    // Made after createRenderer because it keeps the plain renderer pointer, which judging could
    // still have exchanged.
    frameTarget_ = std::make_unique<FrameTarget>(renderer.get());
    // Without vsync frames still appear, just unsynchronised, so a refusal is reported and
    // start-up goes on.
    if (!SDL_SetRenderVSync(renderer.get(), 1)) {
        std::cerr << "Warning: SDL_SetRenderVSync failed: " << SDL_GetError() << std::endl;
    }

    int windowW = 0;
    int windowH = 0;
    SDL_GetWindowSize(window, &windowW, &windowH);
    int outputW = 0;
    int outputH = 0;
    outputSize(renderer.get(), outputW, outputH);
    SDL_Log("[Renderer] virtualSize=%dx%d windowSize=%dx%d rendererOutputSize=%dx%d", virtualWidth, virtualHeight,
            windowW, windowH, outputW, outputH);

    if (virtualWidth <= 0 || virtualHeight <= 0) {
        SDL_Log("[Renderer] No logical presentation set (virtualSize not provided)");
    } else {
        // The width and height are passed by reference: in FixedHeightDynamicWidth mode the width
        // is replaced. A height of 720 on a 2560x1080 output gives 1706.67, rounded to 1707.
        applyLogicalPresentation(renderer.get(), logicalWidth, logicalHeight, presentationMode_);
    }
    reportRendererDriver();
}

SdlGraphicsBackend::~SdlGraphicsBackend() = default;

// Purely informative: nothing depends on the name, and a failed lookup is reported without
// throwing.
void SdlGraphicsBackend::reportRendererDriver() const
{
    const char* name = SDL_GetRendererName(renderer.get());
    if (name == nullptr) {
        reportLine("SDL_GetRendererName failed: ", SDL_GetError());
        return;
    }
    if (std::strcmp(name, "opengl") == 0) {
        reportLine("SDL_Renderer uses OpenGL");
    } else if (std::strcmp(name, "vulkan") == 0) {
        reportLine("SDL_Renderer uses Vulkan");
    } else if (std::strcmp(name, "gpu") == 0) {
        // This SDL has no SDL_GetGPURendererDevice; the renderer publishes the same device as a property.
        auto* device = static_cast<SDL_GPUDevice*>(SDL_GetPointerProperty(
            SDL_GetRendererProperties(renderer.get()), SDL_PROP_RENDERER_GPU_DEVICE_POINTER, nullptr));
        if (device != nullptr) {
            const char* driver = SDL_GetGPUDeviceDriver(device);
            reportLine("SDL_Renderer = gpu, current backend = ", driver ? driver : "unknown");
        } else {
            reportLine("Renderer is gpu, but GPU device could not be find out: ", SDL_GetError());
        }
    } else {
        reportLine("SDL_Renderer backend: ", name);
    }
}

void SdlGraphicsBackend::Clear(float r, float g, float b, float a)
{
    // Out-of-range components saturate instead of wrapping around.
    auto byte = [](float v) { return static_cast<Uint8>(SDL_clamp(static_cast<int>(v * 255.0f), 0, 255)); };
    // Comes before the clear so that the clear lands in the frame texture when there is one. The
    // colour is remembered as well, because Compose needs it for the window's margins.
    frameTarget_->Bind();
    frameTarget_->SetClearColour(SDL_Color{byte(r), byte(g), byte(b), byte(a)});
    if (!SDL_SetRenderDrawColor(renderer.get(), byte(r), byte(g), byte(b), byte(a))) {
        throwSdl("SDL_SetRenderDrawColor failed: ");
    }
    if (!SDL_RenderClear(renderer.get())) {
        throwSdl("SDL_RenderClear failed: ");
    }
}

// Finishes the frame. The order matters: compose, follow the output size, present, then the
// bookkeeping that assumes the frame was shown.
void SdlGraphicsBackend::Present()
{
    // SDL refuses to present while a texture is the render target, and the logical presentation
    // re-applied below has to reach the window, so the target is switched back first.
    frameTarget_->Compose();
    if (renderer != nullptr && logicalHeight > 0) {
        int outputW = 0;
        int outputH = 0;
        outputSize(renderer.get(), outputW, outputH);
        // A failed size query yields 0x0 and is passed over, leaving the last known size and the
        // presentation as they were.
        if (outputW > 0 && outputH > 0 && (outputW != lastOutputW_ || outputH != lastOutputH_)) {
            SDL_Log("[Renderer] Output size changed: %dx%d -> %dx%d, re-applying logical presentation", lastOutputW_,
                    lastOutputH_, outputW, outputH);
            lastOutputW_ = outputW;
            lastOutputH_ = outputH;
            applyLogicalPresentation(renderer.get(), logicalWidth, logicalHeight, presentationMode_);
        }
    }
    if (!SDL_RenderPresent(renderer.get())) {
        throwSdl("SDL_RenderPresent failed: ");
    }
    // Reached only after a successful present, so a failed one leaves no line in the log.
    frameTimes_.Presented();
    // Advances once per present. CreateSpriteBatch gives out this counter's address, so extra
    // increments would make frames look older than they are.
    if (presentedFrames_++ == 0) {
        SDL_Log("[Presentation] First frame presented %llu ms after SDL started",
                static_cast<unsigned long long>(SDL_GetTicks()));
    }
    // However many textures were made since the last present, the heap is trimmed once.
    if (texturesMadeSinceTrim_) {
        texturesMadeSinceTrim_ = false;
        releaseLoadingMemory();
    }
}

// Reports the logical size, or the output size when either logical dimension is unset. If the
// output size cannot be had either, the logical values are returned as they stand, so the result
// can be zero.
void SdlGraphicsBackend::GetViewportSize(int& width, int& height)
{
    if (logicalWidth <= 0 || logicalHeight <= 0) {
        int outputW = 0;
        int outputH = 0;
        if (renderer != nullptr && outputSize(renderer.get(), outputW, outputH) && outputW > 0 && outputH > 0) {
            SDL_Log("[Renderer] GetViewportSize: virtual size unset, falling back to physical %dx%d", outputW, outputH);
            width = outputW;
            height = outputH;
            return;
        }
    }
    width = logicalWidth;
    height = logicalHeight;
}

void SdlGraphicsBackend::SetVirtualResolution(int width, int height)
{
    logicalWidth = width;
    logicalHeight = height;
    // One positive dimension is enough, since FixedHeightDynamicWidth derives the width from the
    // height.
    if (renderer != nullptr && (width > 0 || height > 0)) {
        applyLogicalPresentation(renderer.get(), logicalWidth, logicalHeight, presentationMode_);
    }
}

void SdlGraphicsBackend::SetPresentationMode(int mode)
{
    // mode carries the numeric value of a XeloPresentationMode enumerator.
    presentationMode_ = static_cast<XeloPresentationMode>(mode);
    SDL_Log("[Renderer] SetPresentationMode: %s", ToString(presentationMode_));
    if (renderer != nullptr && (logicalWidth > 0 || logicalHeight > 0)) {
        applyLogicalPresentation(renderer.get(), logicalWidth, logicalHeight, presentationMode_);
    }
}

std::unique_ptr<ITextureBackend> SdlGraphicsBackend::CreateTexture(const Graphics::ImageData& data)
{
    // Set before the texture is built, so memory used by a load that throws is still handed back
    // after the next present.
    texturesMadeSinceTrim_ = true;
    return std::make_unique<SdlTextureBackend>(renderer.get(), data);
}

void SdlGraphicsBackend::releaseLoadingMemory()
{
#ifdef __GLIBC__
    // A picture passes through several copies of its size on its way to the
    // texture (decoded, converted, uploaded). The allocator keeps the freed pages
    // for later; after a load they would stay resident for the whole game, so they
    // are handed back once the frame that followed the load is on the screen.
    malloc_trim(0);
#endif
}

std::unique_ptr<ISpriteBatchBackend> SdlGraphicsBackend::CreateSpriteBatch()
{
    // The pointers lead to objects this backend owns, so a batch may use them only while the
    // backend lives.
    return std::make_unique<SdlSpriteBatchBackend>(renderer.get(), &presentedFrames_, frameTarget_.get());
}

// This and the five 3D calls below throw instead of doing nothing, so a caller learns at once that
// the feature is absent, and the buffer factories never return null.
void SdlGraphicsBackend::ClearColorAndDepth(float, float, float, float, float)
{
    throwNo3D();
}

void SdlGraphicsBackend::SetDepthTestEnabled(bool)
{
    throwNo3D();
}

std::unique_ptr<IBufferBackend> SdlGraphicsBackend::CreateVertexBuffer(const VertexPositionColor*, int)
{
    throwNo3D();
}

std::unique_ptr<IBufferBackend> SdlGraphicsBackend::CreateIndexBuffer16(const std::uint16_t*, int)
{
    throwNo3D();
}

void SdlGraphicsBackend::DrawColoredPrimitives(PrimitiveType, const IBufferBackend*, int, int)
{
    throwNo3D();
}

void SdlGraphicsBackend::DrawIndexedColoredPrimitives(PrimitiveType, const IBufferBackend*, const IBufferBackend*, int,
                                                      int, int)
{
    throwNo3D();
}

} // namespace SdlRenderer

// Construction either succeeds or throws, for a null window or when no renderer can be made, so
// the returned pointer is never null.
std::unique_ptr<IGraphicsBackend> CreateGraphicsBackend(const GraphicsBackendCreateArgs& args)
{
    return std::make_unique<SdlRenderer::SdlGraphicsBackend>(args.window, args.virtualWidth, args.virtualHeight,
                                                             args.presentationMode);
}

} // namespace XELO::Internal::Backends
