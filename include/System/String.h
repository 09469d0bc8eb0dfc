#pragma once

#include <string>
#include <vector>

namespace System {

// Byte-string helpers; the text is UTF-8 and is never transcoded.
class String {
  public:
    String() = delete;

    static bool IsEmpty(const std::string& s) { return s.empty(); }
    static bool IsNullOrEmpty(const std::string& s) { return s.empty(); }
    static bool StartsWith(const std::string& value, const std::string& prefix);
    // Every piece between delimiters, empty ones included; a trailing delimiter gives a last empty piece.
    static std::vector<std::string> Split(const std::string& value, char delimiter);
    // Replaces each "{0}"; text coming from value is never searched again.
    static std::string Format(const std::string& format, const std::string& value);
    static std::string Format(const std::string& format, int value);
    // Right-aligned in at least width characters, padded on the left with fill.
    static std::string ToString(int value, int width, char fill);
};

} // namespace System
