/*
 * Holds the window settings a game asks for, next to a pointer to the graphics device they are
 * meant for. The setters only store values, so size and presentation mode can be set in any order.
 * ApplyChanges and ToggleFullScreen are the separate calls to make afterwards.
 */
#pragma once

#include "Microsoft/Xna/Framework/Graphics/GraphicsDevice.h"
#include "Microsoft/Xna/Framework/Graphics/PresentationMode.h"

namespace Microsoft::Xna::Framework {
class Game;
}

namespace Microsoft::Xna::Framework::Graphics {

// The game-facing window settings; the device does the work.
class GraphicsDeviceManager {
  public:
    // Leaves the device pointer null, so getGraphicsDeviceProperty returns null on an object made
    // this way.
    GraphicsDeviceManager() = default;
    explicit GraphicsDeviceManager(Game* game);

    bool getIsFullScreenProperty() const { return IsFullScreen_; }
    // Only stores the wish; ToggleFullScreen changes the window.
    void setIsFullScreenProperty(bool value) { IsFullScreen_ = value; }
    int getPreferredBackBufferWidthProperty() const { return PreferredBackBufferWidth_; }
    void setPreferredBackBufferWidthProperty(int value) { PreferredBackBufferWidth_ = value; }
    int getPreferredBackBufferHeightProperty() const { return PreferredBackBufferHeight_; }
    void setPreferredBackBufferHeightProperty(int value) { PreferredBackBufferHeight_ = value; }
    PresentationMode getPreferredPresentationModeProperty() const { return PreferredPresentationMode_; }
    void setPreferredPresentationModeProperty(PresentationMode value) { PreferredPresentationMode_ = value; }
    GraphicsDevice* getGraphicsDeviceProperty() const { return GraphicsDevice_; }

    void ApplyChanges();
    void ToggleFullScreen();

  private:
    GraphicsDevice* GraphicsDevice_ = nullptr;
    bool IsFullScreen_ = false;
    int PreferredBackBufferWidth_ = 800;
    int PreferredBackBufferHeight_ = 480;
    // The device's SetPresentationMode takes a plain int, where this default corresponds to 4.
    PresentationMode PreferredPresentationMode_ = PresentationMode::FixedHeightDynamicWidth;
};

} // namespace Microsoft::Xna::Framework::Graphics
