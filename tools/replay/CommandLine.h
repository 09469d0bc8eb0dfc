#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Replay {

// What the command-line tools share in reading their arguments. Errors throw
// std::runtime_error with a text for the user.

// text as a whole number low ... high; the error names the option.
long ParseWholeNumber(const std::string& option, const std::string& text, long low, long high);

// Takes the value that follows an option; throws when there is none.
using OptionValue = std::function<std::string()>;
// Hands every argument that starts with "--" to option, which returns false for
// an option it does not know, and returns the other arguments in order.
std::vector<std::string> ReadArguments(int argc, char** argv,
                                       const std::function<bool(const std::string&, const OptionValue&)>& option);

} // namespace Replay
