/*
 * Reads and writes the title of an SDL window held by plain pointer; without a window the title
 * reads as empty and a new one is ignored.
 */
#include "Microsoft/Xna/Framework/GameWindow.h"

#include <SDL3/SDL.h>

#include <stdexcept>

namespace Microsoft::Xna::Framework {

std::string GameWindow::getTitleProperty() const
{
    if (window_ == nullptr) {
        return {};
    }
    const char* title = SDL_GetWindowTitle(window_);
    // Building a std::string from a null pointer is undefined, so null becomes an empty title.
    return title != nullptr ? std::string(title) : std::string();
}

void GameWindow::setTitleProperty(const std::string& title)
{
    if (window_ == nullptr) {
        return;
    }
    if (!SDL_SetWindowTitle(window_, title.c_str())) {
        throw std::runtime_error(std::string("SDL_SetWindowTitle failed: ") + SDL_GetError());
    }
}

} // namespace Microsoft::Xna::Framework
