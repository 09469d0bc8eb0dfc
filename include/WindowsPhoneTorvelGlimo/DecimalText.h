#pragma once

#include <string>
#include <string_view>

// Decimal numbers as the world files hold them: always with a point, whatever
// the locale, in the general form with 15 significant digits.
namespace WindowsPhoneTorvelGlimo::DecimalText {

constexpr int SignificantDigits = 15;

// The whole text must be the number; out-of-range values are refused.
bool Parse(std::string_view text, double& value);
std::string Format(double value);

// The same two through the classic-locale streams, for a C++ library that has
// no floating-point from_chars and to_chars (the browser build's). Always
// built, so that they are checked against the forms above on every machine.
bool ParseWithStreams(std::string_view text, double& value);
std::string FormatWithStreams(double value);

} // namespace WindowsPhoneTorvelGlimo::DecimalText
