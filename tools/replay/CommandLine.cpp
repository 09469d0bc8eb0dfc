/*
 * Separates options from plain arguments and reads whole numbers within limits. The caller's
 * callback decides which options exist and asks for a value only if it needs one, so flags and
 * options with values share one loop.
 */
#include "CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace Replay {

long ParseWholeNumber(const std::string& option, const std::string& text, long low, long high)
{
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // strtol leaves end at the first unread character, so "12x" is refused. Numbers too large for
    // a long show only in errno.
    if (text.empty() || *end != '\0' || errno != 0 || value < low || value > high) {
        throw std::runtime_error(option + " wants a whole number " + std::to_string(low) + " ... " +
                                 std::to_string(high) + ", not \"" + text + "\"");
    }
    return value;
}

std::vector<std::string> ReadArguments(int argc, char** argv,
                                       const std::function<bool(const std::string&, const OptionValue&)>& option)
{
    std::vector<std::string> others;
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        if (arg.rfind("--", 0) != 0) {
            others.push_back(arg);
            continue;
        }
        // Holds i by reference, so taking a value also moves the loop past it.
        const OptionValue value = [&]() -> std::string {
            if (i + 1 >= argc) {
                throw std::runtime_error(arg + " wants a value");
            }
            return argv[++i];
        };
        if (!option(arg, value)) {
            throw std::runtime_error("unknown option " + arg);
        }
    }
    return others;
}

} // namespace Replay
