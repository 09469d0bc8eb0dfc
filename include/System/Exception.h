#pragma once

#include <exception>
#include <string>

namespace System {

// Root of the runtime's exceptions. It sits on the standard exception so a plain
// catch of std::exception still shows the message.
class Exception : public std::exception {
  public:
    Exception() = default;
    Exception(const char* message) : message_(message ? message : "") {}
    Exception(const std::string& message) : message_(message) {}

    const char* what() const noexcept override { return message_.c_str(); }
    virtual std::string getMessageProperty() const { return message_; }

  private:
    std::string message_;
};

} // namespace System
