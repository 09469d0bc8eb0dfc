#pragma once

#include <SDL3/SDL.h>

#include <memory>

namespace XELO::Internal::Backends::SdlRenderer {

// Where a frame is drawn when the window is not at the logical size: a texture of
// exactly the logical size, so that every sprite is drawn at its natural size and
// the whole frame is scaled to the window once, when it is presented. At the
// logical size nothing is in between and the frame goes straight to the window.
class FrameTarget {
  public:
    explicit FrameTarget(SDL_Renderer* target) : renderer(target) {}

    // Before the frame's first drawing: points the renderer at the texture when the
    // window needs scaling (made or remade at the logical size). Cheap when bound.
    void Bind();
    // At the present: scales the drawn frame into the window, filling the margins
    // with the colour of the last clear. Nothing when the frame went to the window.
    void Compose();
    bool Bound() const { return bound; }
    void SetClearColour(SDL_Color colour) { clearColour = colour; }

  private:
    struct TextureRelease {
        void operator()(SDL_Texture* t) const noexcept { SDL_DestroyTexture(t); }
    };

    // The logical size when the window shows it scaled; false at the natural size.
    bool scaledLogicalSize(int& width, int& height) const;

    SDL_Renderer* renderer;
    std::unique_ptr<SDL_Texture, TextureRelease> texture;
    bool bound = false;
    SDL_Color clearColour{0, 0, 0, 255};
};

} // namespace XELO::Internal::Backends::SdlRenderer
