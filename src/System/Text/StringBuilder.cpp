/*
 * Accumulates text in one string, and each method returns the builder so calls can be chained.
 */
#include "System/Text/StringBuilder.h"

#include <sstream>

namespace System::Text {

StringBuilder& StringBuilder::Clear()
{
    buffer.clear();
    return *this;
}

StringBuilder& StringBuilder::Append(const std::string& value)
{
    buffer += value;
    return *this;
}

// Without this overload a string literal would convert to bool and append "True". Null appends
// nothing.
StringBuilder& StringBuilder::Append(const char* value)
{
    if (value != nullptr) {
        buffer += value;
    }
    return *this;
}

StringBuilder& StringBuilder::Append(char value)
{
    buffer += value;
    return *this;
}

StringBuilder& StringBuilder::Append(int value)
{
    buffer += std::to_string(value);
    return *this;
}

StringBuilder& StringBuilder::Append(double value)
{
    std::ostringstream out;
    // Default stream formatting keeps six significant digits and drops trailing zeros, so 0.5
    // gives "0.5" where to_string gives "0.500000".
    out << value;
    buffer += out.str();
    return *this;
}

StringBuilder& StringBuilder::Append(bool value)
{
    buffer += value ? "True" : "False";
    return *this;
}

StringBuilder& StringBuilder::AppendLine()
{
    // The line ending is a single newline on every platform.
    buffer += '\n';
    return *this;
}

StringBuilder& StringBuilder::AppendLine(const std::string& value)
{
    buffer += value;
    buffer += '\n';
    return *this;
}

} // namespace System::Text
