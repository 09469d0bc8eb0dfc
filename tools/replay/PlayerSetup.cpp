/*
 * Builds the player block a replay starts from, either new, with chosen doors, lives and last
 * world, or copied from a progress file. ParseDoorList produces the kind of index list that
 * NewPlayer takes. Bad input ends in an exception rather than a half-filled block.
 */
#include "PlayerSetup.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace Replay {

using WindowsPhoneTorvelGlimo::GameData;

namespace {

// Checks the range on the long before narrowing it, and refuses an empty word, so "5-" fails on
// its missing end.
int ParseDoor(const std::string& word)
{
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0' || errno != 0 || value < 0 || value >= GameData::DoorsLength) {
        throw std::runtime_error("door \"" + word + "\" is not a door index 0 ... " +
                                 std::to_string(GameData::DoorsLength - 1));
    }
    return static_cast<int>(value);
}

} // namespace

GameData NewPlayer(const std::vector<int>& openDoors, int lives, int lastWorld)
{
    GameData gameData;
    gameData.setSelectedGamerProperty(0);
    std::array<int, GameData::DoorsLength> doors{};
    for (const int door : openDoors) {
        // A repeated door just sets its flag again. An index outside the array, including a
        // negative one turned huge by the cast, makes at() throw std::out_of_range.
        doors.at(static_cast<std::size_t>(door)) = 1;
    }
    gameData.SetDoors(doors.data());
    gameData.setNbViesProperty(lives);
    gameData.setLastWorldProperty(lastWorld);
    return gameData;
}

GameData LoadProgress(const std::string& path, int gamer)
{
    if (gamer < 0 || gamer >= GameData::MaxGamer) {
        throw std::runtime_error("gamer must be 0 ... " + std::to_string(GameData::MaxGamer - 1));
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read the progress file " + path);
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The copy below writes as many bytes as the file held, so this exact match is what keeps it
    // within the block.
    if (bytes.size() != static_cast<std::size_t>(GameData::TotalLength)) {
        throw std::runtime_error("the progress file " + path + " holds " + std::to_string(bytes.size()) +
                                 " bytes, not " + std::to_string(GameData::TotalLength));
    }
    GameData gameData;
    std::copy(bytes.begin(), bytes.end(), gameData.data);
    // Selecting after the copy lets the caller's choice stand whatever the file's bytes contain.
    gameData.setSelectedGamerProperty(gamer);
    return gameData;
}

std::vector<int> ParseDoorList(const std::string& list)
{
    std::vector<int> doors;
    std::istringstream items(list);
    std::string item;
    while (std::getline(items, item, ',')) {
        // The first dash splits a range, so "180-183" adds 180, 181, 182 and 183, and "5-5" adds 5
        // once. "-5" is a range with an empty start and fails in ParseDoor.
        const std::string::size_type dash = item.find('-');
        if (dash == std::string::npos) {
            doors.push_back(ParseDoor(item));
            continue;
        }
        const int first = ParseDoor(item.substr(0, dash));
        const int last = ParseDoor(item.substr(dash + 1));
        if (last < first) {
            throw std::runtime_error("door range \"" + item + "\" runs backwards");
        }
        for (int door = first; door <= last; door++) {
            doors.push_back(door);
        }
    }
    return doors;
}

} // namespace Replay
