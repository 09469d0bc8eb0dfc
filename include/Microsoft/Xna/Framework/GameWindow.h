#pragma once

#include <string>

struct SDL_Window;

namespace Microsoft::Xna::Framework {

// A view of the device's SDL window (not owned).
class GameWindow {
  public:
    GameWindow() = default;

    void setWindowInternal(SDL_Window* window) { window_ = window; }
    SDL_Window* getWindowInternal() const { return window_; }

    std::string getTitleProperty() const;
    // Does nothing without a window; throws std::runtime_error when SDL refuses the title.
    void setTitleProperty(const std::string& title);

  private:
    SDL_Window* window_ = nullptr;
};

} // namespace Microsoft::Xna::Framework
