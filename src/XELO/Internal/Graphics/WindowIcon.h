#pragma once

struct SDL_Window;

namespace XELO::Internal::Graphics {

// Shows the declared application's picture as the window's icon. The icon is
// a courtesy: a missing or damaged picture is logged and the window keeps the
// desktop's default, the game starts all the same.
void ApplyWindowIcon(SDL_Window* window);

} // namespace XELO::Internal::Graphics
