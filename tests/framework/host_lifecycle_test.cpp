/*
 * Builds a game on headless drivers, initializes it and destroys it, then judges the order of
 * events from the traces left behind. Three sources are compared: SDL's own state, the captured
 * standard output and the captured log lines. Both captures begin before the game exists and are
 * read after it is gone, so they cover construction and teardown.
 */
#include "HeadlessSdl.h"

#include "Microsoft/Xna/Framework/Game.h"

#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Game;

// Counts LoadContent calls, which lets the test prove that Initialize triggers exactly one.
class NamedGame : public Game {
  public:
    std::string GetTypeName() const override { return "NamedGame"; }
    void LoadContent() override { ++loads; }
    int loads = 0;
};

// Position of each needle in the haystack, in the order given; -1 when one is missing or out of order.
std::vector<long> positionsInOrder(const std::string& haystack, const std::vector<std::string>& needles)
{
    std::vector<long> positions;
    std::size_t from = 0;
    for (const auto& needle : needles) {
        const std::size_t at = haystack.find(needle, from);
        positions.push_back(at == std::string::npos ? -1 : static_cast<long>(at));
        if (at != std::string::npos) {
            // The next search starts after this match, so order is enforced. A miss leaves the
            // start where it was, so later needles can still be found: "a", "x", "c" in "abc"
            // gives 0, -1, 2.
            from = at + needle.size();
        }
    }
    return positions;
}

TEST(HostLifecycle, BuildsTheWindowFirstAndTearsItDownLast)
{
    TestSupport::UseHeadlessDrivers();
    TestSupport::LogCapture log;
    testing::internal::CaptureStdout();
    {
        // The inner scope destroys the game before the output is collected; otherwise the two
        // destructor messages would be absent from it.
        NamedGame game;
        EXPECT_TRUE(SDL_WasInit(SDL_INIT_VIDEO) != 0);
        SDL_Window* window = game.getGraphicsDeviceProperty().GetWindowInternal();
        ASSERT_NE(window, nullptr);
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        EXPECT_EQ(w, 800);
        EXPECT_EQ(h, 480);
        EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE, 0u);
        game.Initialize();
        EXPECT_EQ(game.loads, 1);
    }
    const std::string out = testing::internal::GetCapturedStdout();
    for (long at :
         positionsInOrder(out, {"Starting GraphicsDevice()", "Calling ~Game()", "Calling ~GraphicsDevice()"})) {
        EXPECT_GE(at, 0) << out;
    }
    // The game's destructor must have shut the video subsystem down again.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);

    std::string all;
    for (const auto& line : log.lines()) {
        all += line + "\n";
    }
    // These are substrings matched in sequence. Other text may stand between them, and entries
    // that stop at "flags=0x" or ": " leave the value that follows unchecked.
    const std::vector<std::string> expected = {
        "[WindowDebug] SDL_VIDEODRIVER=offscreen active_video_driver_after_init=offscreen",
        "[WindowDebug] Creating window with flags=0x20 (borderless_requested=false)",
        "[WindowDebug] after SDL_CreateWindow: driver=offscreen flags=0x",
        "[WindowDebug] Calling SDL_SetWindowBordered(window, true)",
        "[WindowDebug] after SDL_SetWindowBordered(true): ",
        "[WindowDebug] Calling SDL_SetWindowResizable(window, true)",
        "[WindowDebug] after SDL_SetWindowResizable(true): ",
        "[WindowDebug] Backend virtual size: width=0 height=0",
        "[Renderer] virtualSize=0x0 windowSize=800x480 rendererOutputSize=800x480",
        "[Renderer] No logical presentation set (virtualSize not provided)",
        "SDL_Renderer backend: software",
        "[Viewport] Updated viewport: x=0 y=0 w=800 h=480",
        "[INFO][APPLICATION] TorvelGlimo: Game::Initialize entered",
        "[INFO][APPLICATION] TorvelGlimo: Game::Initialize done (LoadContent returned)",
    };
    const auto positions = positionsInOrder(all, expected);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_GE(positions[i], 0) << "missing or out of order: " << expected[i] << "\n" << all;
    }
}

} // namespace
