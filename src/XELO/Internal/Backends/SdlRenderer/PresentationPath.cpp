/*
 * Decides whether frames go through SDL's accelerated renderer or its software one, and words the
 * reason for the log. ReadMachineFacts gathers settings and hardware evidence, and
 * ChooseBeforeRenderer turns them into a choice without creating anything. When the facts leave
 * the question open, the caller creates a renderer, reads its name with GlRendererString and tests
 * that with NamesSoftwareRasteriser. The functions keep no state between calls.
 */
#include "XELO/Internal/Backends/SdlRenderer/PresentationPath.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace XELO::Internal::Backends::SdlRenderer {

namespace {

std::string lowered(std::string_view text)
{
    std::string result(text);
    // std::tolower is undefined for negative values, so each character is taken as unsigned char
    // first.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::string setting(const char* value)
{
    return value != nullptr ? std::string(value) : std::string();
}

// A GPU shows itself as a DRM node or, with NVIDIA's own driver, as its device.
bool hasGpuDeviceNode()
{
    std::error_code error;
    // With the error code passed in, a missing or unreadable /dev/dri gives an empty loop instead
    // of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        // rfind at position 0 is a prefix test: "renderD128" and "card0" match, "by-path" does
        // not.
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) {
            return true;
        }
    }
    return std::filesystem::exists("/dev/nvidia0", error);
}

// Asks the X server, through the Xlib that SDL has already loaded, whether it
// offers any of the extensions a GL driver needs to reach a GPU. nullopt when the
// question cannot be asked.
std::optional<bool> xServerRendersDirectly(SDL_Window* window)
{
    void* display =
        SDL_GetPointerProperty(SDL_GetWindowProperties(window), SDL_PROP_WINDOW_X11_DISPLAY_POINTER, nullptr);
    // The property is set for X11 windows only; elsewhere there is no server to ask.
    if (display == nullptr) {
        return std::nullopt;
    }
    SDL_SharedObject* xlib = SDL_LoadObject("libX11.so.6");
    if (xlib == nullptr) {
        return std::nullopt;
    }
    using QueryExtension = int (*)(void*, const char*, int*, int*, int*);
    auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(xlib, "XQueryExtension"));
    std::optional<bool> direct;
    if (query != nullptr) {
        // Set to false only once the question can be asked, so a missing XQueryExtension still
        // returns nullopt and is not mistaken for a "no".
        direct = false;
        for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
            int opcode = 0;
            int event = 0;
            int error = 0;
            if (query(display, extension, &opcode, &event, &error) != 0) {
                direct = true;
            }
        }
    }
    SDL_UnloadObject(xlib);
    return direct;
}

bool isGlRenderer(const char* name)
{
    return name != nullptr && (SDL_strcmp(name, "opengl") == 0 || SDL_strcmp(name, "opengles2") == 0);
}

} // namespace

const char* ToString(PresentationPath path)
{
    return path == PresentationPath::Framebuffer ? "framebuffer" : "accelerated";
}

// The first rule that applies wins: the forced path, then SDL_RENDER_DRIVER, then the hardware
// evidence. A forced value that matches neither word falls through to the later rules as if unset.
std::optional<PathChoice> ChooseBeforeRenderer(const MachineFacts& facts)
{
    const std::string forced = lowered(facts.forced);
    if (forced == "framebuffer") {
        return PathChoice{PresentationPath::Framebuffer, std::string(PresentationEnvironment) + "=" + facts.forced};
    }
    if (forced == "accelerated") {
        return PathChoice{PresentationPath::Accelerated, std::string(PresentationEnvironment) + "=" + facts.forced};
    }
    if (!facts.renderDriver.empty()) {
        // SDL creates the renderer it names; only its own software one writes to the framebuffer.
        const bool software = lowered(facts.renderDriver).rfind(SDL_SOFTWARE_RENDERER, 0) == 0;
        return PathChoice{software ? PresentationPath::Framebuffer : PresentationPath::Accelerated,
                          "SDL_RENDER_DRIVER=" + facts.renderDriver};
    }
    // Just a definite "no" settles the path; an unknown answer is left to the GL renderer string.
    if (facts.gpuReachable.has_value() && !*facts.gpuReachable) {
        return PathChoice{PresentationPath::Framebuffer, facts.gpuEvidence};
    }
    return std::nullopt;
}

bool NamesSoftwareRasteriser(std::string_view glRenderer)
{
    // Searched as a lower-case substring, because drivers surround the name with other details. An
    // empty string matches nothing, so a renderer without GL is not taken for a rasteriser.
    const std::string name = lowered(glRenderer);
    for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (name.find(rasteriser) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Stops at the first proof that no GPU can be reached. gpuReachable is never set to true here: a
// device node or an X extension shows that a GPU may be there, not that GL will use it, so the
// field then stays empty.
MachineFacts ReadMachineFacts(SDL_Window* window)
{
    MachineFacts facts;
    facts.forced = setting(SDL_getenv(PresentationEnvironment));
    facts.renderDriver = setting(SDL_GetHint(SDL_HINT_RENDER_DRIVER));
    const std::string softwareGl = setting(SDL_getenv("LIBGL_ALWAYS_SOFTWARE"));
    // "1" and "true" ask for software GL; an empty value, "0" and "False" do not.
    if (!softwareGl.empty() && softwareGl != "0" && lowered(softwareGl) != "false") {
        facts.gpuReachable = false;
        facts.gpuEvidence = "LIBGL_ALWAYS_SOFTWARE asks GL for its software rasteriser";
        return facts;
    }
#ifdef __linux__
    if (!hasGpuDeviceNode()) {
        facts.gpuReachable = false;
        facts.gpuEvidence = "the machine has no GPU device (nothing in /dev/dri, no /dev/nvidia0)";
        return facts;
    }
#endif
    const char* video = SDL_GetCurrentVideoDriver();
    if (video != nullptr && SDL_strcmp(video, "x11") == 0 && window != nullptr) {
        const std::optional<bool> direct = xServerRendersDirectly(window);
        if (direct.has_value() && !*direct) {
            facts.gpuReachable = false;
            facts.gpuEvidence = "the X server offers no direct rendering (no DRI3, DRI2 or NV-GLX)";
        }
    }
    return facts;
}

std::string GlRendererString(SDL_Renderer* renderer)
{
    if (!isGlRenderer(SDL_GetRendererName(renderer))) {
        return {};
    }
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString != nullptr ? getString(GlRenderer) : nullptr;
    // Copied because the text belongs to the GL driver; judgeAcceleratedRenderer still uses it
    // after destroying the renderer.
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

} // namespace XELO::Internal::Backends::SdlRenderer
