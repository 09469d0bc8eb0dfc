/*
 * Checks how the logical drawing size follows the window and how full screen is switched. The
 * first tests call the size and mode functions directly; the others build a game with a graphics
 * manager on headless SDL drivers, act on the window or device, and read back the viewport and the
 * captured log. A resize takes effect at the next Present, so tests must present before they look
 * for a new size. Log text is part of what is checked, so changing a message breaks tests here.
 */
#include "ForwardingBackend.h"
#include "HeadlessSdl.h"

#include "Microsoft/Xna/Framework/Game.h"
#include "Microsoft/Xna/Framework/Graphics/GraphicsDeviceManager.h"
#include "XELO/Internal/Backends/SdlRenderer/LogicalPresentation.h"

#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <limits>
#include <stdexcept>

namespace {

using Microsoft::Xna::Framework::Game;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using Microsoft::Xna::Framework::Graphics::GraphicsDeviceManager;
using XELO::Internal::Backends::XeloPresentationMode;

// The smallest game these tests need. It overrides just the type name, so other behaviour comes
// from Game itself.
class PlainGame : public Game {
  public:
    std::string GetTypeName() const override { return "PlainGame"; }
};

class Presentation : public ::testing::Test {
  protected:
    // SDL picks its drivers when a subsystem starts, so this must run before a test creates a
    // device or window.
    void SetUp() override { TestSupport::UseHeadlessDrivers(); }

