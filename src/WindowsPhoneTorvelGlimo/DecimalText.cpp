/*
 * Converts doubles to text and back the same way under any locale, with the charconv functions
 * where the library has them and with streams otherwise. Parsing accepts a text only as a whole
 * and leaves the caller's value untouched on failure.
 */
#include "WindowsPhoneTorvelGlimo/DecimalText.h"

#include <charconv>
#include <iomanip>
#include <locale>
#include <sstream>
#include <system_error>

namespace WindowsPhoneTorvelGlimo::DecimalText {

bool ParseWithStreams(std::string_view text, double& value)
{
    std::istringstream in{std::string(text)};
    // A global locale with a decimal comma would otherwise change what is read.
    in.imbue(std::locale::classic());
    double parsed = 0.0;
    in >> std::noskipws >> parsed;
    // Anything left after the number, as in "1.5x", makes the text invalid.
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) {
        return false;
    }
    value = parsed;
    return true;
}

std::string FormatWithStreams(double value)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::setprecision(SignificantDigits) << value;
    return out.str();
}

#if defined(__cpp_lib_to_chars)

bool Parse(std::string_view text, double& value)
{
    double parsed = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // from_chars stops quietly at the first character that does not fit, so the end must be
    // checked too.
    if (error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    value = parsed;
    return true;
}

std::string Format(double value)
{
    char text[32];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof(text), value, std::chars_format::general, SignificantDigits);
    // to_chars writes no terminating zero; written.ptr marks the end.
    return std::string(text, written.ptr);
}

#else

bool Parse(std::string_view text, double& value)
{
    return ParseWithStreams(text, value);
}

std::string Format(double value)
{
    return FormatWithStreams(value);
}

#endif

} // namespace WindowsPhoneTorvelGlimo::DecimalText
