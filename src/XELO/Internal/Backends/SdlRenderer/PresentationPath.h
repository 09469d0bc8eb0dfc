#pragma once

#include <SDL3/SDL.h>

#include <optional>
#include <string>
#include <string_view>

namespace XELO::Internal::Backends::SdlRenderer {

// How a frame reaches the screen. On a machine without a GPU, SDL's accelerated
// renderer is a GL software rasteriser that costs several times the CPU and
// memory of SDL's software renderer writing straight into the window's pixels.
enum class PresentationPath {
    // SDL's default renderer (OpenGL, Vulkan, ...), for a real GPU.
    Accelerated,
    // SDL's software renderer on the window's own framebuffer, no GL at all.
    Framebuffer,
};

const char* ToString(PresentationPath path);

// The environment setting that forces a path: "framebuffer" or "accelerated".
inline constexpr const char* PresentationEnvironment = "TORVEL_PRESENTATION";

// A path and why it was taken, for the log.
struct PathChoice {
    PresentationPath path = PresentationPath::Accelerated;
    std::string reason;
};

// What is known about the machine before any renderer exists.
struct MachineFacts {
    // TORVEL_PRESENTATION and SDL_RENDER_DRIVER as set, empty when unset.
    std::string forced;
    std::string renderDriver;
    // Whether the display can reach a GPU at all; nullopt when that cannot be told
    // without asking the GL driver.
    std::optional<bool> gpuReachable;
    // Why gpuReachable is what it is.
    std::string gpuEvidence;
};

// The choice made from the settings and the machine alone; nullopt means "create
// the accelerated renderer and judge it by its GL renderer string".
std::optional<PathChoice> ChooseBeforeRenderer(const MachineFacts& facts);

// Whether a GL renderer string names one of Mesa's software rasterisers.
bool NamesSoftwareRasteriser(std::string_view glRenderer);

// Reads the settings and looks at the machine: GPU device nodes, and on X11 the
// server's direct-rendering extensions (a virtual X server has none).
MachineFacts ReadMachineFacts(SDL_Window* window);

// The GL_RENDERER string of a GL-based renderer just created (its context is
// current), empty for any other renderer.
std::string GlRendererString(SDL_Renderer* renderer);

} // namespace XELO::Internal::Backends::SdlRenderer
