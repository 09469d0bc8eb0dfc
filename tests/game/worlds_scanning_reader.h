#pragma once

// The field reader as it was before the world format got its section index:
// every query walks the lines from the first one. It is kept here, and only
// here, as the oracle the indexed reader must agree with on every file.
#include "WindowsPhoneTorvelGlimo/TinyPoint.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace ScanningReader {

using WindowsPhoneTorvelGlimo::TinyPoint;
using Lines = std::vector<std::string>;

inline int UsableLines(const Lines& lines, int count)
{
    return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), lines.size()));
}

inline bool IsSectionLine(const std::string& line, const std::string& section)
{
    return line.size() > section.size() && line.compare(0, section.size(), section) == 0 && line[section.size()] == ':';
}

// Index of line rank of section, or -1.
inline int FindSectionLine(const Lines& lines, int count, const std::string& section, int rank)
{
    if (rank < 0) {
        return -1;
    }
    const int usable = UsableLines(lines, count);
    for (int i = 0; i < usable; i++) {
        if (IsSectionLine(lines[i], section) && rank-- == 0) {
            return i;
        }
    }
    return -1;
}

// The value of name in line rank of section; a value that no space closes is absent.
inline std::optional<std::string_view> FindField(const Lines& lines, int count, const std::string& section, int rank,
                                                 const std::string& name)
{
    const int index = FindSectionLine(lines, count, section, rank);
    if (index < 0) {
        return std::nullopt;
    }
    const std::string& line = lines[index];
    const std::size_t key = line.find(name + "=");
    if (key == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t start = key + name.size() + 1;
    const std::size_t end = line.find(' ', start);
    if (end == std::string::npos) {
        return std::nullopt;
    }
    return std::string_view(line).substr(start, end - start);
}

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A leading "+" is accepted like a "-"; from_chars itself only knows the "-".
inline std::string_view WithoutPlus(std::string_view text)
{
    return text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+' ? text.substr(1) : text;
}

// Decimal with an optional sign and nothing else; out of range counts as malformed.
inline std::optional<int> ParseInt(std::string_view text)
{
    const std::size_t digits = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (text.size() <= digits || !std::all_of(text.begin() + digits, text.end(), IsDigit)) {
        return std::nullopt;
    }
    const std::string_view number = WithoutPlus(text);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

inline bool IsDoubleChar(char c)
{
    return IsDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

// Always with a decimal point, never the locale's separator; infinities and NaN
// are not numbers a world can hold.
inline double ParseDouble(std::string_view text)
{
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDoubleChar)) {
        return 0.0;
    }
    const std::string_view number = WithoutPlus(text);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) {
        return 0.0;
    }
    return value;
}

inline bool EqualsIgnoringCase(std::string_view text, std::string_view word)
{
    return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// Calls use(k, element) for the comma-separated elements of text, in order, until
// use returns false or the elements run out.
template <typename Use> void ForEachElement(std::string_view text, Use use)
{
    std::size_t start = 0;
    for (int k = 0;; k++) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        if (!use(k, text.substr(start, end - start)) || comma == std::string_view::npos) {
            return;
        }
        start = comma + 1;
    }
}

inline int GetIntField(const Lines& lines, int count, const std::string& section, int rank, const std::string& name)
{
    const std::optional<std::string_view> value = FindField(lines, count, section, rank, name);
    return value ? ParseInt(*value).value_or(0) : 0;
}

inline bool GetBoolField(const Lines& lines, int count, const std::string& section, int rank, const std::string& name)
{
    const std::optional<std::string_view> value = FindField(lines, count, section, rank, name);
    return value && EqualsIgnoringCase(*value, "true");
}

inline double GetDoubleField(const Lines& lines, int count, const std::string& section, int rank,
                             const std::string& name)
{
    const std::optional<std::string_view> value = FindField(lines, count, section, rank, name);
    return value ? ParseDouble(*value) : 0.0;
}

inline TinyPoint GetPointField(const Lines& lines, int count, const std::string& section, int rank,
                               const std::string& name)
{
    const std::optional<std::string_view> value = FindField(lines, count, section, rank, name);
    if (!value) {
        return TinyPoint();
    }
    const std::size_t separator = value->find(';');
    if (separator == std::string_view::npos) {
        return TinyPoint();
    }
    const std::optional<int> x = ParseInt(value->substr(0, separator));
    const std::optional<int> y = ParseInt(value->substr(separator + 1));
    return x && y ? TinyPoint(*x, *y) : TinyPoint();
}

inline void GetIntArrayField(const Lines& lines, int count, const std::string& section, int rank,
                             const std::string& name, int* array, int size)
{
    const std::optional<std::string_view> value = FindField(lines, count, section, rank, name);
    if (!value || array == nullptr) {
        return;
    }
    ForEachElement(*value, [&](int k, std::string_view element) {
        if (k >= size) {
            return false;
        }
        array[k] = ParseInt(element).value_or(0);
        return true;
    });
}

inline std::optional<int> GetDecorField(const Lines& lines, int count, const std::string& section, int x, int y)
{
    const int header = FindSectionLine(lines, count, section, 0);
    if (header < 0 || x < 0 || y < 0 || x >= UsableLines(lines, count) - header - 1) {
        return std::nullopt;
    }
    const std::string& line = lines[header + 1 + x];
    if (line.empty()) {
        return std::nullopt;
    }
    std::optional<int> cell;
    ForEachElement(line, [&](int k, std::string_view element) {
        if (k < y) {
            return true;
        }
        cell = element.empty() ? std::optional<int>(-1) : ParseInt(element);
        return false;
    });
    return cell;
}

} // namespace ScanningReader
