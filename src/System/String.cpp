/*
 * Small string helpers for prefix tests, splitting, placeholder replacement and padded numbers.
 * Each returns a new value and leaves its arguments untouched.
 */
#include "System/String.h"

#include <iomanip>
#include <sstream>

namespace System {

bool String::StartsWith(const std::string& value, const std::string& prefix)
{
    return value.size() >= prefix.size() && value.compare(0, prefix.size(), prefix) == 0;
}

std::vector<std::string> String::Split(const std::string& value, char delimiter)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < value.size()) {
        const std::size_t end = value.find(delimiter, start);
        if (end == std::string::npos) {
            pieces.push_back(value.substr(start));
            break;
        }
        pieces.push_back(value.substr(start, end - start));
        start = end + 1;
    }
    // The loop stops once start reaches the end, so the empty piece after a final delimiter is
    // added here: "a," gives "a" and "". An empty input gives no pieces.
    if (!value.empty() && value.back() == delimiter) {
        pieces.emplace_back();
    }
    return pieces;
}

std::string String::Format(const std::string& format, const std::string& value)
{
    static const std::string placeholder = "{0}";
    std::string result = format;
    std::size_t at = result.find(placeholder);
    while (at != std::string::npos) {
        result.replace(at, placeholder.size(), value);
        // Resumes after the inserted text; otherwise a value containing "{0}" would be replaced
        // forever.
        at = result.find(placeholder, at + value.size());
    }
    return result;
}

std::string String::Format(const std::string& format, int value)
{
    return Format(format, std::to_string(value));
}

std::string String::ToString(int value, int width, char fill)
{
    std::ostringstream out;
    // Width is a minimum, padded on the left: 7 with width 3 and fill '0' gives "007", while 1234
    // stays whole.
    out << std::setw(width) << std::setfill(fill) << value;
    return out.str();
}

} // namespace System
