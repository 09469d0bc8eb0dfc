/*
 * Checks how the program decides between SDL's software framebuffer and an accelerated renderer,
 * and what a real device then does with that choice. The first tests are pure: they pass made-up
 * machine facts and renderer names to the deciding functions. The device tests put their settings
 * into the environment before they build a GraphicsDevice, because the device acts on them as it
 * starts, and then look at the renderer, the log and the frame time file.
 */
#include "HeadlessSdl.h"

#include "Microsoft/Xna/Framework/Graphics/GraphicsDevice.h"
#include "XELO/Internal/Backends/SdlRenderer/FrameTimeLog.h"
#include "XELO/Internal/Backends/SdlRenderer/PresentationPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace {

using namespace XELO::Internal::Backends::SdlRenderer;

// One row of the decision table. The facts are, in order, the forced path, the named SDL render
// driver, whether a GPU can be reached (nullopt when unknown) and the explanation for a missing
// GPU.
struct ChoiceCase {
    const char* what;
    MachineFacts facts;
    std::optional<PresentationPath> expected; // nullopt: judge the accelerated renderer
    const char* reason;
};

TEST(PresentationPathChoice, SettingsWinOverTheMachineAndAnUnknownMachineIsAskedLater)
{
    // The rows follow the order of precedence: a forced path, then a named render driver, then a
    // GPU known to be missing. A choice made by a setting gives that setting as its reason, with
    // the value spelled as it was given, so "Accelerated" keeps its capital.
    const ChoiceCase cases[] = {
        {"forced framebuffer on a GPU machine",
         {"framebuffer", "", true, ""},
         PresentationPath::Framebuffer,
         "TORVEL_PRESENTATION=framebuffer"},
        {"forced accelerated without a GPU, any case",
         {"Accelerated", "", false, "no GPU"},
         PresentationPath::Accelerated,
         "TORVEL_PRESENTATION=Accelerated"},
        {"SDL's software renderer named",
         {"", "software", std::nullopt, ""},
         PresentationPath::Framebuffer,
         "SDL_RENDER_DRIVER=software"},
        {"another renderer named, even without a GPU",
         {"", "opengl", false, "no GPU"},
         PresentationPath::Accelerated,
         "SDL_RENDER_DRIVER=opengl"},
        {"an unknown forced value falls through to the machine",
         {"fast", "", false, "no GPU device"},
         PresentationPath::Framebuffer,
         "no GPU device"},
        {"no GPU reachable",
         {"", "", false, "the X server offers no direct rendering"},
         PresentationPath::Framebuffer,
         "the X server offers no direct rendering"},
        {"a GPU that may be real is judged by its GL string", {"", "", true, ""}, std::nullopt, ""},
        {"nothing known is judged by its GL string", {"", "", std::nullopt, ""}, std::nullopt, ""},
    };
    for (const ChoiceCase& c : cases) {
        const std::optional<PathChoice> choice = ChooseBeforeRenderer(c.facts);
        // This has to stop the test on a mismatch, since the lines below dereference c.expected
        // whenever a choice was made.
        ASSERT_EQ(choice.has_value(), c.expected.has_value()) << c.what;
        if (choice) {
            EXPECT_EQ(choice->path, *c.expected) << c.what;
            EXPECT_EQ(choice->reason, c.reason) << c.what;
        }
    }
}

TEST(PresentationPathChoice, MesasSoftwareRasterisersAreToldFromRealGpus)
{
    // The Radeon row names LLVM just as the llvmpipe row does, so a match on "LLVM" alone would
    // take a real GPU for a software rasteriser.
    const std::pair<const char*, bool> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"", false},
    };
    for (const auto& [name, software] : cases) {
        EXPECT_EQ(NamesSoftwareRasteriser(name), software) << name;
    }
}

TEST(PresentationPathDevice, ForcedFramebufferTakesSdlsSoftwareRendererAndSaysWhy)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_RENDER_DRIVER");
    // The setenv calls stand before this line because SDL copies the process environment when it
    // is first read; a later change has to go into that copy directly.
    SDL_SetEnvironmentVariable(SDL_GetEnvironment(), PresentationEnvironment, "framebuffer", true);
    // Must exist before the device, which logs its choice while it is being built.
    TestSupport::LogCapture log;
    Microsoft::Xna::Framework::Graphics::GraphicsDevice device;
    EXPECT_STREQ(SDL_GetRendererName(device.GetRendererInternal()), SDL_SOFTWARE_RENDERER);
    EXPECT_TRUE(log.contains("[Presentation] Presentation path: framebuffer (renderer software), because "
                             "TORVEL_PRESENTATION=framebuffer"));
    // The window's pixels are shown as they are, not through a GL texture.
    EXPECT_FALSE(SDL_GetHintBoolean(SDL_HINT_FRAMEBUFFER_ACCELERATION, true));
}

TEST(PresentationPathDevice, EveryPresentIsRecordedAndTheFirstIsLogged)
{
    TestSupport::TempDir dir{"torvel-frame-times"};
    const std::string file = dir.file("frames.txt");
    TestSupport::UseHeadlessDrivers();
    // SDL keeps its own copy of the environment, made the first time it is read.
    ASSERT_TRUE(SDL_SetEnvironmentVariable(SDL_GetEnvironment(), FrameTimeLog::Environment, file.c_str(), true));
    // The inner block ends the device's life before the log is counted and the variable is
    // removed.
    TestSupport::LogCapture log;
    {
        Microsoft::Xna::Framework::Graphics::GraphicsDevice device;
        device.SetVirtualResolution(800, 480);
        for (int frame = 0; frame < 3; ++frame) {
            device.Clear(0.1f, 0.2f, 0.3f, 1.0f);
            device.Present();
        }
        // Written line by line: a reader sees the presents while the program runs.
        std::ifstream lines(file);
        long long wall = 0;
        long long steady = 0;
        long long previous = 0;
        int count = 0;
        // Each present adds one line with two integers, wall time and then steady time. The loop
        // ends when a pair can no longer be read, so a broken line would show up as a wrong count.
        while (lines >> wall >> steady) {
            EXPECT_GT(wall, 0);
            // Equal steady times are allowed, since two presents can fall within one tick of the
            // clock.
            EXPECT_GE(steady, previous);
            previous = steady;
            ++count;
        }
        EXPECT_EQ(count, 3);
    }
    EXPECT_EQ(log.count("[Presentation] First frame presented"), 1);
    // Later tests in the same process would otherwise go on recording to a file in a folder that
    // is gone.
    SDL_UnsetEnvironmentVariable(SDL_GetEnvironment(), FrameTimeLog::Environment);
}

} // namespace
