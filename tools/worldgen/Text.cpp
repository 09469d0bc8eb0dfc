#include "Text.h"

#include <charconv>
#include <sstream>

namespace worldgen {

// The same set words() splits at, so a line that trims to nothing has no words
// and a line with words never trims to nothing.
const char* const kWhiteSpace = " \t\n\v\f\r";

std::string trim(const std::string& s)
{
    const auto first = s.find_first_not_of(kWhiteSpace);
    if (first == std::string::npos)
        return "";
    const auto last = s.find_last_not_of(kWhiteSpace);
    return s.substr(first, last - first + 1);
}

std::vector<std::string> words(const std::string& s)
{
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

std::optional<int> parseInt(const std::string& s)
{
    if (s.empty())
        return std::nullopt;
    const char* begin = s.data();
    if (*begin == '+')
        ++begin;
    int value = 0;
    const auto [end, ec] = std::from_chars(begin, s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

} // namespace worldgen
