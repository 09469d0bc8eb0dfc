#pragma once

#include <string>
#include <vector>

namespace WindowsPhoneTorvelGlimo {

class Helper {
  public:
    Helper() = delete;

    // Replaces every "{i}" of format by args[i], for each argument in order. Text
    // inserted for one index is not searched again for that index; placeholders
    // without an argument stay as they are.
    static std::string formatString(const std::string& format, const std::vector<std::string>& args);
};

} // namespace WindowsPhoneTorvelGlimo