    // Lets SDL deliver the window events of a resize before the next present.
    static void pump()
    {
        // Pumping comes first so that waiting events are gathered, then the flush empties the
        // queue and leaves nothing stale for later steps.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_EVENT_FIRST, SDL_EVENT_LAST);
    }
};

// The width is the height times the output's aspect ratio, rounded to the nearest integer. 480 *
// 1920 / 1080 is 853.33 and gives 853, while 480 * 2560 / 1080 is 1137.78 and gives 1138. In the
// last check the exact result would be about 3.8 billion, which an int cannot hold.
TEST(PresentationMath, DynamicWidthKeepsTheHeightAndRoundsHalfUp)
{
    struct Case {
        int outputW, outputH, expected;
    };
    for (const Case& c : {Case{1920, 1080, 853}, Case{1280, 1024, 600}, Case{800, 480, 800}, Case{1280, 720, 853},
                          Case{640, 480, 640}, Case{2560, 1080, 1138}}) {
        EXPECT_EQ(XELO::Internal::Backends::SdlRenderer::ComputeDynamicWidth(480, c.outputW, c.outputH), c.expected)
            << c.outputW << "x" << c.outputH;
    }
    // A width past the int range is pinned, not wrapped to a negative size.
    EXPECT_EQ(XELO::Internal::Backends::SdlRenderer::ComputeDynamicWidth(std::numeric_limits<int>::max(), 1920, 1080),
              std::numeric_limits<int>::max());
}

TEST(PresentationMath, ModesMapToSdlPresentationsAndNames)
{
    using XELO::Internal::Backends::SdlRenderer::ToSdlLogicalPresentation;
    struct Case {
        // Held as an int so the table can also contain 9, which has no named mode.
        int mode;
        SDL_RendererLogicalPresentation sdl;
        const char* name;
    };
    // Modes 0 and 4 both use SDL's letterbox; what sets mode 4 apart is the logical width computed
    // from the output. The unnamed mode 9 falls back to letterbox as well.
    for (const Case& c :
         {Case{0, SDL_LOGICAL_PRESENTATION_LETTERBOX, "LETTERBOX"},
          Case{1, SDL_LOGICAL_PRESENTATION_OVERSCAN, "OVERSCAN"}, Case{2, SDL_LOGICAL_PRESENTATION_STRETCH, "STRETCH"},
          Case{3, SDL_LOGICAL_PRESENTATION_DISABLED, "NATIVE_BACKBUFFER"},
          Case{4, SDL_LOGICAL_PRESENTATION_LETTERBOX, "FIXED_HEIGHT_DYNAMIC_WIDTH"},
          Case{9, SDL_LOGICAL_PRESENTATION_LETTERBOX, "UNKNOWN"}}) {
        const auto mode = static_cast<XeloPresentationMode>(c.mode);
        EXPECT_EQ(ToSdlLogicalPresentation(mode), c.sdl) << c.mode;
        EXPECT_STREQ(XELO::Internal::Backends::ToString(mode), c.name);
    }
}

TEST_F(Presentation, DeviceAloneFallsBackToThePhysicalSizeAndLogsIt)
{
    // Starts before the device is built, so that messages logged during construction are caught
    // too.
    TestSupport::LogCapture log;
    GraphicsDevice device;
    EXPECT_EQ(device.getViewportProperty().getWidthProperty(), 800);
    EXPECT_EQ(device.getViewportProperty().getHeightProperty(), 480);
    // How often construction logs the fallback is left open, so the count is taken as a base and
    // the explicit update must add exactly one.
    const int before = log.count("[Renderer] GetViewportSize: virtual size unset, falling back to physical 800x480");
    EXPECT_GE(before, 1);
    device.UpdateViewportFromWindow();
    EXPECT_EQ(log.count("[Renderer] GetViewportSize: virtual size unset, falling back to physical 800x480"),
              before + 1);
    EXPECT_TRUE(log.contains("[Renderer] No logical presentation set (virtualSize not provided)"));
}

TEST_F(Presentation, ManagerGivesAnInitialLogicalViewportOf800x480)
{
    PlainGame game;
    // Created after the game but before the manager, so the messages checked below come from the
    // manager being attached.
    TestSupport::LogCapture log;
    GraphicsDeviceManager graphics(&game);
    const auto& viewport = game.getGraphicsDeviceProperty().getViewportProperty();
    EXPECT_EQ(viewport.getWidthProperty(), 800);
    EXPECT_EQ(viewport.getHeightProperty(), 480);
    // Compares addresses: the manager must hand out the game's own device, not a second one.
    EXPECT_EQ(graphics.getGraphicsDeviceProperty(), &game.getGraphicsDeviceProperty());
    // Mode 4 is FIXED_HEIGHT_DYNAMIC_WIDTH. With an 800x480 output the width works out as 480 *
    // 800 / 480 = 800, so the logical size equals the preferred one.
    EXPECT_TRUE(log.contains(
        "[Presentation] ApplyChanges: PreferredBackBufferWidth=800 PreferredBackBufferHeight=480 PresentationMode=4"));
    EXPECT_TRUE(log.contains("[Renderer] SDL_SetRenderLogicalPresentation set to 800x480 FIXED_HEIGHT_DYNAMIC_WIDTH"));
}

TEST_F(Presentation, ResizedWindowGetsANewLogicalWidthAfterTheNextPresent)
{
    PlainGame game;
    GraphicsDeviceManager graphics(&game);
    GraphicsDevice& device = game.getGraphicsDeviceProperty();
    // Presents once at the starting size, so the change reported later is caused by the resize
    // alone.
    device.Present();

    ASSERT_TRUE(SDL_SetWindowSize(device.GetWindowInternal(), 1280, 720));
    pump();
    // Nothing changes until the host presents.
    EXPECT_EQ(device.getViewportProperty().getWidthProperty(), 800);

    TestSupport::LogCapture log;
    device.Present();
    EXPECT_TRUE(log.contains("[Renderer] Output size changed: 800x480 -> 1280x720, re-applying logical presentation"));
    // The height stays at 480 and the width becomes 480 * 1280 / 720 = 853.33, rounded to 853.
    EXPECT_TRUE(log.contains("[Viewport] Updated viewport: x=0 y=0 w=853 h=480"));
    EXPECT_EQ(device.getViewportProperty().getWidthProperty(), 853);
    EXPECT_EQ(device.getViewportProperty().getHeightProperty(), 480);

    // The same output size does not re-apply again.
    log.clear();
    device.Present();
    EXPECT_FALSE(log.contains("Output size changed"));
}

TEST_F(Presentation, InvalidVirtualSizeIsIgnored)
{
    PlainGame game;
    GraphicsDeviceManager graphics(&game);
    GraphicsDevice& device = game.getGraphicsDeviceProperty();
    TestSupport::LogCapture log;
    // One bad dimension rejects the whole call. The valid 640 in the second call must not be taken
    // over either, so the viewport stays 800x480.
    device.SetVirtualResolution(0, 480);
    device.SetVirtualResolution(640, -1);
    EXPECT_TRUE(log.contains("[Viewport] SetVirtualResolution: ignoring invalid size 0x480"));
    EXPECT_TRUE(log.contains("[Viewport] SetVirtualResolution: ignoring invalid size 640x-1"));
    EXPECT_EQ(device.getViewportProperty().getWidthProperty(), 800);
    EXPECT_EQ(device.getViewportProperty().getHeightProperty(), 480);
}

// A minimised window reports no drawable size; the game must keep drawing into the last real viewport.
class MinimisedBackend : public TestSupport::ForwardingBackend {
  public:
    void GetViewportSize(int& w, int& h) override
    {
        if (minimised) {
            w = h = 0;
        } else {
            // The qualified name calls the base version, which forwards to the real backend. An
            // unqualified call would come back to this override without end.
            ForwardingBackend::GetViewportSize(w, h);
        }
    }
    // Starts as true, so the device sees a zero size as soon as the backend is wrapped.
    bool minimised = true;
};

TEST_F(Presentation, ZeroSizeOutputKeepsThePreviousViewport)
{
    PlainGame game;
    GraphicsDeviceManager graphics(&game);
    GraphicsDevice& device = game.getGraphicsDeviceProperty();
    // Kept as the concrete type so the test can flip the flag while the device uses the backend.
    auto* backend = TestSupport::WrapBackend<MinimisedBackend>(device);
    TestSupport::LogCapture log;
    device.Present();
    EXPECT_TRUE(log.contains("[Viewport] Skipping zero-size viewport update (w=0 h=0); keeping previous w=800 h=480"));
    EXPECT_EQ(device.getViewportProperty().getWidthProperty(), 800);
    EXPECT_EQ(device.getViewportProperty().getHeightProperty(), 480);
    backend->minimised = false;
    log.clear();
    device.Present();
    // The width is 800 whether or not the update is skipped, so the missing message is what shows
    // that the normal path ran again.
    EXPECT_FALSE(log.contains("Skipping zero-size"));
    EXPECT_EQ(device.getViewportProperty().getWidthProperty(), 800);
}

TEST_F(Presentation, ToggleFullScreenNeedsADevice)
{
    // Built without a game, so it has no device to act on.
    GraphicsDeviceManager detached;
    // Caught by hand because the message text matters. FAIL covers the case where nothing is
    // thrown.
    try {
        detached.ToggleFullScreen();
        FAIL() << "expected an exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "GraphicsDeviceManager::ToggleFullScreen failed: GraphicsDevice is null.");
    }
    TestSupport::LogCapture log;
    // The same missing device is no error here: ApplyChanges logs it and returns.
    detached.ApplyChanges();
    EXPECT_TRUE(log.contains("[WindowDebug] ApplyChanges: GraphicsDevice is null, skipping"));
}

TEST_F(Presentation, ToggleFullScreenNeedsAWindow)
{
    PlainGame game;
    GraphicsDeviceManager graphics(&game);
    // Take the backend (and so the window handle) away from the device.
    auto backend = game.getGraphicsDeviceProperty().ExchangeBackendInternal(nullptr);
    // The device still exists, so the call gets past the device check and fails at the window
    // check instead.
    try {
        graphics.ToggleFullScreen();
        FAIL() << "expected an exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "GraphicsDeviceManager::ToggleFullScreen failed: SDL window is null.");
    }
    // A failed toggle must not leave the manager claiming to be full screen.
    EXPECT_FALSE(graphics.getIsFullScreenProperty());
    // Gives the device its backend back before the game and manager are destroyed.
    game.getGraphicsDeviceProperty().ExchangeBackendInternal(std::move(backend));
}

TEST_F(Presentation, ToggleFullScreenTwiceReturnsToWindowed)
{
    PlainGame game;
    GraphicsDeviceManager graphics(&game);
    SDL_Window* window = game.getGraphicsDeviceProperty().GetWindowInternal();
    TestSupport::LogCapture log;
    graphics.ToggleFullScreen();
    EXPECT_TRUE(graphics.getIsFullScreenProperty());
    EXPECT_TRUE(log.contains("[WindowDebug] ToggleFullScreen requested -> target_fullscreen=true"));
    // Matches only up to 0x, because the flag bits that follow depend on the platform's window.
    EXPECT_TRUE(log.contains("[WindowDebug] after SDL_SetWindowFullscreen(true): flags=0x"));
    graphics.ToggleFullScreen();
    EXPECT_FALSE(graphics.getIsFullScreenProperty());
    // SDL may apply window state changes asynchronously. Waiting here makes sure the flags read
    // next show the finished switch.
    SDL_SyncWindow(window);
    EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);
    EXPECT_TRUE(log.contains("[WindowDebug] after SDL_SetWindowFullscreen(false): flags=0x"));
}

} // namespace
