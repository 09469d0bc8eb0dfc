#pragma once

#include <optional>
#include <string>
#include <vector>

namespace worldgen {

std::string trim(const std::string& s);
// Whitespace-separated words.
std::vector<std::string> words(const std::string& s);
// A whole decimal integer with an optional sign, or nothing.
std::optional<int> parseInt(const std::string& s);

} // namespace worldgen
