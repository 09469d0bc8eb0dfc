#pragma once

#include "System/InvalidOperationException.h"

#include <string>

namespace System {

// Thrown when a disposed object is used; the message names the object on a second line.
class ObjectDisposedException : public InvalidOperationException {
  public:
    ObjectDisposedException();
    explicit ObjectDisposedException(const char* objectName);
    explicit ObjectDisposedException(const std::string& objectName);
    ObjectDisposedException(const char* objectName, const char* message);
    ObjectDisposedException(const std::string& objectName, const std::string& message);

    std::string getObjectNameProperty() const { return objectName_; }

    static void ThrowIf(bool condition, const char* objectName);
    static void ThrowIf(bool condition, const std::string& objectName);

  private:
    static const char* const defaultMessage;
    static std::string compose(const std::string& message, const std::string& objectName);

    std::string objectName_;
};

} // namespace System
