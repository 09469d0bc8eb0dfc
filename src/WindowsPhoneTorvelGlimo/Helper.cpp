#include "WindowsPhoneTorvelGlimo/Helper.h"

namespace WindowsPhoneTorvelGlimo {

std::string Helper::formatString(const std::string& format, const std::vector<std::string>& args)
{
    std::string result = format;
    for (std::size_t i = 0; i < args.size(); i++) {
        // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) about
        // the insert that "{" + std::string would make.
        std::string placeholder = "{";
        placeholder += std::to_string(i);
        placeholder += '}';
        std::size_t at = result.find(placeholder);
        while (at != std::string::npos) {
            result.replace(at, placeholder.size(), args[i]);
            at = result.find(placeholder, at + args[i].size());
        }
    }
    return result;
}

} // namespace WindowsPhoneTorvelGlimo
