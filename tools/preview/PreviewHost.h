#pragma once

#include "ServiceHost.h"

#include <string>

namespace Preview {

// The smallest game object the drawing service accepts: the framework host with its
// 800 x 480 window and fixed-height presentation, and the game interface, whose
// phase and menu operations the preview never needs (it composes screens itself).
class PreviewHost : public Hosting::ServiceHost {
  public:
    explicit PreviewHost(const std::string& contentRoot) : ServiceHost(contentRoot) {}

    // Writes what has been drawn since the last clear, before any present.
    void SavePng(const std::string& path);

    std::string GetTypeName() const override { return "Preview.PreviewHost"; }
};

} // namespace Preview
