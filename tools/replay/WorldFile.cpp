/*
 * Loads the lines of a world file and tells a mission's number from the file's name.
 */
#include "WorldFile.h"

#include "System/String.h"

#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>

namespace Replay {

WindowsPhoneTorvelGlimo::Worlds::Lines ReadWorldFile(const std::string& path)
{
    // Binary mode hands over line ends as they stand in the file, on every platform.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (text.empty()) {
        throw std::runtime_error("the world file " + path + " is empty");
    }
    return System::String::Split(text, '\n');
}

std::optional<int> MissionOfWorldFile(const std::string& path)
{
    // worlds/world012.txt gives 12, but myworld12.txt gives nothing. At most six digits keep stoi
    // within an int.
    static const std::regex name(R"((^|/)world([0-9]{1,6})\.txt$)");
    std::smatch match;
    if (!std::regex_search(path, match, name)) {
        return std::nullopt;
    }
    return std::stoi(match[2].str());
}

} // namespace Replay
