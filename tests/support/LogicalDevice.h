#pragma once

// A graphics device set up as the game sets it up (fixed height, dynamic width,
// 800 x 480), with a content manager that loads pictures from a folder.

#include "Microsoft/Xna/Framework/Content/ContentManager.h"
#include "Microsoft/Xna/Framework/Graphics/GraphicsDevice.h"
#include "Microsoft/Xna/Framework/Graphics/PresentationMode.h"
#include "Microsoft/Xna/Framework/Graphics/Texture2D.h"

#include <SDL3/SDL.h>

#include <filesystem>
#include <string>

namespace TestSupport {

class LogicalDevice {
  public:
    explicit LogicalDevice(const std::filesystem::path& pictures)
    {
        device.SetPresentationMode(
            static_cast<int>(Microsoft::Xna::Framework::Graphics::PresentationMode::FixedHeightDynamicWidth));
        device.SetVirtualResolution(800, 480);
        content.setRootDirectoryProperty(pictures.string());
        content.setGraphicsDevice(device);
    }

    Microsoft::Xna::Framework::Graphics::Texture2D Load(const std::string& name)
    {
        return content.Load<Microsoft::Xna::Framework::Graphics::Texture2D>(name);
    }
    SDL_Renderer* renderer() const { return device.GetRendererInternal(); }

    Microsoft::Xna::Framework::Graphics::GraphicsDevice device;
    Microsoft::Xna::Framework::Content::ContentManager content;
};

} // namespace TestSupport
