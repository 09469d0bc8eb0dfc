// torvel_floor: the least a game of this size can cost on a presentation path. It
// opens the game's window through the same graphics device (so it takes the same
// path, by the same settings), then only clears and presents 20 times a second
// until the window is closed or the process is asked to end.
//
// usage: torvel_floor   (no arguments; TORVEL_FRAME_TIMES records the presents)

#include "Microsoft/Xna/Framework/Color.h"
#include "Microsoft/Xna/Framework/Graphics/GraphicsDevice.h"
#include "Microsoft/Xna/Framework/Graphics/PresentationMode.h"

#include <SDL3/SDL.h>

#include <exception>
#include <iostream>

namespace {

// The game's frame and logical size.
constexpr Uint64 FrameMs = 50;
constexpr int LogicalWidth = 800;
constexpr int LogicalHeight = 480;

bool QuitRequested()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_EVENT_QUIT || event.type == SDL_EVENT_WINDOW_CLOSE_REQUESTED) {
            return true;
        }
    }
    return false;
}

} // namespace

int main()
{
    try {
        Microsoft::Xna::Framework::Graphics::GraphicsDevice device;
        SDL_SetWindowTitle(device.GetWindowInternal(), "Torvel Glimo floor");
        device.SetPresentationMode(
            static_cast<int>(Microsoft::Xna::Framework::Graphics::PresentationMode::FixedHeightDynamicWidth));
        device.SetVirtualResolution(LogicalWidth, LogicalHeight);
        while (!QuitRequested()) {
            const Uint64 start = SDL_GetTicks();
            device.Clear(Microsoft::Xna::Framework::CornflowerBlue);
            device.Present();
            // Slept in whole milliseconds like the game's own loop: a precise delay
            // would spin through its last millisecond and cost more than the frame.
            const Uint64 work = SDL_GetTicks() - start;
            if (work < FrameMs) {
                SDL_Delay(static_cast<Uint32>(FrameMs - work));
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "torvel_floor: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
