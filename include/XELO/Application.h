#pragma once

#include <string>

namespace XELO {

// Who the program is to the desktop: its name and version, the identifier the
// window is known by (its class on X11, its app id on Wayland, which the
// desktop entry names as StartupWMClass) and the picture the window shows as
// its icon, a path as the content files are opened.
struct ApplicationIdentity {
    std::string name;
    std::string version;
    std::string identifier;
    std::string windowIcon;
};

class Application {
  public:
    // Hands the identity to SDL; it must come before the window is created,
    // which reads it.
    static void Declare(const ApplicationIdentity& identity);
    static const ApplicationIdentity& Identity();
};

} // namespace XELO
