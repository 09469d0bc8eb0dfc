/*
 * Gathers text in one std::string through chainable calls; ToString returns a copy, so later
 * appends do not alter it.
 */
#pragma once

#include <string>

namespace System::Text {

class StringBuilder {
  public:
    StringBuilder() = default;
    explicit StringBuilder(const std::string& value) : buffer(value) {}

    StringBuilder& Clear();
    StringBuilder& Append(const std::string& value);
    // Without this overload a string literal would pick the bool one, since pointer to bool beats
    // a conversion to std::string.
    StringBuilder& Append(const char* value);
    StringBuilder& Append(char value);
    StringBuilder& Append(int value);
    StringBuilder& Append(double value);
    StringBuilder& Append(bool value);
    StringBuilder& AppendLine();
    StringBuilder& AppendLine(const std::string& value);

    std::string ToString() const { return buffer; }
    // Counts bytes, so a two-byte UTF-8 letter adds 2.
    int getLengthProperty() const { return static_cast<int>(buffer.size()); }
    bool Empty() const { return buffer.empty(); }

  private:
    std::string buffer;
};

} // namespace System::Text
