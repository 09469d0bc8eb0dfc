#pragma once

#include "System/IO/Stream.h"

#include <memory>
#include <string>

namespace Microsoft::Xna::Framework {

// Read-only game data files, opened relative to the working directory.
class TitleContainer {
  public:
    TitleContainer() = delete;

    // Throws std::runtime_error "[TitleContainer] Failed to open stream: " + path when the file cannot be opened.
    static std::unique_ptr<System::IO::Stream> OpenStream(const std::string& path);
};

} // namespace Microsoft::Xna::Framework
