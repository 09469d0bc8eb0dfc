/*
 * Carries a single flag for whether a touch panel is connected, which stays false unless the
 * explicit constructor is given true.
 */
#pragma once

namespace Microsoft::Xna::Framework::Input::Touch {

class TouchPanelCapabilities {
  public:
    TouchPanelCapabilities() = default;
    explicit TouchPanelCapabilities(bool isConnected) : IsConnected_(isConnected) {}

    bool getIsConnectedProperty() const { return IsConnected_; }

  private:
    bool IsConnected_ = false;
};

} // namespace Microsoft::Xna::Framework::Input::Touch
